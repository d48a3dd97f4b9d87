/*
 * Checks how Animation players, and the AnimationSystem that steps them, behave over whole frames:
 * playing, wrapping, fading, layers, queued requests, events and poses. A typical test gives clips
 * built by Move or Hold to the fixture's player, runs some frames, then reads the states, the
 * object's x or what Recorder logged. Frames passes a fixed step of 1/60 s to the system, so a
 * frame count stands for a time: 30 frames are 0.5 s. The clock and the current scene are global,
 * so the fixture sets them up before a test and resets them after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Vec3;
using engine::WrapMode;

/// Records every operation sent to its object, with the frame and the event's text parameter.
class Recorder final : public engine::Component {
public:
    struct Got {
        std::string operation, parameter;
        std::int64_t frame;
    };
    std::vector<Got> got;
    // Runs after the message is recorded and while its event is still being delivered, so a test
    // can change players from inside the system's step.
    std::function<void(std::string_view)> onMessage;

    bool OnMessage(std::string_view operation) override {
        // The event can be read only during its delivery, so its text is copied now. A message
        // sent without an event gets an empty parameter.
        const AnimationEvent* e = Animation::CurrentEvent();
        got.push_back({std::string(operation), e ? e->stringParameter : "", engine::Time::frameCount()});
        if (onMessage) onMessage(operation);
        return true;
    }
    int Count(std::string_view operation) const {
        int n = 0;
        for (const Got& g : got) n += g.operation == operation ? 1 : 0;
        return n;
    }
};

/// A clip that moves the object's x from 0 at time 0 to `endX` at its end.
std::shared_ptr<AnimationClip> Move(std::string name, float length, WrapMode wrap, float endX = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->wrapMode = wrap;
    // The empty path names the player's own object, so the pose can be read back with X().
    clip->AddPositionKey("", 0.0f, Vec3(0.0f));
    clip->AddPositionKey("", length, Vec3(endX, 0.0f, 0.0f));
    return clip;
}

/// A clip that holds the object's x at one value.
std::shared_ptr<AnimationClip> Hold(std::string name, float x, WrapMode wrap = WrapMode::Loop) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->wrapMode = wrap;
    // The only key lies at time 0, so the length is given explicitly: the state then has one
    // second to run through while its value stays the same.
    clip->SetLength(1.0f);
    // Only x gets a curve. With a constant value the sampled x shows nothing but the weights: 0
    // and 10 mixed half and half read as 5.
    clip->SetCurve("", engine::AnimatedProperty::PositionX, [x] {
        engine::AnimationCurve c;
        c.AddKey(0.0f, x);
        return c;
    }());
    return clip;
}

AnimationEvent Event(float time, std::string name, std::string parameter = {}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(name);
    e.stringParameter = std::move(parameter);
    return e;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene becomes current before anything is created in it, and the clock is reset so
        // that the first frame of a test is frame 1, which the event tests compare against.
        engine::Scene::SetCurrent(&scene);
        engine::Time::SetFixedStep(true);
        engine::Time::Reset();
        object = &scene.CreateObject("runner");
        // The fixture's player is created before those a test adds, so the system reaches it
        // first; the tests on changes within a frame build on that order.
        anim = &object->AddComponent<Animation>();
        recorder = &object->AddComponent<Recorder>();
    }
    void TearDown() override {
        // The objects go while their scene is still the current one. Then the global pointer is
        // cleared, since the scene is a member and dies with the fixture.
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the step, so messages from the first step carry frame 1. The
            // argument can stay 0 because the fixed step supplies the delta.
            engine::Time::BeginFrame(0);
            system.Step(scene, engine::Time::deltaTime());
        }
    }
    float X() const { return object->transform().localPosition().x; }

    engine::Scene scene;
    engine::AnimationSystem system;
    // These three point into objects the scene owns and are valid until TearDown clears it.
    engine::GameObject* object = nullptr;
    Animation* anim = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(AnimationTest, PlayStopsItsLayerAndNeverRewinds) {
    anim->AddClip(Move("a", 1, WrapMode::Loop), "a");
    anim->AddClip(Move("b", 1, WrapMode::Loop), "b");
    anim->AddClip(Move("wave", 1, WrapMode::Loop), "wave")->layer = 1;

    EXPECT_TRUE(anim->Play("a"));
    EXPECT_TRUE(anim->Play("wave"));
    Frames(30);
    // 30 frames of 1/60 s. Playing the same state again must leave this time alone.
    EXPECT_NEAR((*anim)["a"]->time, 0.5, 1e-5);
    EXPECT_TRUE(anim->Play("a"));
    EXPECT_NEAR((*anim)["a"]->time, 0.5, 1e-5);
    EXPECT_FLOAT_EQ((*anim)["a"]->weight, 1.0f);

    EXPECT_TRUE(anim->Play("b"));
    EXPECT_FALSE(anim->IsPlaying("a"));
    // Stopping is what rewinds: starting b stopped a, the other state of layer 0, and set its time
    // back to 0. The state in layer 1 goes on.
    EXPECT_EQ((*anim)["a"]->time, 0.0);
    EXPECT_TRUE(anim->IsPlaying("b"));
    EXPECT_TRUE(anim->IsPlaying("wave"));

    // StopAll reaches past the layer of the clip, so the state in layer 1 ends too.
    EXPECT_TRUE(anim->Play("a", engine::PlayMode::StopAll));
    EXPECT_FALSE(anim->IsPlaying("wave"));

    tests::LogCapture log;
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "missing"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, WrapModesAndSpeed) {
    // One row per combination. A start of 1 is the end of the clip, which a state with negative
    // speed needs in order to have something to play.
    struct Case {
        WrapMode mode;
        float speed, startNormalized;
        int frames;
        bool enabledAfter;
        float clipTime, normalized;
    };
    // A 0.5 s clip; 45 frames are 0.75 s.
    const Case cases[] = {
        {WrapMode::Once, 1, 0, 45, false, 0.0f, 0.0f},        {WrapMode::Default, 1, 0, 45, false, 0.0f, 0.0f},
        {WrapMode::ClampForever, 1, 0, 45, true, 0.5f, 1.5f}, {WrapMode::Loop, 1, 0, 45, true, 0.25f, 1.5f},
        {WrapMode::PingPong, 1, 0, 45, true, 0.25f, 1.5f},    {WrapMode::Once, 2, 0, 15, false, 0.0f, 0.0f},
        {WrapMode::Once, 1, 0, 15, true, 0.25f, 0.5f},        {WrapMode::Once, -1, 1, 15, true, 0.25f, 0.5f},
        {WrapMode::Once, -1, 1, 30, false, 0.0f, 0.0f},
    };
    // After 0.75 s of a 0.5 s clip the normalized time is 0.75 / 0.5 = 1.5. Loop shows 0.75 - 0.5
    // = 0.25 and PingPong, on its way back, 1.0 - 0.75 = 0.25. At speed 2, 15 frames cover 0.5 s
    // and just reach the end. At speed -1 they go from 0.5 down to 0.25, and 30 frames reach 0,
    // which ends a Once state as well.
    for (const Case& c : cases) {
        auto* s = anim->AddClip(Move("m", 0.5f, c.mode), "m");
        s->speed = c.speed;
        // Set before Play, which does not rewind, so the state starts from here.
        s->SetNormalizedTime(c.startNormalized);
        anim->Play("m");
        Frames(c.frames);
        const std::string label = "mode " + std::to_string(int(c.mode)) + " speed " + std::to_string(c.speed);
        EXPECT_EQ(s->enabled, c.enabledAfter) << label;
        EXPECT_NEAR(s->ClipTime(), c.clipTime, 1e-4f) << label;
        EXPECT_NEAR(s->normalizedTime(), c.normalized, 1e-4f) << label;
        // The next row adds its clip under the same name and must get a fresh state. The removed
        // state s is not touched after this.
        anim->RemoveClip("m");
    }
}

// In frame 30 the state stops and its time returns to 0, yet x must stay at the last key's 3 and
// not jump back to the first key's 0.
TEST_F(AnimationTest, AOnceStateIsSampledAtItsEndBeforeItStops) {
    anim->AddClip(Move("jump", 0.5f, WrapMode::Once, 3.0f), "jump");
    anim->Play("jump");
    Frames(15);
    // At 0.25 s the pose must be partway. The wide range leaves the shape of the curve between the
    // keys open.
    EXPECT_GT(X(), 0.5f);
    EXPECT_LT(X(), 2.5f);
    Frames(15);
    EXPECT_FALSE(anim->IsPlaying("jump"));
    EXPECT_FLOAT_EQ(X(), 3.0f);
}

TEST_F(AnimationTest, EventsFireWhenCrossedFromTimeZeroToTheEnd) {
    auto clip = Move("roll", 1.0f, WrapMode::Once);
    // The events are added out of order on purpose: they have to arrive by time, not in the order
    // of these calls.
    clip->AddEvent(Event(1.0f, "AtEnd"));
    clip->AddEvent(Event(0.4f, "PlaySound", "whoosh"));
    clip->AddEvent(Event(0.0f, "AtStart"));
    anim->AddClip(clip, "roll");
    anim->Play("roll");
    // Ten frames more than the clip lasts, so an event repeated after the end would change the
    // count.
    Frames(70);
    ASSERT_EQ(recorder->got.size(), 3u);
    EXPECT_EQ(recorder->got[0].operation, "AtStart");
    EXPECT_EQ(recorder->got[0].frame, 1);
    EXPECT_EQ(recorder->got[1].operation, "PlaySound");
    EXPECT_EQ(recorder->got[1].parameter, "whoosh");
    EXPECT_EQ(recorder->got[1].frame, 24);  // 0.4 s at 60 frames per second
    EXPECT_EQ(recorder->got[2].operation, "AtEnd");
    EXPECT_EQ(recorder->got[2].frame, 60);
    // Outside a delivery there is no current event.
    EXPECT_EQ(Animation::CurrentEvent(), nullptr);
}

TEST_F(AnimationTest, PlayingAgainDoesNotRefireButARestartDoes) {
    auto clip = Move("idle", 1.0f, WrapMode::Once);
    clip->AddEvent(Event(0.0f, "AtStart"));
    anim->AddClip(clip, "idle");
    anim->Play("idle");
    Frames(10);
    // The state is 10 frames into a clip of 60, so this Play changes nothing and time 0 is not
    // crossed again. Stop rewinds, and so the Play after it passes time 0 once more.
    anim->Play("idle");
    Frames(10);
    EXPECT_EQ(recorder->Count("AtStart"), 1);
    anim->Stop("idle");
    anim->Play("idle");
    Frames(1);
    EXPECT_EQ(recorder->Count("AtStart"), 2);
}

TEST_F(AnimationTest, EventsRepeatPerPassAndReachEveryPlayerOfTheClip) {
    auto loop = Move("run", 0.5f, WrapMode::Loop);
    loop->AddEvent(Event(0.1f, "Step"));
    auto pingPong = Move("sway", 0.5f, WrapMode::PingPong);
    pingPong->AddEvent(Event(0.1f, "Sway"));
    auto backwards = Move("rewind", 1.0f, WrapMode::Once);
    backwards->AddEvent(Event(0.2f, "A"));
    backwards->AddEvent(Event(0.8f, "B"));

    auto& other = scene.CreateObject("guard");
    auto& otherAnim = other.AddComponent<Animation>();
    auto& otherRecorder = other.AddComponent<Recorder>();
    // Both players share one clip object, but each has its own state and must send the clip's
    // events to its own object.
    for (Animation* a : {anim, &otherAnim}) {
        a->AddClip(loop, "run");
        a->Play("run");
    }
    // Separate layers let the three states run side by side, as Play stops the others in its
    // layer. The layer is therefore set before Play.
    anim->AddClip(pingPong, "sway")->layer = 1;
    anim->Play("sway");
    auto* r = anim->AddClip(backwards, "rewind");
    r->layer = 2;
    r->speed = -1;
    // Played backwards, the state has to start at its end. It then meets B at 0.8 after 0.2 s and
    // A at 0.2 after 0.8 s.
    r->SetNormalizedTime(1);
    anim->Play("rewind");
    Frames(60);

    // One second is two passes of the 0.5 s loop, with the event at 0.1 s and 0.6 s. The ping-pong
    // clip passes its event at 0.1 s and, coming back, at 0.9 s.
    EXPECT_EQ(recorder->Count("Step"), 2);
    EXPECT_EQ(otherRecorder.Count("Step"), 2);
    EXPECT_EQ(recorder->Count("Sway"), 2);  // once on the way out, once on the way back
    // The recorder also holds the messages of the other two clips, so only those of the backwards
    // one are compared.
    std::vector<std::string> order;
    for (const auto& g : recorder->got)
        if (g.operation == "A" || g.operation == "B") order.push_back(g.operation);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

TEST_F(AnimationTest, AnEventMayStartAnotherClip) {
    auto hit = Move("hit", 0.25f, WrapMode::Once);
    // The event sits at the very end, so in frame 15 the callback starts run in the same step that
    // finishes hit. Neither may undo the other.
    hit->AddEvent(Event(0.25f, "Done"));
    anim->AddClip(hit, "hit");
    anim->AddClip(Move("run", 1, WrapMode::Loop), "run");
    recorder->onMessage = [&](std::string_view op) {
        if (op == "Done") anim->CrossFade("run", 0.1f);
    };
    anim->Play("hit");
    Frames(20);
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_FALSE(anim->IsPlaying("hit"));
}

TEST_F(AnimationTest, CrossFadeBlendsThePoseAndStopsTheFadedState) {
    anim->AddClip(Hold("a", 0.0f), "a");
    anim->AddClip(Hold("b", 10.0f), "b");
    anim->Play("a");
    Frames(10);
    anim->CrossFade("b", 0.5f);
    // A state that fades in starts at weight 0, so the pose does not jump when the fade is
    // requested.
    EXPECT_FLOAT_EQ((*anim)["b"]->weight, 0.0f);
    // 15 frames are half of the 0.5 s fade, so both weights are 0.5 and x is 0.5 * 0 + 0.5 * 10 =
    // 5. The fading state keeps playing until its weight is gone.
    Frames(15);
    EXPECT_NEAR((*anim)["a"]->weight, 0.5f, 1e-4f);
    EXPECT_NEAR((*anim)["b"]->weight, 0.5f, 1e-4f);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_TRUE(anim->IsPlaying("a"));

    const double aTime = (*anim)["a"]->time;
    anim->CrossFade("a", 0.5f);  // back to a while it still fades out: not rewound
    EXPECT_EQ((*anim)["a"]->time, aTime);
    anim->CrossFade("b", 0.25f);
    // The 0.25 s fade takes 15 frames; the extra one keeps the result clear of rounding at its
    // end. The faded state is then stopped and rewound.
    Frames(16);
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_EQ((*anim)["a"]->time, 0.0);
    EXPECT_FLOAT_EQ((*anim)["b"]->weight, 1.0f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(AnimationTest, LayersTakeWeightFirstAndTheRestKeepsTheCurrentValue) {
    anim->AddClip(Hold("base", 0.0f), "base");
    auto* top = anim->AddClip(Hold("top", 10.0f), "top");
    top->layer = 1;
    anim->Play("base");
    anim->Play("top");
    top->weight = 0.25f;
    // Sample poses the object without moving time. The upper layer takes its 0.25 and leaves 0.75
    // to the lower one: 0.25 * 10 + 0.75 * 0 = 2.5.
    anim->Sample();
    EXPECT_FLOAT_EQ(X(), 2.5f);

    anim->Stop("base");
    // Sampling mixes with the value found on the object, so x is set to a known 2 first. The
    // result is 2.5 + 1.5 = 4.
    object->transform().SetLocalPosition(Vec3(2, 0, 0));
    anim->Sample();  // only a quarter of the value is animated
    EXPECT_FLOAT_EQ(X(), 0.25f * 10 + 0.75f * 2);

    top->weight = 3;  // a layer's weights above 1 count as 1
    anim->Sample();
    EXPECT_FLOAT_EQ(X(), 10.0f);

    // The same states with their layers swapped: the higher layer is now the other one.
    anim->Play("base");
    top->weight = 0.25f;
    // This sample still uses the old layers; the one after the swap must follow the new ones. With
    // base on top at weight 1 nothing is left for top, and x is 0.
    anim->Sample();
    anim->GetState("base")->layer = 1;
    top->layer = 0;
    anim->Sample();
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(AnimationTest, QueuedRequestsWaitForTheLayerToFinish) {
    anim->AddClip(Move("jump", 0.5f, WrapMode::Once), "jump");
    anim->AddClip(Move("land", 0.25f, WrapMode::Once), "land");
    anim->AddClip(Move("run", 1, WrapMode::Loop), "run");
    anim->AddClip(Move("wave", 1, WrapMode::Loop), "wave")->layer = 1;

    anim->Play("jump");
    Frames(5);
    // The returned state is the one registered under that name, not a copy, even though the
    // request is still waiting.
    EXPECT_EQ(anim->PlayQueued("land"), (*anim)["land"]);
    anim->CrossFadeQueued("run", 0.1f);
    EXPECT_EQ(anim->PlayQueued("wave"), (*anim)["wave"]);  // nothing plays in layer 1: at once
    EXPECT_TRUE(anim->IsPlaying("wave"));
    EXPECT_FALSE(anim->IsPlaying("land"));
    Frames(25);  // jump ends in this frame
    EXPECT_FALSE(anim->IsPlaying("jump"));
    EXPECT_TRUE(anim->IsPlaying("land"));
    EXPECT_FALSE(anim->IsPlaying("run"));  // waits for land, queued before it
    // land lasts 15 frames and ends in frame 45, where run starts. Its 0.1 s fade needs 6 frames,
    // so it is unfinished here and complete after the next 10.
    Frames(15);
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_LT((*anim)["run"]->weight, 1.0f);  // cross-fading in
    Frames(10);
    EXPECT_FLOAT_EQ((*anim)["run"]->weight, 1.0f);
    EXPECT_TRUE(anim->IsPlaying("wave"));
}

TEST_F(AnimationTest, ALaterPlayDropsWaitingRequests) {
    anim->AddClip(Move("jump", 0.5f, WrapMode::Once), "jump");
    anim->AddClip(Move("land", 0.25f, WrapMode::Once), "land");
    anim->AddClip(Move("roll", 0.5f, WrapMode::Once), "roll");
    // roll ends in frame 30; a request still waiting would start land then.
    anim->Play("jump");
    anim->PlayQueued("land");
    anim->Play("roll");
    Frames(35);
    EXPECT_FALSE(anim->isPlaying());

    anim->Play("jump");
    anim->PlayQueued("land");
    anim->CrossFade("roll", 0.1f);
    Frames(35);
    EXPECT_FALSE(anim->isPlaying());

    // A request dropped while it waited for a loop that goes on: the next request, on another layer,
    // waits only for what plays in its own layer when it is made.
    anim->AddClip(Move("run", 0.5f, WrapMode::Loop), "run")->layer = 1;
    anim->AddClip(Move("wave", 0.5f, WrapMode::Once), "wave")->layer = 1;
    anim->Play("run");
    anim->PlayQueued("wave");
    // Removing the clip takes its waiting request with it, although the loop it waited for never
    // ended.
    anim->RemoveClip("wave");
    anim->Play("jump");
    anim->PlayQueued("land");
    // jump ends in frame 30 and land, 15 frames long, is still playing in frame 35. The loop in
    // layer 1 must not hold it back.
    Frames(35);
    EXPECT_TRUE(anim->IsPlaying("land"));
    EXPECT_TRUE(anim->IsPlaying("run"));
}

TEST_F(AnimationTest, ARequestBehindALoopWaitsUntilItIsStopped) {
    anim->AddClip(Move("run", 0.5f, WrapMode::Loop), "run");
    anim->AddClip(Move("die", 0.5f, WrapMode::Once), "die");
    anim->Play("run");
    anim->PlayQueued("die");
    // Three passes of the loop: the end of a pass does not count as the layer finishing, and the
    // request does not expire either.
    Frames(90);
    EXPECT_FALSE(anim->IsPlaying("die"));
    anim->Stop("run");
    // Waiting requests are looked at during a step, so one frame is needed after the stop.
    Frames(1);
    EXPECT_TRUE(anim->IsPlaying("die"));
}

TEST_F(AnimationTest, PlayersOnInactiveObjectsOrDisabledDoNotAdvance) {
    anim->AddClip(Move("run", 1, WrapMode::Loop), "run");
    anim->Play("run");
    object->SetActive(false);
    Frames(10);
    // The state stays enabled at time 0 and goes on later without another Play.
    EXPECT_EQ((*anim)["run"]->time, 0.0);
    object->SetActive(true);
    anim->SetEnabled(false);
    Frames(10);
    EXPECT_EQ((*anim)["run"]->time, 0.0);
    anim->SetEnabled(true);
    Frames(10);
    EXPECT_GT((*anim)["run"]->time, 0.1);
}

// An event may enable, disable or make players while the phase walks them: a later player enabled by it
// advances in the same frame, one disabled does not, and one made waits for the next frame.
TEST_F(AnimationTest, PlayersEnabledDisabledOrMadeByAnEventWithinTheFrame) {
    auto start = Move("start", 1, WrapMode::Loop);
    start->AddEvent(Event(0.0f, "Go"));
    anim->AddClip(start, "start");
    // Makes a player on a new object, already playing. Called after SetUp, so it stands behind the
    // fixture's player in the walk.
    auto player = [&](const char* name) {
        Animation& a = scene.CreateObject(name).AddComponent<Animation>();
        a.AddClip(Move("run", 1, WrapMode::Loop), "run");
        a.Play("run");
        return &a;
    };
    Animation* enabled = player("enabled later");
    enabled->SetEnabled(false);
    Animation* disabled = player("disabled later");
    engine::GameObject& parked = scene.CreateObject("parked");
    Animation& woken = parked.AddComponent<Animation>();
    woken.AddClip(Move("run", 1, WrapMode::Loop), "run");
    woken.Play("run");
    // Switched off through its object, unlike the first player, whose component is disabled. Both
    // ways back in are checked.
    parked.SetActive(false);
    Animation* made = nullptr;
    recorder->onMessage = [&](std::string_view op) {
        // Acts on the first event only, so a repeat cannot make a second player and replace the
        // pointer.
        if (op != "Go" || made) return;
        enabled->SetEnabled(true);
        disabled->SetEnabled(false);
        parked.SetActive(true);
        made = player("made");
    };
    anim->Play("start");
    Frames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_GT((*enabled)["run"]->time, 0.0);
    EXPECT_GT(woken["run"]->time, 0.0) << "its object activated by the event";
    EXPECT_EQ((*disabled)["run"]->time, 0.0);
    EXPECT_EQ((*made)["run"]->time, 0.0) << "made during the phase";
    Frames(1);
    EXPECT_GT((*made)["run"]->time, 0.0);
    EXPECT_EQ((*disabled)["run"]->time, 0.0);
}

// A player stopped by the event of one after it leaves the list in the middle of the walk: the players
// after the event's one still advance in that frame.
TEST_F(AnimationTest, APlayerDisabledByALaterPlayersEventHoldsUpNoneAfterIt) {
    anim->AddClip(Move("run", 1, WrapMode::Loop), "run");
    anim->Play("run");
    engine::GameObject& caller = scene.CreateObject("caller");
    Animation& calling = caller.AddComponent<Animation>();
    auto start = Move("start", 1, WrapMode::Loop);
    start->AddEvent(Event(0.0f, "Go"));
    calling.AddClip(start, "start");
    calling.Play("start");
    // By the time this event fires, the fixture's player has had its turn in the same walk and
    // drops out from a place already passed.
    caller.AddComponent<Recorder>().onMessage = [&](std::string_view) { anim->SetEnabled(false); };
    std::vector<Animation*> after;
    // Two players, so that both the one right behind the caller and one further on are checked.
    for (const char* name : {"after 1", "after 2"}) {
        Animation& a = scene.CreateObject(name).AddComponent<Animation>();
        a.AddClip(Move("run", 1, WrapMode::Loop), "run");
        a.Play("run");
        after.push_back(&a);
    }
    Frames(1);
    EXPECT_FALSE(anim->enabled());
    for (Animation* a : after) EXPECT_GT((*a)["run"]->time, 0.0) << a->gameObject().name;
}

TEST_F(AnimationTest, HeadlessStepsKeepTheBookkeepingWithoutPosing) {
    system.samplePoses = false;
    anim->AddClip(Move("jump", 0.5f, WrapMode::Once, 3.0f), "jump");
    anim->Play("jump");
    // The clip ends after 30 frames. Its state must stop as usual while x keeps its initial 0 and
    // never reaches the key's 3.
    Frames(40);
    EXPECT_FALSE(anim->IsPlaying("jump"));
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(AnimationTest, ClipsAreManagedByName) {
    auto idle = Move("idle", 1, WrapMode::Loop);
    auto* s = anim->AddClip(idle, "idle");
    EXPECT_EQ(s->name(), "idle");
    EXPECT_EQ(anim->GetClip("idle"), idle);
    EXPECT_EQ(anim->GetState("idle"), s);
    EXPECT_FLOAT_EQ(s->length(), 1.0f);
    EXPECT_EQ(s->wrapMode, WrapMode::Loop);
    // One clip under two names gives two states, which count separately.
    anim->AddClip(idle, "idle2");
    EXPECT_EQ(anim->GetClipCount(), 2);
    anim->AddClip(Move("other", 2, WrapMode::Once), "idle");  // same name: replaced
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(anim->GetState("idle")->length(), 2.0f);
    // Removal by clip goes by the clip object, not its name. "idle" holds another clip by now, so
    // only "idle2" goes.
    anim->RemoveClip(*idle);
    EXPECT_EQ(anim->GetState("idle2"), nullptr);
    anim->RemoveClip("idle");
    EXPECT_EQ(anim->GetClip("idle"), nullptr);
    EXPECT_EQ((*anim)["idle"], nullptr);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
    auto& o = scene.CreateObject("box");
    // Inactive while it is set up, so that the default clip is assigned before activation looks
    // for it. The state is then found under the clip's own name, without AddClip.
    o.SetActive(false);
    auto& a = o.AddComponent<Animation>();
    a.clip = Move("Open", 1, WrapMode::Once);
    o.SetActive(true);
    EXPECT_TRUE(a.IsPlaying("Open"));
}

TEST_F(AnimationTest, TracksDriveNamedDescendantsRotationAndScale) {
    auto& arm = scene.CreateObject("Arm", &object->transform());
    auto& hand = scene.CreateObject("Hand", &arm.transform());
    auto clip = std::make_shared<AnimationClip>("wave");
    clip->wrapMode = WrapMode::ClampForever;
    clip->AddRotationKey("Arm", 0, engine::Quat(1, 0, 0, 0));
    clip->AddRotationKey("Arm", 1, engine::Transform::QuatFromEuler(Vec3(0, 90, 0)));
    clip->AddEulerKey("Arm/Hand", 0, Vec3(0, 0, 0));
    clip->AddEulerKey("Arm/Hand", 1, Vec3(0, 0, 45));
    clip->AddScaleKey("Arm/Hand", 1, Vec3(2));
    clip->AddPositionKey("Arm/Missing", 1, Vec3(5));  // does not resolve: skipped
    anim->AddClip(clip, "wave");
    anim->Play("wave");
    // 1.5 s for keys that end at 1 s: ClampForever holds the last ones, so the end values can be
    // compared.
    Frames(90);
    EXPECT_NEAR(arm.transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(hand.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(hand.transform().localScale().x, 2.0f, 1e-5f);
    // The track whose path does not resolve must not fall back to the player's own object.
    EXPECT_EQ(object->transform().localPosition(), Vec3(0.0f));
}

// An Euler-keyed rotation is worked out again only for new angles: players of one clip at different times,
// a held state whose unkeyed angle changes under it, and a track the clip gained after the state was made
// each get the rotation of their own angles.
TEST_F(AnimationTest, EulerKeyedRotationsFollowEachPlayersOwnAngles) {
    auto turn = std::make_shared<AnimationClip>("turn");
    turn->wrapMode = WrapMode::Loop;
    turn->AddEulerKey("", 0, Vec3(0, 0, 0));
    turn->AddEulerKey("", 1, Vec3(0, 0, 90));
    auto& other = scene.CreateObject("other").AddComponent<Animation>();
    for (Animation* a : {anim, &other}) {
        a->AddClip(turn, "turn");
        a->Play("turn");
    }
    // Half a second apart, the two players need different rotations from the same clip in the same
    // frame.
    other["turn"]->time = 0.5;
    Frames(3);
    for (Animation* a : {anim, &other}) {
        // Posed directly from the clip at the player's time. The rotation must be exactly equal,
        // so a result left over from the other player would show.
        engine::GameObject& reference = scene.CreateObject("reference");
        turn->SampleAnimation(reference, (*a)["turn"]->ClipTime());
        EXPECT_EQ(a->transform().localRotation(), reference.transform().localRotation()) << a->gameObject().name;
    }

    // Only y keyed, held still: x and z come from the pose, which something else turns.
    auto yaw = std::make_shared<AnimationClip>("yaw");
    yaw->SetCurve("", engine::AnimatedProperty::EulerY, [] {
        engine::AnimationCurve c;
        c.AddKey(0.0f, 30.0f);
        return c;
    }());
    yaw->SetLength(1.0f);
    yaw->wrapMode = WrapMode::Loop;
    anim->Stop();
    // Speed 0 keeps the clip time still, so the keyed y stays at 30 and only the unkeyed angles
    // can change.
    anim->AddClip(yaw, "yaw")->speed = 0;
    anim->Play("yaw");
    Frames(1);
    // y is left at 30, the keyed value, and x turns to 20. Applying the rotation of the frame
    // before again would undo that turn.
    object->transform().SetLocalRotation(engine::Transform::QuatFromEuler(Vec3(20, 30, 0)));
    Frames(1);
    EXPECT_NEAR(object->transform().localEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(object->transform().localEulerAngles().y, 30.0f, 1e-3f);

    // A track added to the clip after the player took it.
    auto& head = scene.CreateObject("Head", &object->transform());
    yaw->AddEulerKey("Head", 0, Vec3(0, 0, 10));
    Frames(1);
    EXPECT_NEAR(head.transform().localEulerAngles().z, 10.0f, 1e-3f);
}

}  // namespace
