/*
 * Loads the game's catalogues from texts planted in the resource layer and checks the tables they
 * fill, the values read from them and the lines logged when something is refused. The fixture
 * makes an empty folder the content root, so a look-up finds a planted text or nothing, and it
 * clears the static tables before and after each test. Tests common to the loaders run over one
 * list of them; the others plant a small catalogue, call its loader and query the table. Refusal
 * happens at three levels: the whole file, one record, or one field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <string>

#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"
#include "game/profile/Strings.h"
#include "game/progression/Achievements.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/Chest.h"
#include "game/progression/DailyWord.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/Helmets.h"
#include "game/progression/TasksData.h"
#include "game/progression/Upgrades.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;
using engine::LogLevel;
using engine::Resources;

namespace {

// The catalogues keep each record as JSON text inside a JSON string.
std::string Quote(const std::string& json) { return QelmoJson::Serialize(JsonValue(json)); }

// The tables are static and outlive a test, so they are cleared on the way in as well as on the
// way out: tests elsewhere in the program may have filled them.
class CatalogueLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetContentRoot(emptyContent.Path());
        ClearTables();
        // A game scene run before leaves the profile's first-box prizes wired: the rolls here are the tables'.
        firstOpen_ = std::exchange(Chest::rewardOfFirstOpen, nullptr);
    }
    void TearDown() override {
        Resources::ClearOverrides();
        Resources::SetContentRoot("");
        ClearTables();
        // Gives back the hook that SetUp took away, so code run after these tests finds the wiring
        // it had before.
        Chest::rewardOfFirstOpen = std::move(firstOpen_);
    }
    std::function<std::optional<CelebrationReward>(Chest::Type)> firstOpen_;
    static void ClearTables() {
        Characters::characterData.clear();
        Characters::characterOrder.clear();
        CharacterThemes::characterCustomThemes.clear();
        Helmets::helmData.clear();
        Helmets::helmOrder.clear();
        HelmetThemes::helmetThemes.clear();
        Chest::_prizeTables.clear();
        DailyWord::REWARDS.clear();
        Upgrades::upgrades.clear();
        TasksData::repeatableTasks.clear();
        TasksData::singleuseTasks.clear();
        TasksData::taskTemplates.clear();
        Achievements::weeklyTasks.clear();
    }
    /// The shipped texts, loaded from the source tree (a first look-up under the empty folder would leave
    /// the table unloaded for the tests after this one).
    void LoadShippedStrings() {
        // The root is switched just for the load and then set back to the empty folder, so that
        // later look-ups in the test again find nothing but planted texts.
        Resources::SetContentRoot("");
        Strings::Load("english");
        Resources::SetContentRoot(emptyContent.Path());
    }
    tests::TempDir emptyContent;
};

// One row for each catalogue: how to load it, how many entries it holds now, and which asset name
// must appear in the log. A new loader added to the list is covered by both the missing-asset and
// the malformed-text tests.
struct Loader {
    const char* name;
    const char* asset;
    std::function<bool()> load;
    std::function<std::size_t()> size;
    const char* missingLine;  // logged when the asset is missing (besides the asset warning), or empty
};

const Loader loaders[] = {
    {"Characters", "Characters/data", [] { return Characters::LoadFile(); },
     [] { return Characters::characterData.size(); }, ""},
    {"CharacterThemes", "Text/CharacterThemes", [] { return CharacterThemes::LoadFile(); },
     [] { return CharacterThemes::characterCustomThemes.size(); }, ""},
    {"Helmets", "Text/Helm", [] { return Helmets::Load(); }, [] { return Helmets::helmData.size(); }, ""},
    {"HelmetThemes", "Text/HelmetThemes", [] { return HelmetThemes::Load(); },
     [] { return HelmetThemes::helmetThemes.size(); }, ""},
    {"Chest", "Text/Chest", [] { return Chest::LoadPrizeTables(); }, [] { return Chest::_prizeTables.size(); }, ""},
    {"DailyWord", "Text/dailyword", [] { return DailyWord::LoadFile(); }, [] { return DailyWord::REWARDS.size(); }, ""},
    {"Upgrades", "Text/Upgrades", [] { return Upgrades::LoadFile(); }, [] { return Upgrades::upgrades.size(); }, ""},
    {"WeeklyTasks", "Text/Task/weeklyTasks", [] { return Achievements::LoadWeeklyTasks(); },
     [] { return Achievements::weeklyTasks.size(); }, "The file is not exist."},
    {"TaskSets", "Text/Task/repeatableTasks",
     [] {
         // Success is judged here by whether the repeatable sets were filled, which gives this
         // loader the same yes-or-no form as the others.
         TasksData::LoadFiles();
         return !TasksData::repeatableTasks.empty();
     },
     [] {
         // Adding up three tables means that an entry left in any one of them makes the size
         // differ from 0.
         return TasksData::repeatableTasks.size() + TasksData::singleuseTasks.size() + TasksData::taskTemplates.size();
     },
     "The file is not exist."},
};

TEST_F(CatalogueLoaderTest, MissingAssetLeavesTheTableEmptyAndSaysSo) {
    for (const Loader& l : loaders) {
        tests::LogCapture log;
        EXPECT_FALSE(l.load()) << l.name;
        EXPECT_EQ(l.size(), 0u) << l.name;
        EXPECT_TRUE(log.Has(LogLevel::Warning, l.asset)) << l.name << ": the missing asset is named";
        // An empty line ends the check at the asset warning. The loaders that do have a line of
        // their own may write it at either level, so both are accepted.
        if (*l.missingLine) {
            EXPECT_TRUE(log.Has(LogLevel::Error, l.missingLine) || log.Has(LogLevel::Log, l.missingLine)) << l.name;
        }
    }
}

TEST_F(CatalogueLoaderTest, MalformedCatalogueNeverThrowsLoadsNothingAndNamesTheAssetAndWhy) {
    struct Broken {
        const char* text;
        const char* why;
    };
    for (const Loader& l : loaders) {
        // Three ways to be wrong: text that does not parse, no text at all, and valid JSON of the
        // wrong kind. The last reason stops after "a JSON" because some catalogues must be an
        // array and others an object.
        for (const Broken& b : {Broken{"{[ this is not json", "is not JSON text"}, Broken{"", "is empty"},
                                Broken{"42", "is not a JSON"}}) {
            Resources::AddText(l.asset, b.text);
            tests::LogCapture log;
            // Starting from true means that a load which threw before giving a result would also
            // fail the check on the next line but one.
            bool loaded = true;
            EXPECT_NO_THROW(loaded = l.load()) << l.name;
            EXPECT_FALSE(loaded) << l.name << ": " << b.text;
            EXPECT_EQ(l.size(), 0u) << l.name;
            if (std::string_view(l.name) == "TaskSets") continue;  // its own lines, tested below
            EXPECT_TRUE(log.Has(LogLevel::Error, "The catalogue " + std::string(l.asset) + " is refused: it " + b.why))
                << l.name << ": " << b.text;
        }
    }
    // The order list of the boards is an asset of its own.
    Resources::AddText("Text/Helm", "{\"normal\":" + Quote("{}") + "}");
    // The boards themselves are good and already read when the order list, an object where an
    // array is needed, is refused. The loader then reports failure but keeps the one board.
    Resources::AddText("Text/HelmOrder", "{}");
    tests::LogCapture log;
    EXPECT_FALSE(Helmets::Load());
    EXPECT_TRUE(log.Has(LogLevel::Error, "The catalogue Text/HelmOrder is refused: it is not a JSON array"));
    EXPECT_EQ(Helmets::helmData.size(), 1u) << "the boards read stay";
}

// A prize the celebration could not pay is never rolled: it is left out of its table with a line.
TEST_F(CatalogueLoaderTest, PrizesThatCannotBePaidAreLeftOutOfTheirTable) {
    // Four prizes, of which just the helmet can be paid. The other three hold 150 of the total
    // weight of 151, so if they stayed in the table, twenty rolls would almost surely bring one of
    // them up.
    const std::string normal =
        Quote("[" + Quote(R"({"itemType":"powerup","weight":"50","powerupType":"shield"})") + "," +
              Quote(R"({"itemType":"powerup","weight":"50","powerupType":"jetpack"})") + "," +
              Quote(R"({"itemType":"gems","weight":"50"})") + "," +
              Quote(R"({"itemType":"powerup","weight":"1","powerupType":"helmet","min":2,"max":2})") + "]");
    // A table is a string holding an array of strings, each holding one prize, so the text is
    // quoted twice on its way in.
    Resources::AddText("Text/Chest", "[" + normal + "]");
    tests::LogCapture log;
    ASSERT_TRUE(Chest::LoadPrizeTables());
    ASSERT_EQ(Chest::_prizeTables[0].size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be paid"), 3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "shield"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "jetpack"));
    for (int i = 0; i < 20; ++i) {
        const auto reward = Chest::Roll(Chest::Type::Normal);
        ASSERT_TRUE(reward);
        // With one prize left, each roll must give it, and equal min and max fix the amount at 2.
        EXPECT_EQ(reward->powerupType, PropType::helmet);
        EXPECT_EQ(reward->amount, 2);
    }
    // The catalogues whose failure the boot reports as "did not load fully": the line names the file.
    for (const auto& [asset, load] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"Text/Upgrades", [] { return Upgrades::LoadFile(); }},
             {"Text/CharacterThemes", [] { return CharacterThemes::LoadFile(); }},
             {"Characters/data", [] { return Characters::LoadFile(); }}}) {
        Resources::AddText(asset, "{[ this is not json");
        // A fresh capture for each catalogue keeps a line logged for an earlier one from
        // satisfying the check.
        tests::LogCapture log;
        EXPECT_FALSE(load()) << asset;
        EXPECT_TRUE(log.Has(LogLevel::Error, "The catalogue " + std::string(asset) + " is refused")) << asset;
    }
}

// A record cut short is named and left out; the records after it are kept, and the file says how many.
TEST_F(CatalogueLoaderTest, ATruncatedUpgradeRecordIsNamedAndTheOthersKept) {
    // The inner text of the first record lacks its closing brace, but the outer object is still
    // valid JSON. The failure is therefore met at the record and not at the whole catalogue, which
    // is what allows the shield record to be kept.
    Resources::AddText("Text/Upgrades", "{\"doubleMultiplier\":\"{\\\"spawnProbability\\\":5\",\"shield\":" +
                                            Quote(R"({"spawnProbability":7})") + "}");
    tests::LogCapture log;
    // False here means that not everything was read, not that the table is empty: shield is loaded
    // all the same.
    EXPECT_FALSE(Upgrades::LoadFile());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Text/Upgrades: the record 'doubleMultiplier' is no JSON object text"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Text/Upgrades: kept 1 of 2 records"));
    EXPECT_EQ(Upgrades::upgrades.count(PropType::doubleMultiplier), 0u);
    EXPECT_EQ(Upgrades::upgrades.at(PropType::shield).spawnProbability, 7);
}

TEST_F(CatalogueLoaderTest, CharactersFillTheTableAndTheShopOrder) {
    // The file lists tricky, slick, darcy, while their order fields are 2, 0 and 1. The shop order
    // must follow the fields and come out as slick, darcy, tricky.
    Resources::AddText(
        "Characters/data",
        "{\"tricky\":" +
            Quote(R"({"name":"NULL","modelName":"tricky_m","Price":2500,"unlockType":"coins",)"
                  R"("taskTargetKey":"Jump","order":2})") +
            ",\"slick\":" + Quote(R"({"modelName":"slick_m","unlockType":"free","order":0})") +
            ",\"darcy\":" + Quote(R"({"modelName":"darcy_m","Price":30,"unlockType":"symbols","order":1})") + "}");
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_EQ(Characters::characterData.size(), 3u);
    const Characters::Model& tricky = Characters::characterData.at(Characters::CharacterType::tricky);
    EXPECT_EQ(tricky.modelName, "tricky_m");
    EXPECT_EQ(tricky.Price, 2500);
    EXPECT_EQ(tricky.unlockType, Characters::UnlockType::coins);
    EXPECT_EQ(tricky.taskTargetKey, TaskTarget::Jump);
    EXPECT_EQ(Characters::characterOrder, (std::vector<Characters::CharacterType>{Characters::CharacterType::slick,
                                                                                  Characters::CharacterType::darcy,
                                                                                  Characters::CharacterType::tricky}));

    // With a single record the one valid order is 0, so 5 has no place in the list and the load
    // fails.
    Resources::AddText("Characters/data", "{\"slick\":" + Quote(R"({"order":5})") + "}");
    tests::LogCapture log;
    EXPECT_FALSE(Characters::LoadFile()) << "an order outside the catalogue";
    EXPECT_TRUE(log.Has(LogLevel::Error, "outside the catalogue"));
}

// A character sold for coins or gems at no price would be everyone's for nothing: it is left out of the
// table with a line naming the file, the record and the field; the others keep their places in the shop.
TEST_F(CatalogueLoaderTest, ACharacterSoldAtNoPriceIsLeftOutWithALine) {
    using CT = Characters::CharacterType;
    // One way of selling darcy at one price, and whether the record must be refused. Coins and
    // keys need a price of at least 1; free and symbols are accepted with 0, since the price is
    // not what unlocks the character. One price is close to the lowest value an int can hold.
    struct Case {
        const char* unlock;
        int price;
        bool refused;
    };
    for (const Case& c : {Case{"coins", 0, true}, Case{"keys", -30, true}, Case{"coins", -2147483647, true},
                          Case{"keys", 1, false}, Case{"free", 0, false}, Case{"symbols", 0, false}}) {
        const std::string record = "{\"modelName\":\"darcy_m\",\"Price\":" + std::to_string(c.price) +
                                   ",\"unlockType\":\"" + c.unlock + "\",\"order\":1}";
        // Darcy sits between two good records, so a refusal would show at once if it shifted or
        // dropped its neighbours.
        Resources::AddText("Characters/data",
                           "{\"slick\":" + Quote(R"({"unlockType":"free","order":0})") + ",\"darcy\":" + Quote(record) +
                               ",\"tricky\":" + Quote(R"({"Price":8000,"unlockType":"coins","order":2})") + "}");
        tests::LogCapture log;
        const std::string label = std::string(c.unlock) + " at " + std::to_string(c.price);
        EXPECT_EQ(Characters::LoadFile(), !c.refused) << label;
        EXPECT_EQ(Characters::characterData.count(CT::darcy), c.refused ? 0u : 1u) << label;
        EXPECT_EQ(Characters::characterData.count(CT::tricky), 1u) << label;
        // The order list still names darcy when its record was refused, so an id found in
        // characterOrder does not prove that characterData has an entry for it.
        EXPECT_EQ(Characters::characterOrder, (std::vector<CT>{CT::slick, CT::darcy, CT::tricky}))
            << label << ": nobody moves up into the place left";
        // Comparing the two truth values checks both sides: the line must be there for a refused
        // price and must be absent for an accepted one.
        EXPECT_EQ(log.Has(LogLevel::Error,
                          "record 'darcy' of Characters/data: the field Price is " + std::to_string(c.price)),
                  c.refused)
            << label;
        EXPECT_EQ(log.Has(LogLevel::Error, "Characters/data: kept 2 of 3 records"), c.refused) << label;
        // Drops the planted text, so that the load after the loop reads the catalogue from the
        // content folder.
        Resources::ClearOverrides();
    }
    // The shipped characters all load.
    Resources::SetContentRoot("");
    tests::LogCapture log;
    EXPECT_TRUE(Characters::LoadFile());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(CatalogueLoaderTest, HelmetsAndThemesKeepFileOrderAndSlots) {
    // The file has normal before bouncer and the order list has them reversed, which tells apart
    // the order of helmData and that of helmOrder.
    Resources::AddText("Text/Helm", "{\"normal\":" + Quote(R"({"helmModelName":"board","price":0})") +
                                        ",\"bouncer\":" + Quote(R"({"price":1200,"unlockType":"Coins"})") + "}");
    Resources::AddText("Text/HelmOrder", R"(["bouncer","normal"])");
    tests::LogCapture log;
    ASSERT_TRUE(Helmets::Load());
    ASSERT_EQ(Helmets::helmData.size(), 2u);
    EXPECT_EQ(Helmets::helmData[0].first, Helmets::HelmType::normal) << "file order";
    // The rule is spelt "Coins", and names are matched with their case, so it counts as unknown.
    // An unknown rule and an absent one lead to opposite results: locked here, always unlocked for
    // the board below.
    EXPECT_EQ(Helmets::Find(Helmets::HelmType::bouncer)->unlockType, Helmets::UnlockType::hiddenUntillUnlocked)
        << "a misspelt unlock rule locks the board and takes it off sale, never gives it away";
    EXPECT_TRUE(log.Has(LogLevel::Error, "Coins is not one of UnlockType! The board stays locked and is not for sale."));
    EXPECT_EQ(Helmets::Find(Helmets::HelmType::normal)->unlockType, Helmets::UnlockType::alwaysUnlocked)
        << "no unlock rule at all: always unlocked";
    EXPECT_EQ(Helmets::helmOrder.size(), 2u);

    // This theme is put first in the list although it asks for the second slot. The other one
    // names no slot and gets the first, so list position and slot disagree on purpose.
    const std::string second =
        Quote(R"({"price":900,"uiOrder":"Second","identifier":"herohelmTheme02","buttonBgColor":"255,190,137,54"})");
    const std::string first = Quote(R"({"price":500,"identifier":"herohelmTheme01","unlockType":"keys"})");
    Resources::AddText("Text/HelmetThemes", "{\"bouncer\":" + Quote("[" + second + "," + first + "]") + "}");
    ASSERT_TRUE(HelmetThemes::Load());
    const auto* themes = HelmetThemes::Find(Helmets::HelmType::bouncer);
    ASSERT_NE(themes, nullptr);
    ASSERT_EQ(themes->size(), 2u);
    EXPECT_EQ((*themes)[0].price, 900) << "look 1 is the first entry of the list";
    // The text gives the four numbers in the reverse of the order Color32 takes them:
    // "255,190,137,54" is read as {54, 137, 190, 255}.
    EXPECT_EQ((*themes)[0].buttonBgColor, (Color32{54, 137, 190, 255}));
    // Slot 0 belongs to the theme that stands second in the list. Looking up by list position
    // would give herohelmTheme02.
    EXPECT_EQ(HelmetThemes::GetThemeIdentifier(Helmets::HelmType::bouncer, 0),
              HelmetThemes::ThemeIdentifier::herohelmTheme01)
        << "the identifier is found by slot";
    // A board without themes and a negative index both give none; the negative index also logs a
    // warning.
    EXPECT_EQ(HelmetThemes::GetThemeIdentifier(Helmets::HelmType::normal, 0), HelmetThemes::ThemeIdentifier::none);
    EXPECT_EQ(HelmetThemes::GetThemeIdentifier(Helmets::HelmType::bouncer, -1), HelmetThemes::ThemeIdentifier::none);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Theme index is smaller than 0"));
}

// The questions the shop asks of the themes: whether a board has any, the name of a theme's power, and
// whether each board's themes keep to one per slot.
TEST_F(CatalogueLoaderTest, ThemeQueriesAnswerPowerNamesAndCheckTheSlots) {
    LoadShippedStrings();
    // This theme names no slot and so takes the first. It is used for both boards: beside teleport
    // in the second slot it fits, but beside another theme without a slot it clashes.
    const std::string jumper = Quote(R"({"power":"Jumper","powerName":"HOVERBOARD_THEME_HERO_SUPER_JUMP_TITLE"})");
    const std::string teleport =
        Quote(R"({"uiOrder":"Second","power":"Teleport","powerName":"HOVERBOARD_THEME_HERO_TELEPORT_TITLE"})");
    const std::string third = Quote(R"({"power":"Glider"})");
    Resources::AddText("Text/HelmetThemes", "{\"bouncer\":" + Quote("[" + jumper + "," + teleport + "]") +
                                                ",\"monster\":" + Quote("[" + jumper + "," + third + "]") + "}");
    // The load accepts monster's clashing slots; it is VerifyData, called further down, that finds
    // them.
    ASSERT_TRUE(HelmetThemes::Load());
    EXPECT_TRUE(HelmetThemes::DoesHelmHaveThemes(Helmets::HelmType::bouncer));
    EXPECT_FALSE(HelmetThemes::DoesHelmHaveThemes(Helmets::HelmType::normal));
    EXPECT_EQ(HelmetThemes::GetHelmPowerName(Helmets::HelmType::bouncer, Helmet::HelmAbility::Teleport),
              Strings::Get(LanguageKey::HOVERBOARD_THEME_HERO_TELEPORT_TITLE));
    // Without this check the comparison above would also pass if the text were missing and both
    // sides came back empty.
    EXPECT_FALSE(HelmetThemes::GetHelmPowerName(Helmets::HelmType::bouncer, Helmet::HelmAbility::Teleport).empty());
    tests::LogCapture log;
    // Bouncer has themes but none with this power, whereas normal below has no themes at all. Both
    // give an empty name, and the two different log lines tell the cases apart.
    EXPECT_EQ(HelmetThemes::GetHelmPowerName(Helmets::HelmType::bouncer, Helmet::HelmAbility::Glider), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "No helm theme of type bouncer not found. Returning empty string."));
    EXPECT_EQ(HelmetThemes::GetHelmPowerName(Helmets::HelmType::normal, Helmet::HelmAbility::Jumper), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "No helm themes exist for helm type: normal. Returning empty string."));
    EXPECT_FALSE(HelmetThemes::VerifyData()) << "monster's two themes both take the first slot";
    // The clash is reported once for the board, and bouncer, whose themes use separate slots, gets
    // no line.
    EXPECT_EQ(log.Count(LogLevel::Error, "UIOrder is repeated in themes for helm: monster"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "UIOrder is repeated in themes for helm: bouncer"), 0);
}

// GetName prefers nameTwoLines and falls back to name while that is unset. The shipped texts must
// be loaded first, because the choice depends on the two-line key having a text.
TEST_F(CatalogueLoaderTest, AnUpgradesNameIsItsTwoLineNameWhenThatHasAText) {
    LoadShippedStrings();
    Upgrade u;
    u.name = LanguageKey::UPGRADES_HOVERBOARD;
    EXPECT_EQ(u.GetName(), LanguageKey::UPGRADES_HOVERBOARD) << "no two-line name";
    u.nameTwoLines = LanguageKey::UPGRADES_SHIELD;
    EXPECT_EQ(u.GetName(), LanguageKey::UPGRADES_SHIELD);
}

TEST_F(CatalogueLoaderTest, ChestDailyWordAndUpgradesParseTheirRecords) {
    const std::string normal = Quote("[" + Quote(R"({"itemType":"coins","weight":"0","min":5,"max":5})") + "," +
                                     Quote(R"({"itemType":"keys","weight":"0"})") + "]");
    // The position in the file picks the chest type: the first table serves Normal and the second,
    // left empty, serves Super.
    Resources::AddText("Text/Chest", "[" + normal + "," + Quote("[]") + "]");
    ASSERT_TRUE(Chest::LoadPrizeTables());
    ASSERT_EQ(Chest::_prizeTables.size(), 2u);
    for (int i = 0; i < 5; ++i) {
        const auto reward = Chest::Roll(Chest::Type::Normal);
        ASSERT_TRUE(reward) << "with all weights 0 the first entry always wins";
        EXPECT_EQ(reward->rewardType, CelebrationRewardType::coins);
        EXPECT_EQ(reward->amount, 5);
    }
    tests::LogCapture log;
    // An empty table gives no reward rather than a default one, and the roll logs an error.
    EXPECT_FALSE(Chest::Roll(Chest::Type::Super));
    EXPECT_TRUE(log.Has(LogLevel::Error, "A reward was empty, how did this happen?"));

    // "Gems" is not a known type. The record is kept and read as Coins, with an error logged, and
    // the load as a whole still succeeds.
    Resources::AddText("Text/dailyword", "[" + Quote(R"({"type":"Keys","Amount":2})") + "," +
                                             Quote(R"({"type":"Gems","Amount":5,"mysteryBoxType":"Super"})") + "]");
    ASSERT_TRUE(DailyWord::LoadFile());
    EXPECT_EQ(DailyWord::REWARDS[1].type, DailyWord::DailyWordRewardType::Coins) << "an unknown type reads as Coins";
    EXPECT_EQ(DailyWord::REWARDS[1].mysteryBoxType, Chest::Type::Super);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Parse Error."));

    Resources::AddText(
        "Text/Upgrades",
        "{\"shield\":" +
            Quote(R"({"durations":"5-7.5-10","pricesRaw":"100-200-400","levelPriceMultiplyer":25,"speed":"1.5"})") +
            "}");
    ASSERT_TRUE(Upgrades::LoadFile());
    const Upgrade& shield = Upgrades::upgrades.at(PropType::shield);
    EXPECT_EQ(shield.durations, (std::vector<float>{5.0f, 7.5f, 10.0f}));
    EXPECT_EQ(shield.pricesRaw, (std::vector<int>{100, 200, 400}));
    EXPECT_EQ(shield.speed, 1.5f);

    // A price of nothing or less is refused by name: the upgrade is not for sale rather than free.
    for (const char* prices : {"0-0-400", "100-500-0"}) {
        tests::LogCapture refused;
        // In the first list two steps are 0 and in the second just the last one is, and either way
        // the whole list is dropped, not the bad step alone.
        Resources::AddText("Text/Upgrades", "{\"shield\":" + Quote(std::string(R"({"pricesRaw":")") + prices + "\"}") + "}");
        // The load still succeeds, because the fault empties one field and the record stays. This
        // differs from the characters, where a bad price removes the whole record and fails the
        // load.
        ASSERT_TRUE(Upgrades::LoadFile()) << prices;
        EXPECT_TRUE(Upgrades::upgrades.at(PropType::shield).pricesRaw.empty()) << prices;
        // With no prices left, getPrice answers -1, which a caller can tell apart from a price of
        // 0.
        EXPECT_EQ(Upgrades::upgrades.at(PropType::shield).getPrice(1), -1) << prices;
        EXPECT_TRUE(refused.Has(LogLevel::Error, "record 'shield' of Text/Upgrades: the field pricesRaw")) << prices;
    }
}

// Uses no fixture, so it fills the static ladder itself and empties it again before the last
// check. Days count from 0: with three steps, days 0 to 2 match them one to one, and day 6 is held
// at the last step, the Super chest.
TEST(DailyWordCatalogueTest, RewardForADayBeyondTheLadderIsTheLastStep) {
    DailyWord::REWARDS = {{DailyWord::DailyWordRewardType::Coins, 100, Chest::Type::Normal},
                          {DailyWord::DailyWordRewardType::Keys, 2, Chest::Type::Normal},
                          {DailyWord::DailyWordRewardType::Chest, 0, Chest::Type::Super}};
    struct Case {
        int day;
        int wantAmount;
        DailyWord::DailyWordRewardType wantType;
    };
    for (const Case& c :
         {Case{0, 100, DailyWord::DailyWordRewardType::Coins}, Case{1, 2, DailyWord::DailyWordRewardType::Keys},
          Case{2, 0, DailyWord::DailyWordRewardType::Chest}, Case{6, 0, DailyWord::DailyWordRewardType::Chest}}) {
        const DailyWord::DailyWordReward r = DailyWord::GetRewardForDay(c.day);
        EXPECT_EQ(r.Amount, c.wantAmount) << c.day;
        EXPECT_EQ(r.type, c.wantType) << c.day;
    }
    DailyWord::REWARDS.clear();
    tests::LogCapture log;
    // An empty ladder has no last step to fall back on, so the answer is a reward with amount 0
    // and one error line.
    EXPECT_EQ(DailyWord::GetRewardForDay(3).Amount, 0) << "an empty ladder pays nothing";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace

namespace {

// What the task loaders make of broken catalogues: a clear line, and a table that is empty (sets) or left
// as it was (templates); never a crash.
TEST_F(CatalogueLoaderTest, BrokenTaskCataloguesAreRefusedWithALine) {
    // Builds one set in the catalogue's nested form: each task is quoted, the tasks are joined
    // into an array, and that array is quoted again. The text starts as "[" with a size of 1, so a
    // comma is added before each task except the first.
    auto set = [](std::initializer_list<std::string> tasks) {
        std::string inner = "[";
        for (const std::string& t : tasks) inner.append(inner.size() > 1 ? "," : "").append(Quote(t));
        return Quote(inner + "]");
    };
    const std::string jump = R"({"type":"Jump","goal":10})";
    // One broken or unusual text, with the result it must give. No text at all stands for a
    // missing asset, and an empty line means that no particular message is looked for.
    struct Case {
        const char* what;
        std::optional<std::string> text;
        bool loads;
        std::size_t sets;
        const char* line;
    };
    // A single bad task refuses everything: in the case with a goal of 0 the first set is good,
    // yet no set is kept. The messages count from 0, so "task 1 of set 1" is the second task of
    // the second set.
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, "The file is not exist."},
        {"no JSON", std::string("[oops"), false, 0, "is not a JSON array"},
        {"an object", std::string("{}"), false, 0, "is not a JSON array"},
        {"a set that is no text", std::string("[[1,2,3]]"), false, 0, "is not a list of three tasks"},
        {"two tasks", "[" + set({jump, jump}) + "]", false, 0, "is not a list of three tasks"},
        {"an unknown kind", "[" + set({jump, R"({"type":"Jumps","goal":1})", jump}) + "]", false, 0, "is not a task record"},
        {"four tasks: the first three", "[" + set({jump, jump, jump, R"({"type":"Roll","goal":1})"}) + "]", true, 1, ""},
        // A goal of nothing would complete the task (and raise the multiplier) for free.
        {"a goal of 0", "[" + set({jump, jump, jump}) + "," + set({jump, R"({"type":"Roll","goal":0})", jump}) + "]",
         false, 0, "task 1 of set 1 of the catalogue: the field goal is 0"},
        {"a goal below 0", "[" + set({R"({"type":"Roll","goal":-3})", jump, jump}) + "]", false, 0,
         "task 0 of set 0 of the catalogue: the field goal is -3"},
    };
    for (const Case& c : cases) {
        tests::LogCapture log;
        // The table starts with one entry, so a size of 0 proves that a refusal empties it, and a
        // size of 1 after the good text proves that a load replaces the old contents instead of
        // adding to them.
        std::vector<TasksData::TaskSet> table{{}};
        const bool loaded =
            TasksData::LoadSetsFromText(c.text ? std::optional<std::string_view>(*c.text) : std::nullopt, table,
                                        "the catalogue");
        EXPECT_EQ(loaded, c.loads) << c.what;
        EXPECT_EQ(table.size(), c.sets) << c.what;
        if (*c.line) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.line)) << c.what;
        }
    }

    const std::string good = "{\"Jump\":" +
                             Quote(R"({"description":"TASK_JUMP_DESCRIPTION","taskTarget":"Jump","singleRun":true})") + "}";
    ASSERT_TRUE(TasksData::LoadTemplatesFromText(good));
    const TaskTemplate& jumpTemplate = TasksData::taskTemplates.at(TaskType::Jump);
    EXPECT_FALSE(jumpTemplate.completeIfLess || jumpTemplate.completeIfEqual) << "no flags: an at-least task";
    // In turn: an unknown task type, an unknown target, an unknown text key, a record that is an
    // object instead of quoted text, and a list where an object is needed.
    for (const std::string& bad : {"{\"Jumps\":" + Quote("{}") + "}", "{\"Jump\":" + Quote(R"({"taskTarget":"Jumping"})") + "}",
                            "{\"Jump\":" + Quote(R"({"description":"NO_SUCH_KEY"})") + "}", std::string("{\"Jump\":{}}"),
                            std::string("[]")}) {
        tests::LogCapture log;
        EXPECT_FALSE(TasksData::LoadTemplatesFromText(bad)) << bad;
        EXPECT_TRUE(log.Has(LogLevel::Error, "TasksData")) << bad;
    }
    // Loading the good text again puts a known entry in the table, so the last check does not
    // depend on what the refused texts left behind.
    ASSERT_TRUE(TasksData::LoadTemplatesFromText(good));
    tests::LogCapture log;
    EXPECT_FALSE(TasksData::LoadTemplatesFromText(std::nullopt));
    EXPECT_TRUE(log.Has(LogLevel::Error, "The file is not exist."));
    EXPECT_EQ(TasksData::taskTemplates.count(TaskType::Jump), 1u) << "a missing file leaves the table as it was";
}

}  // namespace
