// Every run event against the clip state it makes play on the runner's model, through the events' own
// sources, with the rows of the one mapping table as the expectation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/RunEventClips.h"
#include "game/progression/Upgrades.h"
#include "game/run/Revive.h"
#include "game/track/TrackPiece.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace game::testing {
namespace {

using E = RunEvent;
using C = Character;

// Promotes the fixture's protected members to public. The case table's lambdas take a plain
// RunEventClipsTest&, and C++ lets the class that TEST_F derives reach a protected member only
// through its own type. A member that a new case needs has to be added to this list.
class RunEventClipsTest : public PresentationTest {
public:
    // The cases below reach into the fixture.
    using GameSceneTest::game;
    using PresentationTest::clips;
    using PresentationTest::rendering;
    using PresentationTest::runner;
    using PresentationTest::Seconds;

    // Stands in for the board's model: an object with an animation player and no clips of its own.
    // Each call puts another one in the scene.
    engine::GameObject& Board() {
        engine::GameObject& board = scene.CreateObject("Board");
        board.AddComponent<engine::Animation>();
        return board;
    }
    // Places the cart along z from where the runner stands at the time of the call, so a case that
    // moves the runner must do so first. FillTramcar supplies the clip names that the entering
    // event hands on.
    engine::GameObject& Cart(float ahead) {
        engine::GameObject& cart = scene.CreateObject("Cart");
        cart.AddComponent<engine::Animation>();
        CharacterClips::FillTramcar(cart.AddComponent<TramcarRendering>());
        cart.transform().SetPosition(runner->transform().position() + engine::Vec3(0, 0, ahead));
        return cart;
    }
    // The two flags are set as opposites, so a piece turns exactly one way.
    TrackPiece& TurnPiece(bool left) {
        TrackPiece& p = scene.CreateObject("Turn").AddComponent<TrackPiece>();
        PieceTypeDefine d;
        d.IsTurnLeft = left;
        d.IsTurnRight = !left;
        p.define = d;
        return p;
    }
    // Raises the start event by hand, with the active flag set first so that a handler reading it
    // finds the board on. It does not go through the attachment collection as withBoard does, so
    // no frame passes here.
    void StartBoard() {
        Helmet::Instance()->isActive = true;
        Helmet::Instance()->OnSwitchToHelmet.Raise(&Board(), {});
    }
    // Gives the list as it is bound at this moment. Switching to another clip set can rebind it,
    // so ask after the event was raised, not before.
    const CharacterRendering::Animations::List& Names(ClipList list) const { return rendering->animations.Get(list); }
    bool In(const std::string& name, ClipList list) const {
        const auto& names = Names(list);
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Playing time in seconds at the state's own speed: a clip of 1.2 s at speed 1.5 takes 0.8 s.
    // An unknown name, or a speed of zero or below, gives 0 and avoids the division.
    float LengthOf(const std::string& name) const {
        const engine::AnimationState* s = clips->GetState(name);
        return s && s->speed > 0 ? s->length() / s->speed : 0;
    }
};

// One row of the mapping table with the way to provoke it. `arrange` sets the state that tells
// this row from others with the same event, and `raise` then fires the event; the expected clips
// are looked up by `row` and are not repeated here.
struct Case {
    RunEvent row;
    std::function<void(RunEventClipsTest&)> arrange;
    std::function<void(RunEventClipsTest&)> raise;
};

// Each case starts from the reset looks, is arranged and raised, then runs real frames until the
// fade is over and compares the heaviest clip with the row's first list. Where the row names a
// follow-up and the first clip ends by itself, the test runs on and checks that too.
TEST_F(RunEventClipsTest, EveryRunEventShowsTheClipsOfItsRow) {
    // The helpers down to `death` return closures that run later, inside the loop, so they capture
    // their arguments by value; a reference would dangle by then.
    const auto dodge = [](C::OnChangeTrackDirection d) { return [d](RunEventClipsTest& t) { t.runner->NotifyOnChangeTrack(d); }; };
    const auto stumble = [](C::StumbleType type, C::StumbleHorizontalHit h, C::StumbleVerticalHit v, std::string name = "x") {
        return [=](RunEventClipsTest& t) { t.runner->NotifyOnStumble(type, h, v, name); };
    };
    // The Trigger rows share one type and differ only in the name, such as "fall" or "fire". The
    // default "x" is for the rows told apart by their type.
    const auto death = [](C::DeathAnimationType type, std::string name = "x") {
        return [=](RunEventClipsTest& t) { t.runner->NotifyOnDeath(type, name); };
    };
    const auto nothing = [](RunEventClipsTest&) {};
    // A board that has started (and lasts: its time comes from the catalogue) before the event.
    const auto withBoard = [](RunEventClipsTest& t) {
        // The upgrades are static, so the first board case loads them and the second finds them
        // there. The end of the test clears them.
        if (Upgrades::upgrades.empty()) Upgrades::LoadFile();
        t.game->attachment->Add(*Helmet::Instance());
        // Lets the collection update and the board's own start pass, so that the dodge is raised
        // on a board already under way.
        t.Seconds(1.0f / 60);
    };
    // Only the start event, with no frame after it: a landing or roll raised next follows in the
    // same frame.
    const auto onBoard = [](RunEventClipsTest& t) { t.StartBoard(); };
    const auto landing = [](RunEventClipsTest& t) { t.runner->NotifyOnLanding(); };
    const auto roll = [](RunEventClipsTest& t) { t.runner->Roll(); };
    using H = C::StumbleHorizontalHit;
    using V = C::StumbleVerticalHit;
    using T = C::StumbleType;
    using D = C::DeathAnimationType;
    // Several rows share one event and differ in `arrange` alone: the same landing call serves
    // five of them, from plain ground to the grind. A row added to the mapping table needs a case
    // here, or the size check below stops the test.
    const std::vector<Case> cases{
        {E::DodgeLeft, nothing, dodge(C::OnChangeTrackDirection::Left)},
        {E::DodgeRight, nothing, dodge(C::OnChangeTrackDirection::Right)},
        {E::DodgeLeftWithBoard, withBoard, dodge(C::OnChangeTrackDirection::Left)},
        {E::DodgeRightWithBoard, withBoard, dodge(C::OnChangeTrackDirection::Right)},
        {E::DodgeInSideRun, [](RunEventClipsTest& t) { t.game->userSideAnimation = t.runner->lTol = true; },
         dodge(C::OnChangeTrackDirection::Left)},
        {E::Jump, nothing, [](RunEventClipsTest& t) { t.runner->NotifyOnJump(); }},
        {E::Hangtime, nothing, [](RunEventClipsTest& t) { t.runner->NotifyOnHangtime(); }},
        {E::Landing, nothing, landing},
        {E::LandingInHua, [](RunEventClipsTest& t) { t.game->isRunHua = true; }, landing},
        {E::LandingInSideRun, [](RunEventClipsTest& t) { t.game->isRunSide = t.runner->lTol = true; }, landing},
        {E::LandingOnBoard, onBoard, landing},
        {E::LandingGrind,
         [](RunEventClipsTest& t) {
             // The board alone would give LandingOnBoard; the 30 units of height are what make
             // this the grind. ResetLooks puts the runner back before the next case.
             t.StartBoard();
             t.runner->transform().SetPosition(t.runner->transform().position() + engine::Vec3(0, 30, 0));
         },
         landing},
        {E::Roll, nothing, roll},
        {E::RollInHua, [](RunEventClipsTest& t) { t.game->isRunHua = true; }, roll},
        {E::RollOnBoard, onBoard, roll},
        {E::StumbleBush, nothing, stumble(T::Bush, H::Center, V::Middle)},
        {E::StumbleSide, nothing, stumble(T::Side, H::Left, V::Middle)},
        {E::StumbleSideCenter, nothing, stumble(T::Side, H::Center, V::Middle)},
        {E::StumbleCorner, nothing, stumble(T::Normal, H::LeftCorner, V::Middle)},
        {E::StumbleCenter, nothing, stumble(T::Normal, H::Center, V::Upper)},
        {E::DeathHitMoving, nothing, death(D::HitMoving)},
        {E::DeathFall, nothing, death(D::Trigger, "fall")},
        {E::DeathFallIntoWater, nothing, death(D::Trigger, "fallIntoWater")},
        {E::DeathFallInMine, nothing, death(D::Trigger, "fallInMine")},
        {E::DeathFire, nothing, death(D::Trigger, "fire")},
        {E::DeathOne, nothing, death(D::One)},
        {E::DeathTwo, nothing, death(D::Two)},
        {E::DeathThree, nothing, death(D::Three)},
        {E::RunHuaEnter, nothing, [](RunEventClipsTest& t) { t.runner->OnEnterRunHua.Raise(true); }},
        {E::RunHuaExit, nothing, [](RunEventClipsTest& t) { t.runner->OnEnterRunHua.Raise(false); }},
        {E::RunSideEnterLeft, nothing, [](RunEventClipsTest& t) { t.runner->OnEnterRunSide.Raise(true, -1); }},
        {E::RunSideEnterRight, nothing, [](RunEventClipsTest& t) { t.runner->OnEnterRunSide.Raise(true, 1); }},
        {E::RunSideExit, nothing, [](RunEventClipsTest& t) { t.runner->OnEnterRunSide.Raise(false, 0); }},
        {E::IntroRun, nothing, [](RunEventClipsTest& t) { t.game->OnIntroRun.Raise(); }},
        {E::TurnLeft, nothing, [](RunEventClipsTest& t) { t.runner->OnTurn.Raise(true); }},
        {E::TurnRight, nothing, [](RunEventClipsTest& t) { t.runner->OnTurn.Raise(false); }},
        {E::WillTurnLeft, nothing, [](RunEventClipsTest& t) { TrackPiece::onWillTurnNextSegment.Raise(&t.TurnPiece(true), 1); }},
        {E::WillTurnRight, nothing, [](RunEventClipsTest& t) { TrackPiece::onWillTurnNextSegment.Raise(&t.TurnPiece(false), 1); }},
        {E::TurnEnd, nothing, [](RunEventClipsTest& t) { TrackPiece::onDoTurnEnd.Raise(&t.TurnPiece(true), 3); }},
        {E::TutorialBack, nothing, [](RunEventClipsTest& t) { t.runner->NotifyOnTutorialMoveBackToCheckPoint(0.4f); }},
        {E::TutorialStart, nothing, [](RunEventClipsTest& t) { t.runner->NotifyOnTutorialStartFromCheckPoint(); }},
        {E::Revive, nothing, [](RunEventClipsTest&) { Revive::Instance()->OnRevive.Raise(); }},
        {E::SingleChain, nothing, [](RunEventClipsTest& t) { t.rendering->ChangeToSingleChain(true); }},
        {E::SingleChainOff, nothing, [](RunEventClipsTest& t) { t.rendering->ChangeToSingleChain(false); }},
        {E::BoardStart, nothing, onBoard},
        {E::BoardStartInAir, [](RunEventClipsTest& t) { t.runner->IsJumping = true; }, onBoard},
        {E::BoardRun, onBoard, [](RunEventClipsTest&) { Helmet::Instance()->OnRun.Raise(); }},
        {E::JetpackStart, nothing, [](RunEventClipsTest&) { Flypack::OnStart.Raise(false); }},
        {E::CartEnter, [](RunEventClipsTest&) { Tramcar::active = true; },
         [](RunEventClipsTest& t) { Tramcar::OnEnterTramcar.Raise(&t.Cart(60)); }},
        {E::CartEnterInAir, [](RunEventClipsTest& t) { Tramcar::active = t.runner->IsJumping = true; },
         [](RunEventClipsTest& t) { Tramcar::OnEnterTramcar.Raise(&t.Cart(60)); }},
        {E::CartExit,
         [](RunEventClipsTest& t) {
             // The ride has to be entered first, so that leaving it has something to end. Both
             // events fall in the same frame.
             Tramcar::active = true;
             Tramcar::OnEnterTramcar.Raise(&t.Cart(60));
         },
         [](RunEventClipsTest&) {
             // The flag drops before the event, so a handler that reads it sees the ride as over.
             Tramcar::active = false;
             Tramcar::OnExitTramcar.Raise();
         }},
    };
    ASSERT_EQ(cases.size(), RunEventClips().size()) << "one case per row of the table";
    for (const Case& c : cases) {
        const RunEventClip& row = ClipsOf(c.row);
        // Adds the event's name to each failure message, since all cases share the same checks.
        SCOPED_TRACE(std::string(RunEventName(c.row)));
        // Must come before `arrange`, because it clears the very flags that `arrange` sets. It
        // also undoes what the previous case left playing.
        ResetLooks();
        c.arrange(*this);
        c.raise(*this);
        std::string first;
        // A row without a first list shows nothing of its own at once; `first` then stays empty
        // and the follow-up is checked directly.
        if (row.now.list != ClipList::None) {
            // Waits out the cross-fade, since before its end the old clip may still weigh more and
            // be the one Showing() reports. A negative fade counts as 0.4 s: -1 gives max(-1,
            // 0.4). A fade of 0.21 gives 0.21 + 1/60, about 0.227 s, which Seconds turns into 15
            // frames.
            Seconds(std::max(row.now.fade, 0.4f * (row.now.fade < 0)) + 1.0f / 60);
            first = Showing();
            EXPECT_TRUE(In(first, row.now.list)) << "shows '" << first << "', not one of " << ClipListName(row.now.list);
        }
        const engine::AnimationState* now = first.empty() ? nullptr : clips->GetState(first);
        // Only a clip that plays once comes to an end and hands over by itself. A looping one
        // could run on for good, so its follow-up is not waited for.
        const bool waits = now && now->EffectiveWrapMode() == engine::WrapMode::Once;
        if (row.then.list != ClipList::None && (first.empty() || waits)) {
            // Counts the clip's full length from now, although part of it has already played, so
            // the wait ends after the handover and not just before it.
            Seconds(LengthOf(first) + row.then.fade);
            const std::string next = Showing();
            EXPECT_TRUE(In(next, row.then.list)) << "then shows '" << next << "', not one of " << ClipListName(row.then.list);
        }
    }
    // Leaves the static upgrades empty again, so that later tests don't depend on whether this one
    // ran.
    Upgrades::upgrades.clear();
}

// The names the clip sets bind are clips the model's player holds: none of them plays nothing.
TEST_F(RunEventClipsTest, EveryBoundNameIsAClipOfTheModel) {
    // Walks both lists of every row as they are bound when it is called, so each call below has to
    // follow the switch it is meant to check. `set` only labels the failure.
    auto check = [&](const char* set) {
        for (const RunEventClip& row : RunEventClips())
            for (ClipList list : {row.now.list, row.then.list})
                for (const std::string& name : rendering->animations.Get(list))
                    EXPECT_NE(clips->GetState(name), nullptr) << set << ": " << ClipListName(list) << " names '" << name << "'";
    };
    rendering->OnSwitchToRunning();
    check("running");
    StartBoard();
    check("board");
    // Back to the running clips between sets, so that a list the next set leaves alone is not read
    // with the board's names still in it.
    ResetLooks();
    Flypack::OnStart.Raise(false);
    check("jetpack");
    ResetLooks();
    Tramcar::active = true;
    Tramcar::OnEnterTramcar.Raise(&Cart(60));
    check("cart");
}

}  // namespace
}  // namespace game::testing
