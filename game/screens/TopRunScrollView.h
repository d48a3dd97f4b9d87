#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/scene/Component.h"
#include "game/screens/TopRun.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// A cell of the leaderboard: it is given an entry and shows it.
class RankCell : public engine::Component {
public:
    virtual void SetData(const std::optional<TopRun>& /*entry*/) {}
    virtual void UpdateUI() {}
};

/// A row of the board: medal icon, rank, name, score and flag.
class TopRunCell final : public RankCell {
public:
    std::optional<TopRun> _data;
    engine::UISprite* iconSpr = nullptr;
    engine::UILabel* rankLbl = nullptr;
    engine::UILabel* playerNamelbl = nullptr;
    engine::UILabel* scroeLbl = nullptr;
    engine::UISprite* coutrySpr = nullptr;
    std::string goldIcon = "icon_gold", silverIcon = "icon_silver", bronzeIcon = "icon_bronze";

    void SetData(const std::optional<TopRun>& entry) override;
    /// Without an entry the row shows dashes and is deactivated.
    void UpdateUI() override;
};

/// The heading of a tier (rank -1 gold, -2 silver, -3 bronze): its title, colour and icons.
class TopRunTipCell final : public RankCell {
public:
    TopRun run;
    engine::UILabel* title = nullptr;
    std::array<std::string, 3> iconName{"icon_gold", "icon_silver", "icon_bronze"};
    std::array<engine::Vec4, 3> titleColor{};
    std::vector<engine::UISprite*> icons;

    /// Stores the entry, collects the sprites under "Content/GoldIcons" and shows it.
    void SetData(const std::optional<TopRun>& entry) override;
    void UpdateUI() override;
};

/// The player's own row above the board.
class MyRankCell final : public RankCell {
public:
    std::optional<TopRun> data;
    engine::UILabel* rankLbl = nullptr;
    engine::UILabel* scoreLbl = nullptr;
    engine::UILabel* userName = nullptr;
    engine::UISprite* coutrySpr = nullptr;
    engine::UISprite* userIcon = nullptr;

    void SetData(const std::optional<TopRun>& entry) override;
    /// With an entry: its rank ("200+" above 200), name, score and flag, and the current character's
    /// picture; without one (or rank -1): dashes and the identity's flag.
    void UpdateUI() override;
};

/// The board tab: the own-rank cell over a table of up to 20 rows in gold, silver and bronze tiers, and
/// the time left in the week.
class TopRunScrollView final : public engine::Component {
public:
    /// Rows a board shows below the own entry.
    static constexpr std::size_t kRows = 20;

    engine::UILabel* titleLbl = nullptr;
    engine::UILabel* timeLbl = nullptr;
    engine::GameObject* timeLeft = nullptr;
    engine::Transform* table = nullptr;
    engine::Transform* myRankParent = nullptr;
    std::string myRankTemplate = "Prefabs/UI/MyRankCell";
    std::string rankcellTemplate = "Prefabs/UI/TopRunCell";
    std::string rankTipTemplate = "Prefabs/UI/TopRunTipCell";
    std::vector<TopRun> toprun;
    std::vector<RankCell*> _cacheCells;
    std::array<engine::GameObject*, kRows> _cacheRankCell{};
    std::array<engine::GameObject*, 3> _cacheRankTipGo{};
    engine::GameObject* _cacheMyRankGo = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    bool OnMessage(std::string_view operation) override;

    /// Shows the profile's kept board.
    void FillTable();
    void UpdateTimeLabel();
    void ClearTableList();
    /// Creates the template under parent at local position zero and scale one; answers its cell.
    static RankCell* InstantCell(const std::string& path, engine::Transform* parent);
};

/// The medals tab: the player's gold, silver and bronze medals.
class MyMedalView final : public engine::Component {
public:
    engine::UILabel* titleLbl = nullptr;
    engine::UILabel* goldAmountLbl = nullptr;
    engine::UILabel* sliverAmountLbl = nullptr;
    engine::UILabel* bronzeAmountLbl = nullptr;

    void OnEnable() override;
    /// Each count in decimal, "--" for -1.
    void UpdateUI(int gold, int silver, int bronze);
};

}  // namespace game
