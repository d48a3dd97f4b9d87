/*
 * Checks three small curve functions against one table of computed and wanted values, with a small
 * tolerance for float rounding.
 */
#include <gtest/gtest.h>

#include "game/profile/pMath.h"

using game::pMath;

namespace {

TEST(pMathTest, BellLerpSquareTable) {
    struct Case {
        const char* what;
        float got, want;
    };
    // Lerp holds x to its range: 12 is 0.8 of the way from 20 to 10, which gives 80. An empty
    // range acts as a step at that point. Square goes by the fraction above the next lower whole
    // number, so -0.25 counts as 0.75 and gives 1.
    for (const Case& c : {
             // Bell is 0 outside 0 to 1 and peaks at 0.5. The 0.896 fits 3t² - 2t³ with t = 0.8,
             // twice the input.
             Case{"Bell(0.25)", pMath::Bell(0.25f), 0.5f},
             Case{"Bell(0.5)", pMath::Bell(0.5f), 1},
             Case{"Bell(0)", pMath::Bell(0), 0},
             Case{"Bell(1)", pMath::Bell(1), 0},
             Case{"Bell(-1)", pMath::Bell(-1), 0},
             Case{"Bell(2)", pMath::Bell(2), 0},
             Case{"Bell(0.75)", pMath::Bell(0.75f), 0.5f},
             Case{"Bell(0.4)", pMath::Bell(0.4f), 0.896f},
             Case{"Lerp mid", pMath::Lerp(10, 20, 15, 0, 100), 50},
             Case{"Lerp below", pMath::Lerp(10, 20, 5, 0, 100), 0},
             Case{"Lerp above", pMath::Lerp(10, 20, 25, 0, 100), 100},
             Case{"Lerp falling x", pMath::Lerp(20, 10, 12, 0, 100), 80},
             Case{"Lerp empty range below", pMath::Lerp(3, 3, 2, 5, 9), 5},
             Case{"Lerp empty range at", pMath::Lerp(3, 3, 3, 5, 9), 9},
             Case{"Square(2.5)", pMath::Square(2.5f), 1},
             Case{"Square(2.49)", pMath::Square(2.49f), 0},
             Case{"Square(0)", pMath::Square(0), 0},
             Case{"Square(-0.25)", pMath::Square(-0.25f), 1},
             Case{"Square(-0.75)", pMath::Square(-0.75f), 0},
         })
        EXPECT_NEAR(c.got, c.want, 1e-5f) << c.what;
}

}  // namespace
