#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Transform;

/// Lays its children out in cells of `cellWidth` x `cellHeight` UI units, row after row (or column
/// after column), `maxPerLine` per row (0: one line), in the order of their names when `sorted`;
/// inactive children are skipped with `hideInactive`. Runs when it starts and after `repositionNow`.
class UIGrid final : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;
    bool sorted = true;
    bool hideInactive = true;
    bool repositionNow = false;

    void Start() override;
    void Update() override;
    void Reposition();
    /// The children laid out, in their order.
    std::vector<Transform*> GetChildList() const;
};

/// Lays its children out in `columns` columns (0: one row) by their widgets' sizes, `padding` units
/// apart, first child at the top left, in the order of their names when `sorted`.
class UITable final : public Component {
public:
    int columns = 0;
    Vec2 padding{0.0f};
    bool sorted = true;
    bool hideInactive = true;
    bool repositionNow = false;

    void Start() override;
    void Update() override;
    void Reposition();
    std::vector<Transform*> GetChildList() const;
};

}  // namespace engine
