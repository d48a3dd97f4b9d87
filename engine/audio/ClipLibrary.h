#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The application's clips by name: synthesized sounds and loaded files are registered once (at start-up)
/// and looked up by the components that play them. Main thread only.
class ClipLibrary {
public:
    /// Stores the clip under its own name, replacing a clip of that name. A null clip is ignored.
    static void Register(AudioClipPtr clip);
    /// Stores and returns a clip of that name synthesized from the recipe; its samples are rendered on
    /// first use, or by `RenderSome`, so that a scene's load does not pay for them.
    static AudioClipPtr Register(std::string name, const SynthRecipe& recipe);
    /// Renders stored clips that are not rendered yet, in name order, until the wall-time budget is
    /// spent; true once none is left.
    static bool RenderSome(double budgetSeconds);
    /// The clip of that name; none (with a warning naming it) when nothing is registered under it.
    static AudioClipPtr Get(std::string_view name);
    static bool Contains(std::string_view name);
    /// Forgets every clip (tests, restarts); sources keep the clips they hold.
    static void Clear();
};

}  // namespace engine
