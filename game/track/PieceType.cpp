/*
 * Maps piece types to their stored names and back through one table indexed by enum value.
 * PieceTypeName indexes it directly, while ParsePieceType scans it and turns the matching position
 * into the type, so both depend on the table keeping the enum's order.
 */
#include "game/track/PieceType.h"

#include <array>

namespace game {
namespace {

// Entry i names the type numbered i, so a new type goes at the same place here as in the enum. The
// spellings are stored data: correcting one would stop earlier text from parsing.
constexpr std::array<std::string_view, kPieceTypeCount + 1> kNames{
    "ZForesetFlatIntro", "ZMineFlatIntro", "ZRockFlatIntro", "ZSnowFlatIntro",
    "ZForestStaight", "ZForestTurnLeft", "ZForestTurnRight", "ZForestJunction",
    "ZForestSquareTurnLeft", "ZForestSquareTurnRight", "ZForestSquareJunction", "ZForestSlope",
    "ZMineStaight", "ZMineTurnLeft", "ZMineTurnRight", "ZMineJunction",
    "ZMineSquareTurnLeft", "ZMineSquareTurnRight", "ZMineSquareJunction", "ZMineSlope",
    "ZRockStaight", "ZRockTurnLeft", "ZRockTurnRight", "ZRockJunction",
    "ZRockSquareTurnLeft", "ZRockSquareTurnRight", "ZRockSquareJunction", "ZRockSlope",
    "ZSnowStaight", "ZSnowTurnLeft", "ZSnowTurnRight", "ZSnowJunction",
    "ZSnowSquareTurnLeft", "ZSnowSquareTurnRight", "ZSnowSquareJunction", "ZSnowSlope",
    "ZForestToMine", "ZForestToRock", "ZForestToSnow", "ZMineToForest", "ZMineToRock", "ZMineToSnow",
    "ZRockToMine", "ZRockToForest", "ZRockToSnow", "ZSnowToForest", "ZSnowToMine", "ZSnowToRock",
    "Tutorial",
    "SnowJetpack", "SnowJetpackLanding", "RockJetpack", "RockJetpackLanding",
    "MineJetpack", "MineJetpackLanding", "ForestJetpack", "ForestJetpackLanding",
    "ZMaxx",
};

}  // namespace

std::string_view PieceTypeName(PieceType type) {
    const int i = static_cast<int>(type);
    // The extra entry makes 57 a valid index, so ZMaxx is looked up directly; -1 or 58 falls back
    // to the last entry, the same name.
    return i >= 0 && i <= kPieceTypeCount ? kNames[static_cast<std::size_t>(i)] : kNames.back();
}

std::optional<PieceType> ParsePieceType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<PieceType>(i);
    return std::nullopt;
}

}  // namespace game
