/*
 * Builds the chasing guard and dog out of cubes and keys their animation clips in code. Pose
 * functions describe single moments; MakeClip and DogClip turn timed poses into clips whose paths
 * start at one body, and Rigged moves those paths below Guard/Body/ or Dog/Body/ so that a player
 * on the root can drive both models. Clips() does this once, on first use, and keeps the results.
 * Build creates objects whose names and nesting must match the paths, then hands the player,
 * source, models and clip lists to a FollowingGuard that it leaves disabled.
 */
#include "game/presentation/GuardFigure.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterFigure.h"
#include "game/presentation/CharacterLooks.h"
#include "game/presentation/CharacterPose.h"
#include "game/run/FollowingGuard.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::Vec3;
using engine::Vec4;
using engine::WrapMode;
using figure::Pose;
using Clip = std::shared_ptr<engine::AnimationClip>;

// Where the clips find the two figures below the guard's object (the model roots stay free for the
// catch to move).
constexpr const char* kGuardRig = "Guard/Body/";
// Rigged joins this text straight onto a track's path, so the closing slash is needed: Torso/Head
// becomes Dog/Body/Torso/Head, which has to match the objects made in BuildDogModel.
constexpr const char* kDogRig = "Dog/Body/";

// ---- the guard's poses (on the runner's skeleton) ----

Pose GuardReach() {
    // The widest moment of the stride: right leg forward at -42, left leg back at 28, the arms the
    // other way round. The head's -16 takes back the spine's 16 of lean, leaving only the chest's
    // 4.
    Pose p;
    p.hips = {0, figure::kHipHeight - 0.8f, 0};
    p.spine = {16, 3, 0};
    p.chest = {4, 5, 0};
    p.head = {-16, -2, 0};
    p.armL = {-55, 0, -10};
    p.foreL = {-80, 0, 0};
    p.armR = {45, 0, 10};
    p.foreR = {-60, 0, 0};
    p.legR = {-42, 0, 0};
    p.shinR = {20, 0, 0};
    p.legL = {28, 0, 0};
    p.shinL = {70, 0, 0};
    p.footL = {25, 0, 0};
    return p;
}

// The moment between two reaches: the hips rise 1.2 above rest while the left leg swings through
// with its knee bent by 95. The run clip alternates this pose with GuardReach and the mirrored
// form of both.
Pose GuardPass() {
    Pose p;
    p.hips = {0, figure::kHipHeight + 1.2f, 0};
    p.spine = {16, 0, 0};
    p.head = {-16, 0, 0};
    p.armL = p.armR = {-5, 0, 0};
    p.armL.z = -10;
    p.armR.z = 10;
    p.foreL = p.foreR = {-85, 0, 0};
    p.legR = {10, 0, 0};
    p.shinR = {30, 0, 0};
    p.legL = {-50, 0, 0};
    p.shinL = {95, 0, 0};
    return p;
}

/// Sprinting with one arm reaching for the runner.
Pose Reaching(Pose p) {
    // These joints are overwritten, not added to, and callers mirror the stride before passing it
    // in. The right arm therefore does the reaching on both halves of the stride, while the legs
    // and left arm keep running.
    p.spine = {26, 0, 0};
    p.head = {-28, 0, 0};
    p.armR = {-100, 0, 12};
    p.foreR = {-10, 0, 0};
    return p;
}

// Keeps the legs of GuardReach, but the hips sink from 0.8 to 3 below rest and both arms come
// forward to -95.
Pose Lunge() {
    Pose p = GuardReach();
    p.hips.y = figure::kHipHeight - 3;
    p.spine = {35, 0, 0};
    p.head = {-35, 0, 0};
    p.armL = {-95, 0, -12};
    p.armR = {-95, 0, 12};
    p.foreL = p.foreR = {-15, 0, 0};
    return p;
}

// Follows on from Lunge with the same legs and hip height, so between the two keys only the back,
// arms and elbows move.
Pose Grab() {
    Pose p = Lunge();
    p.spine = {20, 0, 0};
    p.armL = {-125, 0, -5};
    p.armR = {-125, 0, 5};
    p.foreL = p.foreR = {-45, 0, 0};
    return p;
}

// The height is absolute, not an offset from kHipHeight as in GuardReach. The tackle goes from
// pitch 60 at height 14 to pitch 88 at height 5, almost flat along the road.
Pose Dive(float pitch, float height) {
    Pose p;
    p.hips = {0, height, 0};
    p.hipsRot = {pitch, 0, 0};
    p.head = {-40, 0, 0};
    p.armL = {-170, 0, -15};
    p.armR = {-170, 0, 15};
    p.legL = {15, 0, 0};
    p.legR = {25, 0, 0};
    p.shinL = p.shinR = {20, 0, 0};
    return p;
}

Pose Whistle() {
    Pose p;
    p.armL = {0, 0, -8};
    p.armR = {-150, 0, 30};
    p.foreR = {-20, 0, 0};
    p.foreL = {-12, 0, 0};
    p.head = {-10, 0, 0};
    return p;
}

// Written for the left and mirrored for the right, so a change to one side carries over to the
// other. The head's -10 of roll takes back the spine's 10.
Pose Dodge(bool left) {
    Pose p = GuardPass();
    p.hipsRot.z += 20;
    p.spine.z += 10;
    p.head.z -= 10;
    p.armR = {-20, 0, 50};
    return left ? p : p.Mirrored();
}

// Phase 0 is the moment of the blow and 1 the end of the fall: the hips go from 4 above rest to 13
// below it, and their pitch from -40 to -90, flat on the back.
Pose Knocked(float phase) {
    Pose p;
    p.hips = {0, figure::kHipHeight + 4 - phase * 17, 0};
    p.hipsRot = {-40 - phase * 50, 30 * phase, 20};
    p.head = {-20, 20, 0};
    p.armL = {-150, 0, -50};
    p.armR = {-100, 0, 60};
    p.legL = {-30, 0, -10};
    p.legR = {20, 0, 10};
    return p;
}

// ---- the dog's poses ----

struct DogPose {
    // The torso, head and tail turn on three axes, while a leg has a single pitch in degrees,
    // negative for forwards.
    float height = 0;  // the torso's lift above its rest
    Vec3 torso{0.0f}, head{0.0f}, tail{-35, 0, 0};
    float legFL = 0, legFR = 0, legBL = 0, legBR = 0;
};

// DogClip takes the last key's time as the clip's length, so keys have to be listed in rising
// time.
struct DogKey {
    float time;
    DogPose pose;
};

// The torso's resting height, shared by BuildDogModel and DogClip. If the two used different
// values, the dog would jump up or down as soon as a clip started.
constexpr float kDogTorsoY = 10;

/// A gallop at phase `t` (0..1 of a stride): the legs swing in pairs, the back arches and stretches.
DogPose Gallop(float t) {
    // One stride is a full turn, so t = 0 and t = 1 give the same pose and a loop closes without a
    // jump. The lift uses twice the angle and so rises twice a stride. Front and hind legs swing
    // with opposite signs, and the 0.6 radians between left and right keep a pair from moving as
    // one.
    const float a = t * 6.2831853f;
    DogPose p;
    p.height = 1.2f * std::sin(a * 2);
    p.torso = {4 * std::sin(a), 0, 0};
    p.head = {-6 * std::sin(a), 0, 0};
    p.tail = {-40 + 10 * std::sin(a), 10 * std::sin(a), 0};
    p.legFL = -40 * std::sin(a);
    p.legFR = -40 * std::sin(a + 0.6f);
    p.legBL = 40 * std::sin(a + 0.3f);
    p.legBR = 40 * std::sin(a + 0.9f);
    return p;
}

// At stretch 1 the torso is 8 up with the front legs at -70 and the hind legs at 60. At 0 the legs
// hang straight, but the torso is still lifted by 4.
DogPose Leap(float stretch) {
    DogPose p;
    p.height = 4 + 4 * stretch;
    p.torso = {-10 * stretch, 0, 0};
    p.legFL = p.legFR = -70 * stretch;
    p.legBL = p.legBR = 60 * stretch;
    p.tail = {-10, 0, 0};
    return p;
}

// At 50 degrees a leg of length 8 reaches only about 5 down, so the feet draw up as the torso
// sinks by 4.
DogPose Crouched() {
    DogPose p;
    p.height = -4;
    p.head = {15, 0, 0};
    p.legFL = p.legFR = -50;
    p.legBL = p.legBR = 50;
    return p;
}

// Phase 0.25 is where the sine peaks, so the front left leg is at its full -40. Only the torso's y
// and z are replaced; the gallop's pitch of 4 stays.
DogPose Sideways(bool left) {
    DogPose p = Gallop(0.25f);
    p.torso.z = left ? 15.0f : -15.0f;
    p.torso.y = left ? -20.0f : 20.0f;
    return p;
}

// A height of -7 puts the torso's centre at 10 - 7 = 3, half the thickness of its 6 by 6 box, so
// the dog rolled on its side rests at road level.
DogPose Lying() {
    DogPose p;
    p.height = -7;
    p.torso = {0, 0, 80};
    p.legFL = p.legFR = p.legBL = p.legBR = -20;
    return p;
}

Clip DogClip(std::string name, WrapMode wrap, const std::vector<DogKey>& keys) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name));
    clip->wrapMode = wrap;
    for (const DogKey& k : keys) {
        // A position key holds the whole local position, not an offset, so the rest height has to
        // be added: a lift of -4 is stored as 6. All joints are keyed at each time, even those at
        // rest, so a pose left by an earlier clip does not linger.
        clip->AddPositionKey("Torso", k.time, {0, kDogTorsoY + k.pose.height, 0});
        clip->AddEulerKey("Torso", k.time, k.pose.torso);
        clip->AddEulerKey("Torso/Head", k.time, k.pose.head);
        clip->AddEulerKey("Torso/Tail", k.time, k.pose.tail);
        clip->AddEulerKey("Torso/LegFL", k.time, {k.pose.legFL, 0, 0});
        clip->AddEulerKey("Torso/LegFR", k.time, {k.pose.legFR, 0, 0});
        clip->AddEulerKey("Torso/LegBL", k.time, {k.pose.legBL, 0, 0});
        clip->AddEulerKey("Torso/LegBR", k.time, {k.pose.legBR, 0, 0});
    }
    // back() on an empty list is undefined, so a clip without keys keeps the length it was created
    // with.
    if (!keys.empty()) clip->SetLength(keys.back().time);
    return clip;
}

// Nine keys for eight steps: the ninth repeats the first pose to close the loop. With a length of
// 0.56 the keys lie 0.07 apart.
Clip DogGallop(std::string name, float length) {
    std::vector<DogKey> keys;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        keys.push_back({t * length, Gallop(t)});
    }
    return DogClip(std::move(name), WrapMode::Loop, keys);
}

/// A clip with the tracks of each source moved below its rig path (the sources' lengths must agree; the
/// longest counts).
Clip Rigged(std::string name, WrapMode wrap, std::initializer_list<std::pair<const char*, Clip>> parts) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name));
    clip->wrapMode = wrap;
    float length = 0;
    for (const auto& [rig, source] : parts) {
        // A null source adds no tracks and no length; the clip is still made from the other parts.
        if (!source) continue;
        // The index into curves is also the property's number. Only properties the track really
        // has are copied, so the new clip does not take control of a property the source left
        // alone.
        for (const engine::AnimationClip::Track& track : source->tracks())
            for (int p = 0; p < static_cast<int>(track.curves.size()); ++p)
                if (track.Has(static_cast<AnimatedProperty>(p)))
                    clip->SetCurve(std::string(rig) + track.path, static_cast<AnimatedProperty>(p),
                                   track.curves[static_cast<std::size_t>(p)]);
        length = std::max(length, source->length());
    }
    clip->SetLength(length);
    return clip;
}

/// The runner's clip of that name: the guard jumps and rolls as the runner does.
Clip Borrowed(std::string_view runnerClip) { return CharacterClips::Get(runnerClip); }

// What Clips() fills: all records the clips that Get can find by name, while lists and catches
// group the same clips for the guard to choose from.
struct Library {
    std::vector<Clip> all;
    FollowingGuard::DefaultAnimations lists;
    std::vector<FollowingGuard::CatchAnimationSet> catches;

    Clip Add(Clip c) {
        all.push_back(c);
        return c;
    }
    /// The pair's clip (guard and dog keyed together) and the dog's own.
    std::pair<Clip, Clip> Pair(const std::string& guardName, const std::string& dogName, WrapMode wrap, const Clip& guard,
                               const Clip& dog) {
        // The dog's source is rigged twice, so its curves are copied into two separate clips: one
        // moves both models, the other the dog alone.
        return {Add(Rigged(guardName, wrap, {{kGuardRig, guard}, {kDogRig, dog}})),
                Add(Rigged(dogName, wrap, {{kDogRig, dog}}))};
    }
};

// The lambda runs on the first call only, as C++ initialises a local static once. The reference is
// const, but the clips behind its pointers are shared by all users, so changing one changes it for
// every guard.
const Library& Clips() {
    static const Library kLibrary = [] {
        Library l;
        auto& d = l.lists;
        using figure::MakeClip;
        {
            // Four poses 0.14 apart make a stride, and the key at 0.56 repeats the first. The
            // dog's gallop gets the same length so that both loops wrap together.
            const Pose a = GuardReach(), b = GuardPass(), a2 = GuardReach().Mirrored(), b2 = GuardPass().Mirrored();
            const Clip run = MakeClip("run", WrapMode::Loop, {{0, a}, {0.14f, b}, {0.28f, a2}, {0.42f, b2}, {0.56f, a}});
            auto [guard, dog] = l.Pair(FollowingGuard::kRunClip, "Dog_Run", WrapMode::Loop, run, DogGallop("gallop", 0.56f));
            d.runGuard = {guard};
            d.runDog = {dog};
        }
        {
            // The whistle is keyed twice to hold it still until 0.45. The last key is the pose
            // that comes just before the run's first, so a run started afterwards carries on the
            // stride.
            const Clip intro = MakeClip("intro", WrapMode::Once,
                                        {{0, Whistle()}, {0.45f, Whistle()}, {0.7f, GuardReach()}, {0.84f, GuardPass()},
                                         {0.98f, GuardReach().Mirrored()}, {1.12f, GuardPass().Mirrored()}});
            // The times are those of the guard's keys, so both set off together after 0.45.
            // Gallop(0.75) at the end likewise leads into the start of the gallop loop.
            std::vector<DogKey> dogKeys{{0, Crouched()}, {0.45f, Crouched()}, {0.7f, Leap(0.5f)}, {0.84f, Gallop(0.25f)},
                                        {0.98f, Gallop(0.5f)}, {1.12f, Gallop(0.75f)}};
            auto [guard, dog] = l.Pair("Guard_Intro", "Dog_Intro", WrapMode::Once, intro, DogClip("intro", WrapMode::Once, dogKeys));
            d.introGuard = {guard};
            d.introDog = {dog};
        }
        {
            const Clip dogJump = DogClip("jump", WrapMode::Once, {{0, Gallop(0)}, {0.15f, Leap(1)}, {0.4f, Leap(0.6f)}, {0.55f, Gallop(0.5f)}});
            auto [guard, dog] = l.Pair("Guard_Jump", "Dog_Jump", WrapMode::Once, Borrowed("jump"), dogJump);
            d.jumpGuard = {guard};
            d.jumpDog = {dog};
        }
        {
            // The equal keys at 0.1 and 0.5 hold the dog low through the middle of the roll.
            const Clip dogRoll = DogClip("roll", WrapMode::Once, {{0, Gallop(0)}, {0.1f, Crouched()}, {0.5f, Crouched()}, {0.6f, Gallop(0.5f)}});
            auto [guard, dog] = l.Pair("Guard_Roll", "Dog_Roll", WrapMode::Once, Borrowed("roll"), dogRoll);
            d.rollGuard = {guard};
            d.rollDog = {dog};
        }
        // One pass for each side; left picks the poses, the clip names and the lists to fill, and
        // these choices must stay in step. Guard and dog both lean furthest at 0.12 and are back
        // in stride at 0.32.
        for (const bool left : {true, false}) {
            const Clip dodge = MakeClip("dodge", WrapMode::Once, {{0, GuardReach()}, {0.12f, Dodge(left)}, {0.32f, GuardReach()}});
            const Clip dogDodge = DogClip("dodge", WrapMode::Once, {{0, Gallop(0)}, {0.12f, Sideways(left)}, {0.32f, Gallop(0.5f)}});
            auto [guard, dog] = l.Pair(left ? "Guard_DodgeLeft" : "Guard_DodgeRight", left ? "Dog_DodgeLeft" : "Dog_DodgeRight",
                                       WrapMode::Once, dodge, dogDodge);
            (left ? d.dodgeLeftGuard : d.dodgeRigthGuard) = {guard};
            (left ? d.dodgeLeftDog : d.dodgeRightDog) = {dog};
        }
        {
            // The first and last keys are the plain GuardReach that also starts the run, so the
            // arm goes out and comes back within the clip and the run can follow.
            const Clip catchup = MakeClip("catchup", WrapMode::Once,
                                          {{0, GuardReach()}, {0.15f, Reaching(GuardPass())}, {0.3f, Reaching(GuardReach().Mirrored())},
                                           {0.45f, Reaching(GuardPass().Mirrored())}, {0.6f, GuardReach()}});
            std::vector<DogKey> dogKeys;
            // The phase runs from 0 to 6 / 3 = 2, two strides in 0.6. Values above 1 need no
            // wrapping because Gallop is built from sines.
            for (int i = 0; i <= 6; ++i) dogKeys.push_back({0.1f * static_cast<float>(i), Gallop(static_cast<float>(i) / 3.0f)});
            // Only the pair's clip goes into a list here; the dog's own can still be found through
            // Get.
            d.catchupGuard = {l.Pair("Guard_CatchUp", "Dog_CatchUp", WrapMode::Once, catchup, DogClip("catchup", WrapMode::Once, dogKeys)).first};
        }
        {
            // ClampForever holds the last key, so guard and dog stay down once the clip has run
            // out.
            const Clip knocked = MakeClip("knocked", WrapMode::ClampForever, {{0, GuardReach()}, {0.2f, Knocked(0)}, {0.7f, Knocked(1)}});
            const Clip dogDown = DogClip("down", WrapMode::ClampForever, {{0, Gallop(0)}, {0.2f, Leap(1)}, {0.7f, Lying()}});
            // The returned clips are dropped on purpose of lookup by name: Pair has already
            // recorded them, and Build fetches the guard's with the same constant.
            l.Pair(FollowingGuard::kDeathMovingClip, "Dog_death_moving", WrapMode::ClampForever, knocked, dogDown);
        }
        // The catches: the guard grabs the runner from behind, or dives at the runner's legs.
        {
            Pose pulled;
            pulled.hipsRot = {-20, 0, 0};
            pulled.spine = {-15, 0, 0};
            pulled.head = {-25, 0, 0};
            pulled.armL = {-150, 0, -35};
            pulled.armR = {-120, 0, 45};
            pulled.legL = {-35, 0, 0};
            pulled.shinL = {40, 0, 0};
            pulled.legR = {10, 0, 0};
            Pose held = pulled;
            held.hips.y = figure::kHipHeight - 4;
            held.armL = {-60, 0, -70};
            held.armR = {-60, 0, 70};
            held.legL = held.legR = {-40, 0, 0};
            held.shinL = held.shinR = {70, 0, 0};
            // The runner is held in the pulled pose until 0.4, the time of the guard's Grab key,
            // and then sinks. This clip goes through Add alone, because it plays on the runner's
            // figure and must not get a Guard/Body/ prefix.
            const Clip avatar = l.Add(MakeClip("caught_grab", WrapMode::ClampForever, {{0, pulled}, {0.4f, pulled}, {0.9f, held}}));
            const Clip guardGrab = MakeClip("grab", WrapMode::ClampForever, {{0, GuardReach()}, {0.25f, Lunge()}, {0.4f, Grab()}});
            const Clip dogGrab = DogClip("grab", WrapMode::ClampForever, {{0, Gallop(0)}, {0.25f, Leap(1)}, {0.4f, Crouched()}});
            auto [guard, dog] = l.Pair("Guard_catch_grab", "Dog_catch_grab", WrapMode::ClampForever, guardGrab, dogGrab);
            l.catches.push_back({avatar, guard, dog, 10, 1.5f});
        }
        {
            Pose trip;
            trip.hipsRot = {35, 0, 0};
            trip.spine = {20, 0, 0};
            trip.head = {-30, 0, 0};
            trip.armL = {-130, 0, -20};
            trip.armR = {-130, 0, 20};
            trip.legL = {40, 0, 0};
            trip.legR = {20, 0, 0};
            trip.shinL = trip.shinR = {50, 0, 0};
            // A copy of trip, so the spine's 20 and the head's -30 carry over; only the joints set
            // below move during the fall.
            Pose down = trip;
            down.hips = {0, 4, 6};
            down.hipsRot = {90, 0, 0};
            down.armL = {-170, 0, -30};
            down.armR = {-160, 0, 40};
            down.legL = down.legR = {0, 0, 0};
            down.shinL = down.shinR = {20, 0, 0};
            // The stumble lasts until 0.6, when the dive reaches its lowest key, and the runner is
            // flat at 1.1. Changing the time of one clip means changing the other.
            const Clip avatar = l.Add(MakeClip("caught_tackle", WrapMode::ClampForever, {{0, trip}, {0.6f, trip}, {1.1f, down}}));
            const Clip guardDive = MakeClip("dive", WrapMode::ClampForever, {{0, GuardReach()}, {0.3f, Dive(60, 14)}, {0.6f, Dive(88, 5)}});
            const Clip dogPounce = DogClip("pounce", WrapMode::ClampForever, {{0, Gallop(0)}, {0.3f, Leap(1)}, {0.6f, Crouched()}});
            auto [guard, dog] = l.Pair("Guard_catch_tackle", "Dog_catch_tackle", WrapMode::ClampForever, guardDive, dogPounce);
            l.catches.push_back({avatar, guard, dog, 15, 2.0f});
        }
        return l;
    }();
    return kLibrary;
}

// ---- the models ----

enum Colour { Uniform, Trousers, Cap, Visor, Badge, Stripe, Skin, Hair, Boots, Belt, Fur, Muzzle, Collar, kColours };

// Creates a colour's material on first request and returns the same one from then on, so boxes of
// one colour share it. The table is indexed by the enum, so its rows must keep the enum's order.
std::shared_ptr<engine::Material> Paint(Colour c) {
    // Dark blue cloth with bright bands and a gold badge: readable against the grey road and the sky.
    static const std::array<Vec4, kColours> kColoursRgba{{
        {0.13f, 0.18f, 0.36f, 1},  // Uniform
        {0.10f, 0.13f, 0.26f, 1},  // Trousers
        {0.08f, 0.10f, 0.22f, 1},  // Cap
        {0.04f, 0.04f, 0.05f, 1},  // Visor
        {0.98f, 0.80f, 0.22f, 1},  // Badge
        {0.95f, 0.92f, 0.30f, 1},  // Stripe
        {0.95f, 0.78f, 0.64f, 1},  // Skin
        {0.24f, 0.16f, 0.10f, 1},  // Hair
        {0.06f, 0.06f, 0.07f, 1},  // Boots
        {0.30f, 0.20f, 0.12f, 1},  // Belt
        {0.62f, 0.42f, 0.22f, 1},  // Fur
        {0.22f, 0.14f, 0.08f, 1},  // Muzzle
        {0.85f, 0.15f, 0.12f, 1},  // Collar
    }};
    static std::array<std::shared_ptr<engine::Material>, kColours> materials;
    // A reference into the array, so the assignment below fills the cache itself.
    auto& m = materials[static_cast<std::size_t>(c)];
    if (!m) {
        m = std::make_shared<engine::Material>("Lit", "Guard" + std::to_string(static_cast<int>(c)));
        m->SetColor(kColoursRgba[static_cast<std::size_t>(c)]);
    }
    return m;
}

// The centre is measured from the joint, not from the body, so the cube swings with the joint when
// a clip turns it.
struct Box {
    const char* joint;  // path below the figure's body
    Vec3 center, size;
    Colour colour;
};

void AddBoxes(engine::Scene& scene, engine::Transform& body, const std::vector<Box>& boxes) {
    for (const Box& b : boxes) {
        engine::Transform* joint = b.joint[0] ? body.Find(b.joint) : &body;
        // A path that finds nothing skips its box silently, so a misspelt joint shows up only as a
        // missing part.
        if (!joint) continue;
        engine::GameObject& o = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "Box", Paint(b.colour), joint);
        o.transform().SetLocalPosition(b.center);
        o.transform().SetLocalScale(b.size);
    }
}

// Returns the outer Guard object. The sideways offset and the scale sit on Body below it, so they
// remain when the outer one is moved.
engine::Transform& BuildGuardModel(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& model = scene.CreateObject("Guard", &parent);
    engine::GameObject& body = scene.CreateObject("Body", &model.transform());
    // Beside the dog, a little left of the runner's line, and a head taller than the runner.
    body.transform().SetLocalPosition({-9, 0, 0});
    // The scale reaches everything below, clip movement included: a chest 11.8 wide comes out at
    // about 13.2, and a hip drop of 3 at about 3.4.
    body.transform().SetLocalScale(engine::Vec3(1.12f));
    // Has to come before AddBoxes, which looks the joints up by path.
    CharacterFigure::BuildSkeleton(scene, body.transform());
    namespace b = figure::bone;
    AddBoxes(scene, body.transform(),
             {
                 {b::Hips, {0, -0.5f, 0}, {9.6f, 5.2f, 5.8f}, Trousers},
                 {b::Hips, {0, 1.9f, 0}, {9.9f, 1.3f, 6.0f}, Belt},
                 {b::Spine, {0, 3.5f, 0}, {9.2f, 7.0f, 5.6f}, Uniform},
                 {b::Chest, {0, 3.4f, 0}, {11.8f, 7.8f, 6.2f}, Uniform},
                 {b::Chest, {0, 2.6f, 3.15f}, {11.9f, 1.3f, 0.2f}, Stripe},
                 {b::Chest, {0, 2.6f, -3.15f}, {11.9f, 1.3f, 0.2f}, Stripe},
                 {b::Chest, {2.8f, 5.0f, 3.2f}, {1.8f, 1.8f, 0.2f}, Badge},
                 {b::Chest, {0, 7.4f, 0}, {3.2f, 1.8f, 3.2f}, Skin},
                 {b::Head, {0, 3.8f, 0.2f}, {7.0f, 7.6f, 7.0f}, Skin},
                 {b::Head, {-1.6f, 4.3f, 3.72f}, {1.3f, 1.4f, 0.3f}, Visor},
                 {b::Head, {1.6f, 4.3f, 3.72f}, {1.3f, 1.4f, 0.3f}, Visor},
                 {b::Head, {0, 2.2f, 3.72f}, {3.6f, 0.9f, 0.3f}, Hair},
                 {b::Head, {0, 4.6f, -3.5f}, {7.4f, 4.4f, 1.2f}, Hair},
                 {b::Head, {0, 8.0f, -0.3f}, {7.9f, 2.4f, 7.9f}, Cap},
                 {b::Head, {0, 7.1f, 4.5f}, {7.4f, 0.6f, 3.0f}, Visor},
                 {b::Head, {0, 8.3f, 3.95f}, {1.8f, 1.5f, 0.2f}, Badge},
                 {b::ArmL, {0, -3.6f, 0}, {3.6f, 7.8f, 3.6f}, Uniform},
                 {b::ForearmL, {0, -3.3f, 0}, {3.1f, 6.8f, 3.1f}, Uniform},
                 {b::ForearmL, {0, -5.6f, 0}, {3.3f, 1.0f, 3.3f}, Stripe},
                 {b::HandL, {0, -1.3f, 0.2f}, {3.0f, 3.0f, 3.0f}, Skin},
                 {b::ArmR, {0, -3.6f, 0}, {3.6f, 7.8f, 3.6f}, Uniform},
                 {b::ForearmR, {0, -3.3f, 0}, {3.1f, 6.8f, 3.1f}, Uniform},
                 {b::ForearmR, {0, -5.6f, 0}, {3.3f, 1.0f, 3.3f}, Stripe},
                 {b::HandR, {0, -1.3f, 0.2f}, {3.0f, 3.0f, 3.0f}, Skin},
                 {b::LegL, {0, -4.7f, 0}, {4.3f, 9.8f, 4.5f}, Trousers},
                 {b::ShinL, {0, -4.7f, 0}, {3.9f, 9.6f, 4.1f}, Trousers},
                 {b::FootL, {0, 0.9f, 1.0f}, {4.4f, 3.0f, 7.4f}, Boots},
                 {b::LegR, {0, -4.7f, 0}, {4.3f, 9.8f, 4.5f}, Trousers},
                 {b::ShinR, {0, -4.7f, 0}, {3.9f, 9.6f, 4.1f}, Trousers},
                 {b::FootR, {0, 0.9f, 1.0f}, {4.4f, 3.0f, 7.4f}, Boots},
             });
    CharacterFigure::AddBlobShadow(scene, body.transform(), 17);
    return model.transform();
}

engine::Transform& BuildDogModel(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& model = scene.CreateObject("Dog", &parent);
    engine::GameObject& body = scene.CreateObject("Body", &model.transform());
    body.transform().SetLocalPosition({10, 0, 4});
    // Head, tail and legs all hang below the torso, so a clip's lift or roll of the torso carries
    // them along. The names are the ones DogClip writes into its tracks.
    engine::GameObject& torso = scene.CreateObject("Torso", &body.transform());
    torso.transform().SetLocalPosition({0, kDogTorsoY, 0});
    auto joint = [&](const char* name, Vec3 at) { scene.CreateObject(name, &torso.transform()).transform().SetLocalPosition(at); };
    joint("Head", {0, 3, 7.5f});
    joint("Tail", {0, 2.5f, -7});
    joint("LegFL", {-2.2f, -2, 5});
    joint("LegFR", {2.2f, -2, 5});
    joint("LegBL", {-2.2f, -2, -5});
    joint("LegBR", {2.2f, -2, -5});
    std::vector<Box> boxes{
        {"Torso", {0, 0, 0}, {6.0f, 6.0f, 15.0f}, Fur},
        {"Torso", {0, 2.0f, 7.2f}, {5.2f, 1.2f, 1.2f}, Collar},
        {"Torso/Head", {0, 1.6f, 1.5f}, {5.0f, 5.0f, 5.6f}, Fur},
        {"Torso/Head", {0, 0.4f, 5.4f}, {3.2f, 2.6f, 3.6f}, Muzzle},
        {"Torso/Head", {0, 1.4f, 7.3f}, {1.4f, 1.0f, 0.4f}, Visor},
        {"Torso/Head", {-1.8f, 4.9f, 0.8f}, {1.3f, 2.8f, 1.3f}, Muzzle},
        {"Torso/Head", {1.8f, 4.9f, 0.8f}, {1.3f, 2.8f, 1.3f}, Muzzle},
        {"Torso/Head", {-1.3f, 2.6f, 4.2f}, {0.8f, 0.8f, 0.3f}, Visor},
        {"Torso/Head", {1.3f, 2.6f, 4.2f}, {0.8f, 0.8f, 0.3f}, Visor},
        {"Torso/Tail", {0, 0, -2.8f}, {1.2f, 1.2f, 5.6f}, Fur},
    };
    // A box 8 high centred at -4 hangs from its joint. The joint sits at 10 - 2 = 8 above the
    // road, so the leg just reaches it.
    for (const char* leg : {"Torso/LegFL", "Torso/LegFR", "Torso/LegBL", "Torso/LegBR"}) {
        boxes.push_back({leg, {0, -4, 0}, {2.2f, 8.0f, 2.4f}, Fur});
        boxes.push_back({leg, {0, -7.6f, 0.6f}, {2.6f, 1.2f, 3.2f}, Muzzle});
    }
    AddBoxes(scene, body.transform(), boxes);
    CharacterFigure::AddBlobShadow(scene, body.transform(), 12);
    return model.transform();
}

}  // namespace

// Searches in the order the clips were added, building the library if this is its first use. Names
// given only to source clips, such as gallop, are not found, since those were never added.
Clip GuardFigure::Get(std::string_view name) {
    for (const Clip& c : Clips().all)
        if (c->name == name) return c;
    return nullptr;
}

FollowingGuard& GuardFigure::Build(engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    engine::GameObject& root = scene.CreateObject("FollowingGuard", parent);
    auto& clips = root.AddComponent<engine::Animation>();
    clips.playAutomatically = false;
    auto& loop = root.AddComponent<engine::AudioSource>();
    if (engine::ClipLibrary::Contains("guardLoop")) loop.clip = engine::ClipLibrary::Get("guardLoop");
    loop.playOnAwake = false;
    loop.loop = true;
    loop.spatialBlend = 0.5f;
    loop.dopplerLevel = 0;

    auto& guard = root.AddComponent<FollowingGuard>();
    guard.SetEnabled(false);
    guard.guardAnimation = &clips;
    guard.source = &loop;
    // The guard comes first and the dog second. The pointers refer to objects of the scene,
    // children of this root.
    guard.enemies = {&BuildGuardModel(scene, root.transform()), &BuildDogModel(scene, root.transform())};
    // Copies of the library's lists, so adding to or removing from one guard's lists leaves those
    // of the next guard as they were.
    guard.defaultAnimations = Clips().lists;
    guard.caughtLeft = Clips().catches;
    // Played by name in the train sequence, in none of the lists.
    clips.AddClip(Get(FollowingGuard::kDeathMovingClip), FollowingGuard::kDeathMovingClip);
    return guard;
}

}  // namespace game
