// The hoverboard shop's templates and the packs popup. Laid out in UI units for a portrait window (480
// wide, about 853 high on a 540 x 960 window).
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/HelmScreen.h"
#include "game/screens/HelmetPopup.h"
#include "game/screens/HelmetSelectButton.h"
#include "game/screens/UIHelmetThemeShifter.h"
#include "game/ui/ShopTemplates.h"
#include "game/ui/UIBuild.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace uibuild;

// The board picture is 110 wide, so at the 140 spacing that HelmShop gives its carousel,
// neighbouring cells have 30 units between them.
GameObject& HelmCell(Transform* parent) {
    GameObject& root = Child(parent, "HelmCell");
    Sprite(root.transform(), "Board", {"board", {0, 0}, {110, 55}, 6, Rgb(120, 200, 255)});
    return root;
}

// Builds one theme button: a root that carries the component, with its sprites as children at
// depths 8, 9 and 10, so the icon lies over the background and the tick over the icon. HelmShop
// instantiates this template twice, so changes here reach both buttons of its theme row.
GameObject& HelmetThemeButtonTemplate(Transform* parent) {
    GameObject& root = Child(parent, "HelmThemeBtn");
    auto& button = root.AddComponent<HelmetThemeButton>();
    button._background = &Sprite(root.transform(), "Background", {"panel", {0, 0}, {64, 64}, 8, Vec4(1.0f), engine::UISpriteType::Sliced});
    button._background->gameObject().AddComponent<engine::UICollider>();
    // The lambda captures the component itself, not the local name, so it stays valid after this
    // function returns. It sits on the background's button, a child of the component's own object,
    // and must not be called once that component is gone.
    button._background->gameObject().AddComponent<engine::UIButton>().onClick.AddForever([&button] { button.ButtonPressed(); });
    button._icon = &Sprite(root.transform(), "Icon", {"board", {0, 0}, {50, 25}, 9});
    // The two ticks share one spot and one size, and both start hidden. Whoever updates the button
    // should show at most one of them, or the owned tick and the selected tick will be drawn over
    // each other.
    button.ownedSprite = &Sprite(root.transform(), "Owned", {"check_off", {22, 22}, {24, 24}, 10}).gameObject();
    button.selectedSprite = &Sprite(root.transform(), "On", {"check_on", {22, 22}, {24, 24}, 10}).gameObject();
    button.ownedSprite->SetActive(false);
    button.selectedSprite->SetActive(false);
    return root;
}

// Builds the shop's main button and hands its parts to the HelmetSelectButton on the holder. The
// spec has no text because the wording comes from three groups stacked on the same face: Select,
// Buy and LockedTheme. They cover the same place, so only one of them should be active at a time.
HelmetSelectButton& SelectButton(Transform& t) {
    GameObject& holder = Node(t, "HelmSelect", {0, -214});
    auto& button = holder.AddComponent<HelmetSelectButton>();
    ButtonSpec spec;
    spec.size = {250, 76};
    spec.depth = 10;
    ButtonParts b = Button(holder.transform(), "SelectButton", spec, [&button] { button.OnClick(); });
    button.overlayOff = b.colours;
    // The groups hang under the button's own object rather than the holder, so they move and scale
    // together with the face that is pressed.
    Transform& face = b.object->transform();
    button.select = &Node(face, "Select");
    button.selectLabel = &Label(button.select->transform(), "SelectLabel", {"", {0, 2}, {240, 60}, 34, 14, Vec4(1.0f), engine::FontFace::Bold, engine::TextAlign::Center, 0.35f});
    const shopbuild::PriceFace buy = shopbuild::MakePriceFace(face, "Buy", false);
    button.buy = buy.group;
    button.buycoinSprite = buy.coin;
    button.buykeySprite = buy.gem;
    // Despite the field's name this is the price label that MakePriceFace made, not a sprite.
    button.buypriceSprite = buy.price;
    const shopbuild::PriceFace locked = shopbuild::MakePriceFace(face, "LockedTheme", true);
    button.lockedTheme = locked.group;
    button.lockedcoinSprite = locked.coin;
    button.lockedkeySprite = locked.gem;
    button.lockedpriceLabel = locked.price;
    button.lockedfeedbackLabel = locked.feedback;
    return button;
}

// Builds the whole board shop and stores its parts in the HelmScreen's fields. ScreenRoot sets the
// screen pointer, so it has to run before the first write through it.
GameObject& HelmShop(Transform* parent) {
    HelmScreen* screen = nullptr;
    GameObject& root = ScreenRoot(parent, "HelmScreen", Layers::Instance()._2DGUI, 5, screen);
    Transform& t = root.transform();
    screen->FooterTemplate = "Prefabs/Shop/Footer";
    // Matches the tab's place in the table in Footer, counted from Back as 0: Runners is 1 and
    // Boards is 2. Reordering that table means changing this number too.
    screen->selectedFooterButton = 2;
    screen->selectSound = SoundCatalogue::Info("click");
    shopbuild::Title(t, "Boards");
    screen->walletAnchor = &shopbuild::WalletAnchor(t);
    screen->modelAnchor = &Node(t, "ModelAnchor", {0, 170}).transform();
    GameObject* panel = nullptr;
    // Carousel returns the grid for the cells and gives the clipped scroll object back through
    // panel, which is why panel is read only after this call.
    screen->scrollGrid = &shopbuild::Carousel(t, root, -300, 140, 90, &panel);
    screen->scrollPanel = panel;
    screen->scrollAnchor = &Node(panel->transform(), "Boards").transform();
    screen->nameLabel = &Label(t, "NameLabel", {"", {0, -100}, {400, 50}, 40, 5, Rgb(44, 48, 72)});
    // The theme power's heading takes the same spot as the name label, {0, -100}, so it starts
    // hidden. The label is a child of this node, so switching the node switches the heading.
    GameObject& themePower = Node(t, "ThemePower", {0, -100});
    screen->themePower = &themePower;
    screen->themePowerLabel = &Label(themePower.transform(), "ThemePowerLabel", {"", {0, 0}, {400, 52}, 36, 5, Rgb(160, 60, 200)});
    themePower.SetActive(false);
    screen->powerIcon = &Sprite(t, "PowerIcon", {"star", {-110, -134}, {28, 28}, 5});
    screen->staticPowerupLabel = &Label(t, "PowerHeading", {"", {0, -134}, {200, 30}, 24, 5, Rgb(44, 48, 72)});
    screen->descriptionLabel = &Label(t, "Description", {"", {0, -162}, {420, 28}, 21, 5, Rgb(80, 86, 110), engine::FontFace::Regular});
    GameObject& row = Node(t, "ThemeRow", {190, 120});
    auto& shifter = row.AddComponent<UIHelmetThemeShifter>();
    // The theme button template must be registered before this builder runs, since both results
    // are used at once without a check.
    GameObject* def = engine::Templates::Instantiate("Prefabs/Shop/HelmetThemeButton", &row.transform());
    GameObject* first = engine::Templates::Instantiate("Prefabs/Shop/HelmetThemeButton", &row.transform());
    def->name = "0HelmThemeBtn";
    first->name = "1HelmThemeBtn";
    // The default button stays at the row's origin and the custom one goes 76 below it. The
    // buttons are 64 high, which leaves a gap of 12; on the screen the second one stands at 120 -
    // 76 = 44.
    first->transform().SetLocalPosition({0, -76, 0});
    shifter._defaultHelmetThemeButton = def;
    shifter._customHelmetThemeButton = first;
    // The marker belongs to the row, not to a button, so one ring can be moved between them. At 78
    // across it shows around the 64 wide background, and depth 11 keeps it above the ticks at 10.
    shifter._selectedMarker = &Sprite(row.transform(), "Marker", {"ring", {0, 0}, {78, 78}, 11, Rgb(255, 226, 110)}).transform();
    screen->_helmetThemeShifter = &shifter;
    screen->selectBtn = &SelectButton(t);
    return root;
}

// Builds one pack: a card, a board picture, the size text and a buy button. The same number goes
// to the component and into the text, so a pack of 3 reads "x3" and its button is named
// "Pack3Buy".
GameObject& PackButton(Transform& t, const std::string& name, int number, Vec2 position) {
    GameObject& holder = Node(t, name, position);
    auto& pack = holder.AddComponent<BuyHelmetButton>();
    pack.number = number;
    Sprite(holder.transform(), "Back", {"panel", {0, 0}, {120, 150}, 4, Rgb(226, 232, 246), engine::UISpriteType::Sliced});
    Sprite(holder.transform(), "Board", {"board", {0, 38}, {90, 45}, 5, Rgb(120, 200, 255)});
    std::string size = "x";
    size += std::to_string(number);  // piece by piece: GCC 12 warns falsely on a literal plus a temporary
    Label(holder.transform(), "Size", {size, {0, 2}, {110, 36}, 30, 5, Rgb(44, 48, 72)});
    ButtonSpec spec;
    spec.icon = "coin";
    // A starting text only; the label is handed to the pack as priceLabel below.
    spec.text = "0";
    spec.position = {0, -46};
    spec.size = {110, 50};
    spec.fontSize = 24;
    spec.depth = 6;
    ButtonParts b = Button(holder.transform(), name + "Buy", spec, [&pack] { pack.OnClick(); });
    pack.priceLabel = b.label;
    return holder;
}

// Builds the packs popup on the overlay layer with 20, where the shop screens use the GUI layer
// with 5. The three packs are children of the popup's root and share one line that shows how many
// boards are owned.
GameObject& HelmetPacks(Transform* parent) {
    HelmetPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "HelmetPopup", Layers::Instance()._2DOVERLAY, 20, popup);
    Transform& t = root.transform();
    PopupCard(t, {440, 520}, paper);
    popup->popupTitle = &Label(t, "Title", {"", {0, 210}, {360, 60}, 46, 5, ink});
    Sprite(t, "Board", {"board", {0, 140}, {160, 80}, 5, Rgb(120, 200, 255)});
    popup->helmetDescription1 = &Label(t, "Description1", {"", {0, 80}, {400, 32}, 22, 5, ink, engine::FontFace::Regular});
    popup->helmetDescription2 = &Label(t, "Description2", {"", {0, 50}, {400, 32}, 22, 5, ink, engine::FontFace::Regular});
    Sprite(t, "CoinIcon", {"coin", {-150, 10}, {30, 30}, 5});
    // The text box begins where the icon ends: the coin's right edge is -150 + 15 = -135, and the
    // label's left edge is -80 - 55 = -135. The gem row keeps the same rule at 55, so changing a
    // width means moving the label as well.
    popup->coinsLabel = &Label(t, "CoinsLabel", {"0", {-80, 10}, {110, 32}, 24, 5, ink, engine::FontFace::Bold, engine::TextAlign::Left});
    Sprite(t, "GemIcon", {"gem", {40, 10}, {30, 30}, 5});
    popup->gemsLabel = &Label(t, "GemsLabel", {"0", {110, 10}, {110, 32}, 24, 5, ink, engine::FontFace::Bold, engine::TextAlign::Left});
    GameObject& owned = Node(t, "Owned", {0, -200});
    // The wording is read once, while the popup is built; nothing here refreshes it if the
    // language changes later.
    Label(owned.transform(), "OwnedText", {Strings::Get(LanguageKey::UPGRADES_HELPER_YOU_HAVE), {-30, 0}, {200, 32}, 24, 5, ink, engine::FontFace::Regular});
    engine::UILabel& amount = Label(owned.transform(), "OwnedAmount", {"0", {90, 0}, {80, 32}, 26, 5, ink});
    const int sizes[] = {1, 3, 5};
    // The packs stand at x = -136, 0 and 136, which leaves 16 units between cards 120 wide. Only
    // the first pack gets the shared amount label and the other two get none, so the count has a
    // single writer and BuyHelmetButton has to work without a label.
    for (int i = 0; i < 3; ++i)
        PackButton(t, "Pack" + std::to_string(sizes[i]), sizes[i], {-136.0f + 136.0f * static_cast<float>(i), -90})
            .GetComponent<BuyHelmetButton>()->amountLabel = i == 0 ? &amount : nullptr;
    PopupCloseButton(root, {200, 240});
    return root;
}

}  // namespace

// Stands outside the unnamed namespace because RegisterShopTemplates calls it from another source
// file. The path strings are the link to the code that uses them: HelmShop asks for the theme
// button by exactly the name given here.
void RegisterBoardTemplates() {
    engine::Templates::Register("Prefabs/Shop/HelmCell", HelmCell);
    engine::Templates::Register("Prefabs/Shop/HelmetThemeButton", HelmetThemeButtonTemplate);
    engine::Templates::Register("Prefabs/screens/HelmScreen", HelmShop);
    engine::Templates::Register("Prefabs/popups/HelmetPopup", HelmetPacks);
}

}  // namespace game
