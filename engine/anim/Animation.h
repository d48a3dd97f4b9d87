#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which states a Play or CrossFade stops (or fades out).
enum class PlayMode { StopSameLayer, StopAll };

/// The clip player of one object: named states over shared clips, advanced by `AnimationSystem`.
///
/// Rules:
///  - `Play` enables a state at weight 1 and stops the other states of its layer; it never rewinds, so a
///    state that already plays carries on. Stopping rewinds a state to time 0.
///  - `CrossFade` enables a state (from weight 0 when it was stopped, not rewound) and fades its weight
///    to 1 over the fade time while the other states of the layer fade to 0 and then stop. A fade of 0
///    or less is a `Play`. `Blend` fades one state's weight to a target and touches no other state.
///  - `PlayQueued` / `CrossFadeQueued` start the state (by Play / CrossFade) once every state that played
///    in its layer when asked has stopped; with none playing they start at once. Requests of one layer
///    start in the order made, each also waiting for the one before it to finish. A later Play or
///    CrossFade in the layer (or `Stop()`) drops the requests still waiting there. A looping, ping-pong
///    or clamp-forever state never stops by itself, so a request behind one waits until it is stopped.
///  - Each frame: fades advance, then times (by deltaTime × speed). A once state that reaches its end
///    (or, playing backwards, its start) is sampled there, then stops and reads as not enabled.
///  - Events of a state's clip fire when its time crosses them in the direction of play: an event at
///    the time a state starts from fires on the first advance that moves it, one at the clip end fires
///    when a once or clamp-forever state reaches it, and looping states fire them again every pass.
///    Events are delivered after the pose of that frame is applied and before queued requests start.
///  - The pose: per animated transform value, higher layers first, within a layer weights summing above
///    1 are scaled to 1, and what weight remains keeps the transform's current value.
///  - With `playAutomatically`, becoming enabled plays the default `clip`.
class Animation final : public Component {
public:
    Animation();
    ~Animation() override;

    /// The default clip (`Play()` without a name); it gets a state under its own name when first used.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;

    /// Adds (or replaces, stopping it) the state of that name; answers it. A null clip adds nothing.
    AnimationState* AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    /// Removes the state of that name (and the requests that wait on it).
    void RemoveClip(std::string_view name);
    /// Removes every state of that clip.
    void RemoveClip(const AnimationClip& clip);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    /// False when there is no such state.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    /// Answer the state that will play, or none when there is no such state.
    AnimationState* PlayQueued(std::string_view name);
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f);
    /// Stops every state and drops every waiting request.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    /// Applies the blended pose of the enabled states at their current times.
    void Sample();
    /// One frame: fades, times, pose (when `applyPose`), ends, events, then queued requests.
    void Advance(float deltaTime, bool applyPose = true);

    /// The event whose message is being delivered (its parameters), or none outside a delivery.
    static const AnimationEvent* CurrentEvent();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    struct Request {
        AnimationState* target;
        float fadeLength;
        int layer;
        std::vector<std::pair<AnimationState*, std::uint64_t>> waitFor;
    };
    struct Firing {
        std::shared_ptr<AnimationClip> clip;  // keeps the events alive if the state goes
        AnimationEvent event;
    };
    struct Contribution {
        Transform* target;
        int channel;  // 0 position, 1 rotation, 2 scale
        int layer;
        float weight;
        Vec4 value;
    };
    /// The players that are enabled on an active object, in the order they were made (by serial).
    static std::vector<Animation*>& Playing();
    /// The serial of the newest player made so far.
    static std::uint64_t& LastSerial();
    void StopListing();

    AnimationState* EnsureDefaultState();
    void PlayState(AnimationState& s, PlayMode mode);
    void CrossFadeState(AnimationState& s, float fadeLength, PlayMode mode);
    void StopState(AnimationState& s);
    void StartPlaying(AnimationState& s);
    void DropRequests(int layer, PlayMode mode);
    AnimationState* Enqueue(std::string_view name, float fadeLength);
    void StartReadyRequests();
    using WaitList = std::vector<std::pair<AnimationState*, std::uint64_t>>;
    /// A finished request's wait list goes back for the next request: queueing then allocates nothing.
    void Retire(WaitList& list);
    WaitList TakeWaitList();
    /// As `std::erase_if` on the queue, the dropped requests' lists retired.
    template <class Drop>
    void RemoveRequests(Drop drop);
    void CollectEvents(const AnimationState& s, double from, double to, bool reachedEnd);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Request> queue_;
    std::vector<WaitList> spareWaits_;
    std::vector<Firing> firing_;
    std::vector<Contribution> scratch_;
    std::uint64_t serial_;
};

}  // namespace engine
