/*
 * Builds the notice views in code: one holder anchored to the top of the screen, and under it a
 * card for each kind of notice with its icons and labels. ViewObject makes the card, and
 * IconAndText or direct calls fill it. Pointers to the parts go into the view and a pointer to the
 * view into the controller, while the objects themselves live in the scene under the interface
 * root. The sounds are looked up last.
 */
#include "game/ui/UISlideInSetup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIDailyTimer.h"
#include "game/ui/UISliderInController.h"
#include "game/ui/UISlideInTaskSetHelper.h"
#include "game/ui/UISlideInViews.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec4;
using namespace uibuild;

const Vec4 card(0.07f, 0.09f, 0.16f, 0.93f);
const Vec4 gold = Rgb(255, 219, 0);

/// A view's panel: its origin is the card's top edge, so `posOn` is how far below the screen's top the
/// card starts.
template <class View>
View& ViewObject(Transform& anchor, const char* name, engine::UISprite** background = nullptr, float width = 380) {
    // 150 above the anchor is the default posOff, so the card is off screen from the moment it is
    // made.
    GameObject& o = Node(anchor, name, {0, 150});
    View& view = o.AddComponent<View>();
    // The card is 88 high and centred on -44, so it reaches from 0 down to -88. With the default
    // posOn of -15 it therefore starts 15 below the screen's top.
    engine::UISprite& bg = Sprite(o.transform(), "Card", {"panel", {0, -44}, {width, 88}, 0, card, engine::UISpriteType::Sliced});
    if (background) *background = &bg;
    return view;
}

engine::UILabel& Text(Transform& parent, const char* name, engine::Vec2 at, float width, int size = 26) {
    engine::UILabel& l = Label(parent, name, {"", at, {width, 76}, size, 3, Vec4(1.0f), engine::FontFace::Bold,
                                              engine::TextAlign::Left, 0.5f, 2});
    return l;
}

/// An icon and a two-line text: the shape most notices share.
engine::UILabel& IconAndText(Transform& t, const char* icon, const Vec4& tint = Vec4(1.0f)) {
    // Icon and text share y -44, the middle of the card. The icon, 52 wide around -148, covers
    // -174 to -122 and so stays inside the default card's left edge at -190.
    Sprite(t, "Icon", {icon, {-148, -44}, {52, 52}, 2, tint});
    return Text(t, "Text", {36, -44}, 286);
}

}  // namespace

void BuildSlideIns(GameObject& uiRoot, UISliderInController& controller) {
    engine::Scene& scene = uiRoot.scene();
    GameObject& holder = scene.CreateObject("SlideIns", &uiRoot.transform());
    holder.SetLayer(Layers::Instance()._2DOVERLAY);
    Panel(holder, 60);
    auto& anchor = holder.AddComponent<engine::UIAnchor>();
    // With the top edge as origin, positive y is above the screen and negative y on it, which is
    // what posOff and posOn rely on.
    anchor.side = engine::UIAnchor::Side::Top;
    controller.anchor = &anchor;
    Transform& a = holder.transform();

    auto& task = ViewObject<UISlideInTaskHelper>(a, "TaskSlide");
    task.line1 = &IconAndText(task.transform(), "check_on");
    controller.taskHelperSlide = &task;

    engine::UISprite* setBackground = nullptr;
    // The card's sprite is fetched through the extra argument, because this view, like the letters
    // view, keeps a pointer to its background.
    auto& set = ViewObject<UISlideInTaskSetHelper>(a, "TaskSetSlide", &setBackground, 300);
    Transform& s = set.transform();
    set.background = setBackground;
    set.line1 = &Label(s, "Line1", {"", {56, -48}, {150, 76}, 24, 3, Vec4(1.0f), engine::FontFace::Bold,
                                    engine::TextAlign::Center, 0.5f, 2});
    // The same box as the reward text, moved 2 right and 3 down and one depth lower, so it shows
    // as a shadow behind it. The two labels are separate and need the same text.
    set.lineRewardShadow = &Label(s, "LineRewardShadow", {"", {-78, -51}, {120, 64}, 50, 3, Vec4(0, 0, 0, 0.7f)});
    set.lineReward = &Label(s, "LineReward", {"", {-80, -48}, {120, 64}, 50, 4, gold});
    // The chest, coin and coin amount use the same left part of the card as the reward text, so
    // they would overlap it if shown together.
    set.superChest = &Sprite(s, "SuperChest", {"superChest", {-52, -46}, {64, 64}, 2});
    set.coinIcon = &Sprite(s, "CoinIcon", {"QRX_Icon_Coin", {-110, -46}, {40, 40}, 2});
    set.coinLabel = &Label(s, "CoinLabel", {"", {-56, -46}, {80, 40}, 30, 3, gold});
    controller.taskSetHelperSlide = &set;

    engine::UISprite* lettersBackground = nullptr;
    auto& letters = ViewObject<UISlideInLettersHelper>(a, "LettersSlide", &lettersBackground, 300);
    letters._slideInBackground = lettersBackground;
    letters._timerLabel = &Label(letters.transform(), "Timer", {"", {0, -44}, {340, 40}, 24, 3, Vec4(1.0f)});
    letters._timerLabel->SetOverflow(engine::UILabelOverflow::ResizeFreely);
    // The timer sits on the label's own object. Its prefix is read from the strings once, at this
    // point.
    letters._timerLabel->gameObject().AddComponent<UIDailyTimer>().prefix =
        Strings::Get(LanguageKey::DAILY_CHALLENGE_TOP_TITLE);
    controller.letterHelperSlide = &letters;

    auto& unlock = ViewObject<UISlideInUnlock>(a, "UnlockSlide");
    unlock.UnlockName = &IconAndText(unlock.transform(), "star", gold);
    controller.unlockSlide = &unlock;

    auto& error = ViewObject<UISlideInErrorMessage>(a, "ErrorMessageSlide");
    error.messageLabel = &IconAndText(error.transform(), "close", Rgb(240, 80, 70));
    controller.errorMessageSlide = &error;

    auto& brag = ViewObject<UISlideInBrag>(a, "BragSlide");
    // Two separate labels, at -30 and -62 around the card's middle, so each can be set by itself.
    // That is why this card doesn't use IconAndText.
    brag.firstLine = &Text(brag.transform(), "FirstLine", {36, -30}, 286, 24);
    brag.secondLine = &Text(brag.transform(), "SecondLine", {36, -62}, 286, 22);
    Sprite(brag.transform(), "Icon", {"trophy", {-148, -44}, {52, 52}, 2});
    controller.bragSlide = &brag;

    auto& offer = ViewObject<UISlideInOfferPayoutHelper>(a, "OfferPayoutSlide");
    offer._price = &IconAndText(offer.transform(), "coin");
    controller.offerPayoutHelperSlide = &offer;

    auto& bundle = ViewObject<UISlideInBundlesPack>(a, "BundlesPackSlide");
    // Built by hand because the view needs the icon as well, and IconAndText returns only the
    // label.
    bundle._iconPack = &Sprite(bundle.transform(), "Icon", {"gift", {-148, -44}, {52, 52}, 2});
    bundle._packNameLabel = &Text(bundle.transform(), "PackName", {36, -44}, 286);
    controller.bundlesPackSlide = &bundle;

    auto& tip = ViewObject<UISlideInTopRunTip>(a, "TopRunTipSlide");
    tip._tipLabel = &IconAndText(tip.transform(), "trophy");
    tip._tipLabel->SetSupportEncoding(false);  // leaderboard notices carry the server's own text
    controller.topRunTipSlide = &tip;

    auto& achievement = ViewObject<UISlideInAchievement>(a, "AchieveTipSlide");
    achievement._tipLabel = &IconAndText(achievement.transform(), "trophy");
    controller.achieveTipSlide = &achievement;

    // The catalogue is loaded before the two lookups that read from it.
    SoundCatalogue::Load();
    controller.slideInSound = SoundCatalogue::Info("slideIn");
    controller.slideInFanfare = SoundCatalogue::Info("slideInFanfare");
}

}  // namespace game
