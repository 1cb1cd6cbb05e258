#pragma once
// The window of one outpost before its fight: the level's name, power, enemy model, stamina cost,
// the rewards it can drop and today's challenges left, and the challenge, the purchase of
// challenges, one sweep, a multiple sweep and the recorded fights of other players. What it shows
// and does follows the outpost's player type: the campaign's chains, the nightmare chain with its
// daily wins, the treasure outposts, and the city's area and building unlocking.
#include "engine/Signal.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "features/campaign/common/FieldResReward.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class BaseItem;
class ItemVo;
class QVGridList;
class RotateModel;

struct FieldRewardGridCellData {
    std::shared_ptr<ItemVo> p_itemdata;
    int32_t p_rewardtype = 0;
    int32_t p_protoId = 0;
    int32_t p_count = 0;
};

// One drop of the level: the item and the kind of drop it is.
class FieldRewardGridCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FieldRewardGridCell"; }
    void SetData(const GridData& data) override;
    void SetData(const std::shared_ptr<FieldRewardGridCellData>& data);
    GridData GetData() override { return GridData(m_data); }
    // The language key of a reward kind's label; empty for the kinds that show none.
    static std::string kindKey(int32_t rewardType);

    engine::Ref<engine::GameObject> p_itemcellGo;
    std::shared_ptr<FieldRewardGridCellData> m_data;
    engine::Ref<BaseItem> m_item;
};

class FieldRewardWnd : public CampaignWnd {
public:
    // Where the static row of one, two or three drops sits.
    static constexpr float ONE_ENTRY_X = 306.0f;
    static constexpr float TWO_ENTRY_X = 252.0f;
    static constexpr float THREE_ENTRY_X = 184.0f;
    static constexpr size_t GRID_FROM = 4;
    // A drop's place along either list, and where the still row lies.
    static constexpr int32_t ENTRY_W = 126;
    static constexpr const char* ROW_PATH = "dropRow/rewardRow";
    static constexpr float ONE_SWEEP_X = 30.0f;
    static constexpr float NIGHTMARE_GAP = 4.0f;
    static constexpr int32_t UNLOCK_SWEEP_LABEL = 10;
    static constexpr size_t RESOURCE_SLOTS = 3;

    std::string_view typeName() const override { return "FieldRewardWnd"; }
    void _Awake() override;
    void _OnDestroy() override;
    void completedOpen() override;

    void setLevelId(int32_t levelId, engine::GameObject* itemCell);
    // Redraws today's challenges and the multiple sweep's count.
    void updateRecord();

    // How many fights a multiple sweep runs: the challenges left, as many as the stamina pays for
    // when the level costs any, at most 100 and never below 0.
    static int32_t swapCount(int32_t leftCount, int64_t stamina, int32_t cost);
    int32_t getCurrentCanSwapMaxTimes() const;
    int32_t getLeftCount() const;
    // Whether the outpost counts as beaten for its kind of outpost.
    static bool getLevelIsBeaten(int32_t levelId, int32_t playerType);
    // The level's resources (types 1..30) summed by type, ascending by type.
    static std::vector<FieldResReward> getResReward(int32_t levelId, int32_t playerType);
    // The level's item drops in table order, then its task goods.
    static std::vector<FieldRewardGridCellData> getRewardEntries(int32_t levelId, int32_t playerType);

    void onChallenge();
    void onSwapOnce();
    void onSwapMore();
    void onBuyChallenge();
    void onStrategy();
    void onExplain();
    void onCloseWnd();

    int32_t m_levelId = 0;
    int32_t m_playerType = 0;
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::vector<engine::Ref<engine::GameObject>> m_toprewards;
    std::vector<int32_t> m_topRewardId;
    std::vector<FieldRewardGridCellData> m_entries;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<QVGridList> m_rowGrid;
    engine::Ref<RotateModel> m_model;

private:
    void bind();
    void initWnd() override;
    void initLeftCount();
    void updateSwapLabel();
    void initResReward();
    void initRewardCells();
    void openBuyChallenge(int32_t buyLeftType);
    bool isUnlockKind() const;
    engine::GameObject* at(std::string_view path) const;

    void onPhysicalChanged(int32_t key, const World::AttrValue& before, const World::AttrValue& now);
    hud::AttrWatch<MainCharManager> m_physicalWatch;
    engine::Connections m_subs;
};

} // namespace kt
