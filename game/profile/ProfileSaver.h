#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Writes the saves asked for during a frame (`PlayerInfo::RequestSave`) once the frame's work is done:
/// the profile and the achievements file. A save held to the next frame waits one frame; the scene's end
/// and a quit write whatever is still asked for, so a held save is never lost.
class ProfileSaver final : public engine::Component {
public:
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
};

/// Writes a save that was asked for and not yet written; also run before a new run starts.
void FlushRequestedSaves();

}  // namespace game
