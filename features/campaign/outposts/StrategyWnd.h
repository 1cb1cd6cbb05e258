#pragma once
// Other players' recorded wins of a campaign outpost or an exchange college: the winner's head,
// name and level, and a button that plays the recorded battle.
#include "engine/Signal.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "protocol/campaign_outpost.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

class QVGridList;
class StrategyWnd;

class StrategyCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "StrategyCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    void OnCheck();
    void OnCheckRole();

    std::shared_ptr<qz_net::outpost_replay> m_data;
    engine::Ref<StrategyWnd> p_parent;

private:
    void bind();
    void draw();
    bool is_init = false;
};

class StrategyWnd : public CampaignWnd {
public:
    // Where the list starts, the size of its cells and how far a drag turns the page.
    static constexpr int32_t CELL_W = 220;
    static constexpr int32_t CELL_H = 107;
    static constexpr int32_t START_X = 277;
    static constexpr int32_t START_Y = -140;
    static constexpr int32_t PAGE_DIS = 150;

    std::string_view typeName() const override { return "StrategyWnd"; }
    void _Awake() override;
    // The video kind (1 a campaign outpost, 2 an exchange college), the outpost or college, and
    // the records in the order received.
    void setData(int32_t videoType, int32_t id, std::vector<qz_net::outpost_replay> list);

    int32_t p_type = 0;
    int32_t m_outpostId = 0;
    std::vector<qz_net::outpost_replay> m_data;
    engine::Ref<QVGridList> m_strategyGrid;

private:
    void drawWhenReady() override { initList(); }
    void initList();
    bool m_listBuilt = false;
    engine::Connections m_subs;
};

} // namespace kt
