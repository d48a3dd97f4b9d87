// The upgrades shop's templates: the screen with its scrolling list and the two kinds of row. Laid out in
// UI units for a portrait window (480 wide, about 853 high on a 540 x 960 window).
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/UpgradeScreen.h"
#include "game/ui/ScreenHeightScaler.h"
#include "game/ui/ShopTemplates.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UISpriteArt.h"
#include "game/ui/UITierHelper.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

// The list grid steps by this height while a card is 8 units shorter, so cards 96 high stand 8
// apart.
constexpr float kRowHeight = 104;

/// A row's card, icon and title; its price button (and, for a permanent row, the watch button).
UpgradeHelper& Row(GameObject& root, bool permanent) {
    // This component collects pointers to the parts built below, and the row's buttons refer back
    // to it through `updater`.
    auto& row = root.AddComponent<UpgradeHelper>();
    Transform& t = root.transform();
    // The row's origin is its top left corner: centred on (220, -52) and 440 by 96, the card runs
    // from 0 to 440 across and from -4 down to -100.
    Sprite(t, "Back", {"panel", {220, -kRowHeight / 2}, {440, kRowHeight - 8}, 2, Rgb(250, 246, 232), engine::UISpriteType::Sliced})
        .gameObject()
        .AddComponent<engine::UIDragScrollView>();
    // Centred on the card, so the parts below are placed from its middle: the icon at -172 lands
    // 48 units from the row's left edge.
    Transform& c = Node(t, "Content", {220, -kRowHeight / 2}).transform();
    Sprite(c, "IconBack", {"circle", {-172, 0}, {76, 76}, 3, Rgb(44, 60, 110)});
    row.powerupIcon = &Sprite(c, "Icon", {"icon_shield", {-172, 0}, {58, 58}, 4});
    row.titleLabel = &Label(c, "Title", {"", {-40, 22}, {190, 34}, 24, 4, ink, engine::FontFace::Bold, engine::TextAlign::Left});
    ButtonSpec buy;
    buy.icon = "coin";
    buy.text = "0";
    buy.position = {150, 0};
    buy.size = {124, 60};
    buy.fontSize = 24;
    buy.depth = 6;
    // The handler is left empty because the click goes to a component that can only be added once
    // the button's object exists.
    ButtonParts b = Button(c, "BuyButton", buy, {});
    row.priceLabel = b.label;
    auto& buyButton = b.object->AddComponent<BuyButtonIngame>();
    buyButton.updater = &row;
    // The handler keeps a reference to a component on the button's own object, so that component
    // must stay there as long as the button can be clicked.
    b.button->onClick.AddForever([&buyButton] { buyButton.OnClick(); });
    // The buy button and its shadow come and go together.
    GameObject& buyHolder = Node(c, "Buy");
    // Relies on a shadow node named after the button and lying under the same parent; rename the
    // button and this name must change too.
    c.Find("BuyButtonShadow")->SetParent(&buyHolder.transform(), false);
    b.object->transform().SetParent(&buyHolder.transform(), false);
    row.buyObject = &buyHolder;
    row.buyButton = &buyButton;
    // The tiers and the watch button are set only for a permanent row and the amount label only
    // for a consumable one, so code that uses them must know the kind of row.
    if (permanent) {
        GameObject& tiers = Node(c, "Tiers", {-126, -30});
        row.tierHelper = &tiers.AddComponent<UITierHelper>();
        row.tierHelper->usedAtlas = UISpriteArt::Menu();
        tiers.transform().SetLocalScale({0.55f, 0.55f, 1});
        ButtonSpec watch;
        watch.icon = "video";
        watch.text = Strings::Get(LanguageKey::BOARD_SCREEN_FREE);
        // The same place and size as the buy button: the two holders are alternatives, and showing
        // both would put one on top of the other.
        watch.position = {150, 0};
        watch.size = {124, 60};
        watch.fontSize = 24;
        watch.depth = 6;
        watch.type = UIButtonOverlayOff::ButtonType::Tertiary;
        ButtonParts w = Button(c, "WatchButton", watch, {});
        auto& watchButton = w.object->AddComponent<BuyButtonIngame>();
        watchButton.updater = &row;
        w.button->onClick.AddForever([&watchButton] { watchButton.OnClick(); });
        GameObject& watchHolder = Node(c, "Watch");
        c.Find("WatchButtonShadow")->SetParent(&watchHolder.transform(), false);
        w.object->transform().SetParent(&watchHolder.transform(), false);
        row.watchObject = &watchHolder;
        row.watchVideo = &watchButton;
        // Hidden only after the wiring is done; a new row starts with its buy button showing.
        watchHolder.SetActive(false);
    } else {
        row.amountLabel = &Label(c, "Amount", {"", {-40, -18}, {190, 30}, 20, 4, Rgb(80, 86, 110), engine::FontFace::Regular,
                                               engine::TextAlign::Left});
    }
    return row;
}

GameObject& PermanentRow(Transform* parent) {
    GameObject& root = Child(parent, "PermanentRow");
    Row(root, true);
    return root;
}

GameObject& ConsumableRow(Transform* parent) {
    GameObject& root = Child(parent, "ConsumableRow");
    Row(root, false);
    return root;
}

GameObject& UpgradeShop(Transform* parent) {
    UpgradeScreen* screen = nullptr;
    GameObject& root = ScreenRoot(parent, "UpgradesUI_shop", Layers::Instance()._2DGUI, 5, screen);
    Transform& t = root.transform();
    // `UIBaseScreen::InitFooter` reads these two fields at the first `Show`, so they are set while
    // the screen is being built; 3 lies within the 1 to 4 it accepts.
    screen->FooterTemplate = "Prefabs/Shop/Footer";
    screen->selectedFooterButton = 3;
    shopbuild::Title(t, "Upgrades");
    screen->walletAnchor = &shopbuild::WalletAnchor(t);
    // The rows stand on a card from the footer up to the top edge, however tall the screen is.
    auto& resizer = root.AddComponent<UIWidgetResizer>();
    resizer._anchorBackground = &Sprite(t, "ListCard", {"panel", {0, UIWidgetResizer::_pixelsOutsideTheBackground / 2.0f},
                                                        {462, 636}, 0, Rgb(70, 100, 170, 0.2f), engine::UISpriteType::Sliced});
    GameObject& scroll = Node(t, "List", {0, 0});
    engine::UIPanel& panel = Panel(scroll, 6);
    panel.SetClipping(engine::UIClipping::SoftClip);
    // Centre and size: the window runs from 290 down to -310, room for five whole rows (520) and
    // 80 units of a sixth.
    panel.SetBaseClipRegion({0, -10, 470, 600});
    auto& view = scroll.AddComponent<engine::UIScrollView>();
    view.movement = engine::UIScrollView::Movement::Vertical;
    // Rows extend right and down from their origin, so the table starts at the window's top edge,
    // and 440 units from -220 centre the rows across.
    GameObject& table = Node(scroll.transform(), "Table", {-220, 290});
    auto& grid = table.AddComponent<engine::UIGrid>();
    grid.arrangement = engine::UIGrid::Arrangement::Vertical;
    grid.cellWidth = 440;
    grid.cellHeight = kRowHeight;
    // No rows are made here; the screen is handed the table to hold them and the panel that
    // scrolls.
    screen->_table = &table.transform();
    screen->_parentDragPanel = &scroll;
    return root;
}

}  // namespace

void RegisterUpgradeTemplates() {
    engine::Templates::Register("Prefabs/Shop/PermanentRow", PermanentRow);
    engine::Templates::Register("Prefabs/Shop/ConsumableRow", ConsumableRow);
    engine::Templates::Register("Prefabs/screens/UpgradesUI_shop", UpgradeShop);
}

}  // namespace game
