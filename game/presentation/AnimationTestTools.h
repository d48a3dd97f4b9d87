#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

class TopMenuAnimations;

/// Developer tool for looking at clips on a model, drawn with the debug GUI: one clip by name
/// ("Onlyone"), or a cycle of 2 to 10 named clips cross-faded one after the other ("Recycle").
class CheckAnimation final : public engine::Component {
public:
    static constexpr std::array<const char*, 2> types{"Onlyone", "Recycle"};
    static constexpr const char* kNoClip = "The Animation has not a animtionClip.";

    /// The clip player under test: the scene value, else the first one below the object at creation.
    engine::Animation* animation = nullptr;
    int type = 0;
    int oldtype = -1;
    std::string anim = "input";
    int count = 2;
    std::vector<std::string> anims{"name1", "name2"};
    bool isPlaying = false;
    bool tip = false;
    /// Where the tool's column starts on the screen (pixels from the top left).
    float left = 0, top = 0;

    void Awake() override;
    void LateUpdate() override;
    /// One pass of the tool's widgets.
    void OnGUI();
    /// The "Recycle" cycle's starting point: false (and `tip` set) when a name has no clip.
    bool StartCycle();
    /// `anims` resized to `count`: the first names kept, new ones named "name" + index.
    void ResizeNames();

private:
    engine::Routine Cycle();
};

/// Developer tool: four buttons cross-fade the clips named like `Animations` on the component's own clip
/// player and a second one; two more start and stop the menu idle rummages.
class TestAnimation final : public engine::Component {
public:
    std::vector<std::string> Animations;
    TopMenuAnimations* topMenu = nullptr;
    engine::Animation* _other = nullptr;
    float left = 0, top = 0;

    void Start() override;
    void LateUpdate() override;
    void OnGUI();
    /// What button `index` (0 to 3) does.
    void CrossFadeBoth(std::size_t index);
    void StopRandom();

    engine::Animation* own() const { return _Animation; }

private:
    engine::Animation* _Animation = nullptr;
};

/// Scratch component: blends "fly" over "run4" on layer 1 at `weight`.
class test final : public engine::Component {
public:
    std::vector<double> list;
    std::vector<double> selected;
    std::map<double, bool> dict;
    int id = 0;
    float weight = 0.5f;

    void Awake() override;
    void Update() override;
    void SetDisable();
    /// `selected` = the entries of `list` below 5.
    void FindAll();
    /// `selected` emptied (made when missing), then the entries of `list` below 5 appended in order.
    void Find();
    void Bianli();

private:
    engine::Animation* anim_ = nullptr;
};

/// A data-asset record that nothing reads.
struct ClipData {
    ClipData(float start, std::string p, std::string property)
        : startValue(start), path(std::move(p)), propertyName(std::move(property)) {}
    float startValue = 0;
    std::string path;
    std::string propertyName;
};

struct AnimationClipData {
    std::vector<ClipData> datas;
};

}  // namespace game
