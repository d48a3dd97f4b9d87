#include "game/profile/ProfileSaver.h"

#include "engine/core/Services.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Achievements.h"

namespace game {

void FlushRequestedSaves() {
    // Saving never makes a profile just to write it.
    if (PlayerInfo* profile = engine::Services::Find<PlayerInfo>(); profile && profile->FlushRequestedSave())
        Achievements::SaveFile();
}

void ProfileSaver::LateUpdate() { FlushRequestedSaves(); }

}  // namespace game
