#pragma once
#include <array>
#include <string_view>

namespace game {

/// A list of the runner's clip-name table (`CharacterRendering::Animations`), or the fixed "introRun".
enum class ClipList {
    RUN, LAND, JUMP, HANGTIME, ROLL, DODGE_LEFT, DODGE_RIGHT, TURN_LEFT, TURN_RIGHT, LEAN_LEFT, LEAN_RIGHT,
    TURBO_HEADSTART, HIT_TWO, HIT_THREE, HIT_ONE, FALL, FALLINTOWATER, FALLINTOMINE, FIRE, HIT_MOVING,
    LEAN_LEFTBACK, LEAN_RIGHTBACK, RUN_HUA, RUN_PH, RUN_SIDE_Left, RUN_SIDE_Right, GRIND, GET_ON_BOARD,
    GET_ON_CAR, GET_OUT_CAR, STUMBLE, IntroRun, None
};

/// What the runner's model shows for: each run event, and each branch of an event that shows another
/// list or fades differently.
enum class RunEvent {
    DodgeLeft, DodgeRight, DodgeLeftWithBoard, DodgeRightWithBoard, DodgeInSideRun,
    Jump, Hangtime, Landing, LandingInHua, LandingInSideRun, LandingOnBoard, LandingGrind,
    Roll, RollInHua, RollOnBoard,
    StumbleBush, StumbleSide, StumbleSideCenter, StumbleCorner, StumbleCenter,
    DeathHitMoving, DeathFall, DeathFallIntoWater, DeathFallInMine, DeathFire, DeathOne, DeathTwo, DeathThree,
    RunHuaEnter, RunHuaExit, RunSideEnterLeft, RunSideEnterRight, RunSideExit,
    IntroRun, TurnLeft, TurnRight, WillTurnLeft, WillTurnRight, TurnEnd, TutorialBack, TutorialStart, Revive,
    SingleChain, SingleChainOff,
    BoardStart, BoardStartInAir, BoardRun, JetpackStart, CartEnter, CartEnterInAir, CartExit,
    kCount
};

/// How a step starts its clip: fading in over `fade` seconds, or at once.
enum class ClipOp { CrossFade, Play };

struct ClipStep {
    ClipList list = ClipList::None;
    ClipOp op = ClipOp::CrossFade;
    /// Seconds; a negative fade takes the time the event brings (the tutorial's glide back).
    float fade = 0;
};

/// One row: the clip started at the event and the one queued to follow it when the first completes.
struct RunEventClip {
    RunEvent event;
    ClipStep now;
    ClipStep then;
};

/// The mapping from run events to the clips they show, one row per `RunEvent` in its order. Where two
/// descriptions of the game named different clips for one event, the rule of the event's own source
/// holds. Rows whose event nothing raises in the game (the turn leans only precede square corners,
/// which take no lean; the side-run entries; the board and cart rows until those rides exist) are kept
/// so that the rides and pieces that raise them later show the right clip.
const std::array<RunEventClip, static_cast<std::size_t>(RunEvent::kCount)>& RunEventClips();

/// The row of an event.
const RunEventClip& ClipsOf(RunEvent event);

std::string_view RunEventName(RunEvent event);
std::string_view ClipListName(ClipList list);

}  // namespace game
