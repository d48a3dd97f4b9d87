#include "engine/app/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

using engine::Application;
using engine::Component;
using engine::Routine;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Probe;

namespace {

using Log = std::vector<std::string>;

class RecordingWindow final : public engine::Window {
public:
    explicit RecordingWindow(Log& log) : log_(log) {}
    // Filled by a test and delivered by the next pump, which leaves it empty: an event set once is
    // seen in one frame only.
    engine::WindowEvents next;
    void PumpEvents(engine::WindowEvents& events) override {
        log_.push_back("window");
        events = std::exchange(next, {});
    }
    void Present() override { log_.push_back("present"); }

private:
    Log& log_;
};

// A single Step overrides the one of both bases, so the same class can stand in for physics,
// animation and particles, told apart by name.
class RecordingSystem final : public engine::FrameSystem, public engine::PhysicsWorld {
public:
    RecordingSystem(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Step(engine::Scene&, float) override { log_.push_back(name_); }

private:
    Log& log_;
    std::string name_;
};

class RecordingRenderer final : public engine::Renderer {
public:
    explicit RecordingRenderer(Log& log) : log_(log) {}
    void Render(engine::Scene&) override { log_.push_back("render"); }

private:
    Log& log_;
};

class RecordingAudio final : public engine::AudioDevice {
public:
    explicit RecordingAudio(Log& log) : log_(log) {}
    void Update(float) override { log_.push_back("audio"); }

private:
    Log& log_;
};

/// A probe that also runs a routine noting its steps.
class Phases : public Probe {
public:
    using Probe::Probe;
    void Start() override {
        Probe::Start();
        // Starting a routine runs it to its first yield at once, so "routine" is logged before
        // Start returns.
        StartRoutine(Steps());
    }

private:
    Routine Steps() {
        for (;;) {
            Note("routine");
            // Waits for the next frame, so the routine logs one entry per frame.
            co_yield nullptr;
        }
    }
};

class ApplicationTest : public tests::EngineTest {
protected:
    /// An application whose devices all write into `log`.
    std::unique_ptr<Application> Recording() {
        Application::Devices d;
        auto window = std::make_unique<RecordingWindow>(log);
        // Moving the unique_ptr does not move the window, so this pointer stays good, but only as
        // long as the application that owns the window.
        windowEvents = &window->next;
        d.window = std::move(window);
        d.renderer = std::make_unique<RecordingRenderer>(log);
        d.physics = std::make_unique<RecordingSystem>(log, "physics");
        d.animation = std::make_unique<RecordingSystem>(log, "animation");
        d.particles = std::make_unique<RecordingSystem>(log, "particles");
        d.audio = std::make_unique<RecordingAudio>(log);
        return std::make_unique<Application>(scene, std::move(d));
    }
    Log Take() { return std::exchange(log, {}); }
    Log log;
    engine::WindowEvents* windowEvents = nullptr;
};

TEST_F(ApplicationTest, AFrameRunsItsPhasesInOrder) {
    auto recording = Recording();
    scene.CreateObject("a").AddComponent<Phases>(log, "a");
    // Drops what creating the component has logged, so that the comparison starts with the frame.
    Take();
    recording->RunFrame();
    EXPECT_THAT(Take(), ElementsAre("window", "a:Start", "a:routine", "a:Update", "physics", "animation", "particles",
                                    "a:LateUpdate", "audio", "render", "present"))
        << "the routine started in Start runs its first step there, and none in this frame's routine phase";
    // From the second frame on Start is gone, and the routine resumes in its own phase between
    // Update and physics.
    recording->RunFrame();
    EXPECT_THAT(Take(), ElementsAre("window", "a:Update", "a:routine", "physics", "animation", "particles",
                                    "a:LateUpdate", "audio", "render", "present"));
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(ApplicationTest, DestroyTakesEffectAtTheEndOfTheFrameAndSceneLoadsComeAfter) {
    auto recording = Recording();
    // Destroys its own object in its first Update, so the load is requested just once. The probe
    // was added before it and still logs its Update in that frame.
    struct Killer : Component {
        void Update() override {
            gameObject().scene().Destroy(gameObject());
            engine::SceneManager::LoadSceneAsync(1);
        }
    };
    // Logs instead of building a scene, which shows where in the frame a load happens.
    engine::SceneManager::Register(1, "next", [&] { log.push_back("load"); });
    engine::GameObject& o = scene.CreateObject("o");
    o.AddComponent<Probe>(log, "p");
    o.AddComponent<Killer>();
    Take();
    recording->RunFrame();
    EXPECT_THAT(Take(), ElementsAre("window", "p:Start", "p:Update", "physics", "animation", "particles",
                                    "p:OnDisable", "p:OnDestroy", "audio", "render", "present"))
        << "destroyed during Update: no LateUpdate, gone at the end of the frame";
    // The request was made in frame 1. The loop runs frames 2 to asyncFrames - 1, so the frame
    // after it is number asyncFrames, and that one must load: after the particles and before the
    // audio.
    for (int i = 2; i < engine::SceneManager::asyncFrames; ++i) recording->RunFrame();
    Take();
    recording->RunFrame();
    EXPECT_THAT(Take(), ElementsAre("window", "physics", "animation", "particles", "load", "audio", "render", "present"));
}

TEST_F(ApplicationTest, PauseAndFocusReachActiveComponentsOnce) {
    auto recording = Recording();
    scene.CreateObject("a").AddComponent<Probe>(log, "a");
    engine::GameObject& off = scene.CreateObject("off");
    off.AddComponent<Probe>(log, "off");
    off.SetActive(false);
    // Lets the active component start first, so that only notifications are left to compare.
    recording->RunFrame();
    Take();

    recording->SetPaused(true);
    // Setting the same state again must send nothing. The inactive object gets no notification at
    // all.
    recording->SetPaused(true);
    EXPECT_THAT(Take(), ElementsAre("a:Unfocus", "a:Pause"));
    recording->SetPaused(false);
    EXPECT_THAT(Take(), ElementsAre("a:Focus", "a:Resume"));

    // From the window, before the frame's updates.
    windowEvents->focusLost = true;
    recording->RunFrame();
    EXPECT_THAT(Take(), ElementsAre("window", "a:Unfocus", "a:Pause", "a:Update", "physics", "animation", "particles",
                                    "a:LateUpdate", "audio", "render", "present"));
    windowEvents->restored = true;
    recording->RunFrame();
    EXPECT_THAT(Take(), ElementsAre("window", "a:Focus", "a:Resume", "a:Update", "physics", "animation", "particles",
                                    "a:LateUpdate", "audio", "render", "present"));
}

TEST_F(ApplicationTest, QuitIsSentOnce) {
    scene.CreateObject("a").AddComponent<Probe>(log, "a");
    // The script asks to quit in frame 2, well before the limit of 10 given to Run.
    auto script = engine::ScriptedInput::Parse("2 quit\n");
    ASSERT_TRUE(script);
    engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*script)));
    app.Run(10);
    EXPECT_TRUE(app.quitting());
    EXPECT_EQ(engine::Time::frameCount(), 2) << "the frame that asked to quit was the last";
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:Quit"), 1);
    // A frame run by hand after quitting still counts, but must not send the message again.
    app.RunFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:Quit"), 1);

    // Asked between frames: the loop ends at once and still tells the components.
    Application other(scene);
    Take();
    other.Quit();
    other.Run();
    EXPECT_THAT(Take(), ElementsAre("a:Quit"));
    // Removes the script, so that the bounded run below ends by its limit alone.
    engine::Input::Reset();
    Application bounded(scene);
    bounded.Run(3);
    EXPECT_THAT(Take(), testing::Not(testing::Contains("a:Quit"))) << "running out of frames is no quit";
    // The counter is shared by the three applications: 2 frames from the script, 1 run by hand, 0
    // from the one told to quit beforehand and 3 from the bounded run.
    EXPECT_EQ(engine::Time::frameCount(), 6);
}

}  // namespace
