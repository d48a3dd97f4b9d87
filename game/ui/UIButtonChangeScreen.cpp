/*
 * Sends a screen change as a broadcast: Awake turns the change type into a message name, and Send
 * filters the special cases before handing it to Broadcast. The receiver gets the button's object,
 * not the screen name.
 */
#include "game/ui/UIButtonChangeScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/run/Game.h"
#include "game/services/QelmoSdk.h"

namespace game {

std::string_view UIButtonChangeScreen::MessageOf(ScreenChangeType type) {
    switch (type) {
        case ScreenChangeType::PushScreen: return "PushScreen";
        case ScreenChangeType::SwitchScreen: return "SwitchScreen";
        case ScreenChangeType::BackToPrevious: return "BackToPrevious";
        case ScreenChangeType::QueuePopup: return "QueuePopup";
        case ScreenChangeType::ClosePopup: return "ClosePopup";
        case ScreenChangeType::PushPopup: return "PushPopup";
    }
    return {};
}

// The message is fixed here, so changing screenChangeType later does not alter what is sent.
void UIButtonChangeScreen::Awake() {
    if (useSend) functionName = std::string(MessageOf(screenChangeType));
}

// With useSend false, Send returns at its first test, before the pause handling and the broadcast.
void UIButtonChangeScreen::SetScreenNameAndDoNotUseSendMessage(std::string name) {
    ScreenNameToOpen = std::move(name);
    useSend = false;
}

void UIButtonChangeScreen::Send() {
    // The store and the leaderboard are opened their own ways.
    if (ScreenNameToOpen == "CoinsUI_shopPopup" || ScreenNameToOpen == "RankScreen" || !useSend) return;
    if (ScreenNameToOpen == "PauseUI") {
        // Counted even when the button itself is switched off.
        if (Game* g = Game::Instance()) g->wasButtonClicked = true;
        QelmoSdk::Instance().ShowAd("");
    }
    if (!isActiveAndEnabled()) return;
    // The empty name is only logged and the broadcast still goes out; BackToPrevious and
    // ClosePopup need no name.
    if (ScreenNameToOpen.empty() &&
        (screenChangeType == ScreenChangeType::PushScreen || screenChangeType == ScreenChangeType::SwitchScreen ||
         screenChangeType == ScreenChangeType::QueuePopup))
        engine::Log::Error(gameObject().name + " tried to send an empty Change Screen message", &gameObject());
    Broadcast(target, functionName, gameObject());
}

}  // namespace game
