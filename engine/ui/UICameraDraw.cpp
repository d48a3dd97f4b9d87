// The UI camera's drawing side: its flat pass and the list of what shows.
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// Turns the pixel rectangle's origin and size into edges: origin (100, 0) with size 800 x 600
// gives (100, 0, 900, 600).
Vec4 ScreenClip(const Camera& cam) {
    const auto r = cam.pixelRect();
    return {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[0] + r[2]),
            static_cast<float>(r[1] + r[3])};
}

// Tests one widget against one camera. The null checks must stay in front, because the mask and
// clip steps below use the camera and the panel.
bool ShownOn(UIWidget& w, const UICamera& uc) {
    const Camera* cam = uc.camera();
    UIPanel* panel = w.panel();
    if (!cam || !panel || !w.isActiveAndEnabled() || !panel->isActiveAndEnabled()) return false;
    // The panel's layer decides, not the widget's. Layer 3 tests bit 3 of the mask, and the & 31
    // keeps the shift inside 32 bits.
    if (!((cam->cullingMask >> (panel->gameObject().layer() & 31)) & 1u)) return false;
    if (w.finalAlpha() < 0.001f || w.width() <= 0 || w.height() <= 0) return false;
    const Mat4 toPixels = uc.WorldToPixels();
    Vec4 clip = ScreenClip(*cam);
    // Starts from the screen and passes the region through the widget's own panel, then through
    // each panel around it.
    for (const UIPanel* p = panel; p; p = p->parentPanel()) clip = p->PixelClip(toPixels, clip);
    // The bounds start inside out so that the first corner sets both; a turned widget is judged by
    // its upright bounding box.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec3& c : w.worldCorners()) {
        const Vec4 p = toPixels * Vec4(c, 1);
        // A w of zero cannot be divided by, so the point is then taken as it is.
        const Vec2 q = Vec2(p) / (p.w != 0 ? p.w : 1.0f);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // The overlap is strict: a widget ending at x = 100 does not show in a clip region that begins
    // at 100.
    return hi.x > clip.x && lo.x < clip.z && hi.y > clip.y && lo.y < clip.w;
}

}  // namespace

void UICamera::BuildPass(const Camera& cam, QuadBatch& out) {
    const Mat4 toPixels = WorldToPixels();
    const Vec4 screen = ScreenClip(cam);
    for (UIPanel* p : UIPanel::InDrawingOrder(cam.cullingMask)) {
        // A panel inside a clipping panel is cut to both.
        Vec4 clip = screen;
        // Begins at the parent because Emit is handed the region left by the panels around this
        // one, without its own clip applied here.
        for (const UIPanel* up = p->parentPanel(); up; up = up->parentPanel()) clip = up->PixelClip(toPixels, clip);
        p->Emit(toPixels, clip, out);
    }
}

bool UICamera::IsWidgetShown(UIWidget& widget) {
    for (UICamera* uc : InEventOrder())
        if (ShownOn(widget, *uc)) return true;
    return false;
}

void UICamera::DumpVisibleWidgets() {
    int count = 0;
    for (UICamera* uc : InEventOrder()) {
        for (UIPanel* p : UIPanel::InDrawingOrder(uc->camera()->cullingMask)) {
            for (UIWidget* w : p->widgets()) {
                // A widget that shows on two cameras is logged and counted once for each.
                if (!ShownOn(*w, *uc)) continue;
                std::string line = "ui-dump: " + w->gameObject().name + " " + std::string(w->kind());
                const std::string text = w->text();
                if (!text.empty()) line += " \"" + text + "\"";
                // A filled sprite is a bar or a meter: how full it is, so that scripts can follow it.
                if (auto* s = dynamic_cast<UISprite*>(w); s && s->type() == UISpriteType::Filled) {
                    char fill[24];
                    std::snprintf(fill, sizeof fill, " filled %.2f", s->fillAmount());
                    line += fill;
                }
                line += " depth " + std::to_string(p->depth()) + "/" + std::to_string(w->depth()) + " in " +
                        p->gameObject().name;
                Log::Info(line);
                ++count;
            }
        }
    }
    Log::Info("ui-dump: " + std::to_string(count) + " widgets shown");
    char scale[48];
    std::snprintf(scale, sizeof scale, "ui-dump: time scale %g", Time::timeScale());
    Log::Info(scale);
}

}  // namespace engine
