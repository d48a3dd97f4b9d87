#pragma once
#include <utility>

#include "engine/core/Event.h"

namespace game {

/// One observable value: writing a different value raises `OnChange` with the new one.
template <class T>
class Variable {
public:
    using OnChangeDelegate = engine::Event<void(T)>;

    /// Stores the initial value without notifying.
    explicit Variable(T initial = T{}) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    /// Stores `v`; raises `OnChange` (after storing) only when it differs from the value held.
    void SetValue(T v) {
        if (v == value) return;
        value = std::move(v);
        OnChange.Raise(value);
    }
    /// Raises `OnChange` with the current value, changed or not.
    void FireOnChange() { OnChange.Raise(value); }

    /// Handlers run inside the write that changed the value.
    OnChangeDelegate OnChange;

private:
    T value;
};

}  // namespace game
