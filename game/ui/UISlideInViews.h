#pragma once
#include <string>

#include "game/ui/UISlideIn.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

// The notice views, one per kind of notice. Each set-up activates the view, fills its labels and slides
// it in.

/// A completed task: its short text.
class UISlideInTaskHelper final : public UISlideIn {
public:
    engine::UILabel* line1 = nullptr;
    void SetupSlideInTask(const std::string& message);
};

/// A daily-word letter collected: the background is fitted to the timer label.
class UISlideInLettersHelper final : public UISlideIn {
public:
    static constexpr int MINIMUM_SLIDE_IN_WIDTH = 155;
    static constexpr int NOTIFICATION_EDGE_MARGIN = 22;
    engine::UILabel* _timerLabel = nullptr;
    engine::UISprite* _slideInBackground = nullptr;
    void SetupLetters();
    /// The background width for a timer label this wide.
    static int BackgroundWidth(int timerLabelWidth);
};

class UISlideInUnlock final : public UISlideIn {
public:
    engine::UILabel* UnlockName = nullptr;
    void SetupSlideInUnlock(const std::string& message);
};

/// An error, such as "Net Error." when no video is ready.
class UISlideInErrorMessage final : public UISlideIn {
public:
    engine::UILabel* messageLabel = nullptr;
    void SetupErrorMessage(const std::string& message);
};

class UISlideInOfferPayoutHelper final : public UISlideIn {
public:
    engine::UILabel* _price = nullptr;
    /// Logs when the price label is missing (before the first frame, once the template has set it).
    void Start() override;
    void SetupSlideInOffer(const std::string& sum);
};

class UISlideInBrag final : public UISlideIn {
public:
    engine::UILabel* firstLine = nullptr;
    engine::UILabel* secondLine = nullptr;
    void SetupSlideInBrag();
};

/// A pack of the store by its payload ("pack1" .. "pack5"): its name and icon.
class UISlideInBundlesPack final : public UISlideIn {
public:
    engine::UILabel* _packNameLabel = nullptr;
    engine::UISprite* _iconPack = nullptr;
    void SetupSlideInOffer(const std::string& sum);
};

/// A leaderboard message or error.
class UISlideInTopRunTip final : public UISlideIn {
public:
    engine::UILabel* _tipLabel = nullptr;
    void SetupSlideTopRunTip(const std::string& tip);
};

/// A completed achievement.
class UISlideInAchievement final : public UISlideIn {
public:
    engine::UILabel* _tipLabel = nullptr;
    void SetupSlideAchievementTip(const std::string& tip);
};

}  // namespace game
