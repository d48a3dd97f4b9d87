#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {
class UIPanel;
}

namespace game {

/// Narrows its camera's viewport to the middle of the screen (a popup's width, or a screen's).
class UICameraScreenClipping final : public engine::Component {
public:
    void Start() override;
    /// Keeps the viewport's y and height and sets x and width for this screen.
    void CalculateClipping(bool popupSizedClip);
    /// The viewport's x and width on a screen of these pixels.
    static engine::ViewportRect ClippingFor(int screenWidth, int screenHeight, bool popupSizedClip, engine::ViewportRect rect);

private:
    engine::Camera* cam_ = nullptr;
};

/// Freezes its panel's widgets a few frames after it is built (or enabled, with `refreshOnEnable`), so
/// that the toolkit stops re-checking them every frame.
class UIPanelStaticDelayer final : public engine::Component {
public:
    int framesToWait = 2;
    bool refreshOnEnable = false;

    void Awake() override;
    void OnEnable() override;
    /// Refreshes the panel once per frame for delayFrames frames, then sets its widgets-are-static flag.
    void SetStaticDelayed(int delayFrames, engine::UIPanel* panel);
    bool inited() const { return inited_; }

private:
    void OrderFreeze();
    engine::UIPanel* panel_ = nullptr;
    bool inited_ = false;
    bool pending_ = false;
};

/// The celebration marker: the first one created is `Instance`.
class UICelebrateController final : public engine::Component {
public:
    static inline UICelebrateController* Instance = nullptr;
    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
