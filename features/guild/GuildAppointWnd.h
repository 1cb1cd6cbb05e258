#pragma once
// The positions a member may be appointed to: those ranked below the player's own, in the order
// of the positions' table, each with its free places; a tap appoints the member.
#include "engine/Ref.h"
#include "protocol/guild_info.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;
class GuildAppointWnd;

struct GuildLeftPositionVo {
    explicit GuildLeftPositionVo(const qz_net::guild_pos_left& p)
        : p_position(p.position), p_left_count(p.left_count), p_is_valid(p.is_valid) {}
    int32_t p_position = 0;
    int32_t p_left_count = 0;
    int32_t p_is_valid = 0;
};
using GuildLeftPositionVoPtr = std::shared_ptr<const GuildLeftPositionVo>;

// The positions below `own`, by their table order (a position without a row last).
std::vector<GuildLeftPositionVoPtr> guildPositionsToGive(const std::vector<qz_net::guild_pos_left>& left, int32_t own);

class GuildAppointCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildAppointCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_position}) : GridDataId{}; }
    engine::Ref<GuildAppointWnd> p_parend;

private:
    GuildLeftPositionVoPtr m_data;
    bool is_init = false;
};

class GuildAppointWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildAppointWnd"; }
    // A missing reply is refused (logged).
    void setData(std::shared_ptr<const qz_net::guild_position_left_s2c> msg);
    void Send_Appoint(int32_t position);
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<GuildLeftPositionVoPtr>& shown() const { return m_shown; }

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    std::vector<GuildLeftPositionVoPtr> m_shown;
    int64_t m_roleId = 0;
    bool m_isinit = false;
};

} // namespace kt
