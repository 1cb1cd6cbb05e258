#pragma once
// The guild's daily donation: the guild's name, badge, level and experience beside its three
// donation tiers, each drawn by the day's donation (not yet, this one, another one).
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "protocol/guild_donation.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class GuildData;
class GuildFalgCell;
class QVGridList;

// One tier: its gains, its cost and its state for the day.
class GuildConstructionCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildConstructionCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_constructionId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_constructionId}); }
    // Redraws the state from the manager's day tag.
    void updateState();
    int32_t constructionId() const { return m_constructionId; }

private:
    void init();
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_constructionId = 0;
};

class GuildConstructionWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t CONSTRUCTION_NUM = 3;
    std::string_view typeName() const override { return "GuildConstructionWnd"; }

    // A missing guild is refused (logged).
    void setData(GuildData* data);
    void onConstructionStateChange();
    const std::vector<engine::Ref<GuildConstructionCell>>& cells() const { return m_cells; }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    void updateExp();

    std::vector<engine::Ref<GuildConstructionCell>> m_cells;
    engine::Ref<GuildFalgCell> m_flagcell;
    GuildData* m_data = nullptr;
};

} // namespace kt
