#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Writes the saves asked for during a frame (`PlayerInfo::RequestSave`) once the frame's work is done:
/// the profile and the achievements file.
class ProfileSaver final : public engine::Component {
public:
    void LateUpdate() override;
};

/// Writes a save that was asked for and not yet written; also run before a new run starts.
void FlushRequestedSaves();

}  // namespace game
