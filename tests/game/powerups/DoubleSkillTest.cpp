/*
 * Checks the text form of a skill, the number of completed task sets that unlocks it, the choice
 * among several skills, and the loading of the catalogue. A skill is built, written out and read
 * back, both as a comma-separated record and as an entry in the JSON catalogue. A successful load
 * also fills a static table that outlives the test, so the last test empties it when done.
 */
#include <gtest/gtest.h>

#include "game/powerups/DoubleSkill.h"
#include "game/powerups/DoubleSkillData.h"
#include "game/profile/QelmoJson.h"

namespace game {
namespace {

TEST(DoubleSkillTest, CommaFormRoundTrip) {
    const DoubleSkill chosenLocked(DoubleSkillType::GetGold, true, "Gold rush", false, "Complete 10 tasks");
    EXPECT_EQ(chosenLocked.ToString(), "GetGold,True,Gold rush,False,Complete 10 tasks");
    DoubleSkill back;
    ASSERT_TRUE(back.PopulateFromString(chosenLocked.ToString()));
    EXPECT_EQ(back, chosenLocked);
    // The first has four fields instead of five, the second a type name that does not exist.
    for (const char* bad : {"GetGold,True,a,False", "Nope,True,a,False,b"}) EXPECT_FALSE(back.PopulateFromString(bad));
    EXPECT_EQ(back, chosenLocked) << "a record that does not read is left as it was";
    // Other spellings of the flags do not make the record fail; they read as false.
    ASSERT_TRUE(back.PopulateFromString("Shield,true,a,TRUE,b"));
    EXPECT_FALSE(back.isSelect) << "only the exact text True";
    EXPECT_FALSE(back.skillCanuse);
}

TEST(DoubleSkillTest, CompletedTaskSetsUnlockTheSkillsAndTheChosenOneIsTheFirstChosenAndUnlocked) {
    using T = DoubleSkillType;
    struct Case {
        int sets;
        const char* usable;  // Sprint, Shield, GetGold, AddScore, AddGems
    };
    // The pairs 5 and 6, 9 and 10, 20 and 21 hold both sides of a threshold, so a shift by one
    // shows. Shield is open from 0.
    for (const Case c : {Case{0, "-S---"}, Case{5, "-S---"}, Case{6, "SS---"}, Case{9, "SS---"}, Case{10, "SSS--"},
                         Case{16, "SSSS-"}, Case{20, "SSSS-"}, Case{21, "SSSSS"}}) {
        std::string got;
        for (T t : {T::Sprint, T::Shield, T::GetGold, T::AddScore, T::AddGems}) got += DoubleSkill::UsableAfter(t, c.sets) ? 'S' : '-';
        EXPECT_EQ(got, c.usable) << c.sets << " task sets";
    }
    const DoubleSkill lockedChoice(T::GetGold, true, "", false, ""), sprint(T::Sprint, true, "", true, ""),
        shield(T::Shield, false, "", true, "");
    EXPECT_EQ(DoubleSkill::Chosen({lockedChoice, shield, sprint}), T::Sprint) << "a locked choice is passed over";
    // One is chosen but locked, the other unlocked but not chosen; neither is enough alone, so
    // there is no skill.
    EXPECT_EQ(DoubleSkill::Chosen({lockedChoice, shield}), std::nullopt);
}

TEST(DoubleSkillTest, CatalogueLoads) {
    const DoubleSkill sprint(DoubleSkillType::Sprint, false, "Dash", true, "");
    // The catalogue is an array of strings, and a string holds a JSON object of its own. The
    // second entry gives just a name and a flag and must still load.
    const std::string catalogue = QelmoJson::Serialize(JsonValue(JsonArray{
        JsonValue(DoubleSkill::ToJson(sprint)), JsonValue(std::string(R"({"Name":"AddGems","Canuse":true})"))}));
    const auto skills = DoubleSkillData::LoadFromText(catalogue);
    ASSERT_TRUE(skills);
    ASSERT_EQ(skills->size(), 2u);
    EXPECT_EQ((*skills)[0], sprint);
    EXPECT_EQ((*skills)[1].skillType, DoubleSkillType::AddGems);
    EXPECT_EQ(DoubleSkillData::_doubleSkills.size(), 2u);

    // In turn: no entries, not an array, an unknown skill name, and an entry that is not a string.
    for (const char* bad : {"[]", "{}", R"(["{\"Name\":\"Flying\"}"])", "[3]"})
        EXPECT_FALSE(DoubleSkillData::LoadFromText(bad)) << bad;
    EXPECT_FALSE(DoubleSkillData::LoadFromText(std::nullopt));
    EXPECT_EQ(DoubleSkillData::_doubleSkills.size(), 2u) << "a failed load keeps the table";
    DoubleSkillData::_doubleSkills.clear();
}

}  // namespace
}  // namespace game
