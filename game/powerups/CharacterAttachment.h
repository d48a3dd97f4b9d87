#pragma once
#include "engine/routine/Routine.h"

namespace game {

/// Base of the worn power-ups (hoverboard, shield, super shoes, coin magnet, double score, mine cart),
/// stepped once per frame by the collection while a character state is current.
class CharacterAttachment {
public:
    enum StopFlag { NONE = 0, STOP = 1, STOP_NO_EFFECTS = 2 };

    virtual ~CharacterAttachment() = default;
    virtual engine::Routine Begin();
    virtual bool PauseActiveModifiers() const { return false; }

    StopFlag stop = NONE;
    bool isActive = false;
};

}  // namespace game
