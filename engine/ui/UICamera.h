#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/CameraPass.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;
class GameObject;
class UICollider;
class UIWidget;

/// Makes the camera on its object draw the interface panels on its layers (as its flat pass) and turns
/// touches, the mouse and scripted presses into the interface's events (`UIEventReceiver`).
///
/// Hits: of all cameras, the one drawn last is asked first; the collider hit is the front-most one (its
/// panel's depth, then its widget's). A press goes to the object hit; the release sends `OnPress(false)`
/// to it and, when the pointer is still over it and never moved further than `clickThreshold` pixels,
/// `OnClick`. Moving further than `dragThreshold` pixels starts a drag (`OnDragStart`, `OnDrag` with
/// the pixel delta each frame it moves, `OnDragEnd`). The mouse pointer, when there is one, sends
/// `OnHover`. Input is read once per frame, by the first UI camera updated.
class UICamera final : public Component, public CameraPass {
public:
    /// Layers whose colliders take events; the camera's culling mask when 0.
    std::uint32_t eventReceiverMask = 0;
    float dragThreshold = 16;
    float clickThreshold = 16;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Camera* camera() const;
    /// World positions to screen pixels for this camera.
    Mat4 WorldToPixels() const;

    void BuildPass(const Camera& camera, QuadBatch& out) override;

    struct Hit {
        GameObject* object = nullptr;
        UICollider* collider = nullptr;
        int panelDepth = 0, widgetDepth = 0;
    };
    /// The front-most collider at a screen point over every UI camera; none when nothing is hit.
    static Hit Raycast(Vec2 screenPoint);
    /// The centre of the collider in screen pixels, for the camera that sees its layer.
    static bool ColliderCentre(const UICollider& collider, Vec2& out);
    /// Clicks the object as a pointer at its centre would (press, release, click); answers false (with a
    /// logged warning) when no such collider is on screen or another covers it.
    static bool PressByName(std::string_view name);
    /// Logs every widget that shows: name, kind, text, panel and widget depth.
    static void DumpVisibleWidgets();
    /// Whether the widget shows on some UI camera (active, not transparent, inside its clip region and
    /// the screen).
    static bool IsWidgetShown(UIWidget& widget);

    /// Where the last pointer went down or came up, or the last scripted press was made (screen pixels).
    static Vec2 lastEventPosition();
    /// The object a pointer is pressed on (none when no pointer is down on the interface).
    static GameObject* pressedObject();
    /// The object that receives typed text.
    static GameObject* selectedObject();
    static void SetSelectedObject(GameObject* object);
    /// The enabled UI cameras, drawn last first.
    static std::vector<UICamera*> InEventOrder();
    /// The UI camera whose culling mask holds the layer; none when no UI camera sees it.
    static UICamera* ForLayer(int layer);
    /// Forgets pointer state (test set-up).
    static void ResetInput();

private:
    void ProcessInput();
    /// The object's camera as last found (checked against the living cameras before it is used).
    mutable Camera* camera_ = nullptr;
};

}  // namespace engine
