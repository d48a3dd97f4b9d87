#include "game/track/PieceSpawnPoints.h"

#include "engine/scene/GameObject.h"
#include "game/powerups/PickupTemplates.h"
#include "game/powerups/SpawnUpgrade.h"
#include "game/track/PieceContents.h"

namespace game::pieces {

PieceTemplates::Group PowerupSpot(engine::Vec3 position, bool outTunnel, bool lanes) {
    // The lane selector sits above the spawn point: the track's pass draws the spawn point apart from
    // the other randomizers.
    Group spot = Holder("SpawnUpgrade", engine::Vec3(0.0f));
    spot.dress = [outTunnel](engine::GameObject& o) {
        auto& spawn = o.AddComponent<SpawnUpgrade>();
        spawn.outTunnel = outTunnel;
        engine::Transform* t = &o.transform();
        spawn.dailyLetter = PickupTemplates::Build(PropType::letters, t);
        spawn.doubleScoreMultiplier = PickupTemplates::Build(PropType::doubleMultiplier, t);
        spawn.sprintPickup = PickupTemplates::Build(PropType::sprint, t);
        spawn.shield = PickupTemplates::Build(PropType::shield, t);
        spawn.magnetBooster = PickupTemplates::Build(PropType::coinmagnet, t);
        spawn.mysteryBox = PickupTemplates::Build(PropType::chest, t);
        spawn.gem = PickupTemplates::Build(PropType::gem, t);
    };
    return lanes ? InLane(Holder("PowerupSpot", position, {std::move(spot)})) : Holder("PowerupSpot", position, {std::move(spot)});
}

PieceTemplates::Group RideSpot(float z) {
    auto ride = [z](const char* name, PropType kind) {
        Group g = Holder(name, {0, 0, z});
        g.dress = [kind](engine::GameObject& o) { PickupTemplates::Build(kind, &o.transform()); };
        return InLane(std::move(g));
    };
    // Of twelve open stretches, two carry a jetpack and one a spring pad.
    std::vector<Group> rides = {Holder("None", engine::Vec3(0.0f)), ride("Jetpack", PropType::flypack),
                                ride("Spring", PropType::springJump)};
    std::vector<int> targets(9, 0);
    targets.insert(targets.end(), {1, 1, 2});
    // Two more carry super shoes and two a super mystery box, which no spawn point offers. They stand in
    // the middle lane: a lane drawn for them would move every later draw of the road.
    Group shoes = Holder("SuperShoes", {0, 0, z});
    shoes.dress = [](engine::GameObject& o) { PickupTemplates::Build(PropType::supershoes, &o.transform()); };
    Group box = Holder("SuperChest", {0, 0, z});
    box.dress = [](engine::GameObject& o) { PickupTemplates::BuildSuperChest(&o.transform()); };
    rides.push_back(std::move(shoes));
    rides.push_back(std::move(box));
    targets[0] = targets[1] = 3;
    targets[2] = targets[3] = 4;
    return OneOfTargets("Ride", std::move(rides), std::move(targets));
}

}  // namespace game::pieces
