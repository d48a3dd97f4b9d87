#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The top of an interface tree. Its space is measured in UI units: the screen is `activeHeight()`
/// units high whatever its pixel size, so layouts keep their proportions. The UI cameras below it see
/// exactly that height (their orthographic size is kept at half of it).
class UIRoot final : public Component {
public:
    /// The height in units when the root does not fit the width.
    int manualHeight = 720;
    /// With `fitWidth`, the screen is `manualWidth` units wide instead and the height follows.
    int manualWidth = 480;
    bool fitWidth = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The screen's height in UI units.
    int activeHeight() const;
    /// UI units per screen pixel.
    float pixelSizeAdjustment() const;
    /// Keeps the orthographic size of the cameras below at half the active height.
    void UpdateCameras();
    /// A camera over the root's space (orthographic, 500 units in front of it, clearing only depth) that
    /// draws one layer at this camera depth; with `takesInput` it is a UI camera (draws the layer's panels
    /// and takes pointer events), otherwise it draws only the layer's 3D objects.
    Camera& AddCamera(std::string name, int layer, float depth, bool takesInput);

    /// The first enabled root, or none.
    static UIRoot* First();
    static const std::vector<UIRoot*>& All();
};

}  // namespace engine
