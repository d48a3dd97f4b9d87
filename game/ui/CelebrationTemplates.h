#pragma once

namespace game {

/// The celebration popup and what it shows: the mystery box with its clips, the prizes, the prize text,
/// the tap prompt, the new-high-score display, the super box's effect and the backdrop.
void RegisterCelebrationTemplates();

}  // namespace game
