// The menu models' clips: breathing, a wave to greet, idles, the celebration's cheers and the brag run.
#include "engine/anim/AnimationClip.h"
#include "game/presentation/CharacterPose.h"

namespace game::figure {

namespace {

using engine::WrapMode;

// The standing pose at one point of a breath, from 0 to 1. At 1 the hips sink by 0.35 and the
// chest tips by -2.5; the head, a child of the chest, turns back by 2, which leaves a net tilt of
// only 0.5.
Pose AtEase(float breathe) {
    Pose p;
    p.armL = {0, 0, -7};
    p.armR = {0, 0, 7};
    p.foreL = p.foreR = {-14, 0, 0};
    p.hips.y = kHipHeight - breathe * 0.35f;
    p.chest = {-2.5f * breathe, 0, 0};
    p.head = {breathe * 2, 0, 0};
    return p;
}

/// Both arms up high, hands open: the cheer's peak.
Pose ArmsUp() {
    Pose p = AtEase(0);
    p.armL = {-10, 0, -160};
    p.armR = {-10, 0, 160};
    p.foreL = p.foreR = {-10, 0, 0};
    p.head = {-12, 0, 0};
    return p;
}

}  // namespace

// Appends the clips to the list and leaves what is already there. Each one plays once and both
// starts and ends in AtEase(0), so one can follow another without a jump; keep that for new clips.
void AddMenuClips(ClipList& out) {
    out.push_back(MakeClip("menu_breath", WrapMode::Once, {{0, AtEase(0)}, {1.1f, AtEase(1)}, {2.2f, AtEase(0)}}));
    {
        // The two wave poses differ only in the right forearm, which swings between 30 and -25.
        // The head is set on both at once because wave2 was copied before that.
        Pose wave = AtEase(0);
        wave.armR = {-20, 0, 150};
        wave.foreR = {0, 0, 30};
        Pose wave2 = wave;
        wave2.foreR = {0, 0, -25};
        wave.head = wave2.head = {-4, -10, 0};
        out.push_back(MakeClip("menu_wave", WrapMode::Once,
                               {{0, AtEase(0)}, {0.35f, wave}, {0.6f, wave2}, {0.85f, wave}, {1.1f, wave2}, {1.6f, AtEase(0)}}));
    }
    {
        // Each look is keyed twice to hold it, from 0.5 to 1.3 and from 1.8 to 2.5. The head's
        // turn adds to the chest's: 40 + 12 = 52 to one side, -35 - 10 = -45 to the other.
        Pose look = AtEase(0);
        look.head = {-6, 40, 0};
        look.chest = {0, 12, 0};
        look.armL = {0, 0, -20};
        look.foreL = {-100, 0, 0};
        look.handL = {0, 0, 0};
        Pose look2 = look;
        look2.head = {-6, -35, 0};
        look2.chest = {0, -10, 0};
        out.push_back(MakeClip("menu_idle_look", WrapMode::Once,
                               {{0, AtEase(0)}, {0.5f, look}, {1.3f, look}, {1.8f, look2}, {2.5f, look2}, {3.0f, AtEase(0)}}));
    }
    {
        // Leg, shin and foot angles sum to zero (-14 + 28 - 14), so the soles stay level while the
        // knees bend. Change them together.
        Pose bounce = AtEase(0).Lowered(2.2f);
        bounce.legL = bounce.legR = {-14, 0, 0};
        bounce.shinL = bounce.shinR = {28, 0, 0};
        bounce.footL = bounce.footR = {-14, 0, 0};
        bounce.foreL = bounce.foreR = {-70, 0, 0};
        // Keeps the forearms bent at -70 as in the bounce, so only the body moves between the two
        // poses.
        Pose up = AtEase(0);
        up.foreL = up.foreR = {-70, 0, 0};
        out.push_back(MakeClip("menu_idle_bounce", WrapMode::Once,
                               {{0, AtEase(0)}, {0.25f, bounce}, {0.5f, up}, {0.75f, bounce}, {1.0f, up}, {1.25f, bounce},
                                {1.6f, AtEase(0)}}));
    }
    {
        // The spine leans back against the hips, 6 - 8 = -2, so the trunk stays nearly upright
        // over tilted hips. The pose is held from 0.6 to 1.6.
        Pose lean = AtEase(0);
        lean.hipsRot = {0, 0, 6};
        lean.spine = {0, 0, -8};
        lean.armL = {10, 0, -25};
        lean.foreL = {-120, 0, 0};
        lean.armR = {10, 0, 25};
        lean.foreR = {-120, 0, 0};
        lean.head = {-8, 0, 8};
        out.push_back(MakeClip("menu_idle_stretch", WrapMode::Once,
                               {{0, AtEase(0)}, {0.6f, lean}, {1.6f, lean}, {2.2f, AtEase(0)}}));
    }
    {
        // The celebration's idles: a cheer with both arms, a jump for joy, a fist pump.
        out.push_back(MakeClip("popup_cheer", WrapMode::Once,
                               {{0, AtEase(0)}, {0.3f, ArmsUp()}, {0.55f, ArmsUp().Lowered(1.5f)}, {0.8f, ArmsUp()},
                                {1.05f, ArmsUp().Lowered(1.5f)}, {1.5f, AtEase(0)}}));
        // Serves as both take-off and landing, at 0.25 and 0.75. Its leg angles also sum to zero:
        // -30 + 55 - 25.
        Pose crouch = AtEase(0).Lowered(4);
        crouch.legL = crouch.legR = {-30, 0, 0};
        crouch.shinL = crouch.shinR = {55, 0, 0};
        crouch.footL = crouch.footR = {-25, 0, 0};
        crouch.spine = {18, 0, 0};
        crouch.armL = {30, 0, -15};
        crouch.armR = {30, 0, 15};
        Pose air = ArmsUp();
        // The jump's height is in the hips joint alone; the clip does not move the model's root.
        air.hips.y = kHipHeight + 7;
        air.shinL = air.shinR = {60, 0, 0};
        out.push_back(MakeClip("popup_jump", WrapMode::Once,
                               {{0, AtEase(0)}, {0.25f, crouch}, {0.5f, air}, {0.75f, crouch}, {1.1f, AtEase(0)}}));
        // The two pump poses trade upper arm for forearm: 120 + 60 = 180 and 150 + 20 = 170. The
        // forearm thus stays close to upright while the fist goes up and down.
        Pose pump = AtEase(0);
        pump.armR = {-30, 0, 120};
        pump.foreR = {0, 0, 60};
        pump.head = {-10, -8, 0};
        Pose pump2 = pump;
        pump2.armR = {-20, 0, 150};
        pump2.foreR = {0, 0, 20};
        out.push_back(MakeClip("popup_fistpump", WrapMode::Once,
                               {{0, AtEase(0)}, {0.3f, pump}, {0.5f, pump2}, {0.7f, pump}, {0.9f, pump2}, {1.4f, AtEase(0)}}));
    }
}

}  // namespace game::figure
