/*
 * Builds the main menu, the exit and video popups, the double-skill picker with its card, and the
 * notebook background, and registers the builders by path. A builder creates its root under the
 * given parent, obtains the component that runs it, and stores in that component's fields the
 * widgets it works with later. Clicks run callbacks or go to UIButtonChangeScreen, which names a
 * screen or popup to open. RegisterAll is the entry point and also calls the registration of the
 * other template groups.
 */
#include "game/ui/ScreenTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/ChoicPowerUpPopUp.h"
#include "game/screens/EXITPopup.h"
#include "game/screens/MainScreen.h"
#include "game/screens/NotificationIcons.h"
#include "game/screens/RestorePurchaseHelper.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIButtonChangeScreen.h"
#include "game/ui/CelebrationTemplates.h"
#include "game/ui/DeathScreenTemplates.h"
#include "game/ui/ProgressionTemplates.h"
#include "game/ui/RankTemplates.h"
#include "game/ui/RunScreenTemplates.h"
#include "game/ui/ShopTemplates.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UIShadowHelper.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::UIAnchor;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

const Vec4 gold = Rgb(255, 226, 110);

/// A dark copy of an icon a little below it, so the icon reads over any part of the scene behind the bar.
void IconShadow(engine::UISprite& icon) {
    auto& helper = icon.gameObject().AddComponent<UISpriteShadowHelper>();
    // Position, sprite name, size and depth are copied from the icon now, so it must be fully set
    // up before this call. The shadow becomes the icon's sibling at one depth less: a coin icon at
    // depth 2 gets its shadow at 1, still over the bar's 0. The icon needs a parent, as it is
    // dereferenced.
    const engine::Vec3 at = icon.transform().localPosition();
    helper.shadow = &Sprite(*icon.transform().parent(), icon.gameObject().name + "Shadow",
                            {icon.spriteName().c_str(), {at.x + 2, at.y - 3},
                             {static_cast<float>(icon.width()), static_cast<float>(icon.height())}, icon.depth() - 1});
    helper.shadowOffset = {2, -3, 0};
    helper.shadowColor = Vec4(0, 0, 0, 0.45f);
}

GameObject& FrontScreen(Transform* parent) {
    MainScreen* screen = nullptr;
    // ScreenRoot sets screen, which is used from here on without a check. The callbacks below copy
    // the pointer instead of referring to this local variable, so they remain usable after the
    // function returns.
    GameObject& root = ScreenRoot(parent, "FrontUI", Layers::Instance()._2DGUI, 2, screen);
    Transform& t = root.transform();

    // Laid out to fit 480 x 720 units, the smallest the UI root gets: the title block hangs from the top
    // edge, the buttons stand about the middle, the runner takes the lower quarter, the gift a corner.
    // The wallet along the top edge.
    Transform& top = Anchored(t, "TopBar", UIAnchor::Side::Top).transform();
    // At 4000 units the bar is far wider than the 480-unit layout, so it spans wide windows
    // without being resized. Its centre 36 below the edge and its height of 72 make it touch the
    // edge exactly.
    Sprite(top, "Bar", {"white", {0, -36}, {4000, 72}, 0, Vec4(0.05f, 0.07f, 0.12f, 0.6f)});
    IconShadow(Sprite(top, "CoinIcon", {"coin", {-196, -36}, {46, 46}, 2}));
    screen->coinsLabel = &Label(top, "CoinsLabel", {"0", {-98, -36}, {140, 44}, 32, 3, gold, engine::FontFace::Bold,
                                                    engine::TextAlign::Left, 0.6f});
    IconShadow(Sprite(top, "KeyIcon", {"gem", {40, -36}, {46, 46}, 2}));
    screen->keysLabel = &Label(top, "KeysLabel", {"0", {138, -36}, {140, 44}, 32, 3, Rgb(150, 225, 255),
                                                  engine::FontFace::Bold, engine::TextAlign::Left, 0.6f});

    Transform& title = Anchored(t, "Title", UIAnchor::Side::Top, {0, -128}).transform();
    {
        // The title stands out from the picture on a deep shadow of its own under the label's soft one.
        engine::UILabel& front = Label(title, "TitleLabel", {"LANE RUNNER", {0, 0}, {460, 80}, 62, 5, gold,
                                                             engine::FontFace::Bold, engine::TextAlign::Center, 0.8f});
        auto& shadow = front.gameObject().AddComponent<UITextShadowHelper>();
        // The depth label is built empty and fully transparent; its colour and offset are handed
        // to the helper together with the front's colour. It lies at depth 4, one under the front,
        // and has the same box and type size so that the letters line up.
        shadow.shadow = &Label(title, "TitleDepth", {"", {0, -5}, {460, 80}, 62, 4, Vec4(0.0f)});
        shadow.shadowOffset = {0, -5, 0};
        shadow.frontColor = gold;
        shadow.shadowColor = Rgb(120, 64, 10, 0.9f);
    }
    screen->taglineLabel = &Label(title, "Tagline", {"Run, jump, roll and turn!", {0, -54}, {440, 36}, 24, 5, Vec4(1.0f),
                                                     engine::FontFace::Bold, engine::TextAlign::Center, 0.8f});

    Transform& best = Anchored(t, "HighScore", UIAnchor::Side::Top, {0, -256}).transform();
    Sprite(best, "Card", {"panel", {0, 0}, {330, 62}, 1, Vec4(0.08f, 0.1f, 0.18f, 0.72f), engine::UISpriteType::Sliced});
    Sprite(best, "Trophy", {"trophy", {-128, 0}, {42, 42}, 2});
    screen->highScoreLabel = &Label(best, "HighScoreLabel", {"", {22, 0}, {250, 42}, 28, 3, Vec4(1.0f),
                                                              engine::FontFace::Bold, engine::TextAlign::Center, 0.6f});

    // Either side of the best score: the settings (name, flag, sound) and the weekly leaderboard, which
    // opens as a screen by its own click (change-screen buttons do not lead there).
    ButtonSpec side;
    // One spec serves both buttons, with icon and position changed between the calls. At 208 from
    // the centre and 62 wide they reach 239, just within the 240 of a 480-unit width, and leave 12
    // units to the 330-wide card.
    side.size = {62, 62};
    side.type = UIButtonOverlayOff::ButtonType::Tertiary;
    side.icon = "gear";
    side.position = {-208, 0};
    ButtonParts settings = Button(best, "SettingsButton", side, {});
    auto& openSettings = settings.object->AddComponent<UIButtonChangeScreen>();
    openSettings.screenChangeType = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
    openSettings.ScreenNameToOpen = "SettingsPopup";
    side.icon = "icon_gold";
    side.position = {208, 0};
    Button(best, "RankButton", side, [] {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushScreen("RankScreen");
    });

    // Above the runner, who stands near the bottom edge in the menu and rummages there.
    Transform& start = Anchored(t, "Start", UIAnchor::Side::Center, {0, -4}).transform();
    ButtonSpec play;
    play.text = Strings::Get(LanguageKey::GAMEOVER_UI_PLAY);
    play.size = {300, 100};
    play.icon = "play";
    play.fontSize = 50;
    Button(start, "StartButton", play, [screen] { screen->TapStartOnClick(); });

    // The missions of the current set, and the sound switch at the end of the wallet.
    ButtonSpec tasks;
    tasks.text = Strings::Get(LanguageKey::FRONT_UI_TASKS);
    tasks.icon = "star";
    tasks.fontSize = 32;
    tasks.type = UIButtonOverlayOff::ButtonType::Tertiary;
    tasks.position = {-118, -102};
    tasks.size = {220, 76};
    ButtonParts tasksButton = Button(start, "TasksButton", tasks, {});
    auto& queue = tasksButton.object->AddComponent<UIButtonChangeScreen>();
    queue.screenChangeType = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
    queue.ScreenNameToOpen = "Task_Popup";
    // The double skill the HUD's meter fires in the next runs.
    ButtonSpec skills = tasks;
    // The copy takes over font size, button size and type from the tasks button, so a change there
    // alters both; only text, place and icon differ.
    skills.text = "Skill";
    skills.position = {118, -102};
    skills.icon = "shield";
    ButtonParts skillsButton = Button(start, "SkillButton", skills, {});
    auto& push = skillsButton.object->AddComponent<UIButtonChangeScreen>();
    push.screenChangeType = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
    push.ScreenNameToOpen = "ChoicPowerUpPopUp";
    SoundSwitch(top, {200, -36}, {56, 56}, 4);

    // The row of popups between the best score and the Play button; the two video gifts at its ends show
    // once the tutorial is done.
    Transform& row = Node(start, "PopupRow", {0, 116}).transform();
    // Builds one entry of the row. The holder stays at the row's origin and x goes into the button
    // and its caption, so the holder covers both and can be hidden or moved as one; scaling it
    // would work about the row's middle, not the button's. Buttons are 84 wide at steps of 90,
    // which leaves 6 units between them.
    auto rowButton = [&row](const char* name, const char* icon, float x, const std::string& caption) {
        ButtonSpec spec;
        spec.icon = icon;
        spec.position = {x, 0};
        spec.size = {84, 64};
        spec.type = UIButtonOverlayOff::ButtonType::Tertiary;
        GameObject& holder = Node(row, std::string(name) + "Holder");
        ButtonParts parts = Button(holder.transform(), name, spec, {});
        Label(holder.transform(), std::string(name) + "Caption", {caption, {x, -44}, {96, 22}, 17, 14, Vec4(1.0f),
                                                                  engine::FontFace::Bold, engine::TextAlign::Center, 0.8f});
        return std::pair<GameObject*, ButtonParts>(&holder, parts);
    };
    auto queueOnClick = [](ButtonParts& parts, const char* popup) {
        auto& queueIt = parts.object->AddComponent<UIButtonChangeScreen>();
        queueIt.screenChangeType = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
        queueIt.ScreenNameToOpen = popup;
    };
    auto [freeHolder, freeVideo] = rowButton("FreeVideoButton", "video", -180, Strings::Get(LanguageKey::BREADCRUMB_FREE_GIFT_LINE1));
    freeVideo.button->onClick.AddForever([screen] { screen->FreeViewOnClick(); });
    // The holder is what goes into objectsToTween, so the caption goes along with the button. Of
    // the five entries only the two gifts are listed there.
    screen->objectsToTween.push_back(freeHolder);
    auto [dailyHolder, daily] = rowButton("DailyButton", "star", -90, "Daily");
    queueOnClick(daily, "T_DPopup");
    auto [trophyHolder, trophies] = rowButton("AchievementsButton", "trophy", 0, "Trophies");
    queueOnClick(trophies, "AchievementPopup");
    auto [weeklyHolder, weekly] = rowButton("WeeklyButton", "check_on", 90, "Weekly");
    queueOnClick(weekly, "WeeklyPopUp");
    auto [giftHolder, gift] = rowButton("GiftButton", "gift", 180, "2 Gems");
    auto& restore = gift.object->AddComponent<RestorePurchaseHelper>();
    // The countdown text is a child of the gift button at depth 20 and starts empty. The helper
    // that keeps the pointer sits on that same button, so the two belong to one object tree.
    restore.FreeDelayTime = &Label(gift.object->transform(), "CoolDown", {"", {0, 0}, {84, 24}, 17, 20, Vec4(1.0f),
                                                                         engine::FontFace::Bold, engine::TextAlign::Center});
    restore.FreeDelayTime->SetEffectStyle(engine::UILabelEffect::Outline);
    restore.FreeDelayTime->SetEffectColor({0, 0, 0, 0.9f});
    // restore is itself a reference, so the callback binds to the component on the button and not
    // to a local that ends with this function.
    gift.button->onClick.AddForever([&restore] { restore.OnClick(); });
    screen->objectsToTween.push_back(giftHolder);
    (void)dailyHolder;
    (void)trophyHolder;
    (void)weeklyHolder;

    // The badges: 0 something affordable (by the wallet), 1 a task set completed (Tasks), 2 a new best
    // score (its card), 3 an achievement to claim (Trophies).
    auto badge = [](Transform& parent, const char* name, engine::Vec2 at) {
        // A badge starts hidden, and its object's address is returned, which is what iconSprs
        // holds. Depth 30 puts it over the captions at 14 and the gift's countdown at 20.
        engine::UISprite& b = Sprite(parent, name, {"badge", at, {30, 30}, 30});
        b.gameObject().SetActive(false);
        return &b.gameObject();
    };
    // The position in this list is the badge's number, so entries must not be reordered. Offsets
    // are measured in each parent's own space: (36, 28) in the row is near the upper right corner
    // of the Trophies button, which stands at x = 0 and is 84 by 64.
    root.AddComponent<NotificationIcons>().iconSprs = {
        badge(top, "Badge0", {-176, -20}), badge(start, "Badge1", {-14, -76}), badge(best, "Badge2", {156, 26}),
        badge(row, "Badge3", {36, 28})};

    // The shops and the packs of boards along the bottom edge, two each side of the runner.
    Transform& shops = Anchored(t, "Shops", UIAnchor::Side::Bottom, {0, 84}).transform();
    struct Shop {
        const char* name;
        const char* icon;
        const char* text;
        const char* screen;
        bool popup;
    };
    const Shop entries[] = {{"CharactersButton", "char_slick", "Runners", "CharacterScreen", false},
                            {"BoardsButton", "board", "Boards", "HelmScreen", false},
                            {"UpgradesButton", "icon_shield", "Upgrades", "UpgradesUI_shop", false},
                            {"PacksButton", "icon_helmet", "Packs", "HelmetPopup", true}};
    // One x per entry, read in step with the loop, so a new shop needs a new x or the index would
    // run past the end. The step from -96 to 96 leaves 108 units free between the inner buttons
    // for the runner.
    const float xs[] = {-192, -96, 96, 192};
    int at = 0;
    for (const Shop& e : entries) {
        const float x = xs[at++];
        ButtonSpec spec;
        spec.icon = e.icon;
        spec.position = {x, 0};
        spec.size = {84, 70};
        spec.type = UIButtonOverlayOff::ButtonType::Tertiary;
        ButtonParts b = Button(shops, e.name, spec, {});
        auto& open = b.object->AddComponent<UIButtonChangeScreen>();
        // Screens are pushed and popups queued: CharacterScreen goes by PushScreen, while
        // HelmetPopup, whose flag is true, goes by QueuePopup.
        open.screenChangeType = e.popup ? UIButtonChangeScreen::ScreenChangeType::QueuePopup
                                        : UIButtonChangeScreen::ScreenChangeType::PushScreen;
        open.ScreenNameToOpen = e.screen;
        Label(shops, std::string(e.name) + "Label", {e.text, {x, -50}, {96, 26}, 20, 14, Vec4(1.0f), engine::FontFace::Bold,
                                                     engine::TextAlign::Center, 0.8f});
    }
    return root;
}

GameObject& ExitPopup(Transform* parent) {
    EXITPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "EXITPopup", Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    PopupCard(t, {420, 310});
    Label(t, "Title", {Strings::Get(LanguageKey::QUIT_NATIVE_POPUP_TITLE), {0, 100}, {360, 60}, 46, 5, ink});
    Label(t, "Question", {Strings::Get(LanguageKey::QUIT_NATIVE_POPUP_TEXT), {0, 25}, {360, 80}, 28, 5, ink,
                          engine::FontFace::Regular, engine::TextAlign::Center, 0, 2});
    ButtonSpec cancel;
    cancel.text = Strings::Get(LanguageKey::QUIT_NATIVE_POPUP_BTN_RETURN);
    // Both answers in one type size, which the longer one fits.
    cancel.position = {-100, -88};
    // Two buttons 192 wide at -100 and 100 cover -196 to -4 and 4 to 196, so they stand 8 units
    // apart and 14 inside the edges of the 420-wide card.
    cancel.size = {192, 84};
    cancel.fontSize = 24;
    Button(t, "CancelButton", cancel, [popup] { popup->Close(); });
    // The copy is made after size and font size are set, so both answers share them. Text, place
    // and type are replaced below, and the Custom type comes with a fill colour of its own.
    ButtonSpec quit = cancel;
    quit.text = Strings::Get(LanguageKey::QUIT_NATIVE_POPUP_BTN_QUIT);
    quit.position = {100, -88};
    quit.type = UIButtonOverlayOff::ButtonType::Custom;
    quit.fill = Rgb(214, 64, 52);
    Button(t, "QuitButton", quit, [popup] { popup->EXit(); });
    // Back is set to close the popup, so it counts as staying in the game.
    root.AddComponent<BackBtn>().screenChangeType = BackBtn::ScreenChangeType::ClosePopup;
    return root;
}

GameObject& WatchVideoPopup(Transform* parent) {
    WatchFreeViewPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "WatchVideoPopup", Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    PopupCard(t, {420, 420});
    Label(t, "Title", {Strings::Get(LanguageKey::BREADCRUMB_FREE_GIFT_LINE1) + " " +
                           Strings::Get(LanguageKey::BREADCRUMB_FREE_GIFT_LINE2),
                       {0, 160}, {360, 60}, 46, 5, ink});
    Sprite(t, "GiftIcon", {"gift", {0, 60}, {110, 110}, 5});
    Label(t, "Text", {Strings::Get(LanguageKey::LOCAL_NOTIFICATION_MESSAGE_DAILY_VIDEO), {0, -40}, {360, 80}, 28, 5, ink,
                      engine::FontFace::Regular, engine::TextAlign::Center, 0, 2});
    ButtonSpec watch;
    watch.text = Strings::Get(LanguageKey::BOARD_SCREEN_FREE);
    watch.position = {0, -140};
    watch.size = {240, 88};
    watch.icon = "video";
    watch.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(t, "WatchButton", watch, [popup] { popup->OnFreeViewClick(); });
    PopupCloseButton(root, {196, 196});
    return root;
}

/// One double skill: icon, name and description on the left; the use button, the chosen mark or what
/// unlocks it on the right.
GameObject& DoubleSkillCard(Transform* parent) {
    // The card is not a screen, so its root comes from Child and its component is added by hand,
    // with no ScreenRoot and no layer named here.
    GameObject& root = Child(parent, "DoubleSkillCard");
    auto& card = root.AddComponent<ChoicPoweUpButton>();
    Transform& t = root.transform();
    Sprite(t, "Back", {"panel", {0, 0}, {400, 104}, 3, Rgb(226, 232, 246), engine::UISpriteType::Sliced});
    Sprite(t, "IconBack", {"circle", {-152, 0}, {80, 80}, 4, Rgb(44, 60, 110)});
    card.SkillIcon = &Sprite(t, "Icon", {"shield", {-152, 0}, {60, 60}, 5});
    card.SkillName = &Label(t, "Name", {"", {-13, 24}, {190, 36}, 26, 5, ink, engine::FontFace::Bold, engine::TextAlign::Left});
    card.SkillDesCription = &Label(t, "Description", {"", {-8, -16}, {200, 52}, 19, 5, Rgb(80, 86, 110),
                                                      engine::FontFace::Regular, engine::TextAlign::Left, 0, 2});
    card.SkillUnLock = &Label(t, "Requires", {"", {142, 0}, {110, 84}, 18, 5, Rgb(176, 58, 46), engine::FontFace::Bold,
                                              engine::TextAlign::Center, 0, 3});
    // The use button, the chosen mark and the unlock text share the card's right end. They are all
    // built active, so choosing the one that shows is left to the card's component.
    GameObject& use = Node(t, "Use", {138, 0});
    ButtonSpec spec;
    spec.text = "Use";
    spec.size = {104, 60};
    spec.fontSize = 28;
    spec.depth = 6;
    ButtonParts button = Button(use.transform(), "UseSkill", spec, [&card] { card.OnClickUserSkill(); });
    card.SkillUse = &use;
    card.useButton = button.object;
    GameObject& chosen = Node(t, "Chosen", {138, 0});
    Sprite(chosen.transform(), "Check", {"check_on", {0, 10}, {48, 48}, 6});
    Label(chosen.transform(), "ChosenLabel", {"Chosen", {0, -28}, {110, 28}, 20, 6, Rgb(60, 140, 50)});
    card.chosenMark = &chosen;
    return root;
}

GameObject& ChoicePopup(Transform* parent) {
    ChoicPowerUpPopUp* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "ChoicPowerUpPopUp", Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    PopupCard(t, {440, 760}, paper);
    Label(t, "Title", {"Double Skill", {0, 320}, {320, 60}, 42, 5, ink});
    Label(t, "Hint", {"Fill the meter with coins, then double-tap", {0, 272}, {400, 36}, 21, 5, Rgb(90, 96, 120),
                      engine::FontFace::Regular});
    // The table starts 200 left of the centre, to match the 400-wide cards. No cards are added
    // here; the popup gets the table's transform as the place for them, laid out in a single
    // column.
    GameObject& table = Node(t, "Table", {-200, 240});
    auto& layout = table.AddComponent<engine::UITable>();
    layout.columns = 1;
    layout.padding = {0, 10};
    popup->table = &table.transform();
    PopupCloseButton(root, {206, 366});
    return root;
}

/// The shared background: ruled notebook paper with a margin. The paper is the screen's picture, shown
/// while the screen shows.
GameObject& NotebookPanel(Transform* parent) {
    ShopBackgroundScreen* screen = nullptr;
    GameObject& root = ScreenRoot(parent, "NotebookPanel", Layers::Instance()._2DGUI, -10, screen);
    Transform& t = root.transform();
    auto& picture = Node(t, "Paper").AddComponent<engine::UITexture>();
    picture.SetMainTexture(engine::Texture::White());
    // Paper 2400 units square is much larger than the 480 x 720 layout in both directions, which
    // leaves ample room for wider and taller windows.
    picture.SetDimensions(2400, 2400);
    picture.SetDepth(0);
    picture.SetColor(paper);
    // Only the paper starts disabled, through its component; the rules and the margin line are
    // separate sprites and are left on.
    picture.SetEnabled(false);
    screen->background = &picture;
    // This gives 61 rules, 38 units apart, from -1140 to 1140, which stays within the paper's 1200
    // either way. Adding 30 to i makes the names run from Rule0 to Rule60.
    for (int i = -30; i <= 30; ++i)
        Sprite(t, "Rule" + std::to_string(i + 30), {"white", {0, static_cast<float>(i) * 38.0f}, {2400, 2}, 1, Rgb(150, 190, 230)});
    Sprite(t, "Margin", {"white", {-180, 0}, {3, 2400}, 2, Rgb(230, 110, 110)});
    return root;
}

}  // namespace

// Has to run before a template is asked for by its path. The menu depends on groups beyond its
// own: Task_Popup comes from RegisterRunTemplates, RankScreen and SettingsPopup from
// RegisterRankTemplates.
void ScreenTemplates::RegisterAll() {
    engine::Templates::Register("Prefabs/screens/FrontUI", FrontScreen);
    engine::Templates::Register("Prefabs/popups/EXITPopup", ExitPopup);
    engine::Templates::Register("Prefabs/popups/WatchVideoPopup", WatchVideoPopup);
    engine::Templates::Register("Prefabs/popups/ChoicPowerUpPopUp", ChoicePopup);
    engine::Templates::Register("Prefabs/UI/DoubleSkillCard", DoubleSkillCard);
    engine::Templates::Register("Prefabs/Screens/NotebookPanel", NotebookPanel);
    RegisterRunTemplates();
    RegisterProgressionTemplates();
    RegisterDeathTemplates();
    RegisterShopTemplates();
    RegisterCelebrationTemplates();
    RegisterRankTemplates();
}

}  // namespace game
