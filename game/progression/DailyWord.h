#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/Chest.h"
#include "game/progression/EnumNames.h"

namespace game {

// clang-format off
#define LR_DAILY_WORD_REWARD_TYPE_MEMBERS(X) X(Coins) X(Chest) X(Keys)
// clang-format on

/// The daily word: its reward ladder (entry i pays the (i+1)-th day in a row), loaded once at boot from
/// "Text/dailyword".
class DailyWord final : public engine::Component {
public:
    /// Stored by member name.
    enum class DailyWordRewardType : int { LR_DAILY_WORD_REWARD_TYPE_MEMBERS(LR_ENUM_MEMBER) };

    /// One step of the ladder.
    struct DailyWordReward {
        DailyWordRewardType type = DailyWordRewardType::Coins;
        int Amount = 0;
        Chest::Type mysteryBoxType = Chest::Type::Normal;
    };

    static std::string_view path() { return "Text/dailyword"; }
    static std::vector<DailyWordReward> REWARDS;

    /// The scene's component, looked up on first use and kept until it is destroyed; none when there is
    /// none.
    static DailyWord* Instance();
    void OnDestroy() override;

    /// Reads the ladder; false, and the ladder unchanged, when the asset is missing or empty or its JSON
    /// is not an array. Unknown type names are logged and read as `Coins` / `Normal`.
    static bool LoadFile();
    /// The same from the ladder text (the one place it is parsed).
    static bool LoadFromText(std::string_view text);
    /// Step dayIndex, or the last step when dayIndex lies at or beyond the end (the first for a negative
    /// index); an empty ladder pays nothing (a Coins step of 0, logged).
    static DailyWordReward GetRewardForDay(int dayIndex);

private:
    static DailyWord* instance_;
};

LR_ENUM_NAMES(DailyWord::DailyWordRewardType, LR_DAILY_WORD_REWARD_TYPE_MEMBERS)

}  // namespace game
