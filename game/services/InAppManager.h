#pragma once
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/InAppData.h"

namespace game {

/// The texts the not-enough-currency popup shows.
struct InAppManagerPopupData {
    std::string popupTitle;
    std::string popupDescription;
    bool isCoins = false;
};

/// The purchase catalogue's scene object; one per application, kept across scene changes. Prepares and
/// opens the not-enough-currency popup when a purchase with coins or keys falls short.
class InAppManager final : public engine::Component {
public:
    /// Creates the object "InAppManager" with its component unless one exists.
    static void Init();
    /// The manager (made by `Init` when missing).
    static InAppManager& instance();

    /// A second manager removes itself.
    void Awake() override;
    void OnDestroy() override;

    /// The texts of the last shortfall; none once the popup has hidden.
    const std::optional<InAppManagerPopupData>& GetPopupData() const { return popupData; }
    void ForgetPopupData() { popupData.reset(); }
    /// Prepares the texts for the amount missing of cost (the sender name is not used) and pushes
    /// "NotEnoughCurencyPopup"; without a screen controller nothing is stored or shown.
    void SetupNativePopup(int cost, const std::string& senderName, InAppData::DataType type);

    std::optional<InAppManagerPopupData> popupData;

private:
    static InAppManager* instance_;
};

}  // namespace game
