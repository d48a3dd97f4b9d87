#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/progression/Helmets.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class CenterOnChild;
class HelmetSelectButton;
class OverlayIndex;
class UIHelmetThemeShifter;

/// The hoverboard shop ("HelmScreen"): the boards of the catalogue on a horizontal carousel; the one at
/// the centre is on show with its name, special power, theme row and one action button that buys,
/// selects, or switches a theme on and off.
class HelmScreen final : public UIBaseScreen {
public:
    struct HelmState {
        Helmets::HelmType type = Helmets::HelmType::notset;
        engine::Quat defaultRotation{1, 0, 0, 0};
        engine::GameObject* helmRoot = nullptr;
        engine::Transform* helmTransform = nullptr;
    };

    // ---- template values ----
    /// Where the wallet box goes (at the top of the screen).
    engine::Transform* walletAnchor = nullptr;
    engine::Transform* scrollAnchor = nullptr;
    engine::Transform* scrollGrid = nullptr;
    engine::GameObject* scrollPanel = nullptr;
    /// Template of one carousel cell.
    std::string dummyObject = "Prefabs/Shop/HelmCell";
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* staticPowerupLabel = nullptr;
    engine::UILabel* descriptionLabel = nullptr;
    engine::UISprite* powerIcon = nullptr;
    UIHelmetThemeShifter* _helmetThemeShifter = nullptr;
    AudioClipInfo selectSound;
    engine::GameObject* themePower = nullptr;
    engine::UILabel* themePowerLabel = nullptr;
    HelmetSelectButton* selectBtn = nullptr;
    /// Where the character on the shown board stands.
    engine::Transform* modelAnchor = nullptr;
    bool resetHelmAnimation = false;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Update() override;
    bool OnMessageWith(std::string_view operation, const engine::MessageArg& argument) override;

    /// A theme-row press: a first press previews the look, a press on an owned theme already seen
    /// switches it on or off.
    void ClickedHelmetTheme(int look);
    /// A tap on the carousel: centres on the board nearest it; a tap on the centred, unlocked board
    /// selects it.
    void ScrollClicked(engine::Vec2 position);
    /// Rebuilds the carousel so that the boards wear their current themes, with the same board centred.
    void ShowHelmetInScrollList();
    void ResetThemeSelection();
    void ShowHelmetInMenu(bool updateAnimation, Helmet::HelmAbility ability);
    /// The name, power and action button of the board and look on show.
    void UpdateNamesAndButtons();
    int CurrentThemeIndex() const { return _cachedThemeIndex; }
    Helmets::HelmType currentHelmShown() const { return _currentHelmShown; }

    /// The boards the shop shows, in catalogue order: unlocked ones and those not hidden until unlocked.
    static std::vector<std::pair<Helmets::HelmType, Helmets::Helm>> BoardsToShow();
    /// The cell on which the carousel centres a board: the board's own, also when boards before it were
    /// left out for want of a model; none for a board not on the carousel.
    engine::Transform* ElementToCenterOn(Helmets::HelmType type) const;
    const std::vector<HelmState>& boards() const { return scrollHelms; }
    const std::vector<OverlayIndex*>& cells() const { return helmIndices; }
    CenterOnChild* centerer() const { return _centerer; }

private:
    void InitHelms();
    void RefreshHelms();
    void RefreshCurrentHelmAndUI();
    void SelectCurrentHelmShown();
    void UpdateDisplayedModelWithTheme(Helmets::HelmType type, int look);
    void UpdateDisplayCustomSet(Helmets::HelmType type, int look);
    void UpdateNames();
    void UpdateButtons();
    void SetupThemes();
    void ScaleBoards();

    int _cachedThemeIndex = 0;
    float _cellWidth = 0;
    CenterOnChild* _centerer = nullptr;
    Helmets::HelmType _currentHelmShown = Helmets::HelmType::notset;
    bool _hasInited = false, _modelsEnabled = false, _popupActive = false;
    std::vector<engine::Quat> _previousHelmQuaternions;
    bool _refreshingThemeInScrollList = false;
    std::vector<OverlayIndex*> helmIndices;
    std::vector<std::pair<Helmets::HelmType, Helmets::Helm>> helmList;
    std::vector<HelmState> scrollHelms;
    engine::ConnectionSet shown_;
    engine::Connection themeClicks_;
};

}  // namespace game
