#pragma once
#include <string>
#include <string_view>

#include "game/ui/UIBasicButton.h"

namespace game {

/// A button that opens, switches or closes a screen or popup by name: on its trigger it broadcasts the
/// message of its `screenChangeType` under the message centre, where the screen controller reads
/// `ScreenNameToOpen` from it.
class UIButtonChangeScreen : public UIBasicButton {
public:
    enum class ScreenChangeType { PushScreen = 0, SwitchScreen = 1, BackToPrevious = 2, QueuePopup = 3, ClosePopup = 4, PushPopup = 5 };

    std::string functionName;
    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string ScreenNameToOpen;
    /// Root of the broadcast; the message centre's object when unset.
    engine::GameObject* target = nullptr;
    /// False makes the button a plain holder of `ScreenNameToOpen`.
    bool useSend = true;

    void Awake() override;
    void Send() override;
    void SetScreenNameAndDoNotUseSendMessage(std::string sendScreenNameToOpen);

    /// The message of a change type ("PushScreen", "SwitchScreen", ...).
    static std::string_view MessageOf(ScreenChangeType type);
};

}  // namespace game
