#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Shows, in the window's corner while the debug overlay is on, which sequence or state the game is in
/// and which screen and popup are on top.
class StateLabel final : public engine::Component {
public:
    void LateUpdate() override;

private:
    std::string text_;
};

}  // namespace game
