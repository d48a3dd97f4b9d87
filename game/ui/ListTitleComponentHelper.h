#pragma once
#include <string>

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

/// The position of a list item, set by its screen.
class OverlayIndex final : public engine::Component {
public:
    int index = 0;
};

}  // namespace game
