#include "game/ui/RankTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweens.h"
#include "game/profile/Layers.h"
#include "game/screens/RankScreen.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/TopRunScrollView.h"
#include "game/services/TopRunReply.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

const Vec4 muted = Rgb(90, 96, 120);
const Vec4 goldTint = Rgb(255, 236, 150);

/// A label that shows text from the leaderboard (names): markup in it is shown as typed, never applied.
engine::UILabel& PlainLabel(Transform& parent, std::string name, const LabelSpec& spec) {
    engine::UILabel& label = Label(parent, std::move(name), spec);
    label.SetSupportEncoding(false);
    return label;
}

/// A sprite that takes drags for the list's scroll view.
void DragsTheList(engine::UISprite& sprite) {
    sprite.gameObject().AddComponent<engine::UICollider>();
    sprite.gameObject().AddComponent<engine::UIDragScrollView>();
}

// ---- cells ----

GameObject& RowCell(Transform* parent) {
    // One player's line, 430 wide and centred on its origin: medal, rank, name, score and flag
    // from left to right. The name grows from the left and the score from the right, so both stay
    // aligned down the list.
    GameObject& root = Child(parent, "TopRunCell");
    auto& cell = root.AddComponent<TopRunCell>();
    Transform& t = root.transform();
    DragsTheList(Sprite(t, "Back", {"panel", {0, 0}, {430, 40}, 1, Vec4(1.0f), engine::UISpriteType::Sliced}));
    cell.iconSpr = &Sprite(t, "Medal", {"icon_silver", {-192, 0}, {30, 30}, 3});
    cell.rankLbl = &Label(t, "Rank", {"", {-150, 0}, {46, 32}, 22, 3, ink});
    // The name is a player's own text, hence the label without markup; rank and score use ordinary
    // ones.
    cell.playerNamelbl = &PlainLabel(t, "Name", {"", {-22, 0}, {200, 32}, 22, 3, ink, engine::FontFace::Bold,
                                                  engine::TextAlign::Left});
    cell.scroeLbl = &Label(t, "Score", {"", {130, 0}, {110, 32}, 22, 3, muted, engine::FontFace::Bold,
                                        engine::TextAlign::Right});
    cell.coutrySpr = &Sprite(t, "Flag", {"", {192, 0}, {32, 24}, 3});
    return root;
}

GameObject& TierCell(Transform* parent) {
    GameObject& root = Child(parent, "TopRunTipCell");
    auto& cell = root.AddComponent<TopRunTipCell>();
    Transform& t = root.transform();
    // At alpha 0.01 this sprite is practically invisible. It is there to carry the collider, so
    // that a drag starting on a heading between the rows scrolls the list too.
    DragsTheList(Sprite(t, "Back", {"white", {0, 0}, {430, 36}, 1, Vec4(1, 1, 1, 0.01f)}));
    Transform& content = Node(t, "Content").transform();
    Transform& icons = Node(content, "GoldIcons").transform();
    Sprite(icons, "Left", {"icon_gold", {-120, 0}, {28, 28}, 3});
    Sprite(icons, "Right", {"icon_gold", {120, 0}, {28, 28}, 3});
    cell.title = &Label(content, "Title", {"", {0, 0}, {200, 32}, 24, 3, ink});
    // One colour for each medal tier, in the order gold, silver, bronze; the order matters to
    // whatever picks a colour by index.
    cell.titleColor = {Rgb(190, 130, 10), Rgb(110, 120, 140), Rgb(160, 90, 40)};
    return root;
}

GameObject& OwnCell(Transform* parent) {
    GameObject& root = Child(parent, "MyRankCell");
    auto& cell = root.AddComponent<MyRankCell>();
    Transform& t = root.transform();
    // Over the screen's card, in the screen's own panel.
    Sprite(t, "Back", {"panel", {0, 0}, {440, 72}, 3, goldTint, engine::UISpriteType::Sliced});
    // The dashes here and in the score are what the player sees until a real rank and score are
    // written.
    cell.rankLbl = &Label(t, "Rank", {"--", {-180, 0}, {64, 40}, 28, 4, ink});
    cell.userIcon = &Sprite(t, "Runner", {"char_slick", {-118, 0}, {52, 52}, 4});
    cell.userName = &PlainLabel(t, "Name", {"", {-4, 0}, {164, 36}, 24, 4, ink, engine::FontFace::Bold,
                                            engine::TextAlign::Left});
    cell.scoreLbl = &Label(t, "Score", {"-----", {126, 0}, {90, 36}, 24, 4, muted, engine::FontFace::Bold,
                                        engine::TextAlign::Right});
    cell.coutrySpr = &Sprite(t, "Flag", {"", {194, 0}, {34, 26}, 4});
    return root;
}

// ---- the leaderboard screen ----

GameObject& Leaderboard(Transform* parent) {
    // Filled by ScreenRoot through a reference. The tab handlers copy the pointer, so they have to
    // be made after that call.
    RankScreen* screen = nullptr;
    GameObject& root = ScreenRoot(parent, RankScreen::screenName, Layers::Instance()._2DGUI, 5, screen);
    Transform& t = root.transform();
    PopupCard(t, {460, 800}, paper, 0.45f);
    Label(t, "Title", {"Leaderboard", {-12, 354}, {330, 56}, 42, 5, ink});
    // Leaves by pushing "FrontUI", and does nothing while no screen controller exists. The BackBtn
    // below leads to the same screen, so the two have to be changed together.
    CloseButton(t, {206, 376}, [] {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushScreen("FrontUI");
    });
    BackBtn& back = root.AddComponent<BackBtn>();
    back.screenChangeType = BackBtn::ScreenChangeType::PushScreen;
    back.ScreenNameToOpen = "FrontUI";

    // One spec serves both tabs: after the first button is made, only text and position are
    // replaced, so size, font size and type carry over. ToggleGroupChange gets true for the board
    // and false for the medals.
    ButtonSpec tab;
    tab.text = "Board";
    tab.position = {-104, 290};
    tab.size = {196, 60};
    tab.fontSize = 26;
    tab.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(t, "BoardTab", tab, [screen] { screen->ToggleGroupChange(true); });
    tab.text = "Medals";
    tab.position = {104, 290};
    Button(t, "MedalsTab", tab, [screen] { screen->ToggleGroupChange(false); });

    // The board: its title and countdown, the own row, and the rows in a clipped list below.
    GameObject& board = Node(t, "HighScoreView");
    auto& view = board.AddComponent<TopRunScrollView>();
    Transform& b = board.transform();
    view.titleLbl = &Label(b, "BoardTitle", {"", {0, 232}, {400, 38}, 30, 5, ink});
    // The countdown sits in a node of its own and starts off, so the view can show or hide it
    // whole through `timeLeft`.
    GameObject& timeLeft = Node(b, "TimeLeft", {0, 198});
    view.timeLbl = &Label(timeLeft.transform(), "TimeLabel", {"", {0, 0}, {400, 30}, 22, 5, muted});
    timeLeft.SetActive(false);
    view.timeLeft = &timeLeft;
    // An empty place for the player's own row. It lies outside the list's node, so what is put
    // here stays still while the rows below scroll.
    view.myRankParent = &Node(b, "MyRank", {0, 144}).transform();
    GameObject& list = Node(b, "List", {0, 0});
    // Clipping applies to a whole panel, so the list has its own, at depth 6 just over the
    // screen's 5. Sharing the screen's panel would cut off the title and the tabs as well.
    engine::UIPanel& panel = Panel(list, 6);
    panel.SetClipping(engine::UIClipping::SoftClip);
    // Centre and size: the window spans y 110 down to -390, within the card's lower edge at -400.
    // The table begins at y 100, and at x -215, half the width of a 430 wide row.
    panel.SetBaseClipRegion({0, -140, 440, 500});
    list.AddComponent<engine::UIScrollView>();
    GameObject& table = Node(list.transform(), "Table", {-215, 100});
    auto& layout = table.AddComponent<engine::UITable>();
    layout.columns = 1;
    layout.padding = {0, 4};
    // Keeps the rows in the order given; in a ranking a reordering by the table would put places
    // and tier headings out of line.
    layout.sorted = false;
    view.table = &table.transform();
    screen->highScore = &view;

    // The medals.
    GameObject& medals = Node(t, "MedalView");
    auto& medalView = medals.AddComponent<MyMedalView>();
    Transform& m = medals.transform();
    medalView.titleLbl = &Label(m, "MedalTitle", {"", {0, 200}, {400, 44}, 34, 5, ink});
    // `amount` points at the label field of the medal view, not at a label, so the loop below can
    // store each new label in the right field.
    struct Tier {
        const char* name;
        const char* icon;
        const char* text;
        engine::UILabel** amount;
    };
    const Tier tiers[] = {{"Gold", "icon_gold", "Gold: weeks in places 1 to 3", &medalView.goldAmountLbl},
                          {"Silver", "icon_silver", "Silver: places 4 to 10", &medalView.sliverAmountLbl},
                          {"Bronze", "icon_bronze", "Bronze: places 11 to 20", &medalView.bronzeAmountLbl}};
    // Runs down by 124 for each tier: the rows, 104 high, sit at 96, -28 and -152 with gaps of 20.
    // After the loop it is -276, which puts the hint at -248, below the last row's edge at -204.
    // Another tier would push the hint down by itself.
    float y = 96;
    for (const Tier& tier : tiers) {
        Transform& row = Node(m, tier.name, {0, y}).transform();
        Sprite(row, "Back", {"panel", {0, 0}, {410, 104}, 3, Vec4(1.0f), engine::UISpriteType::Sliced});
        Sprite(row, "Icon", {tier.icon, {-160, 0}, {72, 72}, 5});
        Label(row, "Text", {tier.text, {-10, 0}, {210, 60}, 20, 5, muted, engine::FontFace::Regular,
                            engine::TextAlign::Left, 0, 2});
        *tier.amount = &Label(row, "Amount", {"0", {156, 0}, {80, 56}, 44, 5, ink});
        y -= 124;
    }
    Label(m, "Hint", {"Medals are given when a week ends.", {0, y + 28}, {400, 30}, 20, 5, muted,
                      engine::FontFace::Regular});
    screen->medal = &medalView;
    // The board is left on and the medals off, which matches the state of the "Board" tab when the
    // screen is first built.
    medals.SetActive(false);
    return root;
}

/// The loading popup's background: a press there closes it.
class LoadingArea final : public engine::Component, public engine::UIEventReceiver {
public:
    // Set right after the component is added; until then presses are ignored.
    RankLoadingPopup* popup = nullptr;
    // Passes on both the press and the release; telling them apart is left to the popup.
    void OnPress(bool pressed) override {
        if (popup) popup->OnPress(pressed);
    }
};

GameObject& Loading(Transform* parent) {
    RankLoadingPopup* popup = nullptr;
    // Depth 30 on the same layer as the settings popup's 20, so the loading popup is drawn over it
    // if both are open.
    GameObject& root = ScreenRoot(parent, RankLoadingPopup::screenName, Layers::Instance()._2DOVERLAY, 30, popup);
    Transform& t = root.transform();
    engine::UISprite& dim = Blocker(t, 0, 0.5f);
    // The background is given the popup to report to, and the popup gets the background object as
    // `bgBtn`; both links are needed for a tap beside the card to reach it.
    dim.gameObject().AddComponent<LoadingArea>().popup = popup;
    popup->bgBtn = &dim.gameObject();
    Sprite(t, "Card", {"panel", {0, 0}, {320, 150}, 2, paper, engine::UISpriteType::Sliced});
    Sprite(t, "Spinner", {"icon_gold", {0, 24}, {56, 56}, 4});
    Label(t, "Loading", {"Loading the board...", {0, -34}, {300, 34}, 26, 4, ink});
    engine::UILabel& tip = Label(t, "Tip", {"Tap anywhere to stop waiting", {0, -110}, {420, 32}, 22, 4, Vec4(1.0f),
                                            engine::FontFace::Bold, engine::TextAlign::Center, 0.7f});
    // Fades the tip in from 0 to 1 over 0.6 seconds. The tip's object is switched off at the end
    // of this function, so the fade has nothing to show before the popup turns it on.
    auto& fade = tip.gameObject().AddComponent<engine::TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.6f;
    popup->tipLbl = &tip;
    popup->ta = &fade;
    BackBtn& back = root.AddComponent<BackBtn>();
    back.screenChangeType = BackBtn::ScreenChangeType::ClosePopup;
    // The back key starts disabled and the tip starts hidden, so at first nothing offers a way out
    // of the wait. The popup holds `backKey`, `tipLbl` and `ta` to bring them in later.
    back.SetEnabled(false);
    popup->backKey = &back;
    tip.gameObject().SetActive(false);
    return root;
}

// ---- the settings popup ----

GameObject& Settings(Transform* parent) {
    SettingsPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, SettingsPopup::screenName, Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    PopupCard(t, {440, 500}, paper);
    Label(t, "Title", {"Settings", {-16, 205}, {330, 56}, 42, 5, ink});
    PopupCloseButton(root, {192, 220});
    Label(t, "NameCaption", {"Name", {-110, 130}, {150, 30}, 22, 5, muted, engine::FontFace::Regular,
                             engine::TextAlign::Left});
    // Shows a name the player typed, so markup in it must stay plain text, as in the leaderboard
    // rows.
    popup->playerNameLbl = &PlainLabel(t, "PlayerName", {"", {14, 96}, {300, 40}, 32, 5, ink, engine::FontFace::Bold,
                                                          engine::TextAlign::Left});
    popup->countrySpr = &Sprite(t, "Flag", {"", {-164, 96}, {40, 30}, 5});
    Label(t, "ScoreCaption", {"Best score", {-110, 40}, {150, 30}, 22, 5, muted, engine::FontFace::Regular,
                              engine::TextAlign::Left});
    Sprite(t, "Trophy", {"trophy", {-166, 6}, {36, 36}, 5});
    popup->weeklyHighestScoreLbl = &Label(t, "BestScore", {"0", {14, 6}, {300, 40}, 32, 5, ink, engine::FontFace::Bold,
                                                           engine::TextAlign::Left});
    ButtonSpec change;
    change.text = "Change name";
    change.position = {0, -80};
    change.size = {260, 72};
    change.fontSize = 28;
    change.type = UIButtonOverlayOff::ButtonType::Tertiary;
    // Opens the way to the rename panel, which is built below and starts hidden.
    Button(t, "ChangeNameButton", change, [popup] { popup->OnChangeNameClick(); });
    Label(t, "SoundCaption", {"Sound", {-110, -170}, {150, 30}, 22, 5, muted, engine::FontFace::Regular,
                              engine::TextAlign::Left});
    SoundSwitch(t, {40, -170}, {60, 60}, 6);

    // The rename panel over the card: a text field, OK and close.
    GameObject& panel = Node(t, "ChangeNamePanel");
    Transform& p = panel.transform();
    // Above the card's buttons (depths 10 to 13).
    Sprite(p, "Back", {"panel", {0, -50}, {400, 340}, 20, Rgb(226, 232, 246), engine::UISpriteType::Sliced});
    Label(p, "Prompt", {"Your new name", {0, 50}, {360, 34}, 26, 21, ink});
    engine::UISprite& field = Sprite(p, "NameInput", {"panel", {0, -10}, {340, 60}, 21, Vec4(1.0f), engine::UISpriteType::Sliced});
    // UIInput gets its presses through this collider; without it a tap on the field would not
    // start the typing.
    field.gameObject().AddComponent<engine::UICollider>();
    auto& input = field.gameObject().AddComponent<engine::UIInput>();
    input.label = &PlainLabel(field.transform(), "Text", {"", {0, 0}, {320, 44}, 28, 22, ink, engine::FontFace::Bold});
    input.defaultText = "Type a name";
    // The limit is the longest name a TopRunReply allows, so the field and the leaderboard share
    // one constant and cannot drift apart.
    input.characterLimit = static_cast<int>(TopRunReply::kMaxNameLength);
    // Submitting from the keyboard and pressing OK end in the same call. The text passed by the
    // event is ignored, as the popup has the field itself in `inputField`.
    input.onSubmit.AddForever([popup](const std::string&) { popup->SubmitNameClick(); });
    popup->inputField = &input;
    ButtonSpec ok;
    ok.text = "OK";
    ok.position = {-84, -110};
    ok.size = {150, 64};
    ok.fontSize = 28;
    // Has to be set by hand: the card's own buttons use depths 10 to 13, and at those this button
    // would be drawn behind the rename panel's back at 20.
    ok.depth = 24;
    Button(p, "SubmitNameButton", ok, [popup] { popup->SubmitNameClick(); });
    // The same spec again for Cancel, which inherits size, font size and the raised depth. The
    // Custom type goes with the red `fill`.
    ok.text = "Cancel";
    ok.position = {84, -110};
    ok.type = UIButtonOverlayOff::ButtonType::Custom;
    ok.fill = Rgb(214, 64, 52);
    Button(p, "CancelNameButton", ok, [popup] { popup->OnChangeNameCloseClick(); });
    popup->changeNamePanel = &panel;
    // Switched off last, with all its widgets in place, so the popup opens on the card and shows
    // the panel through `changeNamePanel`.
    panel.SetActive(false);
    return root;
}

}  // namespace

// Makes the builders reachable by path; nothing is built at this point. Code that asks for a
// template must use exactly these strings, so a renamed path has to be changed on both sides.
void RegisterRankTemplates() {
    engine::Templates::Register("Prefabs/screens/RankScreen", Leaderboard);
    engine::Templates::Register("Prefabs/popups/RankLoadingPopup", Loading);
    engine::Templates::Register("Prefabs/popups/SettingsPopup", Settings);
    engine::Templates::Register("Prefabs/UI/TopRunCell", RowCell);
    engine::Templates::Register("Prefabs/UI/TopRunTipCell", TierCell);
    engine::Templates::Register("Prefabs/UI/MyRankCell", OwnCell);
}

}  // namespace game
