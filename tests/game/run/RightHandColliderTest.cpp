/*
 * Checks that the high-five collider stays switched off until it is enabled, then hangs on the
 * model's right-hand bone and turns pointer presses into pressed and released events. The first
 * three tests build a bare scene in which a stub model supplies just the hand, so placement and
 * presses can be checked without a real character. The last test takes the collider that the
 * runner's own model carries in the game scene and checks that it is wired the same way.
 */
#include "game/run/RightHandCollider.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PointerScene.h"

namespace game {
namespace {

using engine::Vec3;

/// A model that is only a right hand.
class HandOnly final : public ICharacterModel {
public:
    // The bone is borrowed: the scene owns it, so the stub must not be used once the scene's
    // objects are gone.
    explicit HandOnly(engine::Transform* hand) : hand_(hand) {}
    engine::Transform* BoneHead() const override { return nullptr; }
    engine::Transform* BoneHelmet() const override { return nullptr; }
    engine::Transform* BoneRightHand() const override { return hand_; }
    bool GetIsGirl() const override { return false; }
    void SetIsGirl(bool) override {}

private:
    engine::Transform* hand_;
};

class RightHandColliderTest : public tests::PointerScene {
protected:
    RightHandColliderTest() {
        // The hand 20 ahead of the camera, turned and scaled, as a bone in a posed model is.
        engine::GameObject& arm = scene.CreateObject("Arm");
        arm.transform().SetPosition({0, 0, 20});
        arm.transform().SetEulerAngles({0, 90, 30});
        arm.transform().SetLocalScale(Vec3(2.0f));
        hand = &scene.CreateObject("HandR", &arm.transform()).transform();
        model = std::make_unique<HandOnly>(hand);
        engine::GameObject& o = scene.CreateObject("RightHandCollider");
        // A pose unlike the one expected after Enable(), so a position, rotation or scale left
        // over from here would fail the first test.
        o.transform().SetPosition({50, 7, -3});
        o.transform().SetEulerAngles({10, 20, 30});
        o.transform().SetLocalScale({3, 1, 2});
        o.AddComponent<engine::SphereCollider>().SetRadius(1.5f);
        collider = &o.AddComponent<RightHandCollider>();
        collider->_characterModel = model.get();
    }
    engine::Transform* hand = nullptr;
    std::unique_ptr<HandOnly> model;
    RightHandCollider* collider = nullptr;
};

TEST_F(RightHandColliderTest, ItStaysOffUntilEnabledAndThenRidesOnTheRightHand) {
    // Nothing in the fixture switches the object off; adding the component has already done so.
    EXPECT_FALSE(collider->gameObject().activeSelf());
    collider->Enable();
    const engine::Transform& t = collider->transform();
    EXPECT_TRUE(collider->gameObject().activeInHierarchy());
    EXPECT_EQ(t.parent(), hand);
    // Local to the hand: under the arm's scale of 2 the offset of 0.8 comes to 1.6 world units.
    EXPECT_EQ(t.localPosition(), Vec3(0.8f, 0, 0));
    EXPECT_EQ(t.localRotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(t.localScale(), Vec3(1.0f));
}

TEST_F(RightHandColliderTest, WithoutAModelItSwitchesOnWhereItIsAndSaysWhy) {
    tests::LogCapture logs;
    collider->_characterModel = nullptr;
    collider->Enable();
    EXPECT_TRUE(collider->gameObject().activeSelf());
    // The object was created at the scene's root and stays there, since there is no hand to attach
    // it to.
    EXPECT_EQ(collider->transform().parent(), nullptr);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "RightHandCollider"));
}

TEST_F(RightHandColliderTest, APressOnItsColliderIsAHighFiveAndTheReleaseEndsIt) {
    int pressed = 0, released = 0;
    engine::Connection p = collider->OnHi5Pressed.Add([&] { ++pressed; });
    engine::Connection r = collider->OnHi5Released.Add([&] { ++released; });
    // Switched off, it is not there to be pressed.
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(pressed, 0);

    collider->Enable();
    Press(kCentre);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 0);
    // The release is away from the hand, yet it still ends the high five that began on it.
    Release({10, 10});
    EXPECT_EQ(released, 1);
    Press({10, 10});
    Release({10, 10});
    EXPECT_EQ(pressed, 1) << "a press beside the hand";

    // Without listeners a press is simply heard and dropped.
    p.Reset();
    r.Reset();
    Press(kCentre);
    Release(kCentre);
    // One press and one release from the enabled round; a count from the press beside the hand or
    // after the resets would raise the sum.
    EXPECT_EQ(pressed + released, 2);
}

using RunnersHandTest = testing::GameSceneTest;

TEST_F(RunnersHandTest, TheRunnersModelCarriesAHandColliderThatWaitsForItsEnable) {
    Frames(1);
    CharacterModel* model = CharacterRendering::Instance()->CharacterModel();
    ASSERT_NE(model, nullptr);
    // The argument lets the search reach inactive objects, and the collider's object is still
    // switched off here.
    RightHandCollider* hi5 = model->GetComponentInChildren<RightHandCollider>(true);
    ASSERT_NE(hi5, nullptr);
    EXPECT_FALSE(hi5->gameObject().activeSelf());
    EXPECT_EQ(hi5->_characterModel, model);
    hi5->Enable();
    EXPECT_EQ(hi5->transform().parent(), model->BoneRightHand());
    EXPECT_TRUE(hi5->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
