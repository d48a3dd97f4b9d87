/*
 * Checks the text forms that Globals uses to store dictionaries and single values. Maps are built
 * from enums, numbers, flags and lists and compared with exact strings, then hand-written strings
 * with faults in them are read back. The readers drop a bad entry and keep the rest, the
 * single-value parsers answer nullopt, and converting a whole list of ints throws on the first bad
 * one.
 */
#include <gtest/gtest.h>

#include "game/profile/Globals.h"
#include "game/progression/Characters.h"
#include "game/progression/Helmets.h"

namespace game {
namespace {

using CT = Characters::CharacterType;
using HT = Helmets::HelmType;

TEST(GlobalsTest, MapsWriteTheirTextForms) {
    EXPECT_EQ(Globals::convertEnumBoolDictionaryToString<HT>({{HT::normal, true}, {HT::bouncer, false}}),
              "normal,True,bouncer,False");
    EXPECT_EQ(Globals::convertEnumIntDictionaryToString<CT>({{CT::darcy, 2}, {CT::clown, -1}}), "darcy,2,clown,-1");
    // An entry with an empty list is left out altogether, so darcy leaves neither a name nor a
    // stray semicolon.
    EXPECT_EQ(
        Globals::convertEnumIntArrayDictionaryToString<CT>({{CT::slick, {1, 2}}, {CT::darcy, {}}, {CT::tricky, {1}}}),
        "slick-1,2;tricky-1");
    EXPECT_EQ(Globals::convertStringStringDictionaryToString({{"1234", "coinpack1"}, {"5678", "keypack2"}}),
              "1234,coinpack1,5678,keypack2");
    EXPECT_EQ(Globals::convertEnumBoolDictionaryToString<HT>({}), "");
    // A value outside the enum has an empty name, but its number is still written.
    EXPECT_EQ(Globals::convertEnumIntDictionaryToString<CT>({{static_cast<CT>(40), 1}}), ",1");
}

TEST(GlobalsTest, MapReadersSkipWhatDoesNotRead) {
    using BoolMap = Globals::Map<HT, bool>;
    struct BoolCase {
        const char* text;
        BoolMap want;
    };
    // A name without a value is dropped, enum names match case exactly, and a repeated name keeps
    // its last value.
    for (const BoolCase& c : {BoolCase{"", {}}, BoolCase{"normal,True,bouncer", {{HT::normal, true}}},
                              BoolCase{"normal, false ,Bouncer,True,miami,yes", {{HT::normal, false}}},
                              BoolCase{"normal,True,normal,False", {{HT::normal, false}}}})
        EXPECT_EQ(Globals::convertStringToEnumBoolDictionary<HT>(c.text), c.want) << c.text;

    using ListMap = Globals::Map<CT, std::vector<std::int32_t>>;
    // A piece with an unknown name or a second dash is dropped whole, while an unreadable list
    // element becomes 0 and keeps its place.
    EXPECT_EQ(Globals::convertStringToEnumIntArrayDictionary<CT>("slick-1,2;;nobody-1;darcy-1-2;tricky-;clown-x,3"),
              (ListMap{{CT::slick, {1, 2}}, {CT::tricky, {0}}, {CT::clown, {0, 3}}}));
    // Here an unreadable number drops its pair instead of becoming 0, and reading goes on in step
    // with slick.
    EXPECT_EQ(Globals::convertStringToEnumIntDictionary<CT>("darcy,2,clown,x,slick, -4 "),
              (Globals::Map<CT, std::int32_t>{{CT::darcy, 2}, {CT::slick, -4}}));
    EXPECT_EQ(Globals::convertStringToStringStringDictionary("a,b,c"),
              (Globals::Map<std::string, std::string>{{"a", "b"}}));
}

TEST(GlobalsTest, NumbersAndFlags) {
    EXPECT_EQ(Globals::TryParseInt(" +42 "), 42);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(Globals::TryParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(Globals::TryParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(Globals::TryParseInt("+-1"), std::nullopt);
    EXPECT_EQ(Globals::TryParseInt("1.5"), std::nullopt);
    EXPECT_EQ(Globals::TryParseInt(""), std::nullopt);
    EXPECT_EQ(Globals::TryParseBool(" fALSE\t"), false);
    EXPECT_EQ(Globals::TryParseBool("1"), std::nullopt);
    EXPECT_THROW(Globals::convertAllStringToInt({"1", "x"}), std::invalid_argument);
    EXPECT_EQ(Globals::convertAllStringToBool({"True", "false"}), (std::vector<bool>{true, false}));
}

TEST(GlobalsTest, CleanedFieldTextHoldsNoSeparators) {
    const std::string cleaned = Globals::CleanFieldText("Run, jump; roll");
    EXPECT_FALSE(Globals::NeedsCleaning(cleaned));
    // The comma becomes U+201A and the semicolon U+037E, lookalikes that the readers do not split
    // on.
    EXPECT_EQ(cleaned, "Run\xE2\x80\x9A jump\xCD\xBE roll");
    EXPECT_EQ(Globals::CleanFieldText("plain"), "plain");
}

}  // namespace
}  // namespace game
