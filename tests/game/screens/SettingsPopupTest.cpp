// The settings popup: the identity it shows, the rename it sends and the server's answer to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/screens/SettingsPopup.h"
#include "game/services/TopRunManager.h"
#include "game/ui/UISliderInController.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game {
namespace {

// Records the requests raised by TopRunManager as text of the form op(args), so a test can compare
// the exact call together with its arguments.
class SettingsPopupTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        requests = TopRunManager::onRequest.Add(
            [this](const std::string& op, const std::string& args) { sent.push_back(op + "(" + args + ")"); });
        ui->PushScreen("FrontUI");
        if (UISliderInController* slides = UISliderInController::Instance()) slides->SetStop(true);
        TopRunData& id = PlayerInfo::Instance().topRunData();
        id.playerName = "Runner7";
        id.country = "SE";
        PlayerInfo::Instance().SetHighestScore(4321);
        // Showing the front screen or setting the score may send requests of their own; they are
        // dropped so that a test sees just what it caused.
        sent.clear();
    }
    void TearDown() override {
        requests.Reset();
        InterfaceTest::TearDown();
    }
    SettingsPopup& Open() {
        ui->QueuePopup(SettingsPopup::screenName);
        auto* popup = dynamic_cast<SettingsPopup*>(ui->GetScreenFromCache(SettingsPopup::screenName));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Takes the player's own path: the click opens the panel and fills the field with the current
    // name, the typed text replaces it, and the submit closes the panel.
    void Rename(SettingsPopup& popup, const std::string& typed) {
        popup.OnChangeNameClick();
        popup.inputField->SetValue(typed);
        popup.SubmitNameClick();
    }
    // The newest notice sits at the back of the queue; an empty queue gives a marker that equals
    // none of the expected texts.
    static std::string LastNotice() {
        const auto& q = UISliderInController::Instance()->queue();
        return q.empty() ? "<none>" : q.back().payload;
    }
    std::vector<std::string> sent;
    engine::Connection requests;
};

TEST_F(SettingsPopupTest, ShowsTheNameTheBestScoreAndTheFlag) {
    SettingsPopup& popup = Open();
    EXPECT_EQ(popup.playerNameLbl->text(), "Runner7");
    EXPECT_EQ(popup.weeklyHighestScoreLbl->text(), "4321");
    EXPECT_EQ(popup.countrySpr->spriteName(), "SE@2x");
    EXPECT_FALSE(popup.playerNameLbl->supportEncoding()) << "a name from the server shows as typed";
    popup.OnChangeNameClick();
    EXPECT_EQ(popup.inputField->value(), "Runner7") << "the field starts with the current name";
    EXPECT_TRUE(popup.changeNamePanel->activeSelf());
    popup.OnChangeNameCloseClick();
    EXPECT_FALSE(popup.changeNamePanel->activeSelf());
}

TEST_F(SettingsPopupTest, ARenameSendsTheNameCleanedTrimmedAndBounded) {
    SettingsPopup& popup = Open();
    struct Case {
        const char* typed;
        const char* sends;  // none: nothing is sent
    };
    // Control characters are dropped and a line break inside a name becomes a space, so the last
    // row sends "Neo Runner". Outer spaces go too, and when nothing is left, as with the tab, 0x01
    // and 0x7F, no request is made at all.
    const Case cases[] = {
        {"  Neo  ", "UpdateUserName(\"Neo\")"},
        {"   ", nullptr},
        {"", nullptr},
        {"\t\x01\x7F", nullptr},
        {"Ne\x02o\nRunner", "UpdateUserName(\"Neo Runner\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sent.clear();
        Rename(popup, c.typed);
        // The panel closes whether or not there was a name to send.
        EXPECT_FALSE(popup.changeNamePanel->activeSelf());
        if (c.sends)
            EXPECT_EQ(sent, (std::vector<std::string>{c.sends}));
        else
            EXPECT_TRUE(sent.empty());
    }
    // Longer than a name may be: the field stops at 16 characters, and so does what is sent.
    sent.clear();
    popup.OnChangeNameClick();
    popup.inputField->SetValue(std::string(30, 'x'));
    EXPECT_EQ(popup.inputField->value().size(), 16u);
    popup.SubmitNameClick();
    EXPECT_EQ(sent, (std::vector<std::string>{"UpdateUserName(\"" + std::string(16, 'x') + "\")"}));
    EXPECT_EQ(PlayerInfo::Instance().topRunData().playerName, "Runner7") << "no server confirmed it";
}

TEST_F(SettingsPopupTest, TheServersAnswerDecidesTheName) {
    SettingsPopup& popup = Open();
    // One rename serves the whole table: the listener is called directly with each reply, and the
    // submitted name, trimmed to "Neo", stays waiting through the refusals.
    Rename(popup, " Neo ");
    struct Case {
        const char* reply;
        const char* name;
        const char* notice;  // none: no notice
    };
    // The accepting reply has to come last, since it changes the stored name and the rows before
    // it expect "Runner7". Only a status at the top level counts; a text that breaks off right
    // after naming one gives "Return Data Error.", while an array passes silently.
    const Case cases[] = {
        {"", "Runner7", "Net Error."},
        {"[1,2]", "Runner7", nullptr},
        {R"({"msg":"see","x":{"status":1}})", "Runner7", nullptr},  // no status of its own
        {R"({"status":0,"msg":"Name taken"})", "Runner7", "Name taken"},
        {R"({"msg":"x","status")", "Runner7", "Return Data Error."},
        {R"({"status":1,"msg":"Done"})", "Neo", "Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Notices from earlier rows may still be queued, so silence is checked by an unchanged
        // length and not by an empty queue.
        const std::size_t before = UISliderInController::Instance()->queue().size();
        popup.SubmitNameClickListener(c.reply);
        EXPECT_EQ(PlayerInfo::Instance().topRunData().playerName, c.name);
        if (c.notice)
            EXPECT_EQ(LastNotice(), c.notice);
        else
            EXPECT_EQ(UISliderInController::Instance()->queue().size(), before);
    }
    EXPECT_EQ(popup.playerNameLbl->text(), "Neo");
}

TEST_F(SettingsPopupTest, ThePopupFadesInAndOut) {
    SettingsPopup& popup = Open();
    Frames(30);
    EXPECT_FLOAT_EQ(popup.panel->alpha(), 1);
    ui->ClosePopup();
    EXPECT_TRUE(popup.gameObject().activeSelf()) << "it fades out first";
    Frames(30);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // Hidden while its alpha is already 0.1: gone on the next frame.
    Open();
    // Sets up a popup closed while nearly transparent: the fade-out goes on from the current alpha
    // and does not start again from 1, so one frame finishes it.
    popup.panel->SetAlpha(0.1f);
    ui->ClosePopup();
    Frames(1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
