#pragma once
#include "game/track/EnvType.h"

namespace game {

/// The track catalogues and the environment order of a run.
class TrackDatas {
public:
    static EnvType firstEnvType;
    /// The environment the menu stage is laid in.
    static EnvType CalcFirstEnvType();
};

}  // namespace game
