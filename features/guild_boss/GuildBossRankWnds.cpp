/*
 * Fills two ranking windows of the guild boss feature: guilds by bosses killed, and players by
 * damage dealt. Each window's setData stores its input, runs a one-time init that sets the fixed
 * texts, the close button and the list grid, then calls initWnd, which fills the summary labels
 * and hands the grid one row object per place. A guild cell draws as soon as it gets its row,
 * while a player cell also needs the head and item objects passed to SetCellGo and draws in
 * drawWhenReady. The guild window works from the message it was given, the damage window from the
 * manager's current boss data.
 */
#include "features/guild_boss/GuildBossRankWnds.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;

// The number of rows in the boss table. Kill counts are measured against it, so another row in the
// table raises what a guild needs for a full pass.
int32_t bossCount() {
    return Proto::guild_boss_proto::Instance().Count();
}

} // namespace

// The place is not read from the entry: the caller passes it, counted from 1. The cell later uses
// it for the top sprite, the reward row and the grid id.
void GuildBossRankVo::initData(const qz_net::g_boss_k_rank& r, int32_t index) {
    p_guildid = r.guildid;
    p_guildname = r.guildname;
    p_guild_badge = r.guild_badge;
    p_guild_level = r.guild_level;
    p_kill_count = r.kill_count;
    p_last_skill_timestamp = r.last_skill_timestamp;
    p_index = index;
}

std::string GuildBossRankVo::getPasstime() const {
    // The date is dropped and each part is padded to two digits, so 9 h 5 min 7 s reads 09:05:07.
    // Guilds that finished on different days can therefore show the same time.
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
    // updateUI dereferences m_data without a check, so the copy has to be stored before it runs.
    m_data = *vo;
    init();
    updateUI();
}

void GuildBossRankCell::init() {
    // Reached on every accepted row, but the two captions are set only once. Texts that depend on
    // the row belong in updateUI.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "passSp/passLb"), UIUtils::lanStr("EXCHANGE_LANGUAGE_HAD_PASS_STR"));
    widget::setText(widget::labelAt(go, "reward/rewardStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_REWARDS_STR"));
}

GridData GuildBossRankCell::GetData() {
    // Hands out a fresh copy, so a caller that edits it does not change this cell. A cell without
    // a row gives an empty GridData.
    return m_data ? GridData(std::make_shared<GuildBossRankVo>(*m_data)) : GridData();
}

GridDataId GuildBossRankCell::GetDataId() {
    // The place doubles as the row's id. It is distinct within one ranking because initWnd numbers
    // the rows 1, 2, 3 and so on.
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

// Redraws the whole row from m_data. Optional parts are switched both ways, shown or hidden,
// because a cell can be given another row and must not keep parts of the previous one.
void GuildBossRankCell::updateUI() {
    engine::GameObject* go = gameObject();
    const GuildBossRankVo& r = *m_data;
    const auto& tops = RankDefine::RANKTOPRANKPATH;
    // The lower bound matters: place 0 would pass the size test and then index outside the list.
    // With three top sprites, place 3 uses tops[2] and place 4 falls to the number label.
    const bool top = r.p_index >= 1 && static_cast<size_t>(r.p_index) <= tops.size();
    widget::show(widget::childAt(go, "rankSp"), top);
    widget::show(widget::childAt(go, "rankLb"), !top);
    if (top) {
        widget::setSprite(widget::spriteAt(go, "rankSp"), std::string(tops[static_cast<size_t>(r.p_index - 1)]));
    } else {
        widget::setText(widget::labelAt(go, "rankLb"), std::to_string(r.p_index));
    }
    widget::setPlayerText(widget::labelAt(go, "nameLb"), r.p_guildname);
    widget::setText(widget::labelAt(go, "levelLb"),
                    UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(r.p_guild_level)}));
    if (engine::GameObject* flag = widget::childAt(go, "flagsp")) {
        // GetOrAddComponent reuses the flag component when the cell is drawn again, instead of
        // stacking another one.
        flag->GetOrAddComponent<GuildFalgCell>()->setBadgeId(r.p_guild_badge, true);
    }
    const int32_t total = bossCount();
    // Kills beyond the table's count still count as passed. With 5 bosses, 5 kills show the time
    // of the last one, while 3 kills show the bar at 0.6 and the text 3/5.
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
        if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "bar")) {
            // A table without bosses leaves the bar empty rather than dividing by zero.
            bar->setValue(total > 0 ? static_cast<float>(r.p_kill_count) / static_cast<float>(total) : 0.0f);
        }
        widget::setText(widget::labelAt(go, "bar/barLb"), fmt::format("{}/{}", r.p_kill_count, total));
    }
    // Looked up by place, not by guild. A place may have no reward row; the whole reward node is
    // then hidden and the pointer must not be used.
    const auto* reward = Proto::findRow<Proto::guild_boss_kill_reward_proto>(r.p_index, Proto::mayLack);
    widget::show(widget::childAt(go, "reward"), reward != nullptr);
    if (reward) {
        widget::setSprite(widget::spriteAt(go, "reward/resSp"),
                          ResourceTypeDefine::getRespath(ResourceTypeDefine::GUILDEXP));
        showResTip(widget::childAt(go, "reward/resSp"), ResourceTypeDefine::GUILDEXP, ITEM_TIP_OFFSET_Y);
        widget::dragsList(widget::childAt(go, "reward/resSp"));
        widget::setText(widget::labelAt(go, "reward/countLb"), std::to_string(reward->reward_count));
    }
}

// Window.

void GuildBossRankWnd::init() {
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
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDBOSS_RANK_WND_NAME, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "BossRankCell");
    // The layout's own cell is only the pattern given to the grid, so it is hidden itself.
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
                          .totaladd = false,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(tmpl),
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        // Connected before grid->init, so that cells made from then on get their
        // GuildBossRankCell. The test for an existing component keeps a cell from getting a second
        // one.
        m_subs += grid->OnCreateCell.connect(*this, [](engine::GameObject* cell) {
            if (cell && !cell->GetComponent<GuildBossRankCell>()) {
                cell->AddComponent<GuildBossRankCell>();
            }
        });
        grid->init(nullptr, nullptr);
        // Stays null when the layout has no list/content node, which is why initWnd tests it; the
        // labels are filled either way.
        m_grid = grid;
    }
}

void GuildBossRankWnd::setData(const std::optional<qz_net::guild_boss_kill_rank_list_s2c>& msg) {
    if (!msg) {
        LoggerHelper::Error("guild boss ranking: opened without the ranking; nothing is shown");
        return;
    }
    // initWnd reads only this member, so it is stored first, and the caller's message need not
    // outlive the call.
    m_data = *msg;
    init();
    initWnd();
}

void GuildBossRankWnd::initWnd() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "progressLb"),
                    fmt::format("{}/{}", m_data.self_guild_rank_info.kill_count, bossCount()));
    // Index 0 means the guild has no place. Any other value is printed as it is, without checking
    // that the guild is among the rows below.
    widget::setText(widget::labelAt(go, "myRankLb"),
                    m_data.self_guild_index == 0 ? UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_UNRANK_STR")
                                                 : std::to_string(m_data.self_guild_index));
    std::vector<std::shared_ptr<GuildBossRankVo>> rows;
    // Places follow the order of the message, with no sorting here: element 0 becomes place 1,
    // element 2 becomes place 3.
    for (size_t i = 0; i < m_data.rank.size(); ++i) {
        auto vo = std::make_shared<GuildBossRankVo>();
        vo->initData(m_data.rank[i], static_cast<int32_t>(i + 1));
        rows.push_back(vo);
    }
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
    // Set on every fill, so the notice disappears again when a later ranking has rows.
    widget::show(widget::childAt(go, "emptyLb"), rows.empty());
}

// Damage ranking.

namespace {

// Places 1 to 3 show their top sprite, later ones their number.
void showPlace(engine::GameObject* go, int32_t place) {
    const auto& tops = RankDefine::RANKTOPRANKPATH;
    const bool top = place >= 1 && static_cast<size_t>(place) <= tops.size();
    widget::show(widget::childAt(go, "rankSp"), top);
    widget::show(widget::childAt(go, "rankLb"), !top);
    if (top) {
        auto* sp = widget::spriteAt(go, "rankSp");
        widget::setSprite(sp, std::string(tops[static_cast<size_t>(place - 1)]));
        UIUtils::changeSpriteToFixNormal(sp, 1.0f);
    } else {
        widget::setText(widget::labelAt(go, "rankLb"), std::to_string(place));
    }
}

std::string unrankedOr(int32_t place) {
    // Place 0 stands for no place, as in the guild window.
    return place == 0 ? UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_UNRANK_STR") : std::to_string(place);
}

} // namespace

void GuildBossDamegeRankCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "damageStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_HURT_STR"));
    auto* name = widget::labelAt(go, "nameLb");
    auto* level = widget::labelAt(go, "levelLb");
    // Puts the level just past the name's box: with the name at x = 20 and a width of 150, the
    // level goes to 20 + 150 + 6 = 176 and keeps its y and z. This is worked out once, in init, so
    // the level does not move with later names.
    if (name && level) {
        const engine::Vector3 p = level->gameObject()->transform()->localPosition();
        const float x =
            name->gameObject()->transform()->localPosition().x + static_cast<float>(name->width()) + LEVEL_GAP;
        level->gameObject()->transform()->setLocalPosition({x, p.y, p.z});
    }
}

// Fills the cell with copies of the two given objects, which serve only as sources. Copies are
// made only while none are held, so a second call does not stack another head or more items.
void GuildBossDamegeRankCell::SetCellGo(engine::GameObject* roleCell, engine::GameObject* itemCell) {
    init();
    engine::GameObject* go = gameObject();
    if (engine::GameObject* rolePos = widget::childAt(go, "rolePos"); rolePos && !m_rolecell) {
        // Without a source an empty object is created, so the cell still has a BaseRoleCell to
        // feed. The items below follow the same rule.
        engine::GameObject* head =
            roleCell ? engine::Instantiate(roleCell, rolePos) : engine::GameObject::Create("roleCell", rolePos);
        // The source may be inactive and its copy with it, so the copy is switched on explicitly.
        head->SetActive(true);
        head->transform()->setLocalPosition(engine::Vector3::zero());
        m_rolecell = head->GetOrAddComponent<BaseRoleCell>();
    }
    if (engine::GameObject* itemPos = widget::childAt(go, "itemPos"); itemPos && m_itemcells.empty()) {
        for (size_t i = 0; i < m_maxrewardnum; ++i) {
            engine::GameObject* cell =
                itemCell ? engine::Instantiate(itemCell, itemPos) : engine::GameObject::Create("itemCell", itemPos);
            cell->SetActive(true);
            // REWARD_STEP is negative, so the rewards run to the left: the first at x = 0, the
            // second at x = -120.
            cell->transform()->setLocalPosition({REWARD_STEP * static_cast<float>(i), 0.0f, 0.0f});
            m_itemcells.emplace_back(cell->GetOrAddComponent<BaseItem>());
        }
    }
    // Must stay last: drawWhenReady fills m_rolecell and m_itemcells, so they have to exist before
    // the cell is reported ready.
    templateCame();
}

void GuildBossDamegeRankCell::SetData(const GridData& data) {
    auto vo = data.as<GuildBossDamageVo>();
    if (!vo) {
        LoggerHelper::Error(
            "guild boss damage ranking: a row was given something other than a player; it is left as it was");
        return;
    }
    // Stored before dataCame, because drawWhenReady dereferences m_data without a check.
    m_data = *vo;
    init();
    dataCame();
}

GridData GuildBossDamegeRankCell::GetData() {
    return m_data ? GridData(std::make_shared<GuildBossDamageVo>(*m_data)) : GridData();
}

GridDataId GuildBossDamegeRankCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

// Uses what both entry points leave behind: the row from SetData, and the head and item cells from
// SetCellGo. A missing head or item is skipped and the rest of the row is still drawn.
void GuildBossDamegeRankCell::drawWhenReady() {
    engine::GameObject* go = gameObject();
    const GuildBossDamageVo& d = *m_data;
    const qz_net::display_role& role = d.p_damagerank.role;
    showPlace(go, d.p_index);
    if (m_rolecell) {
        m_rolecell->SetData(std::make_shared<World::BaseData>(role));
    }
    auto* name = widget::labelAt(go, "nameLb");
    widget::setPlayerText(name, role.rolename);
    RoleUtil::setRoleNameByTitle(name, role.role_title);
    widget::setText(widget::labelAt(go, "levelLb"),
                    UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(role.rolelevel)}));
    widget::setText(widget::labelAt(go, "damageLb"), std::to_string(d.p_damagerank.damage));
    const auto* row = Proto::findRow<Proto::guild_boss_damage_reward_proto>(d.p_index, Proto::mayLack);
    // Ids and counts are parallel lists, so the shorter one sets the limit: 3 ids with 2 counts
    // give n = 2. A place without a reward row gives 0, which also keeps the loop below from
    // touching the null row.
    const size_t n = row ? std::min(row->reward.size(), row->reward_count.size()) : 0;
    // Only m_maxrewardnum item cells are made, so of 4 rewards the first two are drawn and the
    // surplus is just logged.
    if (row && n > m_maxrewardnum) {
        LoggerHelper::WarningF("guild_boss_damage_reward_proto {}: {} rewards, {} shown", d.p_index, n, m_maxrewardnum);
    }
    for (size_t i = 0; i < m_itemcells.size(); ++i) {
        BaseItem* item = m_itemcells[i].get();
        if (!item) {
            continue;
        }
        // Cells past n are hidden, not merely left alone: with n = 1 the second cell goes away
        // even if the previous row had filled it.
        widget::show(item->gameObject(), i < n);
        if (i < n) {
            auto vo = std::make_shared<ItemVo>();
            // A failure is logged and the loop goes on, so one bad id does not hold up the other
            // reward.
            if (Status s = vo->initDataByProtoId(row->reward[i], row->reward_count[i], 0); !s) {
                LoggerHelper::ErrorF("guild boss damage ranking: reward {} cannot be shown: {}", row->reward[i],
                                     s.error().message);
            }
            item->SetData(vo);
        }
    }
}

// Guarded like the guild window's init. Its cell hook also hands out the window's head and item
// objects, so setData has to store those before this runs.
void GuildBossDamageRankWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_TITLE_STR"));
    widget::setText(widget::labelAt(go, "myDamageStrLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_DAMAGE_STR"));
    widget::setText(widget::labelAt(go, "myRankStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_STR"));
    widget::setText(widget::labelAt(go, "emptyLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_NONE_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDBOSS_DAMAGE_RANK_WND_NAME, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "DamageRankCell");
    widget::show(tmpl, false);
    if (engine::GameObject* content = widget::childAt(go, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 180,
                          .cellH = 132,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 0,
                          .startY = 8,
                          .riskDis = 0,
                          .changePageDis = 100,
                          .totaladd = false,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(tmpl),
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        // The handler holds a Ref and tests it, so a call after the window is gone does nothing.
        // It reads the head and item objects when a cell is made, not when the handler is
        // connected.
        engine::Ref<GuildBossDamageRankWnd> self(this);
        m_subs += grid->OnCreateCell.connect(*this, [self](engine::GameObject* cell) {
            if (!self || !cell) {
                return;
            }
            auto* c = cell->GetOrAddComponent<GuildBossDamegeRankCell>();
            c->SetCellGo(self->m_rolecellgo.get(), self->m_itemcellgo.get());
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
}

void GuildBossDamageRankWnd::setData(engine::GameObject* roleCell, engine::GameObject* itemCell) {
    // Both are stored before the grid can make cells. A cell made earlier would be given null and
    // would fill itself with empty objects.
    m_rolecellgo = roleCell;
    m_itemcellgo = itemCell;
    init();
    initWnd();
}

// Can be called alone to refresh an open window, but only after setData has run once: without init
// there is no grid, and only the labels and the row count would change.
void GuildBossDamageRankWnd::initWnd() {
    const GuildBossData& data = Global::use<GuildBossManager>().getBossData();
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "myDamageLb"), std::to_string(data.p_self_damage));
    widget::setText(widget::labelAt(go, "myRankLb"), unrankedOr(data.p_index));
    std::vector<std::shared_ptr<GuildBossDamageVo>> rows;
    rows.reserve(data.p_g_boss_d_rank.size());
    for (const auto& r : data.p_g_boss_d_rank) {
        // Rows are objects of their own, not pointers into the manager's list, so they stay alive
        // when the manager replaces that list.
        rows.push_back(std::make_shared<GuildBossDamageVo>(r));
    }
    // Taken from the data, so it is right even without a grid and does not depend on how many
    // cells are in view.
    m_rowCount = rows.size();
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
    widget::show(widget::childAt(go, "emptyLb"), rows.empty());
}

} // namespace kt
