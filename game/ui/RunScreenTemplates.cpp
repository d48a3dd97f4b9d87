// The templates of the run's screens: the HUD "IngameUI" with its power-up slot, the pause screen
// "PauseUI" and the task popup "Task_Popup". Laid out in UI units for a portrait window (480 wide).
#include "game/ui/RunScreenTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/HighestScoreHelper.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/SlideinPowerupButton.h"
#include "game/screens/SlideinPowerupHelper.h"
#include "game/screens/TaskPopup.h"
#include "game/screens/UIPowerupHandler.h"
#include "game/screens/UIPowerupHelper.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIButtonChangeScreen.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::UIAnchor;
using engine::Vec4;
using namespace uibuild;

const Vec4 gold = Rgb(255, 219, 0);
// Dark glass behind the HUD's numbers: they read over a bright sky as over a dark tunnel.
const Vec4 glass(0.04f, 0.06f, 0.12f, 0.55f);

/// A HUD number: bold, with a dark outline.
engine::UILabel& HudLabel(Transform& parent, std::string name, const LabelSpec& spec) {
    // The outline is added on the reference Label returns, and the same reference goes back to the
    // caller, who can keep its address in a screen's field.
    engine::UILabel& l = Label(parent, std::move(name), spec);
    l.SetEffectStyle(engine::UILabelEffect::Outline);
    l.SetEffectColor({0, 0, 0, 0.85f});
    return l;
}

// Gives a screen's root its answer to the back key: push the named screen. IngameUI names PauseUI
// and PauseUI names IngameUI, so repeated presses go back and forth between the run and its pause.
void BackKey(GameObject& root, const char* screen) {
    BackBtn& back = root.AddComponent<BackBtn>();
    back.screenChangeType = BackBtn::ScreenChangeType::PushScreen;
    back.ScreenNameToOpen = screen;
}

// ---- the HUD ----

void HudTopLeft(Transform& t, IngameScreen& hud) {
    GameObject& corner = Anchored(t, "TopLeft", UIAnchor::Side::TopLeft);
    hud.topLeft = corner.GetComponent<UIAnchor>();
    Transform& c = corner.transform();
    // The score card and the coin card share the top edge of a 480-unit-wide screen with the pause button.
    Sprite(c, "ScoreCard", {"panel", {116, -62}, {216, 108}, 1, glass, engine::UISpriteType::Sliced});
    hud.scoreLabel = &HudLabel(c, "ScoreLabel", {"000000", {116, -40}, {200, 56}, 44, 3, Vec4(1.0f)});
    hud.multiplierLabel = &HudLabel(c, "MultiplierLabel", {"x1", {116, -88}, {200, 40}, 32, 3, gold});
}

// Here x is negative, counted leftwards from the right edge. In a 480-unit width the pause button
// covers 394 to 470 and the coin card 244 to 388, which leaves 20 units after the score card's end
// at 224. Widening one of the three eats into these gaps.
void HudTopRight(Transform& t, IngameScreen& hud) {
    GameObject& corner = Anchored(t, "TopRight", UIAnchor::Side::TopRight);
    hud.topRight = corner.GetComponent<UIAnchor>();
    Transform& c = corner.transform();
    ButtonSpec pause;
    pause.position = {-48, -48};
    pause.size = {76, 76};
    pause.icon = "pause";
    pause.type = UIButtonOverlayOff::ButtonType::Tertiary;
    ButtonParts button = Button(c, "PauseButton", pause, {});
    auto& change = button.object->AddComponent<UIButtonChangeScreen>();
    change.screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushScreen;
    change.ScreenNameToOpen = "PauseUI";
    hud.pauseButton = button.object;
    // The shadow is found by name among c's children, so this must come after Button has built the
    // button, and the name must follow the button's own. When nothing is found the field keeps its
    // earlier value.
    if (Transform* shadow = c.Find("PauseButtonShadow")) hud.pauseButtonShadow = &shadow->gameObject();

    Sprite(c, "CoinCard", {"panel", {-164, -48}, {144, 60}, 1, glass, engine::UISpriteType::Sliced});
    Sprite(c, "CoinIcon", {"coin", {-212, -48}, {38, 38}, 2});
    hud.coinLabel = &HudLabel(c, "CoinLabel", {"0", {-146, -48}, {96, 48}, 32, 3, gold, engine::FontFace::Bold,
                                               engine::TextAlign::Right});

    // Points to beat: parked right of the edge, slides in below the coins.
    GameObject& widget = Node(c, "HighScore");
    // The pieces of the note hang from this one node, so moving the node slides them together. The
    // card, centred at -60 and 116 wide, covers -118 to -2 from it, and both texts start empty.
    HighestScoreHelper& best = widget.AddComponent<HighestScoreHelper>();
    Transform& w = widget.transform();
    // The card ends left of the widget's origin, so at its parked place it is wholly past the edge.
    best.background = &Sprite(w, "Card", {"panel", {-60, 0}, {116, 64}, 1, glass, engine::UISpriteType::Sliced});
    best.scoreType = &Label(w, "ScoreType", {"", {-60, 15}, {108, 24}, 17, 3, gold});
    best.points = &HudLabel(w, "Points", {"", {-60, -11}, {108, 34}, 27, 3, gold});
}

/// The board button: takes a hoverboard from stock while running.
void HudBoardButton(Transform& t, IngameScreen& hud) {
    Transform& side = Anchored(t, "BoardSide", UIAnchor::Side::Right, {-52, -40}).transform();
    ButtonSpec board;
    board.size = {80, 80};
    board.icon = "icon_helmet";
    board.type = UIButtonOverlayOff::ButtonType::Tertiary;
    // hud is a reference parameter, so capturing it by reference binds the callback to the screen
    // component itself and not to this call's frame. The callback stays valid as long as that
    // component does.
    Button(side, "BoardButton", board, [&hud] { hud.ThemeBtnClick(); });
}

void HudCentre(Transform& t, IngameScreen& hud) {
    Transform& centre = Node(t, "Countdown", {0, 60}).transform();
    hud.countdownStartingLabel = &HudLabel(centre, "CountdownStarting", {"", {0, 135}, {400, 50}, 36, 5, Vec4(1.0f)});
    hud.countdownLabel = &HudLabel(centre, "CountdownLabel", {"", {0, 0}, {200, 140}, 120, 5, gold});
    // Both labels are switched off as components while their objects stay active, so showing the
    // countdown means enabling the labels. The tip below is different: its whole object is
    // deactivated, which takes the card and the picture with it.
    hud.countdownLabel->SetEnabled(false);
    hud.countdownStartingLabel->SetEnabled(false);

    GameObject& tip = Anchored(t, "LeanTip", UIAnchor::Side::Bottom, {0, 200});
    Sprite(tip.transform(), "TiltCard", {"panel", {0, 0}, {200, 90}, 1, glass, engine::UISpriteType::Sliced});
    Sprite(tip.transform(), "Tilt", {"tilt", {0, 0}, {150, 75}, 2});
    tip.SetActive(false);
    hud.leanTip = &tip;
}

/// The slide-in buttons of the headstart and the score booster, parked left of the screen.
void HudSlideIns(Transform& t, IngameScreen& hud) {
    GameObject& left = Anchored(t, "SlideinPowerups", UIAnchor::Side::Left, {0, -60});
    SlideinPowerupHelper& helper = left.AddComponent<SlideinPowerupHelper>();
    hud.slideinPowerupHelper = &helper;
    // The order matters: powerupButtons gets the headstart at index 0 and the score booster at
    // index 1. The icon's name also becomes part of the object's name.
    for (const char* icon : {"icon_headstart2000", "icon_scorebooster"}) {
        // The background is 92 wide and centred 100 left of the screen's edge, so it covers -146
        // to -54 and stays out of view. Both buttons start on this same spot, 158 units above the
        // middle (218 - 60).
        GameObject& b = Node(left.transform(), std::string("SlideinButton_") + icon, {-100, 218});
        SlideinPowerupButton& button = b.AddComponent<SlideinPowerupButton>();
        button._background = &Sprite(b.transform(), "Background", {"button", {0, 0}, {92, 92}, 10,
                                                                   SlideinPowerupButton::INACTIVE_BUTTON_BACKGROUND_COLOR,
                                                                   engine::UISpriteType::Sliced});
        // The button's own object takes the clicks, sized to the background below it.
        b.AddComponent<engine::UICollider>();
        Sprite(b.transform(), "Icon", {icon, {0, 4}, {64, 64}, 11});
        Sprite(b.transform(), "AmountBack", {"circle", {30, -30}, {34, 34}, 12, Rgb(230, 40, 40)});
        button._amount = &Label(b.transform(), "Amount", {"0", {30, -30}, {34, 30}, 20, 13, Vec4(1.0f)});
        helper.powerupButtons.push_back(&button);
    }
}

void HudSkill(Transform& t, IngameScreen& hud) {
    GameObject& corner = Anchored(t, "Skill", UIAnchor::Side::BottomRight, {-74, 96});
    Transform& c = corner.transform();
    Sprite(c, "MeterBack", {"circle", {0, 0}, {100, 100}, 1, Vec4(0.04f, 0.06f, 0.12f, 0.6f)});
    engine::UISprite& ring = Sprite(c, "Meter", {"ring", {0, 0}, {100, 100}, 3, Rgb(120, 230, 60)});
    // A filled sprite shows only the part given by its fill amount, here swept round a full
    // circle. Starting at 0 leaves the meter empty; 0.25 would show a quarter of the ring.
    ring.SetType(engine::UISpriteType::Filled);
    ring.SetFillDirection(engine::UIFillDirection::Radial360);
    ring.SetFillAmount(0);
    hud.PowerCenter = &ring;
    hud.SkillIcon = &Sprite(c, "SkillIcon", {"shield", {0, 0}, {58, 58}, 4});
    hud.TwinkleObj1 = &hud.SkillIcon->gameObject();
    hud.TwinkleObj2 = &ring.gameObject();
    // The glow is 124 across at depth 2, between the dark disc and the 100-unit ring, so it stands
    // out 12 units around the meter. The object is deactivated below, yet the stored helper
    // pointer remains valid for switching it on.
    GameObject& effect = Node(c, "SkillEffect");
    Sprite(effect.transform(), "Glow", {"ring", {0, 0}, {124, 124}, 2, Rgb(255, 240, 120, 0.8f)});
    hud.SkillEffect = &effect.AddComponent<PaticlesHelper>();
    effect.SetActive(false);
    hud.EffectAnimation = &corner.AddComponent<engine::Animation>();
    hud.CanUserSkillSound = SoundCatalogue::Info("skillReady");
    // The field bottonRight points at the hint's object, not at the corner it stands in. Unlike
    // the effect above, the hint is left active here.
    GameObject& hint = Node(c, "BottomRight");
    HudLabel(hint.transform(), "DoubleTapHint", {"Double tap!", {-24, 72}, {150, 34}, 24, 5, Vec4(1.0f)});
    hud.bottonRight = &hint;
}

GameObject& IngameHud(Transform* parent) {
    IngameScreen* hud = nullptr;
    // ScreenRoot fills in hud, so it must run before the helpers, which dereference it. They add
    // widgets under t and store in the component the ones it works with.
    GameObject& root = ScreenRoot(parent, "IngameUI", Layers::Instance()._2DGUI, 5, hud);
    Transform& t = root.transform();
    HudTopLeft(t, *hud);
    HudTopRight(t, *hud);
    HudCentre(t, *hud);
    HudBoardButton(t, *hud);
    HudSlideIns(t, *hud);
    HudSkill(t, *hud);
    Node(t, "PowerupSlots").AddComponent<UIPowerupHandler>();
    BackKey(root, "PauseUI");
    return root;
}

/// One slot of the power-up column: the icon on a dark disc and the bar of its time left beside it.
GameObject& PowerupSlot(Transform* parent) {
    GameObject& root = engine::Scene::Current().CreateObject("PowerupSlot", parent);
    // A slot takes over its parent's layer, since it is created directly in the scene and not
    // through ScreenRoot, which is given a layer. With no parent it keeps the layer CreateObject
    // gave it.
    if (parent) root.SetLayer(parent->gameObject().layer());
    UIPowerupHelper& slot = root.AddComponent<UIPowerupHelper>();
    GameObject& container = Node(root.transform(), "Container");
    slot.container = &container;
    Transform& c = container.transform();
    slot.iconBG = &Sprite(c, "IconBG", {"circle", {0, 0}, {64, 64}, 20, Vec4(0.04f, 0.06f, 0.12f, 0.65f)});
    slot.icon = &Sprite(c, "Icon", {"white", {0, 0}, {54, 54}, 21});
    // The bar's back is 74 wide and centred at 72, so it starts at 35, 3 units past the disc's
    // edge at 32. The fill is 66 by 10 inside 74 by 18, which leaves a border of 4 units all
    // round.
    GameObject& bar = Node(c, "Bar", {72, 0});
    Sprite(bar.transform(), "BarBack", {"panel", {0, 0}, {74, 18}, 20, glass, engine::UISpriteType::Sliced});
    engine::UISprite& fill = Sprite(bar.transform(), "BarFill", {"white", {0, 0}, {66, 10}, 21, Rgb(120, 230, 60)});
    fill.SetType(engine::UISpriteType::Filled);
    fill.SetFillDirection(engine::UIFillDirection::Horizontal);
    engine::UIProgressBar& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.foregroundWidget = &fill;
    slot.slider = &progress;
    return root;
}

// ---- the task rows of the pause screen and the task popup ----

/// `rightMargin` keeps the texts clear of what sits at the rows' right end (the popup's skip buttons).
void TaskRowWidgets(Transform& t, TaskRows& rows, float top, float width, int depth, float rightMargin = 0) {
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows step down by 100 and cards are 88 high, so 12 units stay free between them. A top
        // of 190 gives rows at 190, 90 and -10. The popup's skip buttons repeat this step, so both
        // have to change together.
        const float y = top - static_cast<float>(i) * 100;
        Transform& row = Node(t, "Task" + std::to_string(i + 1), {0, y}).transform();
        Sprite(row, "Card", {"panel", {0, 0}, {width, 88}, depth, Vec4(1.0f), engine::UISpriteType::Sliced});
        GameObject& box = Node(row, "CheckBox", {-width / 2 + 46, 0});
        Sprite(box.transform(), "Off", {"check_off", {0, 0}, {50, 50}, depth + 1});
        engine::UISprite& tick = Sprite(box.transform(), "On", {"check_on", {0, 0}, {50, 50}, depth + 2});
        engine::UIToggle& toggle = box.AddComponent<engine::UIToggle>();
        toggle.activeSprite = &tick;
        rows.CheckBox[i] = &toggle;
        // The number stands on the same spot as the check box and above it, so the two overlap
        // whenever both are shown.
        rows.Number[i] = &Label(row, "Number", {"", {-width / 2 + 46, 0}, {40, 40}, 28, depth + 3, ink});
        // The margin narrows the label and moves its centre left by half as much, so its left edge
        // stays put. For the popup, width 400 and margin 44 give a 244-wide label centred at 16,
        // from -106 to 138, clear of the skip button that begins at 152.
        rows.Label[i] = &Label(row, "Label", {"", {38 - rightMargin / 2, 0}, {width - 112 - rightMargin, 76}, 25, depth + 3, ink, engine::FontFace::Bold,
                                              engine::TextAlign::Left, 0, 2});
    }
}

void GoalWidgets(Transform& t, TaskRows& rows, float y, int depth) {
    // The number and the chest share the position y, so one takes the other's place. The chest
    // starts inactive, and the label is what is active at first.
    rows.GoalLabel = &HudLabel(t, "GoalLabel", {"", {0, y}, {200, 80}, 66, depth, gold});
    rows.goalLabelLine2 = &Label(t, "GoalLabelLine2", {"", {0, y - 52}, {300, 36}, 28, depth, ink});
    rows.goalSprite = &Sprite(t, "GoalSprite", {"superChest", {0, y}, {92, 92}, depth});
    rows.goalSprite->gameObject().SetActive(false);
}

GameObject& PauseUi(Transform* parent) {
    PauseScreen* pause = nullptr;
    GameObject& root = ScreenRoot(parent, "PauseUI", Layers::Instance()._2DGUI, 5, pause);
    root.AddComponent<UIPanelStaticDelayer>();
    Transform& t = root.transform();
    Transform& top = Anchored(t, "Top", UIAnchor::Side::Top, {0, -40}).transform();
    Label(top, "Title", {Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE), {0, -60}, {400, 70}, 56, 5, ink});
    SoundSwitch(Anchored(t, "TopRight", UIAnchor::Side::TopRight).transform(), {-56, -56}, {72, 72}, 10);
    TaskRowWidgets(t, pause->rows, 190, 440, 2);
    pause->rewardLabel = &Label(t, "RewardLabel", {"", {0, -110}, {400, 40}, 30, 5, ink});
    GoalWidgets(t, pause->rows, -170, 5);

    Transform& bottom = Anchored(t, "Bottom", UIAnchor::Side::Bottom, {0, 150}).transform();
    ButtonSpec resume;
    resume.text = Strings::Get(LanguageKey::PAUSE_UI_RESUME);
    resume.position = {30, 0};
    resume.size = {270, 110};
    resume.icon = "play";
    resume.fontSize = 40;
    ButtonParts button = Button(bottom, "ResumeButton", resume, {});
    auto& change = button.object->AddComponent<UIButtonChangeScreen>();
    change.screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushScreen;
    change.ScreenNameToOpen = "IngameUI";
    ResumeButtonHelper& helper = button.object->AddComponent<ResumeButtonHelper>();
    // The label is shared: the helper and the screen hold the same pointer, so a text set through
    // one replaces what the other set.
    helper.label = button.label;
    pause->resumeBtnHelper = &helper;
    pause->resumeButtonLabel = button.label;

    ButtonSpec menu;
    menu.position = {-165, 0};
    menu.size = {86, 86};
    menu.icon = "back";
    menu.type = UIButtonOverlayOff::ButtonType::Tertiary;
    // The controller is looked up at the click, so the callback holds no pointer to it, and a
    // click without a controller does nothing.
    Button(bottom, "MenuButton", menu, [] {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->GoToMainMenuFromGame();
    });
    BackKey(root, "IngameUI");
    return root;
}

GameObject& TaskPopupUi(Transform* parent) {
    TaskPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "Task_Popup", Layers::Instance()._2DOVERLAY, 20, popup);
    root.AddComponent<UIPanelStaticDelayer>();
    PopupCard(root.transform(), {440, 760}, paper);
    TaskPopupContent(root.transform(), *popup);
    PopupCloseButton(root, {206, 366});
    return root;
}

}  // namespace

void TaskPopupContent(Transform& t, TaskPopup& popupRef) {
    TaskPopup* popup = &popupRef;
    popup->popupMainTitleLabel = &Label(t, "Title", {"", {0, 320}, {360, 60}, 50, 5, ink});
    popup->SetLabel = &Label(t, "SetLabel", {"", {0, 272}, {360, 36}, 26, 5, Rgb(90, 96, 120)});
    TaskRowWidgets(t, popup->rows, 180, 400, 4, 44);
    for (std::size_t i = 0; i < 3; ++i) {
        // Skip buttons are children of t, not of the rows, so hiding a row does not hide its
        // button. Their y repeats the rows' 180 minus 100 per row, and depth 8 lies over the rows,
        // which use 4 to 7.
        engine::UISprite& skip = Sprite(t, "Skip" + std::to_string(i + 1), {"video", {170, 180 - 100.0f * i}, {36, 36}, 8, Rgb(54, 137, 190)});
        skip.gameObject().AddComponent<engine::UICollider>();
        auto& click = skip.gameObject().AddComponent<engine::UIButton>();
        // i is copied, so each button reports its own row, 0 to 2; a reference to the loop
        // variable would dangle once the loop ends.
        click.onClick.AddForever([popup, i] { popup->OnClickSkip(static_cast<int>(i)); });
        skip.gameObject().SetActive(false);
        popup->skip[i] = &skip;
    }
    popup->progressSlider = &ProgressBar(t, "Progress", {0, -100}, {340, 30}, 4);
    popup->progressLabel = &Label(t, "ProgressLabel", {"", {0, -138}, {300, 32}, 24, 5, ink});
    popup->rewardLabel = &Label(t, "RewardLabel", {"", {0, -180}, {300, 32}, 26, 5, Rgb(90, 96, 120)});
    popup->RewardExplanationLine1 = &Label(t, "RewardLine1", {"", {-100, -230}, {180, 32}, 26, 5, ink});
    popup->RewardExplanationLine2 = &Label(t, "RewardLine2", {"", {-100, -262}, {180, 32}, 26, 5, ink});
    GoalWidgets(t, popup->rows, -236, 6);
    // GoalWidgets centres its pieces on x = 0, as on the pause screen; here the left half holds
    // the reward lines, so the goal moves 100 to the right. The labels keep their own heights,
    // -236 and -288, while the chest is placed outright and repeats the -236 passed above.
    for (engine::UILabel* l : {popup->rows.GoalLabel, popup->rows.goalLabelLine2})
        l->transform().SetLocalPosition(l->transform().localPosition() + engine::Vec3(100, 0, 0));
    popup->rows.goalSprite->transform().SetLocalPosition({100, -236, 0});
}

// The builder functions themselves are registered; each takes a parent transform and returns the
// root it built. The path is separate from the root's own name, such as PauseUI, which the
// change-screen buttons use.
void RegisterRunTemplates() {
    engine::Templates::Register("Prefabs/screens/IngameUI", IngameHud);
    engine::Templates::Register("Prefabs/HUD/PowerupSlot", PowerupSlot);
    engine::Templates::Register("Prefabs/screens/PauseUI", PauseUi);
    engine::Templates::Register("Prefabs/popups/Task_Popup", TaskPopupUi);
}

}  // namespace game
