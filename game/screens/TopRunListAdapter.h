#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/screens/TopRun.h"

namespace game {

/// The text form of the profile's list of leaderboard rows.
class TopRunListAdapter {
public:
    explicit TopRunListAdapter(std::vector<TopRun> list = {}) : list_(std::move(list)) {}

    /// Replaces the list: empty text gives an empty list; otherwise one row per piece of the text split
    /// at ";", empty pieces included (such a row keeps its empty defaults). Raises `RecordParseError` as
    /// `TopRun::PopulateFromString` does, leaving the list as it was.
    void PopulateFromString(std::string_view text);
    /// The rows' texts joined by ";" (the empty text for an empty list).
    std::string ToString() const;

    const std::vector<TopRun>& list() const { return list_; }
    std::vector<TopRun>& list() { return list_; }

private:
    std::vector<TopRun> list_;
};

}  // namespace game
