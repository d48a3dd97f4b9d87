#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/track/EnvType.h"

namespace game {

/// What one environment allows: how long it lasts, what may follow it and how far apart turns and
/// junctions are. Distances are track units along the laid chain.
class EnvData {
public:
    EnvType envType = EnvType::Mine;
    /// Turns and junctions may be chosen here (only while the turn limits are on).
    bool allowTurn = false;
    /// A change of environment may be chosen once the distance since the last change exceeds this.
    int minLength = 0;
    /// Past this distance (with no turn or junction due) only a transition may be chosen.
    int maxLength = 0;
    /// Environments this one may change into.
    std::vector<EnvType> postEnvSets;
    int MinDistanceBetweenTurns = 200;
    int MaxDistanceBetweenTurns = 1000;
    int MinDistanceBetweenJunctions = 1000;
    /// Not read from the asset: listeners (the sky) add themselves at start; invoked when the runner
    /// enters this environment.
    engine::Event<void()> envTransition;

    /// Overwrites the fields that the inner JSON object text names (numbers for enumerations, an array of
    /// numbers for `postEnvSets`) and keeps the others; answers false when the text is not a JSON object.
    bool Load(std::string_view json);
    /// The inner JSON object text of the record (`envTransition` excluded).
    std::string ToJson() const;
};

}  // namespace game
