#pragma once
// The lucky wheel's windows: the wheel of the current level (six reward cells around a pointer that
// carries the start button; a granted spin turns the pointer seven times round onto the slot hit,
// the rewards follow in the reward window, and when it closes the cells turn over to the next
// wheel), and the preview of every level's six rewards.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "protocol/vip_turntable.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

class TurnTableWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t SLOTS = 6;
    static constexpr float SPIN_SECONDS = 6.0f;
    static constexpr float PAUSE_SECONDS = 0.5f;

    std::string_view typeName() const override { return "TurnTableWnd"; }
    void setData(engine::GameObject* itemgo);
    void initWnd();
    void onTurnSuccess(const qz_net::turntable_turn_s2c& msg);
    void onCloseRewardWnd();
    bool getIsCanAction() const { return !m_isplaying && !m_isturning && !m_isdelaying; }

    // The angle of slot `num` (1..6) clockwise from the pointer's rest: 60 x num - 60.
    static int32_t getRotation(int32_t num);
    // Where a spin onto slot `num` ends: seven whole turns clockwise and on by the slot's angle.
    static float spinEndAngle(int32_t num);

    const std::vector<engine::Ref<BaseItem>>& cells() const { return m_itemcells; }
    bool isPlaying() const { return m_isplaying; }
    bool isTurning() const { return m_isturning; }
    bool isDelaying() const { return m_isdelaying; }
    bool isInit() const { return templateHasCome(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void updateLeftTimes();
    void initRewards();
    void updateIsCanPlay();
    void onClickTurn();
    void onTurnEnd();
    void showReward(size_t cell, int32_t level);

    std::vector<engine::Ref<BaseItem>> m_itemcells;
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<engine::GameObject> m_rowform;
    std::optional<qz_net::turntable_turn_s2c> m_resultdata;
    bool m_isplaying = false;
    bool m_isturning = false;
    bool m_isdelaying = false;
};

// One row of the preview: a wheel level with its six rewards.
class TurnTablePreCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TurnTablePreCell"; }
    void setItemcellGo(engine::GameObject* itemcellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_level); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_level}); }

    int32_t m_level = 0;
    const std::vector<engine::Ref<BaseItem>>& cells() const { return m_itemcells; }

private:
    void init();
    void draw();
    engine::Ref<engine::GameObject> m_itemcellgo;
    std::vector<engine::Ref<BaseItem>> m_itemcells;
    bool is_init = false;
    bool is_havedata = false;
};

class TurnTablePreViewWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "TurnTablePreViewWnd"; }
    void setData(engine::GameObject* itemcellgo);
    void initWnd();
    QVGridList* grid() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<QVGridList> m_grid;
};

// The two names the wheel's manager registers, with each start's window manager.
void registerTurnTableWindows();

} // namespace kt
