/*
 * Tests a flag that is true as long as someone holds it. The fixture's listener writes each
 * notified value into seen, so the tests check both the state and how often listeners were told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/profile/VariableBool.h"

using game::VariableBool;

namespace {

class VariableBoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        listen = squeeze.OnChange.Add([this](bool v) { seen.push_back(v); });
    }
    VariableBool squeeze;
    std::vector<bool> seen;
    engine::Connection listen;
    int a = 0, b = 0;  // two holders, told apart by address
};

TEST_F(VariableBoolTest, TrueWhileAnyHolderRemains) {
    squeeze.Add(&a);
    squeeze.Add(&b);
    // The second holder is no news to listeners: only the first Add and the last Remove flip the
    // value.
    EXPECT_EQ(seen, std::vector<bool>{true});

    squeeze.Remove(&a);
    EXPECT_TRUE(squeeze.Value());
    EXPECT_EQ(seen.size(), 1u);

    squeeze.Remove(&b);
    EXPECT_FALSE(squeeze.Value());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    squeeze.Remove(&b);  // not held: nothing
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(VariableBoolTest, AHolderCountsOnceHoweverOftenAdded) {
    squeeze.Add(&a);
    squeeze.Add(&a);
    // One Remove undoes both Adds, so holders act as a set and not as a counter.
    squeeze.Remove(&a);
    EXPECT_FALSE(squeeze.Value());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(VariableBoolTest, ClearNotifiesOnlyWhenItWasHeld) {
    squeeze.Clear();
    EXPECT_TRUE(seen.empty());
    squeeze.Add(&a);
    squeeze.Add(&b);
    squeeze.Clear();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(VariableBoolTest, FireAndNotifyRaiseTheCurrentValue) {
    squeeze.FireOnChange();
    squeeze.Add(&a);
    squeeze.NotifyOnChange();
    // The false comes from FireOnChange with no holder, the first true from Add and the second
    // from NotifyOnChange.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

}  // namespace
