#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Shows, in the window's corner, which sequence or state the game is in and which screen is on top,
/// so the state machine can be followed while the full interface is not there.
class StateLabel final : public engine::Component {
public:
    void LateUpdate() override;

private:
    std::string text_;
};

}  // namespace game
