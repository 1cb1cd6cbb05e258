/*
 * Shows the guild ranking by bosses killed, built from one server message. The window keeps a copy
 * of the message, sets up its fixed texts and grid once, then turns the ranked guilds into row
 * objects that the grid hands to its cells. A cell copies its row and draws the place, the guild,
 * its progress and the reward for that place. Window and cells measure progress against the row
 * count of the same boss table.
 */
#include "features/guild_boss/GuildBossRankWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/guild/GuildFalgCell.h"
#include "tables/guild_boss_war.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;
constexpr int32_t GUILDEXP = 11;

int32_t bossCount() {
    return Proto::guild_boss_proto::Instance().Count();
}

} // namespace

// The index is the guild's place counted from 1, not an array offset. It picks the place sprite,
// finds the reward row and identifies the row to the grid.
void GuildBossRankVo::initData(const qz_net::g_boss_k_rank& r, int32_t index) {
    p_guildid = r.guildid;
    p_guildname = r.guildname;
    p_guild_badge = r.guild_badge;
    p_guild_level = r.guild_level;
    p_kill_count = r.kill_count;
    p_last_skill_timestamp = r.last_skill_timestamp;
    p_index = index;
}

// Only the time of day is kept, padded with zeros: hour 9, minute 5, second 7 gives 09:05:07.
std::string GuildBossRankVo::getPasstime() const {
    const DateTime t = TimeUtils::getDateTime(p_last_skill_timestamp);
    return fmt::format("{:02}:{:02}:{:02}", t.hour, t.minute, t.second);
}

// Cell.

void GuildBossRankCell::SetData(const GridData& data) {
    auto vo = data.as<GuildBossRankVo>();
    if (!vo) {
        LoggerHelper::Error("guild boss ranking: a row was given something other than a guild; it is left as it was");
        return;
    }
    // The cell holds its own copy, so a later change to the shared row object shows only after
    // another SetData. It must be set before updateUI, which reads it unchecked.
    m_data = *vo;
    updateUI();
}

GridData GuildBossRankCell::GetData() {
    // Hands out a fresh copy, so a caller cannot alter the cell's row through it; a cell not yet
    // filled returns empty data.
    return m_data ? GridData(std::make_shared<GuildBossRankVo>(*m_data)) : GridData();
}

GridDataId GuildBossRankCell::GetDataId() {
    // The identity is the place, not the guild: another guild arriving at place 2 has the same id
    // as the one before it.
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

void GuildBossRankCell::updateUI() {
    engine::GameObject* go = gameObject();
    const GuildBossRankVo& r = *m_data;
    const auto& tops = RankDefine::RANKTOPRANKPATH;
    // Place 1 uses entry 0 of the sprite list, so with three entries place 3 still gets a sprite
    // and place 4 falls back to the number. The lower bound keeps a place of 0 from indexing
    // before the list.
    const bool top = r.p_index >= 1 && static_cast<size_t>(r.p_index) <= tops.size();
    widget::show(widget::childAt(go, "rankSp"), top);
    widget::show(widget::childAt(go, "rankLb"), !top);
    if (top) {
        widget::setSprite(widget::spriteAt(go, "rankSp"), std::string(tops[static_cast<size_t>(r.p_index - 1)]));
    } else {
        widget::setText(widget::labelAt(go, "rankLb"), std::to_string(r.p_index));
    }
    // Escaped so that markup characters in a guild's name appear as text instead of formatting the
    // label.
    widget::setText(widget::labelAt(go, "nameLb"), engine::ui::text::escapeMarkup(r.p_guildname));
    widget::setText(widget::labelAt(go, "levelLb"),
                    UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(r.p_guild_level)}));
    // updateUI runs again on every accepted SetData, so the badge component is reused rather than
    // added a second time.
    if (engine::GameObject* flag = widget::childAt(go, "flagsp")) {
        flag->GetOrAddComponent<GuildFalgCell>()->setBadgeId(r.p_guild_badge, true);
    }
    const int32_t total = bossCount();
    // With 12 bosses, 12 kills show the time and 7 kills show the bar with 7/12.
    const bool passed = r.p_kill_count >= total;
    widget::setText(widget::labelAt(go, "passStrLb"),
                    UIUtils::lanStr(passed ? "GUILDBOSS_LANGUAGE_RANK_PASS_TIME_STR"
                                           : "GUILDBOSS_LANGUAGE_RANK_PASS_PROGRESS_STR"));
    widget::show(widget::childAt(go, "passTimeLb"), passed);
    widget::show(widget::childAt(go, "passSp"), passed);
    widget::show(widget::childAt(go, "bar"), !passed);
    if (passed) {
        widget::setText(widget::labelAt(go, "passTimeLb"), r.getPasstime());
    } else {
        if (auto* bar = widget::at<engine::ui::UIProgressBar>(go, "bar")) {
            // A table without bosses leaves the bar empty rather than dividing by zero.
            bar->setValue(total > 0 ? static_cast<float>(r.p_kill_count) / static_cast<float>(total) : 0.0f);
        }
        widget::setText(widget::labelAt(go, "bar/barLb"), fmt::format("{}/{}", r.p_kill_count, total));
    }
    // A place without a row in the reward table has its reward node hidden.
    const auto* reward = Proto::guild_boss_kill_reward_proto::Instance().Find(int64_t{r.p_index});
    widget::show(widget::childAt(go, "reward"), reward != nullptr);
    if (reward) {
        widget::setSprite(widget::spriteAt(go, "reward/resSp"), ResourceTypeDefine::getRespath(GUILDEXP));
        widget::setText(widget::labelAt(go, "reward/countLb"), std::to_string(reward->reward_count));
    }
}

// Window.

void GuildBossRankWnd::init() {
    // setData calls this each time it gets a message; without the guard a second grid and a second
    // subscription would be added.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_WND_TILTE_STR"));
    widget::setText(widget::labelAt(go, "progressStrLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_PROGRESS_TITLE_STR"));
    widget::setText(widget::labelAt(go, "myRankStrLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_GUILD_RANK_TITLE_STR"));
    widget::setText(widget::labelAt(go, "emptyLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_NONE_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDBOSS_RANK_WND_NAME);
    engine::GameObject* tmpl = widget::childAt(go, "BossRankCell");
    // The cell template sits in the window itself and serves as the grid's prefab, so it is hidden
    // to keep it from showing as a row of its own.
    widget::show(tmpl, false);
    if (engine::GameObject* content = widget::childAt(go, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 180,
                          .cellH = 130,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 455,
                          .startY = -74,
                          .riskDis = 0,
                          .width = 920,
                          .height = 340,
                          .totaladd = false,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(tmpl),
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        // Connected before the grid's init, so cells made during that call would get their
        // component too.
        m_subs += grid->OnCreateCell.connect(*this, [](engine::GameObject* cell) {
            if (cell && !cell->GetComponent<GuildBossRankCell>()) {
                cell->AddComponent<GuildBossRankCell>();
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
}

void GuildBossRankWnd::setData(const std::optional<qz_net::guild_boss_kill_rank_list_s2c>& msg) {
    if (!msg) {
        LoggerHelper::Error("guild boss ranking: opened without the ranking; nothing is shown");
        return;
    }
    // init has to come before initWnd, which needs the grid that init creates.
    m_data = *msg;
    init();
    initWnd();
}

void GuildBossRankWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "progressLb"),
                    fmt::format("{}/{}", m_data.self_guild_rank_info.kill_count, bossCount()));
    // Index 0 marks a guild without a rank; other values are printed unchanged.
    widget::setText(widget::labelAt(go, "myRankLb"),
                    m_data.self_guild_index == 0 ? UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_UNRANK_STR")
                                                 : std::to_string(m_data.self_guild_index));
    std::vector<std::shared_ptr<GuildBossRankVo>> rows;
    // The message's order is the ranking: nothing is sorted here, and the entry at offset 0
    // becomes place 1.
    for (size_t i = 0; i < m_data.rank.size(); ++i) {
        auto vo = std::make_shared<GuildBossRankVo>();
        vo->initData(m_data.rank[i], static_cast<int32_t>(i + 1));
        rows.push_back(vo);
    }
    if (m_grid) {
        m_grid->SetData(toGridData(rows), static_cast<int>(rows.size()), true, true);
    }
    // Set on each fill, so the text disappears again when a later message brings rows.
    widget::show(widget::childAt(go, "emptyLb"), rows.empty());
}

} // namespace kt
