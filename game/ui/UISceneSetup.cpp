/*
 * Assembles the game scene's interface in one pass and hands back its root object. Components go
 * on the root first, then come three cameras, then the anchors, whose addresses the screen
 * controller keeps so that it can parent screens and popups to them later. The function itself
 * opens no screen; the controller loads them by name from the registered templates. Order matters
 * where one step stores what the next reads, as with the message helper that both controllers
 * share.
 */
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
#include "game/services/admobdemo.h"
#include "game/ui/MenuModelsSetup.h"
#include "game/ui/ProfileTestHooks.h"
#include "game/ui/ScreenHeightScaler.h"
#include "game/ui/ScreenTemplates.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIMessageHelper.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISlideInSetup.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

// The returned reference points into an object that belongs to the scene, so callers keep its
// address without owning it.
engine::Transform& Anchor(engine::Scene& scene, engine::GameObject& root, const char* name, int layer) {
    engine::GameObject& o = scene.CreateObject(name, &root.transform());
    o.SetLayer(layer);
    return o.transform();
}

}  // namespace

engine::GameObject& BuildInterface(engine::Scene& scene) {
    // Comes first because the controller finds a screen only through a registered template path; a
    // load before this would take the name for one without a template.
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
    auto& slides = ui.AddComponent<UISliderInController>();
    // The ad glue: the video stand-in's screen goes over everything the interface shows.
    scene.CreateObject("admobdemo", &ui.transform()).AddComponent<admobdemo>();
    ui.AddComponent<ProfileTestHooks>();

    // The numbers 10, 11 and 12 set the drawing order: 3D menu models cover the screens, and
    // popups cover both.
    engine::Camera& screens = root.AddCamera("Camera2D", layers._2DGUI, 10, true);
    root.AddCamera("Camera3DGUI", layers._3DGUI, 11, false);
    engine::Camera& popups = root.AddCamera("CameraOverlay2D", layers._2DOVERLAY, 12, true);

    // These pointers must be in place before the first load: with a null anchor the controller
    // parents the new screen to its own transform instead.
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
    // On the screens' layer rather than the overlay, so a popup still covers the message.
    message.SetLayer(layers._2DGUI);
    uibuild::Panel(message, 50);
    auto& label = message.AddComponent<engine::UILabel>();
    label.SetDimensions(440, 140);
    label.SetFont(engine::FontFace::Bold);
    label.SetMaxLineCount(2);
    label.SetEffectStyle(engine::UILabelEffect::Outline);
    label.SetEffectColor({0, 0, 0, 0.8f});
    controller.messageHelper = &message.AddComponent<UIMessageHelper>();
    slides.messageHelper = controller.messageHelper;
    BuildSlideIns(ui, slides);
    BuildMenuModels(scene, ui, controller);
    root.UpdateCameras();
    return ui;
}

}  // namespace game
