// The runner's clips on the rides (hoverboard, jetpack, mine cart) and the jetpack flames' flicker.
#include "engine/anim/AnimationClip.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterPose.h"

namespace game {

namespace figure {

namespace {

using engine::WrapMode;

/// Side-on on the board, knees bent, arms out: the board runs along +z under the feet.
Pose Surf(float sway) {
    Pose p;
    p.hips = {0, kHipHeight - 3.5f, 0};
    // The spine and head turn back against the hips: 55 - 35 - 25 leaves -5, so the body stands
    // side-on while the face looks almost straight ahead. A sway of 1 brings the hips to a yaw of
    // 61 and a roll of 3.
    p.hipsRot = {0, 55 + sway * 6, sway * 3};
    p.spine = {12, -35, 0};
    p.head = {-8, -25, 0};
    p.armL = {-30, 0, -60 - sway * 8};
    p.armR = {-20, 0, 55 + sway * 8};
    p.foreL = p.foreR = {-25, 0, 0};
    p.legL = {-35, -30, -12};
    p.legR = {25, -30, 12};
    p.shinL = {50, 0, 0};
    p.shinR = {45, 0, 0};
    return p;
}

Pose SurfCrouch() {
    // Built on Surf(0), and only pitch values are replaced, so the side-on yaw and the spread of
    // the legs carry over. The right thigh keeps its 25 degrees.
    Pose p = Surf(0).Lowered(5);
    p.spine.x = 35;
    p.legL.x = -60;
    p.shinL.x = 95;
    p.shinR.x = 85;
    return p;
}

Pose SurfAir(float grab) {
    Pose p = SurfCrouch();
    // Sets the hip height outright, cancelling the crouch's drop: the legs stay tucked while the
    // body is at full height.
    p.hips.y = kHipHeight;
    // grab runs from 0 to 1 and swings the right arm's pitch from -60 to -10; 0.5 gives -35.
    p.armR = {-60 + grab * 50, 0, 20};
    p.foreR = {-60, 0, 0};
    return p;
}

/// Flying on the jetpack: leaning forward over the flames, legs trailing.
Pose Fly(float bob) {
    Pose p;
    // bob lifts the hips and works the legs against each other. At 0 the thighs are at 20 and 30
    // degrees, at 1.5 they are at 26 and 24.
    p.hips = {0, kHipHeight + bob, 0};
    p.hipsRot = {22, 0, 0};
    p.spine = {8, 0, 0};
    p.head = {-30, 0, 0};
    p.armL = {-25, 0, -25};
    p.armR = {-25, 0, 25};
    p.foreL = p.foreR = {-70, 0, 0};
    p.legL = {20 + bob * 4, 0, -4};
    p.legR = {30 - bob * 4, 0, 4};
    p.shinL = {35, 0, 0};
    p.shinR = {50, 0, 0};
    return p;
}

/// Crouched in the cart, hands on its rim.
Pose Ride(float roll) {
    Pose p;
    p.hips = {0, kHipHeight - 7, 0};
    // A positive roll leans left. The spine adds half of it and the head takes 0.4 of it back, so
    // a roll of 20 gives the spine 10 and the head -8, which keeps the head more upright.
    p.hipsRot = {0, 0, roll};
    p.spine = {20, 0, roll * 0.5f};
    p.head = {-18, 0, -roll * 0.4f};
    p.armL = {-35, 0, -35};
    p.armR = {-35, 0, 35};
    p.foreL = p.foreR = {-40, 0, 0};
    p.legL = p.legR = {-75, 0, 0};
    p.shinL = p.shinR = {120, 0, 0};
    p.footL = p.footR = {-30, 0, 0};
    return p;
}

// Works on its own copy of the pose. The pitch replaces the hips' old value, with positive tipping
// forward as in Fly and negative tipping backward.
Pose Thrown(Pose from, float pitch) {
    from.hips.y += 5;
    from.hipsRot.x = pitch;
    from.armL = {-150, 0, -50};
    from.armR = {-150, 0, 50};
    return from;
}

}  // namespace

// Appends to the list without clearing it. Each looping clip ends on the pose it starts with, so
// the wrap shows no jump; keep the first and last keys equal when changing one.
void AddRideClips(ClipList& out) {
    // ---- hoverboard ----
    out.push_back(MakeClip("h_run", WrapMode::Loop, {{0, Surf(0)}, {0.6f, Surf(1)}, {1.2f, Surf(0)}}));
    out.push_back(MakeClip("h_jump", WrapMode::Once, {{0, SurfCrouch()}, {0.15f, SurfAir(0)}, {0.5f, SurfAir(1)}}));
    // The same jump with the arm's movement reversed: grab goes from 1 to 0 instead of 0 to 1.
    out.push_back(MakeClip("h_jump2", WrapMode::Once, {{0, SurfCrouch()}, {0.15f, SurfAir(1)}, {0.5f, SurfAir(0)}}));
    out.push_back(MakeClip("h_hangtime", WrapMode::Loop, {{0, SurfAir(0.5f)}, {0.4f, SurfAir(1)}, {0.8f, SurfAir(0.5f)}}));
    // Starts from SurfAir(0.5), the pose in which h_hangtime begins and ends its loop.
    out.push_back(MakeClip("h_landing", WrapMode::Once, {{0, SurfAir(0.5f)}, {0.1f, SurfCrouch()}, {0.3f, Surf(0)}}));
    // Two equal keys at 0.1 and 0.5 hold the crouch for 0.4 seconds; without the second one the
    // rider would start rising at once. Other held poses below use the same pattern.
    out.push_back(MakeClip("h_roll", WrapMode::Once, {{0, Surf(0)}, {0.1f, SurfCrouch().Lowered(3)}, {0.5f, SurfCrouch().Lowered(3)}, {0.6f, Surf(0)}}));
    {
        // Each side is tilted from Surf(0) on its own. The stance is side-on, so a mirror image of
        // one dodge would turn the rider round on the board.
        Pose left = Surf(0);
        left.hipsRot.z += 18;
        Pose right = Surf(0);
        right.hipsRot.z -= 18;
        out.push_back(MakeClip("h_dodgeLeft", WrapMode::Once, {{0, Surf(0)}, {0.12f, left}, {0.3f, Surf(0)}}));
        out.push_back(MakeClip("h_dodgeRight", WrapMode::Once, {{0, Surf(0)}, {0.12f, right}, {0.3f, Surf(0)}}));
    }
    {
        // The hoverboard shop's signature moves, feet on the board: a spring, a tuck, a lean, a pose.
        Pose spring = SurfAir(1);
        // Replaces only the arms, throwing both up; the tucked legs of SurfAir remain for the top
        // of the spring.
        spring.armL = {-160, 0, -40};
        spring.armR = {-160, 0, 40};
        out.push_back(MakeClip("hs_jumper", WrapMode::Once,
                               {{0, Surf(0)}, {0.25f, SurfCrouch().Lowered(2)}, {0.55f, spring}, {0.9f, SurfCrouch()}, {1.3f, Surf(0)}}));
        Pose tuck = SurfCrouch().Lowered(4);
        tuck.armL = {-80, 0, -20};
        tuck.armR = {-80, 0, 20};
        out.push_back(MakeClip("hs_lowrider", WrapMode::Once,
                               {{0, Surf(0)}, {0.3f, tuck}, {1.0f, tuck}, {1.3f, Surf(0)}}));
        out.push_back(MakeClip("hs_lowrider_idle", WrapMode::Loop,
                               {{0, SurfCrouch().Lowered(2)}, {0.6f, SurfCrouch().Lowered(3)}, {1.2f, SurfCrouch().Lowered(2)}}));
        Pose lean = SurfCrouch();
        lean.hipsRot.x = 18;
        lean.armL = {40, 0, -30};
        lean.armR = {40, 0, 30};
        out.push_back(MakeClip("hs_speeder", WrapMode::Once,
                               {{0, Surf(0)}, {0.3f, lean}, {1.1f, lean}, {1.4f, Surf(0)}}));
        Pose twist = SurfAir(0.5f);
        // Replaces the usual yaw of 55. Going from 40 to -40 between 0.45 and 0.7 swings the hips
        // 80 degrees in a quarter of a second.
        twist.hipsRot.y = 40;
        Pose twist2 = SurfAir(0.5f);
        twist2.hipsRot.y = -40;
        out.push_back(MakeClip("hs_doublejump", WrapMode::Once,
                               {{0, Surf(0)}, {0.2f, SurfCrouch()}, {0.45f, twist}, {0.7f, twist2}, {1.0f, SurfCrouch()}, {1.3f, Surf(0)}}));
        Pose wings = Surf(0);
        wings.armL = {-10, 0, -85};
        wings.armR = {-10, 0, 85};
        wings.foreL = wings.foreR = {0, 0, 0};
        auto glide = MakeClip("hs_glider", WrapMode::Once, {{0, Surf(0)}, {0.3f, wings}, {1.5f, wings}, {1.9f, Surf(0)}});
        // The events sit on the keys where the arms reach full spread and where they begin to
        // fold. If those keys move, the event times have to move with them.
        glide->AddEvent({0.3f, "OpenGlider", "", 0, 0});
        glide->AddEvent({1.5f, "CloseGlider", "", 0, 0});
        out.push_back(glide);
        auto teleport = MakeClip("hs_teleport", WrapMode::Once,
                                 {{0, Surf(0)}, {0.3f, SurfCrouch()}, {1.1f, SurfCrouch()}, {1.5f, Surf(0)}});
        // The start event falls on the key that reaches the crouch, and the end event at 0.9 comes
        // while the crouch is still held, 0.2 seconds before the rider starts to rise.
        teleport->AddEvent({0.3f, "TelehelmStart", "", 0.3f, 0});
        teleport->AddEvent({0.9f, "TelehelmEnd", "", 0.3f, 0});
        out.push_back(teleport);
        Pose show = Surf(0);
        show.armR = {-20, 0, 150};
        show.head = {-10, 20, 0};
        out.push_back(MakeClip("hs_vanity", WrapMode::Once, {{0, Surf(0)}, {0.3f, show}, {1.0f, show}, {1.3f, Surf(0)}}));
    }
    out.push_back(MakeClip("h_grind", WrapMode::Loop, {{0, SurfCrouch()}, {0.3f, SurfCrouch().Lowered(1)}, {0.6f, SurfCrouch()}}));
    // Ends in SurfCrouch, the first pose of h_grind, so the loop can follow without a jump.
    out.push_back(MakeClip("h_grind_land", WrapMode::Once, {{0, SurfAir(0.5f)}, {0.12f, SurfCrouch().Lowered(2)}, {0.3f, SurfCrouch()}}));
    {
        Pose hop = Surf(0);
        hop.hips.y = kHipHeight + 3;
        // Both legs get the same bend, overriding the staggered stance of Surf while the runner is
        // off the ground.
        hop.legL.x = hop.legR.x = -70;
        hop.shinL.x = hop.shinR.x = 100;
        // Starts from the default Pose because the runner is not on the board yet.
        out.push_back(MakeClip("h_getOn", WrapMode::Once, {{0, Pose{}}, {0.15f, hop}, {0.35f, Surf(0)}}));
    }

    // ---- jetpack ----
    out.push_back(MakeClip("jet_run", WrapMode::Loop, {{0, Fly(0)}, {0.5f, Fly(1.5f)}, {1.0f, Fly(0)}}));
    {
        Pose left = Fly(0);
        left.hipsRot.z = 25;
        Pose right = Fly(0);
        right.hipsRot.z = -25;
        Pose turnL = Fly(0);
        turnL.hipsRot.y = -25;
        turnL.hipsRot.z = 15;
        // Derived from the left turn, so a change to turnL alters both turns; the two dodges are
        // set separately.
        Pose turnR = turnL.Mirrored();
        out.push_back(MakeClip("jet_dodgeLeft", WrapMode::Once, {{0, Fly(0)}, {0.15f, left}, {0.4f, Fly(0)}}));
        out.push_back(MakeClip("jet_dodgeRight", WrapMode::Once, {{0, Fly(0)}, {0.15f, right}, {0.4f, Fly(0)}}));
        out.push_back(MakeClip("jet_turnLeft", WrapMode::Once, {{0, Fly(0)}, {0.2f, turnL}, {0.5f, Fly(0)}}));
        out.push_back(MakeClip("jet_turnRight", WrapMode::Once, {{0, Fly(0)}, {0.2f, turnR}, {0.5f, Fly(0)}}));
    }

    // ---- mine cart ----
    out.push_back(MakeClip("car_run", WrapMode::Loop, {{0, Ride(0)}, {0.4f, Ride(0).Lowered(0.6f)}, {0.8f, Ride(0)}}));
    {
        Pose up = Ride(0);
        // Raises the hips from 7 below standing height to 1 below, while the thighs and knees open
        // to match, so the runner half stands in the cart.
        up.hips.y += 6;
        up.legL.x = up.legR.x = -40;
        up.shinL.x = up.shinR.x = 70;
        // Ends holding the raised pose, from which car_hangtime and car_land both start.
        out.push_back(MakeClip("car_jump", WrapMode::Once, {{0, Ride(0)}, {0.15f, up}, {0.45f, up}}));
        out.push_back(MakeClip("car_hangtime", WrapMode::Loop, {{0, up}, {0.5f, up.Lowered(0.8f)}, {1.0f, up}}));
        out.push_back(MakeClip("car_land", WrapMode::Once, {{0, up}, {0.1f, Ride(0).Lowered(1.5f)}, {0.3f, Ride(0)}}));
        Pose duck = Ride(0).Lowered(4);
        // Bends the upper body forward on top of the lowered ride pose, so the head drops along
        // with the hips.
        duck.spine.x = 60;
        duck.head.x = 20;
        out.push_back(MakeClip("car_duck", WrapMode::Once, {{0, Ride(0)}, {0.1f, duck}, {0.5f, duck}, {0.6f, Ride(0)}}));
        Pose climb = up;
        // Moves the hips back along z, so the runner comes in from behind and slides forward into
        // Ride(0) in the second half of the clip.
        climb.hips.z = -6;
        out.push_back(MakeClip("car_getOn", WrapMode::Once, {{0, Pose{}}, {0.5f, climb}, {1.0f, Ride(0)}}));
    }
    // The roll returns to zero within 0.3 seconds, while the lean clips below stay tilted for as
    // long as they play.
    out.push_back(MakeClip("car_dodgeLeft", WrapMode::Once, {{0, Ride(0)}, {0.12f, Ride(18)}, {0.3f, Ride(0)}}));
    out.push_back(MakeClip("car_dodgeRight", WrapMode::Once, {{0, Ride(0)}, {0.12f, Ride(-18)}, {0.3f, Ride(0)}}));
    // Wavers between 24 and 22 degrees so that a long lean does not look frozen.
    out.push_back(MakeClip("car_leanLeft", WrapMode::Loop, {{0, Ride(24)}, {0.5f, Ride(22)}, {1.0f, Ride(24)}}));
    out.push_back(MakeClip("car_leanRight", WrapMode::Loop, {{0, Ride(-24)}, {0.5f, Ride(-22)}, {1.0f, Ride(-24)}}));
    {
        Pose backL = Ride(20);
        backL.spine.x = -10;
        Pose backR = Ride(-20);
        backR.spine.x = -10;
        // Both keys hold the same pose; the second one gives this still loop its length of one
        // second.
        out.push_back(MakeClip("car_leanLeftBack", WrapMode::Loop, {{0, backL}, {1.0f, backL}}));
        out.push_back(MakeClip("car_leanRightBack", WrapMode::Loop, {{0, backR}, {1.0f, backR}}));
    }
    // ClampForever keeps the last key, so the runner stays thrown after a hit instead of returning
    // to the ride. car_hitLow is the one that pitches forward; the other three go backward, up to
    // -130 degrees for car_hitMoving.
    out.push_back(MakeClip("car_hitMid", WrapMode::ClampForever, {{0, Ride(0)}, {0.5f, Thrown(Ride(0), -70)}}));
    out.push_back(MakeClip("car_hitLow", WrapMode::ClampForever, {{0, Ride(0)}, {0.5f, Thrown(Ride(0), 70)}}));
    out.push_back(MakeClip("car_hitUpper", WrapMode::ClampForever, {{0, Ride(0)}, {0.5f, Thrown(Ride(0), -100)}}));
    out.push_back(MakeClip("car_hitMoving", WrapMode::ClampForever, {{0, Ride(0)}, {0.6f, Thrown(Ride(0), -130)}}));
}

}  // namespace figure

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The names equal those of the runner's jetpack clips, which lets OnSwitchToFlypack pass
// one name to both animations.
const std::vector<CharacterClips::Clip>& CharacterClips::WingClips() {
    // The flames under the jetpack's tanks, paths relative to the jetpack.
    static const std::vector<Clip> kWings = [] {
        std::vector<Clip> clips;
        auto flicker = [](const char* name, engine::WrapMode wrap, float length, float high) {
            auto c = std::make_shared<engine::AnimationClip>(name);
            c->wrapMode = wrap;
            for (const char* flame : {"FlameL", "FlameR"}) {
                // Index 5 is the last letter of the name, L or R.
                const bool left = flame[5] == 'L';
                for (int i = 0; i <= 4; ++i) {
                    const float t = length * static_cast<float>(i) / 4;
                    // The flames alternate: on even keys the left one is high, on odd keys the
                    // right one. For jet_run the left height goes 6, 4, 6, 4, 6 and the right 4,
                    // 6, 4, 6, 4. An even number of intervals makes the last key equal the first,
                    // which the loop needs.
                    const float s = (i % 2 == 0) == left ? high : 1.0f;
                    c->AddScaleKey(flame, t, {2.2f, 4.0f * s, 2.2f});
                }
            }
            c->SetLength(length);
            return c;
        };
        clips.push_back(flicker("jet_run", engine::WrapMode::Loop, 0.2f, 1.5f));
        for (const char* name : {"jet_dodgeLeft", "jet_dodgeRight", "jet_turnLeft", "jet_turnRight"})
            clips.push_back(flicker(name, engine::WrapMode::Once, 0.4f, 1.9f));
        return clips;
    }();
    return kWings;
}

}  // namespace game
