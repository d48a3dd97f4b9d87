#pragma once
#include <vector>

#include "engine/core/Event.h"

namespace game {

/// True while at least one holder claims it. Holders are told apart by address only; each counts once
/// however often it is added. `OnChange` is raised when the value flips.
class VariableBool {
public:
    using OnChangeDelegate = engine::Event<void(bool)>;

    /// Claims the value for `holder` (a second claim by the same holder changes nothing).
    void Add(const void* holder);
    /// Drops the claim of `holder`, if any.
    void Remove(const void* holder);
    /// Drops every claim.
    void Clear();

    bool Value() const { return value; }
    /// Raises `OnChange` with the current value.
    void FireOnChange();
    /// Same as `FireOnChange`.
    void NotifyOnChange();

    /// Handlers run inside the call that flipped the value.
    OnChangeDelegate OnChange;

private:
    void Recompute();

    std::vector<const void*> objects;
    bool value = false;
};

}  // namespace game
