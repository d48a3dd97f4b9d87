// The templates of the progression popups: the login bonus, the tasks-and-daily popup with its daily
// challenge panel, the achievements list and the weekly tasks. Laid out in UI units (480 wide).
#include "game/ui/ProgressionTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/progression/DailyWord.h"
#include "game/screens/AchievementsPopup.h"
#include "game/screens/DailyChallengeScreen.h"
#include "game/screens/DailyLandingPopup.h"
#include "game/screens/T_DPopup.h"
#include "game/screens/TaskPopup.h"
#include "game/screens/WeeklyPopUp.h"
#include "game/ui/RunScreenTemplates.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIDailyTimer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

// Secondary text such as hints, captions and countdowns uses this grey; main text uses `ink`.
const Vec4 muted = Rgb(90, 96, 120);
const Vec4 green = Rgb(60, 150, 50);

/// A sprite-and-collider button without the menus' button look (a cell's touch area).
GameObject& TouchArea(Transform& parent, std::string name, Vec2 size, int depth, std::function<void()> onClick) {
    // At alpha 0.01 the sprite is practically invisible, yet it gives the touch area a widget with
    // a size and a depth of its own. The depth has to be above the cell's pictures, since the area
    // lies over all of them.
    engine::UISprite& area = Sprite(parent, std::move(name), {"white", {0, 0}, size, depth, Vec4(1, 1, 1, 0.01f)});
    area.gameObject().AddComponent<engine::UICollider>();
    area.gameObject().AddComponent<engine::UIButton>().onClick.AddForever(std::move(onClick));
    return area.gameObject();
}

// Picks the picture for one step of the daily ladder. Whatever is neither keys nor a chest shows
// the coin, so a new reward type needs its own case here or it will look like coins.
const char* LadderSprite(const DailyWord::DailyWordReward& step) {
    switch (step.type) {
        case DailyWord::DailyWordRewardType::Keys: return "gem";
        case DailyWord::DailyWordRewardType::Chest: return "superChest";
        default: return "coin";
    }
}

/// A popup on a paper card of `card` size: its title at the top left of the close button.
template <class Screen>
GameObject& TitledPopup(Transform* parent, const char* name, Vec2 card, const std::string& title, Screen*& popup) {
    // ScreenRoot fills `popup` through the reference. Callers start with a null pointer and may
    // use it, or capture it in click handlers, only after this call.
    GameObject& root = ScreenRoot(parent, name, Layers::Instance()._2DOVERLAY, 20, popup);
    PopupCard(root.transform(), card, paper);
    // The title and the close button hang from the card's top edge, so they follow its height: a
    // card 484 high puts them at y 197 and 212, one 790 high at 350 and 365.
    Label(root.transform(), "Title", {title, {-16, card.y / 2 - 45}, {330, 56}, 42, 5, ink});
    PopupCloseButton(root, {192, card.y / 2 - 30});
    return root;
}

// ---- the login bonus ----

GameObject& LoginBonus(Transform* parent) {
    // The touch handlers below capture this pointer by value, so it must hold the popup before the
    // loop starts; TitledPopup sees to that.
    DailyLandingPopup* popup = nullptr;
    GameObject& root = TitledPopup(parent, DailyLandingPopup::screenName, {440, 484}, "Daily Bonus", popup);
    Transform& t = root.transform();
    Label(t, "Hint", {"Come back every day: six days, six bonuses.", {0, 154}, {400, 30}, 21, 5, muted,
                      engine::FontFace::Regular});
    // Six cells in two rows of three, the remainder giving the column and the integer division the
    // row. Day 5 has i = 4, so column 1 and row 1, which puts it at (0, -120).
    for (int i = 0; i < 6; ++i) {
        // The bonus is read once, while the template is built; icon, amount and text colour are
        // fixed from it. The index counts from 0, while the labels and node names count from 1.
        const DailyLandingPopup::Bonus bonus = DailyLandingPopup::BonusOf(i);
        const bool coins = bonus.type == FreeRewardType::coins;
        GameObject& cellObject = Node(t, "Day" + std::to_string(i + 1),
                                      {-136.0f + 136.0f * static_cast<float>(i % 3), 50.0f - 170.0f * static_cast<float>(i / 3)});
        auto& cell = cellObject.AddComponent<DailyLandingHelp>();
        Transform& c = cellObject.transform();
        Sprite(c, "Back", {"panel", {0, 0}, {126, 156}, 3, Rgb(255, 236, 150), engine::UISpriteType::Sliced});
        // Covers the yellow "Back" exactly, one depth higher. Hiding this sprite is what makes the
        // cell look lit, so both must keep the same size and the order of their depths.
        cell.backgroundInactive =
            &Sprite(c, "Inactive", {"panel", {0, 0}, {126, 156}, 4, Rgb(226, 230, 240), engine::UISpriteType::Sliced});
        cell.dayLbl = &Label(c, "DayLabel", {"Day " + std::to_string(i + 1), {0, 56}, {116, 34}, 24, 6, ink});
        cell.rewardIconSpr = &Sprite(c, "RewardIcon", {coins ? "coin" : "gem", {0, 10}, {50, 50}, 6});
        cell.rewardLbl = &Label(c, "RewardLabel", {std::to_string(bonus.amount), {0, -34}, {116, 34}, 28, 6,
                                                   coins ? Rgb(190, 130, 10) : Rgb(30, 120, 200)});
        cell.checkMskSpr = &Sprite(c, "Check", {"check_on", {34, 44}, {44, 44}, 8});
        // Only a picture of a button: it has no collider, and the press is taken by the touch area
        // that covers the whole cell.
        engine::UISprite& get = Sprite(c, "Get", {"button", {0, -64}, {96, 34}, 7, Rgb(110, 200, 60), engine::UISpriteType::Sliced});
        Label(get.transform(), "GetLabel", {"Get!", {0, 1}, {90, 30}, 22, 8, Vec4(1.0f), engine::FontFace::Bold,
                                            engine::TextAlign::Center, 0.4f});
        cell.getIconSpr = &get;
        // Depth 9 puts the area over the check mark at 8 and the "Get!" picture at 7. All six
        // handlers make the same call and pass no day, so the popup has to know by itself which
        // bonus is meant. The area is an object of its own, which lets the cell switch touch off
        // without hiding a picture.
        cell.getCollider = &TouchArea(c, "Touch" + std::to_string(i + 1), {126, 156}, 9, [popup] { popup->OnReceiceClick(); });
        // The slot in `helps` is the zero-based day, the same index that was given to BonusOf.
        popup->helps[static_cast<std::size_t>(i)] = &cell;
    }
    return root;
}

// ---- the daily challenge panel ----

void DayCell(Transform& t, DailyChallengeScreen& screen, int i) {
    // The fifth cell closes the ladder and differs in its type, its starting background, the
    // colour of its reward text and its extra "Well done!" label.
    const bool last = i == 4;
    // Five cells 90 apart around the middle: x runs -180, -90, 0, 90, 180. Each is 84 wide, which
    // leaves a gap of 6.
    GameObject& o = Node(t, "Day" + std::to_string(i + 1), {-180.0f + 90.0f * static_cast<float>(i), 40});
    auto& day = o.AddComponent<DayHelper>();
    day.dayType = last ? DayHelper::DayType::lastDay : DayHelper::DayType::regular;
    Transform& c = o.transform();
    Sprite(c, "Back", {"panel", {0, 0}, {84, 126}, 3, Rgb(236, 230, 212), engine::UISpriteType::Sliced});
    day.frontBgActive = &Sprite(c, "Active", {"panel", {0, 0}, {84, 126}, 4, Rgb(255, 226, 110), engine::UISpriteType::Sliced});
    day.backgroundInactive =
        &Sprite(c, "Inactive", {"panel", {0, 0}, {84, 126}, 4, Rgb(255, 255, 255), engine::UISpriteType::Sliced});
    // The first four cells start with the white background off, so the yellow one shows; the last
    // cell starts with it on. Both backgrounds lie at the same depth, so nothing but their on and
    // off state should decide which is seen.
    day.backgroundInactive->gameObject().SetActive(last);
    day.dayLabel = &Label(c, "DayLabel", {"", {0, 42}, {80, 30}, 19, 6, ink, engine::FontFace::Bold,
                                          engine::TextAlign::Center});
    day.dayLabel->SetEffectStyle(engine::UILabelEffect::Shadow);
    // The icon comes from the reward ladder when the template is built, whereas the day and reward
    // texts start empty.
    Sprite(c, "Icon", {LadderSprite(DailyWord::GetRewardForDay(i)), {0, 6}, {40, 40}, 6});
    // White text needs the outline set below to be readable on the light cell; the last day uses a
    // dark brown instead.
    day.rewardLabel = &Label(c, "RewardLabel", {"", {0, -32}, {80, 30}, 22, 6, last ? Rgb(70, 59, 41) : Vec4(1.0f)});
    day.rewardLabel->SetEffectStyle(engine::UILabelEffect::Outline);
    day.checkMark = &Sprite(c, "Check", {"check_on", {24, -48}, {36, 36}, 8});
    // Made for the last day alone, so on the other four cells the field keeps its default and must
    // not be taken for a label. It lies on the same spot as the reward label, one depth above it.
    if (last) day.checkBackLabel = &Label(c, "ComeBack", {"Well done!", {0, -32}, {80, 30}, 15, 7, ink});
    // Cells are added in the order of the days, so the position in `dayHelpers` is the zero-based
    // day.
    screen.dayHelpers.push_back(&day);
}

// Builds the daily challenge panel under `parent` and hands its component back through `out`,
// which is set before any widget is made. The title, the word, the day texts and the amounts start
// empty, and the component gets pointers to the labels it has to fill.
void DailyChallengePanel(Transform& parent, DailyChallengeScreen*& out) {
    GameObject& o = Node(parent, "DailyChallenge");
    DailyChallengeScreen& screen = o.AddComponent<DailyChallengeScreen>();
    out = &screen;
    Transform& t = o.transform();
    screen.topTitleLabel = &Label(t, "Title", {"", {0, 250}, {380, 56}, 44, 5, ink});
    screen.collectLettersLabel = &Label(t, "Collect", {"", {0, 204}, {380, 50}, 21, 5, muted, engine::FontFace::Regular,
                                                      engine::TextAlign::Center, 0, 2});
    // The word is drawn twice to give it a soft shadow: this copy sits 2 units right and 2 down,
    // one depth lower and at alpha 0.35. Both copies accept colour markup, so a text with markup
    // in it looks the same in both and no tags show through.
    engine::UILabel& shadow = Label(t, "WordShadow", {"", {2, 142}, {400, 60}, 46, 5, Vec4(1.0f)});
    shadow.SetSupportEncoding(true);
    shadow.SetAlpha(0.35f);
    engine::UILabel& word = Label(t, "Word", {"", {0, 144}, {400, 60}, 46, 6, Vec4(1.0f)});
    word.SetSupportEncoding(true);
    // Sits on the word itself and is told of the shadow, so that it can reach both copies.
    auto& colours = word.gameObject().AddComponent<DailyChallengeColorChanger>();
    colours.shadowLabel = &shadow;
    for (int i = 0; i < 5; ++i) DayCell(t, screen, i);

    Label(t, "NextReward", {"Next reward", {0, -56}, {300, 34}, 24, 5, muted});
    // All five icons lie on the same spot, one for each day of the ladder, and all are left on
    // here. They are readable only with a single one shown; the position in `rewardIcons` is the
    // zero-based day to show.
    for (int i = 0; i < 5; ++i) {
        GameObject& icon = Node(t, "RewardIcon" + std::to_string(i + 1), {-56, -100});
        Sprite(icon.transform(), "Icon", {LadderSprite(DailyWord::GetRewardForDay(i)), {0, 0}, {50, 50}, 6});
        screen.rewardIcons.push_back(&icon);
    }
    screen.coinRewardLabel = &Label(t, "Amount", {"", {64, -100}, {120, 50}, 38, 6, Rgb(190, 130, 10),
                                                  engine::FontFace::Bold, engine::TextAlign::Left});

    // "Active" and "Completed" further down use the same part of the panel: this label is centred
    // at y -180, and the other node's texts at -146 and -186. They stand for the two states of the
    // challenge and are not meant to be seen together.
    GameObject& active = Node(t, "Active", {0, -180});
    screen.comeBackLabel = &Label(active.transform(), "ComeBack", {"", {0, 0}, {380, 60}, 22, 5, ink,
                                                                   engine::FontFace::Regular, engine::TextAlign::Center, 0, 2});
    screen.challengeActive = &active;

    // How long today's word still runs, or, once it is done, when the next one comes.
    GameObject& timer = Node(t, "Timer", {0, -262});
    Label(timer.transform(), "Caption", {"Word ends in", {0, 18}, {380, 34}, 22, 5, muted})
        .gameObject()
        .AddComponent<UIDailyTimerLabel>();
    Label(timer.transform(), "TimeLeft", {"", {0, -18}, {380, 40}, 30, 5, ink}).gameObject().AddComponent<UIDailyTimer>();

    GameObject& done = Node(t, "Completed", {0, -160});
    Label(done.transform(), "Done", {"Word complete!", {0, 14}, {380, 44}, 34, 6, green});
    screen.comeBackForMoreLabel = &Label(done.transform(), "ComeBackForMore", {"", {0, -26}, {380, 34}, 22, 5, ink});
    // Positions from here on are relative to the "Completed" node at y -160, so the button's -92
    // lands at -252 in the panel.
    ButtonSpec reward;
    reward.text = "Reward";
    reward.icon = "gift";
    reward.position = {0, -92};
    reward.size = {200, 70};
    reward.fontSize = 28;
    // The handler needs a pointer: `screen` is a reference, and capturing it by value would try to
    // copy the component itself.
    DailyChallengeScreen* s = &screen;
    Button(done.transform(), "RewardButton", reward, [s] { s->GetReward(); });
    screen.paidLabel = &Label(done.transform(), "Paid", {"", {0, -148}, {380, 34}, 22, 6, green});
    // The whole node is registered, so its texts, the button and the paid label come and go
    // together.
    screen.challengeCompletedWidgets.push_back(&done);
}

// One popup with two tabs and two panels. The tabs only call ChangeState, with -1 for the daily
// challenge and 1 for the tasks, and the popup does the switching through its `task` and
// `dailyChallenge` pointers.
GameObject& TasksAndDaily(Transform* parent) {
    T_DPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, T_DPopup::screenName, Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    PopupCard(t, {440, 770}, paper);
    ButtonSpec daily;
    daily.text = Strings::Get(LanguageKey::FRONT_UI_DAILY_CHALLENGE);
    daily.position = {-100, 318};
    daily.size = {200, 60};
    daily.fontSize = 24;
    daily.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(t, "DailyTab", daily, [popup] { popup->ChangeState(-1); });
    // Copied after the daily tab's spec is complete, so both tabs share size, font size and type,
    // and only text and position differ. A change to the look belongs above this line.
    ButtonSpec tasks = daily;
    tasks.text = Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE);
    tasks.position = {100, 318};
    Button(t, "TasksTab", tasks, [popup] { popup->ChangeState(1); });

    GameObject& taskPanel = Node(t, "Tasks", {0, -70});
    TaskPopup& task = taskPanel.AddComponent<TaskPopup>();
    TaskPopupContent(taskPanel.transform(), task);
    popup->task = &task;
    GameObject& dailyHolder = Node(t, "DailyPanel", {0, 0});
    // The field is passed by reference and filled inside, which is why the next line can already
    // use it.
    DailyChallengePanel(dailyHolder.transform(), popup->dailyChallenge);
    // Both panels start off, so neither shows until the popup picks a state. It is the panel
    // inside "DailyPanel" that is switched; the holder stays on.
    popup->dailyChallenge->gameObject().SetActive(false);
    taskPanel.SetActive(false);
    PopupCloseButton(root, {196, 382});
    return root;
}

// ---- achievements ----

/// The reward, claim button and claimed mark at the right end of a row, and the description and
/// progress in the column from `left` to them.
void RowWidgets(Transform& t, AchieveRow& row, float width, float left, float descY, int depth,
                std::function<void()> onClaim) {
    // The strip at the right end is 124 wide and `right` is its middle; the column takes what is
    // left. For an achievement (width 410, left -136) the strip is centred at 143, and the column
    // is 217 wide with its middle at -27.5. A weekly row with left -190 gets a column of 271
    // centred at -54.5.
    const float right = width / 2 - 62;
    const float columnWidth = right - 62 - left;
    const float column = left + columnWidth / 2;
    row.description = &Label(t, "Description", {"", {column, descY}, {columnWidth, 46}, 18, depth + 2, ink,
                                                engine::FontFace::Regular, engine::TextAlign::Left, 0, 2});
    row.progressSlider = &ProgressBar(t, "Progress", {column, -36}, {columnWidth, 22}, depth + 1);
    // A child of the bar, so it stays centred on it and is hidden with it. Depth + 4 lifts it over
    // the bar, which starts at depth + 1.
    row.progressText = &Label(row.progressSlider->transform(), "ProgressText",
                              {"", {0, 0}, {columnWidth, 22}, 16, depth + 4, ink});
    // "Reward", "GetReward" and "Claimed" are three states of one spot, all placed at `right` and
    // all left on here. Whoever fills the row has to show one and hide the other two through
    // `rewardObj`, `getReward` and `complet`.
    GameObject& preview = Node(t, "Reward", {right, 0});
    row.rewardIcon = &Sprite(preview.transform(), "Icon", {"A_coins", {0, 14}, {40, 40}, depth + 2});
    row.rewardNum = &Label(preview.transform(), "Amount", {"", {0, -24}, {110, 30}, 24, depth + 2, Rgb(190, 130, 10)});
    row.rewardObj = &preview;
    GameObject& claim = Node(t, "GetReward", {right, 0});
    row.getIcon = &Sprite(claim.transform(), "Icon", {"A_coins", {-28, 24}, {30, 30}, depth + 2});
    row.getNum = &Label(claim.transform(), "Amount", {"", {24, 24}, {62, 28}, 22, depth + 2, Rgb(190, 130, 10),
                                                      engine::FontFace::Bold, engine::TextAlign::Left});
    ButtonSpec get;
    get.text = "Claim";
    get.position = {0, -14};
    get.size = {108, 50};
    get.fontSize = 24;
    // Tied to the row's own base depth, so the button stays above the row's back: 5 in an
    // achievement cell, 7 in a weekly row.
    get.depth = depth + 3;
    Button(claim.transform(), "ClaimButton", get, std::move(onClaim));
    row.getReward = &claim;
    GameObject& mark = Node(t, "Claimed", {right, 0});
    Sprite(mark.transform(), "Check", {"check_on", {0, 10}, {44, 44}, depth + 2});
    Label(mark.transform(), "ClaimedLabel", {"Claimed", {0, -26}, {110, 28}, 20, depth + 2, green});
    row.complet = &mark;
}

// One row of the achievements list, centred on its own origin and 410 wide. The cup and the name
// are placed here; the description, the progress and the reward states come from RowWidgets, which
// writes into the cell's `row`.
GameObject& AchievementCell(Transform* parent) {
    GameObject& root = Child(parent, "AchievementCell");
    auto& cell = root.AddComponent<AchievementsCell>();
    Transform& t = root.transform();
    engine::UISprite& back = Sprite(t, "Back", {"panel", {0, 0}, {410, 104}, 1, Vec4(1.0f), engine::UISpriteType::Sliced});
    // The collider catches a drag that begins on the cell and UIDragScrollView passes it to the
    // list; without the pair the list would not move when dragged by its rows.
    back.gameObject().AddComponent<engine::UICollider>();
    back.gameObject().AddComponent<engine::UIDragScrollView>();
    cell.cupIcon = &Sprite(t, "Cup", {"A_t", {-172, 4}, {52, 52}, 3});
    // Its left edge is -26 - 110 = -136, the same value as the `left` given to RowWidgets, so the
    // name and the description line up.
    cell.achieveName = &Label(t, "Name", {"", {-26, 32}, {220, 28}, 21, 3, ink, engine::FontFace::Bold,
                                          engine::TextAlign::Left});
    // `cell` refers to the component on the root, not to a local object, so the captured reference
    // remains usable after this function returns, for as long as the cell lives.
    RowWidgets(t, cell.row, 410, -136, -4, 2, [&cell] { cell.OnClickGetReward(); });
    return root;
}

// The titled card with a clipped, scrolling table in it. The table is built empty, and the view
// component is given its transform.
GameObject& AchievementsUi(Transform* parent) {
    AchievementsPopup* popup = nullptr;
    GameObject& root = TitledPopup(parent, AchievementsPopup::screenName, {440, 790}, "Achievements", popup);
    Transform& t = root.transform();
    GameObject& list = Node(t, "List", {0, 0});
    // Clipping works per panel, so the list needs one of its own; depth 21 draws it just over the
    // popup's panel at 20.
    engine::UIPanel& panel = Panel(list, 21);
    panel.SetClipping(engine::UIClipping::SoftClip);
    // Centre and size: the window is 430 by 700 around y -38, so it reaches from 312 down to -388,
    // inside the card's 395 on either side. The table starts at y 310, just under the top edge,
    // and at x -205, half the width of a 410 wide cell.
    panel.SetBaseClipRegion({0, -38, 430, 700});
    list.AddComponent<engine::UIScrollView>();
    GameObject& table = Node(list.transform(), "Table", {-205, 310});
    auto& layout = table.AddComponent<engine::UITable>();
    layout.columns = 1;
    layout.padding = {0, 4};
    // The rows are to stay in the order they are given, not be arranged by the table.
    layout.sorted = false;
    auto& view = list.AddComponent<AchievementsScrollView>();
    view.table = &table.transform();
    return root;
}

// ---- weekly tasks ----

GameObject& Weekly(Transform* parent) {
    WeeklyPopUp* popup = nullptr;
    GameObject& root = TitledPopup(parent, WeeklyPopUp::screenName, {440, 660}, "Weekly Tasks", popup);
    Transform& t = root.transform();
    Sprite(t, "Clock", {"star", {-100, 236}, {28, 28}, 5, Rgb(190, 130, 10)});
    popup->timeLbl = &Label(t, "TimeLeft", {"", {24, 236}, {220, 34}, 24, 5, muted, engine::FontFace::Bold,
                                            engine::TextAlign::Left});
    // Rows 110 high at a pitch of 122 leave gaps of 12: their middles are at y 140, 18 and -104.
    for (int i = 0; i < 3; ++i) {
        Transform& row = Node(t, "Task" + std::to_string(i + 1), {0, 140.0f - 122.0f * static_cast<float>(i)}).transform();
        Sprite(row, "Back", {"panel", {0, 0}, {410, 110}, 3, Vec4(1.0f), engine::UISpriteType::Sliced});
        // The row writes its widgets straight into the popup's slot. Slots count from 0 but
        // OnClickGetTaskReward is called with 1 to 3, hence the i + 1; `i` is captured by value
        // because the loop variable is gone by the time of a click.
        RowWidgets(row, popup->slots[static_cast<std::size_t>(i)], 410, -190, 16, 4,
                   [popup, i] { popup->OnClickGetTaskReward(i + 1); });
    }
    ButtonSpec refresh;
    refresh.text = "New tasks";
    refresh.icon = "video";
    refresh.position = {0, -250};
    refresh.size = {240, 76};
    refresh.fontSize = 28;
    refresh.type = UIButtonOverlayOff::ButtonType::Tertiary;
    // The popup keeps this holder instead of the button, so switching one object hides the button
    // with its text and icon.
    GameObject& refreshHolder = Node(t, "Refresh");
    Button(refreshHolder.transform(), "RefreshButton", refresh, [popup] { popup->OnClickRefresh(); });
    popup->refreshButton = &refreshHolder;
    return root;
}

}  // namespace

// Ties each path to the function that builds it. Mind the first one: "DailyChallengePopup" gives
// the login bonus, while the daily challenge itself is a panel inside "T_DPopup".
void RegisterProgressionTemplates() {
    engine::Templates::Register("Prefabs/popups/DailyChallengePopup", LoginBonus);
    engine::Templates::Register("Prefabs/popups/T_DPopup", TasksAndDaily);
    engine::Templates::Register("Prefabs/popups/AchievementPopup", AchievementsUi);
    engine::Templates::Register("Prefabs/UI/AchievementCell", AchievementCell);
    engine::Templates::Register("Prefabs/popups/WeeklyPopUp", Weekly);
}

}  // namespace game
