#pragma once
#include "game/ui/UIBaseScreen.h"

namespace game {

/// The quit question ("EXITPopup") the back key opens on the front screen: quit, or carry on.
class EXITPopup final : public UIBaseScreen {
public:
    /// Over the HUD the run stands still while it shows.
    void Show() override;
    void Hide() override;
    void Init() override;
    /// The quit button: closes the popup and quits the application.
    void EXit();
    /// The cancel button: closes the popup; over the HUD the run goes on from the pause screen (or at
    /// once, when there is no pause screen to go to).
    void Close();
    bool OnMessage(std::string_view operation) override;
};

/// The once-a-day offer ("WatchVideoPopup") to watch a video for a gift.
class WatchFreeViewPopup final : public UIBaseScreen {
public:
    /// The reward id the video is shown under; nothing assigns it.
    static inline int rewardId = 0;
    /// The watch button: counts the request; without a network opens "NoNetworkPopup"; shows the video
    /// when one is ready, otherwise the "Net Error." notice and closes.
    void OnFreeViewClick();
    bool OnMessage(std::string_view operation) override;
};

}  // namespace game
