#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/screens/TopRun.h"
#include "game/ui/ListAdapter.h"

namespace game {

/// The profile's list of leaderboard rows, as a list adapter over its own rows, and its text form.
class TopRunListAdapter final : public ArrayAdapter<TopRun> {
public:
    // The base adapts the member list: bound before the member is built, used only after.
    explicit TopRunListAdapter(std::vector<TopRun> list = {}) : ArrayAdapter<TopRun>(list_), list_(std::move(list)) {}
    // Copies and moves take the rows; each adapter keeps adapting its own list.
    TopRunListAdapter(const TopRunListAdapter& other) : ArrayAdapter<TopRun>(list_), list_(other.list_) {}
    TopRunListAdapter(TopRunListAdapter&& other) noexcept : ArrayAdapter<TopRun>(list_), list_(std::move(other.list_)) {}
    TopRunListAdapter& operator=(const TopRunListAdapter& other) {
        list_ = other.list_;
        return *this;
    }
    TopRunListAdapter& operator=(TopRunListAdapter&& other) noexcept {
        list_ = std::move(other.list_);
        return *this;
    }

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
