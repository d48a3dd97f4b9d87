#include "engine/audio/ClipLibrary.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, AudioClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}
}  // namespace

void ClipLibrary::Register(AudioClipPtr clip) {
    if (!clip) return;
    std::string name = clip->name();
    Clips()[std::move(name)] = std::move(clip);
}

AudioClipPtr ClipLibrary::Register(std::string name, const SynthRecipe& recipe) {
    AudioClipPtr clip = AudioClip::Synthesize(name, recipe);
    Clips()[std::move(name)] = clip;
    return clip;
}

AudioClipPtr ClipLibrary::Get(std::string_view name) {
    auto it = Clips().find(name);
    if (it != Clips().end()) return it->second;
    Log::Warning("ClipLibrary: no clip named " + std::string(name));
    return nullptr;
}

bool ClipLibrary::Contains(std::string_view name) { return Clips().find(name) != Clips().end(); }

void ClipLibrary::Clear() { Clips().clear(); }

}  // namespace engine
