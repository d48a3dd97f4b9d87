/*
 * Keeps the layer names in one array, built on first use, that the setters write and both lookups
 * read, so a renamed layer is found under its new name from then on.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = DefaultNames();
    return names;
}
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    // The lowest layer wins when several carry the same name: with layers 3 and 7 both called
    // "Rock", the result is 3.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer > 31) return empty;
    return Names()[static_cast<std::size_t>(layer)];
}

}  // namespace engine
