/*
 * Keeps the debug interface in one slot that falls back to the null form. Install destroys the
 * previous interface, so references from Instance must not outlive it.
 */
#include "engine/debug/DebugGui.h"

namespace engine {
namespace {
std::unique_ptr<DebugGui>& Slot() {
    static std::unique_ptr<DebugGui> gui = std::make_unique<NullDebugGui>();
    return gui;
}
}  // namespace

DebugGui& DebugGui::Instance() { return *Slot(); }
void DebugGui::Install(std::unique_ptr<DebugGui> gui) { Slot() = gui ? std::move(gui) : std::make_unique<NullDebugGui>(); }

}  // namespace engine
