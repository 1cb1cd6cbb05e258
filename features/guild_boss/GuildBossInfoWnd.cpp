/*
 * Fills the window of a single guild boss from the tables and from the manager's GuildBossData.
 * setData is the way in: it stores the boss id and the cell layout, lets init set up the captions,
 * grid and buttons once, and has initWnd refill what depends on the boss. initWnd ends by filling
 * the two reward sections, which rely on the row it has already found. Taps go to
 * GuildBossManager, which sends the requests, so nothing here waits for an answer.
 */
#include "features/guild_boss/GuildBossInfoWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/ModelDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guild_boss/GuildBossManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/creature_skill.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;
constexpr int32_t MODEL_RATE_TYPE = static_cast<int32_t>(ModelDefine::ModelShowRateType::NORMAL);
constexpr int RIGHT_CONTENT_HEIGHT = 230;

// Null when the common row is missing; the callers then count the percentage as 0, and the rest of
// the window is still filled.
const Proto::guild_common_protoItem* commonRow() {
    return Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the boss window shows no bonus or price");
}

} // namespace

// Does the part that is the same for all bosses. The flag makes repeated setData calls harmless:
// without it each call would add another grid to the content and attach the button handlers again.
void GuildBossInfoWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "levelStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_LEVEL_STR"));
    widget::setText(widget::labelAt(go, "hpStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_HP_STR"));
    const int32_t addPh = commonRow() ? commonRow()->addphpercent : 0;
    widget::setText(widget::labelAt(go, "topTipLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_TOP_TIP_STR", {std::to_string(addPh)}));
    widget::setText(widget::labelAt(go, "right/content/swapTitleLb"), UIUtils::lanStr("FIELD_REWARD_SWAP_TITLE_STR"));
    widget::setText(widget::labelAt(go, "right/content/rewardTitleLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_DROP_TITLE_STR"));
    widget::setText(widget::labelAt(go, "right/content/successTitleLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_SUCCESS_DROP_TITLE_STR"));
    widget::setText(widget::labelAt(go, "right/content/successTipLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_REWARD_TIP_STR"));
    widget::setText(widget::labelAt(go, "costStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_COST_PHY_STR"));
    widget::setText(widget::labelAt(go, "highStrLb"), UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_HIGH_DAMAGE_STR"));
    widget::setText(widget::labelAt(go, "sweepOneBtn/btnLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_SWIPONE_BTN_STR"));
    widget::setText(widget::labelAt(go, "sweepFiveBtn/btnLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_INFO_SWIPFIVE_BTN_STR"));
    // The values stand right after their captions.
    UIUtils::SetNameLevelPos(widget::labelAt(go, "levelStrLb"), widget::labelAt(go, "levelLb"), 21);
    UIUtils::SetNameLevelPos(widget::labelAt(go, "hpStrLb"), widget::labelAt(go, "hpLb"), 13);
    if (engine::GameObject* model = widget::childAt(go, "modelTex")) {
        model->GetOrAddComponent<RotateModel>()->p_needaction = false;
    }
    // The right-hand column only scrolls what it holds: no cells, no data.
    if (engine::GameObject* content = widget::childAt(go, "right/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .changePageDis = 100,
                          .totaladd = true,
                          .irregularity = true,
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        grid->init();
        // The scrolled height starts at the base height of 230; initRewardCells raises it once it
        // knows how many lines of kill rewards there are.
        grid->setContainerSize(1, RIGHT_CONTENT_HEIGHT);
    }
    // The handlers read m_bossId at the moment of the tap, not at registration, so registering
    // them once still serves whichever boss setData stored last.
    widget::onClick(widget::childAt(go, "challengeBtn"), this, [](GuildBossInfoWnd& s) { s.onChallenge(); });
    // The sweeps are the server's to refuse: the client checks no stamina for them.
    widget::onClick(widget::childAt(go, "sweepOneBtn"), this, [](GuildBossInfoWnd& s) {
        Global::use<GuildBossManager>().send_guild_boss_sweep_c2s(s.m_bossId, 1);
    });
    widget::onClick(widget::childAt(go, "sweepFiveBtn"), this, [](GuildBossInfoWnd& s) {
        Global::use<GuildBossManager>().send_guild_boss_sweep_c2s(s.m_bossId, 5);
    });
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDBOSS_INFO_WND_NAME, CloseSound::Back);
}

// The id and the cell layout must be stored before initWnd runs, since it looks up the row by that
// id and clones the layout for the rewards. A null itemCell is allowed: the reward cells are then
// created empty and given their item component.
void GuildBossInfoWnd::setData(int32_t bossId, engine::GameObject* itemCell) {
    m_bossId = bossId;
    m_itemcellgo = itemCell;
    init();
    initWnd();
}

// Refills all that depends on the boss, and can run again for another id. Without a table row it
// returns before touching a widget, and so the reward methods below never run without one.
void GuildBossInfoWnd::initWnd() {
    engine::GameObject* go = gameObject();
    const auto* boss = Proto::findRow<Proto::guild_boss_proto>(int64_t{m_bossId}, "nothing is shown");
    if (!boss) {
        return;
    }
    const GuildBossData& data = Global::use<GuildBossManager>().getBossData();
    // A missing creature row costs only the title and the model; level, costs, rewards and buttons
    // are still filled.
    if (const auto* creature = Proto::findRowF<Proto::creature_proto>(int64_t{boss->monsterId},
                                                                      "for boss {}; no model or name", m_bossId)) {
        widget::setText(widget::labelAt(go, "titleLb"), std::string(creature->name));
        if (auto* model = UIUtils::componentAt<RotateModel>(go, "modelTex")) {
            model->setData(creature->modelid, nullptr, 0, nullptr, MODEL_RATE_TYPE);
        }
    }
    widget::setText(widget::labelAt(go, "levelLb"),
                    UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(data.p_boss_level)}));
    // The health bonus grows with the boss's level by the damage step; level 1 is plain.
    const int32_t addHurt = commonRow() ? commonRow()->addhurtpercent : 0;
    // With a step of 10 and a boss of level 3 this is 10 * 2 + 100, shown as "+120%"; at level 1
    // the step drops out and "+100%" remains.
    widget::setText(widget::labelAt(go, "hpLb"), "+" + std::to_string(addHurt * (data.p_boss_level - 1) + 100) + "%");
    showResTip(widget::childAt(go, "costSp"), ResourceTypeDefine::PHYSICAL, ITEM_TIP_OFFSET_Y);
    widget::setText(widget::labelAt(go, "costLb"), std::to_string(boss->phy_cost));
    widget::setText(widget::labelAt(go, "highLb"), std::to_string(data.p_today_damage));

    // Unlocked means that the current boss's order has reached this one's, so bosses already
    // beaten count as unlocked too.
    const bool unlocked = Global::use<GuildBossManager>().getIsUnLockByBossId(m_bossId);
    engine::GameObject* btn = widget::childAt(go, "challengeBtn");
    auto* btnSp = btn ? btn->GetComponent<engine::ui::UISprite>() : nullptr;
    auto* collider = btn ? btn->GetComponent<engine::ui::BoxCollider>() : nullptr;
    if (collider) {
        // The disabled collider is what keeps a locked boss from being challenged here:
        // GuildBossManager::challenge looks at the row and the stamina, not at the order.
        collider->setEnabled(unlocked);
    }
    if (unlocked) {
        UIUtils::setSpNormal(btnSp);
        widget::setText(widget::labelAt(go, "challengeBtn/btnLb"), UIUtils::lanStr("Common_Fight_Str"));
    } else {
        UIUtils::setSpGray(btnSp);
        widget::show(widget::childAt(go, "challengeBtn/effect"), false);
        widget::setText(widget::labelAt(go, "challengeBtn/btnLb"), UIUtils::lanStr("EMBATTLE_LANGUAGE_NOT_LOCK"));
    }
    initTopReward();
    initRewardCells();
}

// Fills the fixed reward slots of the column. It may use the row unchecked only because initWnd
// has just found the same id; a call from elsewhere would need its own check.
void GuildBossInfoWnd::initTopReward() {
    const auto* boss = Proto::findRow<Proto::guild_boss_proto>(m_bossId, Proto::mayLack);
    engine::GameObject* go = gameObject();
    // Rewards and counts are two parallel columns, so only indices present in both are usable: 4
    // rewards with 3 counts give 3 pairs and a warning. Five full pairs also warn, and the loop
    // stops at the 3 slots the window has.
    const size_t n = std::min(boss->attact_rewards.size(), boss->attact_reward_counts.size());
    if (boss->attact_rewards.size() != boss->attact_reward_counts.size() || n > TOP_REWARD_SLOTS) {
        LoggerHelper::WarningF("guild boss {}: {} attack rewards with {} counts; {} shown", m_bossId,
                               boss->attact_rewards.size(), boss->attact_reward_counts.size(),
                               std::min(n, TOP_REWARD_SLOTS));
    }
    for (size_t i = 0; i < TOP_REWARD_SLOTS; ++i) {
        engine::GameObject* slot = widget::childAt(go, fmt::format("right/content/top{}", i + 1));
        // Slots beyond the pairs are hidden explicitly, since the window may still show those of a
        // boss with more rewards.
        widget::show(slot, i < n);
        if (i < n) {
            showResTip(slot, boss->attact_rewards[i], ITEM_TIP_OFFSET_Y);
            widget::dragsList(slot);
            widget::setText(widget::labelAt(slot, "countLb"), std::to_string(boss->attact_reward_counts[i]));
        }
    }
}

// Rebuilds the kill rewards from nothing each time and fits the scrolled height to them. Like
// initTopReward, it relies on initWnd having found the row.
void GuildBossInfoWnd::initRewardCells() {
    const auto* boss = Proto::findRow<Proto::guild_boss_proto>(m_bossId, Proto::mayLack);
    engine::GameObject* place = widget::childAt(gameObject(), "right/content/rewardPos");
    // The old cells go first, even if the place for new ones turns out to be missing; otherwise a
    // second setData would lay the new cells over the old.
    for (auto& cell : m_rewardcells) {
        if (cell) {
            engine::GameObject::Destroy(cell.get());
        }
    }
    m_rewardcells.clear();
    if (!place) {
        return;
    }
    // Only complete pairs of reward and count are shown; a surplus in either column is ignored
    // here without a warning.
    const size_t n = std::min(boss->beaten_rewards.size(), boss->beaten_reward_counts.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* cell = m_itemcellgo ? engine::Instantiate(m_itemcellgo.get(), place)
                                                : engine::GameObject::Create("itemCell", place);
        cell->SetActive(true);
        // Three to a line, as many as the column shows side by side; further lines go down a step
        // each, and the column scrolls to them.
        cell->transform()->setLocalPosition({KILL_REWARD_STEP * static_cast<float>(i % KILL_REWARDS_PER_LINE),
                                             -KILL_REWARD_STEP * static_cast<float>(i / KILL_REWARDS_PER_LINE), 0.0f});
        cell->transform()->setLocalScale(engine::Vector3::one());
        auto* item = cell->GetOrAddComponent<BaseItem>();
        auto vo = std::make_shared<ItemVo>();
        // A reward that fails to initialise is logged but keeps its cell, so the following rewards
        // stay in their places.
        if (Status s = vo->initDataByProtoId(boss->beaten_rewards[i], boss->beaten_reward_counts[i], 0); !s) {
            LoggerHelper::ErrorF("guild boss {}: kill reward {} cannot be shown: {}", m_bossId, boss->beaten_rewards[i],
                                 s.error().message);
        }
        item->SetData(vo);
        m_rewardcells.emplace_back(cell);
    }
    // Rounds up to whole lines: 3 rewards take 1 line, 4 take 2 and 7 take 3. No rewards still
    // count as one line, which also keeps n - 1 from wrapping around below zero.
    const size_t lines = n == 0 ? 1 : (n - 1) / KILL_REWARDS_PER_LINE + 1;
    // The place's y is negated because the column runs downwards. The last line's cells sit (lines
    // - 1) steps below the place, and half a step more covers their lower part: with the place at
    // y -200 and 3 lines, 200 + 140 * 2.5 gives 550.
    const float bottom = -place->transform()->localPosition().y +
                         KILL_REWARD_STEP * (static_cast<float>(lines) - 0.5f);
    if (auto* grid = UIUtils::componentAt<QVGridList>(gameObject(), "right/content")) {
        // Never less than the base height: a place at y -50 with one line needs only 120, and the
        // container stays at 230.
        grid->setContainerSize(1, std::max(RIGHT_CONTENT_HEIGHT, static_cast<int>(bottom)));
    }
}

void GuildBossInfoWnd::onChallenge() {
    // The manager checks the stamina: too little opens its purchase instead.
    Global::use<GuildBossManager>().challenge(m_bossId);
}

} // namespace kt
