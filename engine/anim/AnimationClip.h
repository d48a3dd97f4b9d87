#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Transform.h"

namespace engine {

/// How a clip state's time maps onto its clip past the clip's ends. `Default` (a clip that sets none)
/// and `Clamp` behave as `Once`.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever, Clamp = Once };

/// The local transform value a curve of a clip track drives. Rotation is keyed either as quaternion
/// components (used when any is present) or as Euler angles in degrees (the engine's z, x, y order).
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    RotationW,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

/// A named operation that a clip sends to the animated object's components when a playing state's
/// time crosses `time` (`GameObject::SendMessage`, no receiver required). The parameters travel with
/// it: receivers read them through `Animation::CurrentEvent()` while the message is delivered.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

/// Keyed motion for an object and its descendants, plus timed events. Tracks are addressed by a path of
/// child names joined by "/" relative to the animated object ("" is the object itself); a path that does
/// not resolve is skipped when sampled. Shared by every player that adds it.
class AnimationClip {
public:
    /// What one player last read from a track, kept per player as each plays the clip at its own time:
    /// which keys of each curve its time fell between, and the Euler angles it last turned into a rotation
    /// with that rotation (the same angles, bit for bit, give it again without the trigonometry).
    struct TrackMemo {
        std::array<int, 13> segments{};  // indexed by AnimatedProperty
        Vec3 degrees{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool set = false;
    };
    /// The curves of one path. Components without a curve keep the transform's current value.
    struct Track {
        std::string path;
        std::array<AnimationCurve, 13> curves;  // indexed by AnimatedProperty
        std::uint16_t present = 0;              // bit per AnimatedProperty

        bool Has(AnimatedProperty p) const { return (present >> static_cast<int>(p)) & 1u; }
        bool HasPosition() const { return present & 0x7u; }
        bool HasRotation() const { return present & 0x3F8u; }
        bool HasScale() const { return present & 0x1C00u; }
        Vec3 Position(float time, const Vec3& current, TrackMemo* memo = nullptr) const;
        Quat Rotation(float time, const Quat& current, TrackMemo* memo = nullptr) const;
        Vec3 Scale(float time, const Vec3& current, TrackMemo* memo = nullptr) const;
    };

    explicit AnimationClip(std::string name = {});

    std::string name;
    /// The wrap mode that states made from this clip start with.
    WrapMode wrapMode = WrapMode::Default;
    /// Frames per second of the authoring; events "at frame n" belong at n / frameRate seconds.
    float frameRate = 30.0f;

    /// Seconds: the explicit length when one was set, otherwise the latest key or event time.
    float length() const;
    /// Fixes the length (a value of 0 or less returns to the computed one).
    void SetLength(float seconds);

    /// Replaces the curve of one property of a path.
    void SetCurve(std::string_view path, AnimatedProperty property, AnimationCurve curve);
    /// Key helpers (flat tangents, as `AnimationCurve::AddKey`); a key at a time already keyed is refused.
    void AddPositionKey(std::string_view path, float time, const Vec3& localPosition);
    /// Stores quaternion components, flipping the sign where needed so that rotations take the short way.
    void AddRotationKey(std::string_view path, float time, const Quat& localRotation);
    void AddEulerKey(std::string_view path, float time, const Vec3& localEulerDegrees);
    void AddScaleKey(std::string_view path, float time, const Vec3& localScale);
    void ClearCurves();
    const std::vector<Track>& tracks() const { return tracks_; }

    /// Inserts in time order (after events of the same time).
    void AddEvent(AnimationEvent event);
    void ClearEvents();
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Writes the clip's pose at `time` (clamped to the clip) onto the object and its descendants.
    void SampleAnimation(GameObject& root, float time) const;

private:
    Track& TrackFor(std::string_view path);
    void Key(Track& t, AnimatedProperty p, float time, float value);
    void UpdateLength();

    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
    float explicitLength_ = 0;
    float length_ = 0;
};

}  // namespace engine
