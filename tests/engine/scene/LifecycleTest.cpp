/*
 * Checks when component callbacks run and in what order: probes append "label:Callback" lines to
 * one vector, which is compared with an exact sequence. The tests alternate between an action (a
 * frame, a change of activity, a destroy, a clear) and Take, which hands over the lines so far and
 * empties the log, so an expectation covers only what happened since the last Take. OnUpdate
 * carries an action into the middle of a frame's Update walk, where creation order decides which
 * components have already run. The last tests wake whole trees built by registered template
 * factories.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Component;
using engine::GameObject;
using engine::Templates;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Probe;

namespace {

/// Runs a callback from its Update (once, or every frame).
class OnUpdate : public Component {
public:
    // An empty function is allowed: Update then does nothing until Set supplies one, which lets a
    // test run plain frames first.
    explicit OnUpdate(std::function<void()> fn, bool once = true) : fn_(std::move(fn)), once_(once) {}
    // Arms a trigger that was made empty or has already spent its callback; it fires from the
    // component's next Update.
    void Set(std::function<void()> fn) { fn_ = std::move(fn); }
    void Update() override {
        if (!fn_) return;
        fn_();
        // The callback is dropped only after it returns, because assigning to fn_ destroys the
        // closure that was running. The members are therefore read after the call, so this
        // component's memory must outlast a callback that destroys it or loads another scene.
        if (once_) fn_ = nullptr;
    }

private:
    std::function<void()> fn_;
    bool once_;
};

class LifecycleTest : public tests::EngineTest {
protected:
    // Probes write here through a reference they were constructed with. Take moves the lines out
    // and leaves this same vector in place, so the probes can go on writing to it.
    std::vector<std::string> log;
    /// The log since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// On an active object AddComponent runs Awake and OnEnable before it returns, while Start is held
// back to the next frame, just ahead of the first Update.
TEST_F(LifecycleTest, CallbacksComeInOrder) {
    GameObject& o = scene.CreateObject("o");
    Probe& p = o.AddComponent<Probe>(log, "p");
    EXPECT_THAT(Take(), ElementsAre("p:Awake", "p:OnEnable"));

    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:Start", "p:Update", "p:LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:Update", "p:LateUpdate"));

    p.SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable"));
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    p.SetEnabled(true);
    // There is no Take between enabling and this frame, so the expectation below covers both.
    // Enabled between frames, the probe updates in the very next one, unlike a probe enabled
    // during the walk.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:OnEnable", "p:Update", "p:LateUpdate")) << "Start runs only once";

    scene.Destroy(o);
    EXPECT_THAT(Take(), IsEmpty()) << "destroy waits for the end of the frame";
    // Reading p is still valid here, since the destroy has only been requested. After
    // FlushDestroyed neither p nor o may be touched again, so the last check asks the scene
    // instead.
    EXPECT_FALSE(p.destroyed());
    scene.FlushDestroyed();
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "p:OnDestroy"));
    EXPECT_EQ(scene.objectCount(), 0u);
}

// Two flags are told apart: activeSelf is the object's own setting, activeInHierarchy also needs
// its ancestors to be active. OnEnable and OnDisable follow the second one, and a parent's
// callbacks come before its child's.
TEST_F(LifecycleTest, DeactivationWalksTheHierarchy) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    parent.AddComponent<Probe>(log, "parent");
    child.AddComponent<Probe>(log, "child");
    Frame();
    Take();

    parent.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("parent:OnDisable", "child:OnDisable"));
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Frame();
    EXPECT_THAT(Take(), IsEmpty());

    // The child is already inactive through its parent, so this changes its own flag and logs
    // nothing. It is what keeps the child asleep when the parent comes back on the next line.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("parent:OnEnable"));
    child.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child:OnEnable"));

    // Under an inactive parent a new child starts inactive.
    parent.SetActive(false);
    // Drops the OnDisable lines of parent and child, so that only the late object's lines are left
    // to compare.
    Take();
    GameObject& late = scene.CreateObject("late", &parent.transform());
    late.AddComponent<Probe>(log, "late");
    EXPECT_FALSE(late.activeInHierarchy());
    // Awake does not depend on the object being active; only OnEnable is withheld.
    EXPECT_THAT(Take(), ElementsAre("late:Awake"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesNextFrame) {
    GameObject& o = scene.CreateObject("o");
    // The probe is added to the very object whose component is being updated, so the object's
    // component list grows during the walk. The trigger fires once, so the second frame adds no
    // further probe.
    o.AddComponent<OnUpdate>([&] { o.AddComponent<Probe>(log, "new"); });
    Frame();
    EXPECT_THAT(Take(), ElementsAre("new:Awake", "new:OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("new:Start", "new:Update", "new:LateUpdate"));
}

// A component that had already run, enabled again by one that updates before it, waits for the next frame
// too: whether it is enabled directly or its object is activated.
TEST_F(LifecycleTest, EnabledDuringTheWalkFirstUpdatesNextFrame) {
    for (bool byActivation : {false, true}) {
        SCOPED_TRACE(byActivation ? "object activated" : "component enabled");
        // Each pass starts from an empty scene with new objects, so creation order is the same
        // both times. Whatever the clear logs is discarded by the Take before the measured frame.
        scene.Clear();
        // The enabler is created first, so its Update comes before the target's. In the opposite
        // order the target's turn would already be over, and the test could not show that it
        // waits.
        GameObject& enabler = scene.CreateObject("enabler");
        GameObject& target = scene.CreateObject("target");
        OnUpdate& trigger = enabler.AddComponent<OnUpdate>(nullptr);
        Probe& p = target.AddComponent<Probe>(log, "t");
        // Uses up the probe's Start while the trigger is still empty, so no Start is expected
        // after the probe is enabled again.
        Frame();
        if (byActivation)
            target.SetActive(false);
        else
            p.SetEnabled(false);
        trigger.Set([&] {
            if (byActivation)
                target.SetActive(true);
            else
                p.SetEnabled(true);
        });
        Take();
        Frame();
        EXPECT_THAT(Take(), ElementsAre("t:OnEnable"));
        Frame();
        EXPECT_THAT(Take(), ElementsAre("t:Update", "t:LateUpdate"));
    }
}

// Components that sat out some frames (disabled, on a deactivated object or under one) update again in
// the order they were made.
TEST_F(LifecycleTest, ComponentsBackFromASleepUpdateInTheOrderTheyWereMade) {
    // The parent has no component; it is there so that b can fall asleep through an ancestor,
    // while a and c are disabled themselves and d's own object is deactivated.
    GameObject& parent = scene.CreateObject("parent");
    GameObject& a = scene.CreateObject("a");
    Probe& pa = a.AddComponent<Probe>(log, "a");
    GameObject& b = scene.CreateObject("b", &parent.transform());
    b.AddComponent<Probe>(log, "b");
    GameObject& c = scene.CreateObject("c");
    Probe& pc = c.AddComponent<Probe>(log, "c");
    GameObject& d = scene.CreateObject("d");
    d.AddComponent<Probe>(log, "d");
    // Empties the log and keeps the Update lines only. The colon in the suffix matters:
    // "a:LateUpdate" ends with ":LateUpdate" and so is not matched.
    const auto updates = [&] {
        std::vector<std::string> got;
        for (const std::string& line : Take())
            if (line.ends_with(":Update")) got.push_back(line);
        return got;
    };
    Frame();
    EXPECT_THAT(updates(), ElementsAre("a:Update", "b:Update", "c:Update", "d:Update"));
    pa.SetEnabled(false);
    parent.SetActive(false);
    pc.SetEnabled(false);
    d.SetActive(false);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_THAT(updates(), IsEmpty());
    // d is woken before c, yet c is expected to update first: the order of waking must not show in
    // the walk.
    d.SetActive(true);
    pc.SetEnabled(true);
    Frame();
    EXPECT_THAT(updates(), ElementsAre("c:Update", "d:Update"));
    // Again woken in reverse, b through its parent and then a. Both have to return to places ahead
    // of c and d, which are already updating, so adding woken components at the end would fail
    // here.
    parent.SetActive(true);
    pa.SetEnabled(true);
    Frame();
    EXPECT_THAT(updates(), ElementsAre("a:Update", "b:Update", "c:Update", "d:Update"));
}

// The killer is created first, so its Update runs before those of its victims. Destroy only marks
// them: they receive no further frame callbacks, and their OnDisable and OnDestroy come after the
// LateUpdate of what survives.
TEST_F(LifecycleTest, DestroyDuringUpdateSkipsTheRestOfTheFrameAndEndsAtItsEnd) {
    GameObject& killer = scene.CreateObject("killer");
    GameObject& victim = scene.CreateObject("victim");
    GameObject& child = scene.CreateObject("child", &victim.transform());
    GameObject& lone = scene.CreateObject("lone");
    bool foundDuringFrame = false;
    killer.AddComponent<OnUpdate>([&] {
        scene.Destroy(victim);
        // The lookup returns the first probe added, the one labelled "lone", so "keeper" on the
        // same object has to survive. Although this call comes second, the single component ends
        // before the victim's object does.
        scene.Destroy(*lone.GetComponent<Probe>());
        // Marked things can still be looked up until the frame ends, and destroyed() stays false
        // until then. The result is stored here and checked after the frame, when the victim is
        // gone.
        foundDuringFrame = victim.GetComponent<Probe>() != nullptr && !victim.destroyed();
    });
    victim.AddComponent<Probe>(log, "victim");
    child.AddComponent<Probe>(log, "child");
    lone.AddComponent<Probe>(log, "lone");
    lone.AddComponent<Probe>(log, "keeper");
    Take();

    Frame();
    // Started before the killer's Update, then skipped: no Update, no LateUpdate, destroyed at the end.
    EXPECT_THAT(Take(), ElementsAre("victim:Start", "child:Start", "lone:Start", "keeper:Start", "keeper:Update",
                                    "keeper:LateUpdate", "lone:OnDisable", "lone:OnDestroy", "victim:OnDisable",
                                    "victim:OnDestroy", "child:OnDisable", "child:OnDestroy"));
    EXPECT_TRUE(foundDuringFrame);
    EXPECT_EQ(scene.Find("victim"), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);
    // Asserted, not merely expected, because the next line dereferences the lookup's result.
    ASSERT_EQ(lone.components().size(), 1u);
    EXPECT_EQ(lone.GetComponent<Probe>()->label(), "keeper");
    Frame();
    EXPECT_THAT(Take(), ElementsAre("keeper:Update", "keeper:LateUpdate"));
}

// What ends together with a destroyed object is settled at the flush, not at the call to Destroy.
// The child leaves between the two, so it gets no callback at all, not even OnDisable, and goes on
// updating.
TEST_F(LifecycleTest, ChildMovedOutOfADestroyedObjectStays) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>(log, "child");
    Frame();
    Take();
    scene.Destroy(parent);
    child.transform().SetParent(nullptr);
    scene.FlushDestroyed();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(scene.Find("child"), &child);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("child:Update", "child:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyCallbacksMayDestroyMore) {
    // Each link requests the next destroy from inside its own OnDestroy, so one FlushDestroyed has
    // to go on until no new requests are left: a, then b, then c.
    struct Chain : Probe {
        using Probe::Probe;
        GameObject* next = nullptr;
        void OnDestroy() override {
            // The override replaces the probe's own callback, so the base has to be called for the
            // "OnDestroy" line to be logged.
            Probe::OnDestroy();
            if (next) gameObject().scene().Destroy(*next);
        }
    };
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    GameObject& c = scene.CreateObject("c");
    a.AddComponent<Chain>(log, "a").next = &b;
    b.AddComponent<Chain>(log, "b").next = &c;
    c.AddComponent<Chain>(log, "c");
    Take();
    scene.Destroy(a);
    scene.Destroy(a);  // twice is once
    scene.FlushDestroyed();
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy", "c:OnDisable",
                                    "c:OnDestroy"));
    EXPECT_EQ(scene.objectCount(), 0u);
}

// Clearing ends every object, parents before their children and one made by a destroy callback too, frees
// them newest first (a child's component still finds its parent), and leaves no name or id that finds one.
TEST_F(LifecycleTest, ClearingTheSceneEndsAndFreesEveryObjectAndForgetsThem) {
    // Separates ending from freeing: OnDestroy logs the first, the destructor the second. The
    // expected sequence has all the endings before the first "freed" line.
    struct Freed : Probe {
        using Probe::Probe;
        std::function<void()> onDestroy;
        ~Freed() override {
            // Reads the transform, its parent and the parent's name from a destructor, so all of
            // these must outlive the component. Freeing the root before its child would leave this
            // pointer dangling.
            const engine::Transform* parent = transform().parent();
            Note(parent ? "freed under " + parent->gameObject().name : "freed");
        }
        void OnDestroy() override {
            Probe::OnDestroy();
            // The member is emptied before the call, so the callback can run only once, and the
            // closure lives in a temporary while it runs.
            if (onDestroy) std::exchange(onDestroy, nullptr)();
        }
    };
    GameObject& root = scene.CreateObject("root");
    GameObject& child = scene.CreateObject("child", &root.transform());
    GameObject& other = scene.CreateObject("other");
    // Creates an object in the middle of the clear. It wakes at once, ends after "other" because
    // it is the newest, and is then the first to be freed.
    root.AddComponent<Freed>(log, "root").onDestroy = [&] {
        scene.CreateObject("late").AddComponent<Freed>(log, "late");
    };
    child.AddComponent<Freed>(log, "child");
    other.AddComponent<Freed>(log, "other");
    // The ids are copied out now, since the objects cannot be asked after the clear.
    const std::uint64_t ids[] = {root.id(), child.id(), other.id()};
    Take();
    scene.Clear();
    EXPECT_THAT(Take(), ElementsAre("root:OnDisable", "root:OnDestroy", "late:Awake", "late:OnEnable",
                                    "child:OnDisable", "child:OnDestroy",
                                    "other:OnDisable", "other:OnDestroy", "late:OnDisable", "late:OnDestroy",
                                    "late:freed", "other:freed", "child:freed under root", "root:freed"));
    EXPECT_EQ(scene.objectCount(), 0u);
    for (std::uint64_t id : ids) EXPECT_EQ(scene.FindById(id), nullptr);
    EXPECT_EQ(scene.Find("root"), nullptr);
    // Reusing an old name shows that the cleared entry neither blocks nor shadows the new object.
    GameObject& again = scene.CreateObject("root");
    EXPECT_EQ(scene.FindById(again.id()), &again);
    EXPECT_EQ(scene.Find("root"), &again);
}

// Loading a scene from inside Update destroys everything at once; the walk in progress must stay valid
// (the sanitizer build catches a walk over freed components).
TEST_F(LifecycleTest, SingleSceneLoadFromUpdateKeepsTheWalkValid) {
    engine::SceneManager::Register(0, "first", [&] {
        // These fifty have had their Update by the time the loader runs, while "after" is still
        // ahead, so the load removes components on both sides of the walk's position.
        for (int i = 0; i < 50; ++i) scene.CreateObject("old" + std::to_string(i)).AddComponent<Probe>(log, "old");
        scene.CreateObject("loader").AddComponent<OnUpdate>([] { engine::SceneManager::LoadScene(1); });
        scene.CreateObject("after").AddComponent<Probe>(log, "after");
    });
    engine::SceneManager::Register(1, "next", [&] { scene.CreateObject("fresh").AddComponent<Probe>(log, "fresh"); });
    engine::SceneManager::LoadScene(0);
    Frame();
    Frame();
    EXPECT_EQ(scene.objectCount(), 1u);
    EXPECT_NE(scene.Find("fresh"), nullptr);
    // "after" started this frame, then was destroyed by the load before its Update.
    EXPECT_EQ(std::count(log.begin(), log.end(), "after:Update"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "old:OnDestroy"), 50);
    // "fresh" is created during the first frame's walk, so only the second of the two frames
    // updates it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "fresh:Update"), 1);
}

// Creation order is tree order, whatever order the factory added the components in, and inactive parts
// are woken too (without OnEnable) before Instantiate returns.
TEST_F(LifecycleTest, TemplateInstantiateWakesTheWholeTreeInTreeOrder) {
    // The probes are added as deep, hidden, root1, root2, so the sequence expected below cannot
    // come from the order of the AddComponent calls.
    Templates::Register("Prefabs/Track/Piece", [&](engine::Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("piece", parent);
        GameObject& hidden = scene.CreateObject("hidden", &root.transform());
        GameObject& bare = scene.CreateObject("bare", &root.transform());  // no components of its own
        GameObject& deep = scene.CreateObject("deep", &bare.transform());
        hidden.SetActive(false);
        deep.AddComponent<Probe>(log, "deep");
        hidden.AddComponent<Probe>(log, "hidden");
        root.AddComponent<Probe>(log, "root1");
        root.AddComponent<Probe>(log, "root2");
        // Outside a factory AddComponent wakes a component before it returns. Here waking is held
        // back until the factory has returned the finished tree.
        EXPECT_THAT(log, IsEmpty()) << "nothing wakes while the tree is built";
        return root;
    });
    GameObject& holder = scene.CreateObject("holder");
    // Names are matched without regard to case: this spelling differs from the registered one, yet
    // finds it.
    GameObject* piece = Templates::Instantiate("prefabs/track/PIECE", &holder.transform());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform().parent(), &holder.transform());
    EXPECT_THAT(Take(), ElementsAre("root1:Awake", "root1:OnEnable", "root2:Awake", "root2:OnEnable",
                                    "hidden:Awake", "deep:Awake", "deep:OnEnable"));
    EXPECT_TRUE(Templates::Exists("PREFABS/track/piece"));

    tests::LogCapture capture;
    // An unknown name gives null and a warning that contains the name, so callers have to check
    // the result.
    EXPECT_EQ(Templates::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(capture.Has(engine::LogLevel::Warning, "Prefabs/Missing"));
}

// The inner tree is built and fully woken while the outer one is still being woken. Its lines
// therefore fall between outer:Awake and outer:OnEnable, and the sibling's turn comes afterwards.
TEST_F(LifecycleTest, AwakeMayInstantiateAnotherTemplate) {
    struct Spawner : Probe {
        using Probe::Probe;
        void Awake() override {
            Probe::Awake();
            // The new object goes under the one being woken, so it joins a tree that is in the
            // middle of its walk; the expected log has it woken exactly once.
            Templates::Instantiate("inner", &transform());
        }
    };
    Templates::Register("inner", [&](engine::Transform* parent) -> GameObject& {
        GameObject& o = scene.CreateObject("inner", parent);
        o.AddComponent<Probe>(log, "inner");
        return o;
    });
    Templates::Register("outer", [&](engine::Transform* parent) -> GameObject& {
        GameObject& o = scene.CreateObject("outer", parent);
        o.AddComponent<Spawner>(log, "outer");
        scene.CreateObject("sibling", &o.transform()).AddComponent<Probe>(log, "sibling");
        return o;
    });
    Templates::Instantiate("outer");
    EXPECT_THAT(Take(), ElementsAre("outer:Awake", "inner:Awake", "inner:OnEnable", "outer:OnEnable",
                                    "sibling:Awake", "sibling:OnEnable"));
}

}  // namespace
