/*
 * Checks the text form of leaderboard rows and of the list that holds them. A row is four
 * comma-separated fields, a list joins its rows with semicolons, and separators inside a name or
 * country are percent-escaped. Too few fields are tolerated, but a rank or score that is not an
 * integer raises RecordParseError. The list tests also check that adapters share no rows and that
 * a failed parse leaves the old rows in place.
 */
#include <gtest/gtest.h>

#include "game/progression/RecordText.h"
#include "game/screens/TopRun.h"
#include "game/screens/TopRunListAdapter.h"

using namespace game;

namespace {

TEST(TopRunTest, EntryTextRoundTripsAndShortTextKeepsTheRow) {
    TopRun row;
    row.PopulateFromString("Player482317,3,12000,DE");
    EXPECT_EQ(row.playerName, "Player482317");
    EXPECT_EQ(row.rank, 3);
    EXPECT_EQ(row.highestScore, 12000);
    EXPECT_EQ(row.coutryCode, "DE");
    EXPECT_EQ(row.ToString(), "Player482317,3,12000,DE");

    row.PopulateFromString("Other,1,5");
    EXPECT_EQ(row.ToString(), "Player482317,3,12000,DE") << "three pieces leave the row unchanged";
}

TEST(TopRunTest, NamesAndCountriesWithTheSeparatorsReadBackAsTheyWere) {
    TopRun row;
    row.playerName = "A,b;c 100%";
    row.rank = 7;
    row.highestScore = 900;
    row.coutryCode = "D;E";
    TopRunListAdapter list({row, row});
    // The percent sign is escaped as well, to %25; otherwise a name that really contains "%2C"
    // would read back with a comma.
    EXPECT_EQ(list.ToString(), "A%2Cb%3Bc 100%25,7,900,D%3BE;A%2Cb%3Bc 100%25,7,900,D%3BE");
    TopRunListAdapter back;
    back.PopulateFromString(list.ToString());
    ASSERT_EQ(back.list().size(), 2u);
    EXPECT_EQ(back.list()[1].playerName, "A,b;c 100%");
    EXPECT_EQ(back.list()[1].coutryCode, "D;E");
    EXPECT_EQ(back.list()[1].rank, 7);
    // A copy, a move and an assignment each adapt their own rows.
    TopRunListAdapter copy(back);
    TopRunListAdapter moved(std::move(copy));
    back.RemoveItemAt(0);
    EXPECT_EQ(back.GetCount(), 1);
    EXPECT_EQ(moved.GetCount(), 2);
    list = moved;
    moved.Clear();
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItem(1).rank, 7);
    EXPECT_EQ(moved.GetCount(), 0);
    // A "%" that starts no escape, as older saves may hold, is read as it stands.
    row.PopulateFromString("50%off %2,1,2,DE");
    // In "%of" the "o" is no hex digit, and the final "%2" is one digit short, so neither is
    // decoded.
    EXPECT_EQ(row.playerName, "50%off %2");
}

TEST(TopRunTest, NonIntegerRankOrScoreRaises) {
    // An empty rank raises here because all four pieces are present; a text with too few pieces is
    // passed over before its numbers are read.
    for (const char* text : {"a,one,5,DE", "a,1,5.5,DE", "a,,5,DE"}) {
        TopRun row;
        EXPECT_THROW(row.PopulateFromString(text), RecordParseError) << text;
    }
}

TEST(TopRunListAdapterTest, ListTextRoundTripsKeepingEmptyPieces) {
    TopRunListAdapter adapter;
    adapter.PopulateFromString("");
    EXPECT_TRUE(adapter.list().empty());
    EXPECT_EQ(adapter.ToString(), "");

    adapter.PopulateFromString("a;b");
    ASSERT_EQ(adapter.list().size(), 2u) << "pieces with too few fields still make rows";
    EXPECT_EQ(adapter.list()[0].playerName, "");
    EXPECT_EQ(adapter.ToString(), ",0,0,;,0,0,");

    adapter.PopulateFromString("A,1,300,US;;B,2,200,FR");
    ASSERT_EQ(adapter.list().size(), 3u);
    EXPECT_EQ(adapter.ToString(), "A,1,300,US;,0,0,;B,2,200,FR");

    // The first row parses and the second raises, so the new rows may replace the old ones only
    // after all of them have parsed.
    EXPECT_THROW(adapter.PopulateFromString("A,1,300,US;B,x,200,FR"), RecordParseError);
    EXPECT_EQ(adapter.list().size(), 3u) << "a failing text leaves the list";
}

}  // namespace
