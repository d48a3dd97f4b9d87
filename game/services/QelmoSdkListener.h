#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/services/QelmoSdk.h"

namespace game {

/// Turns the advert plug-in's events into the game's ad event.
class QelmoSdkListener {
public:
    /// Raised with (event, reward id, tag) when the plug-in reports an event.
    static engine::Event<void(QelmoSdk::AdEventType, int, const std::string&)> OnAdEvent;

    /// Raises `OnAdEvent` with the facade's current reward id and an empty tag.
    static void ExeOnEvent(QelmoSdk::AdEventType type);
};

}  // namespace game
