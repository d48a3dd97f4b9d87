/*
 * Lists the loaded achievements, pays claimed rewards and keeps a badge in step with what is still
 * unclaimed. Opening the screen saves and reloads the records, and the list builds its cells from
 * the loaded array. Each cell holds a record and its index, and a claim is written back to the
 * array through that index before the file is saved.
 */
#include "game/screens/AchievementsPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/EnumNames.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"

namespace game {

// ---- cell ----

void AchievementsCell::SetData(Achievements::Record record, int index) {
    _data = std::move(record);
    index_ = index;
    CheckAchieveComplete();
    UpdateUI();
}

void AchievementsCell::CheckAchieveComplete() {
    if (_data) row.ApplyState(_data->complete);
}

void AchievementsCell::UpdateUI() {
    if (!_data) return;
    static constexpr const char* cups[] = {"A_t", "A_y", "A_j"};
    // Grades 0 to 2 choose a cup. Another value is logged and leaves the sprite alone, and the
    // rest of the row is still drawn.
    if (_data->degree >= 0 && _data->degree <= 2) {
        if (cupIcon) cupIcon->SetSpriteName(cups[_data->degree]);
    } else {
        engine::Log::Error(" degree type 0,1,2 ");
    }
    if (achieveName) achieveName->SetText(std::string(EnumName(_data->type)));
    row.Draw(*_data);
}

void AchievementsCell::OnClickGetReward() {
    // Only state 1 pays. The state becomes 2 right after the payment, so a second click stops
    // here.
    if (!_data || _data->complete != 1) return;
    AchieveRow::Pay(*_data);
    _data->complete = 2;
    CheckAchieveComplete();
    SaveAchieve();
}

void AchievementsCell::SaveAchieve() {
    // This record only: others of the same type are other achievements with their own goals.
    std::vector<Achievements::Record>& loaded = Achievements::achievementArray;
    // The claim is set in the loaded array as well, since the cell's record may be a different
    // object from the one at this index. An index of -1, as before SetData, skips this step.
    if (index_ >= 0 && static_cast<std::size_t>(index_) < loaded.size() && loaded[static_cast<std::size_t>(index_)])
        loaded[static_cast<std::size_t>(index_)]->complete = 2;
    Achievements::SaveFile();
}

// ---- list ----

void AchievementsScrollView::Awake() {
    updated_ = AchievesManager::Instance().onAchievementUpdated.Add([this](std::size_t i) {
        const std::vector<Achievements::Record>& records = AchievesManager::Instance().achieves();
        // An update can arrive before Start has built the cells, or for an index without a cell;
        // it is then dropped.
        if (i >= achievementsCells.size() || i >= records.size()) return;
        achievementsCells[i]->SetData(records[i], static_cast<int>(i));
    });
}

void AchievementsScrollView::Start() {
    // The screen has just reloaded the file: the cells take those records.
    const std::vector<Achievements::Record> records = Achievements::achievementArray;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Without a table, or once a cell can't be created, building stops and the cells made so
        // far stay.
        if (!table) break;
        engine::GameObject* cell = engine::Templates::Instantiate(cellTemplate, table);
        if (!cell) break;
        auto* component = cell->GetComponent<AchievementsCell>();
        if (!component) continue;
        component->SetData(records[i], static_cast<int>(i));
        achievementsCells.push_back(component);
    }
    // Laid out once, after the loop, so that the whole set of cells is arranged together.
    if (table)
        if (auto* layout = table->gameObject().GetComponent<engine::UITable>()) layout->Reposition();
}

// The handler captures this, so it must not outlive the component.
void AchievementsScrollView::OnDestroy() { updated_.Reset(); }

// ---- screen ----

bool AchievementsPopup::AnyReachedUnclaimed() {
    for (const Achievements::Record& r : Achievements::achievementArray)
        if (r && r->complete == 1) return true;
    return false;
}

void AchievementsPopup::RefreshTopBadges() {
    // Passes the badge state on to the screen now on top, so callers change the flag first and
    // then call this.
    if (UIScreenController* ui = UIScreenController::Instance()) {
        const std::string top = ui->GetTopScreenName();
        NotificationSystem::Instance().SetNotificationIconsForThisPage(top, ui->GetScreenFromCache(top), false);
    }
}

void AchievementsPopup::Start() {
    NotificationSystem::Instance().SetAchieveCompleted(false);
    RefreshTopBadges();
}

void AchievementsPopup::OnEnable() {
    QelmoSdk::Instance().CheckSwitchAd();
    // What was reached in play since the last write is written first: the reload then loses nothing.
    Achievements::SaveFile();
    Achievements::LoadFileAndroid();
    // This step can only raise the flag; Start and OnDisable are where the screen lowers it.
    if (AnyReachedUnclaimed()) NotificationSystem::Instance().SetAchieveCompleted(true);
    RefreshTopBadges();
}

void AchievementsPopup::OnDisable() {
    // Evaluated afresh, so claims made while the screen was open can clear the badge.
    NotificationSystem::Instance().SetAchieveCompleted(AnyReachedUnclaimed());
    RefreshTopBadges();
}

}  // namespace game
