/*
 * Tests moving a branch of the scene to another layer, comparing dotted version strings, and
 * counting decimal digits. The layer test builds a small tree in the fixture's scene; the others
 * are tables of inputs and results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/profile/Utility.h"

using game::Utility;

namespace {

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    // The current scene is only a pointer to the member below, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { engine::Scene::SetCurrent(nullptr); }
    engine::Scene scene;
};

TEST_F(UtilityTest, SetLayerRecursivelyReachesEveryDescendant) {
    engine::GameObject& root = scene.CreateObject("Root");
    engine::GameObject& child = scene.CreateObject("Child", &root.transform());
    engine::GameObject& grandChild = scene.CreateObject("GrandChild", &child.transform());
    engine::GameObject& sibling = scene.CreateObject("Sibling", &root.transform());
    engine::GameObject& outside = scene.CreateObject("Outside");
    child.SetActive(false);  // inactive parts are moved too

    Utility::SetLayerRecursively(root.transform(), 9);
    for (engine::GameObject* o : {&root, &child, &grandChild, &sibling}) EXPECT_EQ(o->layer(), 9) << o->name;
    EXPECT_EQ(outside.layer(), 0);

    // Starting below the root changes what hangs under that object and leaves its parent alone.
    Utility::SetLayerRecursively(child, 3);
    EXPECT_EQ(grandChild.layer(), 3);
    EXPECT_EQ(root.layer(), 9);
}

TEST_F(UtilityTest, CompareVersionsTable) {
    struct Case {
        const char *left, *right;
        int want;
    };
    // The first differing part decides, and the result is its difference: 2.0.5 against 2.0.1
    // gives 4. Missing parts count as 0, so 0.1 against 0.1.7 gives -7. The difference in the last
    // case doesn't fit an int and is held at INT_MAX.
    for (const Case& c :
         {Case{"1.2", "1.2.0", 0}, Case{"1.10", "1.9", 1}, Case{"1.9", "1.10", -1}, Case{"2.0.5", "2.0.1", 4},
          Case{"3", "1.9.9", 2}, Case{"1.2.0.0", "1.2", 0}, Case{"0.1", "0.1.7", -7}, Case{" 1 .2", "1.2", 0},
          Case{"2147483647", "-2147483648", INT_MAX}})
        EXPECT_EQ(Utility::CompareVersions(c.left, c.right), c.want) << c.left << " vs " << c.right;
}

TEST_F(UtilityTest, CompareVersionsRejectsPartsThatAreNoNumber) {
    // Empty parts, letters, a double sign and values beyond int all throw.
    for (const char* bad : {"1.a", "1..2", "", "1.2b", "1.99999999999", "1.+-2"})
        EXPECT_THROW(Utility::CompareVersions(bad, "1.0"), std::invalid_argument) << bad;
}

TEST_F(UtilityTest, NumberOfDigitsTable) {
    struct Case {
        int n, want;
    };
    // The sign isn't counted. INT_MIN has no positive counterpart in int, so negating it first
    // would overflow.
    for (const Case& c :
         {Case{0, 1}, Case{7, 1}, Case{-120, 3}, Case{10, 2}, Case{99999, 5}, Case{INT_MAX, 10}, Case{INT_MIN, 10}})
        EXPECT_EQ(Utility::NumberOfDigits(c.n), c.want) << c.n;
}

}  // namespace
