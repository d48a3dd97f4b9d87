// The hoverboard (its crash, cool-down, abilities and speed set), the mine-cart ride, the super shoes, the
// long-range collector, the stumble death and the power-up keys in seeded runs on the cleared road.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/CoinMagnet.h"
#include "game/powerups/DoubleScoreMultiplier.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/LongMagnet.h"
#include "game/powerups/Shield.h"
#include "game/powerups/SuperShoes.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/progression/HelmetThemes.h"
#include "game/profile/Layers.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "game/run/GameStats.h"
#include "game/run/OnTriggerObject.h"
#include "game/run/Revive.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using H = Helmets::HelmType;
using A = Helmet::HelmAbility;

// Exercises the board, the mine cart, the shoes and the long-range collector as attachments of one
// collection, which steps their routines along with the frames. The set-up gives a pilot that
// makes no mistakes and a stock of boards; a test then starts an attachment by a double tap, a
// key, a pickup or by adding it to the collection. To end one, tests shorten its timer, set its
// stop flag, crash the runner or reset the collection. Timers and stop flags take effect when the
// routine is stepped, so a frame or two follows before the result is read.
class RidesRunTest : public testing::CataloguedRunTest {
protected:
    // The base set-up comes first, so the input source and the stock of boards chosen here are the
    // ones in force when the test body begins.
    void SetUp() override {
        CataloguedRunTest::SetUp();
        // Steered round the corners without a mistake (and without boards of its own in these short runs).
        auto pilot = std::make_unique<Autopilot>(5, 0.0f);
        // Has to be set before the pilot is moved into the input, because the pointer is empty
        // afterwards.
        pilot->ridesBoards = false;
        engine::Input::SetSource(std::move(pilot));
        // Starting a board uses one up, and the ability test starts nine in a single run.
        PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, 20);
    }
    // A failed ASSERT in a helper returns from the helper only. The test body goes on after it, so
    // later failures may follow from a run that did not start.
    void Start() { ASSERT_TRUE(Until([&] { return Running(); })); }
    CharacterAttachmentCollection& Worn() { return *game->Attachment(); }
    Helmet& Board() { return *Helmet::Instance(); }
    // Finds the running timer of a kind, or null when there is none. Most callers use the result
    // at once, so the power-up has to be active; writing to timeLeft changes the live timer, not a
    // copy.
    std::shared_ptr<ActiveProp> TimerOf(PropType kind) {
        for (const auto& p : GameStats::Instance().GetActivePowerups())
            if (p->type == kind) return p;
        return nullptr;
    }
    // Sends the runner into the death handling without a real obstacle. The tag is written first,
    // so a tag left by an earlier hit does not count for this crash.
    void Crash(const char* tag = "HitOne") {
        runner->lastHitTag = tag;
        runner->HandleDeath(Character::DeathAnimationType::Two, "test");
    }
    int Stock() const { return PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet); }
    // Double taps on the running state and steps one frame, so the board's routine has had its
    // first step when this returns. It does not check that a board started: in the cool-down the
    // tap is refused.
    void StartBoard() {
        game->GetRunning()->HandleDoubleTap();
        Frames(1);
    }
    /// Frames until the board's routine has ended (at most `limit`).
    bool UntilBoardGone(int limit = 300) {
        // Asks the collection, not the board's own flag. After a crash isActive is already off
        // while the routine still plays the crash sequence, and this waits for the routine.
        return Until([&] { return !Worn().IsActive(Board()); }, limit);
    }
    // True only when both ends of the speed range equal the base set exactly, so a blend that is
    // still under way counts as not back.
    bool BaseSpeedSet() const {
        return game->currentSpeedInfo.min == game->speed.min && game->currentSpeedInfo.max == game->speed.max;
    }
};

TEST_F(RidesRunTest, ABoardTakesOneCrashThenCoolsDownForItsTail) {
    Start();
    const int stock = Stock();
    StartBoard();
    ASSERT_TRUE(Board().isActive);
    EXPECT_EQ(Stock(), stock - 1);
    EXPECT_TRUE(runner->immuneToCriticalHit);
    // One frame has already run off the timer, about 0.017 s, which the tolerance of 0.05 s
    // covers.
    EXPECT_NEAR(TimerOf(PropType::helmet)->timeLeft, PlayerInfo::Instance().GetPowerupDuration(PropType::helmet), 0.05f);

    Crash();
    EXPECT_FALSE(game->isDead) << "the board takes it";
    // The timer drops to 0 within the crash call itself. The board's flags follow when its routine
    // takes its next step, hence the frame below.
    EXPECT_EQ(TimerOf(PropType::helmet)->timeLeft, 0);
    Frames(1);
    EXPECT_FALSE(Board().isActive);
    EXPECT_TRUE(Board().isInCooldown);
    EXPECT_FALSE(runner->immuneToCriticalHit);
    EXPECT_TRUE(Worn().IsActive(Board())) << "the crash sequence runs";
    // A second crash while the road is cleared is taken too, and the tail starts again.
    Frames(10);
    Crash();
    EXPECT_FALSE(game->isDead);
    EXPECT_EQ(TimerOf(PropType::helmet)->timeLeft, 0);
    // Measured from the second crash, because that one set the timer back to 0 and so began the
    // tail anew.
    const float crashAt = engine::Time::time();
    ASSERT_TRUE(UntilBoardGone());
    EXPECT_TRUE(Running());

    // In the cool-down a double tap uses no board.
    StartBoard();
    // The refused tap must neither start a routine nor cost a board from the stock.
    EXPECT_FALSE(Worn().IsActive(Board()));
    EXPECT_EQ(Stock(), stock - 1);
    // The tail is the particle delay plus the cool-down. With 1 s and 3 s the timer would count
    // from 0 down to -4, and the cool-down would end 4 s after the second crash.
    const float tail = Board().WaitForParticlesDelay + PlayerInfo::Instance().GetHelmCoolDown();
    ASSERT_TRUE(Until([&] { return !Board().isInCooldown; }, 600));
    EXPECT_NEAR(engine::Time::time() - crashAt, tail, 0.05f) << "the timer counted on to minus the tail";
    // The timer leaves the list of active power-ups together with the cool-down; until then it
    // stays there with a negative time.
    EXPECT_EQ(TimerOf(PropType::helmet), nullptr);
    StartBoard();
    EXPECT_TRUE(Board().isActive) << "a board starts again";
    // Two boards used for three taps, as the one in the cool-down was free.
    EXPECT_EQ(Stock(), stock - 2);
}

TEST_F(RidesRunTest, ABoardThatRunsOutLeavesNoCoolDown) {
    Start();
    int runs = 0, ends = 0;
    engine::Connection r = Board().OnRun.Add([&] { ++runs; });
    engine::Connection e = Board().OnEndHelmet.Add([&] { ++ends; });
    StartBoard();
    // 0.01 s is less than a frame of about 0.017 s, so the next step uses it up. The board then
    // ends by time, not by a crash.
    TimerOf(PropType::helmet)->timeLeft = 0.01f;
    Frames(2);
    EXPECT_FALSE(Worn().IsActive(Board()));
    EXPECT_FALSE(Board().isInCooldown);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(runs, 1) << "on the ground";
    // Tapping again right away shows that no cool-down stands in the way, unlike after a crash.
    StartBoard();
    EXPECT_TRUE(Board().isActive);
}

TEST_F(RidesRunTest, ABoardThatTakesAFallPutsTheRunnerBackOnTheRoad) {
    Start();
    Frames(30);
    StartBoard();
    // Into the fall volume past the road's edge, as the rules meet it.
    runner->transform().SetPosition(runner->transform().position() + engine::Vec3(0, -60, 0));
    // Already falling fast, so the board has to undo the speed as well as the depth; a leftover
    // fall would carry the runner below the road again.
    runner->verticalSpeed = -200;
    engine::GameObject& fall = scene.CreateObject("fall");
    fall.tag = "FallCliff";
    fall.SetLayer(Layers::Instance().HIT);
    // The volume lies far below and is handed to the runner by a direct call. The fall is so met
    // at this point of the test and not when the physics would reach it.
    fall.transform().SetPosition({0, -3000, 0});
    auto& volume = fall.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    // Tag, layer and trigger flag are set before this call, since the runner judges the hit by the
    // collider it is given.
    runner->OnCharacterColliderEnter(volume);
    EXPECT_FALSE(game->isDead);
    EXPECT_TRUE(runner->IsOverGround);
    // 1.5 seconds for the rescue to finish and the runner to settle on the road.
    Frames(90);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(game->isDead);
    EXPECT_NEAR(runner->HeightAboveRoad(), 0, 1.0f) << "on the road again";
}

TEST_F(RidesRunTest, EachBoardsAbilityIsAppliedAndUndoneWithTheBoard) {
    struct Case {
        H type;
        A ability;
        // What the board must switch on besides its own flag: the long-range collector, the
        // narrowed collider of the runner, and a speed set whose minimum lies above the base one.
        bool magnet, squeeze, fast;
        // Reads the flag on the board that belongs to its ability. The plain board has none, so
        // its check is true in any case.
        std::function<bool(const Helmet&)> mark;
    };
    const Case cases[] = {
        {H::normal, A::None, false, false, false, [](const Helmet&) { return true; }},
        {H::bouncer, A::Jumper, true, false, false, [](const Helmet& b) { return b.isJumper; }},
        {H::lowrider, A::Lowrider, false, true, false, [](const Helmet& b) { return b.isLowrider; }},
        {H::miami, A::HighSpeed, false, false, true, [](const Helmet& b) { return b.isHighSpeedHelm; }},
        {H::speedhelm, A::Speed, false, false, true, [](const Helmet& b) { return b.isSpeedHelm; }},
        {H::monster, A::DoubleJump, false, false, false, [](const Helmet& b) { return b.isDoubleJump; }},
        {H::gliderhelm, A::Glider, true, false, false, [](const Helmet& b) { return b.isGlider; }},
        {H::rome, A::Teleport, false, false, false, [](const Helmet& b) { return b.isTeleporter; }},
        {H::kitty, A::Vanity, false, false, false, [](const Helmet& b) { return b.isVanity; }},
    };
    // Draws whose road has no jetpack or spring pad taken on the way: a flight would hold the board's timer.
    engine::Random::InitState(8);
    Start();
    LongMagnet& magnet = *LongMagnet::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        // The board type is read when the board starts, so it is chosen before the double tap.
        PlayerInfo::Instance().SetCurrentHelmet(c.type);
        std::vector<A> applied;
        // The handler writes to a local of this pass. The connection is declared after that local
        // and so is destroyed before it.
        engine::Connection on = Board().OnSwitchToHelmet.Add([&](engine::GameObject*, std::vector<A> a) { applied = a; });
        StartBoard();
        EXPECT_EQ(applied, std::vector<A>{c.ability});
        EXPECT_TRUE(c.mark(Board()));
        EXPECT_EQ(magnet.IsOn(), c.magnet);
        EXPECT_EQ(runner->SqueezeCollider().Value(), c.squeeze);
        // The speed set is blended in over time, so it is compared after 70 more frames. The
        // comparison works both ways: a board that is not fast must leave the minimum alone.
        Frames(70);
        EXPECT_EQ(game->currentSpeedInfo.min > game->speed.min, c.fast) << "the speed set is blended in";
        // The board's own model is on its mount.
        ASSERT_NE(Board().helm, nullptr);
        EXPECT_EQ(Board().helm->name, "Board_" + std::string(EnumName(c.type)));

        TimerOf(PropType::helmet)->timeLeft = 0.01f;
        Frames(2);
        // The flags are read together, so one left on from any of the boards fails here, not just
        // the present board's own.
        EXPECT_FALSE(Board().isJumper || Board().isLowrider || Board().isHighSpeedHelm || Board().isSpeedHelm ||
                     Board().isDoubleJump || Board().isGlider || Board().isTeleporter || Board().isVanity);
        EXPECT_FALSE(magnet.IsOn());
        EXPECT_FALSE(runner->SqueezeCollider().Value());
        // The blend back takes time as well. Without this wait the next board would start from a
        // half-blended set.
        Frames(70);
        EXPECT_TRUE(BaseSpeedSet()) << "back to the base speed set";
    }
}

TEST_F(RidesRunTest, ThemeSetsReplaceTheBoardsOwnOnlyWhereTheyAllowIt) {
    // The text is nested: each board's value is a string holding a list, and each entry of that
    // list is again a string holding an object. That is why the inner quotes are escaped twice.
    ASSERT_TRUE(HelmetThemes::LoadFromText(
        R"({"bouncer":"[\"{\\\"uiOrder\\\":\\\"First\\\",\\\"identifier\\\":\\\"herohelmTheme01\\\"}\",)"
        R"(\"{\\\"uiOrder\\\":\\\"Second\\\",\\\"identifier\\\":\\\"herohelmTheme02\\\"}\"]"})"));
    struct Case {
        // The first two say which themes are switched on, the last two whether a theme's set lets
        // the board's own ability stay.
        bool first, second, firstKeepsBase, secondKeepsBase;
        std::vector<A> applied;
    };
    const Case cases[] = {
        {false, false, true, true, {A::Jumper}},
        {true, false, false, true, {A::Glider}},
        {true, false, true, true, {A::Jumper, A::Glider}},
        {true, true, true, true, {A::Jumper, A::Glider, A::Speed}},
        {true, true, true, false, {A::Glider, A::Speed}},
        {false, true, false, true, {A::Jumper, A::Speed}},
    };
    // A board that is not part of the running game, so its abilities can be set up and reset
    // without a ride.
    Helmet board;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentHelmet(H::bouncer);
    for (const Case& c : cases) {
        std::vector<Helmet::HelmetSelection> selector = Helmet::DefaultSelector();
        for (auto& s : selector)
            if (s.helmType == H::bouncer) {
                // Cuts the list to the board's own set at index 0, or adds one if the list is
                // empty. The two themes then land at indexes 1 and 2.
                s.customSets.resize(1);
                s.customSets.push_back({A::Glider, "", "", "", c.firstKeepsBase, true});
                s.customSets.push_back({A::Speed, "", "", "", c.secondKeepsBase, true});
            }
        board.SetSelector(selector);
        HelmetUserData data;
        for (auto [on, theme] : {std::pair{c.first, HelmetThemes::ThemeIdentifier::herohelmTheme01},
                                 std::pair{c.second, HelmetThemes::ThemeIdentifier::herohelmTheme02}}) {
            // Both themes are owned in each case; only the active switch differs, so the result
            // depends on that and not on ownership.
            data.SetThemeOwned(H::bouncer, theme);
            data.SetThemeActive(H::bouncer, theme, on);
        }
        profile.SetHelmetUserData(data);
        // The base ability goes as soon as one active theme does not keep it: with both on and
        // only the second refusing, Glider and Speed remain. A theme that is off has no say, so in
        // the last case the first theme's refusal changes nothing and Jumper stays.
        EXPECT_EQ(board.SetupAbilitys(nullptr), c.applied) << c.first << c.second << c.firstKeepsBase << c.secondKeepsBase;
        // The same board is used for the next case, so what this one switched on is taken off
        // first.
        board.ResetAbilitys();
    }
    // The themes are held in a shared table; emptied here, they do not reach the tests that
    // follow.
    HelmetThemes::helmetThemes.clear();
}

TEST_F(RidesRunTest, NoSpeedSetOutlivesItsBoardIntoTheNextRunOrARevive) {
    // A road without a jetpack on the way: a crash in a flight is no crash.
    engine::Random::InitState(1);
    Start();
    PlayerInfo::Instance().SetCurrentHelmet(H::speedhelm);
    // Left for the menu in the middle of the blend in: the next run starts at the base speed set.
    StartBoard();
    Frames(30);
    // Makes sure the blend has really begun, since otherwise the checks after the menu would prove
    // nothing.
    ASSERT_FALSE(BaseSpeedSet());
    UIScreenController::Instance()->GoToMainMenuFromGame();
    Frames(2);
    EXPECT_FALSE(Board().isActive);
    Start();
    EXPECT_TRUE(BaseSpeedSet());
    // 90 frames are more than the 70 that a blend is given elsewhere, so a leftover one would have
    // shown by now.
    Frames(90);
    EXPECT_TRUE(BaseSpeedSet()) << "no blend left over";

    // A death in the middle of the blend out: the revive goes on at the base speed set.
    StartBoard();
    Frames(70);
    TimerOf(PropType::helmet)->timeLeft = 0.01f;
    // 20 frames after the end the speed set is on its way back but not there yet, which is the
    // moment wanted for the death.
    Frames(20);
    ASSERT_FALSE(BaseSpeedSet());
    // The board ran out by time and its protection went with it, so this crash kills.
    Crash();
    ASSERT_TRUE(game->isDead);
    Revive::Instance()->SendRevive();
    ASSERT_TRUE(ThroughTheReviveCountdown());
    EXPECT_TRUE(BaseSpeedSet());
}

TEST_F(RidesRunTest, TheLongCollectorIsOneSwitchThatAGliderBoardHoldsOn) {
    Start();
    LongMagnet& magnet = *LongMagnet::Instance();
    SuperShoes& shoes = *SuperShoes::Instance();
    // A Jumper board and the shoes: the shoes' end switches it off for both.
    PlayerInfo::Instance().SetCurrentHelmet(H::bouncer);
    StartBoard();
    ASSERT_TRUE(magnet.IsOn());
    // Coins of the road ahead come in by it.
    const int collected = LongMagnet::collectedTotal;
    Frames(150);
    EXPECT_GT(LongMagnet::collectedTotal, collected);
    Worn().Add(shoes);
    Frames(1);
    ASSERT_TRUE(magnet.IsOn());
    TimerOf(PropType::supershoes)->timeLeft = 0.01f;
    Frames(2);
    EXPECT_FALSE(shoes.isActive);
    // The collector does not count its users. Board and shoes both wanted it, and the first of
    // them to end turned it off, although the board is still being ridden.
    EXPECT_FALSE(magnet.IsOn());
    // Ends the Jumper board by time before the type is changed, so the next double tap can start a
    // new board without a cool-down.
    TimerOf(PropType::helmet)->timeLeft = 0.01f;
    Frames(2);
    // A glider board keeps it on when the shoes end.
    PlayerInfo::Instance().SetCurrentHelmet(H::gliderhelm);
    StartBoard();
    Worn().Add(shoes);
    Frames(1);
    // The stop flag ends the shoes from outside, with time still on their timer. The routine sees
    // it on its next step.
    shoes.stop = CharacterAttachment::STOP;
    Frames(1);
    EXPECT_FALSE(shoes.isActive);
    EXPECT_TRUE(magnet.IsOn());
    // The collection time: 400 away at normalized speed 1 takes 2 s, at 2 one.
    game->currentSpeed = game->speed.min;
    EXPECT_NEAR(magnet.PullDuration(400), 2.0f, 1e-4f);
    // Twice the minimum is a normalized speed of 2, and the pull takes half the time. Both results
    // fit a distance divided by 200 times that speed.
    game->currentSpeed = 2 * game->speed.min;
    EXPECT_NEAR(magnet.PullDuration(400), 1.0f, 1e-4f);
    // A new run starts with it off.
    UIScreenController::Instance()->GoToMainMenuFromGame();
    Start();
    EXPECT_FALSE(magnet.IsOn());
}

TEST_F(RidesRunTest, TheShoesCountTheirTimeAndPauseInAJetpack) {
    Start();
    SuperShoes& shoes = *SuperShoes::Instance();
    int ticks = 0;
    engine::Connection c = SuperShoes::OnSupershoesTimeActiveChange.Add([&] { ++ticks; });
    Worn().Add(shoes);
    Frames(30);
    EXPECT_NEAR(shoes.timeActiveInARow, 0.5f, 0.02f);
    // One tick a frame: 30 frames give 30 ticks and half a second of active time.
    EXPECT_EQ(ticks, 30) << "from the first step on";
    Worn().PauseInFlypackMode();
    // Frames pass during the pause but no tick may come. After Resume the count goes on with 31,
    // so the ten paused frames are not made up for.
    Frames(10);
    EXPECT_EQ(ticks, 30);
    Worn().Resume();
    Frames(1);
    EXPECT_EQ(ticks, 31);
}

// Adds the mine cart to the fixture. A ride needs its cart placed by SetTramcarActive first;
// adding the ride to the collection then steers the runner there with input off, until the cart
// hangs on the runner's model.
class MineCartTest : public RidesRunTest {
protected:
    Tramcar& Ride() { return *Tramcar::Instance(); }
    // Makes a new object the given distance straight ahead of the runner, turned the same way. It
    // follows the runner's heading and not the bends of the road, so long distances may lie off
    // the track.
    engine::Transform& CartSpot(float ahead) {
        engine::GameObject& spot = scene.CreateObject("CartSpot");
        spot.transform().SetPosition(runner->transform().position() + runner->transform().forward() * ahead);
        spot.transform().SetRotation(runner->transform().rotation());
        return spot.transform();
    }
    bool InCart() const {
        const CharacterModel* model = CharacterRendering::Instance()->CharacterModel();
        // Boarding is recognised by the cart's parent: on the way it stands in the world, in the
        // ride it hangs on the model's cart bone.
        return Tramcar::Instance()->currentTramcar->parent() == model->BoneTramcar();
    }
};

TEST_F(MineCartTest, TheRunnerIsSteeredToTheMiddleAndBoardsWithInputOffOnTheWay) {
    // A road whose middle lane is clear up to the cart, whatever ran before.
    engine::Random::InitState(1);
    Start();
    // Aims the runner at the right-hand lane, so the steering to the middle has a whole lane to
    // cover.
    runner->NextCharPos.x = 30;
    Ride().SetTramcarActive(CartSpot(400));
    Worn().Add(Ride());
    Frames(1);
    EXPECT_TRUE(Tramcar::IsActive());
    EXPECT_TRUE(game->_unHandlable) << "input is off";
    // With the frame before it this makes 32, just past the 30 frames of half a second.
    Frames(31);
    EXPECT_EQ(runner->NextCharPos.x, 0) << "one lane in 0.5 s";
    ASSERT_TRUE(Until([&] { return InCart(); }, 120));
    EXPECT_FALSE(game->_unHandlable);
    EXPECT_TRUE(runner->tramcarCollider->GetComponent<engine::Collider>()->enabled());
}

TEST_F(MineCartTest, NothingStandsWhereTheRunnerRunsOnWhileClimbingIn) {
    // The road ahead with its obstacles: the runner's input is off from the start of the ride until it is
    // in the cart, and it runs on past the cart while climbing in.
    engine::Random::InitState(1);
    Start();
    clearTrack = false;
    // The fixture's cleared road has had its obstacles hidden. Switching clearTrack off covers the
    // pieces still to come, and this brings the obstacles back on those already laid.
    for (TrackPiece* p : track->activeTrackPieces) p->RestoreHiddenObstacles();
    Ride().SetTramcarActive(CartSpot(250));
    Worn().Add(Ride());
    const float from = runner->z;
    ASSERT_TRUE(Until([&] { return InCart(); }, 200));
    ASSERT_FALSE(game->_unHandlable);
    // Room to act once the controls are back.
    const float to = runner->z + 0.2f * game->currentSpeed;
    int cleared = 0;
    for (const TrackPiece* p : track->activeTrackPieces)
        for (const Autopilot::Seen& s : Autopilot::Look(*p)) {
            if (s.kind != Autopilot::Seen::Kind::Solid && s.kind != Autopilot::Seen::Kind::Hazard) continue;
            // Keeps obstacles that overlap the stretch from the start of the ride to that point.
            // One that begins before the stretch and reaches into it still counts.
            if (!s.collider->gameObject().activeInHierarchy() || s.z1 < from || s.z0 > to) continue;
            // An obstacle taken out of the way stays active but is moved far down, so it is known
            // by its top lying below -1000.
            const bool hidden = s.collider->bounds().max.y < -1000;
            EXPECT_TRUE(hidden) << s.collider->gameObject().name << " stands " << s.z0 - runner->z << " ahead";
            cleared += hidden;
        }
    // Without this the test would also pass on a stretch that had no obstacles at all.
    EXPECT_GT(cleared, 0) << "the way held obstacles";
}

TEST_F(MineCartTest, InputReturnsWhenTheCartIsNeverReached) {
    Start();
    // A cart far off the runner's way (a branch not taken).
    engine::Transform& spot = CartSpot(0);
    // 5000 to the side is out of reach by steering between the lanes, so the approach can only end
    // by its time-out.
    spot.SetPosition(spot.position() + engine::Vec3(5000, 0, 0));
    Ride().SetTramcarActive(spot);
    Worn().Add(Ride());
    Frames(1);
    ASSERT_TRUE(game->_unHandlable);
    // The time-out in frames plus two: 5 s would give 302.
    Frames(static_cast<int>(Ride().approachTimeout * 60) + 2);
    EXPECT_FALSE(game->_unHandlable) << "input is back after the time-out";
    EXPECT_TRUE(InCart()) << "the runner boards where the cart is";
    EXPECT_TRUE(Running());
}

TEST_F(MineCartTest, ARideDroppedOnItsWayToTheCartGivesTheInputBack) {
    // The power-ups are reset (a new run, the menu) while the runner is still steered to the cart: the
    // ride's routine is dropped before it boards.
    struct Case {
        const char* how;
        bool readd;
    };
    Start();
    for (const Case& c : {Case{"reset", false}, Case{"started again", true}}) {
        SCOPED_TRACE(c.how);
        Ride().SetTramcarActive(CartSpot(400));
        Worn().Add(Ride());
        // One step is needed for the ride to take the input away; a reset before it would have
        // nothing to give back.
        Frames(1);
        ASSERT_TRUE(game->_unHandlable);
        if (c.readd) {
            // Starts the ride anew while the first approach still holds the input. A single reset
            // must then free it, however often the ride was started.
            Worn().Add(Ride());
            Worn().Reset();
        } else {
            Worn().Reset();
        }
        // Read before another frame is stepped, so the reset itself has to give the input back;
        // the dropped routine gets no further turn to do it.
        EXPECT_FALSE(game->_unHandlable) << "the player can jump, roll and steer again";
        EXPECT_FALSE(Tramcar::IsActive());
        Frames(1);
    }
}

TEST_F(MineCartTest, ARideEndsWithItsEffectsAtTheNextCartAndQuietlyForAJetpack) {
    struct Case {
        CharacterAttachment::StopFlag stop;
        bool cartShown, exitEvent;
    };
    Start();
    // The plain stop leaves the cart shown and raises the exit event. The stop without effects
    // hides the cart and raises nothing.
    for (const Case& c : {Case{CharacterAttachment::STOP, true, true}, Case{CharacterAttachment::STOP_NO_EFFECTS, false, false}}) {
        SCOPED_TRACE(c.stop);
        int exits = 0;
        engine::Connection e = Tramcar::OnExitTramcar.Add([&] { ++exits; });
        Ride().SetTramcarActive(CartSpot(200));
        EXPECT_TRUE(Tramcar::OnTrack()) << "the cart waits on the track";
        Worn().Add(Ride());
        ASSERT_TRUE(Until([&] { return InCart(); }, 200));
        Ride().stop = c.stop;
        Frames(1);
        EXPECT_FALSE(Tramcar::IsActive());
        EXPECT_FALSE(InCart());
        // Both ways of ending park the cart at the same spot high above the origin, so its place
        // does not tell them apart.
        EXPECT_EQ(Ride().currentTramcar->position(), engine::Vec3(0, 1000, 0));
        EXPECT_EQ(Ride().currentTramcar->gameObject().activeSelf(), c.cartShown);
        EXPECT_EQ(exits, c.exitEvent ? 1 : 0);
        EXPECT_FALSE(Tramcar::OnTrack()) << "parked or hidden, the cart is off the track";
        EXPECT_TRUE(runner->canJump);
        // Boarding switched the cart's collider on for the runner, so the end of the ride has to
        // switch it off again.
        EXPECT_FALSE(runner->tramcarCollider->GetComponent<engine::Collider>()->enabled());
        Frames(60);
    }
}

TEST_F(MineCartTest, ACartTriggerStartsARideTheNextEndsItAndADroppedOneDoesNothing) {
    Start();
    // Builds a cart trigger as a piece of road would hold it and activates it once box and pickup
    // are both in place. The returned reference stays good after the lambda, as the component
    // belongs to the scene.
    auto trigger = [&](float ahead) -> TramcarPickup& {
        engine::Transform& spot = CartSpot(ahead);
        spot.gameObject().AddComponent<engine::BoxCollider>().SetTrigger(true);
        TramcarPickup& p = spot.gameObject().AddComponent<TramcarPickup>();
        TrackObject::On(spot.gameObject()).Activate();
        return p;
    };
    TramcarPickup& first = trigger(300);
    // The jump length depends on the present speed, so it is taken before more frames change that
    // speed.
    const float jump = runner->JumpLength(game->currentSpeed, runner->jumpHeightNormal);
    // The box lies behind the cart's own place, towards the runner: with a jump of 80 its centre
    // is at z -100. The cart itself stands exactly at the pickup.
    EXPECT_NEAR(first.trigger->center().z, -20 - jump, 1e-3f) << "a jump's length back";
    EXPECT_NEAR(glm::distance(Ride().currentTramcar->position(), first.transform().position()), 0, 1e-3f);
    first.NotifyTake();
    // A second touch of the same trigger must be ignored. Since a trigger met during a ride ends
    // it, counting this one would stop the ride that the first touch began.
    first.NotifyTake();
    EXPECT_FALSE(first.canPickup);
    Frames(1);
    ASSERT_TRUE(Tramcar::IsActive());
    TramcarPickup& dropped = trigger(2000);
    // Deactivated before it is taken, as happens when its piece of road is dropped.
    TrackObject::On(dropped.gameObject()).Deactivate();
    dropped.NotifyTake();
    Frames(1);
    EXPECT_TRUE(Tramcar::IsActive()) << "a trigger whose piece was dropped ends nothing";
    TramcarPickup& next = trigger(2000);
    // An active trigger met during the ride ends it, while the same call on foot started one.
    next.NotifyTake();
    Frames(1);
    EXPECT_FALSE(Tramcar::IsActive());
}

TEST_F(RidesRunTest, AStumbleDeathCrashesTheRunnerAfterAFifthOfASecond) {
    Start();
    game->OnStumble();
    // The speed falls to the minimum within the stumble call itself, before a frame is stepped.
    EXPECT_EQ(game->currentSpeed, game->speed.min);
    // 6 frames are 0.1 s, still short of the crash. The 8 that follow make 14, about 0.23 s, just
    // past the fifth of a second.
    Frames(6);
    EXPECT_FALSE(game->isDead);
    Frames(8);
    EXPECT_TRUE(game->isDead);
    EXPECT_EQ(game->dieType, DieType::Stumble);
}

using PowerupKeysTest = testing::CataloguedRunTest;

TEST_F(PowerupKeysTest, EveryPowerupHasAKeyThatStartsIt) {
    struct Case {
        const char* key;
        // Called after the key has been given, so it reads the state of that moment and not that
        // of the table's creation.
        std::function<bool()> started;
    };
    StartFromTheFrontScreen();
    Helmet& board = *Helmet::Instance();
    int flights = 0;
    // The flight is counted by its start event, so it is still known to have begun once it is
    // over.
    engine::Connection f = Flypack::OnStart.Add([&](bool) { ++flights; });
    const Case cases[] = {
        {"V", [&] { return board.isActive; }},
        {"U", [] { return SuperShoes::Instance()->isActive; }},
        {"S", [] { return Shield::Instance()->IsActive(); }},
        {"M", [] { return CoinMagnet::Instance()->IsActive(); }},
        {"B", [] { return DoubleScoreMultiplier::Instance()->isActive; }},
        {"F", [&] { return flights == 1; }},
        {"F1", [] { return GameStats::Instance().chestPickups() == 1; }},
        // Last: the ride's approach ignores the keys.
        {"C", [] { return Tramcar::IsActive(); }},
    };
    // The cases share one run, and earlier power-ups may still be active when the next key is
    // given. The order of the table therefore matters.
    for (const Case& c : cases) {
        Give(std::string("key ") + c.key);
        Frames(4);
        EXPECT_TRUE(c.started()) << c.key;
        // The keys of the rides work on foot only: the flight is waited out.
        if (std::string(c.key) == "F") {
            // The cast makes both sides pointers to the base state, so they can be compared. The
            // limit of 4000 frames is a little over a minute.
            EXPECT_TRUE(Until([&] { return game->GetCharacterState() == static_cast<CharacterState*>(game->GetRunning()); }, 4000))
                << "no landing";
        }
    }
}

}  // namespace
}  // namespace game
