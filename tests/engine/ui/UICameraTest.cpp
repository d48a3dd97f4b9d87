/*
 * Drives the interface camera with scripted or faked input and checks which object is hit and
 * which events it gets. Button places a widget with a collider and a Recorder, Play queues input
 * by frame number, Frame runs the frames, and the events list then holds what every recorder
 * wrote, in order. Other tests ask Raycast directly or watch how the root and the interface camera
 * keep track of cameras. Widget positions count from the middle of the screen, input positions
 * from its corner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIEvents.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

/// Writes every interface event its object receives.
class Recorder final : public engine::Component, public engine::UIEventReceiver {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPress(bool down) override { Note(down ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnHover(bool over) override { Note(over ? "hover+" : "hover-"); }
    void OnDragStart() override { Note("dragstart"); }
    // Notes the vertical part only, cut to a whole number, so a sideways drag would be written as
    // 0.
    void OnDrag(Vec2 d) override { Note("drag " + std::to_string(static_cast<int>(d.y))); }
    void OnDragEnd() override { Note("dragend"); }

private:
    void Note(const std::string& e) { log_.push_back(name() + ":" + e); }
    // Shared by all recorders of a test, so the order of events between different objects is kept
    // too.
    std::vector<std::string>& log_;
};

class UICameraTest : public tests::UITestScene {
protected:
    engine::UITexture& Button(const std::string& name, engine::UIPanel& panel, Vec2 at, Vec2 size, int depth) {
        // The last argument gives the rectangle its collider; without one Raycast would pass it
        // by.
        engine::UITexture& t = Rect(name, panel.transform(), at, size, depth, true);
        t.gameObject().AddComponent<Recorder>(events);
        return t;
    }
    std::vector<std::string> events;
};

// Screen pixels: the root's (0, 0) is (270, 480).
TEST_F(UICameraTest, TheFrontMostEnabledColliderTakesTheHit) {
    engine::UIPanel& screen = Panel("screen", 1);
    engine::UIPanel& popup = Panel("popup", 5);
    Button("start", screen, {0, 0}, {200, 100}, 10);
    // Covers the whole screen from the higher panel. Its widget depth of 0 is below the 10 of
    // start, yet panel depth 5 against 1 decides first.
    Button("blocker", popup, {0, 0}, {4000, 4000}, 0);
    Button("ok", popup, {0, -100}, {100, 60}, 2);
    EXPECT_EQ(engine::UICamera::Raycast({270, 480}).object->name, "blocker") << "a higher panel wins over widget depth";
    // Within one panel the widget depth decides: ok lies 100 below the middle, at y 380, and its 2
    // beats the 0 of blocker.
    EXPECT_EQ(engine::UICamera::Raycast({270, 380}).object->name, "ok");
    // Switching off the panel's object takes blocker and ok out of the test together, which
    // uncovers start.
    popup.gameObject().SetActive(false);
    EXPECT_EQ(engine::UICamera::Raycast({270, 480}).object->name, "start");
    screen.transform().Find("start")->gameObject().GetComponent<engine::UICollider>()->SetEnabled(false);
    EXPECT_EQ(engine::UICamera::Raycast({270, 480}).object, nullptr) << "a disabled collider receives nothing";
}

TEST_F(UICameraTest, ClippedPartsAndOtherCamerasViewportsAreNotHit) {
    engine::UIPanel& list = Panel("list", 1);
    list.SetClipping(engine::UIClipping::SoftClip);
    list.SetBaseClipRegion({0, 0, 100, 100});
    Button("row", list, {0, 0}, {300, 40}, 1);
    EXPECT_NE(engine::UICamera::Raycast({270, 480}).object, nullptr);
    // The row reaches from x 120 to 420, but the region is 100 wide around 270 and so ends at 320.
    // The point at 390 is on the row and still outside what is shown.
    EXPECT_EQ(engine::UICamera::Raycast({270 + 120, 480}).object, nullptr) << "cut away by the clip region";
    // The right half of a screen 540 wide begins at x 270, so the point at 100 below falls
    // outside.
    camera->rect = {0.5f, 0, 0.5f, 1};
    root->UpdateCameras();
    EXPECT_EQ(engine::UICamera::Raycast({100, 480}).object, nullptr) << "outside the camera's viewport";
}

TEST_F(UICameraTest, ATapClicksAndADragDoesNot) {
    engine::UIPanel& p = Panel("p", 1);
    Button("a", p, {0, 0}, {200, 200}, 1);
    Button("b", p, {0, 300}, {200, 100}, 1);
    // A tap; a drag of 60 pixels; a press that ends over another object; a cancelled press.
    Play("1 tap 270 480\n"
         "5 down 270 480\n6 move 270 500\n7 move 270 540\n8 up 270 540\n"
         "12 down 270 480\n13 up 270 780\n");
    // The script ends on frame 13, and one more frame shows that nothing follows.
    Frame(14);
    // Drag amounts are steps since the last position: 500 - 480 = 20, then 540 - 500 = 40. In the
    // last part the finger lifts over b, at y 780, yet b hears nothing: the pressed object keeps
    // the touch until it ends, and a drag ends without a click.
    EXPECT_THAT(events, ElementsAre("a:press", "a:release", "a:click",                                    // tap
                                    "a:press", "a:dragstart", "a:drag 20", "a:drag 40", "a:dragend", "a:release",  // drag
                                    "a:press", "a:dragstart", "a:drag 300", "a:dragend", "a:release"));  // left it
}

TEST_F(UICameraTest, TheMouseHovers) {
    engine::UIPanel& p = Panel("p", 1);
    Button("a", p, {0, 0}, {100, 100}, 1);
    class Mouse final : public engine::InputSource {
    public:
        void Poll(engine::InputFrame& f) override {
            // No touches are reported, so whatever the recorder writes comes from the mouse alone.
            f.touches.clear();
            f.mousePresent = true;
            // The counter goes up before the comparison, so the first poll is frame 1. The pointer
            // is over the button on frame 2 only, which gives one enter and, on frame 3, one
            // leave.
            f.mousePosition = ++frame == 2 ? Vec2(270, 480) : Vec2(10, 10);
        }
        int frame = 0;
    };
    engine::Input::SetSource(std::make_unique<Mouse>());
    Frame(3);
    EXPECT_THAT(events, ElementsAre("a:hover+", "a:hover-"));
}

TEST_F(UICameraTest, AScriptedPressClicksWhatAClickAtItsCentreWould) {
    engine::UIPanel& screen = Panel("screen", 1);
    Button("start", screen, {0, -200}, {200, 100}, 1);
    tests::LogCapture log;
    Play("1 press start\n2 press nothing\n3 ui-dump\n");
    Frame(3);
    EXPECT_THAT(events, ElementsAre("start:press", "start:release", "start:click"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "UI: press nothing: no such widget on screen"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "ui-dump: start texture depth 1/1 in screen"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "ui-dump: 1 widgets shown"));

    engine::UIPanel& popup = Panel("popup", 2);
    Button("blocker", popup, {0, 0}, {4000, 4000}, 0);
    // Drops the events of the first press, so that the empty list below speaks for the second one
    // alone.
    events.clear();
    // Frame numbers count from this Play, not from the start of the test.
    Play("1 press start\n");
    Frame(1);
    // The press goes to its target only if a real click at that point would reach it; here it is
    // dropped and a warning names what is in the way.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "UI: press start: covered by blocker"));
}

// The root sizes its own interface cameras to its height (fit-width follows the screen's shape) and
// leaves every other camera alone, a camera added under it later included.
TEST_F(UICameraTest, TheRootSizesItsOwnCamerasToItsHeight) {
    engine::Camera& other = scene.CreateObject("OtherCamera").AddComponent<engine::Camera>();
    other.orthographic = true;
    other.orthographicSize = 7;
    engine::Camera& half = root->AddCamera("HalfCamera", uiLayer, 11, false);
    half.rect.height = 0.5f;
    root->Update();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 480);
    // The orthographic size is half the height shown: 480 for a height of 960, and half of that
    // for a viewport half as high.
    EXPECT_FLOAT_EQ(half.orthographicSize, 240);
    EXPECT_FLOAT_EQ(other.orthographicSize, 7);
    root->fitWidth = true;
    root->manualWidth = 540;
    engine::Screen::SetSize(1080, 960);
    root->Update();
    // Fit-width takes the height from the screen's shape: 540 * 960 / 1080 = 480, and half of it
    // is 240.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 240) << "540 wide on a screen twice as wide as tall: 480 high";
    EXPECT_FLOAT_EQ(other.orthographicSize, 7);
}

// The interface camera keeps the camera it found on its object, and finds the next one once that one is
// destroyed, or none while its object has none.
TEST_F(UICameraTest, TheCameraOfItsObjectIsFollowedThroughAReplacement) {
    ASSERT_EQ(uiCamera->camera(), camera);
    scene.Destroy(*camera);
    // Destroy only marks the camera; it is gone after the flush, so the lookup is checked after
    // it.
    scene.FlushDestroyed();
    EXPECT_EQ(uiCamera->camera(), nullptr);
    engine::Camera& next = cameraObject->AddComponent<engine::Camera>();
    EXPECT_EQ(uiCamera->camera(), &next);
    // Leaves a live camera elsewhere in the scene, so that a search wider than the object itself
    // would find it and fail the last check.
    scene.CreateObject("Spare").AddComponent<engine::Camera>();
    scene.Destroy(next);
    scene.FlushDestroyed();
    EXPECT_EQ(uiCamera->camera(), nullptr) << "a camera of another object is not this one's";
}

}  // namespace
