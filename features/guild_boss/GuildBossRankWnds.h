#pragma once
// The guilds' boss-kill ranking: each guild's kills out of the bosses, the time of its last kill
// once it has killed them all, and the guild experience of its place; the player's guild's own
// progress and place above the list. And the full damage ranking of the players: head, name,
// level, damage and the rewards of each place, with the player's own damage and place.
#include "engine/Signal.h"
#include "features/guild_boss/GuildBossData.h"
#include "protocol/guild_boss.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

struct GuildBossRankVo {
    void initData(const qz_net::g_boss_k_rank& r, int32_t index);
    // The hour, minute and second (UTC) of the last kill.
    std::string getPasstime() const;

    int64_t p_guildid = 0;
    std::string p_guildname;
    int32_t p_guild_badge = 0;
    int32_t p_guild_level = 0;
    int32_t p_kill_count = 0;
    int32_t p_last_skill_timestamp = 0;
    bool p_isTop = false;
    int32_t p_index = 0;
};

class GuildBossRankCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildBossRankCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override;

private:
    void init();
    void updateUI();
    std::optional<GuildBossRankVo> m_data;
    bool is_init = false;
};

class GuildBossRankWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBossRankWnd"; }
    void setData(const std::optional<qz_net::guild_boss_kill_rank_list_s2c>& msg);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void initWnd();

    qz_net::guild_boss_kill_rank_list_s2c m_data;
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
    bool m_isinit = false;
};

class BaseItem;
class BaseRoleCell;

class GuildBossDamegeRankCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr size_t m_maxrewardnum = 2;
    static constexpr float REWARD_STEP = -120.0f;
    // The level stands this far past the end of the name's box.
    static constexpr float LEVEL_GAP = 6.0f;
    std::string_view typeName() const override { return "GuildBossDamegeRankCell"; }
    // Once, when the list makes the cell: the head and the reward items it copies.
    void SetCellGo(engine::GameObject* roleCell, engine::GameObject* itemCell);
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override;
    const std::vector<engine::Ref<BaseItem>>& itemCells() const { return m_itemcells; }
    BaseRoleCell* roleCell() const { return m_rolecell.get(); }

private:
    void init();
    void drawWhenReady() override;
    std::optional<GuildBossDamageVo> m_data;
    engine::Ref<BaseRoleCell> m_rolecell;
    std::vector<engine::Ref<BaseItem>> m_itemcells;
    bool is_init = false;
};

class GuildBossDamageRankWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBossDamageRankWnd"; }
    void setData(engine::GameObject* roleCell, engine::GameObject* itemCell);
    // Shows the manager's boss data as it is now: the manager may have replaced it since.
    void initWnd();
    // The players the list holds (its cells are those in view).
    size_t rowCount() const { return m_rowCount; }

private:
    void init();

    size_t m_rowCount = 0;
    engine::Ref<engine::GameObject> m_rolecellgo;
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
    bool m_isinit = false;
};

} // namespace kt
