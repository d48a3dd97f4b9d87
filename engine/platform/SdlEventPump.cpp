/*
 * Drains SDL's queue into one shared event, created on first use; `Pump` does nothing until SDL's
 * event subsystem is initialised.
 */
#include "engine/platform/SdlEventPump.h"

#include <SDL.h>

namespace engine {

Event<void(const SDL_Event&)>& SdlEventPump::Events() {
    static Event<void(const SDL_Event&)> events;
    return events;
}

void SdlEventPump::Pump() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Events()(e);
}

}  // namespace engine
