/*
 * Loads small scenes into the fixture's scene and checks which root objects are left, and in what
 * order. SetUp registers three builders under the indexes 0 to 2, and each makes a root with one
 * child. The tests then load them at once, on top of each other or over several frames, and read
 * the outcome through Names(), which sees roots only, so a child never appears in the lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::SceneManager;
using testing::ElementsAre;

namespace {

class SceneManagerTest : public tests::EngineTest {
protected:
    void SetUp() override {
        // The builders capture the fixture, so a load may run them only while this test object is
        // alive.
        SceneManager::Register(0, "Boot", [this] { Build("boot"); });
        SceneManager::Register(1, "Game", [this] { Build("game"); });
        SceneManager::Register(2, "Extra", [this] { Build("extra"); });
    }
    void Build(const std::string& name) {
        GameObject& root = scene.CreateObject(name);
        scene.CreateObject(name + "-child", &root.transform()).AddComponent<tests::Probe>(log, name);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (GameObject* o : scene.RootObjects()) out.push_back(o->name);
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyWhatSurvivesLoads) {
    SceneManager::LoadScene(0);
    // Both references are read again after the single load below, which works only because this
    // tree survives it.
    GameObject& keeper = scene.CreateObject("keeper");
    GameObject& keeperChild = scene.CreateObject("keeper-child", &keeper.transform());
    scene.DontDestroyOnLoad(keeperChild);  // a child keeps its whole tree
    scene.CreateObject("made-in-boot");
    SceneManager::LoadScene(2, true);
    EXPECT_THAT(Names(), ElementsAre("boot", "keeper", "made-in-boot", "extra"));
    EXPECT_TRUE(SceneManager::IsLoaded(0));
    EXPECT_TRUE(SceneManager::IsLoaded(2));

    SceneManager::LoadScene(1);
    // Out of boot, keeper, made-in-boot and extra only keeper stays, and the new root is appended
    // behind it.
    EXPECT_THAT(Names(), ElementsAre("keeper", "game"));
    EXPECT_FALSE(SceneManager::IsLoaded(0));
    EXPECT_FALSE(SceneManager::IsLoaded(2));
    EXPECT_TRUE(SceneManager::IsLoaded(1));
    // An object taken out of its scene reports index -1, the root as well, although only the child
    // was passed in.
    EXPECT_EQ(keeper.buildIndex(), -1);
    EXPECT_EQ(keeperChild.buildIndex(), -1);
    EXPECT_EQ(SceneManager::NameOf(1), "Game");
    EXPECT_EQ(SceneManager::NameOf(7), "");

    // Objects made after a single load belong to that scene and go with the next one.
    scene.CreateObject("made-in-game");
    SceneManager::LoadScene(1);
    // Loading the scene that is already there replaces it, so there is one game here and not two.
    EXPECT_THAT(Names(), ElementsAre("keeper", "game"));
}

TEST_F(SceneManagerTest, ObjectsMadeOutsideAnySceneGoWithASingleLoad) {
    scene.CreateObject("loose");
    SceneManager::LoadScene(1);
    EXPECT_THAT(Names(), ElementsAre("game"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenBuildsAfterItsFrames) {
    auto op = SceneManager::LoadSceneAsync(2);
    auto second = SceneManager::LoadSceneAsync(1, true);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->progress, 0.0f);
    float last = 0;
    // Runs one frame fewer than a load takes: progress has to grow on each of them while nothing
    // is built yet.
    for (int i = 1; i < SceneManager::asyncFrames; ++i) {
        Frame();
        EXPECT_FALSE(op->isDone) << "tick " << i;
        EXPECT_GT(op->progress, last);
        // The small slack lets progress reach 0.9 itself in float.
        EXPECT_LT(op->progress, 0.9f + 1e-6f);
        last = op->progress;
        EXPECT_EQ(scene.Find("extra"), nullptr);
    }
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_NE(scene.Find("extra"), nullptr);
    EXPECT_FALSE(second->isDone) << "loads queue one after another";
    // The second load starts counting frames only when the first is done, so it needs a full
    // asyncFrames of its own.
    Frame(SceneManager::asyncFrames);
    EXPECT_TRUE(second->isDone);
    EXPECT_THAT(Names(), ElementsAre("extra", "game")) << "both additive";
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError) {
    tests::LogCapture capture;
    SceneManager::LoadScene(9);
    EXPECT_TRUE(capture.Has(engine::LogLevel::Error, "9"));
    EXPECT_FALSE(SceneManager::IsLoaded(9));
}

}  // namespace
