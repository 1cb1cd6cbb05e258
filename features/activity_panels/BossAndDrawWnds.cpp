/*
 * Runs two event panels on one base class: the base decides when to draw, and each panel supplies
 * its widgets, its progress, its time left and the rest of its content. Opening a panel calls
 * setData, which hands over init; drawWhenReady then draws everything once. After that, replies
 * arrive through ActivityPanelHooks, find the open panel in its static slot and redraw only the
 * parts that can have changed. Wins, draws and times are read from ActivityManager at each draw,
 * so the manager has to be up to date before a hook is called.
 */
#include "features/activity_panels/BossAndDrawWnds.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/utils/WidgetEvents.h"

#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/ColorDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/NewBarDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity_panels/PanelRules.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mounts/RideUtil.h"
#include "features/world_map/WorldManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/boss_activity.h"
#include "tables/charge_gift.h"
#include "tables/field_outpost.h"
#include "tables/servant_hero.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/model/UIModelShow.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kt {

namespace {

// The build stops if the table row and the enum value drift apart, so the title cannot silently
// come from another activity's row.
static_assert(Proto::fixed_rows::ACTIVITY_BEATBOSS.id() == static_cast<int32_t>(ActivityDefine::ActivityType::BEATBOSS),
              "the boss window's activity row is its activity type");
static_assert(Proto::fixed_rows::ACTIVITY_DRAWREWARD.id() ==
                  static_cast<int32_t>(ActivityDefine::ActivityType::DRAWREWARD),
              "the draw window's activity row is its activity type");
// "CommonRewardBoxWnd" lists the rewards of a box of this kind.
constexpr int32_t BOX_OF_BEAT_BOSS = static_cast<int32_t>(RewardGetDefine::BoxRewardGetType::FROM_BEATBOSS);
// The tavern opens on its recruiting waiter, without the tutorial, on the special draw.
constexpr int32_t BAR_WAITER = static_cast<int32_t>(NewBarDefine::NewBarFirstOpenIndex::RECURT);
constexpr int32_t BAR_SPECIAL_DRAW = 2;
constexpr int32_t MODEL_RATE_TYPE = 2;

using Loading = Module::LoadingDefine::LoadingType;

// One slot per panel, created at the first call. Registration hands out its address and the hook
// handlers read the same slot, where null means that there is no panel to update.
engine::Ref<ActivityBeatBossWnd>& bossSlot() {
    static engine::Ref<ActivityBeatBossWnd> wnd;
    return wnd;
}
engine::Ref<ActivityDrawTenHeroWnd>& drawSlot() {
    static engine::Ref<ActivityDrawTenHeroWnd> wnd;
    return wnd;
}

// Figures are coloured here first and then placed in a text that plain() colours as a whole, so
// the inner colour marks the figure within the normal text.
std::string value(const std::string& v) {
    return HtmlUtils::getWidgetColorText(v, ColorDefine::RESOURCEVALUECOLOR);
}
std::string plain(const std::string& v) {
    return HtmlUtils::getWidgetColorText(v, ColorDefine::NORMALDESCOLOR);
}

// The boss level: the first of row 1's levels; none (logged) without it.
std::optional<int32_t> bossLevel(const Proto::k_g_boss_act_common_protoItem** common = nullptr) {
    const auto* row = Proto::fixed_rows::KING_BOSS_SETTINGS.findF("{}: there is no boss level",
                                                                  WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME);
    // Filled before the checks below, so a settings row with an empty level list still reaches the
    // caller although no level is returned. Without a row the caller's pointer becomes null.
    if (common) {
        *common = row;
    }
    if (!row) {
        return std::nullopt;
    }
    if (row->boss_levelids.empty()) {
        LoggerHelper::ErrorF("{}: k_g_boss_act_common_proto row 1 names no boss level",
                             WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME);
        return std::nullopt;
    }
    return row->boss_levelids[0];
}

// A level without an outpost row gives field 0 instead of an error; drawRest passes the result on
// to sceneName, where an unknown scene becomes an empty name.
int32_t fieldOfLevel(int32_t level) {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(level, Proto::mayLack);
    return row ? row->sceneId : 0;
}

std::string sceneName(int32_t scene) {
    const auto* row = Proto::findRow<Proto::out_scene_proto>(scene, Proto::mayLack);
    return row ? row->name.str() : std::string();
}

} // namespace

// --- A boss box.

void ActivityBeatBossProgressCell::init() {
    // setData comes again at each progress redraw; the flag keeps the click handler from being
    // bound more than once.
    if (is_init) {
        return;
    }
    is_init = true;
    widget::onClick(widget::childAt(gameObject(), "boxSp"), this, [](ActivityBeatBossProgressCell& s) {
        // A cell the table gave no count to has no box to show.
        if (s.is_havedata) {
            // The second argument is a list of its own holding the win count, which is also the
            // box's row id in the rewards table.
            Global::use<PopWindowManager>().open(WndNameDefine::COMMON_BOX_REWARD_WND_NAME,
                                                 Args{BOX_OF_BEAT_BOSS, Args{s.m_accnum}});
        }
    });
}

// The count is stored first because updateUI and the click handler both read it, and is_havedata
// is raised only when there is a count to open a box for.
void ActivityBeatBossProgressCell::setData(int32_t count) {
    m_accnum = count;
    init();
    is_havedata = true;
    updateUI();
}

void ActivityBeatBossProgressCell::updateUI() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "numLb"), std::to_string(m_accnum));
    ActivityManager& mgr = Global::use<ActivityManager>();
    const int32_t wins = mgr.getBeatBossWinTimes();
    const int32_t prev = ActivityManager::getBeatBossBeforeRecvedTimes(m_accnum);
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "bar")) {
        bar->setValue(activity_panels::bossBar(wins, m_accnum, prev));
    }
    // The mark appears as soon as the wins equal the count: with a count of 10, nine wins hide it
    // and ten show it.
    widget::show(widget::childAt(go, "finishSp"), wins >= m_accnum);
    // A missing row or sprite ends the draw here; the number, the bar and the finish mark are
    // already up to date by then.
    const auto* row = Proto::findRow<Proto::k_g_boss_act_rewards_proto>(m_accnum, Proto::mayLack);
    auto* box = widget::spriteAt(go, "boxSp");
    if (!row || !box) {
        return;
    }
    // Taken is asked first, so a box already emptied shows as such whatever the second question
    // would answer. The remaining boxes are open or unopened, depending on whether the reward can
    // be taken now.
    if (mgr.getBeatBossIsRecved(m_accnum)) {
        box->setSpriteName(row->hadgetpath.str());
        UIUtils::setSpGray(box);
    } else {
        box->setSpriteName(mgr.getBeatBossIsCanRecved(m_accnum) ? row->openpath.str() : row->unopenpath.str());
        // The grey has to be lifted explicitly, since the same sprite is drawn again with each
        // redraw and would otherwise keep an earlier grey.
        UIUtils::setSpNormal(box);
    }
}

// --- The panels' one form.

void ActivityGoalWnd::setData() {
    // init is virtual, so the callback binds the widgets of whichever panel was opened, while the
    // moment of the call is left to dataCame.
    dataCame([this] { init(); });
}

// The only place that calls drawRest: later replies leave the description and the hero model
// untouched, so a model the player has turned is not set up again by a progress step.
void ActivityGoalWnd::drawWhenReady() {
    updateProgress();
    updateTime();
    drawRest();
}

// Both the running state and the seconds are asked from the manager at each refresh instead of
// being counted down here, so a start, an end or a changed end time shows at the next refresh.
void ActivityGoalWnd::updateTime() {
    m_count.bind(widget::labelAt(gameObject(), "timeLb"));
    const TimeLeft left = timeLeft();
    m_count.refresh(left.running, left.seconds);
}

void ActivityGoalWnd::onActChange() {
    // A reply can come while the layout is still loading, when there are no widgets to write to.
    // Nothing is lost by ignoring it, because drawWhenReady reads the same manager later.
    if (templateHasCome()) {
        updateProgress();
        updateTime();
    }
}

void ActivityGoalWnd::onProgressChange() {
    if (templateHasCome()) {
        updateProgress();
    }
}

void ActivityGoalWnd::Update() {
    // Update only asks whether a refresh is due, so the label is not rewritten at every call.
    if (m_count.due()) {
        updateTime();
    }
}

// --- Beat the boss.

void ActivityBeatBossWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topbar"), WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME.data());
    // The layout numbers its boxes from 1: index 0 binds "finish1" and index 4 binds "finish5". A
    // box the layout lacks leaves a null cell, which updateProgress skips.
    for (size_t i = 0; i < BOXES; ++i) {
        if (engine::GameObject* box = widget::childAt(go, "progress/finish" + std::to_string(i + 1))) {
            m_cells[i] = box->GetOrAddComponent<ActivityBeatBossProgressCell>();
        }
    }
    const auto* row = Proto::fixed_rows::ACTIVITY_BEATBOSS.find("the title is left blank");
    widget::setText(widget::labelAt(go, "titleLb"), row ? row->name.str() : std::string());
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("ACTIVITY_BEATBOSS_GOTO_BEAT_BTN_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "goBtn"), this, [](ActivityBeatBossWnd& s) { s.ongetGo(); });
}

void ActivityBeatBossWnd::drawRest() {
    const Proto::k_g_boss_act_common_protoItem* common = nullptr;
    // One lookup fills both results, and each part of the text depends on its own half: the area
    // and its level range on the settings row, the boss name on the first level. Whatever is
    // missing becomes an empty piece and the sentence is still written.
    const auto level = bossLevel(&common);
    std::string where, boss, levels;
    if (common) {
        where = sceneName(common->bigsceneId);
        if (const auto* big = Proto::findRow<Proto::out_scene_proto>(common->bigsceneId, Proto::mayLack)) {
            // A scene with minlevel 30 and maxlevel 40 reads "30-40".
            levels = std::to_string(big->minlevel) + "-" + std::to_string(big->maxlevel);
        }
    }
    if (level) {
        boss = sceneName(fieldOfLevel(*level));
    }
    // The three values fill the text by position, so their order of area, boss and level range
    // belongs to the language string and cannot be changed here alone.
    widget::setText(
        widget::labelAt(gameObject(), "contentLb"),
        plain(UIUtils::lanStr("ACTIVITY_BEATBOSS_CONTENT_STR", {value(where), value(boss), value(levels)})));
}

void ActivityBeatBossWnd::updateProgress() {
    widget::setText(
        widget::labelAt(gameObject(), "winLb"),
        plain(UIUtils::lanStr("ACTIVITY_BEATBOSS_FINISH_TIMES_STR",
                              {value(std::to_string(Global::use<ActivityManager>().getBeatBossWinTimes()))})));
    std::vector<int32_t> counts;
    // The rewards table is keyed by the number of wins, so the row ids themselves are the counts.
    // A row whose id gives no number is left out.
    Proto::k_g_boss_act_rewards_proto::Instance().ListItem([&](const Proto::k_g_boss_act_rewards_protoItem& r) {
        if (auto id = Proto::decimalRowId<Proto::k_g_boss_act_rewards_proto>(r.id)) {
            counts.push_back(*id);
        }
    });
    // The boxes are filled by position, so the counts must ascend whatever order the table yields.
    // Rows 20, 5 and 10 put 5, 10 and 20 in the first three boxes and hide the last two.
    std::sort(counts.begin(), counts.end());
    // With seven rows the five smallest counts are shown. The log is the only sign of the other
    // two, and drawing goes on.
    if (counts.size() > BOXES) {
        LoggerHelper::ErrorF("{}: {} reward rows for {} boxes; the rows past the fifth are not shown",
                             WndNameDefine::ACTIVITY_BEAT_BOSS_WND_NAME, counts.size(), BOXES);
    }
    for (size_t i = 0; i < BOXES; ++i) {
        if (!m_cells[i]) {
            continue;
        }
        // A box the table has no row for is not shown.
        m_cells[i]->gameObject()->SetActive(i < counts.size());
        if (i < counts.size()) {
            m_cells[i]->setData(counts[i]);
        }
    }
}

// The values are returned in the order of TimeLeft's fields: the running flag first, then the
// seconds.
ActivityGoalWnd::TimeLeft ActivityBeatBossWnd::timeLeft() const {
    const auto& activities = Global::use<ActivityManager>();
    return {activities.getIsInBeatBossAct(), activities.getBeatBossLeftTime()};
}

void ActivityBeatBossWnd::ongetGo() {
    const auto level = bossLevel();
    if (!level) {
        return;
    }
    // A locked level ends in a tip and no travel. The check uses the same level that goToLevel
    // receives, and the field is derived from that level, so the three cannot disagree.
    if (!Global::use<OutPostManager>().getLevelIsUnlock(*level)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_MAP_IS_NOT_OPEN"));
        return;
    }
    Global::use<FiledManager>().goToLevel(fieldOfLevel(*level), *level, 0);
}

// --- The ten-hero draw.

namespace {
// Returns 0 for no hero, which both callers rely on: drawRest then sets up no model and
// onClickRole opens nothing.
int32_t featuredHero() {
    const auto* row = Proto::fixed_rows::LUXURY_DRAW_HERO.find("no hero is featured");
    if (!row) {
        return 0;
    }
    return row->heroprotoid;
}
} // namespace

void ActivityDrawTenHeroWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topbar"), WndNameDefine::ACTIVITY_ACC_TEN_DRAW_NAME.data());
    if (engine::GameObject* tex = widget::childAt(go, "roleTexture")) {
        // The component has to be added here, because drawRest only looks it up and would show no
        // model without it.
        tex->GetOrAddComponent<RotateModel>()->p_needaction = false;
        widget::onClick(tex, this, [](ActivityDrawTenHeroWnd& s) { s.onClickRole(); });
    }
    const auto* row = Proto::fixed_rows::ACTIVITY_DRAWREWARD.find("the title is left blank");
    widget::setText(widget::labelAt(go, "titleLb"), row ? row->name.str() : std::string());
    widget::setText(widget::labelAt(go, "timeTitleLb"), UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("ACTIVITY_DRAW_TEM_GODRAWBTN_STR"));
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("ACTIVITY_BEAT_BOSS_GET_REWARD_TIPS_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(go, "goBtn"), this, [](ActivityDrawTenHeroWnd& s) { s.ongetGo(); });
}

void ActivityDrawTenHeroWnd::drawRest() {
    const int32_t hero = featuredHero();
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(hero, Proto::mayLack);
    // The text is written even without a hero row, with an empty name in it; only the model below
    // depends on having a hero.
    const std::string name =
        HtmlUtils::getWidgetColorText(row ? row->name.str() : std::string(), RoleUtil::getHeroNameColorByProto(hero));
    widget::setText(widget::labelAt(gameObject(), "contentLb"),
                    plain(UIUtils::lanStr("ACTIVITY_DRAW_TEM_CONDITION_STR", {name})));
    if (auto* model = UIUtils::componentAt<RotateModel>(gameObject(), "roleTexture"); model && hero != 0) {
        model->setData(RoleUtil::getHeroOrRideModelId(hero, 0), nullptr, 0, nullptr, MODEL_RATE_TYPE);
    }
}

void ActivityDrawTenHeroWnd::updateProgress() {
    widget::setText(
        widget::labelAt(gameObject(), "progressLb"),
        plain(UIUtils::lanStr("ACTIVITY_DRAW_TEM_PROGRESS_STR",
                              {value(std::to_string(Global::use<ActivityManager>().getDrawTenHeroDrawTimes()))})));
}

ActivityGoalWnd::TimeLeft ActivityDrawTenHeroWnd::timeLeft() const {
    const auto& activities = Global::use<ActivityManager>();
    return {activities.getIsInDrawTenHeroAct(), activities.getDrawTenHeroLeftTime()};
}

void ActivityDrawTenHeroWnd::ongetGo() {
    // The arguments are read by position: the waiter, the tutorial switched off, then the draw to
    // show.
    goToTavern(Args{BAR_WAITER, false, BAR_SPECIAL_DRAW});
}

void ActivityDrawTenHeroWnd::onClickRole() {
    const int32_t hero = featuredHero();
    if (hero == 0) {
        return;
    }
    // The featured id can belong to a mount or a hero, and each kind has its own info window, so
    // the mount question comes first.
    if (RideUtil::getIsRideByProtoId(hero)) {
        if (auto ride = RideUtil::getProtoRideVo(hero, 0, 0, 0, 0)) {
            Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, Args{ride, true});
        }
        // Leaves even when no mount data could be built; falling through would open the hero
        // window with a mount's id.
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, Args{hero, true});
}

// --- Registration and the hub's replies.

void installBeatBossWnd() {
    WindowCalls<ActivityBeatBossWnd> calls;
    // The opening arguments are ignored, since the panel takes all it shows from the tables and
    // the manager.
    calls.opened = [](ActivityBeatBossWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityBeatBossWnd, ActivityBeatBossWnd>(
        Global::use<PopWindowManager>(), ActivityBeatBossWnd::NAME, WindowLayer::Wnd, [] { return &bossSlot(); },
        std::move(calls));
}

void installDrawTenHeroWnd() {
    WindowCalls<ActivityDrawTenHeroWnd> calls;
    calls.opened = [](ActivityDrawTenHeroWnd& wnd, const Args&) { wnd.setData(); };
    registerWindow<ActivityDrawTenHeroWnd, ActivityDrawTenHeroWnd>(
        Global::use<PopWindowManager>(), ActivityDrawTenHeroWnd::NAME, WindowLayer::Wnd, [] { return &drawSlot(); },
        std::move(calls));
}

// Returns a bare pointer that the slot owns, or null. Callers ask again at each reply instead of
// keeping it.
ActivityBeatBossWnd* openBeatBossWnd() {
    return bossSlot().get();
}

ActivityDrawTenHeroWnd* openDrawTenHeroWnd() {
    return drawSlot().get();
}

void installBossAndDrawCalls() {
    // Must be a reference: handlers assigned to a copy would be lost at the end of this function.
    auto& calls = ActivityPanelHooks::get();
    // The panel is looked up when the reply comes, so the hooks can be set before any panel has
    // been opened. A reply without an open panel does nothing here, and the next opening draws
    // from the manager.
    calls.beatBossActChange = [] {
        if (auto* wnd = openBeatBossWnd()) {
            wnd->onActChange();
        }
    };
    calls.beatBossProgressChange = [] {
        if (auto* wnd = openBeatBossWnd()) {
            wnd->onProgressChange();
        }
    };
    calls.drawTenHeroActChange = [] {
        if (auto* wnd = openDrawTenHeroWnd()) {
            wnd->onActChange();
        }
    };
    calls.drawTenHeroProgressChange = [] {
        if (auto* wnd = openDrawTenHeroWnd()) {
            wnd->onProgressChange();
        }
    };
}

} // namespace kt
