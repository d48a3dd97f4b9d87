#pragma once

namespace engine {
class Transform;
}

namespace game {

/// What every character model answers: its head, board mount and right hand, and whether the figure
/// shown is female.
class ICharacterModel {
public:
    virtual ~ICharacterModel() = default;
    virtual engine::Transform* BoneHead() const = 0;
    /// None when the model has no board mount.
    virtual engine::Transform* BoneHelmet() const = 0;
    virtual engine::Transform* BoneRightHand() const = 0;
    virtual bool GetIsGirl() const = 0;
    virtual void SetIsGirl(bool girl) = 0;
};

}  // namespace game
