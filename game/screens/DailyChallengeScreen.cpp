/*
 * Draws the daily word panel: the row of streak days, the coloured word and the reward on offer.
 * `RefreshDailyChallengeScreen` redraws the days and the reward, and both it and the days take the
 * streak from `Streak`, so they agree on which day is today. The word has its own component, which
 * reads the profile and repaints only when the word or its found letters change. Nothing is paid
 * out here; `GetReward` merely reports what the profile has already paid.
 */
#include "game/screens/DailyChallengeScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/DailyWord.h"
#include "game/services/QelmoSdk.h"

namespace game {
namespace {

void Write(engine::UILabel* l, const std::string& text) {
    if (l) l->SetText(text);
}
void SetShown(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetShown(engine::UIWidget* w, bool on) {
    if (w) w->gameObject().SetActive(on);
}
void Paint(engine::UILabel* l, const engine::Vec4& colour, const engine::Vec4& shadow) {
    if (!l) return;
    l->SetColor(colour);
    l->SetEffectColor(shadow);
}

// Letters are held as code points, so a mask index means a letter and not a byte; labels take
// UTF-8. A code point takes one to four bytes by size: U+00E9 is below 0x800 and becomes 0xC0 | 3
// and 0x80 | 0x29, that is C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string RewardText(const DailyWord::DailyWordReward& r) {
    switch (r.type) {
        case DailyWord::DailyWordRewardType::Coins: return std::to_string(r.Amount) + " coins";
        case DailyWord::DailyWordRewardType::Keys: return std::to_string(r.Amount) + " gems";
        default: return Strings::Get(LanguageKey::DAILY_CHALLENGE_SUPER_MYSTERY_BOX);
    }
}

}  // namespace

// ---- one day ----

void DayHelper::Init(int dayIndex) {
    _dayIndex = dayIndex;
    const DailyWord::DailyWordReward step = DailyWord::GetRewardForDay(dayIndex);
    // A chest has no amount to show, so its label keeps the template's text.
    if (step.type != DailyWord::DailyWordRewardType::Chest) Write(rewardLabel, std::to_string(step.Amount));
    ForceActive = false;
    UnlockColors = false;
}

void DayHelper::RefreshDay() {
    // While `UnlockColors` is set the day keeps the look it was given elsewhere; `Init` clears the
    // flag.
    if (UnlockColors) return;
    bool done = false;
    const int n = DailyChallengeScreen::Streak(done);
    // The zero-based index of today. The streak already includes today once the word is done, so
    // one is taken off: with a streak of 2 and the word open, t is 2; finishing it makes the
    // streak 3 and t stays 2.
    const int t = done ? n - 1 : n;
    switch (dayType) {
        case DayType::regular: {
            const int d = _dayIndex;
            SetShown(frontBgActive, d == t);
            SetShown(backgroundInactive, false);
            if (d == t) {
                Write(dayLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2));
                Paint(dayLabel, ActiveDayColor, ActiveDayShadowColor);
                Paint(rewardLabel, ActiveRewardColor, ActiveRewardShadowColor);
                SetShown(checkMark, done);
            } else {
                Write(dayLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY) + " " + std::to_string(d + 1));
                Paint(dayLabel, InactiveDayColor, InactiveDayShadowColor);
                Paint(rewardLabel, InactiveRewardColor, InactiveRewardShadowColor);
                // Days before today are ticked, later ones are not. With t = 2, days 0 and 1 carry
                // the mark, while today's mark above depends on `done`.
                SetShown(checkMark, d < t);
            }
            break;
        }
        case DayType::lastDay: {
            // Streaks beyond five stay on the last day: a streak of 9 is cut to 5, so t is 5 with
            // the word open and 4 once it is done, both above 3.
            const bool active = t > 3 || ForceActive;
            if (backgroundInactive)
                backgroundInactive->SetColor(active ? ActiveLastDayBackgroundColor : InactiveLastDayBackgroundColor);
            if (active) {
                Write(dayLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_1));
                Paint(dayLabel, ActiveLastDayDayColor, ActiveLastDayDayShadowColor);
                Paint(rewardLabel, ActiveLastDayDayColor, ActiveLastDayRewardShadowColor);
                SetShown(checkMark, done);
                SetShown(checkBackLabel, done);
                // Once the word is done the reward text gives way to the check mark and its label.
                SetShown(rewardLabel, !done);
            } else {
                Write(dayLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY_5));
                Paint(dayLabel, InactiveLastDayDayColor, InactiveLastDayDayShadowColor);
                if (rewardLabel) rewardLabel->SetEffectColor(InactiveLastDayRewardShadowColor);
                SetShown(checkMark, false);
                SetShown(checkBackLabel, false);
                SetShown(rewardLabel, true);
            }
            break;
        }
        case DayType::_notset: engine::Log::Error("Day was not set properly. (" + gameObject().name + ")"); break;
    }
}

// ---- the coloured word ----

std::string DailyChallengeColorChanger::Code(const engine::Vec4& c) {
    // Clamping keeps a channel within two hex digits, so six digits and the terminator fit the
    // buffer below. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written "80".
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// The colour codes are made once here, so this has to run before `UpdateDailyWord` paints with
// them.
void DailyChallengeColorChanger::Awake() {
    active_ = Code(MyColorActive);
    inactive_ = Code(MyColorInactive);
    shadowActive_ = Code(shadowColorActive);
    shadowInactive_ = Code(shadowColorInactive);
}

// Puts a colour tag before each letter and a space between letters. For "AB" with only the first
// letter found, active "ffffff" and inactive "808080", the result is "[ffffff]A [808080]B".
std::string DailyChallengeColorChanger::Colour(const std::u32string& letters, IntMask mask, const std::string& active,
                                               const std::string& inactive) {
    std::string out;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) out += ' ';
        out += "[" + (mask[static_cast<int>(i)] ? active : inactive) + "]";
        // A bracket would be read as markup: it never reaches the label as one.
        const char32_t c = letters[i];
        AppendUtf8(out, c == U'[' || c == U']' ? U'?' : c);
    }
    return out;
}

void DailyChallengeColorChanger::UpdateDailyWord() {
    const PlayerInfo& p = PlayerInfo::Instance();
    const std::string& word = p.dailyWord();
    const IntMask mask = p.dailyWordUnlockedMask();
    // Spares rebuilding both texts when neither the word nor the found letters changed.
    if (word == _cachedDailyWord && mask.mask == _cachedDailyMask.mask) return;
    _cachedDailyWord = word;
    _cachedDailyMask = mask;
    // An empty word is remembered but not painted, so the labels keep their last text and the next
    // real word counts as a change.
    if (word.empty()) return;
    _cachedText = Colour(p.dailyWordLetters(), mask, active_, inactive_);
    if (auto* label = GetComponent<engine::UILabel>()) label->SetText(_cachedText);
    if (shadowLabel) shadowLabel->SetText(Colour(p.dailyWordLetters(), mask, shadowActive_, shadowInactive_));
}

// ---- the panel ----

int DailyChallengeScreen::Streak(bool& done) {
    done = false;
    const int n = PlayerInfo::Instance().GetDailyWordDaysInARow(done);
    return std::clamp(n, 0, 5);
}

void DailyChallengeScreen::Awake() {
    Write(topTitleLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_TOP_TITLE));
    Write(collectLettersLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_COLLECT));
    Write(nextChallengeLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_NEXT_CHALLENGE));
    Write(comeBackLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_COME_BACK));
    Write(mysteryBoxRewardLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_SUPER_MYSTERY_BOX));
    Write(comeBackForMoreLabel, Strings::Get(LanguageKey::DAILY_CHALLENGE_COME_BACK_FOR_MORE));
}

void DailyChallengeScreen::Init() {
    UIBaseScreen::Init();
    _hasInited = true;
    // The position in `dayHelpers` is the zero-based day, so the list must be in day order. An
    // empty slot is skipped without renumbering the rest.
    for (std::size_t i = 0; i < dayHelpers.size(); ++i)
        if (dayHelpers[i]) dayHelpers[i]->Init(static_cast<int>(i));
}

void DailyChallengeScreen::Show() {
    gameObject().SetActive(true);
    RefreshDailyChallengeScreen();
    QelmoSdk::Instance().CheckSwitchAd();
}

void DailyChallengeScreen::Hide() { gameObject().SetActive(false); }

void DailyChallengeScreen::RefreshDailyChallengeScreen() {
    for (DayHelper* day : dayHelpers)
        if (day) day->RefreshDay();
    bool done = false;
    const int n = Streak(done);
    AchievesManager::Instance().DidWeeklyTasks(AchieveType::DailyDay, n + 1);
    // Picks the reward step by the streak, capped at 4: n = 2 lights icon 2, while 4 and 5 both
    // give 4. For n above 3 the last icon is lit as well, which covers a list of fewer than five
    // icons.
    const std::size_t k = static_cast<std::size_t>(std::min(n, 4));
    for (std::size_t i = 0; i < rewardIcons.size(); ++i)
        SetShown(rewardIcons[i], i == k || (n > 3 && i + 1 == rewardIcons.size()));
    // From a streak of 4 on no amount is shown; below that the label carries the amount of the
    // same step as the icon.
    if (n > 3) {
        SetShown(coinRewardLabel, false);
    } else {
        SetShown(coinRewardLabel, true);
        Write(coinRewardLabel, std::to_string(DailyWord::GetRewardForDay(static_cast<int>(k)).Amount));
    }
    // The open and completed parts are opposites, both set at each refresh so neither lingers from
    // an earlier state.
    SetShown(challengeActive, !done);
    for (engine::GameObject* w : challengeCompletedWidgets) SetShown(w, done);
    // Removes the line `GetReward` may have written during an earlier visit.
    Write(paidLabel, "");
}

void DailyChallengeScreen::GetReward() {
    bool done = false;
    Streak(done);
    const PlayerInfo& p = PlayerInfo::Instance();
    // Reports only when the word is complete and the profile has marked it as paid. Days in a row
    // count from 1 and steps from 0, so the third day reads step 2, and a count of 0 is held at
    // step 0.
    if (!done || !p.dailyWordPayedOut()) return;
    // The streak's step of the completed word: the one the profile paid.
    const DailyWord::DailyWordReward paid = DailyWord::GetRewardForDay(std::max(p.dailyWordInRow() - 1, 0));
    Write(paidLabel, "Paid: " + RewardText(paid));
    engine::Log::Info("DailyChallenge: today's reward (" + RewardText(paid) + ") was paid when the word was completed.");
}

}  // namespace game
