/*
 * Tests how HelmetUserData reads its stored text, changes flags and writes the text back. A record
 * reads helm=theme#owned:active:seen, with commas between the themes of a helm and semicolons
 * between helms. The constructor parses and logs what it can't use, the setters change flags and
 * mark the object dirty, and UserDataToString shows the result, which is why most checks compare
 * whole strings.
 */
#include <gtest/gtest.h>

#include "game/progression/HelmetUserData.h"
#include "tests/support/LogCapture.h"

using namespace game;
using HT = Helmets::HelmType;
using TI = HelmetThemes::ThemeIdentifier;
using engine::LogLevel;

namespace {

TEST(HelmetUserDataTest, ReadsAndRewritesTheStoredText) {
    struct Case {
        const char* text;
        const char* written;
        const char* error;  // a line the read logs, or empty
    };
    // Helm names and flags are read in any letter case and written back in one form, but a theme
    // name must match exactly: BOUNCER is accepted, HeroHelmTheme01 is not. An error costs only
    // its own part of the text, so the miami record survives the unknown board before it. A third
    // theme drops the whole helm, whereas a wrong number of flags drops the theme and leaves
    // "bouncer=", which itself reads back as nothing. When a helm comes twice, the first record
    // stays.
    for (const Case& c : {
             Case{"", "", ""},
             Case{"BOUNCER=herohelmTheme01#true:false:TRUE", "bouncer=herohelmTheme01#True:False:True", ""},
             Case{"bouncer=herohelmTheme01#True:True:True,herohelmTheme02#False:False:True;monster=monsterTheme1#True:"
                  "False:False",
                  "bouncer=herohelmTheme01#True:True:True,herohelmTheme02#False:False:True;monster=monsterTheme1#True:"
                  "False:False",
                  ""},
             Case{"bouncer=herohelmTheme01#True:True:True,herohelmTheme02#True:True:True,starhelmTheme01#True:True:"
                  "True;monster=monsterTheme1#True:False:False",
                  "monster=monsterTheme1#True:False:False", "Incorrect number of themes for a specific helm."},
             Case{"bouncer=herohelmTheme01#True:True", "bouncer=", "Incorrect number of values for a specific theme."},
             Case{"bouncer=", "", ""},
             Case{"nosuchboard=herohelmTheme01#True:True:True;miami=miamiTheme1#False:True:False",
                  "miami=miamiTheme1#False:True:False", "HelmetCustomizationData parse failed for item ERROR = "},
             Case{"bouncer=HeroHelmTheme01#True:True:True", "",
                  "HelmetCustomizationData parse failed for item ERROR = "},
             Case{"bouncer=herohelmTheme01#yes:True:True", "",
                  "HelmetCustomizationData parse failed for item ERROR = "},
             Case{"bouncer=herohelmTheme01#True:True:True;bouncer=herohelmTheme02#True:True:True",
                  "bouncer=herohelmTheme01#True:True:True", "HelmetCustomizationData parse failed for item ERROR = "},
         }) {
        // Made afresh for each case and before the parse, so the lines counted below come from
        // this one text.
        tests::LogCapture log;
        const HelmetUserData data(c.text);
        EXPECT_EQ(data.UserDataToString(), c.written) << c.text;
        // Reading doesn't mark the data dirty, even where the text written differs from the text
        // read.
        EXPECT_FALSE(data.IsDirty()) << c.text;
        if (*c.error) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.error)) << c.text;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.text;
        }
    }
}

TEST(HelmetUserDataTest, OwningKeepsTheOtherFlags) {
    HelmetUserData data("bouncer=herohelmTheme01#False:False:True,herohelmTheme02#True:True:False");
    // Only the first flag changes: False:False:True becomes True:False:True, so owning a theme
    // doesn't activate it.
    data.SetThemeOwned(HT::bouncer, TI::herohelmTheme01);
    data.SetThemeOwned(HT::bouncer, TI::herohelmTheme02);
    // The monster has no record yet, so one is created, and it starts as seen: True:False:True.
    // The bouncer's second theme, already recorded as not seen, keeps its False.
    data.SetThemeOwned(HT::monster, TI::monsterTheme1);
    EXPECT_EQ(
        data.UserDataToString(),
        "bouncer=herohelmTheme01#True:False:True,herohelmTheme02#True:True:False;monster=monsterTheme1#True:False:"
        "True");
    EXPECT_TRUE(data.IsDirty());
    EXPECT_TRUE(data.IsThemeActive(HT::bouncer, TI::herohelmTheme02));
}

TEST(HelmetUserDataTest, InvalidThemeIsRefusedWithoutChange) {
    tests::LogCapture log;
    HelmetUserData data;
    data.SetThemeOwned(HT::bouncer, TI::none);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Trying to acquire an invalid theme."));
    EXPECT_FALSE(data.IsDirty());
    // A helm left without themes would be written as "bouncer=", so the empty text also shows that
    // no helm entry was created.
    EXPECT_EQ(data.UserDataToString(), "");
}

TEST(HelmetUserDataTest, ActivationNeedsAnOwnedThemeButAlwaysMarksDirty) {
    tests::LogCapture log;
    HelmetUserData data;
    // Marking a theme as seen records it even though it isn't owned, which gives the refusal below
    // a record whose first flag is False.
    data.SetThemeSeen(HT::monster, TI::monsterTheme1, true);
    EXPECT_EQ(data.UserDataToString(), "monster=monsterTheme1#False:False:True");
    data.SetThemeActive(HT::monster, TI::monsterTheme1, true);
    EXPECT_TRUE(log.Has(LogLevel::Error, " is not owned or data is not available. Activation aborted."));
    EXPECT_FALSE(data.IsThemeActive(HT::monster, TI::monsterTheme1));

    data.SetThemeOwned(HT::monster, TI::monsterTheme1);
    data.SetThemeActive(HT::monster, TI::monsterTheme1, true);
    EXPECT_TRUE(data.IsThemeActive(HT::monster, TI::monsterTheme1));
    // Asking about a theme or helm without a record answers false instead of failing, so callers
    // needn't check first.
    EXPECT_FALSE(data.IsThemeActive(HT::monster, TI::none));
    EXPECT_FALSE(data.IsThemeActive(HT::monster, TI::monsterTheme2)) << "a theme not recorded";
    EXPECT_FALSE(data.IsThemeActive(HT::bouncer, TI::monsterTheme1)) << "a board without themes";

    // Starts from newly parsed data because that isn't dirty yet. The object above was already
    // marked by SetThemeOwned, so its flag would prove nothing about a refused activation.
    const HelmetUserData refusedOnly("monster=monsterTheme1#False:False:False");
    HelmetUserData copy = refusedOnly;
    copy.SetThemeActive(HT::miami, TI::miamiTheme1, true);
    EXPECT_TRUE(copy.IsDirty()) << "a refused activation still counts as a change";
}

}  // namespace
