/*
 * Checks how components and objects are found: by concrete, base, final and interface type, up and
 * down the hierarchy, by name or path, and by the messages they handle. The type lookups are
 * compared by address, so they must return the very instance that was added, with the pointer
 * adjusted for the base asked for. Order counts too: the first match is the earliest added on an
 * object, the earliest created in the scene, or the first met depth first below an object. Lookups
 * are repeated after components come and go, so an outdated remembered answer would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Component;
using engine::GameObject;
using engine::LogLevel;
using engine::SendMessageOptions;

namespace {

// These classes are not final, so a lookup for one of them must also accept classes derived from
// it; an exact comparison of types would not be enough.
class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape {};
class Other : public Component {};
// Final classes are told apart without a cast: two of the same shape, one under a shared base.
class Dot final : public Component {};
class Spot final : public Component {};
class Ring final : public Shape {};

/// Handles the operations it was given, counting the calls.
class Receiver : public Component {
public:
    explicit Receiver(std::string handles) : handles_(std::move(handles)) {}
    bool OnMessage(std::string_view operation) override {
        // Counted before the comparison, so calls includes the messages this receiver refuses.
        // That is how the test sees that a message was heard but not handled.
        ++calls;
        return operation == handles_;
    }
    int calls = 0;

private:
    std::string handles_;
};

class LookupTest : public tests::EngineTest {};

TEST_F(LookupTest, ObjectsHaveNameTagLayerAndActiveFlags) {
    GameObject& o = scene.CreateObject("player");
    EXPECT_EQ(o.name, "player");
    EXPECT_EQ(o.tag, "Untagged");
    o.tag = "Player";
    EXPECT_TRUE(o.CompareTag("Player"));
    // Tags are compared with regard to case.
    EXPECT_FALSE(o.CompareTag("player"));
    EXPECT_EQ(o.layer(), 0);
    o.SetLayer(31);
    EXPECT_EQ(o.layer(), 31);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_NE(o.id(), scene.CreateObject("other").id());
}

TEST_F(LookupTest, ComponentsAreFoundByConcreteAndBaseType) {
    GameObject& o = scene.CreateObject("o");
    // Added first and not a Shape, so the lookup by Shape has to step over it, while the lookup by
    // Component returns it.
    Other& other = o.AddComponent<Other>();
    Square& square = o.AddComponent<Square>();
    Circle& circle = o.AddComponent<Circle>();
    EXPECT_EQ(o.GetComponent<Circle>(), &circle);
    EXPECT_EQ(o.GetComponent<Shape>(), &square) << "first in the order added";
    EXPECT_EQ(o.GetComponent<Component>(), &other);
    EXPECT_EQ(circle.GetComponent<Other>(), &other);
    std::vector<Shape*> shapes;
    o.GetComponents(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{&square, &circle}));

    GameObject& later = scene.CreateObject("later");
    Circle& laterCircle = later.AddComponent<Circle>();
    EXPECT_EQ(scene.FindObjectOfType<Circle>(), &circle) << "first in creation order";
    EXPECT_EQ(scene.FindObjectsOfType<Shape>(), (std::vector<Shape*>{&square, &circle, &laterCircle}));
    // Scene-wide lookups leave out components on inactive objects unless true is passed. The
    // object's own GetComponent does not care: o stays inactive to the end, and the last check
    // still finds its circle.
    o.SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Circle>(), &laterCircle);
    EXPECT_EQ(scene.FindObjectOfType<Circle>(true), &circle);

    // Destroyed components are gone from the lookups once the destroy has taken effect.
    scene.Destroy(square);
    // A destroy requested outside a frame takes effect at this flush; afterwards the square must
    // not be touched, and circle becomes the first Shape.
    scene.FlushDestroyed();
    EXPECT_EQ(o.GetComponent<Shape>(), &circle);
}

TEST_F(LookupTest, FinalClassesAreFoundExactlyAsTheyComeAndGo) {
    GameObject& o = scene.CreateObject("o");
    // Asking before a Dot exists makes the first answer a miss. Should that miss be remembered, it
    // must not hide the Dot added below.
    EXPECT_EQ(o.GetComponent<Dot>(), nullptr);
    Spot& spot = o.AddComponent<Spot>();
    EXPECT_EQ(o.GetComponent<Dot>(), nullptr) << "a final class of the same layout is another class";
    Dot& dot = o.AddComponent<Dot>();  // added after the first lookups
    Ring& ring = o.AddComponent<Ring>();
    EXPECT_EQ(o.GetComponent<Dot>(), &dot);
    EXPECT_EQ(o.GetComponent<Spot>(), &spot);
    // A const-qualified type has to find the same component as the plain one.
    EXPECT_EQ(o.GetComponent<const Dot>(), &dot);
    EXPECT_EQ(o.GetComponent<Shape>(), &ring) << "still found through its base";
    EXPECT_EQ(o.GetComponent<Ring>(), &ring);
    EXPECT_EQ(static_cast<Component*>(o.GetComponent<Ring>()), static_cast<Component*>(&ring));
    Dot& second = o.AddComponent<Dot>();
    std::vector<Dot*> dots;
    o.GetComponents(dots);
    EXPECT_EQ(dots, (std::vector<Dot*>{&dot, &second}));
    EXPECT_EQ(scene.FindObjectOfType<Spot>(), &spot);

    scene.Destroy(dot);
    scene.FlushDestroyed();
    // With the first Dot gone, the lookup has to move on to the second, not return the freed one
    // or report a miss.
    EXPECT_EQ(o.GetComponent<Dot>(), &second);
    scene.Destroy(second);
    scene.Destroy(spot);
    scene.FlushDestroyed();
    EXPECT_EQ(o.GetComponent<Dot>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Spot>(), nullptr);
}

// Interfaces held beside `Component`, so that each sits at an offset of its own within the classes below.
struct Named {
    virtual ~Named() = default;
    virtual int number() const = 0;
};
// Counted and Named are both polymorphic, so inside a Badge they cannot share an address with each
// other or with Component. A lookup that reinterpreted the Component pointer without adjusting it
// would return a wrong address.
struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};
/// Forty classes: more than the remembered casts have slots, so some classes share one.
template <int N>
class Badge : public Component, public Counted, public Named {
public:
    int number() const override { return N; }
};
// Has neither interface, so lookups for Named and Counted must find nothing here, while those for
// Shape succeed.
template <int N>
class Plain : public Shape {};

// The folds expand from left to right: with N from 0 to 39, all forty Badges are added first and
// then the forty Plains. That makes 80 components, with Badge<0> at the front and Plain<39> at the
// back.
template <int... N>
void AddBadges(GameObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Badge<N>>(), ...);
    (o.AddComponent<Plain<N>>(), ...);
}

TEST_F(LookupTest, BasesAndInterfacesAreFoundAtTheirOffsetsInEveryClassAndOrder) {
    // Every class on one object, each lookup's answers compared with casts of their own.
    GameObject& first = scene.CreateObject("first");
    AddBadges(first, std::make_integer_sequence<int, 40>());
    std::vector<Component*> all;
    for (const auto& c : first.components()) all.push_back(c.get());
    // Works out the expected lists with a dynamic_cast for each component and compares them with
    // the lookups. Both go through the components in the order added, so order is checked as well
    // as addresses. The argument only serves to reach its object and to name its class in a
    // failure message.
    const auto check = [&](Component* c) {
        SCOPED_TRACE(typeid(*c).name());
        std::vector<Named*> named;
        std::vector<Counted*> counted;
        std::vector<Shape*> shapes;
        c->gameObject().GetComponents(named);
        c->gameObject().GetComponents(counted);
        c->gameObject().GetComponents(shapes);
        std::vector<Named*> wantNamed;
        std::vector<Counted*> wantCounted;
        std::vector<Shape*> wantShapes;
        for (const auto& o : c->gameObject().components()) {
            if (auto* n = dynamic_cast<Named*>(o.get())) wantNamed.push_back(n);
            if (auto* k = dynamic_cast<Counted*>(o.get())) wantCounted.push_back(k);
            if (auto* s = dynamic_cast<Shape*>(o.get())) wantShapes.push_back(s);
        }
        EXPECT_EQ(named, wantNamed);
        EXPECT_EQ(counted, wantCounted);
        EXPECT_EQ(shapes, wantShapes);
    };
    ASSERT_EQ(all.size(), 80u);
    check(all.front());
    check(all.front());  // now from what the first lookups kept
    ASSERT_NE(first.GetComponent<Named>(), nullptr);
    EXPECT_EQ(first.GetComponent<Named>()->number(), 0) << "the first of the object's classes that is one";
    // Objects holding one class each, met in turn and then in the reverse order (classes sharing a slot take
    // it from each other): the answer is the class's own, whichever class was asked about before.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < all.size(); ++k) {
            // The first pass goes from Badge<0> to Plain<39>, the second goes back: with 80
            // components, k = 0 picks index 79 and k = 79 picks index 0.
            Component* source = all[pass == 0 ? k : all.size() - 1 - k];
            GameObject& o = scene.CreateObject("one");
            // The cast goes sideways, from Component to an interface it does not derive from, and
            // yields null for a Plain. The -1 is never compared, since the check on number runs
            // only when a Named was found.
            const int n = dynamic_cast<Named*>(source) ? dynamic_cast<Named*>(source)->number() : -1;
            // The same class as `source`, on an object of its own.
            Component* made = nullptr;
            // The class of source is known only at run time, so its typeid is compared with all
            // eighty candidates; exactly one matches, and that branch adds the component and sets
            // made. The casts to void give both branches of each conditional the same type.
            [&]<int... N>(std::integer_sequence<int, N...>) {
                ((typeid(*source) == typeid(Badge<N>) ? (void)(made = &o.AddComponent<Badge<N>>()) : (void)0), ...);
                ((typeid(*source) == typeid(Plain<N>) ? (void)(made = &o.AddComponent<Plain<N>>()) : (void)0), ...);
            }(std::make_integer_sequence<int, 40>());
            // Has to stop the test here, since check dereferences made.
            ASSERT_NE(made, nullptr);
            Named* named = o.GetComponent<Named>();
            EXPECT_EQ(named, dynamic_cast<Named*>(made));
            if (named) {
                // A virtual call through the pointer that was found: it gives the right number
                // only if the pointer really leads to the Named part of this class.
                EXPECT_EQ(named->number(), n);
            }
            EXPECT_EQ(o.GetComponent<Counted>(), dynamic_cast<Counted*>(made));
            EXPECT_EQ(o.GetComponent<const Shape>(), dynamic_cast<Shape*>(made));
            check(made);
        }
}

TEST_F(LookupTest, ComponentInChildrenAndParents) {
    // root ── a ── a1 (Circle, inactive)
    //      └─ b (Square) ── b1 (Circle)
    GameObject& root = scene.CreateObject("root");
    GameObject& a = scene.CreateObject("a", &root.transform());
    GameObject& a1 = scene.CreateObject("a1", &a.transform());
    GameObject& b = scene.CreateObject("b", &root.transform());
    GameObject& b1 = scene.CreateObject("b1", &b.transform());
    Circle& hiddenCircle = a1.AddComponent<Circle>();
    Square& square = b.AddComponent<Square>();
    Circle& circle = b1.AddComponent<Circle>();
    a1.SetActive(false);

    struct Case {
        GameObject* from;
        bool includeInactive;
        Component* want;
    };
    // From root without inactive objects the search skips a1 and reaches the circle on b1; with
    // them a1 comes first, because a's branch precedes b's. Starting at a1 itself gives null
    // without the flag, so the starting object is not exempt.
    for (const Case& c : {Case{&root, false, &circle}, Case{&root, true, &hiddenCircle}, Case{&a, false, nullptr},
                          Case{&a1, false, nullptr}, Case{&a1, true, &hiddenCircle}, Case{&b1, false, &circle}}) {
        SCOPED_TRACE(c.from->name + (c.includeInactive ? " with inactive" : ""));
        EXPECT_EQ(c.from->GetComponentInChildren<Circle>(c.includeInactive), c.want);
    }
    EXPECT_EQ(root.GetComponentInChildren<Shape>(), &square) << "depth first, in child order";
    EXPECT_EQ(circle.GetComponentInParent<Square>(), &square);
    EXPECT_EQ(circle.GetComponentInParent<Circle>(), &circle) << "the object itself first";
    // The search goes up from b through root only, so the circle below b on b1 does not count.
    EXPECT_EQ(square.GetComponentInParent<Circle>(), nullptr);
    std::vector<Circle*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all, (std::vector<Circle*>{&hiddenCircle, &circle}));
}

TEST_F(LookupTest, FindByNameAndPath) {
    GameObject& ui = scene.CreateObject("UI");
    GameObject& menu = scene.CreateObject("Menu", &ui.transform());
    GameObject& play = scene.CreateObject("Play", &menu.transform());
    GameObject& hidden = scene.CreateObject("Hidden", &ui.transform());
    hidden.SetActive(false);

    EXPECT_EQ(ui.transform().Find("Menu"), &menu.transform());
    EXPECT_EQ(ui.transform().Find("Menu/Play"), &play.transform());
    EXPECT_EQ(ui.transform().Find("Play"), nullptr) << "only direct children by plain name";
    EXPECT_EQ(ui.transform().Find("Menu/Nope"), nullptr);
    EXPECT_EQ(ui.transform().Find("Hidden"), &hidden.transform()) << "inactive children are found";
    // Unlike Find with a plain name, FindDeep goes below the direct children.
    EXPECT_EQ(ui.transform().FindDeep("Play"), &play.transform());

    // In the scene a plain name matches at any depth, while a name with a slash is followed down
    // from a root object. A leading slash makes no difference.
    EXPECT_EQ(scene.Find("Play"), &play);
    EXPECT_EQ(scene.Find("UI/Menu/Play"), &play);
    EXPECT_EQ(scene.Find("/UI/Menu"), &menu);
    EXPECT_EQ(scene.Find("Menu/Play"), nullptr) << "a path starts at a root";
    EXPECT_EQ(scene.Find("Hidden"), nullptr) << "the scene finds active objects only";
    EXPECT_EQ(scene.Find("UI/Hidden"), nullptr);
}

TEST_F(LookupTest, SendMessageReachesEveryComponent) {
    GameObject& o = scene.CreateObject("o");
    Receiver& jump = o.AddComponent<Receiver>("Jump");
    Receiver& duck = o.AddComponent<Receiver>("Duck");

    tests::LogCapture log;
    EXPECT_TRUE(o.SendMessage("Jump"));
    EXPECT_EQ(jump.calls, 1);
    EXPECT_EQ(duck.calls, 1) << "every component hears it, not only the first that handles it";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Without the option a message nobody handles logs an error that contains its name; with the
    // option it only returns false.
    EXPECT_FALSE(o.SendMessage("Fly"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Fly"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(o.SendMessage("Fly", SendMessageOptions::DontRequireReceiver));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "no receiver needed, no error";

    o.SetActive(false);
    EXPECT_FALSE(o.SendMessage("Jump", SendMessageOptions::DontRequireReceiver));
    // One call for "Jump" and two for the refused "Fly" make 3; the message sent after the
    // deactivation adds none.
    EXPECT_EQ(jump.calls, 3) << "an inactive object hears nothing";
}

}  // namespace
