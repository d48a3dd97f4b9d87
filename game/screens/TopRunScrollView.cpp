/*
 * Draws a leaderboard from the profile's kept entries, and a separate view of medal counts.
 * `FillTable` copies the list, gets or creates the cells and hands them entries through `SetData`,
 * after which a cell writes its own labels and sprites in `UpdateUI`. Created objects stay in
 * slots on the view, so a later fill reuses them. The remaining time is rewritten by a repeating
 * call, which `OnEnable` or `FillTable` starts, `OnMessage` answers and `OnDisable` cancels.
 */
#include "game/screens/TopRunScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/Characters.h"
#include "game/screens/CharacterScreenManager.h"
#include "game/services/DateManager.h"

namespace game {
namespace {

void Write(engine::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(engine::UISprite* sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

// The sprite name is the code plus "@2x"; an empty code stays empty instead of becoming a bare
// "@2x".
std::string Flag(const std::string& country) { return country.empty() ? std::string() : country + "@2x"; }

/// The cell on the object, created from its template under parent when it is not there yet.
engine::GameObject* ReuseOrCreate(engine::GameObject*& slot, const std::string& path, engine::Transform* parent) {
    // The slot is a reference into the view's cache and is filled only on success, so a failed
    // creation is tried again on the next call.
    if (!slot) {
        RankCell* cell = TopRunScrollView::InstantCell(path, parent);
        if (!cell) return nullptr;
        slot = &cell->gameObject();
    }
    slot->SetActive(true);
    return slot;
}

}  // namespace

// ---- cells ----

void TopRunCell::SetData(const std::optional<TopRun>& entry) {
    _data = entry;
    UpdateUI();
}

void TopRunCell::UpdateUI() {
    if (!_data) {
        Write(rankLbl, "-");
        Write(playerNamelbl, "----");
        Write(scroeLbl, "-----");
        Show(coutrySpr, "");
        // The filled branch below does not switch the row back on; `ReuseOrCreate` does that
        // before an entry is handed over.
        gameObject().SetActive(false);
        return;
    }
    // Rank 3 is still gold, 4 and 10 are silver, 11 is bronze.
    Show(iconSpr, _data->rank <= 3 ? goldIcon : _data->rank > 10 ? bronzeIcon : silverIcon);
    Write(rankLbl, std::to_string(_data->rank));
    Write(playerNamelbl, _data->playerName);
    Write(scroeLbl, std::to_string(_data->highestScore));
    Show(coutrySpr, Flag(_data->coutryCode));
}

void TopRunTipCell::SetData(const std::optional<TopRun>& entry) {
    if (entry) run = *entry;
    // Collected afresh on every call, otherwise a second `SetData` would list the same sprites
    // twice.
    icons.clear();
    if (engine::Transform* holder = gameObject().transform().Find("Content/GoldIcons"))
        for (std::size_t i = 0; i < holder->childCount(); ++i)
            if (auto* sprite = holder->GetChild(i)->gameObject().GetComponent<engine::UISprite>()) icons.push_back(sprite);
    UpdateUI();
}

void TopRunTipCell::UpdateUI() {
    // Maps the heading ranks to array positions: -1 gives 0, -2 gives 1, -3 gives 2. An ordinary
    // rank, or the default 0, comes out negative and leaves the heading untouched.
    const int tier = -run.rank - 1;
    if (tier < 0 || tier > 2) return;
    static constexpr LanguageKey titles[] = {LanguageKey::TOPRUN_RANK_2_TITLE, LanguageKey::TOPRUN_RANK_3_TITLE,
                                             LanguageKey::TOPRUN_RANK_4_TITLE};
    if (title) {
        title->SetText(Strings::Get(titles[tier]));
        title->SetColor(titleColor[static_cast<std::size_t>(tier)]);
    }
    for (engine::UISprite* icon : icons) icon->SetSpriteName(iconName[static_cast<std::size_t>(tier)]);
}

void MyRankCell::SetData(const std::optional<TopRun>& entry) {
    data = entry;
    UpdateUI();
}

void MyRankCell::UpdateUI() {
    CharacterScreenManager::Instance().InitCharacters();
    const PlayerInfo& profile = PlayerInfo::Instance();
    // Rank -1 counts as having no entry. Rank 200 is written as "200", 201 as "200+".
    if (data && data->rank != -1) {
        Write(rankLbl, data->rank > 200 ? "200+" : std::to_string(data->rank));
        Write(userName, data->playerName);
        const Characters::CharacterType current = profile.currentCharacter();
        for (const auto& [type, model] : CharacterScreenManager::Instance().GetCharacterList())
            if (type == current) Show(userIcon, model.scrollSprite2dName);
        Write(scoreLbl, std::to_string(data->highestScore));
        Show(coutrySpr, Flag(data->coutryCode));
        return;
    }
    // The character picture is not touched on this path, so it keeps what it showed before.
    Write(rankLbl, "--");
    // Not on the board yet: the row still says whose it is.
    Write(userName, profile.topRunData().playerName);
    Write(scoreLbl, "-----");
    Show(coutrySpr, Flag(profile.topRunData().country));
}

// ---- the board ----

RankCell* TopRunScrollView::InstantCell(const std::string& path, engine::Transform* parent) {
    engine::GameObject* object = engine::Templates::Instantiate(path, parent);
    if (!object) {
        engine::Log::Error("TopRunScrollView: no template " + path);
        return nullptr;
    }
    object->transform().SetLocalPosition(engine::Vec3(0.0f));
    object->transform().SetLocalScale(engine::Vec3(1.0f));
    // Asks for the base type, so the own row, the board rows and the tier headings can all be made
    // here.
    return object->GetComponent<RankCell>();
}

void TopRunScrollView::OnEnable() {
    Write(titleLbl, Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE));
    // Before the first fill there is nothing to count down for; `FillTable` starts the repeat
    // itself when entries arrive.
    if (!toprun.empty()) {
        if (timeLeft) timeLeft->SetActive(true);
        UpdateTimeLabel();
        InvokeRepeating("UpdateTimeLabel", 1, 1);
    }
}

void TopRunScrollView::OnDisable() {
    if (timeLeft) timeLeft->SetActive(false);
    CancelInvoke("UpdateTimeLabel");
}

bool TopRunScrollView::OnMessage(std::string_view operation) {
    // The text must stay equal to the name given to `InvokeRepeating` and `CancelInvoke`; other
    // operations are answered with false.
    if (operation != "UpdateTimeLabel") return false;
    UpdateTimeLabel();
    return true;
}

void TopRunScrollView::UpdateTimeLabel() { Write(timeLbl, DateManager::TopRunRemainTimeToString()); }

void TopRunScrollView::FillTable() {
    // This is a copy, so later changes to the profile's list show only after another fill.
    toprun = PlayerInfo::Instance().pendingTopRun().list();
    engine::GameObject* own = ReuseOrCreate(_cacheMyRankGo, myRankTemplate, myRankParent);
    if (toprun.empty()) {
        if (own)
            if (auto* cell = own->GetComponent<RankCell>()) cell->SetData(std::nullopt);
        Write(timeLbl, "--:--:-- LEFT");
        return;
    }
    if (timeLeft) timeLeft->SetActive(true);
    UpdateTimeLabel();
    // `OnEnable` may already have started the repeat; cancelling first keeps a second one from
    // running beside it.
    CancelInvoke("UpdateTimeLabel");
    InvokeRepeating("UpdateTimeLabel", 1, 1);
    _cacheCells.clear();
    if (own)
        if (auto* cell = own->GetComponent<RankCell>()) {
            // Entry 0 is the player's own and goes to the separate cell; the table rows start at
            // entry 1.
            cell->SetData(toprun[0]);
            _cacheCells.push_back(cell);
        }
    // The extra one stands for the own entry: with 30 entries n is 21, so k runs from 1 to 20 and
    // fills slots 0 to 19.
    const std::size_t n = std::min(toprun.size(), kRows + 1);
    for (std::size_t k = 1; k < n; ++k)
        if (engine::GameObject* row = ReuseOrCreate(_cacheRankCell[k - 1], rankcellTemplate, table))
            if (auto* cell = row->GetComponent<RankCell>()) {
                cell->SetData(toprun[k]);
                _cacheCells.push_back(cell);
            }
    // The tier headings stand before entries 1, 4 and 11: gold 1-3, silver 4-10, bronze 11-20.
    struct Tier {
        std::size_t shownFrom;
        int rank;
        int childIndex;
    };
    // The child index counts the headings already placed: silver follows one heading and 3 rows
    // (4), bronze two headings and 10 rows (12). The rows must therefore be in the table first,
    // and the tiers handled in this order.
    static constexpr Tier tiers[] = {{1, -1, 0}, {4, -2, 4}, {11, -3, 12}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Entry 4 exists only from 5 entries on, so a list of 4 gets the gold heading alone.
        if (toprun.size() <= tiers[i].shownFrom) continue;
        // Must be read before `ReuseOrCreate` fills the slot. A reused heading already has its
        // text and place.
        const bool fresh = _cacheRankTipGo[i] == nullptr;
        engine::GameObject* tip = ReuseOrCreate(_cacheRankTipGo[i], rankTipTemplate, table);
        if (!tip || !fresh) continue;
        if (auto* cell = tip->GetComponent<RankCell>()) {
            TopRun heading;
            heading.rank = tiers[i].rank;
            cell->SetData(heading);
        }
        tip->transform().SetSiblingIndex(tiers[i].childIndex);
    }
    if (table)
        if (auto* layout = table->gameObject().GetComponent<engine::UITable>()) layout->Reposition();
}

void TopRunScrollView::ClearTableList() {
    for (auto it = _cacheCells.rbegin(); it != _cacheCells.rend(); ++it) engine::Scene::Current().Destroy((*it)->gameObject());
    _cacheCells.clear();
}

// ---- the medals ----

void MyMedalView::OnEnable() { Write(titleLbl, Strings::Get(LanguageKey::CELEBRATION_POPUP_MEDAL_BIG_LABEL)); }

void MyMedalView::UpdateUI(int gold, int silver, int bronze) {
    // Only -1 becomes dashes; a count of 0 is written as "0".
    auto count = [](int n) { return n == -1 ? std::string("--") : std::to_string(n); };
    Write(goldAmountLbl, count(gold));
    Write(sliverAmountLbl, count(silver));
    Write(bronzeAmountLbl, count(bronze));
}

}  // namespace game
