#pragma once
// The record of the guild's donations: who donated and how much experience each donation brought.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "protocol/guild_donation.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

struct GuildDonateVo {
    explicit GuildDonateVo(const qz_net::gdonate_log& log)
        : p_roleid(log.roleid), p_rolename(log.rolename), p_title(log.title), p_addexp(log.add_gexp) {}
    int64_t p_roleid = 0;
    std::string p_rolename;
    int32_t p_title = 0;
    int32_t p_addexp = 0;
};
using GuildDonateVoPtr = std::shared_ptr<const GuildDonateVo>;

class GuildConstructionRecordCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildConstructionRecordCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_recordData); }
    GridDataId GetDataId() override;

private:
    GuildDonateVoPtr m_recordData;
};

class GuildConstructionRecordWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildConstructionRecordWnd"; }
    // The records in the reply's order; a missing reply is refused (logged).
    void setData(std::shared_ptr<const qz_net::guild_donate_info_s2c> msg);
    // A new reply while the window shows replaces the old one.
    void reOpenWnd(const Args& list) override;
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<GuildDonateVoPtr>& records() const { return m_data; }

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    std::vector<GuildDonateVoPtr> m_data;
    bool m_isinit = false;
};

} // namespace kt
