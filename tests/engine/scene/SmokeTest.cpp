/*
 * Checks that a freshly constructed scene holds no objects.
 */
#include <gtest/gtest.h>
#include "engine/scene/Scene.h"
TEST(Smoke, Builds) { engine::Scene s; EXPECT_EQ(s.objectCount(), 0u); }
