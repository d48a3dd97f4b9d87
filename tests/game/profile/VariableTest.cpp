/*
 * Tests a value that tells its listeners when it changes. Setting an equal value stays silent,
 * while FireOnChange raises the current value regardless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/Variable.h"

using game::Variable;

namespace {

TEST(VariableTest, NotifiesOnlyRealChangesAndFireOnChangeAlways) {
    Variable<bool> flag(true);
    std::vector<bool> seen;
    bool storedWhenNotified = false;
    auto c = flag.OnChange.Add([&](bool v) {
        seen.push_back(v);
        // Reading the variable from inside the callback shows whether the value was stored before
        // or after the listeners ran.
        storedWhenNotified = flag.Value();
    });

    flag.SetValue(true);
    EXPECT_TRUE(seen.empty());
    flag.FireOnChange();
    EXPECT_EQ(seen, std::vector<bool>{true});
    flag.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(storedWhenNotified);  // the new value is in place when listeners run
    flag.SetValue(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(flag.Value());
}

TEST(VariableTest, WorksForOtherValueTypes) {
    Variable<std::string> name("a");
    std::vector<std::string> seen;
    auto c = name.OnChange.Add([&](std::string v) { seen.push_back(v); });
    name.SetValue("a");
    name.SetValue("b");
    name.SetValue("b");
    EXPECT_EQ(seen, std::vector<std::string>{"b"});
    // Without an argument the value starts at zero and isn't left undetermined.
    EXPECT_EQ(Variable<int>().Value(), 0);
}

}  // namespace
