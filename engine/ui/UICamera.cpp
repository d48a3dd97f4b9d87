/*
 * Turns touches, the mouse position and scripted presses into UIEventReceiver calls on the objects
 * under them. The input state is shared by the UI cameras: the first Update of a frame processes
 * it and the others return. Raycast finds the target by going through the cameras in event order
 * and testing colliders projected to screen pixels. Pressed, hovered and selected objects are kept
 * as ids and looked up again for each delivery, since a handler may destroy them.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"

namespace engine {
namespace {

// One finger from touch down to release. `start` stays fixed for measuring the total travel, while
// `last` follows the finger to give the step between updates.
struct PointerState {
    std::uint64_t pressed = 0;  // object id; 0: the pointer went down on nothing
    Vec2 start{0.0f}, last{0.0f};
    bool dragging = false;
    bool clickable = true;
};

struct InputState {
    std::map<int, PointerState> pointers;
    std::uint64_t hovered = 0;
    std::uint64_t selected = 0;
    std::int64_t processedFrame = -1;
    Vec2 lastEvent{0.0f};
    std::vector<UICamera*> cameras;
};
// A local static is built on first use, so it is ready whichever caller comes first.
InputState& S() {
    static InputState s;
    return s;
}

GameObject* ObjectById(std::uint64_t id) { return id ? Scene::Current().FindById(id) : nullptr; }

/// Delivers an event to every component of the object that takes interface events.
void Notify(std::uint64_t id, const std::function<void(UIEventReceiver&)>& event) {
    GameObject* o = ObjectById(id);
    if (!o) return;
    // Gathered before the first call, because a handler may change the component list while it
    // would be walked.
    std::vector<UIEventReceiver*> receivers;
    for (const auto& c : o->components())
        if (!c->destroyed())
            if (auto* r = dynamic_cast<UIEventReceiver*>(c.get())) receivers.push_back(r);
    // The receivers may close the object's screen; each is checked again before its turn.
    for (UIEventReceiver* r : receivers) {
        if (!ObjectById(id)) return;
        event(*r);
    }
}

bool Inside(const std::array<Vec2, 4>& quad, Vec2 p) {
    // A convex quadrilateral: the point is on the same side of all four edges.
    float sign = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = quad[i], b = quad[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point exactly on an edge's line is not ruled out by that edge, so the border counts as
        // inside.
        if (cross == 0) continue;
        // For a square from (0, 0) to (10, 10), the point (15, 5) gives +50 on the bottom edge and
        // -50 on the right one, so it is outside.
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

std::array<Vec2, 4> ScreenQuad(const UICollider& c, const Mat4& toPixels) {
    const Vec4 r = c.rect();
    const Mat4 m = toPixels * c.transform().localToWorldMatrix();
    std::array<Vec2, 4> q{};
    // Listed around the outline, not row by row: Inside needs neighbouring entries to share an
    // edge.
    const Vec2 corners[4] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec4 p = m * Vec4(corners[i], 0, 1);
        // The perspective divide gives pixels; a w of zero is replaced by 1 to avoid dividing by
        // it.
        q[i] = Vec2(p) / (p.w != 0 ? p.w : 1.0f);
    }
    return q;
}

void Select(std::uint64_t id) {
    InputState& s = S();
    if (s.selected == id) return;
    const std::uint64_t old = s.selected;
    // Stored before the events, so a handler that asks for the selected object already gets the
    // new one. The old object hears of its loss first.
    s.selected = id;
    Notify(old, [](UIEventReceiver& r) { r.OnSelect(false); });
    Notify(id, [](UIEventReceiver& r) { r.OnSelect(true); });
}

}  // namespace

void UICamera::OnEnable() {
    S().cameras.push_back(this);
    if (Camera* c = camera()) c->pass = this;
}

void UICamera::OnDisable() {
    auto& all = S().cameras;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Cleared only while it still points here, so a pass set by another owner survives.
    if (Camera* c = camera(); c && c->pass == this) c->pass = nullptr;
}

Camera* UICamera::camera() const {
    // Every anchor asks each frame: the one found is kept while it is still a living camera of this object
    // (looked up among the living ones first, so a destroyed and freed one is never read).
    if (camera_) {
        const std::vector<Camera*>& all = Camera::All();
        if (std::find(all.begin(), all.end(), camera_) != all.end() && !camera_->destroyed() &&
            &camera_->gameObject() == &gameObject())
            return camera_;
    }
    camera_ = GetComponent<Camera>();
    return camera_;
}

Mat4 UICamera::WorldToPixels() const {
    const Camera* cam = camera();
    if (!cam) return Mat4(1.0f);
    const auto r = cam->pixelRect();
    // Clip space to the camera's rectangle of the screen.
    Mat4 viewport(1.0f);
    // Maps clip -1..1 onto the rectangle. With a left edge of 100 and a width of 800 the scale is
    // 400 and the offset 500, so -1 lands on 100 and 1 on 900.
    viewport[0][0] = static_cast<float>(r[2]) * 0.5f;
    viewport[1][1] = static_cast<float>(r[3]) * 0.5f;
    viewport[3][0] = static_cast<float>(r[0]) + static_cast<float>(r[2]) * 0.5f;
    viewport[3][1] = static_cast<float>(r[1]) + static_cast<float>(r[3]) * 0.5f;
    return viewport * cam->viewProjectionMatrix();
}

std::vector<UICamera*> UICamera::InEventOrder() {
    std::vector<UICamera*> out;
    for (UICamera* c : S().cameras)
        if (c->camera() && c->camera()->isActiveAndEnabled()) out.push_back(c);
    // Highest depth first; the stable sort keeps cameras of equal depth in the order they were
    // enabled.
    std::stable_sort(out.begin(), out.end(), [](UICamera* a, UICamera* b) { return a->camera()->depth > b->camera()->depth; });
    return out;
}

UICamera* UICamera::ForLayer(int layer) {
    // The first of the event order that sees the layer, found without building the order (every anchor
    // asks each frame): the deepest such camera, the earliest listed among equals.
    UICamera* best = nullptr;
    float bestDepth = 0;
    for (UICamera* c : S().cameras) {
        const Camera* cam = c->camera();
        if (!cam || !cam->isActiveAndEnabled() || !((cam->cullingMask >> (layer & 31)) & 1u)) continue;
        if (!best || cam->depth > bestDepth) {
            best = c;
            bestDepth = cam->depth;
        }
    }
    return best;
}

// Forgets everything silently: no release, hover or deselect events are sent. A finger still down
// is then ignored until it begins a new touch.
void UICamera::ResetInput() {
    InputState& s = S();
    s.pointers.clear();
    s.hovered = s.selected = 0;
    s.processedFrame = -1;
    s.lastEvent = Vec2(0.0f);
}

GameObject* UICamera::pressedObject() {
    // The map is ordered by finger id, so among several pressed objects the one of the lowest id
    // is returned.
    for (const auto& [finger, p] : S().pointers)
        if (GameObject* o = ObjectById(p.pressed)) return o;
    return nullptr;
}

GameObject* UICamera::selectedObject() { return ObjectById(S().selected); }
void UICamera::SetSelectedObject(GameObject* object) { Select(object ? object->id() : 0); }

// The first camera in event order with any hit decides, even if a later one has a deeper widget. A
// camera with no hit at the point lets the search go on to the next.
UICamera::Hit UICamera::Raycast(Vec2 point) {
    for (UICamera* uc : InEventOrder()) {
        const Camera& cam = *uc->camera();
        const auto vr = cam.pixelRect();
        if (point.x < static_cast<float>(vr[0]) || point.y < static_cast<float>(vr[1]) ||
            point.x > static_cast<float>(vr[0] + vr[2]) || point.y > static_cast<float>(vr[1] + vr[3]))
            continue;
        // A receiver mask of zero means the camera takes events for the layers it draws.
        const std::uint32_t mask = uc->eventReceiverMask ? uc->eventReceiverMask : cam.cullingMask;
        const Mat4 toPixels = uc->WorldToPixels();
        Hit best;
        for (UICollider* c : UICollider::All()) {
            if (!c->isActiveAndEnabled() || !((mask >> (c->gameObject().layer() & 31)) & 1u)) continue;
            if (!Inside(ScreenQuad(*c, toPixels), point)) continue;
            // Cut away by a clipping panel: not there for the pointer either.
            bool clipped = false;
            // Climbs through the enclosing panels and stops at the first whose clip rectangle
            // excludes the point.
            for (const UIPanel* p = c->gameObject().GetComponentInParent<UIPanel>(); p && !clipped; p = p->parentPanel())
                if (p->hasClipping()) {
                    const Vec4 pc = p->PixelClip(toPixels, Vec4(-1e30f, -1e30f, 1e30f, 1e30f));
                    clipped = point.x < pc.x || point.x > pc.z || point.y < pc.y || point.y > pc.w;
                }
            if (clipped) continue;
            int pd = 0, wd = 0;
            c->RaycastDepth(pd, wd);
            // Panel depth is compared first and widget depth only breaks ties: (2, 0) beats (1,
            // 9). On a full tie the collider later in the list wins.
            if (!best.object || pd > best.panelDepth || (pd == best.panelDepth && wd >= best.widgetDepth))
                best = Hit{&c->gameObject(), c, pd, wd};
        }
        if (best.object) return best;
    }
    return {};
}

bool UICamera::ColliderCentre(const UICollider& collider, Vec2& out) {
    UICamera* uc = ForLayer(collider.gameObject().layer());
    if (!uc) return false;
    const auto q = ScreenQuad(collider, uc->WorldToPixels());
    // The mean of the four projected corners; `out` is left untouched when no camera sees the
    // layer.
    out = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
    return true;
}

Vec2 UICamera::lastEventPosition() { return S().lastEvent; }

// Simulates a full click on the first widget of that name which a pointer could really reach: a
// raycast at its centre must return the same collider. The receivers get press, release and click
// in that order, as from a touch.
bool UICamera::PressByName(std::string_view name) {
    std::vector<UICollider*> named;
    for (UICollider* c : UICollider::All())
        if (c->isActiveAndEnabled() && c->gameObject().name == name) named.push_back(c);
    std::string coveredBy;
    for (UICollider* c : named) {
        Vec2 centre;
        if (!ColliderCentre(*c, centre)) continue;
        const Hit hit = Raycast(centre);
        if (hit.collider != c) {
            if (hit.object) coveredBy = hit.object->name;
            continue;
        }
        // Taken before any event: a handler may destroy the object, so the collider is not used
        // after this.
        const std::uint64_t id = c->gameObject().id();
        Log::Info("UI: press " + std::string(name));
        S().lastEvent = centre;
        Notify(id, [](UIEventReceiver& r) { r.OnPress(true); });
        // As a pointer going down there does: a pressed text field takes the typing that follows.
        Select(id);
        Notify(id, [](UIEventReceiver& r) { r.OnPress(false); });
        Notify(id, [](UIEventReceiver& r) { r.OnClick(); });
        return true;
    }
    if (!coveredBy.empty())
        Log::Warning("UI: press " + std::string(name) + ": covered by " + coveredBy);
    else
        Log::Warning("UI: press " + std::string(name) + ": no such widget on screen");
    return false;
}

void UICamera::Update() {
    InputState& s = S();
    // Several UI cameras may update in one frame, but touches must be delivered once.
    if (s.processedFrame == Time::frameCount()) return;
    s.processedFrame = Time::frameCount();
    ProcessInput();
}

void UICamera::ProcessInput() {
    InputState& s = S();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended) s.lastEvent = t.position;
        if (t.phase == TouchPhase::Began) {
            PointerState p;
            p.start = p.last = t.position;
            const Hit hit = Raycast(t.position);
            p.pressed = hit.object ? hit.object->id() : 0;
            // Stored before the events, so `pressedObject()` already answers correctly inside
            // OnPress.
            s.pointers[t.fingerId] = p;
            if (p.pressed) {
                Notify(p.pressed, [](UIEventReceiver& r) { r.OnPress(true); });
                Select(p.pressed);
            } else {
                // Touching empty space clears the selection.
                Select(0);
            }
            continue;
        }
        auto it = s.pointers.find(t.fingerId);
        // Touches whose beginning was not recorded are ignored.
        if (it == s.pointers.end()) continue;
        PointerState& p = it->second;
        const Vec2 delta = t.position - p.last;
        const float travelled = glm::length(t.position - p.start);
        // Never set back during the touch, so a finger that strays too far and returns does not
        // click.
        if (travelled > clickThreshold) p.clickable = false;
        // Travel is measured from the start, but OnDrag reports only the latest step. With a
        // threshold of 10, two moves of 6 the same way give OnDragStart and then OnDrag with 6,
        // not 12.
        if (p.pressed && !p.dragging && travelled > dragThreshold) {
            p.dragging = true;
            Notify(p.pressed, [](UIEventReceiver& r) { r.OnDragStart(); });
        }
        if (p.pressed && p.dragging && delta != Vec2(0.0f)) Notify(p.pressed, [delta](UIEventReceiver& r) { r.OnDrag(delta); });
        p.last = t.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Copied because erasing frees the entry, and erased first so that handlers no longer
            // see this finger as pressing.
            const PointerState ended = p;
            s.pointers.erase(it);
            if (!ended.pressed) continue;
            if (ended.dragging) Notify(ended.pressed, [](UIEventReceiver& r) { r.OnDragEnd(); });
            Notify(ended.pressed, [](UIEventReceiver& r) { r.OnPress(false); });
            // A cancelled touch still gets its drag end and release, but no click.
            if (t.phase == TouchPhase::Ended && ended.clickable) {
                // Cast again after the release handlers have run: the click needs the same object
                // to be on top where the finger lifts.
                const Hit hit = Raycast(t.position);
                if (hit.object && hit.object->id() == ended.pressed)
                    Notify(ended.pressed, [](UIEventReceiver& r) { r.OnClick(); });
            }
        }
    }
    // Hover stands still while any finger is tracked and catches up once the last is released.
    if (Input::mousePresent() && s.pointers.empty()) {
        const Hit hit = Raycast(Input::mousePosition());
        const std::uint64_t over = hit.object ? hit.object->id() : 0;
        if (over != s.hovered) {
            const std::uint64_t old = s.hovered;
            s.hovered = over;
            Notify(old, [](UIEventReceiver& r) { r.OnHover(false); });
            Notify(over, [](UIEventReceiver& r) { r.OnHover(true); });
        }
    }
    // Runs after the real input, so scripted presses act on whatever those handlers left on
    // screen.
    for (const std::string& name : Input::scriptedWidgetPresses()) PressByName(name);
    if (Input::scriptedUiDump()) DumpVisibleWidgets();
}

}  // namespace engine
