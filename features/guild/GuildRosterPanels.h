#pragma once
// The two lists of the guild management window: the roster (each member's power, contribution,
// position and online state, with an action button) and the applications to join (agree or
// refuse).
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "features/guild/GuildData.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class GuildFalgCell;
class QVGridList;

// How long a member has been away: minutes under an hour, hours under a day, then days.
std::string guildOfflineText(int32_t seconds);

class GuildMemberCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildMemberCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_roleid}) : GridDataId{}; }
    void onMemberChange(int32_t type);

private:
    void init();
    GuildMemberInfoVoPtr m_data;
    bool is_init = false;
};

class GuildApplyCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildApplyCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_roleid}) : GridDataId{}; }

private:
    void init();
    GuildApplyInfoVoPtr m_data;
    bool is_init = false;
};

// The roster or the applications: one list of rows.
class GuildListPanel : public KetravoBehaviour {
public:
    QVGridList* grid() const { return m_grid.get(); }

protected:
    void initList(const char* cellName, bool members);
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

class GuildMemberPanel : public GuildListPanel {
public:
    std::string_view typeName() const override { return "GuildMemberPanel"; }
    void setData(const std::vector<GuildMemberInfoVoPtr>& list);
    void onAddMemberData();
    void onDeleteMemberData(const GuildMemberInfoVoPtr& member);
    void onMemberChange(int64_t roleId, int32_t type);
};

class GuildApplyPanel : public GuildListPanel {
public:
    std::string_view typeName() const override { return "GuildApplyPanel"; }
    void setData(const std::vector<GuildApplyInfoVoPtr>& list);
    void onDeleteApplyData(int64_t roleId);
};

} // namespace kt
