#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable from run to run, so a stored id keeps naming its parameter.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddBoolState(std::string_view parameter, bool value, std::string clip, float fade) {
    states_.push_back({StringToHash(parameter), value, std::move(clip), fade});
}

bool Animator::GetBool(int id) const {
    for (const Parameter& p : parameters_)
        if (p.id == id) return p.value;
    return false;
}

void Animator::SetBool(int id, bool value) {
    Parameter* found = nullptr;
    for (Parameter& p : parameters_)
        if (p.id == id) found = &p;
    // A parameter's first write enters its state even when it keeps the default value.
    if (!found) {
        parameters_.push_back({id, !value});
        found = &parameters_.back();
    }
    if (found->value == value) return;
    found->value = value;
    for (const State& s : states_) {
        if (s.parameter != id || s.value != value) continue;
        current_ = s.clip;
        if (Animation* player = GetComponent<Animation>()) player->CrossFade(s.clip, s.fade);
    }
}

}  // namespace engine
