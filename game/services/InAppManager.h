#pragma once
#include "engine/scene/Component.h"

namespace game {

/// The purchase catalogue's scene object; one per application, kept across scene changes.
class InAppManager final : public engine::Component {
public:
    /// Creates the object "InAppManager" with its component unless one exists.
    static void Init();
    /// The manager (made by `Init` when missing).
    static InAppManager& instance();

    /// A second manager removes itself.
    void Awake() override;
    void OnDestroy() override;

private:
    static InAppManager* instance_;
};

}  // namespace game
