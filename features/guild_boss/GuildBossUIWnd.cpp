/*
 * Fills the boss window from a GuildBossData that it points to but does not own. setData stores
 * that pointer, does the one-time setup of captions, buttons and the ranking grid, and then draws
 * the map, inspire and skill parts; the draw methods can run again later, each reading the data as
 * it stands at that moment. Buttons and the periodic refresh only send requests through
 * GuildBossManager or open other windows, so nothing shown here changes on the click itself. The
 * damage cells at the top draw the rows that the window hands to its grid.
 */
#include "features/guild_boss/GuildBossUIWnd.h"

#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ExplainDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild_boss/GuildBossData.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/guild_boss/GuildBossTouch.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;

// The percentage that a single inspire adds; callers multiply it by the number bought. Without the
// table row it is 0, so the texts show a bonus of 0.
int32_t addHurtPercent() {
    if (const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the inspire adds nothing")) {
        return row->addhurtpercent;
    }
    return 0;
}

} // namespace

void GuildBossUIDamageCell::SetData(const GridData& data) {
    auto vo = data.as<GuildBossDamageVo>();
    if (!vo) {
        LoggerHelper::Error("guild boss damage list: a row was given something other than a damage entry; it is "
                            "left as it was");
        return;
    }
    // The cell keeps its own copy, so GetData and GetDataId do not depend on the list's entry
    // staying alive.
    m_data = *vo;
    // Another player's name: shown as text, never as markup.
    auto* name = widget::labelAt(gameObject(), "nameLb");
    // Place and name share one label: place 1 and the name Other give "1.Other".
    widget::setPlayerText(name, fmt::format("{}.{}", m_data->p_index, m_data->p_damagerank.role.rolename));
    RoleUtil::setRoleNameByTitle(name, m_data->p_damagerank.role.role_title);
    widget::setText(widget::labelAt(gameObject(), "damageLb"), std::to_string(m_data->p_damagerank.damage));
}

// Hands out a fresh copy each time, so changing the result does not alter the cell. Before any
// data has come it is an empty GridData.
GridData GuildBossUIDamageCell::GetData() {
    return m_data ? GridData(std::make_shared<GuildBossDamageVo>(*m_data)) : GridData();
}

// The id is the place in the ranking, not the player: when two players swap places, the ids stay
// with the places.
GridDataId GuildBossUIDamageCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

// Runs its body once however often setData is called, since a second pass would connect the
// handlers and build the grid again.
void GuildBossUIWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    // The minute is counted from the opening. Left at 0, the difference from the current time
    // would exceed the interval and the first Update would send a request.
    m_refreshmaplasttime = TimeUtils::GetTime();
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "leftStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_LEFTBOSS_STR"));
    widget::setText(widget::labelAt(go, "rankBtn/btnLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_ALL_RANK_BTN_STR"));
    widget::setText(widget::labelAt(go, "explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    widget::setText(widget::labelAt(go, "damage/titleLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGE_RANK_STR"));
    widget::setText(widget::labelAt(go, "inspire/inspireBtn/btnLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_ADD_DAMAGE_BTN_STR"));
    widget::setText(widget::labelAt(go, "finish/finishLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INSPIRE_FINISH_TIP_STR"));
    widget::setText(widget::labelAt(go, "damage/myRankStrLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_STR"));
    widget::setText(widget::labelAt(go, "damage/myDamageStrLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_DAMAGE_STR"));
    // Each name stands for a pair of labels: "damage/myRank" gives the caption myRankStrLb and the
    // value myRankLb. This comes after the captions have received their text, so the value is
    // placed against the final wording.
    for (const char* name : {"damage/myRank", "damage/myDamage"}) {
        widget::placeAfter(widget::labelAt(go, std::string(name) + "StrLb"), widget::labelAt(go, std::string(name) + "Lb"),
                           6.0f);
    }
    widget::setText(widget::labelAt(go, "damage/bg/emptyLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_RANK_NONE_STR"));
    widget::setText(widget::labelAt(go, "embattleBtn/btnLb"), UIUtils::lanStr("EMBATTLE_LANGUAGE_EXCHANGE_BTN_STR"));

    if (engine::GameObject* area = widget::childAt(go, "TouchArea")) {
        area->GetOrAddComponent<GuildBossTouch>();
    }
    // Closing the window also means leaving the boss scene, so the manager is told as well.
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDBOSS_UIWND_NAME, CloseSound::Back,
                   [] { Global::use<GuildBossManager>().leaveGuildBossScene(true); });
    // Only asks the server; the guild ranking window appears once the answer has arrived.
    widget::onClick(widget::childAt(go, "rankBtn"), this,
                    [](auto&) { Global::use<GuildBossManager>().send_guild_boss_query_kill_rank_c2s(); });
    widget::onClick(widget::childAt(go, "explainBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::GUILDBOSS)});
    });
    widget::onClick(widget::childAt(go, "inspire/inspireBtn"), this,
                    [](auto&) { Global::use<GuildBossManager>().send_guild_boss_inspire_c2s(); });
    widget::onClick(widget::childAt(go, "damage/bg"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(W::GUILDBOSS_DAMAGE_RANK_WND_NAME, {}); });
    // The top of the ranking in a grid that takes no drag: a tap anywhere on it reaches the
    // background under it, which opens the whole ranking.
    m_damageGrid = addGrid(widget::childAt(go, "damage/bg/list/content"), widget::childAt(go, "damage/DamageCell"),
                           {.direction = QVGridList::ScrollDirection::VERTICAL,
                            .cellW = 180,
                            .cellH = 69,
                            .colNum = 1,
                            .rowNum = 1,
                            .startX = 19,
                            .startY = -56,
                            .riskDis = 16,
                            .changePageDis = 100,
                            .totaladd = true,
                            .canDrag = false,
                            .dampen = GridSetup::Dampen{15, 70, 50}});
    if (m_damageGrid) {
        // Connected before the grid's init, so that cells made from then on get the component that
        // draws them. A cell that already carries it is left alone, which avoids two components on
        // one object. m_subs holds the connection.
        m_subs += m_damageGrid->OnCreateCell.connect(*this, [](engine::GameObject* cell) {
            if (cell && !cell->GetComponent<GuildBossUIDamageCell>()) {
                cell->AddComponent<GuildBossUIDamageCell>();
            }
        });
        m_damageGrid->init(nullptr, nullptr);
    } else {
        LoggerHelper::Error("guild boss window: the layout lacks the damage list or its cell; the ranking's top is "
                            "not shown");
    }
    widget::onClick(widget::childAt(go, "embattleBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EMBATTLE_WND_NAME, Args{GUILDBOSS_EMBATTLE});
    });
}

// The data is kept by pointer, so it must outlive the window's use of it. Null data returns before
// anything is stored, leaving an earlier pointer and display in place. Calling again with new data
// redraws every part without repeating the setup.
void GuildBossUIWnd::setData(GuildBossData* data, engine::GameObject* skillCell) {
    if (!data) {
        LoggerHelper::Error("guild boss window: no boss data; nothing is shown");
        return;
    }
    m_data = data;
    m_skillGo = skillCell;
    // Has to come before the drawing steps, because initMapInfo puts the ranking into the grid
    // created here.
    init();
    initMapInfo();
    initInspire();
    initSkill();
}

// Fills m_skills, the slots that onChangeEquipSkill later updates.
void GuildBossUIWnd::initSkill() {
    fillSkillSlots(m_skills, widget::childAt(gameObject(), "skill/content"), m_skillGo.get(), GUILDBOSS_EMBATTLE,
                   SKILL_STEP, SKILL_ICON_SCALE);
}

// Passes on the one changed slot against the cells already made, so the whole row need not be
// filled again. The line-up type is the same one that initSkill uses.
void GuildBossUIWnd::onChangeEquipSkill(const qz_net::slot_skill& slot) {
    updateSkillSlot(m_skills, slot, GUILDBOSS_EMBATTLE);
}

// The base class finishes its own opening first; then the manager learns that the window is up.
void GuildBossUIWnd::completedOpen() {
    BaseWnd::completedOpen();
    Global::use<GuildBossManager>().onOpenBossWndFin();
}

void GuildBossUIWnd::Update() {
    const int32_t now = TimeUtils::GetTime();
    // Strictly more than the interval: exactly a minute sends nothing yet.
    if (now - m_refreshmaplasttime > REFRESH_INTERVAL) {
        // The time is reset when the request goes out, not when the answer comes, so a slow answer
        // does not cause a request on every frame.
        m_refreshmaplasttime = now;
        Global::use<GuildBossManager>().send_guild_boss_refresh_map_c2s();
    }
}

// Redraws all that a map message can change: bosses left, own standing, health and ranking. Its
// null check also covers initSelfInfo and initDamageRole, which read m_data unchecked.
void GuildBossUIWnd::initMapInfo() {
    if (!m_data) {
        return;
    }
    initLeftCount();
    initSelfInfo();
    engine::GameObject* go = gameObject();
    const int32_t hp = m_data->p_left_hp_percent;
    if (auto* fill = widget::spriteAt(go, "hp/hpSp")) {
        // The health is a whole percentage while the fill runs from 0 to 1: 60 gives a fill of 0.6
        // and the text "60%".
        fill->setFillAmount(static_cast<float>(hp) / 100.0f);
    }
    widget::setText(widget::labelAt(go, "hp/hpLb"), std::to_string(hp) + "%");
    initDamageRole();
    // The finish note and the health bar exclude each other: with no boss left there is no health
    // to show.
    const bool finished = m_data->p_leftcount == 0;
    widget::show(widget::childAt(go, "finish"), finished);
    widget::show(widget::childAt(go, "hp"), !finished);
}

void GuildBossUIWnd::initLeftCount() {
    if (!m_data) {
        return;
    }
    // Bosses left over the number of rows in the boss table: 2 left of 3 rows reads "2/3".
    widget::setText(widget::labelAt(gameObject(), "leftLb"),
                    fmt::format("{}/{}", m_data->p_leftcount, Proto::guild_boss_proto::Instance().Count()));
}

void GuildBossUIWnd::initSelfInfo() {
    engine::GameObject* go = gameObject();
    // Place 0 means that the player is not ranked and shows a text instead of a number; real
    // places count from 1.
    widget::setText(widget::labelAt(go, "damage/myRankLb"),
                    m_data->p_index == 0 ? UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGERANK_MY_RANK_UNRANK_STR")
                                         : std::to_string(m_data->p_index));
    widget::setText(widget::labelAt(go, "damage/myDamageLb"), std::to_string(m_data->p_self_damage));
}

void GuildBossUIWnd::initDamageRole() {
    // Taken once, so that the grid and the empty note agree. An empty result still goes to the
    // grid, replacing the earlier rows.
    const auto shown = m_data->getUIShowRankData();
    if (m_damageGrid) {
        GridDataList rows;
        for (const GuildBossDamageVo& vo : shown) {
            // Each row owns its entry, because the local list is gone when this method returns.
            rows.emplace_back(std::make_shared<const GuildBossDamageVo>(vo));
        }
        m_damageGrid->SetData(std::move(rows));
    }
    widget::show(widget::childAt(gameObject(), "damage/bg/emptyLb"), shown.empty());
}

void GuildBossUIWnd::initInspire() {
    if (!m_data) {
        return;
    }
    engine::GameObject* go = gameObject();
    const int32_t add = addHurtPercent();
    // The total so far, against the gain of a single inspire in the tip below: at 10 percent each
    // with 2 bought, this label gets 20 and the tip gets 10.
    widget::setText(widget::labelAt(go, "inspire/finalLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_FINAL_DAMAGE_ADD_STR",
                                                                            {std::to_string(add * m_data->p_inspire)}));
    widget::setText(widget::labelAt(go, "inspire/tipLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGE_ADD_TIP_STR", {std::to_string(add)}));
    // The pair is the resource and its amount: {4, 20} writes 20 and shows the icon of resource 4.
    // The tip on the icon is set from the same resource, so both change together when the next
    // price uses another one.
    if (const auto price = m_data->nextInspirePrice()) {
        widget::setText(widget::labelAt(go, "inspire/costLb"), std::to_string(price->second));
        widget::setSprite(widget::spriteAt(go, "inspire/costSp"), ResourceTypeDefine::getRespath(price->first));
        if (engine::GameObject* icon = widget::childAt(go, "inspire/costSp")) {
            if (BaseResTipsBase* tip = addResTips(*icon)) {
                tip->setProtoId(price->first, ITEM_TIP_OFFSET_Y, true);
            }
        }
    }
}

// Reads the inspire count from the data, so the new count must be stored there before this is
// called; otherwise the message would name the total from before the purchase.
void GuildBossUIWnd::onInspireSuccess() {
    if (!m_data) {
        return;
    }
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(
        "GUILDBOSS_LANGUAGE_INSPIRE_SUCCESS_TIP_STR", {std::to_string(addHurtPercent() * m_data->p_inspire)}));
    // The effect plays again from its start.
    if (engine::GameObject* effect = widget::childAt(gameObject(), "inspire/effect")) {
        // Activating an object that is already active does nothing, hence the switch off first.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

} // namespace kt
