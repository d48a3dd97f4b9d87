#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// Layer, version and digit operations.
class Utility {
public:
    /// Puts the object and all its descendants on `layer`, parent before children.
    static void SetLayerRecursively(engine::Transform& transform, int layer);
    static void SetLayerRecursively(engine::GameObject& object, int layer);

    /// Compares dotted versions part by part from the left as decimal integers, a missing part counting
    /// as 0: 0 when equal, else (left part - right part) of the first pair that differs ("1.2" equals
    /// "1.2.0"; "1.10" against "1.9" gives 1). A part that is not a 32-bit decimal number (surrounding
    /// blanks and a sign allowed; an empty part is not a number) throws std::invalid_argument.
    static int CompareVersions(std::string_view left, std::string_view right);

    /// Decimal digits of n without its sign; 1 for 0.
    static int NumberOfDigits(int n);
};

}  // namespace game
