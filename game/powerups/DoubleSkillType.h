#pragma once

namespace game {

/// The double skill chosen before a run.
enum class DoubleSkillType { Sprint, Shield, GetGold, AddScore, AddGems };

}  // namespace game
