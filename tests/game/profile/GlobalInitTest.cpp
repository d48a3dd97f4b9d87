/*
 * Starts the game's initialiser and loading screen on null devices and checks what a start leaves
 * in the profile, the data folder and the log. The fixture empties the process-wide state before
 * each test and redirects the log, so the boot steps can be compared as text. Adding the
 * initialiser component runs the boot steps at once, while the loading screen advances only
 * through Frame. Tests of a second start clear the scene and reset the profile but keep the data
 * folder, so whatever returns must have come from disk.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MutedAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Overlay.h"
#include "game/powerups/DoubleSkillData.h"
#include "game/profile/EncryptDecipherTool.h"
#include "game/profile/GlobalInit.h"
#include "game/profile/LoadScene.h"
#include "game/profile/QelmoJson.h"
#include "game/profile/SceneSetup.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/TasksManager.h"
#include "game/screens/NotificationSystem.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/EngineTest.h"

namespace game::testing {
namespace {

// Turns JSON text into a JSON string literal with its quotes escaped. Each catalogue entry is a
// string that itself contains JSON, so entries are parsed twice.
std::string Quote(const std::string& json) { return QelmoJson::Serialize(JsonValue(json)); }

/// A scene on the null devices, a fresh data folder and the "Boot: " lines of the log.
class BootTest : public tests::EngineTest {
protected:
    // The lists and the finished flag are static and would otherwise carry over from an earlier
    // test. The data folder is set first, so the reset already works against this test's own
    // folder.
    BootTest() {
        engine::Files::SetDataFolder(data.Path());
        ResetProfileState();
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
        Achievements::weeklyTasks.clear();
        DoubleSkillData::_doubleSkills.clear();
        LoadScene::finished = false;
        // Keeps the text after the six characters of "Boot: ", which can then be compared directly
        // with the step names. The sink captures this, so it must be taken out before the
        // fixture's lists are destroyed.
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (message.rfind("Boot: ", 0) == 0 && level == engine::LogLevel::Log) boot.emplace_back(message.substr(6));
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    // The scene goes first, while the log sink and the data folder are still in place for anything
    // its objects do as they are destroyed.
    ~BootTest() override {
        scene.Clear();
        engine::Log::SetSink(std::move(previousSink_));
        ResetProfileState();
        LoadScene::finished = false;
        engine::Files::SetDataFolder({});
    }
    // Tests read the boot lines straight after this call without running a frame, so they rely on
    // the steps being done when AddComponent returns.
    GlobalInit& Boot() { return scene.CreateObject("GlobalInit").AddComponent<GlobalInit>(); }
    int Count(std::string_view step) const {
        int n = 0;
        for (const std::string& line : boot) n += line == step ? 1 : 0;
        return n;
    }

    tests::TempDir data;
    std::vector<std::string> boot;
    std::vector<std::string> errors;

private:
    engine::Log::Sink previousSink_;
};

TEST_F(BootTest, EveryStepRunsInOrderAndTheProfileIsReachedThroughItsHooks) {
    // A malformed catalogue and the missing ones stop nothing.
    engine::Resources::AddText("Text/Upgrades", "{not json");
    Boot();
    // Guards the indexing below. More lines than steps are allowed, but the steps must come first
    // and in order.
    ASSERT_GE(boot.size(), GlobalInit::StepNames().size());
    for (std::size_t i = 0; i < GlobalInit::StepNames().size(); ++i) EXPECT_EQ(boot[i], GlobalInit::StepNames()[i]);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_FALSE(LoadScene::finished) << "the loading screen raises it";

    // The task manager keeps its progress in the profile, which its first use created.
    ASSERT_TRUE(engine::Services::Has<PlayerInfo>());
    // The check for the service comes before this call, so it is the boot that must have created
    // the profile and not the test.
    PlayerInfo& profile = PlayerInfo::Instance();
    EXPECT_EQ(profile.currentTaskSet(), 0);
    // Written through the task manager and read through the profile, which shows that both use the
    // same store.
    TasksManager::Instance().progressStore().SetCurrentTaskProgress(1, 2);
    EXPECT_EQ(profile.GetCurrentTaskProgress(1), 2);
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
    reward.rewardType = CelebrationRewardType::highscore;
    RewardManager::AddRewardToUnlock(reward, true);
    EXPECT_EQ(profile.pendingRewards().size(), 1u);
    EXPECT_FALSE(profile.dirty()) << "queued with a save";
    // Calls the hook directly, as no run is played here; the boot must have connected it to the
    // profile's run counter.
    UIScreenController::hooks.runCompleted();
    EXPECT_EQ(profile.numberOfRuns(), 1);

    // Quitting saves the dirty profile.
    scene.BroadcastApplicationQuit();
    EXPECT_FALSE(profile.dirty());
    EXPECT_TRUE(engine::Files::Exists(data / "playerdata.0"));
}

// Two initialisers can meet when the boot scene is loaded again. The second must notice the first
// before it runs any step.
TEST_F(BootTest, ASecondInitialiserRemovesItselfAndLoadsNothing) {
    GlobalInit& first = Boot();
    const std::size_t lines = boot.size();
    GlobalInit& second = Boot();
    EXPECT_EQ(Count("SDK"), 1);
    EXPECT_EQ(boot.size(), lines + 1) << "only the note that it removes itself";
    // The removal takes effect during a frame, so the objects are counted only after it.
    Frame();
    EXPECT_EQ(GlobalInit::_instance, &first);
    EXPECT_EQ(scene.FindObjectsOfType<GlobalInit>().size(), 1u);
    (void)second;
}

TEST_F(BootTest, StartedOutsideTheBootSceneTheFrontScreenNeedNotWait) {
    // Must be set before the boot, which decides by the scene index whether a loading screen will
    // raise the flag. The boot scene has index 0; in any other the initialiser raises it itself.
    scene.SetActiveSceneIndex(1);
    Boot();
    EXPECT_TRUE(LoadScene::finished);
}

// Whatever the state of the file, the boot ends with two achievements and a file that decrypts to
// the catalogue. A file that gave no achievements is renamed, not lost.
TEST_F(BootTest, AnUnreadableAchievementsFileIsKeptAsideAndMadeAgain) {
    const std::string catalogue =
        "{\"Banker\":" + Quote(R"({"type":"PocketChange","goal":500,"description":"Bank it","complete":0})") +
        ",\"Elite\":" + Quote(R"({"type":"king","goal":50,"currentGoal":50,"complete":1})") + "}";
    const std::string cipher = EncryptDecipherTool::Encrypt(catalogue);
    struct Case {
        const char* name;
        std::optional<std::string> file;
        bool keptAside;
    };
    // No file and an empty file differ: only the second leaves something to keep aside. The
    // encrypted "{}" decrypts without error but holds no achievement, so it is treated like a
    // damaged file.
    const std::vector<Case> cases = {{"missing", std::nullopt, false},
                                     {"empty", std::string(), true},
                                     {"garbage", std::string("\x01\x02 not a cipher"), true},
                                     {"truncated", cipher.substr(0, cipher.size() / 2), true},
                                     {"empty object", EncryptDecipherTool::Encrypt("{}"), true},
                                     {"intact", cipher, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Clear();
        // The prefix also matches files kept aside by the previous case, which would upset the
        // count of files below.
        for (const std::string& f : engine::Files::ListByPrefix(data.Path(), "Achievements"))
            engine::Files::Delete(data / f);
        ResetProfileState();
        Achievements::achievementArray.clear();
        engine::Resources::AddText("Text/Task/Achievements", catalogue);
        if (c.file) {
            ASSERT_TRUE(engine::Files::WriteAll(Achievements::FilePath(), *c.file));
        }

        Boot();
        ASSERT_EQ(Achievements::achievementArray.size(), 2u);
        EXPECT_TRUE(NotificationSystem::Instance().AchieveCompleted()) << "Elite is complete in the catalogue";
        const std::vector<std::string> files = engine::Files::ListByPrefix(data.Path(), "Achievements");
        // One file in normal cases, two when the old one was kept aside. The kept file is expected
        // at index 1, after the shorter name it was made from.
        ASSERT_EQ(files.size(), c.keptAside ? 2u : 1u);
        if (c.keptAside) {
            EXPECT_NE(files[1].find(".corrupt-"), std::string::npos);
            // The bytes must be unchanged, so that the player's old data could still be examined
            // or recovered.
            EXPECT_EQ(engine::Files::ReadAll(data / files[1]), c.file);
        }
        EXPECT_EQ(EncryptDecipherTool::TryDecipher(*engine::Files::ReadAll(Achievements::FilePath())), catalogue);
    }
}

// Weekly tasks advance from the first run: a profile without them draws three at boot (any entry of the
// catalogue, the last one too), and a later start keeps them with their progress and counting.
TEST_F(BootTest, AProfileWithoutWeeklyTasksDrawsThreeAndALaterStartKeepsThem) {
    // Four entries for three draws, so each boot leaves one out and the draw has a real choice.
    std::string weekly = "{";
    for (const char* type : {"CollectCoins1", "Scores1", "PickUpShield1", "DieForFall1"})
        weekly += std::string(weekly.size() > 1 ? "," : "") + "\"" + type + "\":" +
                  Quote(std::string(R"({"type":")") + type + R"(","goal":9000,"singleRun":true,"description":"d"})");
    engine::Resources::AddText("Text/Task/weeklyTasks", weekly + "}");
    Boot();
    PlayerInfo* profile = &PlayerInfo::Instance();
    // A copy, because the reset below discards this profile and the comparison needs the first
    // draw afterwards.
    const std::vector<Achieves> drawn = profile->CurrentWeeklyTaks();
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_NE(drawn[i].type, drawn[0].type);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("initWeekly", 0), 1);
    AchievesManager::Instance().DidWeeklyTasks(drawn[0].type, 500);
    EXPECT_TRUE(profile->dirty()) << "weekly progress is saved with the profile";
    scene.BroadcastApplicationQuit();

    scene.Clear();
    ResetProfileState();
    Boot();
    // Fetched again, since the pointer from the first start refers to the profile that was reset.
    profile = &PlayerInfo::Instance();
    ASSERT_EQ(profile->CurrentWeeklyTaks().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(profile->CurrentWeeklyTaks()[i].type, drawn[i].type);
    const Achieves& first = profile->CurrentWeeklyTaks()[0];
    EXPECT_EQ(first.currentGoal, 500.0f);
    EXPECT_TRUE(first.singleRun);
    // For a single-run task the value passed is the run's total so far, not an addition. A total
    // of 400 is below the stored 500, so the progress neither grows to 900 nor falls back to 400.
    AchievesManager::Instance().DidWeeklyTasks(first.type, 400);
    EXPECT_EQ(first.currentGoal, 500.0f) << "a lower running total after a restart adds nothing";
    EXPECT_EQ(first.complete, 0);
}

TEST_F(BootTest, TheLoadingBarNeverMovesBackAndIsFullFromEightTenths) {
    struct Case {
        float progress, bar;
    };
    for (const Case& c : {Case{0, 0}, Case{0.3f, 0.15f}, Case{0.6f, 0.3f}, Case{0.7f, 0.65f}, Case{0.8f, 1.0f}})
        EXPECT_NEAR(LoadScene::BarValue(c.progress), c.bar, 1e-5f) << c.progress;
    float previous = 0;
    for (int i = 0; i <= 100; ++i) {
        const float bar = LoadScene::BarValue(static_cast<float>(i) / 100);
        // Equal values are allowed, as the bar stays full from 0.8 on.
        EXPECT_GE(bar, previous) << i;
        previous = bar;
    }
}

TEST_F(BootTest, TheLoadingScreenHoldsSixSecondsAfterTheGameSceneIsLoaded) {
    engine::SceneManager::Register(1, "Game", [] { engine::Scene::Current().CreateObject("GameMarker"); });
    LoadScene& screen = scene.CreateObject("LoadScene").AddComponent<LoadScene>();
    EXPECT_EQ(screen.slider, 0);
    // -1 means not seen yet, and the loop stops at the first frame on which the flag is up.
    int loadedAt = -1;
    int finishedAt = -1;
    // 600 frames are ten seconds at 60 a second, enough for the six-second hold, so a screen that
    // never finishes fails the test instead of hanging it.
    for (int frame = 0; frame < 600 && finishedAt < 0; ++frame) {
        Frame();
        // From the first frame on, an opaque picture covers the whole screen: nothing of the game scene
        // shows half built behind it.
        const auto& items = engine::Overlay::Queued();
        ASSERT_FALSE(items.empty()) << frame;
        EXPECT_TRUE(items.front().text.empty() && items.front().x <= 0 && items.front().y <= 0 &&
                    items.front().w >= static_cast<float>(engine::Screen::width()) &&
                    items.front().h >= static_cast<float>(engine::Screen::height()) && items.front().colour.a == 1)
            << frame;
        if (loadedAt < 0 && scene.Find("GameMarker")) loadedAt = frame;
        if (LoadScene::finished) finishedAt = frame;
    }
    ASSERT_GE(loadedAt, 0);
    ASSERT_GE(finishedAt, 0);
    EXPECT_GE(static_cast<float>(finishedAt - loadedAt) / 60.0f, LoadScene::kHoldSeconds - 1e-3f);
    // Six seconds are 360 frames; two more are allowed for the frame on which the hold begins and
    // for rounding in the summed frame times.
    EXPECT_LE(finishedAt - loadedAt, 362);
    EXPECT_NE(scene.Find("LoadScene"), nullptr);
    Frame(2);
    EXPECT_EQ(scene.Find("LoadScene"), nullptr) << "gone one frame after it finished";
    EXPECT_NE(scene.Find("GameMarker"), nullptr);
}

// With a listener the hold renders the game's sounds, so that no first play pays for one; a muted run
// leaves them, and a clip read after all gives the same samples.
TEST_F(BootTest, TheHoldRendersTheSoundsOnlyWhenTheyAreHeard) {
    const engine::SynthRecipe hum = engine::SynthRecipe::Chord(110, {0, 7}, 0.5f);
    // The muted pass comes first, and the library is cleared in each pass, so no clip rendered
    // with a listener can be taken for one rendered without.
    for (const bool heard : {false, true}) {
        SCOPED_TRACE(heard);
        scene.Clear();
        engine::SceneManager::Reset();
        engine::ClipLibrary::Clear();
        LoadScene::finished = false;
        // The clip is registered only when the game scene loads, as that is the point after which
        // the hold has sounds to render.
        engine::SceneManager::Register(1, "Game", [&] { engine::ClipLibrary::Register("hum", hum); });
        engine::MutedAudioDevice device;
        std::vector<float> sink;
        // On this device a capture buffer is what makes the sound count as heard.
        if (heard) device.SetCapture(&sink);
        scene.CreateObject("LoadScene").AddComponent<LoadScene>();
        for (int frame = 0; frame < 600 && !LoadScene::finished; ++frame) Frame();
        ASSERT_TRUE(LoadScene::finished);
        const engine::AudioClipPtr clip = engine::ClipLibrary::Get("hum");
        ASSERT_NE(clip, nullptr);
        // Asked before data() is called, because reading the samples renders a clip that was left
        // unrendered.
        EXPECT_EQ(clip->rendered(), heard);
        EXPECT_EQ(clip->data(), engine::AudioClip::Synthesize("hum", hum)->data());
    }
    // The library outlives the test, so the clip is removed for the tests that follow.
    engine::ClipLibrary::Clear();
}

TEST_F(BootTest, TheBootSceneReachesTheFrontScreenAndTheNextStartLoadsTheSavedProfile) {
    // The data folder is kept between the two starts, so the second one must find what the first
    // saved on quitting.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        scene.Clear();
        ResetProfileState();
        engine::SceneManager::Reset();
        LoadScene::finished = false;
        RegisterScenes();
        // A game scene with only the screen controller: the front-screen routine waits for the loading screen.
        engine::SceneManager::Register(1, "Game", [] {
            engine::Scene::Current().CreateObject("UIRoot").AddComponent<UIScreenController>().LoadMenuOnStart = true;
        });
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(engine::Services::Has<PlayerInfo>());
        PlayerInfo& profile = PlayerInfo::Instance();
        EXPECT_EQ(profile.lastLoad().fromSave, start == 2);
        // Set only on the first start; on the second the 321 coins must come from the saved
        // profile.
        if (start == 1) profile.SetAmountOfCoins(321);
        EXPECT_EQ(profile.amountOfCoins(), 321);

        int frames = 0;
        // The controller does not exist until the game scene is loaded, so the pointer is tested
        // before the screen name is asked for. The limit of 500 leaves 140 frames beyond the 360
        // of the hold.
        while (!(UIScreenController::Instance() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI") &&
               frames < 500) {
            Frame();
            ++frames;
        }
        EXPECT_TRUE(LoadScene::finished);
        EXPECT_GE(frames, static_cast<int>(LoadScene::kHoldSeconds * 60)) << "not before the hold is over";
        EXPECT_LT(frames, 500) << "the front screen was not shown";
        // This is the save that the second start loads, so leaving it out would break the check of
        // fromSave.
        scene.BroadcastApplicationQuit();
        EXPECT_FALSE(profile.dirty());
    }
}

}  // namespace
}  // namespace game::testing
