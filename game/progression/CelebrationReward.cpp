/*
 * Turns one pending reward into a comma-separated text and back. ToString and PopulateFromString
 * share one fixed field order, so a field moved, added or dropped in one must change in the other
 * as well. Reading starts from the reset defaults, and a bad piece is reported by the event as
 * well as by the return value.
 */
#include "game/progression/CelebrationReward.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/progression/RecordText.h"

namespace game {

engine::Event<void()> CelebrationReward::onPopulateFailed;

void CelebrationReward::ResetToDefaultValues() {
    *this = CelebrationReward{};
    helmType = Helmets::HelmType::normal;
    powerupType = PropType::_notset;
}

bool CelebrationReward::PopulateFromString(std::string_view text) {
    ResetToDefaultValues();
    const std::vector<std::string_view> p = RecordText::Split(text, ',');
    // ToString ends its ten fields with ten commas, which makes eleven pieces: the last is the
    // empty rest after the score and is not read. A shorter text answers true, so true alone
    // doesn't prove that the fields were read.
    if (p.size() < 11) return true;
    try {
        // The member has the same name as its type, so the type needs the `game::` in front here.
        CelebrationRewardOrigin = RecordText::RequireEnum<game::CelebrationRewardOrigin>(p[0], "origin");
        rewardType = RecordText::RequireEnum<CelebrationRewardType>(p[1], "rewardType");
        amount = RecordText::RequireInt32(p[2], "amount");
        characterType = RecordText::RequireEnum<Characters::CharacterType>(p[3], "characterType");
        characterThemeIndex = RecordText::RequireInt32(p[4], "characterThemeIndex");
        helmType = RecordText::RequireEnum<Helmets::HelmType>(p[5], "helmType");
        helmPower = RecordText::RequireEnum<Helmet::HelmAbility>(p[6], "helmPower");
        powerupType = RecordText::RequireEnum<PropType>(p[7], "powerupType");
        Uid = RecordText::RequireInt64(p[8], "Uid");
        score = RecordText::RequireInt32(p[9], "score");
    } catch (const RecordParseError& e) {
        engine::Log::Error(std::string("CelebrationReward: ") + e.what());
        onPopulateFailed.Raise();
        return false;
    }
    return true;
}

std::string CelebrationReward::ToString() const {
    std::string out;
    auto field = [&out](std::string_view piece) {
        out += piece;
        out += ',';
    };
    field(EnumName(CelebrationRewardOrigin));
    field(EnumName(rewardType));
    field(std::to_string(amount));
    field(EnumName(characterType));
    field(std::to_string(characterThemeIndex));
    field(EnumName(helmType));
    field(EnumName(helmPower));
    field(EnumName(powerupType));
    field(std::to_string(Uid));
    field(std::to_string(score));
    return out;
}

}  // namespace game
