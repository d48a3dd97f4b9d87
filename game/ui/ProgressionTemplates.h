#pragma once

namespace game {

/// Registers the templates of the progression popups: the login bonus "Prefabs/popups/DailyChallengePopup",
/// the tasks-and-daily popup "Prefabs/popups/T_DPopup", the achievements "Prefabs/popups/AchievementPopup"
/// with its cell "Prefabs/UI/AchievementCell", and the weekly tasks "Prefabs/popups/WeeklyPopUp".
void RegisterProgressionTemplates();

}  // namespace game
