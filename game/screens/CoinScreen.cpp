/*
 * Builds the store list from the purchase catalogue and dresses each row. `FillTable` empties the
 * table, then makes a title and one row per catalogue index; a row's `Init` leads to `Setup`,
 * which picks the amount text and passes it to `ShowNoDiscount`. That method puts back the layout
 * recorded in `Awake`, so `Awake` has to run first, and `Common` then adds icon and price. Rows
 * rebuild their look again after being re-enabled.
 */
#include "game/screens/CoinScreen.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/Strings.h"
#include "game/services/InAppData.h"
#include "game/ui/ListTitleComponentHelper.h"

namespace game {
namespace {

// Null for an index the catalogue lacks; callers then leave the row's texts as they are or fall
// back to a backup text. The pointer leads into the catalogue's table, not to a copy.
const InAppProfile* Entry(int index) {
    const auto& table = InAppData::inAppData();
    auto it = table.find(index);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

// Has to see the template's untouched layout: whatever is recorded here is what `ShowNoDiscount`
// later restores as the default.
void DiscountButton::Awake() {
    if (content) originalContentPosition = content->localPosition();
    if (description) {
        originalDescriptionPosition = description->transform().localPosition();
        originalDescriptionColor = description->color();
    }
    if (price) originalPricePosition = price->transform().localPosition();
    if (fillGraySprite) {
        // Holds a size rather than a scale: a sprite of 200 by 60 is kept as {200, 60, 1}, and x
        // and y are rounded back to whole numbers when restored.
        originalFillGrayScale = {static_cast<float>(fillGraySprite->width()), static_cast<float>(fillGraySprite->height()), 1};
        originalFillGraySpriteName = fillGraySprite->spriteName();
    }
}

void DiscountButton::ShowNoDiscount(int productIndex, const std::string& backupDescription) {
    if (fillGraySprite) {
        fillGraySprite->SetDimensions(static_cast<int>(std::lround(originalFillGrayScale.x)),
                                      static_cast<int>(std::lround(originalFillGrayScale.y)));
        fillGraySprite->SetSpriteName(originalFillGraySpriteName);
    }
    if (content) content->SetLocalPosition(originalContentPosition);
    if (price) price->transform().SetLocalPosition(originalPricePosition);
    if (description) {
        const InAppProfile* entry = Entry(productIndex);
        // The backup text serves both an unknown index and an entry whose description resolves to
        // an empty string.
        const std::string text = entry ? Strings::Get(entry->description) : std::string();
        description->SetText(text.empty() ? backupDescription : text);
        description->SetColor(engine::Vec4(1.0f));
        description->transform().SetLocalPosition(originalDescriptionPosition);
        description->SetColor(originalDescriptionColor);
    }
    Common(productIndex);
}

void DiscountButton::Common(int productIndex) {
    const InAppProfile* entry = Entry(productIndex);
    if (!entry) return;
    if (icon) icon->SetSpriteName(entry->iconName);
    if (price) price->SetText(entry->price);
}

void CoinButtonHelper::Init(int sendIndex) {
    inited = true;
    index = sendIndex;
    // Looks among the row's siblings for a node named "000". Without a parent or such a node
    // `onDisplayParent` stays as it was, and `Setup` moves nothing while it is null.
    if (engine::Transform* table = transform().parent())
        for (engine::Transform* child : table->children())
            if (child->gameObject().name == "000") onDisplayParent = child;
    coinScreen = GetComponentInParent<CoinScreen>();
    Setup();
}

void CoinButtonHelper::OnEnable() {
    // Only marks the work; the next `Update` does it, so several enables before that cost one
    // `Setup`.
    if (inited) scheduleSetup = true;
}

void CoinButtonHelper::Update() {
    if (!scheduleSetup) return;
    scheduleSetup = false;
    if (inited) Setup();
}

void CoinButtonHelper::Setup() {
    const InAppProfile* entry = Entry(index);
    if (!entry) return;
    const bool coins = entry->type == InAppData::DataType::Coin;
    const std::string text = engine::TextFormat::Format(
        Strings::Get(coins ? LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_COINS : LanguageKey::COIN_BUTTON_HELPER_NUMBER_OF_KEYS),
        {coins ? entry->amountOfCoins : entry->amountOfKeys});
    ShowNoDiscount(index, text);
    // A row that has been put under the "000" node goes back up to that node's parent, the list
    // where `Init` found them side by side.
    if (onDisplayParent && transform().parent() == onDisplayParent && onDisplayParent->parent())
        transform().SetParent(onDisplayParent->parent());
}

void CoinButtonHelper::OnClick() {
    // No balance changes: the button says so rather than pretending to sell.
    engine::Log::Info("Store: pack " + std::to_string(index) + " can only be bought with real money, which this game does not take");
    // The text lasts until `Setup` or `UpdatePrice` writes the catalogue price again.
    if (price) price->SetText("Not sold");
}

void CoinButtonHelper::UpdatePrice() {
    if (const InAppProfile* entry = Entry(index); entry && price) price->SetText(entry->price);
}

void CoinScreen::Init() {
    UIBaseScreen::Init();
    FillTable();
}

void CoinScreen::Show() {
    UIBaseScreen::Show();
    FillTable();
}

void CoinScreen::FillTable() {
    if (!table) return;
    // The loop walks a copy of the child list, so removing children cannot disturb the iteration.
    engine::Transform& t = table->transform();
    // Removal completes at the end of the frame: hidden now, so the layout below skips them.
    for (engine::Transform* child : std::vector<engine::Transform*>(t.children().begin(), t.children().end())) {
        child->gameObject().SetActive(false);
        gameObject().scene().Destroy(child->gameObject());
    }
    if (engine::GameObject* title = engine::Templates::Instantiate(listTitleComponent, &t)) {
        // The title takes list name 0 and pack i takes i + 1, so pack 0 is named by
        // `ListItemName(1)` and follows the title.
        title->name = ListItemName(0);
        if (auto* helper = title->GetComponentInChildren<ListTitleComponentHelper>(true))
            helper->Setup(Strings::Get(LanguageKey::COIN_SCREEN_STORE), Strings::Get(LanguageKey::COIN_SCREEN_STORE_DESCRIPTION),
                          {1, 0.98f, 0, 1});
    }
    // Rows are made for 0 to size - 1 and each number is looked up as a key, so the catalogue's
    // keys must run from 0 without gaps: three packs need keys 0, 1 and 2.
    const int count = static_cast<int>(InAppData::inAppData().size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* row = engine::Templates::Instantiate(coinTemplate, &t);
        if (!row) continue;
        row->name = ListItemName(i + 1);
        if (auto* helper = row->GetComponent<CoinButtonHelper>()) helper->Init(i);
        lastRow = row;
    }
    // Laid out once, after the old rows are hidden and the new ones are in place.
    table->Reposition();
}

}  // namespace game
