#pragma once
#include <optional>
#include <string_view>

namespace game {

/// The kinds of track piece, persisted by member name. The order matters: several searches scan the
/// types by ascending number, and `ZMaxx` ends every scan and marks an empty type field.
enum class PieceType {
    ZForesetFlatIntro, ZMineFlatIntro, ZRockFlatIntro, ZSnowFlatIntro,
    ZForestStaight, ZForestTurnLeft, ZForestTurnRight, ZForestJunction,
    ZForestSquareTurnLeft, ZForestSquareTurnRight, ZForestSquareJunction, ZForestSlope,
    ZMineStaight, ZMineTurnLeft, ZMineTurnRight, ZMineJunction,
    ZMineSquareTurnLeft, ZMineSquareTurnRight, ZMineSquareJunction, ZMineSlope,
    ZRockStaight, ZRockTurnLeft, ZRockTurnRight, ZRockJunction,
    ZRockSquareTurnLeft, ZRockSquareTurnRight, ZRockSquareJunction, ZRockSlope,
    ZSnowStaight, ZSnowTurnLeft, ZSnowTurnRight, ZSnowJunction,
    ZSnowSquareTurnLeft, ZSnowSquareTurnRight, ZSnowSquareJunction, ZSnowSlope,
    ZForestToMine, ZForestToRock, ZForestToSnow, ZMineToForest, ZMineToRock, ZMineToSnow,
    ZRockToMine, ZRockToForest, ZRockToSnow, ZSnowToForest, ZSnowToMine, ZSnowToRock,
    Tutorial,
    SnowJetpack, SnowJetpackLanding, RockJetpack, RockJetpackLanding,
    MineJetpack, MineJetpackLanding, ForestJetpack, ForestJetpackLanding,
    ZMaxx,
};

/// Number of real types (0 to 56); `ZMaxx` is 57.
inline constexpr int kPieceTypeCount = static_cast<int>(PieceType::ZMaxx);

/// The member name exactly as persisted; "ZMaxx" for anything out of range.
std::string_view PieceTypeName(PieceType type);
/// The type of a member name (exact match, `ZMaxx` included); none for any other text.
std::optional<PieceType> ParsePieceType(std::string_view name);

}  // namespace game
