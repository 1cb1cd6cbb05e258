/*
 * Declares a window that keeps a list of member records beside the grid that shows them, and a row
 * type that holds a single record. Each has its own flag for one-time setup, kept apart from the
 * data it is given.
 */
#pragma once
// The read-only roster of any guild, by position number then role id.
#include "engine/Ref.h"
#include "features/guild/GuildData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <memory>
#include <vector>

namespace kt {

class QVGridList;

class GuildMemberListCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildMemberListCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    // A row without a record gives a default id instead of reading through a null pointer.
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_roleid}) : GridDataId{}; }

private:
    GuildMemberInfoVoPtr m_data;
    bool is_init = false;
};

class GuildMemberListWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildMemberListWnd"; }
    // A missing reply is refused (logged).
    void setData(std::shared_ptr<const qz_net::guild_members_s2c> msg);
    const std::vector<GuildMemberInfoVoPtr>& members() const { return m_members; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    std::vector<GuildMemberInfoVoPtr> m_members;
    bool m_isinit = false;
};

} // namespace kt
