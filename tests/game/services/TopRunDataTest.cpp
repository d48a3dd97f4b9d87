/*
 * Checks the identity record kept for the leaderboard: the defaults a new one gets, its JSON form
 * written and read back, and two static text helpers. Parsing works as a merge, so the JSON test
 * feeds one record several texts in a row and each check depends on what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/services/TopRunData.h"

using game::TopRunData;

namespace {

TEST(TopRunDataTest, NewIdentityHasAGeneratedNameAndNoMedals) {
    // The name is random, so several records are drawn to test the ranges of both number parts.
    for (int i = 0; i < 20; ++i) {
        const TopRunData d;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(d.playerName, m, std::regex("Player([0-9]{4})([0-9]{2})"))) << d.playerName;
        const int first = std::stoi(m[1]), second = std::stoi(m[2]);
        EXPECT_GE(first, 1000);
        EXPECT_LE(first, 9998);
        EXPECT_GE(second, 10);
        EXPECT_LE(second, 98);
        EXPECT_EQ(d.country, "NOTSET");
        EXPECT_EQ(d.WeekString(), "201822");
        EXPECT_EQ(d.hasGoldMedal + d.hasSliverMedal + d.hasBronzeMedal, 0);
    }
}

TEST(TopRunDataTest, JsonRoundTripsAndPartialJsonKeepsOtherFields) {
    TopRunData d;
    d.playerName = "Zed";
    d.hasSliverMedal = 2;
    EXPECT_EQ(d.ToJson(),
              "{\"playerName\":\"Zed\",\"country\":\"NOTSET\",\"weekstring\":\"201822\",\"hasGoldMedal\":0,"
              "\"hasSliverMedal\":2,\"hasBronzeMedal\":0}");

    TopRunData e;
    e.Parse(d.ToJson());
    EXPECT_EQ(e.ToJson(), d.ToJson());

    e.Parse(R"({"country":"FR","hasGoldMedal":"many"})");
    EXPECT_EQ(e.country, "FR");
    EXPECT_EQ(e.playerName, "Zed");
    EXPECT_EQ(e.hasGoldMedal, 0) << "a value of the wrong type is not taken";
    // Text that does not parse leaves the record as it was, so "FR" from the previous step
    // remains.
    e.Parse("not json");
    EXPECT_EQ(e.country, "FR");
}

TEST(TopRunDataTest, Base95DigitsAndFourCharacterTails) {
    struct Case {
        int number;
        const char* digits;
    };
    // Digits come lowest first, digit d being the character with code 32 + d. For 95 * 95 + 3 the
    // remainders are 3, 0, 1, giving "#", a space and "!".
    for (const Case& c : {Case{0, " "}, Case{94, "~"}, Case{95, " !"}, Case{95 * 95 + 3, "# !"}})
        EXPECT_EQ(TopRunData::_10ChangeTo95(c.number), c.digits) << c.number;
    // Short text is filled up with "!" at the end; longer text keeps its first four characters.
    EXPECT_EQ(TopRunData::GetLast4("ab"), "ab!!");
    EXPECT_EQ(TopRunData::GetLast4("abcdef"), "abcd");
}

}  // namespace
