#pragma once
// The window over the boss scene: the bosses left, the current boss's health or the finish note,
// the top of the damage ranking with the player's own place and damage, the inspire and its price,
// the lord skill slots of the boss line-up, and the ways to the guild ranking, the explanation
// and the line-up. While it is open it asks for
// fresh map data once a minute.
#include "defs/EmBattleDefine.h"
#include "engine/Signal.h"
#include "engine/Ref.h"
#include "features/guild_boss/GuildBossData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qz_net {
struct slot_skill;
}

namespace kt {

class BaseSkillCell;
class QVGridList;

// One entry of the damage list: the place and name, coloured by the player's title, and the damage.
class GuildBossUIDamageCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBossUIDamageCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override;

private:
    std::optional<GuildBossDamageVo> m_data;
};

class GuildBossUIWnd : public BaseWnd {
public:
    static constexpr int32_t REFRESH_INTERVAL = 60;
    static constexpr int32_t GUILDBOSS_EMBATTLE = static_cast<int32_t>(EmBattleDefine::EMBATTLE_WND_TYPE::GUILDBOSS);

    std::string_view typeName() const override { return "GuildBossUIWnd"; }
    static constexpr float SKILL_STEP = 83.0f;
    static constexpr float SKILL_ICON_SCALE = 0.8f;
    // `skillCell`: the skill-slot layout the slots are copied from.
    void setData(GuildBossData* data, engine::GameObject* skillCell = nullptr);
    void completedOpen() override;
    void Update() override;

    void initMapInfo();
    void initLeftCount();
    void initInspire();
    void onInspireSuccess();
    void onChangeEquipSkill(const qz_net::slot_skill& slot);
    const std::vector<engine::Ref<BaseSkillCell>>& skillCells() const { return m_skills; }
    QVGridList* damageList() const { return m_damageGrid.get(); }

    int32_t m_refreshmaplasttime = 0;

private:
    void init();
    void initSelfInfo();
    void initDamageRole();
    void initSkill();

    GuildBossData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_skillGo;
    std::vector<engine::Ref<BaseSkillCell>> m_skills;
    engine::Ref<QVGridList> m_damageGrid;
    engine::Connections m_subs;
    bool m_isinit = false;
};

} // namespace kt
