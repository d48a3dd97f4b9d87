/*
 * Builds the runner's animation clips in code and hands them out by name. Pose functions give
 * single key poses as joint angles, the clip functions set these on a time line through MakeClip,
 * and AddRunClips appends the results to a list. The first lookup fills one shared library from
 * the run, ride and menu sets. The methods at the end group clips into the lists that the
 * character, jetpack, board, tramcar and menu take, so a clip's name must match the name asked for
 * there.
 */
#include "game/presentation/CharacterClips.h"

#include "engine/anim/AnimationClip.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterPose.h"

namespace game {

namespace figure {

namespace {

using engine::Vec3;
using engine::WrapMode;

/// Standing at ease: arms a little away from the body, elbows soft.
Pose Stand() {
    // Angles are in degrees. Negative z lifts the left arm outward and positive z the right, so a
    // symmetric pose needs opposite signs. Many poses start from this one and override single
    // joints.
    Pose p;
    p.armL = {0, 0, -6};
    p.armR = {0, 0, 6};
    p.foreL = p.foreR = {-12, 0, 0};
    return p;
}

/// Mid-stride with the right leg reaching forward and the left arm swinging forward.
Pose RunReach() {
    Pose p;
    // On arms and legs a negative x swings the limb forward; on the shins a positive x bends the
    // knee. The yaws of hips, spine, chest and head, -8, 4, 6 and -2, add up to 0, so the face
    // points straight ahead while the body twists.
    p.hips = {0, kHipHeight - 0.6f, 0};
    p.hipsRot = {0, -8, 0};
    p.spine = {12, 4, 0};
    p.chest = {4, 6, 0};
    p.head = {-14, -2, 0};
    p.armL = {-48, 0, -8};
    p.foreL = {-75, 0, 0};
    p.armR = {40, 0, 8};
    p.foreR = {-50, 0, 0};
    p.legR = {-46, 0, 0};
    p.shinR = {18, 0, 0};
    p.footR = {-12, 0, 0};
    p.legL = {30, 0, 0};
    p.shinL = {65, 0, 0};
    p.footL = {25, 0, 0};
    return p;
}

/// Passing: the left knee comes through high while the right foot pushes off.
Pose RunPass() {
    Pose p;
    p.hips = {0, kHipHeight + 1.6f, 0};
    p.hipsRot = {0, 0, 0};
    p.spine = {12, 0, 0};
    p.chest = {4, 0, 0};
    p.head = {-14, 0, 0};
    p.armL = {-10, 0, -8};
    p.foreL = {-80, 0, 0};
    p.armR = {10, 0, 8};
    p.foreR = {-80, 0, 0};
    p.legR = {12, 0, 0};
    p.shinR = {25, 0, 0};
    p.footR = {20, 0, 0};
    p.legL = {-55, 0, 0};
    p.shinL = {100, 0, 0};
    p.footL = {10, 0, 0};
    return p;
}

/// One running stride (two steps) through the reach and passing poses.
Clip RunCycle(std::string name, float length, auto tweak) {
    // The tweak comes after mirroring. A lean then goes to the same side in both steps; mirrored
    // afterwards, it would swing over with each step.
    const Pose a = tweak(RunReach()), b = tweak(RunPass());
    const Pose a2 = tweak(RunReach().Mirrored()), b2 = tweak(RunPass().Mirrored());
    // The second half is the first half mirrored, and the last key repeats the first so the loop
    // closes without a jump. A length of 0.5 puts the keys at 0, 0.125, 0.25, 0.375 and 0.5.
    return MakeClip(std::move(name), WrapMode::Loop,
                    {{0, a}, {length * 0.25f, b}, {length * 0.5f, a2}, {length * 0.75f, b2}, {length, a}});
}

auto Same = [](Pose p) { return p; };

/// Knees bent, arms back: the moment before a take-off, and the landing's squat.
Pose Crouch() {
    Pose p = Stand().Lowered(5);
    p.spine = {28, 0, 0};
    p.head = {-20, 0, 0};
    p.armL = {45, 0, -10};
    p.armR = {45, 0, 10};
    // Thigh, shin and foot add up to -55 + 95 - 35 = 5 degrees, which keeps the soles almost flat
    // on the ground.
    p.legL = p.legR = {-55, 0, 0};
    p.shinL = p.shinR = {95, 0, 0};
    p.footL = p.footR = {-35, 0, 0};
    return p;
}

/// In the air with knees tucked and arms thrown up.
Pose Tuck() {
    Pose p = Stand();
    p.hips.y = kHipHeight + 3;
    p.spine = {10, 0, 0};
    p.armL = {-150, 0, -20};
    p.armR = {-150, 0, 20};
    p.foreL = p.foreR = {-20, 0, 0};
    p.legL = {-75, 0, -6};
    p.legR = {-60, 0, 6};
    p.shinL = {110, 0, 0};
    p.shinR = {95, 0, 0};
    return p;
}

/// Falling back down: legs reaching for the ground, arms out for balance.
Pose Drop() {
    Pose p = Stand();
    p.spine = {6, 0, 0};
    p.armL = {-40, 0, -65};
    p.armR = {-30, 0, 60};
    p.foreL = p.foreR = {-30, 0, 0};
    p.legL = {-30, 0, 0};
    p.legR = {-10, 0, 0};
    p.shinL = {40, 0, 0};
    p.shinR = {25, 0, 0};
    return p;
}

/// Curled up as a ball around the hips, close to the ground.
Pose Ball(float turn) {
    Pose p;
    p.hips = {0, 10, 0};
    // The turn sits on the hips, so the whole ball rotates while the curl stays the same. The low
    // hip height suits the ground; the salto overrides it.
    p.hipsRot = {turn, 0, 0};
    p.spine = {55, 0, 0};
    p.chest = {25, 0, 0};
    p.head = {35, 0, 0};
    p.armL = {-70, 0, -10};
    p.armR = {-70, 0, 10};
    p.foreL = p.foreR = {-100, 0, 0};
    p.legL = p.legR = {-120, 0, 0};
    p.shinL = p.shinR = {150, 0, 0};
    return p;
}

/// Lying on the ground after a crash: `pitch` 90 face down, -90 on the back.
Pose Down(float pitch, float roll) {
    Pose p = Stand();
    // The sign of pitch picks which way the body lies: Down(85, 25) puts the hips at z 6 and tips
    // the head by -30, while Down(-90, 30) gives -6 and 20. A pitch of 0 takes the second branch.
    p.hips = {0, 4, pitch > 0 ? 6.0f : -6.0f};
    p.hipsRot = {pitch, 0, roll};
    p.head = {pitch > 0 ? -30.0f : 20.0f, 20, 0};
    p.armL = {-160, 0, -30};
    p.armR = {-120, 0, 40};
    p.legL = {-10, 0, -10};
    p.legR = {20, 0, 8};
    p.shinR = {40, 0, 0};
    return p;
}

/// Flailing while dropping into a gap.
Pose Flail(float phase) {
    Pose p = Stand();
    p.hips.y = kHipHeight + 1;
    p.spine = {-15, 0, 0};
    p.head = {-25, 0, 0};
    // Phases 0 and 1 swap the sides: the arms go from -160 and -120 to -120 and -160, the legs
    // from -40 and 10 to 10 and -40. Alternating the two makes the flailing.
    p.armL = {-160 + phase * 40, 0, -40};
    p.armR = {-120 - phase * 40, 0, 40};
    p.legL = {-40 + phase * 50, 0, -8};
    p.legR = {10 - phase * 50, 0, 8};
    p.shinL = p.shinR = {50, 0, 0};
    return p;
}

// Adds to the pose's own roll, positive to the left. With 14 the hips get 14, the spine 7 more and
// the head -7, so the head tips less far over than the back.
Pose Lean(Pose p, float roll) {
    p.hipsRot.z += roll;
    p.spine.z += roll * 0.5f;
    p.head.z -= roll * 0.5f;
    return p;
}

/// A step aside: the body leans into the move, the outer arm lifts.
Clip Dodge(std::string name, bool left) {
    // Built for the left and mirrored for the right. Only the later keys are mirrored: both
    // directions start from the same stride, right leg forward.
    Pose lean = Lean(RunPass(), 22);
    lean.armR = {-20, 0, 55};
    Pose after = Lean(RunReach(), 8);
    if (!left) {
        lean = lean.Mirrored();
        after = after.Mirrored();
    }
    return MakeClip(std::move(name), WrapMode::Once, {{0, RunReach()}, {0.12f, lean}, {0.32f, after}});
}

Clip Turn(std::string name, bool left) {
    Pose into = RunPass();
    // Negative yaw is to the left. Hips, spine and head add up to -30 - 15 - 25 = -70, so the head
    // looks into the corner ahead of the body.
    into.hipsRot = {0, -30, 14};
    into.spine = {14, -15, 6};
    into.head = {-14, -25, 0};
    into.armR = {-30, 0, 60};
    Pose out = RunReach();
    out.hipsRot.y = -10;
    if (!left) {
        into = into.Mirrored();
        out = out.Mirrored();
    }
    return MakeClip(std::move(name), WrapMode::Once, {{0, RunReach()}, {0.18f, into}, {0.42f, out}});
}

Pose Idle(float breathe) {
    Pose p = Stand();
    // A breathe of 0 is the rest pose; 1 sinks the hips by 0.3 and tilts the chest by -2.
    p.hips.y = kHipHeight - breathe * 0.3f;
    p.chest = {-2 * breathe, 0, 0};
    return p;
}

}  // namespace

void AddRunClips(ClipList& out) {
    out.push_back(RunCycle("run", 0.5f, Same));
    out.push_back(RunCycle("run_ph", 0.6f, [](Pose p) {
        // On a narrow rail: shorter strides, arms held wide for balance.
        p.armL = {-10, 0, -75};
        p.armR = {-10, 0, 75};
        p.foreL = p.foreR = {-10, 0, 0};
        // Only the thighs are scaled: in the reach pose -46 becomes -27.6 and 30 becomes 18, while
        // knees and feet keep their angles.
        p.legL.x *= 0.6f;
        p.legR.x *= 0.6f;
        return p;
    }));
    out.push_back(RunCycle("runL", 0.5f, [](Pose p) { return Lean(p, 14); }));
    out.push_back(RunCycle("runR", 0.5f, [](Pose p) { return Lean(p, -14); }));
    // The sign is the reverse of runL and runR: the left side run rolls the body to the right.
    out.push_back(RunCycle("run_side_left", 0.5f, [](Pose p) { return Lean(p, -32); }));
    out.push_back(RunCycle("run_side_right", 0.5f, [](Pose p) { return Lean(p, 32); }));
    {
        // Sliding down a chute: low and leaning back, one foot ahead, arms out.
        Pose slide = Stand().Lowered(7);
        // Hips at 50, spine at -30 and head at -20 cancel out: the body stands sideways but the
        // face looks straight ahead.
        slide.hipsRot = {0, 50, 0};
        slide.spine = {-10, -30, 0};
        slide.head = {0, -20, 0};
        slide.armL = {-30, 0, -80};
        slide.armR = {0, 0, 70};
        slide.legL = {-45, 0, -10};
        slide.shinL = {50, 0, 0};
        slide.legR = {20, 0, 10};
        slide.shinR = {70, 0, 0};
        Pose sway = slide;
        sway.spine.z = 6;
        sway.armL.z = -70;
        out.push_back(MakeClip("run_hua", WrapMode::Loop, {{0, slide}, {0.4f, sway}, {0.8f, slide}}));
    }
    {
        Pose up = Stand();
        up.hips.y = kHipHeight + 2;
        up.armL = up.armR = {-160, 0, 0};
        up.armL.z = -10;
        up.armR.z = 10;
        // Two equal keys in a row hold a pose, here the tuck from 0.3 to 0.55.
        out.push_back(MakeClip("jump", WrapMode::Once, {{0, Crouch()}, {0.12f, up}, {0.3f, Tuck()}, {0.55f, Tuck()}}));
        Pose split = Stand();
        split.hips.y = kHipHeight + 2;
        split.armL = {-90, 0, -70};
        split.armR = {-90, 0, 70};
        split.legL = {-80, 0, 0};
        split.legR = {50, 0, 0};
        split.shinR = {60, 0, 0};
        out.push_back(MakeClip("jump2", WrapMode::Once, {{0, Crouch()}, {0.15f, split}, {0.45f, split}, {0.6f, Tuck()}}));
        Pose flip = Ball(0);
        flip.hips.y = kHipHeight + 2;
        Pose flipHalf = flip;
        // 0 and 360 are the same orientation, so the half-way key is what tells the flip from
        // standing still.
        flipHalf.hipsRot.x = 180;
        Pose flipDone = flip;
        flipDone.hipsRot.x = 360;
        out.push_back(MakeClip("jump_salto", WrapMode::Once,
                               {{0, Crouch()}, {0.12f, flip}, {0.4f, flipHalf}, {0.65f, flipDone}, {0.8f, Drop()}}));
    }
    {
        Pose drift = Drop();
        drift.armL.z = -55;
        drift.armR.z = 50;
        out.push_back(MakeClip("hangtime", WrapMode::Loop, {{0, Drop()}, {0.35f, drift}, {0.7f, Drop()}}));
        // Starts from the pose in which hangtime begins and ends, and finishes in the run's
        // passing pose, to fit both neighbours.
        out.push_back(MakeClip("landing", WrapMode::Once, {{0, Drop()}, {0.1f, Crouch()}, {0.3f, RunPass()}}));
    }
    {
        // A forward roll as a ball under the bars, standing up again at the end.
        Pose rise = Crouch();
        out.push_back(MakeClip("roll", WrapMode::Once,
                               {{0, Crouch()}, {0.08f, Ball(0)}, {0.3f, Ball(180)}, {0.5f, Ball(360)}, {0.6f, rise}}));
    }
    out.push_back(Dodge("dodgeLeft", true));
    out.push_back(Dodge("dodgeRight", false));
    out.push_back(Turn("turnLeft", true));
    out.push_back(Turn("turnRight", false));
    {
        // A trip: the runner pitches forward, arms wheeling, and catches itself.
        Pose pitch = RunPass();
        pitch.hipsRot = {25, 0, 8};
        pitch.spine = {35, 0, 0};
        pitch.head = {-30, 10, 0};
        pitch.armL = {-170, 0, -40};
        pitch.armR = {-60, 0, 70};
        Pose wheel = pitch;
        wheel.armL = {-60, 0, -70};
        wheel.armR = {-170, 0, 40};
        wheel.hipsRot.z = -8;
        out.push_back(MakeClip("stumble", WrapMode::Once, {{0, RunReach()}, {0.15f, pitch}, {0.35f, wheel}, {0.6f, RunReach()}}));
    }
    {
        Pose hit = Stand();
        hit.hipsRot = {-25, 0, 0};
        hit.spine = {-20, 0, 0};
        hit.head = {-30, 0, 0};
        hit.armL = {-100, 0, -60};
        hit.armR = {-100, 0, 60};
        // ClampForever keeps the last key, so the runner stays down when the clip is over.
        out.push_back(MakeClip("death_one", WrapMode::ClampForever, {{0, RunReach()}, {0.15f, hit}, {0.55f, Down(-90, 0)}}));
        Pose trip = RunPass();
        trip.hipsRot = {40, 0, 0};
        trip.armL = trip.armR = {-120, 0, 0};
        out.push_back(MakeClip("death_two", WrapMode::ClampForever, {{0, RunReach()}, {0.2f, trip}, {0.6f, Down(90, 0)}}));
        Pose buckle = Crouch();
        buckle.spine = {50, 0, 10};
        out.push_back(MakeClip("death_three", WrapMode::ClampForever, {{0, RunReach()}, {0.2f, buckle}, {0.6f, Down(85, 25)}}));
        Pose thrown = hit;
        thrown.hips.y = kHipHeight + 6;
        thrown.hipsRot = {-60, 40, 20};
        out.push_back(MakeClip("hitMoving", WrapMode::ClampForever, {{0, RunReach()}, {0.2f, thrown}, {0.7f, Down(-90, 30)}}));
    }
    // The three falls share one motion but stay separate clips, since RunningLists asks for each
    // by name.
    for (const char* name : {"fall", "fallIntoWater", "fallInMine"})
        out.push_back(MakeClip(name, WrapMode::Loop, {{0, Flail(0)}, {0.25f, Flail(1)}, {0.5f, Flail(0)}}));
    {
        Pose hop = Stand();
        hop.hips.y = kHipHeight + 4;
        hop.armL = {-170, 0, -20};
        hop.armR = {-170, 0, 20};
        hop.legL = {-60, 0, 0};
        hop.shinL = {90, 0, 0};
        out.push_back(MakeClip("onFire", WrapMode::ClampForever, {{0, Stand()}, {0.2f, hop}, {0.45f, hop.Mirrored()}, {0.9f, Down(90, 0)}}));
    }
    {
        // The run-up from the menu's standing pose into the first strides (as long as the run's intro).
        Pose set = Crouch();
        set.armL = {30, 0, -10};
        set.armR = {-40, 0, 10};
        // From 0.5 on the keys are those of "run" shifted by 0.5, one whole stride. The last key
        // equals the run's first, so the run can take over from its start without a jump.
        out.push_back(MakeClip("introRun", WrapMode::Once,
                               {{0, Stand()}, {0.25f, set}, {0.5f, RunReach()}, {0.625f, RunPass()}, {0.75f, RunReach().Mirrored()},
                                {0.875f, RunPass().Mirrored()}, {1.0f, RunReach()}}));
    }
    {
        // The menu's idles: looking around, scratching the head, stretching, checking a pocket.
        Pose look = Idle(0);
        // Each of these idles begins and ends in Idle(0), so they can follow one another in any
        // order without a jump.
        look.head = {0, 45, 0};
        look.chest = {0, 15, 0};
        Pose lookBack = Idle(1);
        lookBack.head = {0, -45, 0};
        lookBack.chest = {0, -12, 0};
        out.push_back(MakeClip("idle_lookAround", WrapMode::Once,
                               {{0, Idle(0)}, {0.6f, look}, {1.3f, look}, {1.9f, lookBack}, {2.6f, lookBack}, {3.2f, Idle(0)}}));
        Pose scratch = Idle(0);
        scratch.armR = {-150, 0, 50};
        scratch.foreR = {-110, 0, 0};
        scratch.head = {10, 0, -12};
        Pose scratch2 = scratch;
        // Only the right forearm moves, between -110 and -125; alternating the two keys makes the
        // scratching.
        scratch2.foreR = {-125, 0, 0};
        out.push_back(MakeClip("idle_scratchHead", WrapMode::Once,
                               {{0, Idle(0)}, {0.5f, scratch}, {0.8f, scratch2}, {1.1f, scratch}, {1.4f, scratch2},
                                {1.8f, scratch}, {2.4f, Idle(0)}}));
        Pose stretch = Idle(1);
        stretch.armL = {-175, 0, -15};
        stretch.armR = {-175, 0, 15};
        stretch.foreL = stretch.foreR = {0, 0, 0};
        stretch.spine = {-12, 0, 0};
        stretch.hips.y = kHipHeight + 0.8f;
        out.push_back(MakeClip("idle_stretch", WrapMode::Once,
                               {{0, Idle(0)}, {0.7f, stretch}, {1.6f, stretch}, {2.3f, Idle(0)}}));
        Pose pocket = Idle(0);
        pocket.armL = {20, 0, -20};
        pocket.foreL = {-60, 0, 0};
        pocket.head = {30, -20, 0};
        pocket.spine = {12, -10, 0};
        out.push_back(MakeClip("idle_pocket", WrapMode::Once, {{0, Idle(0)}, {0.5f, pocket}, {1.8f, pocket}, {2.4f, Idle(0)}}));
    }
}

}  // namespace figure

namespace {

const figure::ClipList& Library() {
    // A function-local static is built once, on the first call, even with several threads asking.
    // The order of the sets counts if a name occurs twice, because Get returns the first match.
    static const figure::ClipList kAll = [] {
        figure::ClipList all;
        figure::AddRunClips(all);
        figure::AddRideClips(all);
        figure::AddMenuClips(all);
        return all;
    }();
    return kAll;
}

CharacterClips::Clip Need(std::string_view name) { return CharacterClips::Get(name); }

// Names without a clip are dropped, so the result holds no nulls but can be shorter than the names
// given, or empty. A misspelled name shows only as a missing clip.
std::vector<CharacterClips::Clip> List(std::initializer_list<std::string_view> names) {
    std::vector<CharacterClips::Clip> out;
    for (std::string_view n : names)
        if (CharacterClips::Clip c = Need(n)) out.push_back(c);
    return out;
}

HelmetRendering::Pairs Pairs(std::initializer_list<std::string_view> names) {
    HelmetRendering::Pairs out;
    // Only the first half of each pair is filled.
    for (const CharacterClips::Clip& c : List(names)) out.push_back({c, nullptr});
    return out;
}

}  // namespace

// Linear search for the exact name, case included; null when nothing matches. The clip isn't
// copied, so a change made through the result, such as an added event, shows for every user of
// that clip.
CharacterClips::Clip CharacterClips::Get(std::string_view name) {
    for (const Clip& c : Library())
        if (c->name == name) return c;
    return nullptr;
}

const std::vector<CharacterClips::Clip>& CharacterClips::All() { return Library(); }

CharacterRendering::AnimationClipLists CharacterClips::RunningLists() {
    CharacterRendering::AnimationClipLists l;
    l.run = List({"run"});
    l.jump = List({"jump", "jump2", "jump_salto"});
    l.hangtime = List({"hangtime"});
    l.landing = List({"landing"});
    l.dodgeLeft = List({"dodgeLeft"});
    l.dodgeRight = List({"dodgeRight"});
    l.turnLeft = List({"turnLeft"});
    l.turnRight = List({"turnRight"});
    l.slopeLeft = List({"runL"});
    l.slopeRight = List({"runR"});
    l.roll = List({"roll"});
    l.fall = List({"fall"});
    l.fallIntoWater = List({"fallIntoWater"});
    l.fallInMine = List({"fallInMine"});
    l.fire = List({"onFire"});
    l.hitOne = List({"death_one"});
    l.hitThree = List({"death_three"});
    l.hitTwo = List({"death_two"});
    l.hitMoving = List({"hitMoving"});
    l.runHua = List({"run_hua"});
    l.runPh = List({"run_ph"});
    l.runSideLeft = List({"run_side_left"});
    l.runSideRight = List({"run_side_right"});
    l.stumble = List({"stumble"});
    return l;
}

CharacterRendering::JetpackClips CharacterClips::JetpackLists() {
    CharacterRendering::JetpackClips l;
    l.run = List({"jet_run"});
    l.dodgeLeft = List({"jet_dodgeLeft"});
    l.dodgeRight = List({"jet_dodgeRight"});
    l.turnLeft = List({"jet_turnLeft"});
    l.turnRight = List({"jet_turnRight"});
    return l;
}

HelmetRendering::AbilityAnimationList CharacterClips::BoardFallback() {
    HelmetRendering::AbilityAnimationList l;
    l.runAnimations = Pairs({"h_run"});
    l.landAnimations = Pairs({"h_landing"});
    l.jumpAnimations = Pairs({"h_jump", "h_jump2"});
    // The same clip twice gives this list two entries, as many as jumpAnimations has.
    l.hangtimeAnimations = Pairs({"h_hangtime", "h_hangtime"});
    l.rollAnimations = Pairs({"h_roll"});
    l.dodgeLeftAnimations = Pairs({"h_dodgeLeft"});
    l.dodgeRightAnimations = Pairs({"h_dodgeRight"});
    l.grindAnimations = Pairs({"h_grind"});
    l.grindLandAnimations = Pairs({"h_grind_land"});
    l.getOnHelmAnimations = Pairs({"h_getOn"});
    return l;
}

void CharacterClips::FillTramcar(TramcarRendering& r) {
    r.runAnimations = Pairs({"car_run"});
    r.landAnimations = Pairs({"car_land"});
    r.jumpAnimations = Pairs({"car_jump"});
    r.hangtimeAnimations = Pairs({"car_hangtime"});
    r.rollAnimations = Pairs({"car_duck"});
    r.dodgeLeftAnimations = Pairs({"car_dodgeLeft"});
    r.dodgeRightAnimations = Pairs({"car_dodgeRight"});
    r.getOnCarAnimations = Pairs({"car_getOn"});
    r.hitMidAnimations = Pairs({"car_hitMid"});
    r.hitLowAnimations = Pairs({"car_hitLow"});
    r.hitUpperAnimations = Pairs({"car_hitUpper"});
    r.hitMovingAnimations = Pairs({"car_hitMoving"});
    r.leanLeftAnimations = Pairs({"car_leanLeft"});
    r.leanRightAnimations = Pairs({"car_leanRight"});
    r.leanLeftBackAnimations = Pairs({"car_leanLeftBack"});
    r.leanRightBackAnimations = Pairs({"car_leanRightBack"});
    r.stumbleDeathAnimations = Pairs({"car_hitMid"});
}

CharacterClips::MenuIdleClips CharacterClips::MenuIdles() {
    MenuIdleClips m;
    // breath and start come out null if their name is missing, while the two lists leave missing
    // clips out.
    m.breath = Need("menu_breath");
    m.start = Need("menu_wave");
    m.idles = List({"menu_idle_look", "menu_idle_bounce", "menu_idle_stretch"});
    m.popupIdles = List({"popup_cheer", "popup_jump", "popup_fistpump"});
    return m;
}

std::vector<CharacterClips::Clip> CharacterClips::RummageClips() {
    return List({"idle_lookAround", "idle_scratchHead", "idle_stretch", "idle_pocket"});
}

}  // namespace game
