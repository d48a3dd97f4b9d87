#pragma once
#include <string>

#include "game/ui/UIBasicButton.h"

namespace game {

/// A button that broadcasts a named command under `target` (the message centre's object when unset).
class UIButtonMessageCenter final : public UIBasicButton {
public:
    std::string functionName;
    engine::GameObject* target = nullptr;

    void Send() override;
};

}  // namespace game
