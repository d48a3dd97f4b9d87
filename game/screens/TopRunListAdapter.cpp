/*
 * Turns the row list into one text and back, leaving the fields of a row to `TopRun`.
 */
#include "game/screens/TopRunListAdapter.h"

#include "game/progression/RecordText.h"

namespace game {

void TopRunListAdapter::PopulateFromString(std::string_view text) {
    std::vector<TopRun> rows;
    if (!text.empty())
        for (std::string_view piece : RecordText::Split(text, ';')) rows.emplace_back().PopulateFromString(piece);
    // Reached only once all pieces have parsed, so a raise above leaves the old rows.
    list_ = std::move(rows);
}

std::string TopRunListAdapter::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (i > 0) out += ';';
        out += list_[i].ToString();
    }
    return out;
}

}  // namespace game
