#pragma once
// The team reward boxes: one box per team-instance chain, opened once its level was passed and
// again when its timer has run out; a locked box's button leads to its level on the field map.
// The boxes' state is the team instances' own.
#include "defs/WndNameDefine.h"
#include "features/activity_gifts/GiftWidgets.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string_view>

namespace kt {

class QVGridList;

class ActivityTeamCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ActivityTeamCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_boxId); }
    GridDataId GetDataId() override { return int64_t{m_boxId}; }
    void onUpdateState();
    void onGetReward();
    bool counting() const { return m_timecount; }

    void Update() override;

private:
    void init();
    void updateUI();
    void updateTimeNode();
    void setGlow(bool on);

    engine::Ref<QVSpriteAnimation> m_glow;
    int32_t m_boxId = 0;
    bool m_timecount = false;
    SecondTick m_tick;
    bool is_init = false;
    bool is_havedata = false;
};

class ActivityTeamWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_TEAM_REWARD_WND_NAME;
    std::string_view typeName() const override { return "ActivityTeamWnd"; }

    void setData();
    void onGroupoutpostBoxUpdate(int32_t boxId);
    // The action button of the row showing the box, for the tutorial; none when it shows none.
    engine::GameObject* getTeamWidgetByIndex(int32_t boxId) const;

    QVGridList* grid() const { return m_grid.get(); }
    int32_t startPos() const { return m_startPos; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();

    engine::Ref<QVGridList> m_grid;
    int32_t m_startPos = 0;
};

void installTeamRewardWnd();
ActivityTeamWnd* openTeamRewardWnd();

} // namespace kt
