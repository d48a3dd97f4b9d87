#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// A value moved from `from` to `to` over `duration` seconds after `delay`, in game time (stands still
/// while the time scale is 0) or, with `ignoreTimeScale`, in real time. `Once` stops at the end (and
/// raises `onFinished`), `Loop` starts again, `PingPong` turns back at each end. Playing forward moves
/// the factor towards 1, in reverse towards 0.
class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    Method method = Method::Linear;
    bool ignoreTimeScale = false;
    Event<void()> onFinished;

    void Update() override;

    /// Plays towards `to` (forward) or `from`; enables the tweener.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Back to the start of the direction it plays in, with the delay again.
    void ResetToBeginning();
    /// Shows the value at factor (0: `from`, 1: `to`) after easing.
    void Sample(float factor);
    float tweenFactor() const { return factor_; }
    bool playingForward() const { return direction_ > 0; }

    /// The component of type T on the object (added when missing), set to play forward from its current
    /// value to `to` over `duration` seconds from now.
    template <class T, class V>
    static T& Begin(GameObject& object, float duration, const V& to) {
        T* t = object.GetComponent<T>();
        if (!t) t = &object.AddComponent<T>();
        t->from = t->value();
        t->to = to;
        t->duration = duration;
        t->factor_ = 0;
        t->direction_ = 1;
        t->delayLeft_ = t->delay;
        t->style = Style::Once;
        t->SetEnabled(true);
        return *t;
    }

protected:
    /// Shows the value at the eased factor.
    virtual void OnUpdate(float factor) = 0;

private:
    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
};

}  // namespace engine
