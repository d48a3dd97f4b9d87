/*
 * Formats the sortable names of list lines and fills a title's two labels, skipping a label that
 * is not set.
 */
#include "game/ui/ListTitleComponentHelper.h"

#include <cstdio>

#include "engine/ui/UILabel.h"

namespace game {

std::string ListItemName(int position, std::string_view suffix) {
    char digits[16];
    // Zero padding makes name order match number order up to 999: "009" sorts before "010".
    std::snprintf(digits, sizeof digits, "%03d", position);
    return digits + std::string(suffix);
}

void ListTitleComponentHelper::Setup(const std::string& text, const std::string& descripe, const engine::Vec4& colour) {
    for (auto [label, value] : {std::pair{bigLabel, &text}, std::pair{smallLabel, &descripe}})
        if (label) {
            label->SetText(*value);
            label->SetColor(colour);
        }
}

}  // namespace game
