#include "game/screens/SlideinPowerupHelper.h"

#include "engine/scene/Scene.h"
#include "game/ui/UIScreenController.h"

namespace game {

SlideinPowerupHelper* SlideinPowerupHelper::instance_ = nullptr;

SlideinPowerupHelper* SlideinPowerupHelper::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<SlideinPowerupHelper>();
    return instance_;
}

void SlideinPowerupHelper::OnEnable() {
    if (UIScreenController* ui = UIScreenController::Instance())
        screenChanged_ = ui->OnChangedScreen.Add([this](const std::string& name) { ScreenDidChange(name); });
}

void SlideinPowerupHelper::OnDisable() { screenChanged_.Reset(); }

void SlideinPowerupHelper::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SlideinPowerupHelper::ShowPowerups(const std::vector<bool>& owned, engine::Event<void()>* onGameEnded) {
    shown_.assign(types.size(), false);
    for (std::size_t i = 0; i < types.size() && i < owned.size(); ++i) shown_[i] = owned[i];
    if (timedHide_) StopRoutine(timedHide_);
    gameEnded_.Reset();
    if (onGameEnded) gameEnded_ = onGameEnded->Add([this] { HidePowerups(); });
    timedHide_ = StartRoutine(TimedHide(), "TimedHide");
}

engine::Routine SlideinPowerupHelper::TimedHide() {
    co_await engine::WaitSeconds{5.0f};
    timedHide_ = {};
    HidePowerups();
}

void SlideinPowerupHelper::HidePowerups() {
    if (timedHide_) StopRoutine(timedHide_);
    timedHide_ = {};
    HidePowerups(false);
}

void SlideinPowerupHelper::HidePowerups(bool) {
    gameEnded_.Reset();
    shown_.assign(types.size(), false);
}

void SlideinPowerupHelper::ScreenDidChange(const std::string& screenOrPopupName) {
    if (screenOrPopupName == "SaveMePopup") HidePowerups();
}

}  // namespace game
