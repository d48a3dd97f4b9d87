#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A directional light shining along its object's +z. Lit shaders use the first active and enabled
/// light of the scene being drawn; with none they get only the ambient light.
class Light final : public Component {
public:
    Light();
    ~Light() override;

    Vec4 color{1.0f};
    float intensity = 1;

    /// The light the renderer uses for this scene, or none.
    static Light* ForScene(const Scene& scene);
};

/// Scene-wide rendering values.
class RenderSettings {
public:
    /// Added to every lit surface (alpha ignored).
    static Vec4 ambientLight;
};

}  // namespace engine
