#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
struct AsyncOperation;
}

namespace game {

/// The loading screen of the boot scene: loads the game scene (build index 1) beside the boot scene,
/// shows the progress on its bar, holds for 6 seconds of game time once the load is done and then raises
/// `finished`, which the screen controller waits for before it shows the front screen. One frame later
/// the loading screen removes itself.
class LoadScene final : public engine::Component {
public:
    static constexpr int kGameSceneIndex = 1;
    static constexpr float kHoldSeconds = 6.0f;

    /// Set once the game scene is loaded and the hold is over (or at once when the game did not start in
    /// the boot scene); cleared by the next boot's loading screen.
    static inline bool finished = false;

    /// The bar's value: 0..1, above 1 shows a full bar.
    float slider = 0;
    /// Name of the loading picture's texture; released when the screen goes.
    std::string background = "loading";
    /// The running load of the game scene; none before the first frame.
    std::shared_ptr<engine::AsyncOperation> ao;
    /// The load's last progress read, 0..1.
    float progress = 0;

    /// The bar at 0.
    void Awake() override;
    /// The first frame: starts the load and the routine that follows it.
    void Start() override;
    /// Draws the loading bar.
    void LateUpdate() override;

    /// The bar for the stored progress.
    float Progress() const { return BarValue(progress); }
    /// progress × 0.5, plus (progress − 0.6) × 3 above 0.6: full from 0.8 on, never moving backwards.
    static float BarValue(float progress);

private:
    /// Wall time per frame of the hold spent rendering sounds.
    static constexpr double kSoundBudgetSeconds = 0.004;
    engine::Routine FollowLoad();
    /// Builds the next always-shown screen ahead (all of them with `all`); true once none is left.
    static bool BuildScreens(bool all);
    /// Renders sounds not rendered yet for up to `budgetSeconds`; true once none is left, or at once
    /// when nothing is heard (a muted run: each clip renders itself if it is ever read).
    static bool RenderSounds(double budgetSeconds);
    bool soundsRendered_ = false;
    bool screensBuilt_ = false;
    /// The screen size the words were measured for, and their widths.
    engine::Vec2 measuredFor_{-1.0f};
    float titleWidth_ = 0, loadingWidth_ = 0;
};

}  // namespace game
