#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The table of the 32 object layers' names and the bit masks built from them. Layer i selects bit
/// (1 << i) of a mask. The table is process-wide; by default layer 0 is "Default", 1 "TransparentFX",
/// 2 "Ignore Raycast", 4 "Water", 5 "UI", and the others have no name.
class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    /// Every layer.
    static constexpr int kAllLayers = ~0;
    /// Every layer but "Ignore Raycast": the mask ray queries use unless told otherwise.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

    /// Names layer `layer` (0-31; others are ignored). An empty name leaves it unnamed.
    static void SetLayerName(int layer, std::string name);
    /// Back to the default table.
    static void ResetNames();
    /// The layer carrying this name, or -1 when none does (an empty name matches nothing).
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty when it has none or `layer` is outside 0-31.
    static const std::string& LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        int mask = 0;
        ((mask |= Bit(NameToLayer(std::string_view(names)))), ...);
        return mask;
    }

private:
    static int Bit(int layer) { return layer < 0 ? 0 : static_cast<int>(1u << layer); }
};

}  // namespace engine
