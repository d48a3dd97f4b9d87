/*
 * Picks one active child and moves the scroll panel until that child sits at the middle of the
 * clip window. Centring goes through Panel(), which finds the scroll view and hooks its drag
 * event; the offset is then given to a spring or applied at once. mSelectedObject names the pick,
 * and mCenteredObject follows when the move is done.
 */
#include "game/ui/CenterOnChild.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprings.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void CenterOnChild::OnEnable() { Recenter(); }

// Both handlers capture this, and the scroll view and the spring sit on other objects that may
// outlive this one.
void CenterOnChild::OnDestroy() {
    dragFinished_.Reset();
    springFinished_.Reset();
}

// The drag handler is added only on the call that finds the scroll view, so it is not added twice.
// It stays connected while this component is disabled, hence its own active check.
engine::UIPanel* CenterOnChild::Panel() {
    if (!mDrag) {
        engine::Transform* above = transform().parent();
        mDrag = above ? above->gameObject().GetComponentInParent<engine::UIScrollView>() : nullptr;
        if (!mDrag) {
            SetEnabled(false);
            return nullptr;
        }
        dragFinished_ = mDrag->onDragFinished.Add([this] {
            if (isActiveAndEnabled()) Recenter();
        });
    }
    return mDrag->panel();
}

// clipRect holds two opposite corners, not a centre and a size: (-200, -50, 200, 50) gives (0, 0).
Vec3 CenterOnChild::PanelCentre(const engine::UIPanel& panel) const {
    const engine::Vec4 clip = panel.clipRect();
    const Vec2 centre((clip.x + clip.z) * 0.5f, (clip.y + clip.w) * 0.5f);
    const engine::Transform& t = panel.transform();
    const Vec3 local(centre.x + t.localPosition().x, centre.y + t.localPosition().y, t.localPosition().z);
    return t.parent() ? t.parent()->TransformPoint(local) : local;
}

// Both points are compared in the panel's local space. An item 120 to the right gives x = 120, and
// the callers subtract that from the panel's position.
Vec3 CenterOnChild::OffsetTo(const engine::UIPanel& panel, const engine::Transform& item) const {
    const engine::Transform& pt = panel.transform();
    Vec3 offset = pt.InverseTransformPoint(item.position()) - pt.InverseTransformPoint(PanelCentre(panel));
    if (mDrag->movement == engine::UIScrollView::Movement::Vertical) offset.x = 0;
    if (mDrag->movement == engine::UIScrollView::Movement::Horizontal) offset.y = 0;
    offset.z = 0;
    return offset;
}

void CenterOnChild::SpringTo(engine::UIPanel& panel, const engine::Transform& item) {
    engine::SpringPanel& spring =
        engine::SpringPanel::Begin(panel.gameObject(), panel.transform().localPosition() - OffsetTo(panel, item), springStrength);
    // Reads mSelectedObject when the spring ends, not when it starts, so the selection may still
    // be set just after this call.
    springFinished_ = spring.onFinished.Add([this] { mCenteredObject = mSelectedObject; });
}

void CenterOnChild::Recenter() {
    engine::UIPanel* panel = Panel();
    if (!panel) return;
    // Where the list would coast to: the momentum (units per second) dies away in about a ninth of a
    // second at the scroll view's default amount.
    const Vec3 pick = PanelCentre(*panel) - mDrag->currentMomentum() * (mDrag->momentumAmount * 0.1f / 35.0f);
    // Cleared only after pick has used it. At a momentumAmount of 35 the factor above is 0.1, so a
    // momentum of -600 in x moves pick by +60.
    mDrag->ClearMomentum();
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        const Vec3 d = child->position() - pick;
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (sq < best) {
            best = sq;
            nearest = child;
        }
    }
    mSelectedObject = nearest ? &nearest->gameObject() : nullptr;
    if (nearest) SpringTo(*panel, *nearest);
}

void CenterOnChild::CenterOnTransform(engine::Transform& target, bool instant) {
    if (target.parent() != &transform()) return;
    engine::UIPanel* panel = Panel();
    if (!panel) return;
    mDrag->ClearMomentum();
    mSelectedObject = &target.gameObject();
    if (!instant) {
        SpringTo(*panel, target);
        return;
    }
    // A spring still running would pull the panel away from the position set below.
    if (engine::SpringPanel* s = panel->gameObject().GetComponent<engine::SpringPanel>()) s->SetEnabled(false);
    const Vec3 offset = OffsetTo(*panel, target);
    panel->transform().SetLocalPosition(panel->transform().localPosition() - offset);
    // Shifts opposite to the panel, so the visible window stays in place while the items slide.
    panel->SetClipOffset(panel->clipOffset() + Vec2(offset.x, offset.y));
    mCenteredObject = mSelectedObject;
}

bool CenterOnChild::CenterOnClosestChildAtPosition(Vec2 click) {
    engine::UIPanel* panel = Panel();
    if (!panel) return false;
    const engine::UIRoot* root = gameObject().GetComponentInParent<engine::UIRoot>();
    if (!root) root = engine::UIRoot::First();
    const float unitsPerPixel = root ? root->pixelSizeAdjustment() : 1.0f;
    const float uiWidth = static_cast<float>(engine::Screen::width()) * unitsPerPixel;
    const engine::Vec4 clip = panel->clipRect();
    // Turns a pixel position counted from the left edge into one relative to the clip centre. On a
    // 960 pixel screen at 0.5 units per pixel, a click at 720 gives 360 - 240 = 120 when the clip
    // is centred on 0.
    const float at = click.x * unitsPerPixel + (clip.x + clip.z) * 0.5f - uiWidth * 0.5f;
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : transform().children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        const float d = std::abs(child->localPosition().x + transform().localPosition().x - at);
        if (d < best) {
            best = d;
            nearest = child;
        }
    }
    if (!nearest) return false;
    engine::GameObject* item = &nearest->gameObject();
    if (item == mSelectedObject && item == mCenteredObject) return true;
    mCenteredObject = nullptr;
    characterWasClicked = true;
    SpringTo(*panel, *nearest);
    // Chosen earlier but not yet centred: the spring was started again. False stands for a new
    // pick, but also for no panel or no active item.
    if (item == mSelectedObject) return true;
    mSelectedObject = item;
    return false;
}

void UIScrollClick::OnClick() {
    if (target)
        target->SendMessage("ScrollClicked", engine::MessageArg(engine::UICamera::lastEventPosition()),
                            engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
