/*
 * Fills a carousel with one entry per board, follows which one is centred and keeps the name,
 * power, theme row and action button in step with it. Init reads the grid width and the centring
 * helper, then builds the entries; RefreshHelms tears them down and runs InitHelms again when the
 * board list changed or a theme rebuild is forced. Update turns the centred cell's OverlayIndex
 * into a position in scrollHelms and moves _currentHelmShown when the board differs. The display
 * methods read that field and _cachedThemeIndex (0 for the plain board, n for theme n - 1), so
 * both must be set before those methods run.
 */
#include "game/screens/HelmScreen.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprings.h"
#include "engine/ui/UISprite.h"
#include "game/powerups/HelmetManager.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/HelmetThemes.h"
#include "game/screens/HelmetSelectButton.h"
#include "game/screens/UIHelmetThemeShifter.h"
#include "game/ui/CenterOnChild.h"
#include "game/ui/ListTitleComponentHelper.h"
#include "game/ui/ShopModels.h"
#include "game/ui/ShopTemplates.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

// Eases from a to b, flat at both ends, with t clamped to 0..1. a may be the larger: for 10, 7 and
// t = 0.5 the factor is 0.25 * 2 = 0.5 and the result 8.5.
float SmoothStep(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t * t * (3 - 2 * t);
}

}  // namespace

std::vector<std::pair<Helmets::HelmType, Helmets::Helm>> HelmScreen::BoardsToShow() {
    std::vector<std::pair<Helmets::HelmType, Helmets::Helm>> list;
    for (const auto& [type, helm] : Helmets::helmData)
        if (HelmetManager::isHelmetUnlocked(type) || HelmetManager::isHelmActive(type)) list.emplace_back(type, helm);
    return list;
}

// The cell width and the centring helper must be read before InitHelms, which places the models by
// the one and centres the current board with the other. _hasInited is raised after the build, so
// Update does nothing until the entries exist.
void HelmScreen::Init() {
    UIBaseScreen::Init();
    if (selectBtn) selectBtn->InitButton(*this);
    if (scrollGrid) {
        if (auto* grid = scrollGrid->gameObject().GetComponent<engine::UIGrid>()) _cellWidth = grid->cellWidth;
        _centerer = scrollGrid->gameObject().GetComponent<CenterOnChild>();
    }
    if (_helmetThemeShifter) themeClicks_ = _helmetThemeShifter->OnClickedTheme.Add([this](int look) { ClickedHelmetTheme(look); });
    InitHelms();
    _hasInited = true;
    shopbuild::PlaceWallet(InitializeCoinbox(false, true, true), walletAnchor);
}

// scrollHelms and helmIndices are filled in parallel, so position i means the same board in both.
// The loop stops at the shorter one because an entry made without a cell adds nothing to
// helmIndices. Callers must expect null.
engine::Transform* HelmScreen::ElementToCenterOn(Helmets::HelmType type) const {
    for (std::size_t i = 0; i < scrollHelms.size() && i < helmIndices.size(); ++i)
        if (scrollHelms[i].type == type) return &helmIndices[i]->transform();
    return nullptr;
}

// Appends to scrollHelms and helmIndices without clearing them, so both must be empty on entry;
// RefreshHelms sees to that before a rebuild.
void HelmScreen::InitHelms() {
    helmList = BoardsToShow();
    int p = 0;
    for (const auto& [type, helm] : helmList) {
        engine::GameObject* cell = scrollGrid ? engine::Templates::Instantiate(dummyObject, scrollGrid) : nullptr;
        HelmState state;
        state.type = type;
        if (ShopModels::HasBoardPreviews() && scrollAnchor) {
            engine::GameObject* model = ShopModels::HelmetModelForScroll(helm.helmModelName, type, *scrollAnchor);
            // A board without a model is left out together with its cell, and p is not advanced,
            // so positions stay dense. With boards A, B, C and no model for B, A gets 0 and C gets
            // 1, while helmList still holds all three for the comparison in RefreshHelms.
            if (!model) {
                engine::Log::Error("Helm: '" + helm.helmModelName + "' not found.");
                if (cell) engine::Scene::Current().Destroy(*cell);
                continue;
            }
            model->name = ListItemName(p, LanguageKeyName(helm.name));
            state.helmRoot = model;
            state.helmTransform = model->transform().GetChild(0);
            state.defaultRotation = ShopModels::HelmetDefaultRotation(helm.helmModelName);
            model->transform().SetLocalPosition({_cellWidth * static_cast<float>(p), 0, 50});
            model->transform().SetLocalScale(engine::Vec3(ShopModels::boardScale));
            // The cell's flat picture gives way to the model.
            if (cell)
                if (engine::Transform* picture = cell->transform().Find("Board")) picture->gameObject().SetActive(false);
            model->transform().SetLocalEulerAngles({53, 183, 360});
        } else if (cell) {
            // No 3D preview in this build: the cell's own board picture stands for the board.
            if (engine::Transform* board = cell->transform().Find("Board")) {
                // Here root and transform are both the cell's own picture, so it is owned by the
                // cell and goes away with it.
                state.helmRoot = &board->gameObject();
                state.helmTransform = board;
            }
        }
        scrollHelms.push_back(state);
        if (cell) {
            // The index stored on the cell equals the entry's position in scrollHelms; Update
            // relies on this to get from the centred cell to its board.
            auto& index = cell->AddComponent<OverlayIndex>();
            index.index = p;
            cell->name = ListItemName(p, EnumName(type));
            if (auto* label = cell->transform().Find("Name"))
                if (auto* l = label->gameObject().GetComponent<engine::UILabel>()) l->SetText(Strings::Get(helm.name));
            helmIndices.push_back(&index);
        }
        ++p;
    }
    if (scrollGrid)
        if (auto* grid = scrollGrid->gameObject().GetComponent<engine::UIGrid>()) grid->Reposition();
    // A theme rebuild keeps the shown board centred and gives the new models the old rotations, so
    // the turning does not jump. Any other build starts again from the board the player has
    // equipped, with the plain look.
    if (_refreshingThemeInScrollList) {
        if (engine::Transform* cell = ElementToCenterOn(_currentHelmShown); cell && _centerer) _centerer->CenterOnTransform(*cell, true);
        for (std::size_t i = 0; i < scrollHelms.size() && i < _previousHelmQuaternions.size(); ++i)
            if (scrollHelms[i].helmTransform && ShopModels::HasBoardPreviews())
                scrollHelms[i].helmTransform->SetRotation(_previousHelmQuaternions[i]);
    } else {
        if (engine::Transform* cell = ElementToCenterOn(PlayerInfo::Instance().currentHelmet()); cell && _centerer)
            _centerer->CenterOnTransform(*cell, true);
        ShopModels::ActivateHelmetModel();
        _currentHelmShown = PlayerInfo::Instance().currentHelmet();
        _cachedThemeIndex = 0;
    }
    ScaleBoards();
}

// Does nothing when the same board types come in the same order, which keeps the scroll position
// and the models across repeated calls. A raised _refreshingThemeInScrollList skips that shortcut,
// since a theme change leaves the list itself equal.
void HelmScreen::RefreshHelms() {
    const auto list = BoardsToShow();
    if (!_refreshingThemeInScrollList && list.size() == helmList.size()) {
        bool same = true;
        for (std::size_t i = 0; i < list.size(); ++i) same = same && list[i].first == helmList[i].first;
        if (same) return;
    }
    // Rotations are saved before the models are destroyed. An entry without a transform saves the
    // identity rotation, so that saved value i still belongs to entry i when InitHelms puts them
    // back.
    _previousHelmQuaternions.clear();
    for (const HelmState& s : scrollHelms) {
        _previousHelmQuaternions.push_back(s.helmTransform ? s.helmTransform->rotation() : engine::Quat(1, 0, 0, 0));
        // Preview models live outside the cells and need their own Destroy; without previews the
        // root is a child of the cell and is destroyed with it below.
        if (s.helmRoot && ShopModels::HasBoardPreviews()) engine::Scene::Current().Destroy(*s.helmRoot);
    }
    scrollHelms.clear();
    // The loop walks a copy of the child list because SetParent(nullptr) changes the original.
    // Detaching also keeps the old cells from being laid out beside the new ones when InitHelms
    // calls Reposition.
    if (scrollGrid)
        for (engine::Transform* child : std::vector<engine::Transform*>(scrollGrid->children())) {
            child->gameObject().SetActive(false);
            child->SetParent(nullptr);
            engine::Scene::Current().Destroy(child->gameObject());
        }
    // These pointers lead to components on the cells just destroyed, so they must be dropped
    // before the rebuild.
    helmIndices.clear();
    // Anchor, panel and clip offset go back to the start together, otherwise models and cells
    // would be scrolled by different amounts. The spring is switched off so that an unfinished
    // scroll does not move the panel again.
    if (scrollAnchor) scrollAnchor->SetLocalPosition({0, scrollAnchor->localPosition().y, scrollAnchor->localPosition().z});
    if (scrollPanel) {
        scrollPanel->transform().SetLocalPosition({0, 0, 0});
        if (auto* panel = scrollPanel->GetComponent<engine::UIPanel>()) panel->SetClipOffset({0, 0});
        if (auto* spring = scrollPanel->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
    }
    if (_centerer) _centerer->ClearCenterObject();
    InitHelms();
}

// The flag has to be up for the whole call: RefreshHelms reads it to force the rebuild and
// InitHelms to keep the board and its rotations.
void HelmScreen::ShowHelmetInScrollList() {
    _refreshingThemeInScrollList = true;
    RefreshHelms();
    _refreshingThemeInScrollList = false;
}

// Old subscriptions are cleared first, so calling Show twice does not make a resume refresh the
// screen twice. The entries are refreshed before the details, because a rebuild may change
// _currentHelmShown.
void HelmScreen::Show() {
    UIBaseScreen::Show();
    shown_.Clear();
    shown_ += UIScreenController::OnApplicationResumed.Add([this] {
        RefreshHelms();
        RefreshCurrentHelmAndUI();
    });
    RefreshHelms();
    RefreshCurrentHelmAndUI();
}

void HelmScreen::Hide() {
    UIBaseScreen::Hide();
    shown_.Clear();
    ShopModels::ClearModels();
}

void HelmScreen::RefreshCurrentHelmAndUI() {
    ShopModels::ActivateHelmetModel();
    ShopModels::currentHelmetShown = _currentHelmShown;
    ShowHelmetInMenu(true, Helmet::HelmAbility::None);
    SetupThemes();
}

// Sizes the entries by their distance from the middle of the clip region, measured in the grid's
// coordinates. The size falls from 10/7 at the centre to 1 at 1.5 cell widths and beyond. One cell
// away, t is 0.667, the eased factor 0.741 and the scale 7.78, so k is about 1.11 for flat
// pictures; models are multiplied by boardScale as well. A zero cell width gives the smallest size
// instead of a division by zero.
void HelmScreen::ScaleBoards() {
    float s = 0;
    if (scrollPanel)
        if (auto* panel = scrollPanel->GetComponent<engine::UIPanel>()) {
            const engine::Vec4 clip = panel->clipRect();
            s = (clip.x + clip.z) * 0.5f - (scrollGrid ? scrollGrid->localPosition().x : 0.0f);
        }
    const bool stand = !ShopModels::HasBoardPreviews();
    for (std::size_t i = 0; i < scrollHelms.size(); ++i) {
        engine::Transform* t = scrollHelms[i].helmRoot ? &scrollHelms[i].helmRoot->transform() : nullptr;
        if (!t) continue;
        const float d = std::abs(s - _cellWidth * static_cast<float>(i));
        const float scale = SmoothStep(10, 7, _cellWidth > 0 ? d / (1.5f * _cellWidth) : 1.0f);
        const float k = stand ? scale / 7.0f : scale / 7.0f * ShopModels::boardScale;
        t->SetLocalScale({k, k, k});
    }
}

void HelmScreen::Update() {
    if (!_hasInited || helmList.empty()) return;
    const float dt = engine::Time::deltaTime();
    engine::GameObject* centred = _centerer ? _centerer->centeredObject() : nullptr;
    OverlayIndex* index = centred ? centred->GetComponent<OverlayIndex>() : nullptr;
    if (index && index->index >= 0 && static_cast<std::size_t>(index->index) < scrollHelms.size()) {
        const std::size_t i = static_cast<std::size_t>(index->index);
        const bool turning = ShopModels::HasBoardPreviews();
        for (std::size_t j = 0; j < scrollHelms.size() && turning; ++j) {
            engine::Transform* board = scrollHelms[j].helmTransform;
            if (!board) continue;
            if (j == i) {
                // Turns the centred board by dt radians about its own right axis, one radian a
                // second, so a full turn takes about 6.3 seconds whatever the frame rate.
                board->SetRotation(glm::angleAxis(-dt, board->right()) * board->rotation());
            } else {
                // The other boards ease back to their default pose, taken relative to the root. A
                // frame of 0.02 s closes 2% of the remaining angle; the clamp keeps a frame longer
                // than a second from overshooting.
                const engine::Quat rest = scrollHelms[j].helmRoot->transform().rotation() * scrollHelms[j].defaultRotation;
                board->SetRotation(glm::slerp(board->rotation(), rest, std::clamp(dt, 0.0f, 1.0f)));
            }
        }
        // Runs once per change of board. Look and board are set first because the names and the
        // action button are worked out from them.
        if (scrollHelms[i].type != _currentHelmShown) {
            _cachedThemeIndex = 0;
            _currentHelmShown = scrollHelms[i].type;
            UpdateDisplayedModelWithTheme(_currentHelmShown, 0);
            if (_helmetThemeShifter) _helmetThemeShifter->ResetThemeSelection();
            SetupThemes();
        }
    }
    ScaleBoards();
    UIScreenController* ui = UIScreenController::Instance();
    // The models are hidden while a popup is open. _modelsEnabled makes each switch happen once,
    // and as it starts false, the first frame without a popup also turns the anchor on and draws
    // the shown board in its cached look.
    if (ui && ui->isShowingPopup()) {
        _popupActive = true;
        if (_modelsEnabled) {
            if (scrollAnchor) scrollAnchor->gameObject().SetActive(false);
            _modelsEnabled = false;
        }
    } else {
        _popupActive = false;
        if (!_modelsEnabled) {
            if (scrollAnchor) scrollAnchor->gameObject().SetActive(true);
            UpdateDisplayedModelWithTheme(_currentHelmShown, _cachedThemeIndex);
            _modelsEnabled = true;
        }
    }
}

bool HelmScreen::OnMessageWith(std::string_view operation, const engine::MessageArg& argument) {
    if (operation != "ScrollClicked") return false;
    const auto* at = std::get_if<engine::Vec2>(&argument);
    ScrollClicked(at ? *at : engine::Vec2(0.0f));
    return true;
}

// Goes on to select only if the centring helper returns true. The board selected is
// _currentHelmShown, as last set by Update; a locked one is neither selected nor given the sound.
void HelmScreen::ScrollClicked(engine::Vec2 position) {
    if (!_centerer || !_centerer->CenterOnClosestChildAtPosition(position)) return;
    if (!HelmetManager::isHelmetUnlocked(_currentHelmShown)) return;
    SelectCurrentHelmShown();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(selectSound);
}

void HelmScreen::SelectCurrentHelmShown() {
    PlayerInfo::Instance().SetCurrentHelmet(_currentHelmShown);
    UpdateButtons();
}

void HelmScreen::ClickedHelmetTheme(int look) {
    // Looks count from 1 for themes while theme slots count from 0: look 2 asks for slot 1, and
    // look 0 stands for the board without a theme.
    const auto id = look <= 0 ? HelmetThemes::ThemeIdentifier::none : HelmetThemes::GetThemeIdentifier(_currentHelmShown, look - 1);
    const HelmetUserData& data = PlayerInfo::Instance().helmetUserData();
    if (data.IsThemeOwned(_currentHelmShown, id) && data.HasThemeBeenSeen(_currentHelmShown, id)) {
        if (selectBtn) selectBtn->OnClick();
        return;
    }
    // The look is stored before the redraw, since UpdateNames and UpdateButtons take it from the
    // field and not from the argument.
    _cachedThemeIndex = look;
    UpdateDisplayedModelWithTheme(_currentHelmShown, look);
}

// The custom sets are switched before the model is shown. The ability comes from the set at
// position look itself, not look - 1; a look outside the list, or no list, leaves None.
void HelmScreen::UpdateDisplayedModelWithTheme(Helmets::HelmType type, int look) {
    UpdateDisplayCustomSet(type, look);
    Helmet::HelmAbility ability = Helmet::HelmAbility::None;
    if (Helmet* helmet = Helmet::Instance())
        if (const auto* sets = helmet->GetCustomSets(type); sets && look >= 0 && static_cast<std::size_t>(look) < sets->size())
            ability = (*sets)[static_cast<std::size_t>(look)].ability;
    ShowHelmetInMenu(true, ability);
}

void HelmScreen::ShowHelmetInMenu(bool updateAnimation, Helmet::HelmAbility ability) {
    ShopModels::ShowHelmetMenuModel(_currentHelmShown, updateAnimation, ability);
    UpdateNames();
    UpdateButtons();
}

void HelmScreen::UpdateNamesAndButtons() {
    UpdateNames();
    UpdateButtons();
    if (_helmetThemeShifter) _helmetThemeShifter->UpdateThemeButtonsState();
}

// Despite the name, the look in _cachedThemeIndex is kept; the row's button states and the display
// are brought up to date for it.
void HelmScreen::ResetThemeSelection() {
    if (_helmetThemeShifter) _helmetThemeShifter->UpdateThemeButtonsState();
    UpdateDisplayedModelWithTheme(_currentHelmShown, _cachedThemeIndex);
}

void HelmScreen::UpdateDisplayCustomSet(Helmets::HelmType type, int look) {
    const HelmetUserData& data = PlayerInfo::Instance().helmetUserData();
    HelmetManager& manager = HelmetManager::Instance();
    for (int slot = 0; slot < 2; ++slot) {
        const auto id = HelmetThemes::GetThemeIdentifier(type, slot);
        const bool active = data.IsThemeActive(type, id);
        // The previewed slot is displayed unless its theme is owned and switched off, so a theme
        // not yet bought can be seen. The other slot follows its active flag. With look 2, slot 1
        // is the preview and slot 0 shows only if active.
        const bool display = look >= 1 && slot == look - 1 ? !(data.IsThemeOwned(type, id) && !active) : active;
        manager.DisplayCustomSet(slot, display);
    }
}

// An unknown board leaves the labels as they were. A board without a description has its power
// icon hidden and its power heading emptied.
void HelmScreen::UpdateNames() {
    const Helmets::Helm* helm = Helmets::Find(_currentHelmShown);
    if (!helm) return;
    if (nameLabel) nameLabel->SetText(Strings::Get(helm->name));
    const std::string description = helm->description == LanguageKey::NULL_ ? std::string() : Strings::Get(helm->description);
    if (descriptionLabel) descriptionLabel->SetText(description);
    if (powerIcon) powerIcon->gameObject().SetActive(!description.empty());
    if (staticPowerupLabel)
        staticPowerupLabel->SetText(description.empty() ? std::string() : Strings::Get(LanguageKey::BOARD_SCREEN_SPECIAL_POWER));
    const auto* themes = HelmetThemes::Find(_currentHelmShown);
    // Valid looks run from 1 to the number of themes: with two themes, look 2 reads entry 1 and
    // look 3 counts as no theme. The theme's power box and the board's name take turns.
    const bool theme = _cachedThemeIndex != 0 && themes && static_cast<std::size_t>(_cachedThemeIndex) <= themes->size();
    if (themePower) themePower->SetActive(theme);
    if (nameLabel) nameLabel->gameObject().SetActive(!theme);
    if (theme && themePowerLabel)
        themePowerLabel->SetText(Strings::Get((*themes)[static_cast<std::size_t>(_cachedThemeIndex - 1)].powerName));
}

void HelmScreen::UpdateButtons() {
    if (selectBtn) selectBtn->UpdateSelectState(_currentHelmShown, _cachedThemeIndex);
}

// The theme row follows the shown board, so this must run after _currentHelmShown changes; a board
// with no themes disables the row.
void HelmScreen::SetupThemes() {
    if (!_helmetThemeShifter) return;
    const auto* themes = HelmetThemes::Find(_currentHelmShown);
    if (themes && !themes->empty())
        _helmetThemeShifter->SetCustomThemesButtonAvailable(*themes);
    else
        _helmetThemeShifter->DisableHelmetCustomizator();
}

}  // namespace game
