#pragma once
// What each character of the model looks like: the parts of its jointed figure, its outfits (one per
// theme, theme 0 first) and their colours. The figure is built from these by `CharacterFigure`.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace game::figure {

/// The figure's joints, in the order of the model's bone list.
enum Bone { Hips, Spine, Chest, Head, ArmL, ForearmL, HandL, ArmR, ForearmR, HandR, LegL, ShinL, FootL, LegR, ShinR, FootR, kBones };

/// Colour slots of an outfit's palette (one texel each in the outfit's palette picture).
enum Slot { Skin, Hair, Shirt, Pants, Shoes, Accent, Dark, Light, kSlots };

/// A box of the figure, bound to one joint: its centre relative to the joint at rest, its size and
/// colour slot.
struct Part {
    Bone bone;
    engine::Vec3 center;
    engine::Vec3 size;
    Slot slot;
};

struct Outfit {
    std::array<engine::Vec4, kSlots> palette;
    /// Parts only this outfit shows (caps, backpacks, shells ...).
    std::vector<Part> parts;
};

struct CharacterLook {
    /// The variant's name: the catalogue's model name of the character.
    std::string modelName;
    bool isGirl = false;
    /// The body, the same in every outfit.
    std::vector<Part> body;
    /// Theme n is outfit n.
    std::vector<Outfit> outfits;
};

/// Every character's look, in catalogue type order.
const std::vector<CharacterLook>& CharacterLooks();

/// Where each joint sits relative to its parent at rest, and its parent (-1: the model root).
struct JointRest {
    const char* name;
    int parent;
    engine::Vec3 local;
};
const std::array<JointRest, kBones>& Skeleton();

}  // namespace game::figure
