/*
 * Writes requested saves through one shared function, which the late update skips while the
 * profile holds its save for the frame, and which destruction and quitting call without that
 * check.
 */
#include "game/profile/ProfileSaver.h"

#include "engine/core/FrameProfiler.h"
#include "engine/core/Services.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/Achievements.h"

namespace game {

void FlushRequestedSaves() {
    // Saving never makes a profile just to write it.
    PlayerInfo* profile = engine::Services::Find<PlayerInfo>();
    if (!profile || !profile->saveRequested()) return;
    engine::FrameProfiler::Scope writing(engine::FrameProfiler::Saves);
    // The achievements file is written only when the profile's flush answers true.
    if (profile->FlushRequestedSave()) Achievements::SaveFile();
}

void ProfileSaver::LateUpdate() {
    if (const PlayerInfo* profile = engine::Services::Find<PlayerInfo>(); profile && profile->saveHeldThisFrame())
        return;
    FlushRequestedSaves();
}

void ProfileSaver::OnDestroy() { FlushRequestedSaves(); }

void ProfileSaver::OnApplicationQuit() { FlushRequestedSaves(); }

}  // namespace game
