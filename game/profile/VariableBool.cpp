/*
 * Derives a bool from whether a list of holder addresses is empty. Add, Remove and Clear change
 * the list first and then call Recompute, which raises OnChange only on a flip.
 */
#include "game/profile/VariableBool.h"

#include <algorithm>

namespace game {

void VariableBool::Add(const void* holder) {
    if (std::find(objects.begin(), objects.end(), holder) == objects.end()) objects.push_back(holder);
    Recompute();
}

void VariableBool::Remove(const void* holder) {
    std::erase(objects, holder);
    Recompute();
}

void VariableBool::Clear() {
    objects.clear();
    Recompute();
}

void VariableBool::FireOnChange() { OnChange.Raise(value); }

void VariableBool::NotifyOnChange() { OnChange.Raise(value); }

void VariableBool::Recompute() {
    const bool now = !objects.empty();
    if (now == value) return;
    // Stored before raising, so a handler that calls Value sees the new state.
    value = now;
    OnChange.Raise(value);
}

}  // namespace game
