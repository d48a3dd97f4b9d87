#pragma once
// The building blocks of the pieces' contents besides the obstacles (PieceContents.cpp): coin layouts,
// the randomizer groups that choose among alternatives, and the roadside dressing with its activators and
// trigger zones.
#include <string>
#include <vector>

#include "game/track/EnvType.h"
#include "game/track/PieceTemplates.h"

namespace game::pieces {

using Group = PieceTemplates::Group;

/// An obstacle group (hidden as a whole when the road is cleared); with carriages, a moving train's anchor.
Group Obstacle(std::string name, engine::Vec3 position, int movingTrainCarriages = 0);
/// A group that is no obstacle, holding `children`.
Group Holder(std::string name, engine::Vec3 position, std::vector<Group> children = {});
/// A line of coins from `position` along the piece, one every `spacing` while shorter than `length`.
Group CoinLine(engine::Vec3 position, float length, float spacing = 15);
/// One coin at `position`.
Group CoinSpot(engine::Vec3 position);
/// Coins along the runner's jump arc from `position` (see `ObjJumpCurve`).
Group CoinArc(engine::Vec3 position, float curveOffset, float beginRatio, float endRatio);
/// A line of coins that comes towards the runner, meeting it at the anchor `position`.
Group MovingCoins(engine::Vec3 position, float length, float speed = 1);
/// `group` in a lane drawn at each lay among those allowed (its x is set by the draw).
Group InLane(Group group, bool left = true, bool mid = true, bool right = true);
/// The children flipped left for right, or not, at each lay.
Group Mirrored(std::string name, std::vector<Group> children);
/// One of the alternatives, drawn uniformly at each lay.
Group OneOf(std::string name, std::vector<Group> alternatives);
/// One of the listed children, drawn uniformly from the list (a child listed twice is twice as likely).
Group OneOfTargets(std::string name, std::vector<Group> children, std::vector<int> targets);
/// The child that the stretch of world the piece lies in gives (the same for every piece of a stretch).
Group ByStretch(std::string name, std::vector<Group> children);
/// A checkpoint object (a child, so that a lane selector or mirror above it moves its lane).
Group CheckPointAt(float z, int lane);
/// The roadside dressing of a straight: gears, beacons, a smoking chimney, signals, a side-run stretch, or
/// nothing, by stretch.
Group Dressing(EnvType env, float length);
/// A covered stretch with a tunnel's marker and the lane its revive checkpoint takes (`TunnelActivator`).
void MarkTunnel(Group& covered, float z0, float z1, int tunnelId);

}  // namespace game::pieces
