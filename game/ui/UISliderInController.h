#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/progression/Characters.h"

namespace engine {
class UIAnchor;
}

namespace game {

class UIMessageHelper;
class UISlideIn;
class UISlideInAchievement;
class UISlideInBrag;
class UISlideInBundlesPack;
class UISlideInErrorMessage;
class UISlideInLettersHelper;
class UISlideInOfferPayoutHelper;
class UISlideInTaskHelper;
class UISlideInTaskSetHelper;
class UISlideInTopRunTip;
class UISlideInUnlock;

/// The notices that slide in from the top of the screen, shown one at a time in the order queued (each
/// 3 s on screen and 1 s going out, in real time), and the queue of centre-screen messages. A notice that
/// comes while another shows waits its turn; at most `kMaxQueued` wait (a 21st drops the oldest waiting
/// one, logged), and as many centre messages.
class UISliderInController final : public engine::Component {
public:
    /// The notice kinds.
    enum class SlideInType {
        TopRunTip = 0,
        Task = 1,
        TaskSet = 2,
        Letters = 3,
        LettersCompleteChest = 4,
        LettersCompleteCoins = 5,
        Unlock = 6,
        ErrorMessage = 7,
        ItemHunt = 8,
        OfferWall = 9,
        Brag = 10,
        BundlesPack = 11,
        AchieveTip = 12
    };

    /// One queued notice; fixed once made.
    struct SlideIn {
        explicit SlideIn(SlideInType t) : type(t) {}
        SlideIn(SlideInType t, std::string text) : type(t), payload(std::move(text)) {}
        SlideIn(SlideInType t, int number) : type(t), payloadInt(number) {}
        SlideInType type;
        std::string payload;
        int payloadInt = 0;
    };

    /// The scene's controller, looked up on first use and kept until it is destroyed; none when the scene
    /// has none.
    static UISliderInController* Instance();

    /// How many notices (and centre messages) may wait.
    static constexpr std::size_t kMaxQueued = 20;

    // ---- scene references ----
    UIMessageHelper* messageHelper = nullptr;
    UISlideInTaskHelper* taskHelperSlide = nullptr;
    UISlideInTaskSetHelper* taskSetHelperSlide = nullptr;
    UISlideInLettersHelper* letterHelperSlide = nullptr;
    UISlideInUnlock* unlockSlide = nullptr;
    UISlideInErrorMessage* errorMessageSlide = nullptr;
    UISlideInOfferPayoutHelper* offerPayoutHelperSlide = nullptr;
    UISlideInBrag* bragSlide = nullptr;
    UISlideInBundlesPack* bundlesPackSlide = nullptr;
    UISlideInTopRunTip* topRunTipSlide = nullptr;
    UISlideInAchievement* achieveTipSlide = nullptr;
    /// Keeps the notices at the top edge, below the banner during a run.
    engine::UIAnchor* anchor = nullptr;
    AudioClipInfo slideInSound;
    AudioClipInfo slideInFanfare;

    /// Raised with each notice as it goes on screen (the views show it and call `ReadyForNextSlide`
    /// when its cycle ends).
    engine::Event<void(const SlideIn&)> OnSlideInShown;
    /// Raised with each centre message as it goes on screen (the label calls `ReadyForNextMessage`).
    engine::Event<void(const std::string&)> OnMessageShown;

    void Awake() override;
    /// Subscribes to the screen controller, the task manager and the profile, then preloads the views.
    void Start() override;
    void OnDestroy() override;

    /// Appends a notice (an identical leaderboard tip or error text right behind the same one is dropped)
    /// and shows it at once when none is on screen and the queue is not stopped.
    void QueueSlideIn(SlideIn slideIn);
    /// Queues a centre message.
    void QueueMessage(const std::string& message);
    /// Shows a centre message at once in place of the one on screen, dropping those that wait: a
    /// prompt about the place the runner has reached (a tutorial hint) is no use once he is past it.
    void ShowMessageNow(const std::string& message);
    void OnTaskCompleted(const std::string& message);
    /// Reports the reached set, then queues the set notice.
    void OnTaskSetCompleted();
    void OnLetterPickedUp();
    /// A collected token that completes a character counts one more owned character (no notice).
    void OnSymbolPickUp(Characters::CharacterType type);
    void OnAchieveCompleted(const std::string& message);
    /// Below the banner while the HUD is on top, at the top edge otherwise.
    void OnChangedScreen(const std::string& screenName);
    /// Queues the "Net Error." notice unless the game-over screen is on top.
    void OnNetErrorPickedUp();
    /// The notice on screen has finished: shows the next one unless stopped.
    void ReadyForNextSlide();
    void ReadyForNextMessage();

    bool Stop() const { return stopping_; }
    /// True holds the queue; false lets it go on at once.
    void SetStop(bool stop);

    bool slideInActive() const { return slideInActive_; }
    /// The notice on screen (or the last one shown).
    const std::optional<SlideIn>& current() const { return current_; }
    const std::deque<SlideIn>& queue() const { return queueSliderIn_; }
    int NumberOfTaskSetSlideIns() const;

private:
    void ShowSlideIn();
    void ShowNextMessage();
    /// Sets up the notice on its view; false when it has none (the notice is passed over).
    bool SetupView(const SlideIn& slideIn);
    engine::Routine PreloadViews();

    std::deque<SlideIn> queueSliderIn_;
    std::deque<std::string> queueMessage_;
    std::optional<SlideIn> current_;
    bool slideInActive_ = false;
    bool messageIsShowing_ = false;
    bool stopping_ = false;
    engine::Connection taskComplete_;
    engine::Connection taskSetComplete_;
    engine::ConnectionSet subscriptions_;
    bool hasPreloadAllSlide_ = false;
    static UISliderInController* instance_;
};

}  // namespace game
