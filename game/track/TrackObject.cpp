/*
 * Gives each object a single track object, so that all callers share its handlers.
 */
#include "game/track/TrackObject.h"

#include "engine/scene/GameObject.h"

namespace game {

TrackObject& TrackObject::On(engine::GameObject& object) {
    if (TrackObject* existing = object.GetComponent<TrackObject>()) return *existing;
    return object.AddComponent<TrackObject>();
}

}  // namespace game
