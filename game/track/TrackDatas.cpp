#include "game/track/TrackDatas.h"

namespace game {

EnvType TrackDatas::firstEnvType = EnvType::Forest;

EnvType TrackDatas::CalcFirstEnvType() { return firstEnvType; }

}  // namespace game
