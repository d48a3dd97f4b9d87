#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Meeting point between a track piece and the objects on it: the track fires `OnActivate` when the
/// piece is brought to life and `OnDeactivate` when it is dropped; components that follow their object's
/// life on the track add their handlers at creation (taking the `TrackObject` of their object, adding one
/// when there is none). Handlers are added for the object's life and never removed.
class TrackObject final : public engine::Component {
public:
    using OnActivateDelegate = engine::Event<void()>;
    using OnDeactivateDelegate = engine::Event<void()>;

    OnActivateDelegate OnActivate;
    OnDeactivateDelegate OnDeactivate;

    /// Invokes every activation handler (nothing without handlers).
    void Activate() { OnActivate.Raise(); }
    /// Invokes every deactivation handler (nothing without handlers).
    void Deactivate() { OnDeactivate.Raise(); }

    /// The object's track object, added when it has none.
    static TrackObject& On(engine::GameObject& object);
};

}  // namespace game
