#pragma once
// Poses of the jointed runner figure and the keyed clips made from them (CharacterClips*.cpp).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace game::figure {

/// Height of the hip joint above the model's origin (the feet's soles stand on the origin).
inline constexpr float kHipHeight = 21.0f;

/// Joint paths below the model root, as the clips address them.
namespace bone {
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Hips/Spine";
inline constexpr const char* Chest = "Hips/Spine/Chest";
inline constexpr const char* Head = "Hips/Spine/Chest/Head";
inline constexpr const char* ArmL = "Hips/Spine/Chest/ArmL";
inline constexpr const char* ForearmL = "Hips/Spine/Chest/ArmL/ForearmL";
inline constexpr const char* HandL = "Hips/Spine/Chest/ArmL/ForearmL/HandL";
inline constexpr const char* ArmR = "Hips/Spine/Chest/ArmR";
inline constexpr const char* ForearmR = "Hips/Spine/Chest/ArmR/ForearmR";
inline constexpr const char* HandR = "Hips/Spine/Chest/ArmR/ForearmR/HandR";
inline constexpr const char* LegL = "Hips/LegL";
inline constexpr const char* ShinL = "Hips/LegL/ShinL";
inline constexpr const char* FootL = "Hips/LegL/ShinL/FootL";
inline constexpr const char* LegR = "Hips/LegR";
inline constexpr const char* ShinR = "Hips/LegR/ShinR";
inline constexpr const char* FootR = "Hips/LegR/ShinR/FootR";
inline constexpr const char* Jetpack = "Hips/Spine/Chest/Jetpack";
}  // namespace bone

/// Joint angles in degrees (x pitches forward, y turns right, z rolls left) and the hips' place. Limbs
/// hang straight down at zero: a negative x swings an arm or a leg forward, a positive x bends a knee
/// back, a negative x bends an elbow forward; a negative z lifts the left arm sideways, a positive z the
/// right one.
struct Pose {
    engine::Vec3 hips{0, kHipHeight, 0};
    engine::Vec3 hipsRot{0.0f}, spine{0.0f}, chest{0.0f}, head{0.0f};
    engine::Vec3 armL{0.0f}, foreL{0.0f}, handL{0.0f}, armR{0.0f}, foreR{0.0f}, handR{0.0f};
    engine::Vec3 legL{0.0f}, shinL{0.0f}, footL{0.0f}, legR{0.0f}, shinR{0.0f}, footR{0.0f};

    /// The same pose with left and right exchanged (sideways motion reversed).
    Pose Mirrored() const;
    /// Moves the hips by `delta` and returns the pose.
    Pose Lowered(float delta) const;
};

using Clip = std::shared_ptr<engine::AnimationClip>;

struct Key {
    float time;
    Pose pose;
};

/// A clip keying every joint through the poses (smooth tangents; a looping clip joins its ends smoothly).
std::shared_ptr<engine::AnimationClip> MakeClip(std::string name, engine::WrapMode wrap, std::initializer_list<Key> keys);

using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;
/// The clips of the run's events and of the menu (CharacterClips.cpp) and of the rides
/// (CharacterRideClips.cpp), appended to `out`.
void AddRunClips(ClipList& out);
void AddRideClips(ClipList& out);
/// The menu models' clips (CharacterMenuClips.cpp).
void AddMenuClips(ClipList& out);

}  // namespace game::figure
