#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Scene.h"

namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// A player resolves its tracks' paths walking on from the names the path before shared with it. Whatever
// that path was, each track must drive what Transform::Find gives for its own path, and nothing else; also
// after a rename has changed what a path names.
TEST(AnimationPathsTest, EachTrackDrivesWhatItsPathNamesWhateverPathCameBefore) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    GameObject& root = scene.CreateObject("root");
    std::vector<GameObject*> all;
    auto make = [&](const char* name, GameObject& parent) -> GameObject& {
        all.push_back(&scene.CreateObject(name, &parent.transform()));
        return *all.back();
    };
    GameObject& a = make("A", root);
    GameObject& firstB = make("B", a);
    make("C", firstB);
    GameObject& secondB = make("B", a);  // named as its elder sibling: a path finds the first
    make("C", secondB);
    make("D", secondB);
    GameObject& b2 = make("B2", a);
    make("C", b2);
    GameObject& e = make("E", root);
    make("C", e);

    // Neighbours share leading names, differ in the middle, or differ only past a name that does not resolve.
    const std::vector<std::string_view> paths{"A/B/C", "A/B2/C", "E/C", "A/B/D", "A/B", "E",    "A/B2",
                                         "A/Q/C", "A//C",   "A/B/C/D", "A",  "A/B/C/", "B"};
    auto clip = std::make_shared<AnimationClip>("pose");
    for (std::size_t i = 0; i < paths.size(); ++i)
        clip->AddPositionKey(paths[i], 0, Vec3(static_cast<float>(i + 1), 0, 0));
    auto& anim = root.AddComponent<engine::Animation>();
    anim.AddClip(clip, "pose");
    anim.Play("pose");

    for (int stage = 0; stage < 2; ++stage) {  // as made, then with the first B renamed
        for (GameObject* o : all) o->transform().SetLocalPosition(Vec3(0.0f));
        anim.Sample();
        for (GameObject* o : all) {
            // Tracks naming one object share it evenly ("A/B/C/" names what "A/B/C" does).
            float sum = 0;
            int count = 0;
            for (std::size_t i = 0; i < paths.size(); ++i)
                if (root.transform().Find(paths[i]) == &o->transform()) {
                    sum += static_cast<float>(i + 1);
                    ++count;
                }
            const float expected = count ? sum / static_cast<float>(count) : 0.0f;
            EXPECT_FLOAT_EQ(o->transform().localPosition().x, expected) << "stage " << stage << ", " << o->name;
        }
        firstB.name.assign(1, 'Z');
    }
    scene.Clear();
    engine::Scene::SetCurrent(nullptr);
}

}  // namespace
