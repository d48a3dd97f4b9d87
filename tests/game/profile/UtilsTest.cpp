/*
 * Covers a mixed set of helpers: finding objects and components in the scene, naming types and
 * objects, formatting integers and titles, masking values with XOR, reading dates, and drawing a
 * debug bar. The fixture makes its own scene current and routes log warnings into a list, so the
 * search tests can check both the object found and the exact warning. The mask and bar tests also
 * change static state outside the fixture and clean that up themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "game/profile/Utils.h"
#include "game/profile/Variable.h"

using engine::LogLevel;
using game::DateTime;
using game::Utils;

namespace profile_test {
// These two sit in a named namespace and Anonymous in an unnamed one, so the type name test sees
// both kinds of prefix dropped.
struct Marker final : engine::Component {};
struct Other final : engine::Component {};
}  // namespace profile_test

namespace {

using profile_test::Marker;
using profile_test::Other;
struct Anonymous {};

class UtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        // The sink holds a pointer to this fixture, so TearDown must remove it before the fixture
        // is destroyed. Other log levels are dropped.
        engine::Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        engine::Scene::SetCurrent(nullptr);
    }
    engine::Scene scene;
    std::vector<std::string> warnings;
};

TEST_F(UtilsTest, FindObjectWarnsForNoneAndForSeveral) {
    scene.CreateObject("Hidden").AddComponent<Marker>();
    scene.Find("Hidden")->SetActive(false);  // inactive objects are not found
    EXPECT_EQ(Utils::FindObject<Marker>(), nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{"Could not find object of type Marker."});

    warnings.clear();
    Marker& first = scene.CreateObject("First").AddComponent<Marker>();
    // The hidden object carries a Marker too, yet it doesn't count as a second instance, so no
    // warning follows.
    EXPECT_EQ(Utils::FindObject<Marker>(), &first);
    EXPECT_TRUE(warnings.empty());

    scene.CreateObject("Second").AddComponent<Marker>();
    // With several matches the result is still the first one created; the warning is the only sign
    // of the others.
    EXPECT_EQ(Utils::FindObject<Marker>(), &first);
    EXPECT_EQ(warnings, std::vector<std::string>{"More than one instance found of type Marker."});
}

TEST_F(UtilsTest, FindObjectForACallerNamesTheCallersObject) {
    Other& caller = scene.CreateObject("Jetpack").AddComponent<Other>();
    EXPECT_EQ(Utils::FindObject<Marker>(caller), nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{"Game object 'Jetpack' could not find object of type Marker."});

    warnings.clear();
    Marker& a = scene.CreateObject("A").AddComponent<Marker>();
    scene.CreateObject("B").AddComponent<Marker>();
    // Unlike the form without a caller, this one stays quiet about several matches and warns only
    // when there is none.
    EXPECT_EQ(Utils::FindObject<Marker>(caller), &a);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(UtilsTest, TypeNamesDropNamespaces) {
    // The namespace goes from the template argument as well as from the template itself.
    EXPECT_EQ(Utils::TypeName(typeid(game::Variable<profile_test::Marker*>)), "Variable<Marker*>");
    EXPECT_EQ(Utils::TypeName(typeid(Anonymous)), "Anonymous");
    EXPECT_EQ(Utils::TypeName(typeid(int)), "int");
}

TEST_F(UtilsTest, FindComponentWalksUpFromTheObjectOrItsParent) {
    engine::GameObject& root = scene.CreateObject("Root");
    Marker& atRoot = root.AddComponent<Marker>();
    engine::GameObject& mid = scene.CreateObject("Mid", &root.transform());
    Marker& atMid = mid.AddComponent<Marker>();
    engine::GameObject& leaf = scene.CreateObject("Leaf", &mid.transform());
    Other& leafComponent = leaf.AddComponent<Other>();

    EXPECT_EQ(Utils::FindComponentInThisOrParents<Marker>(&leaf.transform()), &atMid);
    EXPECT_EQ(Utils::FindComponentInThisOrParents<Marker>(&mid.transform()), &atMid);
    // This search begins one step above the component's object, so the Marker on Mid finds the one
    // on Root and not itself.
    EXPECT_EQ(Utils::FindComponentInParents<Marker>(atMid), &atRoot);
    EXPECT_EQ(Utils::FindComponentInParents<Marker>(leafComponent), &atMid);
    // Running out of parents gives null, and so does a null start below.
    EXPECT_EQ(Utils::FindComponentInParents<Marker>(atRoot), nullptr);
    EXPECT_EQ(Utils::FindComponentInThisOrParents<Other>(&mid.transform()), nullptr);
    EXPECT_EQ(Utils::FindComponentInThisOrParents<Marker>(nullptr), nullptr);
}

TEST_F(UtilsTest, LongNames) {
    engine::GameObject& a = scene.CreateObject("A");
    engine::GameObject& b = scene.CreateObject("B", &a.transform());
    engine::GameObject& c = scene.CreateObject("C", &b.transform());
    EXPECT_EQ(Utils::GetLongName(&c.transform()), "/A/B/C");
    EXPECT_EQ(Utils::GetLongName(&a.transform()), "/A");
    EXPECT_EQ(Utils::GetLongName(nullptr), "");

    std::vector<Marker*> list{&c.AddComponent<Marker>(), &a.AddComponent<Marker>()};
    // Names follow the order of the list, not that of the tree, and no separator comes after the
    // last one.
    EXPECT_EQ(Utils::GetLongNameList(list), "/A/B/C, /A");
    EXPECT_EQ(Utils::GetLongNameList(std::vector<Marker*>{}), "");
}

TEST_F(UtilsTest, IntBinaryString) {
    // 5 is 101 in binary, padded to 32 digits with the highest bit first. Negative numbers show
    // their two's complement bits, so -1 is all ones.
    EXPECT_EQ(Utils::GetIntBinaryString(5), std::string(29, '0') + "101");
    EXPECT_EQ(Utils::GetIntBinaryString(-1), std::string(32, '1'));
    EXPECT_EQ(Utils::GetIntBinaryString(INT_MIN), "1" + std::string(31, '0'));
    EXPECT_EQ(Utils::GetIntBinaryString(0), std::string(32, '0'));
}

TEST_F(UtilsTest, TitleCaseTable) {
    struct Case {
        const char *in, *want;
    };
    // A word all in capitals is kept like an acronym, while hELLO is mixed and is lowered after
    // its first letter. Hyphens and underscores start a new word, but an apostrophe doesn't. The
    // two escaped bytes are one UTF-8 letter: it stays small, and the l after it isn't taken for
    // the start of a word.
    for (const Case& c :
         {Case{"hello world", "Hello World"}, Case{"hELLO wORLD", "Hello World"}, Case{"NASA rocks", "NASA Rocks"},
          Case{"don't stop", "Don't Stop"}, Case{"  two  spaces-and_dash", "  Two  Spaces-And_Dash"}, Case{"", ""},
          Case{"\xC3\xA9lan vital", "\xC3\xA9lan Vital"}})
        EXPECT_EQ(Utils::toTitleCase(c.in), c.want) << c.in;
}

TEST_F(UtilsTest, XorMaskIsDrawnOnceAndUndoesItself) {
    // The mask lives in a static, so its value is saved here and put back at the end. Setting -1
    // marks it as not drawn yet, which forces a draw from the seed below.
    const int saved = Utils::randomNumber;
    Utils::randomNumber = -1;
    engine::Random::InitState(1234);
    const int mask = Utils::GetXorRandomValueForThisSession();
    // Zero is outside the range, since v ^ 0 would leave a value unchanged.
    EXPECT_GE(mask, 1);
    EXPECT_LE(mask, 9999);
    engine::Random::InitState(99);  // a later reseed does not change the mask
    EXPECT_EQ(Utils::GetXorRandomValueForThisSession(), mask);
    // Applying the mask twice cancels it: v ^ mask ^ mask is v again, for negative numbers and
    // both int limits too.
    for (int v : {0, 1, 250, -7, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Utils::EncryptDecryptXORValue(Utils::EncryptDecryptXORValue(v)), v) << v;
        EXPECT_EQ(Utils::EncryptDecryptXORValue(v), v ^ mask) << v;
    }
    Utils::randomNumber = saved;
}

TEST_F(UtilsTest, StringToDateTimeFallsBackInOrder) {
    const DateTime fallback(2001, 2, 3, 4, 5, 6);
    struct Case {
        const char* text;
        DateTime want;
    };
    // Month first is tried before day first. 05/06 fits both and becomes 6 May; 26/12 can't have a
    // month 26, so it is read as 26 December. The whole text has to match, so trailing junk gives
    // the fallback and not the date in front of it.
    for (const Case& c : {
             Case{"", fallback},
             Case{"not a date", fallback},
             Case{"12/26/2026 14:05:09", DateTime(2026, 12, 26, 14, 5, 9)},  // invariant
             Case{"05/06/2026 01:02:03", DateTime(2026, 5, 6, 1, 2, 3)},     // invariant wins when both read
             Case{"26/12/2026 14:05:09", DateTime(2026, 12, 26, 14, 5, 9)},  // regional day first
             Case{"26.12.2026 14:05:09", DateTime(2026, 12, 26, 14, 5, 9)},
             Case{"2026-12-26", DateTime(2026, 12, 26)},
             Case{"31/02/2026 00:00:00", fallback},  // no such day either way
             Case{"12/26/2026 14:05:09 junk", fallback},
         })
        EXPECT_EQ(Utils::StringToDateTime(c.text, fallback), c.want) << c.text;
}

// Records each button call in a list owned by the test. Install takes ownership of the GUI object,
// so the results have to live outside it to be read after it is replaced.
class RecordingGui final : public engine::DebugGui {
public:
    struct Call {
        std::string label;
        float x, y, w, h;
        engine::Vec4 colour;
    };
    explicit RecordingGui(std::vector<Call>& calls) : calls_(calls) {}
    bool Button(std::string_view label, float x, float y, float w, float h, const engine::Vec4& colour) override {
        calls_.push_back({std::string(label), x, y, w, h, colour});
        return false;
    }
    void Label(std::string_view, float, float) override {}
    bool TextField(std::string_view, std::string&, float, float, float) override { return false; }
    bool Slider(std::string_view, float&, float, float, float, float, float) override { return false; }
    bool visible() const override { return true; }

private:
    std::vector<Call>& calls_;
};

TEST_F(UtilsTest, BarDrawsADebugButtonAlongTheBottom) {
    std::vector<RecordingGui::Call> calls;
    engine::DebugGui::Install(std::make_unique<RecordingGui>(calls));
    // The screen size is shared, and the expected numbers depend on it. It is restored before the
    // assertion below, which leaves the test early when it fails.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::Screen::SetSize(1000, 800);

    Utils::Bar("fps", 0.5f, 2, engine::Vec4(1, 0, 0, 1));

    engine::DebugGui::Install(nullptr);
    engine::Screen::SetSize(w, h);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].label, "fps");
    EXPECT_EQ(calls[0].x, 10);
    // Positions count down from the top, so a bar near the bottom of an 800 high screen has y 730.
    // The fraction 0.5 gives it a width of 490 out of 1000.
    EXPECT_EQ(calls[0].y, 800 - 30 - 40);
    EXPECT_EQ(calls[0].w, 490);
    EXPECT_EQ(calls[0].h, 20);
    EXPECT_EQ(calls[0].colour, engine::Vec4(1, 0, 0, 1));
}

}  // namespace
