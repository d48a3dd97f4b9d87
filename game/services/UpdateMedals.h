#pragma once
#include <string>

namespace game {

/// The weekly medals: when the leaderboard week changes, the player's rank of the week before (asked for
/// with a list of positions 0 to 1) gives a gold (1 to 3), silver (4 to 10) or bronze (11 to 20) medal.
class UpdateMedals {
public:
    /// Whether the identity on this phone is the settled one; false lets the server's copy be taken over.
    static inline bool hasOldUseInfo = true;

    /// Run after every server time received: on a new week resets the weekly best, clears the new-best
    /// badge and asks for the previous week's rank.
    static void UpdateUserInfo();
    /// The previous week's list: settles the medal and sends the identity, or takes over the server's
    /// copy of the identity on a phone where the medals were never settled. Anything else is ignored.
    static void UpdateUserInfoListener(const std::string& reply);
    /// The current week is the one the medals were settled for.
    static bool HasUpdateMedals();
};

}  // namespace game
