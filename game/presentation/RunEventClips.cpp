/*
 * Holds the fixed table that maps each run event to the clip list started at once and the one
 * queued after it, along with printable names for events and lists. The enumerators serve directly
 * as array indices, so lookups need no search, and the order of the enumerations, the rows and the
 * names must agree. Everything here is constant data, built at compile time and shared by all
 * callers.
 */
#include "game/presentation/RunEventClips.h"

namespace game {

namespace {

using L = ClipList;
using E = RunEvent;
constexpr ClipOp CF = ClipOp::CrossFade;
constexpr ClipOp P = ClipOp::Play;
// A step with the list None, used where an event starts nothing at once or queues nothing
// afterwards.
constexpr ClipStep none{};

// Each row reads event, step now, step next. Landing, for example, fades into LAND over 0.05 s and
// then into RUN over 0.1 s. StumbleSideCenter has an empty first step and names only the run that
// follows. Play steps carry a fade of 0 because they start at once, and TutorialBack's -1 asks for
// the time its event brings. The array's size comes from kCount, so a new event needs a row at its
// own position.
constexpr std::array<RunEventClip, static_cast<std::size_t>(E::kCount)> kRows{{
    // Lane changes: the dodge at once, then back to running (slower after it with the board attached).
    {E::DodgeLeft, {L::DODGE_LEFT, CF, 0.02f}, {L::RUN, CF, 0.02f}},
    {E::DodgeRight, {L::DODGE_RIGHT, CF, 0.02f}, {L::RUN, CF, 0.02f}},
    {E::DodgeLeftWithBoard, {L::DODGE_LEFT, CF, 0.02f}, {L::RUN, CF, 0.4f}},
    {E::DodgeRightWithBoard, {L::DODGE_RIGHT, CF, 0.02f}, {L::RUN, CF, 0.4f}},
    // In a side-run stretch the run that follows belongs to the wall side, which no piece names yet.
    {E::DodgeInSideRun, {L::DODGE_LEFT, CF, 0.02f}, {L::RUN_SIDE_Left, CF, 0.1f}},
    {E::Jump, {L::JUMP, CF, 0.15f}, none},
    {E::Hangtime, {L::HANGTIME, CF, 0.3f}, none},
    {E::Landing, {L::LAND, CF, 0.05f}, {L::RUN, CF, 0.1f}},
    {E::LandingInHua, {L::LAND, CF, 0.05f}, {L::RUN_HUA, CF, 0.1f}},
    {E::LandingInSideRun, {L::LAND, CF, 0.05f}, {L::RUN_SIDE_Left, CF, 0.1f}},
    // On a board the board lands with the runner; on a train roof it grinds on after the landing.
    {E::LandingOnBoard, {L::LAND, CF, 0.05f}, {L::RUN, CF, 0.1f}},
    {E::LandingGrind, {L::LAND, CF, 0.05f}, {L::GRIND, CF, 0.1f}},
    {E::Roll, {L::ROLL, CF, 0.1f}, {L::RUN, CF, 0.1f}},
    {E::RollInHua, {L::ROLL, CF, 0.1f}, {L::RUN_HUA, CF, 0.1f}},
    {E::RollOnBoard, {L::ROLL, CF, 0.1f}, {L::RUN, CF, 0.2f}},
    // Bushes, signals, power boxes and low centre hits trip the runner; side hits knock it; corner hits
    // stagger it at once; a high centre hit only jolts it.
    {E::StumbleBush, {L::STUMBLE, CF, 0.05f}, {L::RUN, CF, 0.5f}},
    {E::StumbleSide, {L::STUMBLE, CF, 0.2f}, {L::RUN, CF, 0.02f}},
    {E::StumbleSideCenter, none, {L::RUN, CF, 0.02f}},
    {E::StumbleCorner, {L::STUMBLE, P, 0}, {L::RUN, P, 0}},
    {E::StumbleCenter, {L::STUMBLE, CF, 0.07f}, none},
    {E::DeathHitMoving, {L::HIT_MOVING, P, 0}, none},
    {E::DeathFall, {L::FALL, P, 0}, none},
    {E::DeathFallIntoWater, {L::FALLINTOWATER, P, 0}, none},
    {E::DeathFallInMine, {L::FALLINTOMINE, P, 0}, none},
    {E::DeathFire, {L::FIRE, P, 0}, none},
    {E::DeathOne, {L::HIT_ONE, P, 0}, none},
    {E::DeathTwo, {L::HIT_TWO, P, 0}, none},
    {E::DeathThree, {L::HIT_THREE, P, 0}, none},
    {E::RunHuaEnter, {L::RUN_HUA, CF, 0.05f}, none},
    {E::RunHuaExit, {L::RUN, CF, 0.05f}, none},
    {E::RunSideEnterLeft, {L::RUN_SIDE_Left, CF, 0.1f}, none},
    {E::RunSideEnterRight, {L::RUN_SIDE_Right, CF, 0.1f}, none},
    {E::RunSideExit, {L::RUN, CF, 0.1f}, none},
    {E::IntroRun, {L::IntroRun, CF, 0.1f}, {L::RUN, CF, 0.2f}},
    {E::TurnLeft, {L::TURN_LEFT, CF, 0.3f}, {L::RUN, CF, 0.3f}},
    {E::TurnRight, {L::TURN_RIGHT, CF, 0.3f}, {L::RUN, CF, 0.3f}},
    {E::WillTurnLeft, {L::LEAN_LEFT, CF, 0.3f}, none},
    {E::WillTurnRight, {L::LEAN_RIGHT, CF, 0.3f}, none},
    {E::TurnEnd, {L::RUN, CF, 0.2f}, none},
    {E::TutorialBack, {L::RUN, CF, -1}, none},
    {E::TutorialStart, {L::RUN, P, 0}, none},
    {E::Revive, {L::RUN, P, 0}, none},
    {E::SingleChain, {L::RUN_PH, CF, 0.3f}, {L::RUN, CF, 0.3f}},
    {E::SingleChainOff, {L::RUN, CF, 0.3f}, none},
    {E::BoardStart, {L::GET_ON_BOARD, CF, 0.1f}, {L::RUN, CF, 0.2f}},
    // Taken in the air the board goes straight on to the hang time.
    {E::BoardStartInAir, {L::HANGTIME, CF, 0.2f}, none},
    {E::BoardRun, {L::RUN, CF, 0.01f}, none},
    {E::JetpackStart, {L::RUN, CF, 0.3f}, none},
    {E::CartEnter, {L::GET_ON_CAR, P, 0}, {L::RUN, CF, 0.05f}},
    {E::CartEnterInAir, {L::HANGTIME, CF, 0.2f}, none},
    {E::CartExit, {L::RUN, CF, 0.2f}, none},
}};

// Compares each row's event with its index. If Roll (12) and RollInHua (13) changed places, index
// 12 would hold 13 and the result would be false. A row left out is caught too: the array's tail
// is then filled with zeroed rows, whose event reads as DodgeLeft.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].event) != i) return false;
    return true;
}
// Stops the build on a misplaced row, which would otherwise make ClipsOf return another event's
// clips.
static_assert(RowsInOrder(), "one row per run event, in the enumeration's order");

// Follows the order of RunEvent by hand. The check above covers only the rows, so a new event must
// be entered here at the same position; a name left out shifts those after it and leaves the last
// one empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(E::kCount)> kEventNames{
    "DodgeLeft", "DodgeRight", "DodgeLeftWithBoard", "DodgeRightWithBoard", "DodgeInSideRun",
    "Jump", "Hangtime", "Landing", "LandingInHua", "LandingInSideRun", "LandingOnBoard", "LandingGrind",
    "Roll", "RollInHua", "RollOnBoard",
    "StumbleBush", "StumbleSide", "StumbleSideCenter", "StumbleCorner", "StumbleCenter",
    "DeathHitMoving", "DeathFall", "DeathFallIntoWater", "DeathFallInMine", "DeathFire", "DeathOne", "DeathTwo",
    "DeathThree", "RunHuaEnter", "RunHuaExit", "RunSideEnterLeft", "RunSideEnterRight", "RunSideExit",
    "IntroRun", "TurnLeft", "TurnRight", "WillTurnLeft", "WillTurnRight", "TurnEnd", "TutorialBack",
    "TutorialStart", "Revive", "SingleChain", "SingleChainOff", "BoardStart", "BoardStartInAir", "BoardRun",
    "JetpackStart", "CartEnter", "CartEnterInAir", "CartExit"};

// Follows the order of ClipList, with one extra slot because None, the last enumerator, has a name
// as well. The entry for IntroRun is spelled "introRun", so the texts are not all identical to the
// enumerators.
constexpr std::array<std::string_view, static_cast<std::size_t>(L::None) + 1> kListNames{
    "RUN", "LAND", "JUMP", "HANGTIME", "ROLL", "DODGE_LEFT", "DODGE_RIGHT", "TURN_LEFT", "TURN_RIGHT",
    "LEAN_LEFT", "LEAN_RIGHT", "TURBO_HEADSTART", "HIT_TWO", "HIT_THREE", "HIT_ONE", "FALL", "FALLINTOWATER",
    "FALLINTOMINE", "FIRE", "HIT_MOVING", "LEAN_LEFTBACK", "LEAN_RIGHTBACK", "RUN_HUA", "RUN_PH",
    "RUN_SIDE_Left", "RUN_SIDE_Right", "GRIND", "GET_ON_BOARD", "GET_ON_CAR", "GET_OUT_CAR", "STUMBLE",
    "introRun", "none"};

}  // namespace

const std::array<RunEventClip, static_cast<std::size_t>(RunEvent::kCount)>& RunEventClips() { return kRows; }

// The index is not checked: the event must be a real one, below kCount. The returned reference
// stays valid for the whole program, as the table is static.
const RunEventClip& ClipsOf(RunEvent event) { return kRows[static_cast<std::size_t>(event)]; }

std::string_view RunEventName(RunEvent event) { return kEventNames[static_cast<std::size_t>(event)]; }

// Accepts None, which gives "none". The view refers to a string literal, so callers may keep it.
std::string_view ClipListName(ClipList list) { return kListNames[static_cast<std::size_t>(list)]; }

}  // namespace game
