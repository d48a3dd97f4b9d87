// The character shop's templates, the shop footer and the pieces the shops share. Laid out in UI units for
// a portrait window (480 wide, about 853 high on a 540 x 960 window).
#include "game/ui/ShopTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/CharacterPopup.h"
#include "game/screens/CharacterScreen.h"
#include "game/screens/CharacterScreenSelectButton.h"
#include "game/screens/UICharacterThemeShifter.h"
#include "game/ui/CenterOnChild.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIButtonChangeScreen.h"
#include "game/ui/UIFooterHandler.h"

namespace game {

// Defined in other source files and declared here by hand, so that RegisterShopTemplates can set
// up all the shops in one call. The signatures and the namespace must match the definitions, or
// the program will not link.
void RegisterBoardTemplates();
void RegisterUpgradeTemplates();

namespace {

using engine::GameObject;
using engine::Transform;
using engine::UIAnchor;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

// Used for the shop titles and the ring around a character icon. The board shop's theme marker
// repeats these numbers by hand, so a new shade has to be set there too.
const Vec4 gold = Rgb(255, 226, 110);

// ---- the footer ----

GameObject& Footer(Transform* parent) {
    // Builds the bar the shop screens name as their FooterTemplate. Each row of the table below
    // makes one tab and says which field of the UIFooterHandler receives its colour component, so
    // adding a tab takes a row here and a field there.
    GameObject& root = Child(parent, "ShopFooter");
    // The screen sets the anchor's own offset to 0: the bar stands one half-height above it.
    Transform& edge = Anchored(root.transform(), "Edge", UIAnchor::Side::Bottom).transform();
    Transform& bar = Node(edge, "Bar", {0, 46}).transform();
    // The handler must exist before the table, which holds the addresses of its fields.
    auto& footer = bar.gameObject().AddComponent<UIFooterHandler>();
    Sprite(bar, "Back", {"white", {0, 0}, {1200, 92}, 30, Rgb(20, 26, 44, 0.85f)});
    struct Tab {
        const char* name;
        const char* text;
        const char* screen;
        UIButtonOverlayOff** slot;
    };
    const Tab tabs[] = {{"FooterBack", "Back", "FrontUI", &footer.back},
                        {"FooterCharacters", "Runners", "CharacterScreen", &footer.character},
                        {"FooterBoards", "Boards", "HelmScreen", &footer.helm},
                        {"FooterUpgrades", "Upgrades", "UpgradesUI_shop", &footer.upgrade},
                        {"FooterStore", "Store", "CoinsUI_shopPopup", &footer.store}};
    // Five tabs 94 apart stand at -188, -94, 0, 94 and 188, so the row is centred. Each is 88
    // wide, which leaves gaps of 6 and puts the outer edges at 232, just inside the half width of
    // 240. A sixth tab would need a new start and a smaller step.
    float x = -188;
    for (const Tab& tab : tabs) {
        ButtonSpec spec;
        spec.text = tab.text;
        spec.position = {x, 0};
        spec.size = {88, 66};
        spec.fontSize = 20;
        spec.depth = 32;
        spec.textColour = ink;
        // The Back tab is recognised by the address of its field, not by its name or text, so
        // renaming it changes nothing here.
        spec.type = tab.slot == &footer.back ? UIButtonOverlayOff::ButtonType::Tertiary : UIButtonOverlayOff::ButtonType::Footer_shop;
        if (tab.slot == &footer.back) {
            // The table's text for this tab is dropped in favour of an arrow icon, so "Back" never
            // appears on the bar.
            spec.text.clear();
            spec.icon = "back";
            spec.textColour = Vec4(1.0f);
        }
        // The button gets no callback of its own; the UIButtonChangeScreen added next carries the
        // screen to open.
        ButtonParts b = Button(bar, tab.name, spec, {});
        auto& push = b.object->AddComponent<UIButtonChangeScreen>();
        push.screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushScreen;
        push.ScreenNameToOpen = tab.screen;
        *tab.slot = b.colours;
        x += 94;
    }
    return root;
}

// ---- the character shop ----

GameObject& CharacterIcon(Transform* parent) {
    GameObject& root = Child(parent, "CharacterIcon");
    Transform& t = root.transform();
    Sprite(t, "Portrait", {"char_slick", {0, 0}, {80, 80}, 6});
    GameObject& frame = Node(Node(t, "dummyforscroll").transform(), "xzbg");
    Sprite(frame.transform(), "Ring", {"ring", {0, 0}, {94, 94}, 7, gold});
    frame.SetActive(false);
    return root;
}

// Works like the board shop's theme button but has no ticks for owned or selected; just the frame
// and the icon are handed to the component. The frame takes the presses, so the icon above it
// needs no collider.
GameObject& CharacterThemeButtonTemplate(Transform* parent) {
    GameObject& root = Child(parent, "CharThemeBtn");
    auto& button = root.AddComponent<CharacterThemeButton>();
    button._background = &Sprite(root.transform(), "Frame", {"ZLK_icon_yfbj01", {0, 0}, {64, 64}, 8, Vec4(1.0f), engine::UISpriteType::Sliced});
    button._background->gameObject().AddComponent<engine::UICollider>();
    button._background->gameObject().AddComponent<engine::UIButton>().onClick.AddForever([&button] { button.ButtonPressed(); });
    button._icon = &Sprite(root.transform(), "Icon", {"ZLK_cloth", {0, 0}, {40, 40}, 9, Vec4(1.0f)});
    return root;
}

// Builds the select button as a template of its own; CharacterShop does not create one itself.
// Five groups are stacked on the same face: Select, Buy, LockedTheme, LockedSymbol and Free. As
// they overlap, only one should be active at a time.
GameObject& CharacterSelectButton(Transform* parent) {
    GameObject& root = Child(parent, "CharacterSelectButton");
    auto& button = root.AddComponent<CharacterScreenSelectButton>();
    ButtonSpec spec;
    spec.size = {250, 76};
    spec.depth = 10;
    // The captured reference means the component, so the callback outlives this function but not
    // the object it stands on.
    ButtonParts b = Button(root.transform(), "SelectButton", spec, [&button] { button.OnClick(); });
    button.colours = b.colours;
    button.selectSpr = b.fill;
    Transform& face = b.object->transform();
    // Makes an empty named node on the face and returns its address, so a whole group can be
    // switched with one object.
    auto group = [&face](const char* name) { return &Node(face, name); };
    button.select = group("Select");
    button.selectedLabel = &Label(button.select->transform(), "SelectLabel", {"", {0, 2}, {240, 60}, 34, 14, Vec4(1.0f), engine::FontFace::Bold, engine::TextAlign::Center, 0.35f});
    const shopbuild::PriceFace buy = shopbuild::MakePriceFace(face, "Buy", false);
    button.buy = buy.group;
    button.buyCoinSprite = buy.coin;
    button.buyKeySprite = buy.gem;
    button.buyPriceLabel = buy.price;
    const shopbuild::PriceFace locked = shopbuild::MakePriceFace(face, "LockedTheme", true);
    button.lockedTheme = locked.group;
    button.lockedThemeCoin = locked.coin;
    button.lockedThemeKey = locked.gem;
    button.lockedThemeAmount = locked.price;
    button.lockedThemeFeedback = locked.feedback;
    button.lockedSymbol = group("LockedSymbol");
    button.lockedSymbolToken = &Sprite(button.lockedSymbol->transform(), "Token", {"symbol_slick_sprite", {-60, 0}, {44, 44}, 14});
    button.lockedSymbolProgress = &Label(button.lockedSymbol->transform(), "Progress", {"", {24, 2}, {150, 60}, 34, 14, Vec4(1.0f)});
    button.freeBtn = group("Free");
    Sprite(button.freeBtn->transform(), "Video", {"video", {0, 0}, {48, 48}, 14});
    return root;
}

// Builds the runner shop in the same way as HelmShop: ScreenRoot sets the screen pointer, then
// each part is stored in a field as it is made.
GameObject& CharacterShop(Transform* parent) {
    CharacterScreen* screen = nullptr;
    GameObject& root = ScreenRoot(parent, "CharacterScreen", Layers::Instance()._2DGUI, 5, screen);
    Transform& t = root.transform();
    screen->FooterTemplate = "Prefabs/Shop/Footer";
    // Runners is the second row of the table in Footer, which counts from 0.
    screen->selectedFooterButton = 1;
    screen->selectSound = SoundCatalogue::Info("click");
    shopbuild::Title(t, "Runners");
    screen->walletAnchor = &shopbuild::WalletAnchor(t);
    screen->modelAnchor = &Node(t, "ModelAnchor", {0, 150}).transform();
    screen->nameLabel = &Label(t, "NameLabel", {"", {0, -142}, {400, 50}, 40, 5, ink});
    // The theme row down the right edge beside the model: the default look, then the themes one spacing
    // apart.
    GameObject& row = Node(t, "ThemeRow", {190, 120});
    auto& shifter = row.AddComponent<UICharacterThemeShifter>();
    // Both buttons come from the registered template and are used without a check, so it must be
    // registered before this screen is built.
    GameObject* def = engine::Templates::Instantiate("Prefabs/Shop/CharacterThemeButton", &row.transform());
    GameObject* first = engine::Templates::Instantiate("Prefabs/Shop/CharacterThemeButton", &row.transform());
    def->name = "0CharThemeBtn";
    first->name = "1CharThemeBtn";
    // A spacing of 76 with frames 64 high leaves a gap of 12 between the two buttons.
    first->transform().SetLocalPosition({0, -76, 0});
    shifter._defaultCharacterThemeButton = def;
    shifter._customCharacterThemeButton = first;
    screen->characterThemeShifter = &shifter;
    screen->centerAnchor = &Node(t, "CenterAnchor", {0, -204}).transform();
    GameObject* panel = nullptr;
    // The panel pointer is filled during this call, so the assignment below has to follow it.
    screen->characterGrid = &shopbuild::Carousel(t, root, -300, 110, 100, &panel);
    screen->scrollPanel = panel;
    return root;
}

/// A popup for one posed or idling character (its model stands under the menu's popup anchor).
GameObject& CharacterPopupTemplate(Transform* parent) {
    CharacterPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "CharacterPopup", Layers::Instance()._2DOVERLAY, 20, popup);
    PopupCard(root.transform(), {420, 560}, paper, 0.4f);
    PopupCloseButton(root, {190, 260});
    return root;
}

}  // namespace

namespace shopbuild {

// Makes the price group used by the select buttons of both shops. With feedback the price row
// moves up and shrinks to make room for a line below: icons go from 44 to 34 and rise to y = 12,
// the text drops from size 36 to 28, and the extra line stands at -20. Callers should read the
// feedback field only when they asked for it.
PriceFace MakePriceFace(Transform& button, const char* name, bool feedback) {
    PriceFace f;
    f.group = &Node(button, name);
    Transform& g = f.group->transform();
    const float y = feedback ? 12 : 0, icon = feedback ? 34 : 44;
    // Coin and gem lie on the same spot, so the owner of the group must hide the one that is not
    // the price's currency.
    f.coin = &Sprite(g, "Coin", {"coin", {-60, y}, {icon, icon}, 14});
    f.gem = &Sprite(g, "Gem", {"gem", {-60, y}, {icon, icon}, 14});
    f.price = &Label(g, "Price", {"", {feedback ? 20.0f : 24.0f, y + 2}, {150, feedback ? 40.0f : 60.0f}, feedback ? 28 : 36, 14,
                                  Vec4(1.0f), engine::FontFace::Bold, engine::TextAlign::Center, 0.35f});
    if (feedback)
        f.feedback = &Label(g, "Feedback", {"", {0, -20}, {240, 30}, 16, 14, Vec4(1.0f), engine::FontFace::Bold});
    return f;
}

// The label is 220 wide and centred at x = 110, so its left edge falls on the anchor, 16 units
// from the window's edge. Changing the width means moving the label by half the difference.
void Title(Transform& t, const std::string& text) {
    // Left under the wallet: the menu model stands in the middle of the screen.
    Transform& top = Anchored(t, "Title", UIAnchor::Side::TopLeft, {16, -110}).transform();
    Label(top, "TitleLabel", {text, {110, 0}, {220, 50}, 40, 5, gold, engine::FontFace::Bold, engine::TextAlign::Left, 0.8f});
}

Transform& WalletAnchor(Transform& t) { return Anchored(t, "Wallet", UIAnchor::Side::Top, {0, -40}).transform(); }

// Does nothing if either the box or the anchor is missing, so a screen without a wallet needs no
// check of its own. Zeroing the local position puts the box right on the anchor, whatever offset
// it had under its former parent.
void PlaceWallet(GameObject* box, Transform* anchor) {
    if (!box || !anchor) return;
    box->transform().SetParent(anchor, false);
    box->transform().SetLocalPosition({0, 0, 0});
}

// Builds the row that both shops scroll through. Three siblings share the same y: the backdrop,
// the clipped scroll node holding the grid, and the touch area. Cells belong under the returned
// grid; the scroll node goes out through panelOut, which may be null.
Transform& Carousel(Transform& t, GameObject& screen, float y, float cellWidth, float height, GameObject** panelOut) {
    // Stands 8 units beyond the clip region above and below, and at 1200 wide it also reaches past
    // the 480 layout at the sides.
    Sprite(t, "CarouselBack", {"white", {0, y}, {1200, height + 16}, 1, Rgb(30, 50, 96, 0.55f)});
    GameObject& scroll = Node(t, "Carousel", {0, y});
    engine::UIPanel& panel = Panel(scroll, 6);
    panel.SetClipping(engine::UIClipping::SoftClip);
    panel.SetBaseClipRegion({0, 0, 480, height});
    auto& view = scroll.AddComponent<engine::UIScrollView>();
    view.movement = engine::UIScrollView::Movement::Horizontal;
    view.dragEffect = engine::UIScrollView::DragEffect::Momentum;
    // Left off so that the first and last items can be centred too. With cells 110 wide, centring
    // the first one leaves 240 - 55 = 185 units empty beside it, which a restricted view would not
    // allow.
    view.restrictWithinPanel = false;
    GameObject& grid = Node(scroll.transform(), "Grid");
    auto& layout = grid.AddComponent<engine::UIGrid>();
    layout.arrangement = engine::UIGrid::Arrangement::Horizontal;
    layout.cellWidth = cellWidth;
    layout.cellHeight = height;
    // Sits on the grid because the cells it centres are the grid's children.
    grid.AddComponent<CenterOnChild>();
    // Taps and drags anywhere over the carousel (in front of its items, which take none).
    GameObject& area = Node(t, "ScrollArea", {0, y});
    auto& hit = area.AddComponent<engine::UICollider>();
    // The area has no sprite to take a size from, so its collider keeps the size set by hand,
    // equal to the clip region. Change both together, or taps and visible items will no longer
    // match.
    hit.autoResize = false;
    hit.size = {480, height};
    // The area is a sibling of the scroll node, so it stays in place when that node moves; drags
    // reach the view only through this link.
    area.AddComponent<engine::UIDragScrollView>().scrollView = &view;
    // Taps are reported to the screen's root object, so the code that handles them belongs on that
    // object.
    area.AddComponent<UIScrollClick>().target = &screen;
    if (panelOut) *panelOut = &scroll;
    return grid.transform();
}

}  // namespace shopbuild

// The single entry point for the shops' templates; it also registers the board and upgrade ones.
// The screens refer to the footer and theme buttons by these strings alone, so a path changed here
// must be changed wherever it is asked for, and the compiler will not notice a mismatch.
void RegisterShopTemplates() {
    engine::Templates::Register("Prefabs/Shop/Footer", Footer);
    engine::Templates::Register("Prefabs/Shop/CharacterIcon", CharacterIcon);
    engine::Templates::Register("Prefabs/Shop/CharacterThemeButton", CharacterThemeButtonTemplate);
    engine::Templates::Register("Prefabs/Shop/CharacterSelectButton", CharacterSelectButton);
    engine::Templates::Register("Prefabs/screens/CharacterScreen", CharacterShop);
    engine::Templates::Register("Prefabs/popups/CharacterPopup", CharacterPopupTemplate);
    RegisterBoardTemplates();
    RegisterUpgradeTemplates();
}

}  // namespace game
