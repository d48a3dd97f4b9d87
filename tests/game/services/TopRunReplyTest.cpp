/*
 * Checks the filters that leaderboard replies pass through before the game uses their values. Text
 * is repaired, by dropping or trimming what is not wanted, while counts, weeks and countries are
 * either accepted whole or refused. The last checks tell a status reply from a list of entries.
 */
#include "game/services/TopRunReply.h"

#include <gtest/gtest.h>

#include "game/profile/JsonValue.h"
#include "game/profile/QelmoJson.h"

namespace game {
namespace {

TEST(TopRunReplyTest, TextIsCleanedOfControlsTrimmedAndBounded) {
    struct Case {
        const char* in;
        std::size_t most;
        const char* out;
    };
    // Between words a line break turns into a space, while other control characters vanish without
    // one: "Ne", code 1, "o" becomes "Neo".
    const Case cases[] = {
        {"  Neo  ", 16, "Neo"},
        {"\tNeo\nRunner\r", 16, "Neo Runner"},
        {"Ne\x01o\x7F", 16, "Neo"},
        {"\xE2\x80\xAEoeN", 16, "oeN"},            // a right-to-left override
        {"Z\xC3\xBC\xC3\xBCrich", 4, "Z\xC3\xBC\xC3\xBCr"},  // counted in characters, not bytes
        {"ab\xFF\xC3", 16, "ab"},                  // bytes that are no UTF-8
        {"abcd efgh", 5, "abcd"},                  // trimmed again after the cut
        {"   ", 16, ""},
        {"", 16, ""},
        {"\xE3\x80\x80Mio\xC2\xA0", 16, "Mio"},    // ideographic and no-break spaces
    };
    for (const Case& c : cases) EXPECT_EQ(TopRunReply::CleanText(c.in, c.most), c.out) << c.in;
    EXPECT_EQ(TopRunReply::CleanNickname(std::string(40, 'x')).size(), TopRunReply::kMaxNameLength);
}

TEST(TopRunReplyTest, ValuesFromARepliesPassOnlyInTheirForm) {
    struct Count {
        const char* json;
        std::optional<int> want;
    };
    // Only whole numbers from 0 to the largest int pass. 2147483648 is one too many and is refused
    // rather than wrapped, and 1.0 is refused for its form although its value is whole.
    for (const Count& c : {Count{"0", 0}, Count{"2147483647", 2147483647}, Count{"2147483648", std::nullopt},
                           Count{"-1", std::nullopt}, Count{"1.0", std::nullopt}, Count{"\"5\"", std::nullopt},
                           Count{"null", std::nullopt}}) {
        const std::optional<JsonValue> v = QelmoJson::Deserialize(c.json);
        EXPECT_EQ(TopRunReply::Count(v ? &*v : nullptr), c.want) << c.json;
    }
    // A null pointer stands for a field the reply lacks and gives no count.
    EXPECT_EQ(TopRunReply::Count(nullptr), std::nullopt);
    // A week is exactly six digits; the value is not checked, so "000000" passes.
    for (const char* week : {"201822", "000000"}) EXPECT_TRUE(TopRunReply::IsWeek(week)) << week;
    for (const char* week : {"20182", "2018220", "2018a2", "", " 20182"}) EXPECT_FALSE(TopRunReply::IsWeek(week)) << week;
    // ASCII letters of either case and digits pass. Length is bounded too: the six of "NOTSET"
    // pass, nine letters do not.
    for (const char* c : {"DE", "NOTSET", "us", "X1"}) EXPECT_TRUE(TopRunReply::IsCountry(c)) << c;
    for (const char* c : {"", "D E", "DE;", "../x", "ABCDEFGHI", "D\xC3\x89"}) EXPECT_FALSE(TopRunReply::IsCountry(c)) << c;
    EXPECT_TRUE(TopRunReply::IsStatusReply(R"({"status":1,"msg":"x"})"));
    EXPECT_FALSE(TopRunReply::IsStatusReply(R"([{"r":1,"i":"{\"nick\":\"status\"}"}])"))
        << "a name holding the word is no status reply when its quotes are escaped";
}

}  // namespace
}  // namespace game
