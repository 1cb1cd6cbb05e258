#pragma once
// What a player without a guild sees in the guild hall: the list of guilds with a search by name,
// the creation of a guild with a name and a badge, and the guilds that invited the player. The
// window keeps the received list and the player's pending applications for its panels.
#include "engine/ui/UIForward.h"
#include "features/guild/GuildBadgePicker.h"
#include "features/guild/GuildData.h"
#include "features/league/GroupJoinWnd.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class GuildJoinWnd;
class GuildFalgCell;
class GuildCreatePanel;
class QVGridList;

class GuildJoinBasePanel : public GroupJoinTabPanel {
public:
    engine::Ref<GuildJoinWnd> p_parent;
};

// The parts that a row of one guild shows in the join and the invitation lists.
class GuildRowCell : public QVBaseCell {
public:
    // A row that is not a guild record is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    const GuildinfoVoPtr& guild() const { return m_data; }
    GuildFalgCell* badge() const { return m_flagcell.get(); }

protected:
    virtual bool isJoinRow() const = 0;
    // The leader caption of the join list puts the colon first in Arabic.
    virtual bool colonFirstInArabic() const { return isJoinRow(); }
    virtual void initExtra() {}
    virtual void drawExtra() {}
    void initRow();
    void drawRow();

    engine::Ref<engine::ui::UILabel> m_rankLb;
    engine::Ref<engine::ui::UISprite> m_ranksp;
    engine::Ref<GuildFalgCell> m_flagcell;
    bool is_init = false;
    GuildinfoVoPtr m_data;
};

class GuildJoinCell : public GuildRowCell {
public:
    std::string_view typeName() const override { return "GuildJoinCell"; }
    void onAppliedChange();
    engine::ui::UILabel* applyLb() const { return m_applyLb.get(); }

protected:
    bool isJoinRow() const override { return true; }
    void initExtra() override;
    void drawExtra() override { onAppliedChange(); }

private:
    engine::Ref<engine::ui::UILabel> m_applyLb;
};

class GuildInviteCell : public GuildRowCell {
public:
    std::string_view typeName() const override { return "GuildInviteCell"; }

protected:
    bool isJoinRow() const override { return false; }
    void initExtra() override;
};

class GuildJoinPanel : public GuildJoinBasePanel {
public:
    std::string_view typeName() const override { return "GuildJoinPanel"; }
    void initPanel() override;
    void onClicksearchbtn();
    void onSearchGuild(const std::vector<qz_net::gbase_info>& guilds);
    void onAppliedChange(int64_t guildId);
    // The typed text as it is sent: markup stripped, Arabic as typed; empty when nothing is left.
    static std::string searchText(const std::string& typed);

    bool isInit() const { return m_isinit; }
    QVGridList* grid() const { return m_rows.grid.get(); }
    engine::ui::UIInput* input() const { return m_input.get(); }
    engine::GameObject* emptyTip() const { return m_rows.emptyTip.get(); }

private:
    void init();
    void show(const std::vector<GuildinfoVoPtr>& guilds);

    engine::Ref<engine::ui::UIInput> m_input;
    GroupRows m_rows;
    bool m_isinit = false;
};

class GuildInvitePanel : public GuildJoinBasePanel {
public:
    std::string_view typeName() const override { return "GuildInvitePanel"; }
    void initPanel() override;
    void onDeleteInviteSuccess(const std::vector<int64_t>& ids);
    QVGridList* grid() const { return m_rows.grid.get(); }
    engine::GameObject* emptyTip() const { return m_rows.emptyTip.get(); }

private:
    void init();
    GroupRows m_rows;
    bool m_isinit = false;
};

class GuildJoinWnd : public GroupJoinWnd {
public:
    using Tab = GuildDefine::GuildJoinWndTab;

    std::string_view typeName() const override { return "GuildJoinWnd"; }

    // A missing list is refused (logged).
    void setData(std::shared_ptr<const qz_net::guild_list_s2c> data, engine::GameObject* flagCellGo);
    const std::vector<GuildinfoVoPtr>& getGuildListData() const { return m_guildList; }
    bool getGuildIsApply(int64_t guildId) const { return isApplied(guildId); }
    void onSearchGuild(const std::vector<qz_net::gbase_info>& guilds);
    void onApplySuccess(int64_t guildId) { onAppliedChange(guildId, true); }
    void onDeleteApplySuccess(int64_t guildId) { onAppliedChange(guildId, false); }
    void onDeleteInviteSuccess(const std::vector<int64_t>& ids);
    void updateTipVisible(int32_t type);
    void updateTips() { updateTipVisible(static_cast<int32_t>(GuildDefine::GuildTipUpdateType::GUILD_INVITE)); }
    void setDepth(int32_t depth) override;

    engine::GameObject* flagCellGo() const { return m_flagCellGo.get(); }
    GuildJoinPanel* joinPanel() const;
    GuildCreatePanel* createPanel() const;
    GuildInvitePanel* invitePanel() const;
    const std::vector<int64_t>& appliedGuildIds() const { return appliedIds(); }

private:
    void build(engine::GameObject* go) override;
    void drawWhenReady() override;
    void onAppliedChange(int64_t guildId, bool applied);

    std::vector<GuildinfoVoPtr> m_guildList;
    engine::Ref<engine::GameObject> m_flagCellGo;
    engine::Ref<engine::GameObject> m_inviteTip;
};

} // namespace kt
