/*
 * Runs the visibility step, then discards the frame's overlay items and screenshot requests; the
 * first discarded request is logged as a warning, later ones silently.
 */
#include "engine/render/HeadlessRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screenshot.h"

namespace engine {

void HeadlessRenderer::Render(Scene& scene) {
    visibility_.Step(scene);
    Overlay::Clear();
    if (auto dropped = Screenshot::TakeRequests(); !dropped.empty()) {
        if (!warned_) Log::Warning("Screenshot: no window, nothing written (" + dropped.front() + ")");
        warned_ = true;
        Screenshot::SetLastWritten({});
    }
}

}  // namespace engine
