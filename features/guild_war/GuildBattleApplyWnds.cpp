/*
 * Fills two lists around applying for a war point: the guilds that applied and the application
 * limits by guild level. The applied guilds come from a server message, the limits from the guild
 * level table; both are turned into shared row objects that the grid passes to its cells through
 * SetData. A window builds its grid on the first fill, guarded by m_isinit, and later fills just
 * replace the rows. Registration at the end binds both windows to their slots in
 * GuildBattleManager and checks the opening arguments.
 */
#include "features/guild_war/GuildBattleApplyWnds.h"

#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "features/guild_war/GuildBattleList.h"
#include "features/guild_war/GuildBattleManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <tuple>

namespace kt {

namespace {

using widget::keyText;

// The applications and the limits are both a titled pop-up list; they differ in their row and its place.
void setUpApplyList(engine::Ref<QVGridList>& slot, engine::GameObject* root, const std::string& titleKey,
                    std::string_view wndName, const char* cell, int32_t cellH, int32_t startX, int32_t startY,
                    std::function<void(engine::GameObject*)> onCreate) {
    const GridSetup rows =
        guildBattleFixedRows({.cellW = 180, .cellH = cellH, .startX = startX, .startY = startY, .riskDis = 16});
    // A failed set-up is logged and nothing more: both windows test m_grid before filling it, so
    // they still open without the list.
    if (!setUpGuildBattleListWnd(slot, root, titleKey, wndName, cell, rows, std::move(onCreate))) {
        LoggerHelper::ErrorF("{}: the layout has no list or no row; nothing is listed", root->name());
    }
}

} // namespace

// The record is replaced by a fresh one before it is read, so no value from an earlier fill can
// stay behind. p_rank is left alone here, since it is known only after sorting.
void GuildBattleApplyCellVo::initData(const qz_net::g_war_g_base& msg, int32_t protoId) {
    p_protoId = protoId;
    p_applyVo = GuildBattleApplyVo{};
    p_applyVo.initData(msg);
}

std::vector<std::shared_ptr<GuildBattleApplyCellVo>>
guildBattleAppliedOrder(const qz_net::guild_war_applied_guilds_s2c& msg) {
    std::vector<std::shared_ptr<GuildBattleApplyCellVo>> out;
    for (const auto& g : msg.guilds) {
        out.push_back(std::make_shared<GuildBattleApplyCellVo>());
        out.back()->initData(g, msg.protoid);
    }
    // Comparing the tied fields with > sorts in descending order, and a later field counts only
    // when the earlier ones are equal. Guilds of level 5 with power 100, level 5 with power 300
    // and level 7 with power 50 come out as 7/50, 5/300, 5/100.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const auto& x = a->p_applyVo;
        const auto& y = b->p_applyVo;
        return std::tie(x.p_level, x.p_fightforce, x.p_guildId) > std::tie(y.p_level, y.p_fightforce, y.p_guildId);
    });
    // Ranks are given after the sort and run 1, 2, 3 without gaps; guilds of equal level and power
    // still get different ranks.
    for (size_t i = 0; i < out.size(); ++i) {
        out[i]->p_rank = static_cast<int32_t>(i) + 1;
    }
    return out;
}

std::vector<std::shared_ptr<GuildBattleApplyExplainVo>> guildBattleApplyLimitGroups() {
    std::vector<std::shared_ptr<GuildBattleApplyExplainVo>> groups;
    // The row count serves as the highest level, so the table's levels have to run from 1 without
    // gaps for the last one to be reached.
    const auto n = static_cast<int32_t>(Proto::guild_level_proto::Instance().Count());
    for (int32_t level = 1; level <= n; ++level) {
        const auto* row = Proto::findRow<Proto::guild_level_proto>(level, Proto::mayLack);
        if (!row) {
            continue;
        }
        // Just the latest group is compared, which keeps a group's levels in one run. If levels 1
        // and 2 share limits, level 3 differs and level 4 has those of level 1 again, the groups
        // are {1, 2}, {3} and {4}.
        if (!groups.empty() && groups.back()->p_little == row->little_max &&
            groups.back()->p_middle == row->middle_max && groups.back()->p_big == row->big_max) {
            groups.back()->p_level.push_back(level);
            continue;
        }
        auto g = std::make_shared<GuildBattleApplyExplainVo>();
        g->p_level = {level};
        g->p_little = row->little_max;
        g->p_middle = row->middle_max;
        g->p_big = row->big_max;
        groups.push_back(std::move(g));
    }
    return groups;
}

// --- Applied guilds ---

void GuildBattleApplyListCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleApplyCellVo>();
    // The return comes before m_data is touched, so a rejected row leaves the cell with the guild
    // it had.
    if (!d) {
        LoggerHelper::Error("GuildBattleApplyListCell: a row that is no applied guild is not shown");
        return;
    }
    m_data = std::move(d);
    engine::GameObject* go = gameObject();
    // SetData can run many times on one cell, so the caption and the click are set up once. The
    // handler reads m_data at the time of the tap and therefore asks for the team of the guild now
    // in the row.
    if (!is_init) {
        is_init = true;
        keyText(widget::labelAt(go, "teamBtn/btnLb"), "GUILDBATTLE_LANGUAGE_TEAM_BTN_STR");
        widget::onRowClick(widget::childAt(go, "teamBtn"), this, [](GuildBattleApplyListCell& c) {
            if (c.m_data && Global::get<GuildBattleManager>()) {
                Global::use<GuildBattleManager>().send_guild_war_check_team_c2s(c.m_data->p_protoId,
                                                                                c.m_data->p_applyVo.p_guildId);
            }
        });
    }
    const GuildBattleApplyVo& g = m_data->p_applyVo;
    widget::setText(widget::labelAt(go, "rankLb"), std::to_string(m_data->p_rank));
    widget::setPlayerText(widget::labelAt(go, "nameLb"), g.p_guildname);
    widget::setText(widget::labelAt(go, "levelLb"), "Lv." + std::to_string(g.p_level));
    auto* fight = widget::labelAt(go, "fightLb");
    widget::setText(fight, std::to_string(g.p_fightforce));
    UIUtils::adjustFightLbBg(fight, widget::spriteAt(go, "fightbgsp"));
}

// The grid has to exist before the rows are handed over, hence the set-up first. A message without
// guilds gives the grid an empty list.
void GuildBattleApplyListWnd::setData(const qz_net::guild_war_applied_guilds_s2c& msg) {
    m_data = msg;
    if (!m_isinit) {
        setUp();
    }
    GridDataList rows;
    for (auto& r : guildBattleAppliedOrder(m_data)) {
        rows.emplace_back(std::move(r));
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

void GuildBattleApplyListWnd::setUp() {
    // Set before the work is done, so set-up runs once even if the layout turns out to have no
    // list.
    m_isinit = true;
    engine::GameObject* root = gameObject();
    keyText(widget::labelAt(root, "tipLb"), "GUILDBATTLE_LANGUAGE_CHECK_APPLY_TIP_STR");
    // 59 is the row height, 316 and -90 are the start position of the rows.
    setUpApplyList(m_grid, root, "GUILDBATTLE_LANGUAGE_CHECK_APPLY_TITLE_STR",
                   WndNameDefine::GUILDBATTLE_APPLY_LIST_WND_NAME, "CheckApplyCell", 59, 316, -90,
                   [](engine::GameObject* go) {
                       if (go && !go->GetComponent<GuildBattleApplyListCell>()) {
                           go->AddComponent<GuildBattleApplyListCell>();
                       }
                   });
}

// --- Limits ---

GridDataId GuildBattleApplyExplainCell::GetDataId() {
    // The group's first level identifies it, as a level belongs to one group at most: {3, 4, 5}
    // gives 3. A cell without data gives 0.
    return GridDataId(int64_t{m_data && !m_data->p_level.empty() ? m_data->p_level.front() : 0});
}

void GuildBattleApplyExplainCell::SetData(const GridData& data) {
    auto d = data.as<GuildBattleApplyExplainVo>();
    // A group without levels is refused here because front() and back() below need at least one
    // element.
    if (!d || d->p_level.empty()) {
        LoggerHelper::Error("GuildBattleApplyExplainCell: a row that is no level group is not shown");
        return;
    }
    m_data = std::move(d);
    engine::GameObject* go = gameObject();
    const bool ar = AppConfig::Language == ELanguage::AR;
    const auto& lv = m_data->p_level;
    std::string levels = std::to_string(lv.front());
    // A single level stands alone. For {3, 4, 5} the title gets "3 ~5", or "5 ~3" in Arabic, which
    // reads from right to left.
    if (lv.size() > 1) {
        levels = ar ? std::to_string(lv.back()) + " ~" + std::to_string(lv.front())
                    : std::to_string(lv.front()) + " ~" + std::to_string(lv.back());
    }
    keyText(widget::labelAt(go, "titleLb"), "GUILDBATTLE_EXPLAIN_LANGUAGE_TITLE_STR", {levels});
    // The index ties three things together: the limit, the entry in GUILD_WAR_POINT_TYPES and the
    // number in the label names. Changing the order of one means changing the others.
    const int32_t counts[] = {m_data->p_little, m_data->p_middle, m_data->p_big};
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        widget::setText(widget::labelAt(go, "numLb" + n), std::to_string(counts[i]));
        const auto* type = GUILD_WAR_POINT_TYPES[static_cast<size_t>(i)]->find("the size is shown without a name");
        // If the type has no row, the limit is still shown and the name label holds just the
        // colon.
        const std::string name = type ? type->des.str() : std::string();
        widget::setText(widget::labelAt(go, "nameLb" + n), ar ? colon + name : name + colon);
    }
}

void GuildBattleApplyExplainWnd::fill() {
    engine::GameObject* root = gameObject();
    if (!m_isinit) {
        m_isinit = true;
        setUpApplyList(m_grid, root, "GUILDBATTLE_APPLY_LANGUAGE_DETAIL_BTN_STR",
                       WndNameDefine::GUILDBATTLE_APPLY_EXPLAIN_NAME, "ExplainCell", 111, 324, -1,
                       [](engine::GameObject* go) {
                           if (go && !go->GetComponent<GuildBattleApplyExplainCell>()) {
                               go->AddComponent<GuildBattleApplyExplainCell>();
                           }
                       });
    }
    GridDataList rows;
    for (auto& g : guildBattleApplyLimitGroups()) {
        rows.emplace_back(std::move(g));
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

// --- Registration ---

void registerGuildBattleApplyWnds() {
    WindowCalls<GuildBattleApplyListWnd> list;
    list.opened = [](GuildBattleApplyListWnd& w, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_APPLY_LIST_WND_NAME));
        // The type is tested first because any_cast to a reference throws when the argument holds
        // something else.
        if (!argIs<qz_net::guild_war_applied_guilds_s2c>(args, 0)) {
            LoggerHelper::Error("GuildBattleApplyListWnd: opened without the applied guilds; nothing is shown");
            return;
        }
        w.setData(std::any_cast<const qz_net::guild_war_applied_guilds_s2c&>(args[0]));
    };
    registerWindow<GuildBattleApplyListWnd>(WndNameDefine::GUILDBATTLE_APPLY_LIST_WND_NAME, WindowLayer::Wnd,
                                            &GuildBattleManager::m_applylistwnd, std::move(list));
    WindowCalls<GuildBattleApplyExplainWnd> explain;
    explain.opened = [](GuildBattleApplyExplainWnd& w, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_APPLY_EXPLAIN_NAME));
        w.fill();
    };
    registerWindow<GuildBattleApplyExplainWnd>(WndNameDefine::GUILDBATTLE_APPLY_EXPLAIN_NAME, WindowLayer::PopWnd,
                                               &GuildBattleManager::m_applyexplainwnd, std::move(explain));
}

} // namespace kt
