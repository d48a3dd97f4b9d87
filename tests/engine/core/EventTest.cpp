#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Connection;
using engine::ConnectionSet;
using engine::Event;
using testing::ElementsAre;

namespace {

TEST(EventTest, AddRemoveReplaceAndTheLastResult) {
    Event<int(int)> ev;
    EXPECT_EQ(ev.Raise(1), std::nullopt) << "no listener, no result";
    std::vector<std::string> calls;
    Connection a = ev.Add([&](int x) {
        calls.push_back("a" + std::to_string(x));
        return x + 1;
    });
    Connection b = ev.Add([&](int x) {
        calls.push_back("b" + std::to_string(x));
        return x * 10;
    });
    EXPECT_EQ(ev.Raise(2), 20) << "the last listener's result";
    EXPECT_THAT(calls, ElementsAre("a2", "b2"));
    EXPECT_EQ(ev.Count(), 2u);

    ev.Remove(b);
    EXPECT_FALSE(b.Connected());
    EXPECT_EQ(ev(3), 4);

    Connection c = ev.Replace([&](int) { return -1; });
    EXPECT_FALSE(a.Connected()) << "replaced";
    EXPECT_TRUE(c.Connected());
    EXPECT_EQ(ev.Raise(0), -1);
    EXPECT_EQ(ev.Count(), 1u);
    ev.Clear();
    EXPECT_TRUE(ev.Empty());
    EXPECT_FALSE(c.Connected());
}

TEST(EventTest, SubscriptionsEndWithTheirOwner) {
    Event<void()> ev;
    int calls = 0;
    {
        Connection scoped = ev.Add([&] { ++calls; });
        ConnectionSet set;
        set += ev.Add([&] { ++calls; });
        set.Add(ev.Add([&] { ++calls; }));
        ev.Raise();
        EXPECT_EQ(calls, 3);
    }
    ev.Raise();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(ev.Empty());

    Connection released = ev.Add([&] { ++calls; });
    released.Release();
    ev.AddForever([&] { ++calls; });
    ev.Raise();
    EXPECT_EQ(calls, 5) << "released and forever listeners stay";

    Connection moved = ev.Add([&] { ++calls; });
    Connection target = std::move(moved);
    EXPECT_FALSE(moved.Connected());
    target = Connection();
    ev.Raise();
    EXPECT_EQ(calls, 7) << "assigning over a connection ends it";

    // The event may die first.
    Connection outlives;
    {
        Event<void()> shortLived;
        outlives = shortLived.Add([] {});
    }
    EXPECT_FALSE(outlives.Connected());
    outlives.Reset();
}

// Listeners added during a raise are first called by the next raise; removed ones are not called after
// their removal, even later in the same raise.
TEST(EventTest, RaisingWalksASnapshot) {
    Event<void()> ev;
    std::vector<std::string> calls;
    Connection second, added;
    Connection first = ev.Add([&] {
        calls.push_back("first");
        second.Reset();
        if (!added.Connected()) added = ev.Add([&] { calls.push_back("added"); });
    });
    second = ev.Add([&] { calls.push_back("second"); });
    ev.Raise();
    EXPECT_THAT(calls, ElementsAre("first"));
    calls.clear();
    ev.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

// A listener that changes the listeners and then still reads its own captures: the sanitizer build
// catches a listener moved or destroyed under its own feet.
TEST(EventTest, AListenerMayChangeTheEventFromInsideItsCall) {
    Event<void()> ev;
    std::vector<Connection> extra;
    std::string seen;
    // Two references: small enough to live inside the function object itself, so a listener list that
    // moved its functions when it grows would move this one while it runs.
    Connection grower = ev.Add([&ev, &extra] {
        for (int i = 0; i < 64; ++i) extra.push_back(ev.Add([] {}));
    });
    // A capture on the heap, which a clear that destroyed functions at once would free while it runs.
    Connection clearer = ev.Add([&ev, &seen, tag = std::string("clearer")] {
        ev.Clear();
        seen += tag;
    });
    ev.Raise();
    EXPECT_EQ(extra.size(), 64u);
    EXPECT_EQ(seen, "clearer");
    EXPECT_TRUE(ev.Empty());

    // Raising from inside a raise, and a replace from inside.
    int depth = 0, calls = 0;
    Connection nested = ev.Add([&] {
        ++calls;
        if (++depth < 3) ev.Raise();
    });
    ev.Raise();
    EXPECT_EQ(calls, 3);
    Connection replacement;
    Connection replacer = ev.Add([&] { replacement = ev.Replace([&] { ++calls; }); });
    calls = 0;
    depth = 5;
    ev.Raise();
    EXPECT_EQ(calls, 1) << "the nested listener ran, the replacement waits for the next raise";
    ev.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, AListenerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<void(int)> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    Connection killer = owner->changed.Add([&](int) { owner.reset(); });
    Connection later = owner->changed.Add([&](int v) { after = v; });
    owner->changed.Raise(7);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 7) << "the raise finishes over its snapshot";
    EXPECT_FALSE(later.Connected());
}

TEST(EventTest, AThrowingListenerLeavesTheEventUsable) {
    Event<void()> ev;
    auto token = std::make_shared<int>(0);
    Connection holder = ev.Add([token] {});
    Connection thrower = ev.Add([] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(ev.Raise(), std::runtime_error);
    holder.Reset();
    thrower.Reset();
    EXPECT_EQ(token.use_count(), 1) << "a removed listener is released once no raise is running";
    int calls = 0;
    Connection next = ev.Add([&] { ++calls; });
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

// Listeners come and go at every lay and drop: each new one must be a subscription of its own, never
// reached through a connection of one removed before it, and a removed one's captures go at its removal.
TEST(EventTest, ListenersAddedAfterRemovalsAreSubscriptionsOfTheirOwn) {
    Event<void()> ev;
    std::string calls;
    auto token = std::make_shared<int>(0);
    Connection first = ev.Add([token, &calls] { calls += "1"; });
    Connection cleared = ev.Add([&calls] { calls += "2"; });
    first.Reset();
    EXPECT_EQ(token.use_count(), 1) << "the removed listener's captures are released";
    ev.Clear();
    Connection third = ev.Add([&calls] { calls += "3"; });
    Connection fourth = ev.Add([&calls] { calls += "4"; });
    EXPECT_FALSE(cleared.Connected()) << "an old connection does not see the listener in its room";
    cleared.Reset();
    first.Reset();
    ev.Raise();
    EXPECT_EQ(calls, "34") << "resetting old connections ends no new subscription";
    EXPECT_TRUE(third.Connected());

    // A listener whose captures subscribe anew when they are destroyed (a connection owner that re-arms).
    struct Rearm {
        Event<void()>* ev;
        std::string* calls;
        std::vector<Connection>* made;
        ~Rearm() { made->push_back(ev->Add([c = calls] { *c += "r"; })); }
    };
    std::vector<Connection> made;
    std::shared_ptr<Rearm> rearm(new Rearm{&ev, &calls, &made});
    Connection once = ev.Add([rearm] {});
    rearm.reset();
    once.Reset();
    ASSERT_EQ(made.size(), 1u);
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, "34r");
}

}  // namespace
