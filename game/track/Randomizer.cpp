/*
 * Implements the choosers that keep one alternative per pass. Each picks an index, by a uniform
 * draw or from world z, appends that object to the caller's list and switches the others off.
 * Nothing here switches an object on; that is left to the code that receives the list.
 */
#include "game/track/Randomizer.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

void Randomizer::InitializeRandomizer() {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
}

void Randomizer::Keep(const std::vector<engine::GameObject*>& alternatives, int k,
                      std::vector<engine::GameObject*>& objects) {
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        if (static_cast<int>(i) == k)
            objects.push_back(alternatives[i]);
        else if (alternatives[i])
            alternatives[i]->SetActive(false);
    }
}

void RandomizerOne::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const auto& kids = transform().children();
    const int n = static_cast<int>(kids.size());
    // The upper bound is exclusive. With no children lastKept becomes 0 rather than staying -1,
    // although nothing is kept.
    lastKept = n > 0 ? engine::Random::RangeInt(0, n) : 0;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& child = kids[static_cast<std::size_t>(i)]->gameObject();
        if (i == lastKept)
            objects.push_back(&child);
        else
            child.SetActive(false);
    }
}

void RandomizerTarget::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const int n = static_cast<int>(Targets.size());
    lastKept = n > 0 ? engine::Random::RangeInt(0, n) : 0;
    Keep(Targets, lastKept, objects);
}

void RandomizerHold::Initialize() { startIndex = engine::Random::RangeInt(0, 21); }

int RandomizerHold::IndexFor(float z) {
    // Rounding down keeps the bands equally wide across the origin: z 6500 lies in band 2 and z -1
    // in band -1, not 0. With startIndex 0 these read table entries 2 and 20, which give
    // alternatives 2 and 3.
    const long long band = static_cast<long long>(std::floor(z / distance));
    const long long n = static_cast<long long>(randomIndices.size());
    // A remainder of the right sign: the track may lie before the origin after turns.
    const long long i = ((band + 2LL * startIndex) % n + n) % n;
    return randomIndices[static_cast<std::size_t>(i)];
}

void RandomizerHold::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const int k = IndexFor(transform().position().z);
    Keep(children, k, objects);
}

}  // namespace game
