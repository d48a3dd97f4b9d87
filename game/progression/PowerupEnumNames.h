#pragma once
#include "game/powerups/Helmet.h"
#include "game/powerups/PropType.h"
#include "game/progression/EnumNames.h"

namespace game {

// Name tables for the power-up enumerations that the progression records store by name. The members
// are declared with the power-ups; these lists must follow their declared order (a test compares them
// with the power-ups' own name function).

template <>
struct EnumNameTable<PropType> {
    static constexpr std::string_view names[] = {
        "doubleMultiplier", "coinmagnet",  "flypack",    "shield",  "_notset",      "headstart2000", "chest",
        "helmet",           "sprintStart", "supershoes", "letters", "scorebooster", "gem",           "springJump",
        "sprint",           "ChargeEnergy"};
};

template <>
struct EnumNameTable<Helmet::HelmAbility> {
    static constexpr std::string_view names[] = {"None",       "Jumper", "Lowrider", "HighSpeed", "Speed",
                                                 "DoubleJump", "Glider", "Teleport", "Vanity"};
};

}  // namespace game
