#pragma once

namespace game {

/// Registers the templates of the end of a run and of the currencies: the revive offer
/// "Prefabs/popups/SaveMePopup", the game-over screen "Prefabs/screens/GameoverUI" and its
/// "Prefabs/popups/RatingPopup" (here), and the store with its popups (`RegisterStoreTemplates`).
void RegisterDeathTemplates();
/// The store "Prefabs/screens/CoinsUI_shopPopup" (and "Prefabs/popups/CoinsUI_quick"), its rows
/// "Prefabs/Store/CoinRow" and "Prefabs/Store/ListTitle", the wallet box "Prefabs/DynamicLoad/CoinboxQuick",
/// and the popups "NotEnoughCurencyPopup", "GetFreeRewardPopup" and "NoNetworkPopup".
void RegisterStoreTemplates();

}  // namespace game
