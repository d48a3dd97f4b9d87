/*
 * Matches the list of active power-ups to a pool of slots every frame: the pool grows if it is
 * short, its first slots are filled and placed, and the rest are parked. No slot belongs to one
 * power-up; its content is set anew on each Update, so it can show another kind from one frame to
 * the next.
 */
#include "game/screens/UIPowerupHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIRoot.h"
#include "game/run/GameStats.h"
#include "game/screens/UIPowerupHelper.h"

namespace game {

void UIPowerupHandler::Update() {
    const auto& active = GameStats::Instance().GetActivePowerups();
    const std::size_t count = active.size();
    if (_powerupSlots.size() < count) {
        if (engine::GameObject* slot = engine::Templates::Instantiate(PowerupTemplate, &transform())) {
            slot->transform().SetLocalPosition(_offScreenPosition);
            if (auto* helper = slot->GetComponent<UIPowerupHelper>()) {
                _powerupSlots.push_back(helper);
                engine::UIAnchor& anchor =
                    slot->GetComponent<engine::UIAnchor>() ? *slot->GetComponent<engine::UIAnchor>()
                                                           : slot->AddComponent<engine::UIAnchor>();
                anchor.side = engine::UIAnchor::Side::BottomLeft;
            }
        }
    }
    const engine::UIRoot* root = engine::UIRoot::First();
    // Slot j takes entry count - 1 - j: with three active, slot 0 shows entry 2 and slot 2 shows
    // entry 0. While the pool is short, the lowest entries wait without a slot.
    for (std::size_t k = count; k-- > 0;) {
        const std::size_t j = count - 1 - k;
        if (j >= _powerupSlots.size()) continue;
        UIPowerupHelper& slot = *_powerupSlots[j];
        slot.SetPowerupSlot(*active[k]);
        if (!slot.gameObject().activeSelf()) slot.gameObject().SetActive(true);
        const float width = slot.getSliderWidth(), height = slot.getSliderHeight();
        if (root) {
            // With a manual width of 640 and a slot 100 wide, b is 440 and a margin of 50 shrinks
            // to 44.
            const int b = root->manualWidth - 2 * static_cast<int>(width);
            if (!(b * 0.1f > static_cast<float>(_leftOffset))) _leftOffset = b / 10;
        }
        const int kk = static_cast<int>(k);
        // With a bottom offset of 60, row 0 lies at 75 and row 1 at the slot height plus 90.
        slot.setContainerPosition(width * 0.5f + static_cast<float>(_leftOffset),
                                  height * static_cast<float>(kk) + static_cast<float>((_bottomOffset / 4) * (kk + 1) + _bottomOffset),
                                  0);
    }
    for (std::size_t j = count; j < _powerupSlots.size(); ++j) {
        UIPowerupHelper& slot = *_powerupSlots[j];
        if (!slot.gameObject().activeSelf()) continue;
        slot.HidePowerupSlot();
        slot.transform().SetLocalPosition(_offScreenPosition);
        slot.gameObject().SetActive(false);
    }
}

}  // namespace game
