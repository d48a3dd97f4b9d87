#pragma once
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

/// One installed lightmap: its colour (far) and directional (near) textures; none where absent.
struct LightmapData {
    std::shared_ptr<engine::Texture> lightmapColor;
    std::shared_ptr<engine::Texture> lightmapDir;
};

/// How a scene's lightmaps are combined.
enum class LightmapsMode { Single = 0, Dual = 1, Directional = 2 };

/// The scene's lightmap mode and lightmap list, as scenes install them. The engine draws no lightmaps:
/// this record only keeps what was installed (owned by `engine::Services`).
class LightmapSettings {
public:
    LightmapsMode lightmapsMode = LightmapsMode::Single;
    std::vector<LightmapData> lightmaps;

    static LightmapSettings& Instance();
};

}  // namespace game
