#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The device's back key (Escape) for the screen or popup it sits on. A press acts once: it goes to the
/// back key of the popup on display, or, with no popup, of the top screen (`UIScreenController::
/// ClaimBackKey`); the others ignore it.
class BackBtn final : public engine::Component {
public:
    enum class ScreenChangeType {
        PushScreen = 0, SwitchScreen = 1, BackToPrevious = 2, QueuePopup = 3, ClosePopup = 4,
        ExitGame = 5, SaveMePopup = 6, NotEnoughCurrency = 7
    };

    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    engine::GameObject* popupLayerAnchor = nullptr;
    std::string ScreenNameToOpen;
    std::string functionName;
    engine::GameObject* target = nullptr;

    /// Declines the revive offer (`SaveMeCancelButton::CloseSaveMe`); wired by the revive offer.
    static std::function<void()> closeSaveMe;

    void Update() override;
    void Send();

    /// The message of a back-key type ("PushScreen" ... "ExitGame", "CloseSaveMe", "CloseNotEnoughCurrency").
    static std::string_view MessageOf(ScreenChangeType type);
};

}  // namespace game
