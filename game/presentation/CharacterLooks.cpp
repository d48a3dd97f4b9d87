/*
 * Builds the fixed tables that describe how each character looks. MakeLooks puts a look together
 * from a list of boxes made by Body, one palette per theme made by Palette, and the extra parts
 * named below. A box names a colour slot, not a colour, so one body serves all of a character's
 * outfits and only the palette changes. Box centres are measured from the joints that Skeleton
 * lists, so moving a joint there moves the boxes bound to it and to the joints below it. Both
 * tables are made on first use and then shared.
 */
#include "game/presentation/CharacterLooks.h"

namespace game::figure {

namespace {

using engine::Vec3;
using engine::Vec4;

// Picks the boxes Body adds to the head after the common ones. None adds nothing, and Hood wraps
// the head in a box that uses the hair slot.
enum class Hairdo { Short, Spiky, Ponytail, Long, Hood, Bun, None };

// The measures that differ between bodies. The defaults are the plain build, which MakeLooks takes
// with empty braces; the other builds fill the fields by position, so their order matters.
struct Build {
    // Sets the chest box's width only. The arm joints come from Skeleton and stay at x = -6.5 and
    // 6.5 whatever the width.
    float shoulders = 10.5f;  // torso width
    // The box is centred on the joint, so 5.6 puts its front face at z = 2.8 and its back at -2.8.
    // The chest parts that outfits add have fixed centres and do not follow this value.
    float chestDepth = 5.6f;
    float arm = 3.2f;  // upper-arm thickness
    // Only narrows the spine box, from 8.6 to 7.8. The look's own isGirl flag is given separately
    // in MakeLooks, so keep the two in step.
    bool girl = false;
};

// Returns the twenty common boxes followed by those of the hairdo.
std::vector<Part> Body(const Build& b, Hairdo hair) {
    // Limb boxes run slightly past the next joint so that no gap opens there: the upper leg is
    // centred at -4.7 and 9.8 long, so it ends at -9.6, while the shin joint sits at -9.5. The
    // eyes and mouth reach z = 3.87, just in front of the face at 3.7.
    std::vector<Part> p{
        {Hips, {0, -0.5f, 0}, {9.0f, 5.0f, 5.4f}, Pants},
        {Spine, {0, 3.5f, 0}, {b.girl ? 7.8f : 8.6f, 7.0f, 5.0f}, Shirt},
        {Chest, {0, 3.4f, 0}, {b.shoulders, 7.6f, b.chestDepth}, Shirt},
        {Chest, {0, 7.4f, 0}, {3.0f, 1.8f, 3.0f}, Skin},
        {Head, {0, 3.8f, 0.2f}, {7.0f, 7.6f, 7.0f}, Skin},
        {Head, {-1.6f, 4.3f, 3.72f}, {1.3f, 1.7f, 0.3f}, Dark},
        {Head, {1.6f, 4.3f, 3.72f}, {1.3f, 1.7f, 0.3f}, Dark},
        {Head, {0, 1.9f, 3.72f}, {2.4f, 0.6f, 0.3f}, Dark},
        {ArmL, {0, -3.6f, 0}, {b.arm, 7.8f, b.arm}, Shirt},
        {ForearmL, {0, -3.3f, 0}, {2.7f, 6.8f, 2.7f}, Skin},
        {HandL, {0, -1.3f, 0.2f}, {3.0f, 3.0f, 3.0f}, Skin},
        {ArmR, {0, -3.6f, 0}, {b.arm, 7.8f, b.arm}, Shirt},
        {ForearmR, {0, -3.3f, 0}, {2.7f, 6.8f, 2.7f}, Skin},
        {HandR, {0, -1.3f, 0.2f}, {3.0f, 3.0f, 3.0f}, Skin},
        {LegL, {0, -4.7f, 0}, {4.0f, 9.8f, 4.2f}, Pants},
        {ShinL, {0, -4.7f, 0}, {3.6f, 9.6f, 3.8f}, Pants},
        {FootL, {0, 0.7f, 1.0f}, {4.0f, 2.6f, 7.0f}, Shoes},
        {LegR, {0, -4.7f, 0}, {4.0f, 9.8f, 4.2f}, Pants},
        {ShinR, {0, -4.7f, 0}, {3.6f, 9.6f, 3.8f}, Pants},
        {FootR, {0, 0.7f, 1.0f}, {4.0f, 2.6f, 7.0f}, Shoes},
    };
    auto add = [&p](Part part) { p.push_back(part); };
    // The head's top is at y = 7.6 and this box spans 7.0 to 8.8, so it sits over the crown and
    // overhangs each side by 0.3.
    const Part cap{Head, {0, 7.9f, -0.2f}, {7.6f, 1.8f, 7.6f}, Hair};
    // Covers the back of the head from y = 2.2 to 7.4, overlapping the cap box, which starts at
    // 7.0.
    const Part back{Head, {0, 4.8f, -3.4f}, {7.6f, 5.2f, 1.4f}, Hair};
    switch (hair) {
        case Hairdo::Short:
            add(cap);
            add(back);
            break;
        case Hairdo::Spiky:
            add(cap);
            add(back);
            // Each spike starts at y = 8.3, sunk 0.5 into the cap box, whose top is 8.8. At 1.8
            // wide and 2.4 apart they leave gaps of 0.6.
            for (float x : {-2.4f, 0.0f, 2.4f}) add({Head, {x, 9.6f, -0.4f}, {1.8f, 2.6f, 1.8f}, Hair});
            break;
        case Hairdo::Ponytail:
            add(cap);
            add(back);
            // Reaches forward to z = -3.7, into the back box that ends at -4.1, so the tail stays
            // attached.
            add({Head, {0, 4.0f, -4.9f}, {2.4f, 7.0f, 2.4f}, Hair});
            // The hair tie uses the accent slot, so it changes with the outfit, and it is wider
            // than the tail so that it shows around it.
            add({Head, {0, 7.0f, -4.5f}, {2.8f, 1.2f, 2.8f}, Accent});
            break;
        case Hairdo::Long:
            add(cap);
            // Takes the place of the shorter back box and hangs to y = -2.4, below the head joint.
            // It is bound to the head alone, so it turns with it stiffly.
            add({Head, {0, 2.6f, -3.6f}, {7.8f, 10.0f, 1.6f}, Hair});
            add({Head, {-3.7f, 4.2f, -0.6f}, {0.8f, 6.4f, 5.2f}, Hair});
            add({Head, {3.7f, 4.2f, -0.6f}, {0.8f, 6.4f, 5.2f}, Hair});
            break;
        case Hairdo::Bun:
            add(cap);
            add(back);
            // Starts at y = 8.1, below the cap box's top at 8.8, so the bun does not float.
            add({Head, {0, 9.6f, -1.4f}, {3.4f, 3.0f, 3.4f}, Hair});
            break;
        case Hairdo::Hood:
            // The front ends at z = 3.5, short of the face at 3.7, so the hood closes round the
            // head but leaves the face visible.
            add({Head, {0, 5.2f, -0.4f}, {7.8f, 6.0f, 7.8f}, Hair});
            add({Head, {0, 5.6f, 3.55f}, {7.8f, 1.3f, 0.4f}, Accent});
            break;
        case Hairdo::None:
            break;
    }
    return p;
}

// The result must follow the order of Slot, since a part's slot is its index here. The last two
// entries, Dark and Light, are the same in every outfit. All six arguments have one type, so two
// swapped colours still compile.
std::array<Vec4, kSlots> Palette(Vec4 skin, Vec4 hair, Vec4 shirt, Vec4 pants, Vec4 shoes, Vec4 accent) {
    return {skin, hair, shirt, pants, shoes, accent, Vec4(0.10f, 0.09f, 0.12f, 1), Vec4(0.97f, 0.97f, 0.95f, 1)};
}

// Skins and hair colours.
const Vec4 kLight{0.98f, 0.80f, 0.66f, 1}, kTan{0.86f, 0.64f, 0.46f, 1}, kBrown{0.55f, 0.36f, 0.24f, 1};
const Vec4 kDarkHair{0.22f, 0.14f, 0.09f, 1}, kBlack{0.09f, 0.08f, 0.10f, 1}, kRedHair{0.80f, 0.30f, 0.12f, 1};
const Vec4 kBlond{0.95f, 0.80f, 0.35f, 1};

// The parts outfits add.
const Part kBackpack{Chest, {0, 2.6f, -4.3f}, {7.0f, 7.6f, 3.0f}, Accent};
// Wider than the hair's cap box (8.0 against 7.6) and higher (9.6 against 8.8), so it sits over
// the hair.
const Part kCapTop{Head, {0, 8.7f, 0.3f}, {8.0f, 1.8f, 8.0f}, Accent};
// Spans z = 3.2 to 6.4 and so starts inside the cap, which ends at 4.3.
const Part kCapBrim{Head, {0, 7.9f, 4.8f}, {7.0f, 0.7f, 3.2f}, Accent};
const Part kScarf{Chest, {0, 6.6f, 0}, {8.6f, 1.9f, 6.6f}, Accent};
// Stands 0.2 proud of the hips box on each side (9.4 against 9.0, 5.8 against 5.4); equal sizes
// would put the faces in the same plane.
const Part kBelt{Hips, {0, 1.5f, 0}, {9.4f, 1.3f, 5.8f}, Dark};
const Part kStripe{Chest, {0, 3.6f, 2.95f}, {10.6f, 1.8f, 0.3f}, Accent};
const Part kBadge{Chest, {0, 4.2f, 2.95f}, {2.6f, 2.6f, 0.3f}, Light};
// Bound to the forearm, not the hand, so bending the wrist leaves it in place.
const Part kWristL{ForearmL, {0, -5.6f, 0}, {3.0f, 1.4f, 3.0f}, Accent};
const Part kWristR{ForearmR, {0, -5.6f, 0}, {3.0f, 1.4f, 3.0f}, Accent};
// Hangs below the chest box but is bound to the chest alone, so it stays rigid when the spine
// bends.
const Part kShell{Chest, {0, 1.8f, -4.6f}, {11.0f, 11.0f, 3.6f}, Accent};
const Part kNose{Head, {0, 3.4f, 3.95f}, {1.8f, 1.8f, 1.4f}, Accent};
const Part kHatLow{Head, {0, 8.6f, 0}, {6.0f, 1.8f, 6.0f}, Accent};
const Part kHatMid{Head, {0, 10.3f, 0}, {4.0f, 1.8f, 4.0f}, Light};
const Part kHatTop{Head, {0, 11.8f, 0}, {2.0f, 1.4f, 2.0f}, Accent};
const Part kHeadband{Head, {0, 6.4f, 0}, {7.4f, 1.4f, 7.4f}, Accent};
const Part kBandTailL{Head, {-1.0f, 6.0f, -4.4f}, {1.0f, 3.6f, 0.6f}, Accent};
// Bound to the hips, so the legs swing beneath it without moving it.
const Part kSkirt{Hips, {0, -2.6f, 0}, {10.4f, 3.2f, 6.6f}, Accent};
// Bound to the upper arms, so the pads rise with them.
const Part kShoulderL{ArmL, {0, -0.6f, 0}, {4.2f, 2.4f, 4.0f}, Accent};
const Part kShoulderR{ArmR, {0, -0.6f, 0}, {4.2f, 2.4f, 4.0f}, Accent};
const Part kNumber{Chest, {0, 3.8f, 3.0f}, {3.6f, 3.6f, 0.3f}, Light};

// Each entry gives the name, the girl flag, the body and then the outfits. An outfit's place in
// its list is its theme index, so inserting one in the middle renumbers those after it.
std::vector<CharacterLook> MakeLooks() {
    const Build boy{}, girl{9.6f, 5.2f, 2.9f, true}, strong{13.5f, 6.6f, 4.2f, false};
    std::vector<CharacterLook> looks;
    looks.push_back({"slick", false, Body(boy, Hairdo::Short),
                     {{Palette(kTan, kDarkHair, {0.90f, 0.16f, 0.14f, 1}, {0.16f, 0.22f, 0.48f, 1},
                               {0.96f, 0.96f, 0.94f, 1}, {0.98f, 0.78f, 0.10f, 1}),
                       {kCapTop, kCapBrim, kBackpack}},
                      {Palette(kTan, kDarkHair, {0.20f, 0.68f, 0.24f, 1}, {0.30f, 0.30f, 0.34f, 1},
                               {0.95f, 0.55f, 0.10f, 1}, {0.98f, 0.92f, 0.20f, 1}),
                       {kBackpack, kStripe}},
                      {Palette(kTan, kDarkHair, {0.86f, 0.10f, 0.12f, 1}, {0.86f, 0.10f, 0.12f, 1},
                               {0.12f, 0.12f, 0.14f, 1}, {0.97f, 0.97f, 0.95f, 1}),
                       {kCapTop, kCapBrim, kStripe}}}});
    // Two outfits only, so the valid themes are 0 and 1. The hair colour belongs to the palette
    // and changes with the theme too.
    looks.push_back({"darcy", true, Body(girl, Hairdo::Ponytail),
                     {{Palette(kLight, kBlond, {0.62f, 0.24f, 0.78f, 1}, {0.12f, 0.12f, 0.18f, 1},
                               {0.98f, 0.42f, 0.66f, 1}, {0.98f, 0.42f, 0.66f, 1}),
                       {kWristL, kWristR}},
                      {Palette(kLight, kBlack, {0.14f, 0.12f, 0.20f, 1}, {0.10f, 0.10f, 0.12f, 1},
                               {0.60f, 0.10f, 0.70f, 1}, {0.70f, 0.16f, 0.86f, 1}),
                       {kScarf, kWristL, kWristR}}}});
    looks.push_back({"tricky", true, Body(girl, Hairdo::Bun),
                     {{Palette(kLight, kRedHair, {0.10f, 0.62f, 0.52f, 1}, {0.20f, 0.24f, 0.50f, 1},
                               {0.96f, 0.86f, 0.20f, 1}, {0.96f, 0.86f, 0.20f, 1}),
                       {kSkirt, kBackpack}},
                      {Palette(kLight, kRedHair, {0.16f, 0.16f, 0.22f, 1}, {0.10f, 0.10f, 0.14f, 1},
                               {0.85f, 0.15f, 0.20f, 1}, {0.85f, 0.15f, 0.20f, 1}),
                       {kSkirt}},
                      {Palette(kLight, kRedHair, {0.18f, 0.36f, 0.86f, 1}, {0.96f, 0.96f, 0.94f, 1},
                               {0.96f, 0.80f, 0.10f, 1}, {0.98f, 0.86f, 0.16f, 1}),
                       {kSkirt, kBadge}}}});
    looks.push_back({"clown", false, Body(boy, Hairdo::Spiky),
                     {{Palette({0.98f, 0.95f, 0.92f, 1}, {0.95f, 0.45f, 0.10f, 1}, {0.96f, 0.82f, 0.12f, 1},
                               {0.16f, 0.42f, 0.88f, 1}, {0.90f, 0.14f, 0.14f, 1}, {0.92f, 0.12f, 0.14f, 1}),
                       {kNose, kHatLow, kHatMid, kHatTop}},
                      {Palette({0.98f, 0.95f, 0.92f, 1}, {0.30f, 0.80f, 0.30f, 1}, {0.92f, 0.20f, 0.60f, 1},
                               {0.95f, 0.85f, 0.15f, 1}, {0.20f, 0.50f, 0.90f, 1}, {0.92f, 0.12f, 0.14f, 1}),
                       {kNose, kShoulderL, kShoulderR}},
                      {Palette({0.98f, 0.95f, 0.92f, 1}, {0.60f, 0.20f, 0.80f, 1}, {0.15f, 0.70f, 0.70f, 1},
                               {0.90f, 0.14f, 0.14f, 1}, {0.96f, 0.82f, 0.12f, 1}, {0.92f, 0.12f, 0.14f, 1}),
                       {kNose, kHatLow, kHatMid, kHatTop, kStripe}}}});
    // The belt uses the fixed Dark slot and looks the same in both themes, while the wristbands
    // and the stripe take the accent colour.
    looks.push_back({"spike", false, Body(boy, Hairdo::Spiky),
                     {{Palette(kBrown, kBlack, {0.98f, 0.52f, 0.08f, 1}, {0.22f, 0.20f, 0.22f, 1},
                               {0.16f, 0.60f, 0.92f, 1}, {0.16f, 0.60f, 0.92f, 1}),
                       {kWristL, kWristR, kBelt}},
                      {Palette(kBrown, kBlack, {0.96f, 0.96f, 0.94f, 1}, {0.18f, 0.30f, 0.62f, 1},
                               {0.92f, 0.20f, 0.16f, 1}, {0.92f, 0.20f, 0.16f, 1}),
                       {kStripe, kBelt}}}});
    // Hair and shirt get the same colour in each theme, so the hood looks like part of the top.
    looks.push_back({"yutani", false, Body(boy, Hairdo::Hood),
                     {{Palette(kLight, {0.14f, 0.14f, 0.20f, 1}, {0.14f, 0.14f, 0.20f, 1},
                               {0.14f, 0.14f, 0.20f, 1}, {0.10f, 0.10f, 0.12f, 1}, {0.90f, 0.16f, 0.16f, 1}),
                       {kHeadband, kBandTailL, kBelt}},
                      {Palette(kLight, {0.28f, 0.12f, 0.40f, 1}, {0.28f, 0.12f, 0.40f, 1},
                               {0.10f, 0.10f, 0.12f, 1}, {0.10f, 0.10f, 0.12f, 1}, {0.98f, 0.80f, 0.12f, 1}),
                       {kHeadband, kBandTailL, kBelt, kShoulderL, kShoulderR}}}});
    // Skin, pants and shoes share one green, so the limbs look bare. No part here uses the hair
    // slot, but Palette still needs a colour for it.
    looks.push_back({"turtlefok", false, Body(boy, Hairdo::None),
                     {{Palette({0.36f, 0.70f, 0.28f, 1}, {0.30f, 0.60f, 0.24f, 1}, {0.92f, 0.78f, 0.40f, 1},
                               {0.36f, 0.70f, 0.28f, 1}, {0.36f, 0.70f, 0.28f, 1}, {0.50f, 0.34f, 0.14f, 1}),
                       {kShell, kHeadband}},
                      {Palette({0.36f, 0.70f, 0.28f, 1}, {0.30f, 0.60f, 0.24f, 1}, {0.92f, 0.78f, 0.40f, 1},
                               {0.36f, 0.70f, 0.28f, 1}, {0.36f, 0.70f, 0.28f, 1}, {0.16f, 0.36f, 0.80f, 1}),
                       {kShell, kHeadband, kBandTailL}},
                      {Palette({0.36f, 0.70f, 0.28f, 1}, {0.30f, 0.60f, 0.24f, 1}, {0.92f, 0.78f, 0.40f, 1},
                               {0.36f, 0.70f, 0.28f, 1}, {0.36f, 0.70f, 0.28f, 1}, {0.86f, 0.16f, 0.16f, 1}),
                       {kShell, kHeadband, kBandTailL}}}});
    looks.push_back({"strong", false, Body(strong, Hairdo::Short),
                     {{Palette(kBrown, kBlack, {0.96f, 0.96f, 0.94f, 1}, {0.14f, 0.36f, 0.80f, 1},
                               {0.12f, 0.12f, 0.14f, 1}, {0.90f, 0.16f, 0.16f, 1}),
                       {kWristL, kWristR}},
                      {Palette(kBrown, kBlack, {0.16f, 0.16f, 0.20f, 1}, {0.16f, 0.16f, 0.20f, 1},
                               {0.96f, 0.96f, 0.94f, 1}, {0.96f, 0.80f, 0.12f, 1}),
                       {kStripe}},
                      {Palette(kBrown, kBlack, {0.96f, 0.50f, 0.10f, 1}, {0.96f, 0.50f, 0.10f, 1},
                               {0.96f, 0.96f, 0.94f, 1}, {0.12f, 0.12f, 0.14f, 1}),
                       {kNumber, kWristL, kWristR}}}});
    looks.push_back({"catalina", true, Body(girl, Hairdo::Long),
                     {{Palette(kTan, kDarkHair, {0.98f, 0.82f, 0.12f, 1}, {0.90f, 0.20f, 0.40f, 1},
                               {0.96f, 0.96f, 0.94f, 1}, {0.90f, 0.20f, 0.40f, 1}),
                       {kSkirt, kWristL, kWristR}},
                      {Palette(kTan, kDarkHair, {0.20f, 0.30f, 0.90f, 1}, {0.96f, 0.96f, 0.94f, 1},
                               {0.98f, 0.82f, 0.12f, 1}, {0.98f, 0.82f, 0.12f, 1}),
                       {kSkirt, kBadge}}}});
    return looks;
}

}  // namespace

// The list is built once and never changed afterwards, so callers may keep references into it
// while the program runs.
const std::vector<CharacterLook>& CharacterLooks() {
    static const std::vector<CharacterLook> kLooks = MakeLooks();
    return kLooks;
}

// Rows must follow the order of Bone, because parts and parent fields use it as an index. Parents
// come before their children, so one forward pass can build the tree. Offsets add up along a
// chain: the left foot joint is at 21 - 1.5 - 9.5 - 9.5 = 0.5, and its box reaches down to -0.1,
// about the level of the root.
const std::array<JointRest, kBones>& Skeleton() {
    static const std::array<JointRest, kBones> kJoints{{
        {"Hips", -1, {0, 21, 0}},
        {"Spine", Hips, {0, 3, 0}},
        {"Chest", Spine, {0, 7, 0}},
        {"Head", Chest, {0, 7.5f, 0}},
        {"ArmL", Chest, {-6.5f, 5.5f, 0}},
        {"ForearmL", ArmL, {0, -7.5f, 0}},
        {"HandL", ForearmL, {0, -6.5f, 0}},
        {"ArmR", Chest, {6.5f, 5.5f, 0}},
        {"ForearmR", ArmR, {0, -7.5f, 0}},
        {"HandR", ForearmR, {0, -6.5f, 0}},
        {"LegL", Hips, {-3, -1.5f, 0}},
        {"ShinL", LegL, {0, -9.5f, 0}},
        {"FootL", ShinL, {0, -9.5f, 0}},
        {"LegR", Hips, {3, -1.5f, 0}},
        {"ShinR", LegR, {0, -9.5f, 0}},
        {"FootR", ShinR, {0, -9.5f, 0}},
    }};
    return kJoints;
}

}  // namespace game::figure
