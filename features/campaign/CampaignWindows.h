#pragma once
// The box windows of the campaign's progress: a scene's star box, and the reward windows that
// reveal what a box, a mine or a team gave. Each keeps the layouts loaded after its own (the cell
// templates it copies) and what it was opened with. The outpost manager registers these with the
// campaign's other windows, whose files lie in the folders above (outposts/, field/).
#include "battle/flow/BattleFlowServices.h"
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "features/campaign/BoxRewardCells.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "protocol/campaign_outpost.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

// What a star box of a scene holds, whether it is claimed, claimable or locked, and its claim.
class BoxRewardWnd : public CampaignWnd {
public:
    static constexpr int32_t ONEPOSITION = 0;
    static constexpr int32_t TWOPOSITION = -78;
    static constexpr int32_t THREEPOSITION = -164;
    std::string_view typeName() const override { return "BoxRewardWnd"; }
    void setBoxId(int32_t boxId, engine::GameObject* itemCell);
    int32_t m_boxId = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    // The reward cells of the row, in table order.
    std::vector<engine::Ref<BoxRewardCell>> p_rewardCells;

private:
    void initRewardRow();
    void initBottom();
};

// One titled group of the titled reward window.
struct BoxSuccessTitleData {
    BoxSuccessTitleData() = default;
    BoxSuccessTitleData(int32_t title, std::vector<qz_net::rw> rewards)
        : p_title(title), p_rewards(std::move(rewards)) {}
    int32_t p_title = 0;
    std::vector<qz_net::rw> p_rewards;
};

// Where the reward window's grid starts and how wide its cells are, by the number of rewards.
struct BoxRewardGridLayout {
    static constexpr int32_t CELL_H = 140;
    int32_t cellW = 140;
    int32_t colNum = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    static BoxRewardGridLayout of(int32_t rewards);
};

class BoxSuccessWnd : public CampaignWnd {
public:
    static constexpr int32_t ONELINEPOSY = -120;
    static constexpr int32_t MULLINEPOSY = -60;
    std::string_view typeName() const override { return "BoxSuccessWnd"; }
    void setData(engine::GameObject* itemCell, engine::GameObject* likeBtn, engine::GameObject* heroCell,
                 std::vector<BoxSucCellVo> rewards, int32_t type, Args typeparams);
    void Update() override;
    void toDestory() override;

    std::vector<BoxSucCellVo> m_rewards;
    std::vector<engine::Ref<BoxSuccessCell>> m_rewardsList;
    // The like button of the player a server gift came from.
    engine::Ref<engine::GameObject> m_evaluateTip;
    int32_t m_type = 0;
    Args m_typeparam;
    int32_t m_shownum = 0;
    int32_t m_rewardnum = 0;
    float m_time = 0.0f;
    int32_t m_step = -1;
    BoxRewardGridLayout m_layout;
    // The scrolling grid the rewards are appended to, each brought into view as it comes.
    engine::Ref<QVGridList> m_grid;

private:
    void makeRewardGrid();
    void addCell(int32_t index);
    void initTypeTip(engine::GameObject* likeBtn);
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<engine::GameObject> m_roleCellGo;
};

// Rewards in titled groups, revealed group by group: a group's title, then its rewards in rows
// of five below it.
class BoxSuccessWithTitleWnd : public CampaignWnd {
public:
    static constexpr int32_t TITLESTARTY = -40;
    static constexpr int32_t CELLDISTOTITLE = 60;
    static constexpr int32_t CELL_HTIHGT = 140;
    static constexpr int32_t CELL_ROWNUMS = 5;
    std::string_view typeName() const override { return "BoxSuccessWithTitleWnd"; }
    void setData(engine::GameObject* itemCell, std::vector<BoxSuccessTitleData> datas, int32_t type, Args typeparams);
    void Update() override;
    void toDestory() override;

    // The y of the next group's title after a group at y with that many rewards.
    static int32_t nextTitleY(int32_t y, int32_t rewards);
    // Where reward i of a group of that many rewards with its title at y sits.
    static engine::Vector2 cellPos(int32_t titleY, int32_t rewards, int32_t i);
    std::string titleText(int32_t title) const;

    std::vector<BoxSuccessTitleData> m_datas;
    std::vector<engine::Ref<BoxSuccessWithTitleCell>> m_rewardsList;
    int32_t m_type = 0;
    Args m_typeparam;
    int32_t m_showtitlenum = 0;
    int32_t m_shownum = 0;
    int32_t m_height = TITLESTARTY;
    float m_time = 0.0f;
    int32_t m_step = -1;

private:
    void addTitle();
    void addReward();
    void becomeClosable();
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<QVGridList> m_scroll;
};

class OutPostManager;

// Registers every campaign window into the outpost manager's slots, the box windows and those of
// the folders above alike, and has the manager's progress and record windows follow its news. The
// manager calls it when it is made; the campaign's set-up, which sees every folder, defines it.
void registerCampaignWindows(OutPostManager& mgr);

} // namespace kt
