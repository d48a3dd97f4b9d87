#include "game/ui/ListTitleComponentHelper.h"

#include "engine/ui/UILabel.h"

namespace game {

void ListTitleComponentHelper::Setup(const std::string& text, const std::string& descripe, const engine::Vec4& colour) {
    for (auto [label, value] : {std::pair{bigLabel, &text}, std::pair{smallLabel, &descripe}})
        if (label) {
            label->SetText(*value);
            label->SetColor(colour);
        }
}

}  // namespace game
