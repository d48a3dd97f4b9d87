#pragma once
#include "engine/scene/Transform.h"

namespace engine {

/// The interface's pointer events, delivered by the UI camera to every component of the object hit
/// that implements this (whether enabled or not: handlers that must ignore events while disabled check
/// it themselves). Deltas are in screen pixels.
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    /// The pointer went down on the object (true), or came up after going down on it (false).
    virtual void OnPress(bool /*isPressed*/) {}
    /// The pointer came up on the object it went down on, without dragging beyond the click threshold.
    virtual void OnClick() {}
    /// The mouse pointer entered (true) or left (false) the object.
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// The drag that started on the object ended.
    virtual void OnDragEnd() {}
    /// The object became (true) or stopped being (false) the one that receives typed text.
    virtual void OnSelect(bool /*selected*/) {}
};

}  // namespace engine
