// The button components, the back key and the screen base, on the game's interface.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UICollider.h"
#include "engine/ui/UISprite.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIButtonChangeScreen.h"
#include "game/ui/UIButtonGame.h"
#include "game/ui/UIButtonOverlayOff.h"
#include "game/ui/UIButtonSender.h"
#include "game/ui/UIFooterHandler.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Replaces the button's action with a counter, so the trigger logic of the base class can be
// watched without side effects.
class CountingButton final : public UIBasicButton {
public:
    void Send() override { ++sends; }
    int sends = 0;
};

// Overrides both forms of Send to show which one the base calls. Declaring just one here would
// also hide the other from calls made through this class.
class EdgeSender final : public UIButtonSender {
public:
    void Send() override { edges.push_back("send"); }
    void Send(bool pressed) override { edges.push_back(pressed ? "down" : "up"); }
    std::vector<std::string> edges;
};

TEST(ButtonTriggers, EachTriggerActsOnItsOwnEdge) {
    engine::Scene scene;
    // There is no fixture here, so the test makes its own local scene the current one and has to
    // undo that at the end.
    engine::Scene::SetCurrent(&scene);
    struct Case {
        UIBasicButton::Trigger trigger;
        // For example, OnMouseOut expects {0, 0, 1, 0, 0}: one send when the pointer leaves and
        // none for the other four events.
        int click, hoverIn, hoverOut, down, up;  // sends after each event
    };
    using T = UIBasicButton::Trigger;
    for (const Case& c : {Case{T::OnClick, 1, 0, 0, 0, 0}, Case{T::OnMouseOver, 0, 1, 0, 0, 0}, Case{T::OnMouseOut, 0, 0, 1, 0, 0},
                          Case{T::OnPress, 0, 0, 0, 1, 0}, Case{T::OnRelease, 0, 0, 0, 0, 1}}) {
        auto& b = scene.CreateObject("b").AddComponent<CountingButton>();
        b.trigger = c.trigger;
        std::vector<int> got;
        // The comma operator runs left to right: raise the event, store the count, reset it. Each
        // entry in got therefore belongs to a single event, and a button that sends twice shows as
        // 2.
        b.OnClick(), got.push_back(b.sends), b.sends = 0;
        b.OnHover(true), got.push_back(b.sends), b.sends = 0;
        b.OnHover(false), got.push_back(b.sends), b.sends = 0;
        b.OnPress(true), got.push_back(b.sends), b.sends = 0;
        b.OnPress(false), got.push_back(b.sends), b.sends = 0;
        EXPECT_EQ(got, (std::vector<int>{c.click, c.hoverIn, c.hoverOut, c.down, c.up})) << static_cast<int>(c.trigger);
    }
    auto& sender = scene.CreateObject("s").AddComponent<EdgeSender>();
    sender.trigger = T::OnPress;
    sender.OnPress(true);
    sender.OnPress(false);
    // The same sender is used again, so a send under OnRelease would add to the two edges already
    // recorded.
    sender.trigger = T::OnRelease;
    sender.OnPress(true);
    sender.OnPress(false);
    EXPECT_THAT(sender.edges, ElementsAre("down", "up")) << "both edges with their state; OnRelease never fires";
    scene.Clear();
    // The scene is a local, so leaving it current would leave a dangling pointer behind. It is
    // cleared first, while it is still the current one.
    engine::Scene::SetCurrent(nullptr);
}

class NavigationButtonsTest : public testing::InterfaceTest {
protected:
    UIButtonChangeScreen& ChangeButton(UIButtonChangeScreen::ScreenChangeType type, const std::string& target) {
        // The batch spans the creation and both assignments and ends on return, so callers receive
        // a button whose type and target are already set.
        engine::SceneBatch batch(scene);
        auto& b = scene.CreateObject("button").AddComponent<UIButtonChangeScreen>();
        b.screenChangeType = type;
        b.ScreenNameToOpen = target;
        return b;
    }
    // One call stands for one press of the key; the tests below rely on each call undoing a single
    // step.
    void PressBack() {
        Play("1 back\n");
        Frames(2);
    }
};

TEST_F(NavigationButtonsTest, ChangeScreenButtonsReachTheControllerThroughTheMessageCentre) {
    using Type = UIButtonChangeScreen::ScreenChangeType;
    ui->PushScreen("FrontUI");
    ChangeButton(Type::QueuePopup, "EXITPopup").Send();
    EXPECT_THAT(ui->popupQueue(), ElementsAre("EXITPopup"));
    ChangeButton(Type::ClosePopup, "").Send();
    EXPECT_TRUE(ui->popupQueue().empty());
    ChangeButton(Type::PushScreen, "GameoverUI").Send();
    EXPECT_EQ(ui->GetTopScreenName(), "GameoverUI");
    ChangeButton(Type::BackToPrevious, "").Send();
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");

    for (const char* ignored : {"CoinsUI_shopPopup", "RankScreen"}) ChangeButton(Type::PushScreen, ignored).Send();
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI")) << "the store and the leaderboard open their own ways";
    UIButtonChangeScreen& off = ChangeButton(Type::PushScreen, "GameoverUI");
    // Send is called directly, past the triggers, so a disabled button has to be stopped inside
    // Send itself.
    off.SetEnabled(false);
    off.Send();
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI"));
    tests::LogCapture log;
    ChangeButton(Type::QueuePopup, "").Send();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "button tried to send an empty Change Screen message"));
}

TEST_F(NavigationButtonsTest, AStartButtonWithoutARunShowsTheGameOverScreen) {
    ui->PushScreen("FrontUI");
    auto& start = scene.CreateObject("start").AddComponent<UIButtonGame>();
    start.messageType = UIButtonGame::GameMessage::StartNewRun;
    start.Send();
    EXPECT_EQ(ui->GetTopScreenName(), "GameoverUI");
}

TEST_F(NavigationButtonsTest, ThePopupOnDisplayTakesTheBackKeyOnceAndACelebrationTakesNothing) {
    Stub("CelebrationPopup", true);
    Stub("GameoverUI", false);
    ui->PushScreen("FrontUI");
    ui->PushScreen("GameoverUI");
    UIBaseScreen* over = ui->GetScreenFromCache("GameoverUI");
    ASSERT_NE(over, nullptr);
    ui->AddBackButtonBehavior("GameoverUI");
    ui->QueuePopup("WatchVideoPopup");
    // Goes in front of the popup queued just before. Now two popups and the screen below could all
    // answer the back key, and each press must reach only the one in front.
    ui->PushPopup("EXITPopup");
    PressBack();
    EXPECT_THAT(ui->popupQueue(), ElementsAre("WatchVideoPopup")) << "only the head's back key acted";
    PressBack();
    EXPECT_TRUE(ui->popupQueue().empty());
    EXPECT_EQ(ui->GetTopScreenName(), "GameoverUI") << "the screen's back key waited for the next press";
    ui->PushPopup("CelebrationPopup");
    // The celebration is given a working back button, so that its staying open is due to the rule
    // and not to a missing handler.
    ui->GetScreenFromCache("CelebrationPopup")->gameObject().AddComponent<BackBtn>().screenChangeType =
        BackBtn::ScreenChangeType::ClosePopup;
    PressBack();
    EXPECT_THAT(ui->popupQueue(), ElementsAre("CelebrationPopup")) << "ignored while a celebration shows";
    // The back key cannot close the celebration, so it is closed directly; the next press then
    // reaches the game over screen's own behaviour.
    ui->ClosePopup();
    PressBack();
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
}

TEST_F(NavigationButtonsTest, AScreenWithoutATemplateGoesBackByTheTable) {
    ui->PushScreen("FrontUI");
    ui->PushScreen("GameoverUI");  // no template yet: an empty screen
    PressBack();
    EXPECT_THAT(ui->screenStack(), ElementsAre("FrontUI"));
    ui->PushScreen("IngameUI");
    PressBack();
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI") << "the pause screen it leads to does not exist yet";
}

/// A screen with a shop footer of two tabs.
class FooterScreenTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Templates::Register("Footer", [this](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& f = scene.CreateObject("Footer", parent);
            auto& handler = f.AddComponent<UIFooterHandler>();
            // Walks over the addresses of the handler's two tab fields, so both tabs are built by
            // the same code and each pass fills one field.
            for (UIButtonOverlayOff** slot : {&handler.character, &handler.helm}) {
                engine::GameObject& b = scene.CreateObject("tab", &f.transform());
                b.AddComponent<engine::UISprite>();
                b.AddComponent<engine::UICollider>();
                auto& colours = b.AddComponent<UIButtonOverlayOff>();
                // The tab is its own fill object, which makes the colour checked below that of the
                // sprite added here.
                colours.fillWithPrimeColor = &b;
                *slot = &colours;
            }
            // Counts how often the template is really built, which a footer pointer alone would
            // not show.
            ++built;
            return f;
        });
    }
    int built = 0;
};

TEST_F(FooterScreenTest, TheFooterIsBuiltOnceWithItsTabSelectedAndLocked) {
    engine::GameObject& o = scene.CreateObject("shop");
    auto& screen = o.AddComponent<UIBaseScreen>();
    screen.FooterTemplate = "Footer";
    // 1 selects the character tab, so the helm tab has to keep the ordinary colour.
    screen.selectedFooterButton = 1;
    screen.Show();
    screen.Hide();
    // The second Show has to find the footer made by the first; building it again would take the
    // count to 2 and leave two footers on the screen.
    screen.Show();
    EXPECT_EQ(built, 1);
    UIFooterHandler* footer = screen.footerHandler();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(Color32::FromVec4(footer->helm->fillSprite()->color()), GlobalColors::FOOTER_ACTION_COLOR);
    // The selected tab is told to go back to normal and must keep its selected colour. Its
    // collider is off as well, so the pointer cannot reach it.
    footer->character->GoToNormalState();
    EXPECT_EQ(Color32::FromVec4(footer->character->fillSprite()->color()), GlobalColors::FOOTER_ACTION_COLOR_SELECTED);
    EXPECT_FALSE(footer->character->GetComponent<engine::UICollider>()->enabled());

    auto& plain = scene.CreateObject("plain").AddComponent<UIBaseScreen>();
    // A selection alone must not create a footer or reach for one that is not there.
    plain.selectedFooterButton = 2;
    plain.Show();
    EXPECT_EQ(plain.footerHandler(), nullptr) << "no footer template, no footer";
}

}  // namespace
}  // namespace game
