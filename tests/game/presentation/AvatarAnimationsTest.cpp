/*
 * Runs a character's idle cycle and its blinking frame by frame on a small hand-built model, and
 * checks where a UI anchor lands for given screen heights. The clip player sits on the model root
 * and the idle cycle and the eyes on a body below it; starting or stopping the idles starts or
 * stops the eyes too. The tests judge the cycle by the player's states and registered clips, with
 * time moving only through the frames they run. The placement table needs none of this and builds
 * a new scene for each row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "game/presentation/AvatarAnimations.h"
#include "game/presentation/CharacterScaler.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

// The clips have a name and a length but no keys, which is enough here: the tests look at which
// clip plays and for how long, not at any pose.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto c = std::make_shared<engine::AnimationClip>(name);
    c->SetLength(length);
    return c;
}

/// A clip player on the model root and the idle cycle on a body object below it.
class AvatarAnimationsTest : public tests::EngineTest {
protected:
    AvatarAnimationsTest() {
        engine::GameObject& root = scene.CreateObject("model");
        player = &root.AddComponent<engine::Animation>();
        player->playAutomatically = false;
        engine::GameObject& body = scene.CreateObject("Body", &root.transform());
        // The cycle is not handed the player, so it has to find the one on the model root above
        // it.
        idles = &body.AddComponent<AvatarAnimations>();
        eyes = &body.AddComponent<AvatarEyeAnimation>();
        eyes->closedEyes = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube, "lids", nullptr, &body.transform())
                               .GetComponent<engine::MeshRenderer>();
        idles->Breath = Clip("breath", 0.5f);
        // The null in the middle is an empty slot that the cycle must pass over without a gap or a
        // stop.
        idles->Idles = {Clip("idleA", 0.25f), nullptr, Clip("idleB", 0.25f)};
        idles->IdlesPopup = {Clip("cheer", 0.25f)};
    }
    /// The clip names played over `frames` frames, one entry per change of the playing clip.
    std::vector<std::string> Played(int frames) {
        std::vector<std::string> out;
        std::string last;
        // Each state is sampled before its frame runs, so a clip started just before the call is
        // the first entry.
        for (int i = 0; i < frames; ++i) {
            std::string now;
            // While two clips overlap in a fade, the later one in the player's list is taken as
            // the playing one.
            for (const auto& s : player->states())
                if (s->enabled && s->weight > 0) now = s->name();
            if (!now.empty() && (now != last || out.empty())) out.push_back(now);
            // An empty sample is remembered too, so a clip that stops and then starts again gives
            // two entries.
            last = now;
            Frame();
        }
        return out;
    }

    engine::Animation* player = nullptr;
    AvatarAnimations* idles = nullptr;
    AvatarEyeAnimation* eyes = nullptr;
};

TEST_F(AvatarAnimationsTest, StandardModeBreathesBetweenIdlesAfterTheStartClip) {
    idles->startClip = Clip("wave", 0.25f);
    Frame();
    idles->StartIdleAnimations();
    // 150 frames are 2.5 s. The start clip takes 0.25 s and each breath with its idle 0.75 s, so
    // fades aside about six entries come up, and five are asked for.
    const std::vector<std::string> played = Played(150);
    ASSERT_GE(played.size(), 5u);
    EXPECT_EQ(played[0], "wave");
    // After the start clip at 0, odd entries are breaths and even ones idles. Either idle will do,
    // as the order between them is not fixed here.
    for (std::size_t i = 1; i < played.size(); ++i)
        if (i % 2 == 1)
            EXPECT_EQ(played[i], "breath") << i;
        else
            EXPECT_TRUE(played[i] == "idleA" || played[i] == "idleB") << played[i] << " (empty entries are skipped)";
    EXPECT_TRUE(eyes->IsAnimating());
}

TEST_F(AvatarAnimationsTest, PopupModeNeverBreathesAndStoppingKeepsOnlyTheBreath) {
    Frame();
    idles->StartIdlePopupAnimations();
    for (const std::string& p : Played(60)) EXPECT_EQ(p, "cheer");
    idles->StopIdleAnimations();
    EXPECT_FALSE(idles->IsRunning());
    EXPECT_FALSE(eyes->IsAnimating());
    EXPECT_NE(player->GetClip("breath"), nullptr) << "the breath stays registered";
    EXPECT_EQ(player->GetClip("cheer"), nullptr);

    // Stopped with no frame in between: the idles must be unregistered even if the cycle has
    // hardly begun.
    idles->StartIdleAnimations();
    idles->StopIdleAnimations();
    EXPECT_EQ(player->GetClip("idleA"), nullptr);
    EXPECT_EQ(player->GetClip("idleB"), nullptr);
}

TEST_F(AvatarAnimationsTest, UnlockModeTurnsTheModelFiftyDegreesASecond) {
    Frame();
    idles->StartUnlockAnimations();
    // Sixty frames make one second, so the turn reads as degrees per second. The tolerance of 1 is
    // a little over one frame's turn, 50 / 60 = 0.83.
    Frame(60);
    EXPECT_NEAR(player->transform().localEulerAngles().y, 50.0f, 1.0f);
    EXPECT_EQ(player->GetClip("breath"), nullptr) << "unlock mode never breathes";
}

TEST_F(AvatarAnimationsTest, EyesCloseForABlinkAfterARandomWait) {
    eyes->closedEyes->SetEnabled(false);
    // Equal bounds take the chance out of the wait, so the blink can be timed.
    eyes->blinkWaitTimeMin = eyes->blinkWaitTimeMax = 0.5f;
    eyes->StartAnimatingEyes();
    int closedFrames = 0, firstClosed = -1;
    // The wait of 0.5 s is 30 frames and the blink of 0.1 s is 6, so 40 frames hold one whole
    // blink and end before a second could begin.
    for (int i = 0; i < 40; ++i) {
        Frame();
        if (eyes->closedEyes->enabled()) {
            ++closedFrames;
            if (firstClosed < 0) firstClosed = i;
        }
    }
    EXPECT_NEAR(firstClosed, 30, 2) << "closed from 0.5 s on";
    EXPECT_NEAR(closedFrames, 6, 1) << "for 0.1 s";
    eyes->blinkWaitTimeMax = 0.1f;  // reversed bounds: logged, and no blink
    // Sixty frames are twice the 0.5 s minimum, long enough for another blink to show if one still
    // came.
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_FALSE(eyes->closedEyes->enabled());
    }
}

/// The placements of the anchors follow the UI root's manual height.
TEST(CharacterScalerTest, PlacementsFollowTheManualHeight) {
    struct Case {
        CharacterScaler::ScaleAnchorType type;
        int height;
        engine::Vec3 position;
        float tilt;
    };
    using T = CharacterScaler::ScaleAnchorType;
    // Heights are compared with 854. For the character anchor z is the height less 450: 854 gives
    // 404 and 1136 gives 686. The game over anchor also rises by half the extra height in whole
    // numbers: 1135 is 281 more, half is 140, and 197 + 140 = 337. The tilt keeps its fraction:
    // 281 / 32 + 5 is about 13.78 degrees.
    const Case cases[] = {{T::CharacterAnchor, 854, {0, -25, 404}, -5},
                          {T::CharacterAnchor, 1136, {0, -25, 686}, -(282.0f / 56 + 5)},
                          {T::GameOverAnchor, 854, {-70, 197, 404}, -5},
                          {T::GameOverAnchor, 1135, {-70, 337, 685}, -(281.0f / 32 + 5)},
                          {T::TutorialPupupAnchor, 854, {92, 40, 474}, 0},
                          {T::CelebrationPopupAnchor, 1136, {0, 0, 0}, 0}};
    for (const Case& c : cases) {
        engine::Scene scene;
        // Made current before any object is created, and unset at the end of the row so that no
        // row leaves a dead scene behind as the current one.
        engine::Scene::SetCurrent(&scene);
        engine::UIRoot& root = scene.CreateObject("root").AddComponent<engine::UIRoot>();
        root.manualHeight = c.height;
        engine::GameObject& anchor = scene.CreateObject("anchor");
        auto& scaler = anchor.AddComponent<CharacterScaler>();
        scaler._anchorType = c.type;
        scaler._root = &root;
        scaler._camera = &scene.CreateObject("camera").AddComponent<engine::Camera>();
        scaler.SetScreenRelatedSettings();
        scaler.ScaleCharacter();
        scaler.PositionCharacter();
        scaler.RotateCharacter();
        const engine::Vec3 p = anchor.transform().localPosition();
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(p.x, c.position.x, 1e-3);
        EXPECT_NEAR(p.y, c.position.y, 1e-3);
        EXPECT_NEAR(p.z, c.position.z, 1e-3);
        float tilt = anchor.transform().localEulerAngles().x;
        // Angles can come back in the range 0 to 360, where a tilt of -5 reads as 355; taking off
        // 360 makes it comparable with the table.
        if (tilt > 180) tilt -= 360;
        EXPECT_NEAR(tilt, c.tilt, 0.05);
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
}

}  // namespace
}  // namespace game
