#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The ears of the scene: the mixer places 3D sources relative to the position and right-hand side of
/// the first active and enabled listener (with none, a listener at the origin facing +z is assumed).
class AudioListener final : public Component {
public:
    AudioListener();
    ~AudioListener() override;

    /// Master gain applied to everything the mixer renders; 0 mutes, values above 1 amplify.
    static float volume;

    /// The listener the mixer uses now, or none.
    static AudioListener* Active();

private:
    static std::vector<AudioListener*>& Registry();
};

}  // namespace engine
