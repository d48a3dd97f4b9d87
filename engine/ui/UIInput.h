#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UILabel;

/// A text field: a click selects it; while selected, typed text is added (up to `characterLimit`
/// characters when above 0), Backspace removes the last character and Return submits. The label shows
/// the value, or `defaultText` while the value is empty and the field is not selected.
class UIInput final : public Component, public UIEventReceiver {
public:
    UILabel* label = nullptr;
    std::string defaultText;
    int characterLimit = 0;
    Event<void(const std::string&)> onChange;
    Event<void(const std::string&)> onSubmit;

    void Update() override;
    void OnSelect(bool selected) override;

    const std::string& value() const { return value_; }
    void SetValue(std::string v);
    bool isSelected() const { return selected_; }

private:
    void UpdateLabel();
    std::string value_;
    bool selected_ = false;
};

}  // namespace engine
