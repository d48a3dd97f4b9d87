// The templates of the currencies: the store with its rows, the wallet box, and the popups for a
// shortfall, a gift and a missing network. Laid out in UI units for a portrait window (480 wide).
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/Layers.h"
#include "game/profile/Strings.h"
#include "game/screens/CoinBoxSizer.h"
#include "game/screens/CoinScreen.h"
#include "game/screens/CurrencyPopups.h"
#include "game/ui/BackBtn.h"
#include "game/ui/DeathScreenTemplates.h"
#include "game/ui/ListTitleComponentHelper.h"
#include "game/ui/ScreenHeightScaler.h"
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

// ---- the store ----

GameObject& StoreRow(Transform* parent) {
    GameObject& root = Child(parent, "CoinRow");
    CoinButtonHelper& row = root.AddComponent<CoinButtonHelper>();
    GameObject& content = Node(root.transform(), "Content");
    Transform& c = content.transform();
    // Everything visible hangs under this node, so the row's look can be moved as one while the
    // root stays where the grid puts it.
    row.content = &c;
    // At 66 high in the store's cells of 72, cards stand 6 units apart. White leaves the art's own
    // colours unchanged until the row is tinted.
    row.fillGraySprite = &Sprite(c, "Back", {"panel", {0, 0}, {440, 66}, 2, Vec4(1.0f), engine::UISpriteType::Sliced});
    row.icon = &Sprite(c, "Icon", {"jinbi", {-180, 0}, {60, 60}, 3});
    row.description = &Label(c, "Description", {"", {-50, 0}, {200, 48}, 30, 4, ink, engine::FontFace::Bold, engine::TextAlign::Left});
    ButtonSpec price;
    price.position = {140, 0};
    price.size = {130, 58};
    price.fontSize = 28;
    price.type = UIButtonOverlayOff::ButtonType::Tertiary;
    // The spec carries no text, as the price is a separate label placed on the button next. The
    // handler refers to the component on the row's root, which is above the button in the tree.
    ButtonParts button = Button(c, "PriceButton", price, [&row] { row.OnClick(); });
    row.price = &Label(button.object->transform(), "Price", {"", {0, 2}, {120, 44}, 28, 14, Vec4(1.0f)});
    return root;
}

// Both texts start empty and are filled through the helper's pointers; only the big one gets the
// dark outline.
GameObject& StoreTitle(Transform* parent) {
    GameObject& root = Child(parent, "ListTitle");
    ListTitleComponentHelper& title = root.AddComponent<ListTitleComponentHelper>();
    title.bigLabel = &Label(root.transform(), "Big", {"", {0, 10}, {420, 52}, 44, 4, Vec4(1.0f)});
    title.bigLabel->SetEffectStyle(engine::UILabelEffect::Outline);
    title.bigLabel->SetEffectColor({0.35f, 0.22f, 0, 1});
    title.smallLabel = &Label(root.transform(), "Small", {"", {0, -26}, {420, 30}, 24, 4, Vec4(1.0f)});
    return root;
}

/// The store as a screen (from the shortfall popup) or as a popup (the quick store of the revive offer).
template <bool popup>
GameObject& Store(Transform* parent) {
    CoinScreen* screen = nullptr;
    const Layers& layers = Layers::Instance();
    // The name given here is also the one the quick store's close button asks for, so the two must
    // stay equal.
    GameObject& root = ScreenRoot(parent, popup ? "CoinsUI_quick" : "CoinsUI_shopPopup", popup ? layers._2DOVERLAY : layers._2DGUI,
                            popup ? 20 : 5, screen);
    Transform& t = root.transform();
    Blocker(t, 0, popup ? 0.6f : 0.45f);
    Sprite(t, "Card", {"panel", {0, -10}, {470, 790}, 1, Rgb(54, 110, 170), engine::UISpriteType::Sliced});
    // The area to fit is a little larger than the card, which spans -235 to 235 across and 385
    // down to -405.
    root.AddComponent<FitToScreen>().size = {500, 830};
    // Unlike the upgrade rows, these are centred on their origin: the first spans 377 to 311, just
    // under the card's top edge. Ten cells end at -337, above the note at the bottom; an eleventh
    // would run into it.
    GameObject& list = Node(t, "Table", {0, 344});
    engine::UIGrid& grid = list.AddComponent<engine::UIGrid>();
    grid.arrangement = engine::UIGrid::Arrangement::Vertical;
    grid.cellWidth = 440;
    grid.cellHeight = 72;
    screen->table = &grid;
    if (popup) {
        // The controller is looked up at the click, not when the store is built, and without one
        // the click does nothing.
        CloseButton(t, {214, 372}, [] {
            if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("CoinsUI_quick");
        });
        // The back action matches the close button, so both ways out of the popup lead to the same
        // place.
        root.AddComponent<BackBtn>().screenChangeType = BackBtn::ScreenChangeType::ClosePopup;
    } else {
        // As a screen the store is left by pushing the front screen, not by closing a popup; the
        // back action below names the same screen and must change with it.
        CloseButton(t, {214, 372}, [] {
            if (UIScreenController* ui = UIScreenController::Instance()) ui->PushScreen("FrontUI");
        });
        BackBtn& back = root.AddComponent<BackBtn>();
        back.screenChangeType = BackBtn::ScreenChangeType::PushScreen;
        back.ScreenNameToOpen = "FrontUI";
    }
    Label(t, "NoRealMoney", {"Packs cannot be bought: this game takes no real money.", {0, -372}, {450, 30}, 20, 6,
                             Rgb(255, 240, 160), engine::FontFace::Bold, engine::TextAlign::Center, 0.6f});
    return root;
}

// ---- the wallet box ----

GameObject& Coinbox(Transform* parent) {
    GameObject& root = Child(parent, "CoinboxQuick");
    // The sizer must sit on the root itself: `UIBaseScreen::InitializeCoinbox` looks for it there
    // and not among the children.
    CoinBoxSizer& box = root.AddComponent<CoinBoxSizer>();
    // Coins and keys are separate nodes, so either can be hidden or moved alone. The coins' back
    // spans -210 to -10 and the keys' 40 to 200, which leaves room for the free coins button
    // between them.
    GameObject& coins = Node(root.transform(), "Coins", {-110, 0});
    Sprite(coins.transform(), "Back", {"panel", {0, 0}, {200, 56}, 20, Rgb(10, 14, 26, 0.7f), engine::UISpriteType::Sliced});
    Sprite(coins.transform(), "Icon", {"coin", {-76, 0}, {40, 40}, 21});
    box.coinLabel = &Label(coins.transform(), "Amount", {"0", {10, 0}, {120, 44}, 30, 22, Rgb(255, 226, 110)});
    ButtonSpec free;
    free.icon = "video";
    free.position = {118, 0};
    free.size = {56, 56};
    // The button spans -20 to 36 and so covers the last 10 units of the coins' back; its depth is
    // above the back, icon and amount (20 to 22).
    free.depth = 23;
    free.type = UIButtonOverlayOff::ButtonType::Tertiary;
    Button(coins.transform(), "FreeCoinsButton", free, [&box] { box.FreeCoinsOnClick(); });
    GameObject& keys = Node(root.transform(), "Keys", {120, 0});
    Sprite(keys.transform(), "Back", {"panel", {0, 0}, {160, 56}, 20, Rgb(10, 14, 26, 0.7f), engine::UISpriteType::Sliced});
    Sprite(keys.transform(), "Icon", {"gem", {-56, 0}, {40, 40}, 21});
    box.keyLabel = &Label(keys.transform(), "Amount", {"0", {16, 0}, {100, 44}, 30, 22, Rgb(150, 225, 255)});
    box.coinsPart = &coins;
    box.keysPart = &keys;
    return root;
}

// ---- the popups ----

GameObject& NotEnough(Transform* parent) {
    // The click handlers below copy this pointer, so `ScreenRoot` has to set it before the first
    // button is made.
    NotEnoughCurencyPopup* popup = nullptr;
    // The overlay popups here have rising depths: quick store 20, shortfall 40, gift 60, missing
    // network 80. The shortfall popup thus ranks above the quick store it may appear over.
    GameObject& root = ScreenRoot(parent, "NotEnoughCurencyPopup", Layers::Instance()._2DOVERLAY, 40, popup);
    Transform& t = root.transform();
    Blocker(t, 0, 0.6f);
    Sprite(t, "Card", {"panel", {0, 0}, {420, 400}, 2, paper, engine::UISpriteType::Sliced});
    popup->titleLabel = &Label(t, "Title", {"", {0, 140}, {380, 56}, 40, 5, ink});
    popup->descriptionLabel = &Label(t, "Description", {"", {0, 70}, {380, 60}, 28, 5, ink, engine::FontFace::Regular});
    ButtonSpec buy;
    // The text is looked up once, while the popup is being built.
    buy.text = Strings::Get(LanguageKey::COIN_SCREEN_STORE);
    buy.icon = "gem";
    buy.position = {0, -20};
    buy.size = {240, 84};
    buy.fontSize = 32;
    ButtonParts buyButton = Button(t, "BuyButton", buy, [popup] { popup->OnBuyButton(); });
    // The popup keeps the whole buy button, which lets it be shown or hidden, but only the label
    // of the free one, which lets it be reworded.
    popup->buy = buyButton.object;
    ButtonSpec free;
    free.text = "Free Coins";
    free.icon = "video";
    free.position = {0, -120};
    free.size = {240, 76};
    free.fontSize = 28;
    free.type = UIButtonOverlayOff::ButtonType::Tertiary;
    popup->freeLbl = Button(t, "FreeButton", free, [popup] { popup->OnFreeViewClick(); }).label;
    CloseButton(t, {186, 176}, [popup] { popup->OnCancelClicked(); });
    root.AddComponent<BackBtn>().screenChangeType = BackBtn::ScreenChangeType::NotEnoughCurrency;
    return root;
}

GameObject& FreeReward(Transform* parent) {
    GetFreeRewardPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "GetFreeRewardPopup", Layers::Instance()._2DOVERLAY, 60, popup);
    Transform& t = root.transform();
    Blocker(t, 0, 0.6f);
    // Everything except the blocker hangs under this node, so the popup can show, hide or move its
    // card and contents together.
    GameObject& bg = Node(t, "RewardBG");
    Sprite(bg.transform(), "Card", {"panel", {0, 0}, {400, 380}, 2, paper, engine::UISpriteType::Sliced});
    Sprite(bg.transform(), "Gift", {"gift", {0, 90}, {110, 110}, 5});
    popup->RewardBG = &bg;
    popup->FreeMessageLabel = &Label(bg.transform(), "Message", {"", {0, -10}, {360, 56}, 34, 5, ink});
    // The icons take the same spot as the message, hence they start hidden; showing both at once
    // would overlap them.
    GameObject& icons = Node(bg.transform(), "RewardIcon", {0, -10});
    popup->ShowRewardIcon = &icons;
    // Both reward icons share one position, so only one should be active when the group is shown.
    popup->RewardHeadstartIcons = &Sprite(icons.transform(), "Headstart", {"icon_headstart2000", {0, 0}, {70, 70}, 6}).gameObject();
    popup->RewardScoreboosterIcons = &Sprite(icons.transform(), "Scorebooster", {"icon_scorebooster", {0, 0}, {70, 70}, 6}).gameObject();
    icons.SetActive(false);
    ButtonSpec get;
    get.text = "Get";
    get.position = {0, -110};
    get.size = {220, 84};
    Button(bg.transform(), "GetButton", get, [popup] { popup->GetBtnOnClick(); });
    // The close button gets a holder of its own, which gives the popup one node to switch on and
    // off.
    GameObject& close = Node(bg.transform(), "Close");
    CloseButton(close.transform(), {176, 166}, [popup] { popup->CloseBtnOnClick(); });
    popup->closeBtn = &close;
    // The get button spans -110 to 110 across and -68 down to -152, so the finger sits over its
    // lower right corner.
    GameObject& finger = Node(bg.transform(), "Finger", {90, -150});
    Sprite(finger.transform(), "Pointer", {"play", {0, 0}, {44, 44}, 8, Rgb(255, 226, 110)});
    popup->finger = &finger;
    return root;
}

// There is no blocker and no button, so nothing built here dismisses the notice; that is left to
// its component.
GameObject& NoNetwork(Transform* parent) {
    NoNetworkPopup* popup = nullptr;
    GameObject& root = ScreenRoot(parent, "NoNetworkPopup", Layers::Instance()._2DOVERLAY, 80, popup);
    Transform& t = root.transform();
    // The background starts almost transparent, at a tenth of full opacity, and the popup keeps it
    // to change later.
    popup->background = &Sprite(t, "Background", {"panel", {0, 0}, {360, 90}, 1, Rgb(20, 24, 40, 0.1f), engine::UISpriteType::Sliced});
    Label(t, "Text", {"No network", {0, 0}, {320, 50}, 34, 2, Vec4(1.0f)});
    return root;
}

}  // namespace

// These paths are lookup keys and must match the callers' spelling. The wallet box's path is
// repeated in `UIBaseScreen::InitializeCoinbox`, which logs a warning and answers null if it is
// not registered. The store is registered twice, once for each form.
void RegisterStoreTemplates() {
    engine::Templates::Register("Prefabs/screens/CoinsUI_shopPopup", Store<false>);
    engine::Templates::Register("Prefabs/popups/CoinsUI_quick", Store<true>);
    engine::Templates::Register("Prefabs/Store/CoinRow", StoreRow);
    engine::Templates::Register("Prefabs/Store/ListTitle", StoreTitle);
    engine::Templates::Register("Prefabs/DynamicLoad/CoinboxQuick", Coinbox);
    engine::Templates::Register("Prefabs/popups/NotEnoughCurencyPopup", NotEnough);
    engine::Templates::Register("Prefabs/popups/GetFreeRewardPopup", FreeReward);
    engine::Templates::Register("Prefabs/popups/NoNetworkPopup", NoNetwork);
}

}  // namespace game
