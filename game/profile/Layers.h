#pragma once
#include <array>
#include <string_view>

namespace game {

/// The layer numbers the game's code uses, looked up by layer name in the engine's layer table
/// (`engine::LayerMask`) when the record is built. A name that the table does not hold logs
/// "Could not find layer '<name>'." and gives -1 for that field only.
class Layers {
public:
    int Default = -1;        ///< "Default"
    int HitBounceOnly = -1;  ///< "HitBounceOnly"
    int KeepOnHelmet = -1;   ///< "KeepOnHelmet"
    int _3DGUI = -1;         ///< "3DGUI"
    int CELEBRATION = -1;    ///< "CELEBRATION"
    int _2DGUI = -1;         ///< "2DGUI"
    int _2DOVERLAY = -1;     ///< "2DOVERLAY"
    int HIT = -1;            ///< "Hit"
    int Pickup = -1;         ///< "Pickup": collectables, which meet the collectors only
    int Collector = -1;      ///< "Collector": the runner's hit capsule (and whatever else collects)
    int Pooled = -1;         ///< "Pooled": objects parked in a pool, which meet nothing

    /// Looks up all the layers in the engine's layer table as it stands.
    Layers();

    /// Names the game's layers in the engine's table and sets the layer pair table, then builds a new
    /// record and makes it the instance (boot calls it).
    static void Init();
    /// The record (owned by `engine::Services`); on first use without `Init`, names the game's layers,
    /// sets the pair table and builds it.
    static Layers& Instance();
    /// The number of the layer called name; -1 (logged as an error) when no layer has that name.
    static int FindLayer(std::string_view name);

    /// A layer the game names, with its number.
    struct NamedLayer {
        int number;
        std::string_view name;
    };
    /// The layers the game's scenes use besides the engine's defaults. Layers 16 and 22 are used by number
    /// only and stay unnamed.
    static constexpr std::array<NamedLayer, 10> kGameLayers{{{8, "Hit"},
                                                             {9, "HitBounceOnly"},
                                                             {10, "KeepOnHelmet"},
                                                             {11, "3DGUI"},
                                                             {12, "CELEBRATION"},
                                                             {13, "2DGUI"},
                                                             {14, "2DOVERLAY"},
                                                             {17, "Pickup"},
                                                             {18, "Collector"},
                                                             {19, "Pooled"}}};
    /// Names `kGameLayers` in the engine's layer table and sets the physics layer pair table: pickups meet
    /// only collectors (not the ground, the road's volumes or each other), pooled objects meet nothing.
    static void InstallLayerNames();
};

}  // namespace game
