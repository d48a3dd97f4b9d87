#include "game/ui/UISceneSetup.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/profile/Layers.h"
#include "game/profile/MessageCenter.h"
#include "game/screens/SaveMeManager.h"
#include "game/ui/ScreenHeightScaler.h"
#include "game/ui/ScreenTemplates.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIMessageHelper.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

/// An orthographic camera over the UI root's space that only draws the layer it is given.
engine::Camera& UiCamera(engine::Scene& scene, engine::GameObject& root, const char* name, int layer, float depth,
                         bool takesInput) {
    engine::GameObject& o = scene.CreateObject(name, &root.transform());
    o.SetLayer(layer);
    o.transform().SetLocalPosition({0, 0, -500});
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.nearClipPlane = 1;
    cam.farClipPlane = 1000;
    cam.clearFlags = engine::CameraClearFlags::Depth;
    cam.cullingMask = 1u << layer;
    cam.depth = depth;
    if (takesInput) o.AddComponent<engine::UICamera>();
    return cam;
}

engine::Transform& Anchor(engine::Scene& scene, engine::GameObject& root, const char* name, int layer) {
    engine::GameObject& o = scene.CreateObject(name, &root.transform());
    o.SetLayer(layer);
    return o.transform();
}

}  // namespace

engine::GameObject& BuildInterface(engine::Scene& scene) {
    ScreenTemplates::RegisterAll();
    const Layers& layers = Layers::Instance();
    engine::GameObject& ui = scene.CreateObject("UIRoot");
    ui.SetLayer(layers._2DGUI);
    // Out of the way of the 3D world; nothing of the interface is solid or drawn by its cameras.
    ui.transform().SetPosition({0, 2000, 0});
    ui.AddComponent<MessageCenter>();
    auto& root = ui.AddComponent<engine::UIRoot>();
    ui.AddComponent<ScreenHeightScaler>();
    auto& controller = ui.AddComponent<UIScreenController>();
    ui.AddComponent<SaveMeManager>();
    ui.AddComponent<UISliderInController>();

    engine::Camera& screens = UiCamera(scene, ui, "Camera2D", layers._2DGUI, 10, true);
    UiCamera(scene, ui, "Camera3DGUI", layers._3DGUI, 11, false);
    engine::Camera& popups = UiCamera(scene, ui, "CameraOverlay2D", layers._2DOVERLAY, 12, true);

    controller.root = &root;
    controller.uiInputCamera = screens.GetComponent<engine::UICamera>();
    controller.CameraOverlay2d = &popups;
    controller.backgroundAnchor = &Anchor(scene, ui, "BackgroundAnchor", layers._2DGUI);
    controller.screenAnchor = &Anchor(scene, ui, "ScreenAnchor", layers._2DGUI);
    controller.popupAnchor = &Anchor(scene, ui, "PopupAnchor", layers._2DOVERLAY);
    controller.superPopupAnchor = &Anchor(scene, ui, "SuperPopupAnchor", layers._2DOVERLAY);
    controller.MenuElements3D = &Anchor(scene, ui, "MenuElements3D", layers._3DGUI).gameObject();

    // The centre message, over the screens.
    engine::GameObject& message = scene.CreateObject("CentreMessage", &ui.transform());
    message.SetLayer(layers._2DGUI);
    uibuild::Panel(message, 50);
    auto& label = message.AddComponent<engine::UILabel>();
    label.SetDimensions(440, 140);
    label.SetFont(engine::FontFace::Bold);
    label.SetMaxLineCount(2);
    label.SetEffectStyle(engine::UILabelEffect::Outline);
    label.SetEffectColor({0, 0, 0, 0.8f});
    controller.messageHelper = &message.AddComponent<UIMessageHelper>();
    root.UpdateCameras();
    return ui;
}

}  // namespace game
