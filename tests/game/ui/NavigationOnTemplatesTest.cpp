// Screen and popup navigation on the game's real templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/ui/UIBaseScreen.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;

class NavigationOnTemplatesTest : public testing::InterfaceTest {
protected:
    /// Runs "verb name" steps: push, switch, back, queue, pushpopup, close, gameover, menu.
    void Run(const std::string& steps) {
        std::istringstream in(steps);
        std::string verb, name;
        // back, close and gameover stand alone; any other word takes the next one as its name.
        // "push FrontUI back" thus reads as two steps. A verb that is not handled still uses up
        // the word after it and does nothing, so a misspelt step shows up only through the
        // expectations.
        while (in >> verb) {
            if (verb == "back") ui->BackToPrevious();
            else if (verb == "close") ui->ClosePopup();
            else if (verb == "gameover") ui->GameOverTriggered();
            else if (in >> name) {
                if (verb == "push") ui->PushScreen(name);
                else if (verb == "switch") ui->SwitchScreen(name);
                else if (verb == "queue") ui->QueuePopup(name);
                else if (verb == "pushpopup") ui->PushPopup(name);
            }
        }
    }
    // Gives the smallest panel depth under the screen, or the largest when highest is true.
    // Without panels it returns the starting value, INT_MAX or INT_MIN, which loses against any
    // real depth when the caller takes a min or max.
    static int Lowest(UIBaseScreen& s, bool highest) {
        std::vector<engine::UIPanel*> panels;
        s.gameObject().GetComponentsInChildren<engine::UIPanel>(panels, true);
        int v = highest ? INT_MIN : INT_MAX;
        for (auto* p : panels) v = highest ? std::max(v, p->depth()) : std::min(v, p->depth());
        return v;
    }
};

TEST_F(NavigationOnTemplatesTest, StacksQueuesAndTheBackgroundPanel) {
    struct Case {
        const char* what;
        const char* steps;
        std::vector<std::string> stack, queue;
        bool background;  // the notebook panel shows and the main camera is off
    };
    const Case cases[] = {
        {"the front screen shows the world behind it", "push FrontUI", {"FrontUI"}, {}, false},
        {"a screen with a background turns the world off", "push FrontUI push GameoverUI", {"FrontUI", "GameoverUI"}, {}, true},
        {"back on the screen below restores it", "push FrontUI push GameoverUI back", {"FrontUI"}, {}, false},
        {"a screen already on the stack truncates it", "push FrontUI push GameoverUI push IngameUI push FrontUI",
         {"FrontUI"}, {}, false},
        {"switching replaces the top", "push FrontUI push GameoverUI switch IngameUI", {"FrontUI", "IngameUI"}, {}, false},
        {"the only screen cannot go back", "push FrontUI back", {"FrontUI"}, {}, false},
        {"queued popups wait their turn", "push FrontUI queue EXITPopup queue WatchVideoPopup", {"FrontUI"},
         {"EXITPopup", "WatchVideoPopup"}, false},
        {"a pushed popup goes in front", "push FrontUI queue WatchVideoPopup pushpopup EXITPopup", {"FrontUI"},
         {"EXITPopup", "WatchVideoPopup"}, false},
        {"closing pops the head", "push FrontUI queue WatchVideoPopup pushpopup EXITPopup close", {"FrontUI"},
         {"WatchVideoPopup"}, false},
        {"a popup without a template is never queued", "push FrontUI queue UnbuiltPopup pushpopup DuelResultPopup",
         {"FrontUI"}, {}, false},
        {"a popup shows over a screen with a background", "push FrontUI push GameoverUI queue EXITPopup",
         {"FrontUI", "GameoverUI"}, {"EXITPopup"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts on a fresh interface, so stacks, queues and cached screens do not leak
        // into the next one. The pair runs in this order because gtest has already called SetUp
        // once and will call TearDown after the last row.
        TearDown();
        SetUp();
        tests::LogCapture log;
        Run(c.steps);
        EXPECT_THAT(ui->screenStack(), ElementsAreArray(c.stack));
        EXPECT_THAT(ui->popupQueue(), ElementsAreArray(c.queue));
        EXPECT_EQ(Showing("NotebookPanel"), c.background);
        // The panel's paper is its picture: on exactly while the panel shows.
        if (const auto* panel = dynamic_cast<const ShopBackgroundScreen*>(ui->GetScreenFromCache("NotebookPanel"))) {
            ASSERT_NE(panel->background, nullptr);
            EXPECT_EQ(panel->background->enabled(), c.background);
        } else {
            // The cast gives null for a missing panel as well as for one of another type. That is
            // acceptable in rows without a background and a failure in the others.
            EXPECT_FALSE(c.background) << "the panel is a screen with a picture";
        }
        ASSERT_NE(ui->MainCamera(), nullptr);
        EXPECT_EQ(ui->MainCamera()->gameObject().name, "GameCamera");
        // The world's camera and the notebook panel are opposites: exactly one of them is on in
        // each row.
        EXPECT_EQ(ui->MainCamera()->enabled(), !c.background);
        EXPECT_TRUE(ui->uiInputCamera->camera()->enabled()) << "the interface's own cameras stay on";
        // Exactly the head and the popups pushed over the ones behind show.
        for (const std::string& p : {std::string("EXITPopup"), std::string("WatchVideoPopup")}) {
            const bool queued = std::find(c.queue.begin(), c.queue.end(), p) != c.queue.end();
            // The test for an empty queue comes first because front() must not be called on one.
            const bool head = !c.queue.empty() && c.queue.front() == p;
            // The head must show and a popup outside the queue must not. One that is queued behind
            // the head is left unchecked, as it depends on how it got there: it is hidden while it
            // waits its turn, but stays visible when another was pushed over it.
            if (head) {
                EXPECT_TRUE(Showing(p)) << p;
            }
            if (!queued) {
                EXPECT_FALSE(Showing(p)) << p;
            }
        }
        // back() needs at least one entry, so a new row must always leave a screen on its expected
        // stack.
        EXPECT_EQ(Showing("FrontUI"), c.stack.back() == "FrontUI");
    }
}

TEST_F(NavigationOnTemplatesTest, APushedPopupIsRaisedAboveTheOneBehindAndTheScreen) {
    Run("push FrontUI queue WatchVideoPopup pushpopup EXITPopup");
    UIBaseScreen* behind = ui->GetScreenFromCache("WatchVideoPopup");
    UIBaseScreen* front = ui->GetScreenFromCache("EXITPopup");
    ASSERT_TRUE(behind && front);
    EXPECT_TRUE(Showing("WatchVideoPopup")) << "the popup behind stays visible";
    // The limit is the highest panel of either the popup behind or the screen. If those were 4 and
    // 10, the lowest panel of the pushed popup would have to be at 11, so that none of its panels
    // sinks below what it covers.
    const int under = std::max(Lowest(*behind, true), Lowest(*ui->GetScreenFromCache("FrontUI"), true));
    EXPECT_EQ(Lowest(*front, false), under + 1);
    ui->ClosePopup();
    ui->ClosePopup();
    // The popup is opened again with nothing behind it. Its panels are already above the screen,
    // so raising them once more would make the depths climb with each opening.
    ui->PushPopup("EXITPopup");
    EXPECT_EQ(Lowest(*front, false), under + 1) << "the raised depths stay; they are only ever raised";
}

TEST_F(NavigationOnTemplatesTest, NamesWithoutTemplatesAreLoggedOnceAndAnsweredAsClosed) {
    tests::LogCapture log;
    std::vector<std::string> closed;
    int last = 0;
    engine::Connection c1 = ui->OnPopupClosed.Add([&](const std::string& n) { closed.push_back(n); });
    engine::Connection c2 = ui->OnLastPopupClosed.Add([&] { ++last; });
    ui->PushScreen("FrontUI");
    ui->QueuePopup("UnbuiltPopup");
    ui->QueuePopup("UnbuiltPopup");
    // Both requests are answered, the repeated one too, although the warning is logged a single
    // time. The memory of what was logged must not swallow the answer.
    EXPECT_THAT(closed, ::testing::ElementsAre("UnbuiltPopup", "UnbuiltPopup"));
    EXPECT_EQ(last, 2) << "whoever waits for the last popup to close is answered";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UI: no template for the popup UnbuiltPopup"), 1) << "logged once";
    ui->PushScreen("EarnCoinsScreen");
    EXPECT_EQ(ui->GetTopScreenName(), "EarnCoinsScreen") << "a screen without a template stays an empty screen";
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "UI: no template for the screen EarnCoinsScreen"));
}

// A button left without a name must not put an empty screen on top that nothing leads away from.
TEST_F(NavigationOnTemplatesTest, RequestsWithoutANameChangeNothing) {
    tests::LogCapture log;
    ui->PushScreen("FrontUI");
    // All four ways of asking for a screen or popup are tried with an empty name, since each of
    // them has to refuse it.
    ui->PushScreen("");
    ui->SwitchScreen("");
    ui->QueuePopup("");
    ui->PushPopup("");
    EXPECT_THAT(ui->screenStack(), ::testing::ElementsAre("FrontUI"));
    EXPECT_TRUE(ui->popupQueue().empty());
    EXPECT_TRUE(Showing("FrontUI"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "UI: a screen change without a name is ignored"));
}

// A run interrupted by the system stands still and comes back on the pause screen; while there is no
// pause screen it must simply go on, or nothing could ever start it again.
TEST_F(NavigationOnTemplatesTest, ARunThatLosesTheFocusComesBackPausedOnlyWithAPauseScreen) {
    // The hooks are static, so they belong to the class and not to this controller. Together they
    // report a run in progress with a living runner, without a real game behind them.
    UIScreenController::hooks.gameExists = [] { return true; };
    UIScreenController::hooks.isRunnerDead = [] { return false; };
    Run("push FrontUI push IngameUI");
    // A suffix no template has: the pause screen is missing.
    ui->uiTemplateNameSuffix = "_missing";
    app.SetPaused(true);
    // Time must keep its normal speed here: a scale of 0 with no screen to resume from would
    // freeze the run for good.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    app.SetPaused(false);
    Frames(1);
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");

    // With the suffix gone the pause template is found, and the same loss of focus now stops time.
    ui->uiTemplateNameSuffix.clear();
    app.SetPaused(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    app.SetPaused(false);
    // The pause screen is looked for one frame after the focus returns, not straight after the
    // call.
    Frames(1);
    EXPECT_EQ(ui->GetTopScreenName(), "PauseUI");
}

TEST_F(NavigationOnTemplatesTest, TheLogHasALinePerScreenAndPopupShownAndHidden) {
    tests::LogCapture log;
    // The second push is what hides FrontUI; opening the popup over it does not. The lines are
    // checked for presence and not for order.
    Run("push FrontUI queue EXITPopup close push GameoverUI");
    for (const char* line : {"UI: show screen FrontUI", "UI: show popup EXITPopup", "UI: hide popup EXITPopup",
                             "UI: hide screen FrontUI", "UI: show screen GameoverUI"})
        EXPECT_TRUE(log.Has(engine::LogLevel::Log, line)) << line;
}

}  // namespace
}  // namespace game
