/*
 * Checks how messages travel through the object tree, how calls by name are delayed and repeated,
 * and at which point of a frame a waiting routine resumes. Components write what reaches them into
 * the fixture's vector, and the order of its lines is the result. Time passes only through
 * Frame(n), so delays in seconds are checked by counting frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using testing::ElementsAre;

/// Notes the messages it handles, with the sender's name when there is one.
class Listener final : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& log) : log_(log) {}
    // Returning false for other names is what leaves "Nobody" without a receiver. With a sender
    // the line reads "root:Ping<button", without one "b:Ping".
    bool OnMessageWith(std::string_view op, const engine::MessageArg& arg) override {
        if (op != "Ping" && op != "Tick") return false;
        GameObject* sender = engine::MessageSender(arg);
        log_.push_back(name() + ":" + std::string(op) + (sender ? "<" + sender->name : ""));
        return true;
    }

private:
    std::vector<std::string>& log_;
};

class MessageTest : public tests::EngineTest {
protected:
    GameObject& Make(const std::string& name, GameObject* parent) {
        GameObject& o = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.AddComponent<Listener>(log);
        return o;
    }
    std::vector<std::string> log;
};

TEST_F(MessageTest, BroadcastsReachActiveDescendantsAndUpwardsReachesAncestors) {
    GameObject& root = Make("root", nullptr);
    GameObject& a = Make("a", &root);
    GameObject& b = Make("b", &a);
    // Inactive and directly below root, so the broadcast has to pass it over. The button is
    // outside the tree and serves only as the sender.
    GameObject& off = Make("off", &root);
    off.SetActive(false);
    GameObject& button = scene.CreateObject("button");
    root.BroadcastMessage("Ping", engine::MessageArg(&button));
    EXPECT_THAT(log, ElementsAre("root:Ping<button", "a:Ping<button", "b:Ping<button"));
    log.clear();
    b.SendMessageUpwards("Ping");
    EXPECT_THAT(log, ElementsAre("b:Ping", "a:Ping", "root:Ping"));
    tests::LogCapture capture;
    EXPECT_FALSE(root.BroadcastMessage("Nobody", {}, engine::SendMessageOptions::DontRequireReceiver));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    root.BroadcastMessage("Nobody");
    EXPECT_TRUE(capture.Has(engine::LogLevel::Error, "SendMessage Nobody has no receiver!"));
}

TEST_F(MessageTest, CallsByNameAreDelayedRepeatedAndCancelled) {
    GameObject& o = Make("o", nullptr);
    auto& listener = *o.GetComponent<Listener>();
    listener.Invoke("Ping", 0.5f);
    listener.InvokeRepeating("Tick", 0.1f, 0.25f);
    EXPECT_TRUE(listener.IsInvoking("Ping"));
    // The counts fit a step of about 1/60 second: Tick is due at 0.1 and 0.35, near frames 6 and
    // 21, and Ping at 0.5, frame 30. So 29 frames give two Ticks and no Ping.
    Frame(29);
    EXPECT_THAT(log, ElementsAre("o:Tick", "o:Tick"));
    Frame(1);
    EXPECT_THAT(log, ElementsAre("o:Tick", "o:Tick", "o:Ping"));
    EXPECT_FALSE(listener.IsInvoking("Ping"));
    // Comes before the third Tick, due at 0.6; the 60 frames that follow would show it if it were
    // still pending.
    listener.CancelInvoke("Tick");
    Frame(60);
    EXPECT_EQ(log.size(), 3u);
    listener.Invoke("Ping", 0.1f);
    // Without a name every pending call is dropped; Ping would have been due well within the next
    // 20 frames.
    listener.CancelInvoke();
    Frame(20);
    EXPECT_EQ(log.size(), 3u);
}

// The parameter is a reference and the coroutine keeps it across its waits, so the vector has to
// outlive the routine.
engine::Routine AfterDrawing(std::vector<std::string>& log) {
    log.push_back("before");
    co_await engine::WaitEndOfFrame{};
    log.push_back("end of frame " + std::to_string(engine::Time::frameCount()));
    // Waits for the next frame, whereas the await above resumes within the same one.
    co_yield 0;
    log.push_back("next frame " + std::to_string(engine::Time::frameCount()));
}

class Starter final : public engine::Component {
public:
    explicit Starter(std::vector<std::string>& log) : log_(log) {}
    void Update() override {
        // Without the flag each Update would start another routine.
        if (!started_) StartRoutine(AfterDrawing(log_));
        started_ = true;
    }
    void LateUpdate() override { log_.push_back("late " + std::to_string(engine::Time::frameCount())); }

private:
    std::vector<std::string>& log_;
    bool started_ = false;
};

TEST_F(MessageTest, ARoutineWaitingForTheEndOfTheFrameResumesAfterTheFrameIsDrawn) {
    scene.CreateObject("s").AddComponent<Starter>(log);
    Frame(2);
    // In frame 1 the end-of-frame line follows LateUpdate; in frame 2 the resumed routine comes
    // before it.
    EXPECT_THAT(log, ElementsAre("before", "late 1", "end of frame 1", "next frame 2", "late 2"));
}

}  // namespace
