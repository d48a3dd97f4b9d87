/*
 * Clips live in one process-wide map ordered by name, which registration, lookup and rendering all
 * go through. Registering a recipe stores a clip without samples; RenderSome fills such clips in
 * piece by piece.
 */
#include "engine/audio/ClipLibrary.h"

#include <chrono>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on the first call, so it exists whichever caller comes first. The transparent comparator
// lets find take a string_view without building a string.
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
    AudioClipPtr clip = AudioClip::SynthesizeLater(name, recipe);
    Clips()[std::move(name)] = clip;
    return clip;
}

AudioClipPtr ClipLibrary::Get(std::string_view name) {
    auto it = Clips().find(name);
    if (it != Clips().end()) return it->second;
    Log::Warning("ClipLibrary: no clip named " + std::string(name));
    return nullptr;
}

bool ClipLibrary::RenderSome(double budgetSeconds) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [name, clip] : Clips()) {
        if (!clip || clip->rendered()) continue;
        // Checked before each unrendered clip, so a long clip can overrun the budget, and a zero
        // budget still returns true when nothing is left.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budgetSeconds)
            return false;
        clip->Render();
    }
    return true;
}

bool ClipLibrary::Contains(std::string_view name) { return Clips().find(name) != Clips().end(); }

void ClipLibrary::Clear() { Clips().clear(); }

}  // namespace engine
