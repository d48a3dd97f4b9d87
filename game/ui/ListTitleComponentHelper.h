#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class UILabel;
}

namespace game {

/// A list's two-line title.
class ListTitleComponentHelper final : public engine::Component {
public:
    engine::UILabel* bigLabel = nullptr;
    engine::UILabel* smallLabel = nullptr;
    /// Both texts, both in the colour.
    void Setup(const std::string& text, const std::string& descripe, const engine::Vec4& colour);
};

/// The name of list line `position`: the position in three digits, then the suffix ("003lowrider"); the
/// lists sort their lines by name.
std::string ListItemName(int position, std::string_view suffix = {});

/// The position of a list item, set by its screen.
class OverlayIndex final : public engine::Component {
public:
    int index = 0;
};

}  // namespace game
