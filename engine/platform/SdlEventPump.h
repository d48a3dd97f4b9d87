#pragma once
#include "engine/core/Event.h"

union SDL_Event;

namespace engine {

/// The one reader of SDL's event queue. The window, the input source and the debug GUI each subscribe;
/// `Pump` hands every pending event to all of them in queue order. Pumping twice in a frame is harmless:
/// the second call finds only events that arrived in between.
class SdlEventPump {
public:
    static Event<void(const SDL_Event&)>& Events();
    static void Pump();
};

}  // namespace engine
