/*
 * Each set-up follows the same order: activate the view's object, write its widgets, then call
 * Begin to start the slide. The views keep no queue of their own, so a new set-up simply
 * overwrites the previous text. Widgets are optional, and a missing one is skipped while the slide
 * still starts.
 */
#include "game/ui/UISlideInViews.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/Strings.h"

namespace game {
namespace {

// Accepts a null label, so a partly wired view can still be shown.
void Write(engine::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UISlideInTaskHelper::SetupSlideInTask(const std::string& message) {
    gameObject().SetActive(true);
    Write(line1, message);
    Begin();
}

// Adds the margin and applies the minimum: a 120 wide label gives 142 and is raised to 155, while
// 150 gives 172.
int UISlideInLettersHelper::BackgroundWidth(int timerLabelWidth) {
    const int width = timerLabelWidth + NOTIFICATION_EDGE_MARGIN;
    return width <= MINIMUM_SLIDE_IN_WIDTH - 1 ? MINIMUM_SLIDE_IN_WIDTH : width;
}

void UISlideInLettersHelper::SetupLetters() {
    gameObject().SetActive(true);
    if (_slideInBackground && _timerLabel) {
        // The label's printed width, not its box: the background hugs the text.
        const int printed = static_cast<int>(_timerLabel->printedSize().x);
        // The cast cuts the fraction off, so a printed width of 140.9 counts as 140 and the
        // background becomes 162.
        _slideInBackground->SetWidth(BackgroundWidth(printed));
    }
    Begin();
}

void UISlideInUnlock::SetupSlideInUnlock(const std::string& message) {
    gameObject().SetActive(true);
    Write(UnlockName, message);
    Begin();
}

void UISlideInErrorMessage::SetupErrorMessage(const std::string& message) {
    gameObject().SetActive(true);
    Write(messageLabel, message);
    Begin();
}

void UISlideInOfferPayoutHelper::Start() {
    // A missing label is only reported; the base Start must still run, and later set-ups skip the
    // text.
    if (!_price) engine::Log::Error("Price label is not set in the UISlideInOfferPayouHelper", &gameObject());
    UISlideIn::Start();
}

void UISlideInOfferPayoutHelper::SetupSlideInOffer(const std::string& sum) {
    gameObject().SetActive(true);
    Write(_price, sum);
    Begin();
}

void UISlideInBrag::SetupSlideInBrag() {
    gameObject().SetActive(true);
    Write(firstLine, Strings::Get(LanguageKey::SLIDE_IN_BRAG_FIRST_LINE));
    Write(secondLine, Strings::Get(LanguageKey::SLIDE_IN_BRAG_SECOND_LINE));
    Begin();
}

void UISlideInBundlesPack::SetupSlideInOffer(const std::string& sum) {
    gameObject().SetActive(true);
    struct Pack {
        const char* payload;
        LanguageKey name;
        const char* icon;
    };
    static constexpr Pack packs[] = {{"pack1", LanguageKey::INAPP_DATA_BUNDLE_TIER_ONE, "icon_pack1"},
                                     {"pack2", LanguageKey::INAPP_DATA_BUNDLE_TIER_TWO, "icon_pack2"},
                                     {"pack3", LanguageKey::INAPP_DATA_BUNDLE_TIER_THREE, "icon_pack3"},
                                     {"pack4", LanguageKey::INAPP_DATA_BUNDLE_TIER_FOUR, "icon_pack4"},
                                     {"pack5", LanguageKey::INAPP_DATA_BUNDLE_TIER_FIVE, "icon_pack5"}};
    // The payload is compared by content. One that matches no entry leaves the name and icon of
    // the previous notice in place, and the view slides in all the same.
    for (const Pack& p : packs) {
        if (sum != p.payload) continue;
        Write(_packNameLabel, Strings::Get(p.name));
        if (_iconPack) _iconPack->SetSpriteName(p.icon);
    }
    Begin();
}

void UISlideInTopRunTip::SetupSlideTopRunTip(const std::string& tip) {
    gameObject().SetActive(true);
    Write(_tipLabel, tip);
    Begin();
}

void UISlideInAchievement::SetupSlideAchievementTip(const std::string& tip) {
    gameObject().SetActive(true);
    Write(_tipLabel, tip);
    Begin();
}

}  // namespace game
