#pragma once
// The player's view of the own guild: name, badge, leader, level and experience beside two tabs,
// the roster (each member's power, contribution, position and online state, with an action
// button) and the applications to join (agree or refuse); the log, promotion, quit or disband and
// password entries below, the ranking and the badge change beside.
#include "engine/Ref.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildRosterPanels.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class GuildFalgCell;

class GuildMangerWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildMangerWnd"; }
    // A missing guild is refused (logged).
    void setData(GuildData* data, int32_t chooseIndex);
    void onSelectTab(int32_t index);
    void onAttrChange(int32_t key);
    void onAddMemberData();
    void onDeleteMemberData(const GuildMemberInfoVoPtr& member);
    void onMemberChange(int64_t roleId, int32_t type);
    void onDeleteApplyData(int64_t roleId);
    void updateTipVisible(int32_t type);

    int32_t currentTab() const { return m_currentTab; }
    GuildMemberPanel* memberPanel() const { return m_memberPanel.get(); }
    GuildApplyPanel* applyPanel() const { return m_applyPanel.get(); }

private:
    void init();
    void initWnd(int32_t chooseIndex);
    void drawWhenReady() override;
    void drawExp();
    void drawLeader();
    void drawCount();

    GuildData* m_data = nullptr;
    engine::Ref<GuildFalgCell> m_flagcell;
    engine::Ref<GuildMemberPanel> m_memberPanel;
    engine::Ref<GuildApplyPanel> m_applyPanel;
    int32_t m_currentTab = 0;
    // The tab the last opening asked for.
    int32_t m_chooseIndex = 0;
};

} // namespace kt
