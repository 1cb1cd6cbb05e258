#pragma once
// The camp's letter box: the message board (loaded on first use) and the war events, each tab
// with its red dot.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "features/league_war/messages/LeagueWarLetterBoard.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;

// One war event: the city, the side, the members present, the time since, and the way there.
class LeagueWarEventMsgCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarEventMsgCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onClickGo();

private:
    bool m_isinit = false;
    std::shared_ptr<LeagueWarMsgWarEventVo> m_data;
};

class LeagueWarEventMsgPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarEventMsgPanel"; }
    // Only the first list is taken.
    void setData(const std::vector<qz_net::l_war_event>& datas);
    void resetDepth(int32_t depth);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override;
    std::vector<std::shared_ptr<LeagueWarMsgWarEventVo>> m_datas;
    engine::Ref<QVGridList> m_grid;
};

class LeagueWarMsgWnd : public LeagueWarBoardTabsWnd {
public:
    std::string_view typeName() const override { return "LeagueWarMsgWnd"; }
    void setData(std::shared_ptr<const qz_net::force_letter_content_s2c> msgdata);
    void initWnd(int32_t firsttag);
    void onSelectTab(int32_t index) override;
    void updateTipVisible(LeagueDefine::LeagueWarLetterTipType type);
    LeagueWarEventMsgPanel* eventPanel() const;

protected:
    void fillPanel(int32_t key) override;
    std::string_view boardOwner() const override;
    void resetTabPanelDepth(int32_t depth) override;

private:
    void init();
    void drawWhenReady() override { initWnd(0); }

    std::shared_ptr<const qz_net::force_letter_content_s2c> m_data;
};

} // namespace kt
