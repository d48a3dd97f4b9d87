// The leaderboard week: its identifier and countdown from the server's clock, and the requests that wait
// for that clock.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "engine/core/Services.h"
#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/services/DateManager.h"
#include "game/services/TopRunManager.h"
#include "game/services/UpdateMedals.h"
#include "engine/io/Files.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// Gives each test an empty data folder, a current scene and a DateManager that knows no server
// time. Outgoing leaderboard requests are recorded as text in sent, in order, so a test can check
// both what was asked for and when.
class DateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the services are reset, so services created afterwards use the
        // temporary data.
        engine::Files::SetDataFolder(data.Path());
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        DateManager::Reset();
        UpdateMedals::hasOldUseInfo = true;
        requests = TopRunManager::onRequest.Add(
            [this](const std::string& op, const std::string& args) { sent.push_back(op + "(" + args + ")"); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is disconnected before anything else is taken
        // down.
        requests.Reset();
        DateManager::Reset();
        UpdateMedals::hasOldUseInfo = true;
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
        engine::Files::SetDataFolder({});
    }
    tests::TempDir data;
    engine::Scene scene;
    std::vector<std::string> sent;
    engine::Connection requests;
};

// One table for the identifier and the time left in the week, run on machines in other zones too: both
// read the server's calendar only.
TEST_F(DateManagerTest, WeekIdentifiersAndTheTimeLeftAtYearEndsAndWeekEdges) {
    struct Case {
        DateTime at;
        const char* week;
        double hoursLeft;  // to the next Monday 00:00
    };
    // The week holding 31 December counts as week 01 of the next year, and the identifier changes
    // just after 00:00 on the Sunday before it. The countdown does not follow that early change:
    // on 30 December 2018 at 10:00 the week is already 201901, yet 14 hours remain to Monday. When
    // 31 December is itself a Sunday, as in 2023, its week stays in the old year as 53.
    const Case cases[] = {
        {DateTime(2018, 5, 28, 0, 0, 0), "201822", 7 * 24},            // Monday 00:00: a whole week left
        {DateTime(2018, 6, 3, 23, 59, 0), "201822", 1.0 / 60},         // Sunday 23:59
        {DateTime(2018, 12, 29, 10, 0, 0), "201852", 2 * 24 - 10},     // Saturday
        {DateTime(2018, 12, 30, 0, 0, 0), "201852", 24},               // Sunday before the year's last week
        {DateTime(2018, 12, 30, 0, 0, 1), "201901", 24 - 1.0 / 3600},  // one second later: next year's 01
        {DateTime(2018, 12, 30, 10, 0, 0), "201901", 14},
        {DateTime(2018, 12, 31, 10, 0, 0), "201901", 6 * 24 + 14},     // Monday 31 December
        {DateTime(2019, 1, 6, 12, 0, 0), "201901", 12},                // Sunday
        {DateTime(2019, 1, 7, 0, 0, 0), "201902", 7 * 24},             // Monday
        {DateTime(2023, 12, 30, 12, 0, 0), "202353", 36},              // 31 December 2023 is a Sunday
        {DateTime(2023, 12, 31, 23, 0, 0), "202353", 1},
        {DateTime(2024, 1, 1, 0, 0, 0), "202401", 7 * 24},             // 1 January on a Monday
        {DateTime(2020, 12, 31, 12, 0, 0), "202101", 3 * 24 + 12},     // a Thursday: in next year's 01
        {DateTime(2021, 1, 3, 12, 0, 0), "202101", 12},                // the Sunday of that week
        {DateTime(2026, 12, 27, 0, 0, 0), "202652", 24},  // the Sunday before the week of 31 December
        {DateTime(2026, 12, 27, 0, 0, 1), "202701", 24 - 1.0 / 3600},
        {DateTime(2026, 12, 28, 0, 0, 1), "202701", 7 * 24 - 1.0 / 3600},
    };
    // The process's zone and the game clock's offset vary independently, giving sixteen
    // combinations, mismatched ones included. A result that read either of them would shift near
    // midnight and fail on an edge case.
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Kiritimati"}) {
        // The variable is restored at the end of each pass. The tzset calls, here and after the
        // loop, make the C library take up the changed value.
        tests::ScopedEnv tz("TZ", zone);
        ::tzset();
        for (std::int64_t offset : {0, -8 * 3600, 9 * 3600, 14 * 3600}) {
            engine::WallClock::SetLocalOffset(offset);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(zone) + " " + c.at.ToInvariantString());
                EXPECT_EQ(DateManager::CalcWeekRankString(c.at), c.week);
                // The expected value is in hours and the result in seconds; fractions such as
                // 1/3600 are not exact in binary, hence the small tolerance.
                EXPECT_NEAR(DateManager::CalcRemainTimeToWeekend(c.at, false), c.hoursLeft * 3600, 1e-6);
            }
        }
    }
    engine::WallClock::SetLocalOffset(std::nullopt);
    ::tzset();
    // The identifier stays valid until the server's next midnight.
    DateManager::CalcWeekRankString(DateTime(2019, 1, 6, 20, 30, 15));
    // The call above sets deltaTime as a side effect: from 20:30:15 to midnight is 3:29:45, or
    // 12585 seconds.
    EXPECT_FLOAT_EQ(DateManager::deltaTime, 3 * 3600 + 29 * 60 + 45);
}

TEST_F(DateManagerTest, WeeksOfTheYearFromMondayOrFromSunday) {
    struct Case {
        DateTime date;
        bool fromSunday;
        int week;
    };
    // Week 1 starts on 1 January whatever its weekday, and the next week starts at the first
    // Monday or Sunday after it, unlike ISO weeks. 1 January 2017 is a Sunday: counted from Monday
    // it is a week of one day and 2 January opens week 2, while counted from Sunday week 1 lasts
    // until 7 January. 2023 starts the same way, so one day plus 52 full weeks makes 53.
    for (const Case& c : {Case{DateTime(2018, 1, 1), false, 1}, Case{DateTime(2018, 1, 7), false, 1},
                          Case{DateTime(2018, 1, 8), false, 2}, Case{DateTime(2017, 1, 1), false, 1},
                          Case{DateTime(2017, 1, 2), false, 2}, Case{DateTime(2017, 1, 1), true, 1},
                          Case{DateTime(2017, 1, 8), true, 2}, Case{DateTime(2023, 12, 31), false, 53}})
        EXPECT_EQ(DateManager::CalcWeekOfYear(c.date, c.fromSunday), c.week) << c.date.ToInvariantString();
    EXPECT_DOUBLE_EQ(DateManager::CalcRemainTimeToWeekend(DateTime(2018, 6, 2), true), 24 * 3600)
        << "weeks from Sunday: Saturday 00:00 has a day left";
}

TEST_F(DateManagerTest, TheCountdownShowsNothingBeforeTheServerTimeAndCountsOnRealTimeAfter) {
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(), "") << "no count to a week of 1970";
    EXPECT_FALSE(DateManager::CalcRemainTimeToWeekend().has_value());
    // Wednesday 6 January 2027 20:56:53 UTC: 4 days 3:03:07 to Monday.
    DateManager::GetServerTimeListener("1799269013");
    // 1 January 2027 is a Friday, so week 1 ends on Sunday the 3rd and Wednesday the 6th lies in
    // week 2.
    EXPECT_EQ(DateManager::RankWeekString, "202702");
    // Days are folded into the hours, 4 * 24 + 3 = 99, and minutes and seconds are not padded with
    // zeros.
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(), "99:3:7LEFT");
    EXPECT_DOUBLE_EQ(DateManager::span, 99 * 3600 + 3 * 60 + 7);
    EXPECT_EQ(DateManager::RemainTimeToString(-1), "");
}

TEST_F(DateManagerTest, RequestsWaitForTheServerTimeAndABadReplyKeepsThemWaiting) {
    // A request is made in two steps: this call names it, and SetRankWeekString then supplies the
    // score, or true for a list. With no server time yet, both requests are held.
    DateManager::AddServerTimeCallBack("PushScore", nullptr);
    DateManager::SetRankWeekString(4200, false);
    DateManager::AddServerTimeCallBack("PullList", [](const std::string&) {});
    DateManager::SetRankWeekString(0, true);
    EXPECT_EQ(DateManager::PendingScore(), 4200) << "the list's 0 does not replace the waiting best score";
    DateManager::SetRankWeekString(3000, false);
    EXPECT_EQ(DateManager::PendingScore(), 4200) << "only a higher score replaces it";
    DateManager::SetRankWeekString(5100, false);
    EXPECT_EQ(DateManager::PendingScore(), 5100);
    // One question to the server for each of the four SetRankWeekString calls; no score or list
    // request goes out yet.
    EXPECT_EQ(sent, (std::vector<std::string>(4, "GetServerTime()")));

    // Only a text made wholly of digits that fits the number is accepted. These are empty,
    // followed by letters, negative, led by a space, too large for 64 bits, and a fraction; after
    // each one serverTime must still be -1, the mark for unknown.
    for (const char* bad : {"", "12ab", "-5", " 1799269013", "99999999999999999999", "1.5"}) {
        DateManager::GetServerTimeListener(bad);
        EXPECT_EQ(DateManager::serverTime, -1) << bad;
    }
    EXPECT_EQ(DateManager::serverTimeCallback.size(), 2u) << "the requests still wait";

    sent.clear();
    DateManager::GetServerTimeListener("1799269013");
    ASSERT_GE(sent.size(), 2u);
    // The held requests go out in the order they were added, with the week taken from this reply.
    // Of the scores 4200, 3000 and 5100 only the highest is sent, and only once.
    EXPECT_EQ(sent[0], "PushScore(5100, \"\", \"202702\", \"\")");
    EXPECT_EQ(sent[1], "PullList(\"Highscore\", 0, 19, \"\", \"202702\", \"\")");
    EXPECT_EQ(sent[2], "PullList(\"Highscore\", 0, 1, \"\", \"201822\", \"\")") << "the medals of the week before";
    EXPECT_TRUE(DateManager::serverTimeCallback.empty());
    EXPECT_EQ(DateManager::PendingScore(), 0) << "sent: nothing waits";

    // Fresh now: a new request goes out at once with the current week.
    sent.clear();
    DateManager::AddServerTimeCallBack("PushScore", nullptr);
    DateManager::SetRankWeekString(6000, false);
    // The whole list is compared, so this also shows that no further GetServerTime was sent.
    EXPECT_EQ(sent, (std::vector<std::string>{"PushScore(6000, \"\", \"202702\", \"\")"}));
}

}  // namespace
}  // namespace game
