#pragma once

namespace game {

/// The leaderboard's templates: the screen "RankScreen" with its cells, the popup "RankLoadingPopup",
/// and the settings popup "SettingsPopup".
void RegisterRankTemplates();

}  // namespace game
