/*
 * Exercises a registry that holds one instance per type, made on first Get, looked up without
 * creation by Find and Has, and destroyed by Reset. The helper types log from their destructors
 * into a shared list, which exposes the order of destruction and what can still be found
 * meanwhile. The registry is static, so the fixture empties it around each test.
 */
#include "engine/core/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Services;

namespace {

std::vector<std::string> events;

struct Store {
    std::vector<std::string> saved;
};
struct Profile {
    // Saves through the older store on the way out, as a profile does.
    ~Profile() {
        Store* store = Services::Find<Store>();
        events.push_back(store ? "profile saved" : "profile lost");
        if (store) store->saved.push_back("profile");
        events.push_back(Services::Find<Profile>() ? "profile still found" : "profile gone");
    }
};
struct Stats {
    int runs = 0;
};

class ServicesTest : public ::testing::Test {
protected:
    // Reset comes first because destroying leftover services can itself append to events; clearing
    // afterwards drops those entries.
    void SetUp() override {
        Services::Reset();
        events.clear();
    }
    void TearDown() override { Services::Reset(); }
};

TEST_F(ServicesTest, OneInstanceEachMadeOnFirstUse) {
    EXPECT_EQ(Services::Find<Stats>(), nullptr);
    EXPECT_FALSE(Services::Has<Stats>());
    Stats& s = Services::Get<Stats>();
    s.runs = 3;
    EXPECT_EQ(&Services::Get<Stats>(), &s);
    EXPECT_EQ(Services::Find<Stats>(), &s);

    auto replacement = std::make_unique<Stats>();
    replacement->runs = 9;
    Services::Install(std::move(replacement));
    EXPECT_EQ(Services::Get<Stats>().runs, 9);
    // Install keeps the old object alive, so references handed out earlier stay valid until Reset.
    // After the Reset below, s dangles and must not be read.
    EXPECT_EQ(s.runs, 3) << "the replaced one lives until the reset";
    Services::Reset();
    EXPECT_FALSE(Services::Has<Stats>());
    EXPECT_EQ(Services::Get<Stats>().runs, 0);
}

TEST_F(ServicesTest, ResetDestroysNewestFirstWhileOlderOnesAreStillFound) {
    // Made first and so destroyed last, when the original Store is already gone. Its Get therefore
    // creates a new Store in the middle of the reset, with 0 entries although Profile had saved
    // one to the old Store.
    struct Recorder {
        ~Recorder() { events.push_back("store saved " + std::to_string(Services::Get<Store>().saved.size())); }
    };
    Services::Get<Recorder>();
    Services::Get<Store>();
    Services::Get<Profile>();
    Services::Reset();
    EXPECT_EQ(events, (std::vector<std::string>{"profile saved", "profile gone", "store saved 0"}))
        << "the store made again by the recorder is fresh";
    EXPECT_FALSE(Services::Has<Store>()) << "what a destructor made is gone too";
}

}  // namespace
