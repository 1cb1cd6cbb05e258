#pragma once
// The guild war's windows on top of the war manager: the war map's touch area and its HUD, a war
// point's information window, and a point's war schedule. Registered by name with each start's
// window manager; an open window is kept in its slot of the war manager.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "features/guild_war/GuildBattleData.h"
#include "protocol/guild_war_map.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/camera/BaseMapDrag.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;

namespace engine::ui {
class UILabel;
}

// The war map's touch area: drags the world camera within the map's corners, zooms by pinching
// between 70 % of the camera's first view and that view, and asks for a tapped point's details.
class GuildBattleTouch : public Module::BaseMapDrag {
public:
    static constexpr float DRAG_RATE = 0.05f;

    std::string_view typeName() const override { return "GuildBattleTouch"; }
    void onMultiZoom(float dis) override;
    void initDrag() override;
    void onClickCollider(engine::GameObject* go) override;
    void onMoveUpCollider(engine::GameObject* go) override { setSelect(false, go); }
    void onTouchCollider(engine::ui::BoxCollider*) override { setSelect(true, nullptr); }

    void initCameraPosRestrictly(engine::Transform* cameraT, engine::Vector3 pos);
    void setSelect(bool, engine::GameObject*) {}
    // The point id after the marker in a tapped object's name; none without a whole number there.
    static std::optional<int32_t> pointIdOf(std::string_view name);
};

// The war map's HUD: resources, the mini chat, the way back, and the applications, reports and
// explanation buttons with their red dots; the map is refreshed about once a minute.
class GuildBattleUIWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildBattleUIWnd"; }
    void _Awake() override;
    void Update() override;

    void setData(engine::GameObject* chatGo);
    void initWnd();
    void updateTipVisible(int32_t type);

    engine::Ref<GuildBattleTouch> p_touch;
    int32_t m_refreshmapInterval = 60;
    int32_t m_refreshmaplasttime = 0;

private:
    void setUp(engine::GameObject* chatGo);

    void drawWhenReady() override { initWnd(); }
};

// A war point's state, holder, rewards and countdowns, with the one action its state allows.
class GuildPointInfoWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildPointInfoWnd"; }
    void Update() override;

    void setData(const GuildDetailPointVo& data, engine::GameObject* itemcellGo);
    void initWnd();
    void onRefresh(const GuildDetailPointVo& data);
    void onStateUpdate(int32_t state);
    void updateState();
    void updateCountDownTime();
    void onClickAction();

    const GuildDetailPointVo& data() const { return m_data; }
    bool hasData() const { return dataHasCome(); }
    bool offeredBattle() const { return m_isgotobattle; }

private:
    void setUp();
    void drawWhenReady() override { initWnd(); }
    void layoutValues();
    void addRewards(engine::GameObject* pos, const std::vector<int32_t>& ids, const std::vector<int32_t>& counts);

    GuildDetailPointVo m_data;
    engine::Ref<engine::GameObject> m_itemcellgo;
    int32_t m_lastTime = 0;
    bool m_isreadycountdown = false;
    bool m_isgotobattle = false;
};

struct GuildBattleScheduleVo {
    int32_t p_protoid = 0;
    int32_t p_index = 0;
    int64_t p_attack_guildid = 0;
    std::string p_attack_guildname;
    int64_t p_defense_guildid = 0;
    std::string p_defense_guildname;

    void initData(const qz_net::g_war_schedule_struct& msg, int32_t protoid);
};

// The start time of the index-th war (from 1) of a point: hours run on past 24.
std::string guildBattleScheduleTimeText(int32_t starthour, int32_t interval, int32_t index);

class GuildBattleScheduleCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBattleScheduleCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_data ? m_data->p_index : 0}); }

private:
    void init();
    void updateUI();
    bool is_init = false;
    std::shared_ptr<GuildBattleScheduleVo> m_data;
};

class GuildBattleScheduleWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildBattleScheduleWnd"; }
    void setData(const qz_net::guild_war_schedule_s2c& msg);
    void initWnd();
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();
    qz_net::guild_war_schedule_s2c m_data;
    engine::Ref<QVGridList> m_grid;

    void drawWhenReady() override { initWnd(); }
};

// Registers the war's windows with the window manager, each kept in its slot of the war manager.
void registerGuildBattleWindows();

} // namespace kt
