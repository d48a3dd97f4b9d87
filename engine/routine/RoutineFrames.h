#pragma once
#include <cstddef>

namespace engine {

/// Routine frames come from per-size free lists, filled as routines end. Filling them ahead while loading
/// spares the first routines of a run (a pickup's flash, a sound's release) the heap: `perSize` frames of
/// every pooled size up to `largest` bytes.
void WarmRoutineFrames(std::size_t perSize, std::size_t largest);
/// Frames waiting in the free lists, of every size (0 where frames are not pooled, under the address checker).
std::size_t SpareRoutineFrames();

}  // namespace engine
