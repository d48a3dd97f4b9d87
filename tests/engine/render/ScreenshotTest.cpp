/*
 * Steps the clock by hand to check when screenshot requests fall due. The default request is due
 * at the first frame and the one with delay 3 at the third, where the headless render uses it up
 * and logs a warning naming the file.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(ScreenshotTest, RequestsFallDueAtTheirFrameAndHeadlessDropsThemWithAWarning) {
    engine::Time::Reset();
    engine::Screenshot::Request("later.png", 3);
    engine::Screenshot::Request("now.png");
    engine::Time::BeginFrame(0);
    EXPECT_EQ(engine::Screenshot::TakeRequests(), std::vector<std::string>{"now.png"});
    engine::Time::BeginFrame(0);
    EXPECT_TRUE(engine::Screenshot::TakeRequests().empty());
    EXPECT_TRUE(engine::Screenshot::pending());

    engine::Time::BeginFrame(0);
    tests::LogCapture log;
    engine::Scene scene;
    engine::HeadlessRenderer().Render(scene);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "later.png"));
    EXPECT_FALSE(engine::Screenshot::pending());
    engine::Time::Reset();
}

}  // namespace
