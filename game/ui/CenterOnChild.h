#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIEvents.h"

namespace engine {
class GameObject;
class UIPanel;
class UIScrollView;
}  // namespace engine

namespace game {

/// Centres a scroll list on one of its items (the children of this component's object): on the item
/// nearest the panel's centre when a drag ends (reckoning with where the momentum would carry the list),
/// on a given item, or on the item nearest a click. The list moves by a spring, or at once.
class CenterOnChild final : public engine::Component {
public:
    /// The scroll view among the parents, found on first use.
    engine::UIScrollView* mDrag = nullptr;
    /// The item chosen (centred, or being centred).
    engine::GameObject* mSelectedObject = nullptr;
    /// The item on which the last centring spring finished.
    engine::GameObject* mCenteredObject = nullptr;
    bool characterWasClicked = false;
    /// Strength of the centring spring.
    static constexpr float springStrength = 8;

    void OnEnable() override;
    void OnDestroy() override;

    /// Centres on the item nearest the panel's centre, reckoning with the list's momentum.
    void Recenter();
    /// Centres on the target when it is one of the items; at once with `instant`, else by the spring.
    void CenterOnTransform(engine::Transform& target, bool instant);
    /// Centres on the item nearest a click (screen pixels). True when that item was already the chosen
    /// one: then, when it is also centred, nothing moves.
    bool CenterOnClosestChildAtPosition(engine::Vec2 clickPositionOnScreen);
    engine::GameObject* centeredObject() const { return mSelectedObject; }
    void ClearCenterObject() { mSelectedObject = nullptr; }
    void CharacterFocusedFromClick() { characterWasClicked = false; }

private:
    /// The scroll view with a panel; none (and the component disabled) without a scroll view.
    engine::UIPanel* Panel();
    /// The panel's centre in world space.
    engine::Vec3 PanelCentre(const engine::UIPanel& panel) const;
    /// The panel offset that brings the item to the centre (zero along directions the list cannot move).
    engine::Vec3 OffsetTo(const engine::UIPanel& panel, const engine::Transform& item) const;
    void SpringTo(engine::UIPanel& panel, const engine::Transform& item);
    engine::Connection dragFinished_, springFinished_;
};

/// Tells its target where the scroll area was clicked: the message "ScrollClicked" with the click's
/// screen position, which needs no receiver.
class UIScrollClick final : public engine::Component, public engine::UIEventReceiver {
public:
    engine::GameObject* target = nullptr;
    void OnClick() override;
};

}  // namespace game
