/*
 * Shows an upgrade's tiers as child objects of the row, with reached pips laid over empty slots.
 * SetupTiers only adds pips, so a rebuild goes through ResetTiers, which clears the old ones
 * first. The atlas must be set before either runs.
 */
#include "game/ui/UITierHelper.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Upgrades.h"

namespace game {
namespace {
// A type that is not in the catalogue counts as 0 tiers, which makes no slots.
int TierCount(PropType type) {
    auto it = Upgrades::upgrades.find(type);
    return it == Upgrades::upgrades.end() ? 0 : it->second.numberOfTiers;
}
}  // namespace

void UITierHelper::SetupTiers(PropType type) {
    type_ = type;
    const int n = TierCount(type);
    const int reached = PlayerInfo::Instance().GetCurrentTier(type);
    engine::Scene& scene = gameObject().scene();
    auto pip = [&](const std::string& name, const char* sprite, int i, int depth) {
        engine::GameObject& o = scene.CreateObject(name, &transform());
        o.SetLayer(gameObject().layer());
        o.transform().SetLocalPosition({pipSpacing * static_cast<float>(i), 0, 0});
        auto& s = o.AddComponent<engine::UISprite>();
        s.SetAtlas(usedAtlas);
        s.SetSpriteName(sprite);
        s.SetPivot(engine::UIPivot::BottomLeft);
        s.SetDepth(depth);
        s.MakePixelPerfect();
    };
    // Four tiers give three slots, at x 0, 41 and 82.
    for (int i = 0; i < n - 1; ++i) pip("slot" + std::to_string(i + 1), "up1", i, 12);
    for (int i = 0; i < reached; ++i) pip("ActiveSlot" + std::to_string(i + 1), "up2", i, 13);
}

bool UITierHelper::ResetTiers() {
    // Removes every child, not just pips, so nothing else should hang under this object.
    for (engine::Transform* child : transform().children()) gameObject().scene().Destroy(child->gameObject());
    SetupTiers(type_);
    return PlayerInfo::Instance().GetCurrentTier(type_) >= TierCount(type_) - 1;
}

}  // namespace game
