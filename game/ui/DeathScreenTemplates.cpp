// The templates of the end of a run: the revive offer over the HUD, the game-over screen and the rating
// question. Laid out in UI units for a portrait window (480 wide).
#include "game/ui/DeathScreenTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/presentation/ScoreCounterSoundPlayer.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/NotificationIcons.h"
#include "game/screens/SaveMeButton.h"
#include "game/screens/SaveMePopup.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::UIAnchor;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

const Vec4 gold = Rgb(255, 219, 0);

// ---- the revive offer ----

GameObject& SaveMe(Transform* parent) {
    // ScreenRoot sets this pointer, so it has to run before anything below uses popup. The same
    // pattern opens the other two builders.
    SaveMePopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "SaveMePopup", Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    // A light dimmer: the run stays in view behind the offer.
    PopupCard(t, {400, 440}, paper, 0.35f);
    popup->saveMeButtonLabel = &Label(t, "Title", {"", {0, 170}, {360, 64}, 52, 5, ink});

    // The ring, its back and the key share one node, so they can be moved or hidden together.
    GameObject& clock = Node(t, "Clock", {0, 52});
    Sprite(clock.transform(), "ClockBack", {"circle", {0, 0}, {150, 150}, 3, Rgb(60, 66, 96)});
    engine::UISprite& ring = Sprite(clock.transform(), "ClockRing", {"ring", {0, 0}, {150, 150}, 4, Rgb(110, 210, 255)});
    // The fill direction matters only for a filled sprite. With both set, the ring can be drawn as
    // a part of the full turn, while the back and the key stay whole. That is why only the ring is
    // given to the clock component.
    ring.SetType(engine::UISpriteType::Filled);
    ring.SetFillDirection(engine::UIFillDirection::Radial360);
    Sprite(clock.transform(), "ClockKey", {"key", {0, 0}, {84, 84}, 5});
    popup->saveMeAnimateClock = &clock.AddComponent<SaveMeAnimateClock>();
    popup->saveMeAnimateClock->clockSprite = &ring;

    // Each accept button stands in a holder, so hiding or moving it takes its shadow along.
    GameObject& keys = Node(t, "UseKeysBtn", {-92, -88});
    ButtonSpec keySpec;
    // Shown until something writes another price through saveMePrice, which is given this button's
    // label below.
    keySpec.text = "1";
    keySpec.icon = "key";
    keySpec.size = {170, 90};
    keySpec.fontSize = 40;
    // The click handler is left empty here because the component that answers the click lives on
    // the button's own object, which exists only once Button returns. The handler is therefore
    // added afterwards, and its captured reference is good for as long as that component exists.
    ButtonParts keyButton = Button(keys.transform(), "KeysButton", keySpec, {});
    SaveMeButton& keysAccept = keyButton.object->AddComponent<SaveMeButton>();
    keysAccept.saveMePrice = keyButton.label;
    keysAccept.saveMePopup = popup;
    keyButton.button->onClick.AddForever([&keysAccept] { keysAccept.OnClick(); });
    popup->UseKeysBtn = &keys;

    // Mirrors the key button at x = -92. The centres are 184 apart and each button is 170 wide,
    // which leaves a gap of 14; widening either one eats into it.
    GameObject& video = Node(t, "WatchVideoBtn", {92, -88});
    ButtonSpec videoSpec;
    videoSpec.text = Strings::Get(LanguageKey::BOARD_SCREEN_FREE);
    videoSpec.icon = "video";
    videoSpec.size = {170, 90};
    videoSpec.fontSize = 34;
    videoSpec.type = UIButtonOverlayOff::ButtonType::Tertiary;
    ButtonParts videoButton = Button(video.transform(), "VideoButton", videoSpec, {});
    // The same component class as on the key button, but the click goes to WatchVideoOnClick and
    // saveMePrice keeps its default, since this button shows a fixed word and no price.
    SaveMeButton& videoAccept = videoButton.object->AddComponent<SaveMeButton>();
    videoAccept.saveMePopup = popup;
    videoButton.button->onClick.AddForever([&videoAccept] { videoAccept.WatchVideoOnClick(); });
    popup->WatchVideoBtn = &video;

    ButtonParts cancel = CloseButton(t, {176, 196}, {}, "CancelButton");
    SaveMeCancelButton& decline = cancel.object->AddComponent<SaveMeCancelButton>();
    decline.saveMePopup = popup;
    cancel.button->onClick.AddForever([&decline] { decline.OnClick(); });

    ButtonSpec store;
    store.text = Strings::Get(LanguageKey::COIN_SCREEN_STORE);
    store.icon = "gem";
    store.position = {0, -180};
    store.size = {200, 64};
    store.fontSize = 28;
    store.type = UIButtonOverlayOff::ButtonType::Tertiary;
    ButtonParts storeButton = Button(t, "StoreButton", store, {});
    // Unlike the accept and cancel components, this one is given no pointer to the popup.
    SaveMeCoinScreenButton& detour = storeButton.object->AddComponent<SaveMeCoinScreenButton>();
    storeButton.button->onClick.AddForever([&detour] { detour.OnClick(); });

    BackBtn& back = root.AddComponent<BackBtn>();
    // The back key has a case of its own for this popup, where the rating popup uses the general
    // ClosePopup.
    back.screenChangeType = BackBtn::ScreenChangeType::SaveMePopup;
    return root;
}

// ---- game over ----

void CountRow(Transform& t, const char* name, const char* icon, float y, engine::UILabel*& label, const Vec4& colour) {
    Sprite(t, std::string(name) + "Card", {"panel", {0, y}, {300, 70}, 2, Rgb(255, 255, 255, 0.9f), engine::UISpriteType::Sliced});
    Sprite(t, std::string(name) + "Icon", {icon, {-110, y}, {50, 50}, 3});
    label = &Label(t, name, {"0", {30, y}, {200, 56}, 44, 4, colour, engine::FontFace::Bold, engine::TextAlign::Right});
}

// Builds the screen from the top down and hands the parts that change later to GameOverScreen
// through its fields. A part that is renamed or rebuilt must still be assigned there, as the
// screen reaches it by pointer.
GameObject& GameOver(Transform* parent) {
    GameOverScreen* screen = nullptr;
    GameObject& root = ScreenRoot(parent, "GameoverUI", Layers::Instance()._2DGUI, 5, screen);
    Transform& t = root.transform();
    ScoreCounterSoundPlayer& ticks = root.AddComponent<ScoreCounterSoundPlayer>();
    (void)ticks;
    screen->highScoreClip = SoundCatalogue::Info("highscore");

    // The positions below are relative to this anchor, so the title and score keep their distance
    // from the top edge at any window height.
    Transform& top = Anchored(t, "Top", UIAnchor::Side::Top, {0, -40}).transform();
    Label(top, "Title", {"Game Over", {0, -50}, {400, 80}, 62, 5, ink});
    Label(top, "ScoreTitle", {"Score", {0, -130}, {300, 40}, 30, 5, Rgb(90, 96, 120)});
    // The screen's one badge: a new high score waits to be seen.
    engine::UISprite& badge = Sprite(top, "Badge0", {"badge", {62, -120}, {28, 28}, 8});
    // Hidden until it is needed. NotificationIcons gets the object rather than the sprite, so it
    // can switch the whole badge on and off.
    badge.gameObject().SetActive(false);
    root.AddComponent<NotificationIcons>().iconSprs = {&badge.gameObject()};
    screen->scoreLabel = &Label(top, "ScoreLabel", {"0", {0, -190}, {420, 90}, 80, 5, ink});
    // Card, trophy and text hang from one node so that the pop animation scales and turns them as
    // a single piece. The card sits at the node's origin, so the tag grows about its card's
    // middle.
    GameObject& tag = Node(top, "HighScoreTag", {0, -258});
    Sprite(tag.transform(), "TagCard", {"panel", {0, 0}, {260, 54}, 5, gold, engine::UISpriteType::Sliced});
    Sprite(tag.transform(), "Trophy", {"trophy", {-98, 0}, {40, 40}, 6});
    Label(tag.transform(), "TagLabel", {"New best!", {18, 0}, {200, 44}, 32, 7, ink});
    screen->highScoreTag = &tag;
    // The new best's clip: the tag pops in over its size and settles with a wobble.
    static const auto pop = [] {
        // Built on the first call only and then shared by each later game-over screen, so changing
        // the clip at run time would change it for all of them.
        auto c = std::make_shared<engine::AnimationClip>("highScorePop");
        // Holds the last keys once the clip has run out. Those are scale 1 and angle 0, so the tag
        // rests exactly as it was laid out.
        c->wrapMode = engine::WrapMode::ClampForever;
        // The scale runs 0.2, 1.25, 0.92, 1 while the turn runs -12, 6, 0 degrees. Both tracks end
        // at 0.6 seconds; to change the length, move both last keys.
        c->AddScaleKey("", 0, {0.2f, 0.2f, 1});
        c->AddScaleKey("", 0.25f, {1.25f, 1.25f, 1});
        c->AddScaleKey("", 0.45f, {0.92f, 0.92f, 1});
        c->AddScaleKey("", 0.6f, {1, 1, 1});
        c->AddEulerKey("", 0, {0, 0, -12});
        c->AddEulerKey("", 0.3f, {0, 0, 6});
        c->AddEulerKey("", 0.6f, {0, 0, 0});
        return c;
    }();
    auto& popClip = tag.AddComponent<engine::Animation>();
    // Showing the tag must not start the clip by itself; it is played through highScoreAnimation.
    popClip.playAutomatically = false;
    popClip.AddClip(pop, pop->name);
    // AddClip makes the clip playable by name, while this makes it the default one.
    popClip.clip = pop;
    screen->highScoreAnimation = &popClip;


    CountRow(t, "CollectedCoinLabel", "coin", 60, screen->collectedCoinLabel, gold);
    // Has to follow CountRow, which sets the pointer. The dark outline keeps the gold digits
    // readable on the nearly white card; the darker blue of the gem row goes without.
    screen->collectedCoinLabel->SetEffectStyle(engine::UILabelEffect::Outline);
    screen->collectedCoinLabel->SetEffectColor({0.35f, 0.22f, 0, 1});
    CountRow(t, "CollectedGemLabel", "gem", -24, screen->collectedGemLabel, Rgb(40, 140, 210));

    // A holder again, so the screen can hide the button and its shadow through doubleBtnBox.
    GameObject& twice = Node(t, "DoubleCoins", {0, -120});
    ButtonSpec doubleSpec;
    doubleSpec.text = "x2";
    doubleSpec.icon = "video";
    doubleSpec.size = {200, 76};
    doubleSpec.fontSize = 36;
    doubleSpec.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(twice.transform(), "DoubleCoinsButton", doubleSpec, [screen] { screen->DoubleOnClick(); });
    screen->doubleBtnBox = &twice;

    GameObject& footAnchor = Anchored(t, "Bottom", UIAnchor::Side::Bottom, {0, 130});
    // Separate from the anchor, so the foot can slide while the anchor keeps its own place at the
    // bottom edge.
    GameObject& foot = Node(footAnchor.transform(), "Foot");
    ButtonSpec play;
    play.text = Strings::Get(LanguageKey::GAMEOVER_UI_PLAY);
    play.icon = "play";
    // Play spans x from -80 to 180 and Home from -206 to -114, so they stand 34 apart and fit
    // within the 240 units on either side of the middle.
    play.position = {50, 0};
    play.size = {260, 104};
    play.fontSize = 44;
    Button(foot.transform(), "PlayButton", play, [] { MainScreen::StartGame(); });
    ButtonSpec home;
    home.icon = "back";
    home.position = {-160, 0};
    home.size = {92, 92};
    home.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(foot.transform(), "HomeButton", home, [] {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushScreen("FrontUI");
    });
    screen->foot = &foot;
    // As a local y of the foot under an anchor 130 above the edge, this lies 190 below the window.
    // Play reaches only 52 above its centre, so nothing of it shows.
    screen->footOutPosY = -320;

    // Takes the taps while the labels count.
    GameObject& catcher = Node(t, "ClickCatcher");
    Panel(catcher, 30);
    Blocker(catcher.transform(), 0, 0);
    // Starts inactive, as it would otherwise take the taps meant for Play, Home and the doubling
    // button.
    catcher.SetActive(false);
    screen->ClickCatcherBox = &catcher;

    BackBtn& back = root.AddComponent<BackBtn>();
    back.screenChangeType = BackBtn::ScreenChangeType::PushScreen;
    // The same destination as the Home button; change the two together.
    back.ScreenNameToOpen = "FrontUI";
    return root;
}

// Asks for a rating, with two ways to put it off: the Later button closes the popup by name, and
// the back key closes it through BackBtn. Only the Rate button calls into RatingPopup.
GameObject& Rating(Transform* parent) {
    RatingPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "RatingPopup", Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    Blocker(t, 0, 0.6f);
    Sprite(t, "Card", {"panel", {0, 0}, {420, 330}, 2, paper, engine::UISpriteType::Sliced});
    Label(t, "Title", {Strings::Get(LanguageKey::POPUP_RATING_BIG_LABEL), {0, 110}, {380, 56}, 40, 5, ink});
    Label(t, "Text", {Strings::Get(LanguageKey::POPUP_RATING_PLEASE_LABEL), {0, 30}, {360, 90}, 26, 5, ink,
                      engine::FontFace::Regular, engine::TextAlign::Center, 0, 3});
    ButtonSpec later;
    later.text = Strings::Get(LanguageKey::POPUP_RATING_CANCEL_BUTTON_LABEL);
    later.position = {-96, -100};
    later.size = {170, 80};
    later.fontSize = 28;
    later.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(t, "LaterButton", later, [] {
        // The name must stay equal to the one given to ScreenRoot above and to the last part of
        // the registered path.
        if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("RatingPopup");
    });
    // Copies the finished Later button, so size and font size stay equal for both; only text,
    // position and type are replaced.
    ButtonSpec rate = later;
    rate.text = Strings::Get(LanguageKey::POPUP_RATING_RATE_BUTTON_LABEL);
    rate.position = {96, -100};
    rate.type = UIButtonOverlayOff::ButtonType::Primary;
    Button(t, "RateButton", rate, [popup] { popup->OkClicked(); });
    root.AddComponent<BackBtn>().screenChangeType = BackBtn::ScreenChangeType::ClosePopup;
    return root;
}

}  // namespace

// Only stores the builders under their paths; a popup or screen is built when its template is
// asked for. The builders are local to this source, so these paths are how other code reaches
// them. The store's templates are registered by this call as well.
void RegisterDeathTemplates() {
    engine::Templates::Register("Prefabs/popups/SaveMePopup", SaveMe);
    engine::Templates::Register("Prefabs/screens/GameoverUI", GameOver);
    engine::Templates::Register("Prefabs/popups/RatingPopup", Rating);
    RegisterStoreTemplates();
}

}  // namespace game
