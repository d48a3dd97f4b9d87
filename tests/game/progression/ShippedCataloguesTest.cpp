// The task and upgrade catalogues shipped in content/: they load without a line of error, every task
// has a template whose texts are in the locale, and what the HUD reads of the upgrades is there.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Services.h"
#include "engine/ui/UIAtlas.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/TasksData.h"
#include "game/progression/Upgrades.h"
#include "game/ui/UISpriteArt.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

// Each test loads the catalogues it needs into static tables, and the fixture empties them
// afterwards so that no later test in the same process finds them filled.
class ShippedCataloguesTest : public ::testing::Test {
protected:
    void TearDown() override {
        TasksData::taskTemplates.clear();
        TasksData::singleuseTasks.clear();
        TasksData::repeatableTasks.clear();
        Upgrades::upgrades.clear();
    }
};

TEST_F(ShippedCataloguesTest, EveryTaskHasATemplateWithLocaleTextsFreeOfCommasAndSemicolons) {
    // Must exist before the load, or the errors it logs would be missed.
    tests::LogCapture log;
    TasksData::LoadFiles();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_FALSE(TasksData::singleuseTasks.empty());
    ASSERT_FALSE(TasksData::repeatableTasks.empty()) << "the wrap after the last set needs one";
    // Gathers each type once, so a type used by many tasks but lacking a template is reported a
    // single time.
    std::set<TaskType> used;
    for (const auto* table : {&TasksData::singleuseTasks, &TasksData::repeatableTasks})
        for (const TasksData::TaskSet& set : *table)
            for (const Task& t : set) {
                EXPECT_GE(t.aim, 1) << EnumName(t.type);
                used.insert(t.type);
            }
    for (TaskType type : used) EXPECT_TRUE(TasksData::taskTemplates.contains(type)) << EnumName(type) << " has no template";
    // Goes over every template, including those no task uses, so an unused one with a missing text
    // fails as well.
    for (const auto& [type, t] : TasksData::taskTemplates) {
        EXPECT_NE(t.taskTarget, TaskTarget::none) << EnumName(type);
        for (LanguageKey key : {t.description, t.descriptionSingle, t.ultraShortDescription, t.ultraShortDescriptionSingle}) {
            const std::string text = Strings::Get(key);
            EXPECT_FALSE(text.empty()) << EnumName(type);
            EXPECT_EQ(text.find_first_of(",;"), std::string::npos) << EnumName(type) << ": " << text;
        }
        // Only the list description must hold a placeholder, and either {0} or {1} will do; the
        // singular and ultra-short texts may go without.
        const std::string list = Strings::Get(t.description);
        EXPECT_TRUE(list.find("{0}") != std::string::npos || list.find("{1}") != std::string::npos)
            << EnumName(type) << " shows its aim or what is left";
    }
}

TEST_F(ShippedCataloguesTest, ThePowerUpsTheHudShowsHaveDurationsAndIcons) {
    tests::LogCapture log;
    // Stops here on failure, as the lookups below would throw on an empty table.
    ASSERT_TRUE(Upgrades::LoadFile());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (PropType type : {PropType::doubleMultiplier, PropType::coinmagnet, PropType::flypack, PropType::shield,
                          PropType::supershoes, PropType::sprint, PropType::ChargeEnergy}) {
        // at() throws for a missing power-up, which fails the test, whereas operator[] would
        // quietly add an empty entry.
        const Upgrade& u = Upgrades::upgrades.at(type);
        // Durations must match the tiers exactly, while prices may outnumber them: 6 tiers need 6
        // durations and at least 6 prices.
        EXPECT_EQ(u.durations.size(), static_cast<std::size_t>(u.numberOfTiers)) << PropTypeName(type);
        for (float d : u.durations) EXPECT_GT(d, 0) << PropTypeName(type);
        EXPECT_GE(u.pricesRaw.size(), static_cast<std::size_t>(u.numberOfTiers)) << PropTypeName(type);
    }
    // Covers every upgrade in the file, not just those listed above, so a new one also needs its
    // icon in the menu atlas.
    for (const auto& [type, u] : Upgrades::upgrades)
        EXPECT_NE(UISpriteArt::Menu()->GetSprite(u.iconName), nullptr) << PropTypeName(type) << ": " << u.iconName;
}

}  // namespace
}  // namespace game
