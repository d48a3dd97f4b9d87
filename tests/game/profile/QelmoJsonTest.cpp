/*
 * Runs texts and values through QelmoJson in both directions, mostly as tables whose failing row
 * prints itself. Reading is checked by the parsed type and value or by the text written back,
 * writing by its exact characters, and round trips show that the two agree. The later tests cover
 * key order and lookup in objects, accessors used on another type, and the record writer and
 * reader. Rows that go through Reread depend on the writer as well as the reader.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "game/profile/QelmoJson.h"

using game::JsonArray;
using game::JsonObject;
using game::JsonValue;
using game::QelmoJson;
using game::Type;

namespace {

// What a text reads as, written back compactly; "<none>" when it does not read.
std::string Reread(std::string_view text) {
    std::optional<JsonValue> value = QelmoJson::Deserialize(text);
    return value ? QelmoJson::Serialize(*value) : "<none>";
}

TEST(QelmoJsonTest, ReadsStructureUnderItsRules) {
    struct Case {
        std::string text, want;
    };
    // One level too deep and also never closed, so it is refused on either count.
    const std::string deep(QelmoJson::kMaxDepth + 1, '[');
    const std::string deepOk = std::string(100, '[') + std::string(100, ']');
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text;
        // Starts at 1 because the innermost {} is a level of its own: depth 3 adds two openings,
        // then {} and two closings.
        for (int i = 1; i < depth; ++i) text += "{\"a\":";
        return text + "{}" + std::string(depth - 1, '}');
    };
    constexpr int kLimit = QelmoJson::kMaxDepth;
    // Reading stops after the first complete value, so trailing words do no harm. An unclosed
    // string is accepted, an unclosed container is not. Arrays and objects count towards one
    // shared depth: an object nest of kLimit levels reads alone, but is refused once a single
    // array surrounds it.
    for (const Case& c : {
             Case{"", "<none>"},
             Case{"  \t\r\n ", "<none>"},
             Case{" \n[1] \t", "[1]"},
             Case{"[1] and then some", "[1]"},
             Case{"null", "null"},
             Case{"[true,null]", "[true,null]"},
             Case{"[True]", "<none>"},  // literals are case-sensitive; a word that is none spoils the array
             Case{"True", "<none>"},
             Case{"[1,,2,]", "[1,2]"},  // commas are skipped
             Case{"{,\"a\":1,,\"b\":2,}", "{\"a\":1,\"b\":2}"},
             Case{"{\"a\":1,\"a\":2}", "{\"a\":2}"},
             Case{"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},  // replaced where it stands
             Case{"{a:1}", "<none>"},                                 // unquoted member name
             Case{"{\"a\" 1}", "<none>"},                             // no colon
             Case{"{\"a\":True}", "{\"a\":null}"},                    // a member value that is no value reads as null
             Case{"[[1,[]],{\"x\":{\"y\":[\"z\"]}}]", "[[1,[]],{\"x\":{\"y\":[\"z\"]}}]"},
             Case{"\"abc", "\"abc\""},  // the end of the text ends a string
             Case{"}", "<none>"},
             Case{":", "<none>"},
             // Unclosed containers, also when blanks follow where a token is due.
             Case{"[1", "<none>"},
             Case{"[1,2   ", "<none>"},
             Case{"{\"a\":1  \n", "<none>"},
             Case{"{\"a\"", "<none>"},
             Case{"{", "<none>"},
             // A colon where an element is due is never read by the token reader: no endless loop.
             Case{"[1:2]", "<none>"},
             Case{"[:", "<none>"},
             Case{"{\"a\":[:]}", "<none>"},
             // A broken container inside another spoils the whole text.
             Case{"[{\"a\" 1},2]", "<none>"},
             Case{"{\"a\":[1,\"b\":2}", "<none>"},
             Case{deep, "<none>"},
             Case{deepOk, deepOk},
             // Nesting is read up to the limit and refused beyond it, before the reader's stack runs out.
             Case{arrays(kLimit), arrays(kLimit)},
             Case{arrays(kLimit + 1), "<none>"},
             Case{objects(kLimit), objects(kLimit)},
             Case{objects(kLimit + 1), "<none>"},
             Case{std::string("[").append(objects(kLimit)).append("]"), "<none>"},
             Case{std::string(200'000, '['), "<none>"},
         }) {
        // The message is cut to 40 characters because the longest row is 200,000 brackets.
        EXPECT_EQ(Reread(c.text), c.want) << c.text.substr(0, 40);
    }
}

TEST(QelmoJsonTest, TypesNumbersByTheirDot) {
    struct Case {
        std::string text;
        Type type;
        double value;
    };
    // A number that cannot be parsed does not spoil the text; it reads as 0 of the type its dot
    // chose. 1e5 has no dot, so it is Int 0 and not 100000, and 1.0e999 is Double 0 rather than
    // infinity.
    for (const Case& c : {
             Case{"12", Type::Int, 12},
             Case{"-3", Type::Int, -3},
             Case{"007", Type::Int, 7},
             Case{"12.0", Type::Double, 12},
             Case{"1.5e3", Type::Double, 1500},
             Case{"1.0E+20", Type::Double, 1e20},
             Case{"-0.25", Type::Double, -0.25},
             Case{"1e5", Type::Int, 0},  // no "." and not an integer
             Case{"-", Type::Int, 0},
             Case{"12abc", Type::Int, 0},
             Case{"99999999999999999999", Type::Int, 0},  // beyond 64 bits
             Case{"1.2.3", Type::Double, 0},
             Case{"1.5e", Type::Double, 0},
             Case{"1.0e999", Type::Double, 0},
         }) {
        // The surrounding array makes the element count visible: 12abc must be one element, not 12
        // followed by something else.
        std::optional<JsonValue> v = QelmoJson::Deserialize("[" + c.text + "]");
        ASSERT_TRUE(v.has_value()) << c.text;
        ASSERT_EQ(v->AsArray().size(), 1u) << c.text;
        const JsonValue& n = v->AsArray()[0];
        EXPECT_EQ(n.type(), c.type) << c.text;
        EXPECT_EQ(n.AsDouble(), c.value) << c.text;
    }
    // Both ends of the 64-bit range are compared as integers, since a double would round
    // 9223372036854775807 up to 2^63.
    EXPECT_EQ(QelmoJson::Deserialize("9223372036854775807")->AsInt(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(QelmoJson::Deserialize("-9223372036854775808")->AsInt(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(QelmoJson::Deserialize("0.1")->AsDouble(), 0.1);
}

TEST(QelmoJsonTest, ReadsEscapes) {
    struct Case {
        std::string text;
        std::optional<std::string> want;
    };
    // The pair d83d de00 joins as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, the four bytes F0 9F
    // 98 80. Raw bytes that are no UTF-8 are replaced one by one, so C0 AF C3 gives three U+FFFD.
    // Some literals are split after a hex escape because a following A or b would otherwise be
    // taken as another hex digit.
    for (const Case& c : {
             Case{R"("a\"b\\c\/d")", "a\"b\\c/d"},
             Case{R"("\b\f\n\r\t")", "\b\f\n\r\t"},
             Case{R"("\u00e9\u00C9")", "\xC3\xA9\xC3\x89"},
             Case{R"("\u0041\u20AC")", "A\xE2\x82\xAC"},
             Case{R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
             Case{R"("\ud83dx")", "\xEF\xBF\xBDx"},          // unpaired surrogates become U+FFFD
             Case{R"("\ud83d\u0041")",
                  "\xEF\xBF\xBD"
                  "A"},
             Case{R"("\ude00\ud83d")", "\xEF\xBF\xBD\xEF\xBF\xBD"},
             Case{R"("a\qb\x")", "ab"},               // unknown escapes are dropped
             Case{"\"abc\\", "abc"},                  // a backslash at the very end ends it
             Case{"\"caf\xC3\xA9\"", "caf\xC3\xA9"},  // UTF-8 passes through
             Case{"\"a\xFF"
                  "b\xC0\xAF\xC3\"",
                  "a\xEF\xBF\xBD"
                  "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // bytes that are no UTF-8
             Case{R"("\u12")", std::nullopt},                // a \u needs four hex digits
             Case{R"("\u12G4")", std::nullopt},
             Case{R"(["ok","\u")", std::nullopt},
             Case{R"("\ud83d\u12")", std::nullopt},
         }) {
        std::optional<JsonValue> v = QelmoJson::Deserialize(c.text);
        // Without a wanted text the whole input must be refused, not read with the bad escape
        // dropped.
        if (!c.want) {
            EXPECT_FALSE(v.has_value()) << c.text;
            continue;
        }
        // ASSERT leaves the test here, so AsString below is not reached with an empty optional.
        ASSERT_TRUE(v && v->IsString()) << c.text;
        EXPECT_EQ(v->AsString(), *c.want) << c.text;
    }
}

TEST(QelmoJsonTest, WritesCompactEscapedText) {
    struct Case {
        JsonValue value;
        std::string want;
    };
    for (const Case& c : {
             Case{JsonValue("line1\nline2"), R"("line1\nline2")"},
             Case{JsonValue("q\"b\\s/\b\f\r\t"), R"("q\"b\\s/\b\f\r\t")"},
             Case{JsonValue("\x01\x1f\x7f"), R"("\u0001\u001f\u007f")"},
             Case{JsonValue("\xC3\xA9\xE2\x82\xAC"), R"("\u00e9\u20ac")"},
             Case{JsonValue("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
             Case{JsonValue("a\xFF"
                            "b\xC3"),
                  R"("a\ufffdb\ufffd")"},  // bytes that are no UTF-8
             Case{JsonValue('x'), R"("x")"},
             Case{JsonValue(), "null"},
             Case{JsonValue(false), "false"},
             Case{JsonValue(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
             Case{JsonValue(JsonObject{{"a", 1}, {"b", JsonArray{true, nullptr}}}), R"({"a":1,"b":[true,null]})"},
             Case{JsonValue(JsonArray{}), "[]"},
             Case{JsonValue(JsonObject{}), "{}"},
         }) {
        EXPECT_EQ(QelmoJson::Serialize(c.value), c.want) << c.want;
    }
    // The 23 characters are the compact text with no blanks and no terminating zero.
    EXPECT_EQ(QelmoJson::Serialize(JsonObject{{"a", 1}, {"b", JsonArray{true, nullptr}}}).size(), 23u);
}

TEST(QelmoJsonTest, WritesNumberForms) {
    struct Case {
        JsonValue value;
        std::string want;
    };
    // Doubles turn to exponent form at 1e15 and floats at 1e7; at the small end 0.0001 is still
    // plain and 1e-5 is not. The mantissa keeps a dot even when whole, as in 1.0E+20, because the
    // reader would take a number without one for an Int and give 0. NaN and infinity have no JSON
    // form and become null.
    for (const Case& c : {
             Case{1000.0, "1000"},
             Case{0.5, "0.5"},
             Case{-2.25, "-2.25"},
             Case{0.0001, "0.0001"},
             Case{1e-5, "1.0E-05"},
             Case{1.5e-7, "1.5E-07"},
             Case{1e20, "1.0E+20"},
             Case{-1.25e300, "-1.25E+300"},
             Case{123456789012345.0, "123456789012345"},
             Case{1e15, "1.0E+15"},
             Case{0.1 + 0.2, "0.30000000000000004"},  // all the digits it takes to read back the same
             Case{0.0, "0"},
             Case{std::nan(""), "null"},
             Case{std::numeric_limits<double>::infinity(), "null"},
             Case{0.1f, "0.1"},  // a float keeps its own shortest digits
             Case{9999999.0f, "9999999"},
             Case{1e7f, "1.0E+07"},
             Case{3.3f, "3.3"},
         }) {
        EXPECT_EQ(QelmoJson::Serialize(c.value), c.want) << c.want;
    }
}

TEST(QelmoJsonTest, WrittenNumbersReadBackAsTheSameValue) {
    // A whole double comes back as an Int, which is why the loops below compare AsDouble and ask
    // for IsNumber instead of a type.
    EXPECT_EQ(QelmoJson::Deserialize(QelmoJson::Serialize(1000.0))->type(), Type::Int);  // whole: no "."
    EXPECT_EQ(QelmoJson::Deserialize(QelmoJson::Serialize(0.5))->type(), Type::Double);

    // A constant seed gives the same generator sequence in each run, so a failure found with these
    // bits can be repeated.
    std::mt19937_64 random(20240617);
    // Starts with edge values, among them the smallest subnormal and the largest finite double,
    // and with numbers from both the plain and the exponent form.
    std::vector<double> doubles = {1e20, 1e-5, 5e-324, 1.7976931348623157e308, -0.1, 123456789.125, 2.5e15};
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread over the whole exponent range. Patterns that are NaN or infinite are
        // left out, since they are written as null and could not read back as numbers.
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d)) doubles.push_back(d);
    }
    // Raw bit patterns seldom land near everyday sizes, so values up to a million either way are
    // added.
    std::uniform_real_distribution<double> everyday(-1e6, 1e6);
    for (int i = 0; i < 5000; ++i) doubles.push_back(everyday(random));
    for (double d : doubles) {
        const std::string text = QelmoJson::Serialize(d);
        std::optional<JsonValue> back = QelmoJson::Deserialize(text);
        ASSERT_TRUE(back && back->IsNumber()) << text;
        EXPECT_EQ(back->AsDouble(), d) << text;
    }
    for (int i = 0; i < 20000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(f)) continue;
        const std::string text = QelmoJson::Serialize(f);
        std::optional<JsonValue> back = QelmoJson::Deserialize(text);
        ASSERT_TRUE(back && back->IsNumber()) << text;
        // The text holds just the digits a float needs, so the comparison has to be made as float:
        // 0.1f is written 0.1, and the double 0.1 equals 0.1f only after narrowing.
        EXPECT_EQ(static_cast<float>(back->AsDouble()), f) << text;
    }
}

TEST(QelmoJsonTest, StringsRoundTrip) {
    const std::string all = [] {
        std::string s;
        for (int c = 1; c < 128; ++c) s += static_cast<char>(c);
        // The zero byte is appended as a std::string of length 1, because in a plain literal it
        // would end the text. Placed last, it is lost if any step treats the string as
        // zero-terminated.
        return s + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + std::string(1, '\0');
    }();
    std::optional<JsonValue> back = QelmoJson::Deserialize(QelmoJson::Serialize(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->AsString(), all);
}

TEST(QelmoJsonTest, ObjectKeepsFirstInsertionOrderAtAnySize) {
    // Large enough for the lookup index; keys set again must keep their place and take the new value.
    std::string text = "{";
    for (int i = 0; i < 300; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats k0, k7, k14 and so on after all 300 keys are in, so a key that moved on being set
    // again would turn up at the end.
    for (int i = 0; i < 300; i += 7) text += "\"k" + std::to_string(i) + "\":-1,";
    // The comma after the last member stays in the text; the reader skips it.
    text += "}";
    std::optional<JsonValue> v = QelmoJson::Deserialize(text);
    ASSERT_TRUE(v && v->IsObject());
    const JsonObject& object = v->AsObject();
    // The 43 repeated keys replace their values, so the size is 300 and not 343.
    ASSERT_EQ(object.size(), 300u);
    int i = 0;
    for (const auto& [key, value] : object) {
        EXPECT_EQ(key, std::string("k").append(std::to_string(i)));
        // Position and value are checked together: the eighth entry must be k7 with -1, the ninth
        // k8 with 8.
        EXPECT_EQ(value.AsInt(), i % 7 == 0 ? -1 : i);
        ++i;
    }
    EXPECT_EQ(v->Find("k299")->AsInt(), 299);
    EXPECT_EQ(v->Find("k300"), nullptr);

    JsonObject copy = object;  // the copy finds by its own index
    copy.Set("k5", "five");
    EXPECT_EQ(copy.Find("k5")->AsString(), "five");
    // The original keeps its integer, so the copy does not share its values.
    EXPECT_EQ(object.Find("k5")->AsInt(), 5);
}

// A mismatch gives 0, false, an empty array or a null pointer instead of an error, so code that
// must tell a real 0 from a wrong type has to check the type first.
TEST(QelmoJsonTest, AccessorsAnswerNeutralValuesForOtherTypes) {
    const JsonValue s("text");
    EXPECT_EQ(s.AsInt(), 0);
    EXPECT_FALSE(s.AsBool());
    EXPECT_TRUE(s.AsArray().empty());
    EXPECT_EQ(s.Find("x"), nullptr);
    EXPECT_EQ(JsonValue(7).AsDouble(), 7.0);  // an Int converts to double ...
    EXPECT_EQ(JsonValue(7.9).AsInt(), 0);     // ... but not the other way
    EXPECT_TRUE(JsonValue(0.5f).IsDouble());
    // 2^63 is one more than the largest signed 64-bit integer, so it is held as a Double instead
    // of wrapping to a negative number.
    EXPECT_EQ(JsonValue(std::uint64_t{1} << 63).type(), Type::Double);
}

TEST(QelmoJsonTest, RecordsWriteInFieldOrderAndReadOnlyWhatFits) {
    // Fields come out in the order of the calls. The temporary writer lives until the end of this
    // statement, so chaining up to ToJson is valid.
    const std::string text = QelmoJson::RecordWriter()
                                 .Field("playerName", "Player482317")
                                 .Field("country", "NOTSET")
                                 .Field("weekstring", "201822")
                                 .Field("hasGoldMedal", 0)
                                 .Field("goal", 2.5f)
                                 .Field("singleRun", true)
                                 .ToJson();
    EXPECT_EQ(text, R"({"playerName":"Player482317","country":"NOTSET","weekstring":"201822","hasGoldMedal":0,)"
                    R"("goal":2.5,"singleRun":true})");

    const QelmoJson::RecordReader reader(R"({"country":"DE","hasGoldMedal":"3","big":5000000000,"goal":4})");
    ASSERT_TRUE(reader.IsObject());
    std::string country = "NOTSET", name = "keep";
    // The start values differ from those in the text, so a read that wrongly stored something
    // would show: gold must stay 1, not become 3 or 0.
    int gold = 1, big = 2;
    float goal = 0;
    EXPECT_TRUE(reader.Read("country", country));
    EXPECT_FALSE(reader.Read("playerName", name));    // absent: left alone
    EXPECT_FALSE(reader.Read("hasGoldMedal", gold));  // a text where a number is due: left alone
    EXPECT_FALSE(reader.Read("big", big));            // beyond int
    EXPECT_TRUE(reader.Read("goal", goal));           // an integer fills a float
    EXPECT_EQ(country, "DE");
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(big, 2);
    EXPECT_EQ(goal, 4.0f);
    // An array is valid JSON but no record, so callers can tell the two apart before reading
    // fields.
    EXPECT_FALSE(QelmoJson::RecordReader("[1]").IsObject());
}

}  // namespace
