/*
 * Registers the game's layer names, sets which layers collide, and keeps the numbers looked up by
 * name in one record. The constructor reads the layer table only once, so names must be installed
 * before a record is built; Init and Instance both keep that order.
 */
#include "game/profile/Layers.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace game {

Layers::Layers()
    : Default(FindLayer("Default")),
      HitBounceOnly(FindLayer("HitBounceOnly")),
      KeepOnHelmet(FindLayer("KeepOnHelmet")),
      _3DGUI(FindLayer("3DGUI")),
      CELEBRATION(FindLayer("CELEBRATION")),
      _2DGUI(FindLayer("2DGUI")),
      _2DOVERLAY(FindLayer("2DOVERLAY")),
      HIT(FindLayer("Hit")),
      Pickup(FindLayer("Pickup")),
      Collector(FindLayer("Collector")),
      Pooled(FindLayer("Pooled")) {}

void Layers::Init() {
    InstallLayerNames();
    engine::Services::Install<Layers>(std::make_unique<Layers>());
}

Layers& Layers::Instance() {
    // Find comes first so that an existing record is returned without installing the names and
    // pairs again.
    if (Layers* built = engine::Services::Find<Layers>()) return *built;
    InstallLayerNames();
    return engine::Services::Get<Layers>();
}

int Layers::FindLayer(std::string_view name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) engine::Log::Error("Could not find layer '" + std::string(name) + "'.");
    return layer;
}

void Layers::InstallLayerNames() {
    for (const NamedLayer& l : kGameLayers) engine::LayerMask::SetLayerName(l.number, std::string(l.name));
    const int pickup = engine::LayerMask::NameToLayer("Pickup"), collector = engine::LayerMask::NameToLayer("Collector"),
              pooled = engine::LayerMask::NameToLayer("Pooled");
    for (int layer = 0; layer < 32; ++layer) {
        // The third argument is false only for layer 18, so pickups (17) still meet collectors;
        // the other 31 are ignored.
        engine::Physics::IgnoreLayerCollision(pickup, layer, layer != collector);
        engine::Physics::IgnoreLayerCollision(pooled, layer);
    }
}

}  // namespace game
