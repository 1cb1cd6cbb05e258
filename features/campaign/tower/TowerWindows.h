#pragma once
// The tower's windows: the overlay of the tower scene (the floor to fight, its cost and rewards,
// and the buttons of the climb), the reward preview of every floor with listed rewards, and the
// box of one floor's listed rewards with whether they are earned.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class BaseResTips;
class BaseItem;
class PataData;
class PataTouch;

class PataUIWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "PataUIWnd"; }
    using NewBaseWnd::setData;
    void setData(const PataData& data);
    void initWnd() override;
    // Always just under the main interface, whatever depth it is given.
    void setDepth(int32_t depth) override;

    const PataData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_rewardform;
    engine::Ref<engine::GameObject> m_hadfinishedLb;
    engine::Ref<engine::ui::UILabel> m_costLb;
    engine::Ref<engine::ui::UISprite> m_costSp;
    engine::Ref<BaseResTips> m_costTip;
    std::vector<engine::Ref<engine::ui::UISprite>> m_rewardSps;
    std::vector<engine::Ref<BaseResTips>> m_resTips;
    std::vector<engine::Ref<engine::ui::UILabel>> m_rewardLbs;
    engine::Ref<PataTouch> m_touch;
    engine::Ref<engine::GameObject> m_titleBar;
    engine::Ref<engine::GameObject> m_packBtn;

private:
    void bind();
    void initReward(int32_t cur);
    // The floor the window is about: the shown tower's current outpost.
    int32_t currentOutpost() const;
};

class PataBoxWnd : public NewBaseWnd {
public:
    static constexpr int32_t ONEPOSITION = 0;
    static constexpr int32_t TWOPOSITION = -82;
    static constexpr int32_t THREEPOSITION = -120;
    static constexpr float TWO_CELL_WIDTH = 160.0f;

    std::string_view typeName() const override { return "PataBoxWnd"; }
    using NewBaseWnd::setData;
    void setData(int32_t outpostId, engine::GameObject* itemcellgo);
    void initWnd() override;

    int32_t m_outpostId = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<engine::ui::UILabel> m_unopenLb;
    engine::Ref<engine::GameObject> m_hadgetLb;
    engine::Ref<engine::GameObject> m_rewardContent;
    // The reward items shown, in order: item id and count.
    std::vector<std::pair<int32_t, int32_t>> p_rewards;

private:
    void bind();
    void initRewardCells();
    void initBottom();
};

// One floor of the reward preview: its name and up to three listed rewards, and whether they
// are earned.
class PataRewardCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t m_maxreward = 3;
    std::string_view typeName() const override { return "PataRewardCell"; }
    void initCellGo(engine::GameObject* itemcellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_outpostId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_outpostId}); }

    int32_t m_outpostId = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    std::vector<engine::Ref<BaseItem>> m_items;

private:
    void drawWhenReady() override;
};

class PataRewardPreWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "PataRewardPreWnd"; }
    void setItemCellGo(int32_t playertype, int32_t towersceneId, engine::GameObject* cellgo);
    void initWnd() override;

    int32_t m_playertype = 0;
    int32_t m_towersceneId = 0;
    engine::Ref<engine::GameObject> m_cellgo;
    // The outposts listed, in table order.
    std::vector<int32_t> p_outposts;

private:
    void bind();
    engine::Connections m_subs;
};

// Gives the tower's three window names their open and close handlers.
void registerPataWindows();

} // namespace kt
