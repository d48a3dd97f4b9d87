/*
 * Exercises UIScreenController's two structures: a stack of screens and a queue of popups whose
 * front entry is the one showing. The fixture registers templates that build fake screens, and the
 * tests then push, queue and close by name and compare the stack, the queue, the events and the
 * calls the fakes recorded. The controller's hooks replace the running game, so a test sets just
 * the ones it needs. Hooks, templates, services and the current scene are global and are reset
 * around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/profile/LoadScene.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIScreenController.h"
#include "tests/support/LogCapture.h"

using namespace game;
using testing::ElementsAre;

namespace {

/// A popup that records what the controller asks of it.
class RecordingScreen final : public UIBaseScreen {
public:
    // Show and Hide run the base version first so that isActive stays truthful; the focus calls
    // are only recorded.
    void Show() override {
        UIBaseScreen::Show();
        calls.push_back("Show");
    }
    void Hide() override {
        UIBaseScreen::Hide();
        calls.push_back("Hide");
    }
    void GainFocus() override { calls.push_back("GainFocus"); }
    void LooseFocus() override { calls.push_back("LooseFocus"); }
    std::vector<std::string> calls;
};

class UIScreenControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        // The scene must be current before any template runs, since the factories create their
        // objects in Scene::Current().
        engine::Scene::SetCurrent(&scene);
        UIScreenController::hooks = {};
        ui = &scene.CreateObject("UI").AddComponent<UIScreenController>();
        // Records each name the controller announces, including the empty one sent when neither a
        // popup nor a screen is left.
        changed = ui->OnChangedScreen.Add([this](const std::string& name) { shown.push_back(name); });
        for (const char* name : {"A", "B", "C", "X", "Y"}) RegisterPopup(name);
    }
    void TearDown() override {
        // The connection is released while the controller still exists, and the scene is cleared
        // while it is still the current one.
        changed.Reset();
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Templates::Clear();
        UIScreenController::hooks = {};
        LoadScene::finished = false;
        engine::Services::Reset();
    }
    void RegisterPopup(const std::string& name, const char* folder = "Prefabs/popups/") {
        // The name is captured by value because the factory runs later, when the controller first
        // needs the popup. The folder is part of the key, so a screen has to be registered under a
        // screens folder to be found as one.
        engine::Templates::Register(folder + name, [name](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& o = engine::Scene::Current().CreateObject(name, parent);
            o.AddComponent<RecordingScreen>();
            return o;
        });
    }
    // Null if the name has not been loaded yet or its object carries another kind of screen.
    RecordingScreen* Popup(const std::string& name) {
        return dynamic_cast<RecordingScreen*>(ui->GetScreenFromCache(name));
    }

    engine::Scene scene;
    UIScreenController* ui = nullptr;
    engine::Connection changed;
    std::vector<std::string> shown;
};

TEST_F(UIScreenControllerTest, QueuedPopupsShowOneAtATimeInOrder) {
    for (const char* name : {"A", "B", "C"}) RegisterPopup(name);
    EXPECT_EQ(ui->GetCurrentPopupName(), "");
    ui->QueuePopup("A");
    ui->QueuePopup("B");
    ui->QueuePopup("C");
    // The popup on display stays at the front of the queue until it is closed, so A is still
    // listed here.
    EXPECT_THAT(ui->popupQueue(), ElementsAre("A", "B", "C"));
    EXPECT_EQ(ui->GetCurrentPopupName(), "A");
    EXPECT_THAT(shown, ElementsAre("A")) << "queued popups wait while one shows";
    ui->ClosePopup();
    EXPECT_EQ(ui->GetCurrentPopupName(), "B");
    ui->ClosePopup();
    ui->ClosePopup();
    EXPECT_EQ(ui->GetCurrentPopupName(), "");
    EXPECT_FALSE(ui->isShowingPopup());
    ui->ClosePopup();  // nothing queued: nothing happens
    // The final empty name comes from closing C; the extra close after it announces nothing.
    EXPECT_THAT(shown, ElementsAre("A", "B", "C", ""));
}

TEST_F(UIScreenControllerTest, PushedPopupGoesAheadOfTheQueue) {
    for (const char* name : {"A", "B", "X", "Y"}) RegisterPopup(name);
    ui->QueuePopup("A");
    ui->QueuePopup("B");
    ui->PushPopup("X");
    // X is put in front of A, which stays queued and returns when X closes.
    EXPECT_THAT(ui->popupQueue(), ElementsAre("X", "A", "B"));
    EXPECT_EQ(ui->GetCurrentPopupName(), "X");
    ui->ClosePopup();
    EXPECT_EQ(ui->GetCurrentPopupName(), "A");
    ui->QueuePopupRightAfterCurrentActivePopup("Y");
    // The front entry is A, so Y goes second and B moves back: A, B becomes A, Y, B.
    EXPECT_THAT(ui->popupQueue(), ElementsAre("A", "Y", "B"));
}

TEST_F(UIScreenControllerTest, PushedPopupTakesTheFocusAndGivesItBack) {
    RegisterPopup("Under");
    RegisterPopup("Over");
    ui->QueuePopup("Under");
    ui->PushPopup("Over");
    RecordingScreen* under = Popup("Under");
    RecordingScreen* over = Popup("Over");
    ASSERT_TRUE(under && over);
    EXPECT_TRUE(under->isActive()) << "the popup behind stays visible";
    EXPECT_EQ(over->parentScreen, "");
    ui->ClosePopup();
    EXPECT_FALSE(over->isActive());
    // Being covered costs the lower popup its focus but not its visibility, so uncovering it only
    // has to give the focus back.
    EXPECT_THAT(under->calls, ElementsAre("Show", "LooseFocus", "GainFocus")) << "no second Show";
    EXPECT_EQ(ui->GetScreenFromCache("Under"), under) << "a name is loaded once";
}

TEST_F(UIScreenControllerTest, LastPopupCloseRefocusesTheTopScreen) {
    int lastClosed = 0;
    engine::Connection c = ui->OnLastPopupClosed.Add([&] { ++lastClosed; });
    RegisterPopup("A");
    RegisterPopup("B");
    ui->PushScreen("FrontUI");
    ui->QueuePopup("A");
    ui->ClosePopup();
    EXPECT_EQ(lastClosed, 1);
    // With no popup left the name of the top screen is announced again, so FrontUI appears a
    // second time.
    EXPECT_THAT(shown, ElementsAre("FrontUI", "A", "FrontUI"));
    // The flag works for one closing only: the controller skips the event and clears the flag
    // itself.
    ui->ignoreLastPopupClosed = true;
    ui->QueuePopup("B");
    ui->ClosePopup();
    EXPECT_EQ(lastClosed, 1) << "swallowed once";
    EXPECT_FALSE(ui->ignoreLastPopupClosed);
}

TEST_F(UIScreenControllerTest, ScreenStackTruncatesInsteadOfPushingTwice) {
    bool dead = false;
    UIScreenController::hooks.gameExists = [] { return true; };
    // Captured by reference, so setting dead later in the test changes what the controller is
    // told.
    UIScreenController::hooks.isRunnerDead = [&] { return dead; };
    EXPECT_EQ(ui->GetTopScreenName(), "");
    ui->PushScreen("FrontUI");
    ui->PushScreen("IngameUI");
    ui->PushScreen("PauseUI");
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI", "IngameUI", "PauseUI"));
    // A name already in the stack cuts everything above it: FrontUI, IngameUI, PauseUI becomes
    // FrontUI, IngameUI.
    ui->PushScreen("IngameUI");
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI", "IngameUI"));
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
    dead = true;
    ui->PushScreen("PauseUI");
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI") << "no pause once the runner died";

    tests::LogCapture log;
    ui->BackToPrevious();
    // The first call removed IngameUI. This one would empty the stack, so it is refused with an
    // error and FrontUI stays.
    ui->BackToPrevious();
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Tried to remove the only screen in the stack."));
}

TEST_F(UIScreenControllerTest, GameOverAndTheWayBackToTheMenu) {
    int runs = 0, left = 0;
    UIScreenController::hooks.gameExists = [] { return true; };
    UIScreenController::hooks.runCompleted = [&] { ++runs; };
    UIScreenController::hooks.leaveRunForMenu = [&] { ++left; };
    // Without this template the game over would be answered as closed and lead straight back to
    // the menu.
    RegisterPopup("GameoverUI", "Prefabs/screens/");
    ui->PushScreen("FrontUI");
    ui->PushScreen("IngameUI");
    ui->GameOverTriggered();
    ui->GameOverTriggered();
    EXPECT_EQ(runs, 1) << "a second trigger with the game over on top does nothing";
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI", "IngameUI", "GameoverUI"));
    // FrontUI lies at the bottom of the stack, so pushing it drops the run's screens and fires
    // leaveRunForMenu once.
    ui->PushScreen("FrontUI");
    EXPECT_EQ(left, 1);
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI"));
}

TEST_F(UIScreenControllerTest, NamesWithoutATemplateAreLoggedOnceAndAnsweredAsClosed) {
    tests::LogCapture log;
    int left = 0;
    std::vector<std::string> closed;
    engine::Connection c = ui->OnPopupClosed.Add([&](const std::string& name) { closed.push_back(name); });
    UIScreenController::hooks.gameExists = [] { return true; };
    UIScreenController::hooks.leaveRunForMenu = [&] { ++left; };
    // FrontUI and IngameUI have no template here either, yet they keep their places in the stack;
    // it is the popup and the game over that get answered as closed.
    ui->PushScreen("FrontUI");
    ui->QueuePopup("SaveMePopup");
    ui->QueuePopup("A");
    EXPECT_THAT(closed, ElementsAre("SaveMePopup")) << "closed at once";
    EXPECT_EQ(ui->GetCurrentPopupName(), "A") << "the queue goes on";
    ui->ClosePopup();
    // A second request for the missing popup again leaves nothing showing, but must not log a
    // second warning, as the count of 1 below checks.
    ui->QueuePopup("SaveMePopup");
    EXPECT_FALSE(ui->isShowingPopup());
    ui->PushScreen("IngameUI");
    ui->GameOverTriggered();
    EXPECT_EQ(left, 1) << "a missing game-over screen closes back to the menu";
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI"));
    // Repeats the missing game over to show that its warning, too, is logged once for two
    // triggers.
    ui->GameOverTriggered();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the popup SaveMePopup"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the screen GameoverUI"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// What a script's `open NAME` does: a popup is queued as its button would queue it, a screen pushed; a
// name with no template opens nothing, neither as an empty screen nor as a popup answered as closed.
TEST_F(UIScreenControllerTest, OpenByNameQueuesAPopupPushesAScreenAndRefusesAnUnknownName) {
    tests::LogCapture log;
    // Registered under the screens folder, so it is expected on the stack, while A and B from the
    // popups folder go to the queue.
    RegisterPopup("Shop", "Prefabs/screens/");
    EXPECT_TRUE(ui->OpenByName("A"));
    EXPECT_TRUE(ui->OpenByName("B"));
    EXPECT_THAT(ui->popupQueue(), ElementsAre("A", "B")) << "queued behind the one showing";
    EXPECT_TRUE(ui->OpenByName("Shop"));
    EXPECT_THAT(ui->screenStack(), ElementsAre("Shop"));
    std::vector<std::string> closed;
    engine::Connection c = ui->OnPopupClosed.Add([&](const std::string& name) { closed.push_back(name); });
    EXPECT_FALSE(ui->OpenByName("NoSuchScreen"));
    // Stack and queue are compared with their earlier contents to show that a refused name changes
    // neither.
    EXPECT_THAT(ui->screenStack(), ElementsAre("Shop"));
    EXPECT_THAT(ui->popupQueue(), ElementsAre("A", "B"));
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "open NoSuchScreen: no screen or popup of that name"), 1);
}

TEST_F(UIScreenControllerTest, MainMenuWaitsForTheLoadingScreen) {
    LoadScene::finished = false;
    ui->ShowMainMenu();
    // Each pass resumes the waiting routine once; while the flag is false it must not push the
    // menu.
    for (int frame = 0; frame < 3; ++frame) scene.RunRoutines();
    EXPECT_EQ(ui->GetTopScreenName(), "");
    LoadScene::finished = true;
    // A single pass after the flag is set is enough to bring up the menu.
    scene.RunRoutines();
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
}

TEST_F(UIScreenControllerTest, InstanceIsForgottenWithItsComponent) {
    EXPECT_EQ(UIScreenController::Instance(), ui);
    scene.Destroy(ui->gameObject());
    // Destruction is deferred until this flush. Afterwards ui dangles, so the check goes through
    // the static function.
    scene.FlushDestroyed();
    EXPECT_FALSE(UIScreenController::isInstanced());
}

// Closing by name closes that popup only once: a second close of it leaves the popup queued behind it.
TEST_F(UIScreenControllerTest, ClosingByNameTwiceNeverDismissesTheNextPopupUnseen) {
    ui->PushScreen("FrontUI");
    ui->QueuePopup("A");
    ui->QueuePopup("B");
    ui->ClosePopupByName("A");
    EXPECT_EQ(ui->GetCurrentPopupName(), "B");
    EXPECT_TRUE(Popup("B")->isActive());
    // A has left the queue and B is now in front. Closing whatever is in front would dismiss B, so
    // the name has to match.
    ui->ClosePopupByName("A");
    EXPECT_THAT(ui->popupQueue(), ElementsAre("B")) << "B stays on display";
    // C has a template but was never queued, so closing it changes nothing either.
    ui->ClosePopupByName("C");
    EXPECT_THAT(ui->popupQueue(), ElementsAre("B"));
}

}  // namespace

namespace {

/// A screen that counts its wakes and enables, by name.
class CountingScreen final : public UIBaseScreen {
public:
    // The template's factory raises built, the component raises the other two; comparing them
    // tells a hidden prebuilt tree from one that was shown.
    struct Counts {
        int built = 0, awake = 0, enabled = 0;
    };
    // Keyed by object name and shared by all instances. It outlives a test, so a test has to clear
    // it before counting.
    static inline std::map<std::string, Counts> counts;
    void Awake() override { ++counts[gameObject().name].awake; }
    void OnEnable() override { ++counts[gameObject().name].enabled; }
};

}  // namespace

TEST_F(UIScreenControllerTest, AlwaysShownScreensAreBuiltAheadHiddenAndMovedInOnTheirFirstShow) {
    CountingScreen::counts.clear();
    // The three anchors are the parents that screens, popups and backgrounds are expected under
    // once shown.
    ui->screenAnchor = &scene.CreateObject("ScreenAnchor", &ui->transform()).transform();
    ui->popupAnchor = &scene.CreateObject("PopupAnchor", &ui->transform()).transform();
    ui->backgroundAnchor = &scene.CreateObject("BackgroundAnchor", &ui->transform()).transform();
    // The capital S in the last folder matters: NotebookPanel has a different key from the other
    // screens, and the same string selects the background anchor below.
    const std::pair<const char*, const char*> templates[] = {{"FrontUI", "Prefabs/screens/"},
                                                             {"IngameUI", "Prefabs/screens/"},
                                                             {"SaveMePopup", "Prefabs/popups/"},
                                                             {"GameoverUI", "Prefabs/screens/"},
                                                             {"NotebookPanel", "Prefabs/Screens/"}};
    for (const auto& [name, folder] : templates)
        engine::Templates::Register(std::string(folder) + name,
                                    [n = std::string(name)](engine::Transform* parent) -> engine::GameObject& {
                                        // The object takes the template's name, so Awake and
                                        // OnEnable count under the same key as the factory.
                                        engine::GameObject& o = engine::Scene::Current().CreateObject(n, parent);
                                        ++CountingScreen::counts[n].built;
                                        o.AddComponent<CountingScreen>();
                                        return o;
                                    });
    ui->PushScreen("FrontUI");  // already loaded: passed by

    // The answer that ends the loop is counted too. Four screens remain after FrontUI, so the
    // limit of 4 means three calls answer false and the one building the last screen already
    // answers true.
    int calls = 1;
    while (!ui->PrebuildNext()) ++calls;
    EXPECT_LE(calls, 4) << "one screen a call";
    EXPECT_TRUE(ui->PrebuildNext()) << "nothing is built twice";
    for (const char* name : {"IngameUI", "SaveMePopup", "GameoverUI", "NotebookPanel"}) {
        const CountingScreen::Counts& c = CountingScreen::counts[name];
        EXPECT_EQ(c.built, 1) << name;
        EXPECT_EQ(c.awake, 1) << name << " wakes as it is built";
        EXPECT_EQ(c.enabled, 0) << name << " stays hidden, never enabled, until it is shown";
        // A prebuilt screen enters the cache only when it is first shown, so a cache lookup cannot
        // be used to ask whether it was built.
        EXPECT_EQ(ui->GetScreenFromCache(name), nullptr) << name << " is not loaded by being built ahead";
    }
    EXPECT_EQ(CountingScreen::counts["FrontUI"].built, 1);

    ui->PushScreen("IngameUI");
    ui->QueuePopup("SaveMePopup");
    ui->ClosePopup();
    // Also brings up NotebookPanel, which the test does not push by name; the checks below expect
    // it enabled and active.
    ui->PushScreen("GameoverUI");
    for (const auto& [name, folder] : templates) {
        const CountingScreen::Counts& c = CountingScreen::counts[name];
        EXPECT_EQ(c.built, 1) << name << " is shown from the tree built ahead";
        // One enable each shows that moving a prebuilt tree under its anchor does not switch it on
        // an extra time.
        EXPECT_EQ(c.enabled, 1) << name;
        UIBaseScreen* screen = ui->GetScreenFromCache(name);
        ASSERT_NE(screen, nullptr) << name;
        const std::string in(folder);
        // The expected parent follows from the template's folder, compared with its exact case.
        EXPECT_EQ(screen->transform().parent(), in == "Prefabs/popups/"    ? ui->popupAnchor
                                                : in == "Prefabs/Screens/" ? ui->backgroundAnchor
                                                                           : ui->screenAnchor)
            << name << " lives under its anchor";
    }
    EXPECT_TRUE(ui->GetScreenFromCache("GameoverUI")->isActive());
    EXPECT_TRUE(ui->GetScreenFromCache("NotebookPanel")->isActive()) << "the game over shows over its background";
    EXPECT_FALSE(ui->GetScreenFromCache("SaveMePopup")->isActive());
}
