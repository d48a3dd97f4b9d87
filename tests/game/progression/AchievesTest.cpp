/*
 * Checks the two text forms of an achievement record: the comma-separated line used for weekly
 * tasks and the JSON object used in the achievements file. Each form is written, read back and
 * compared, and then fed incomplete or wrong input. The forms differ in strictness: a bad field in
 * the line raises RecordParseError, while a bad value in the JSON leaves that field at its
 * default.
 */
#include <gtest/gtest.h>

#include "game/profile/QelmoJson.h"
#include "game/progression/Achieves.h"
#include "game/progression/RecordText.h"

using namespace game;

namespace {

TEST(AchievesTest, WeeklyTaskTextRoundTrips) {
    Achieves a;
    a.type = AchieveType::Scores2;
    a.aim = 12000000;  // past the float's exponent form: must still be written as digits
    a.currentGoal = 390;
    a.achieveDes = "Score big";
    a.degree = 2;
    a.rewardType = "diamond";
    a.rewardNum = 3;
    a.complete = 1;
    a.singleRun = true;
    EXPECT_EQ(a.ToString(), "Scores2,12000000,390,Score big,2,diamond,3,1,True")
        << "the single-run flag comes last, where readers of eight fields pass over it";

    Achieves b;
    b.PopulateFromString(a.ToString());
    EXPECT_EQ(b.type, AchieveType::Scores2);
    EXPECT_EQ(b.aim, 12000000.0f);
    EXPECT_EQ(b.currentGoal, 390.0f);
    EXPECT_EQ(b.achieveDes, "Score big");
    EXPECT_EQ(b.degree, 2);
    EXPECT_EQ(b.rewardType, "diamond");
    EXPECT_EQ(b.rewardNum, 3);
    EXPECT_EQ(b.complete, 1);
    EXPECT_TRUE(b.singleRun) << "a running total read back must not complete the task at once";

    Achieves older;
    // Setting the flag first shows that reading eight fields resets it, instead of leaving
    // whatever the object held before.
    older.singleRun = true;
    older.PopulateFromString("Scores2,10,0,d,0,gold,5,0");
    EXPECT_FALSE(older.singleRun) << "an entry written without the flag is cumulative";
    // The written form uses "True", yet lower case is read too, and text after the ninth field is
    // ignored.
    older.PopulateFromString("Scores2,10,0,d,0,gold,5,0,false,what comes later");
    EXPECT_FALSE(older.singleRun);
}

TEST(AchievesTest, MalformedWeeklyTaskTextRaises) {
    // In turn: no text, seven fields, a word for the aim, a letter for the last number, a type in
    // the wrong case, a fraction, a space before a number, and a flag that is neither true nor
    // false.
    for (const char* text :
         {"", "Scores2,10,0,d,0,gold,5", "Scores2,ten,0,d,0,gold,5,0", "Scores2,10,0,d,0,gold,5,x",
          "scores2,10,0,d,0,gold,5,0", "Scores2,10.5,0,d,0,gold,5,0", "Scores2,10, 0,d,0,gold,5,0",
          "Scores2,10,0,d,0,gold,5,0,yes"}) {
        Achieves a;
        EXPECT_THROW(a.PopulateFromString(text), RecordParseError) << text;
    }
}

TEST(AchievesTest, JsonRecordRoundTripsWithKeysInOrder) {
    Achieves a;
    a.type = AchieveType::knight;
    a.aim = 400;
    a.currentGoal = 12000000;
    a.achieveDes = "Gold \"rush\"";
    a.degree = 1;
    a.rewardType = "gold";
    a.rewardNum = 500;
    a.complete = 2;
    a.singleRun = true;
    const std::string json = a.ToJson();
    EXPECT_EQ(json,
              "{\"type\":\"knight\",\"goal\":400,\"description\":\"Gold \\\"rush\\\"\",\"degree\":1,\"rewardType\":"
              "\"gold\",\"rewardNum\":500,\"currentGoal\":12000000,\"singleRun\":true,\"complete\":2}");
    const Achieves b = Achieves::Parse(json);
    // Writing the parsed record again compares all the written fields at once, including the
    // escaped quotes in the description.
    EXPECT_EQ(b.ToJson(), json);
}

TEST(AchievesTest, JsonRecordKeepsDefaultsForMissingOrMistypedKeys) {
    // The goal is a number in quotes and is skipped, but rewardNum after it is still read, so one
    // bad key does not stop the rest.
    const Achieves a = Achieves::Parse(R"({"type":"king","goal":"400","rewardNum":7})");
    EXPECT_EQ(a.type, AchieveType::king);
    EXPECT_EQ(a.aim, 0.0f) << "a goal that is no integer is not taken";
    EXPECT_EQ(a.rewardNum, 7);
    EXPECT_FALSE(a.singleRun);
}

}  // namespace
