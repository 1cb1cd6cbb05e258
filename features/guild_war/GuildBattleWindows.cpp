/*
 * Builds three guild war windows, the war map's HUD, one map point's details and a point's list of
 * scheduled wars, plus the map's touch handling, and registers them with the feature's other
 * windows. An opener hands over data through setData, which passes a set-up step to dataCame;
 * setUp writes the fixed captions and wires the buttons, while initWnd fills in the values. Clicks
 * and timers only send requests through the global GuildBattleManager, and the point window
 * redraws when data comes back through onRefresh or onStateUpdate. The HUD and the point window
 * also poll the clock in Update, one to refresh the map, the other to run its countdowns.
 */
#include "features/guild_war/GuildBattleWindows.h"

#include "defs/WndNameDefine.h"
#include "features/login/serverlist/ServerDataTimeManager.h"

#include "battle/flow/ui/BattleScreenView.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ChatDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GuildBattleDefine.h"
#include "defs/GuildDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildManager.h"
#include "features/guild_war/GuildBattleApplyWnds.h"
#include "features/guild_war/GuildBattleBeginWnd.h"
#include "features/guild_war/GuildBattleEndWnds.h"
#include "features/guild_war/GuildBattleList.h"
#include "features/guild_war/GuildBattleManager.h"
#include "features/guild_war/GuildBattleReportWnds.h"
#include "features/guild_war/GuildBattleSelfApplyWnd.h"
#include "features/guild_war/GuildCheckTeamWnd.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "features/world_map/HeadManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kt {

namespace {
using Tip = GuildDefine::GuildTipUpdateType;
using State = GuildBattleDefine::GUILD_POINT_STATE;

using widget::keyText;

// A layout list shorter than expected gives null instead of a read past its end. The windows take
// that null as an absent optional part: the HUD then shows no chat, the point window no reward
// cells.
engine::GameObject* layoutAt(const std::vector<engine::GameObject*>& objs, size_t i) {
    return i < objs.size() ? objs[i] : nullptr;
}

} // namespace

// --- The touch area ---

std::optional<int32_t> GuildBattleTouch::pointIdOf(std::string_view name) {
    // The tag may stand anywhere in the name, and the id is the number directly after its first
    // occurrence. The tag followed by "12" gives 12, and so does the tag followed by "12_a", since
    // whatever comes after the digits is ignored.
    const std::string_view tag = GuildBattleDefine::GUILD_BATTLE_TAG_STR;
    const size_t at = name.find(tag);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(at + tag.size());
    int32_t id = 0;
    // from_chars works on a pointer range, which suits a string_view that need not end in a zero.
    // No digits after the tag, or a number too large for int32_t, sets ec, and the name then
    // counts as no point.
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec != std::errc{} || ptr == rest.data()) {
        return std::nullopt;
    }
    return id;
}

// The base set-up goes first, so the values chosen below win over anything it sets for the same
// options.
void GuildBattleTouch::initDrag() {
    BaseMapDrag::initDrag();
    restrictToMapCorners(CornerNames::Plain);
    p_multiTouch = true;
    setDragRate(DRAG_RATE);
}

void GuildBattleTouch::onMultiZoom(float dis) {
    // The heads are updated only when pinchZoom returns true, and a zoom without a HeadManager
    // still goes through.
    if (pinchZoom(dis) && Global::get<HeadManager>()) {
        Global::get<HeadManager>()->update();
    }
}

// The collider's name is the only link between the clicked object and a map point. A name without
// an id, or an id the manager holds no point for, sends nothing, so clicks on other scenery are
// simply ignored.
void GuildBattleTouch::onClickCollider(engine::GameObject* go) {
    if (!go || !Global::get<GuildBattleManager>()) {
        return;
    }
    const auto id = pointIdOf(go->name());
    if (!id) {
        return;
    }
    if (Global::use<GuildBattleManager>().getMapPointVoByProtoId(*id)) {
        Global::use<GuildBattleManager>().send_guild_war_point_details_c2s(*id);
    }
}

void GuildBattleTouch::initCameraPosRestrictly(engine::Transform* cameraT, engine::Vector3 pos) {
    if (cameraT) {
        // A requested position goes through restrictCameraPos first, so the camera is placed where
        // that allows and not blindly at pos.
        cameraT->setPosition(restrictCameraPos(pos));
    }
}

// --- The war map's HUD ---

void GuildBattleUIWnd::_Awake() {
    BaseWnd::_Awake();
    // Starting the clock at the present puts the first map refresh a whole interval after opening.
    // Starting from 0 would send one in the very first Update.
    m_refreshmaplasttime = TimeUtils::GetTime();
}

void GuildBattleUIWnd::setData(engine::GameObject* chatGo) {
    dataCame([&] { setUp(chatGo); });
}

void GuildBattleUIWnd::setUp(engine::GameObject* chatGo) {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* slot = widget::childAt(root, "TopRight/BuyTitle");
        slot && Global::get<PopWindowManager>() && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        // The window gets its own copy of the bar held by PopWindowManager and switches it on
        // explicitly, so the copy shows even if the source is kept inactive.
        engine::GameObject* bar = engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), slot);
        bar->SetActive(true);
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    if (engine::GameObject* touch = widget::childAt(root, "touch")) {
        p_touch = touch->GetOrAddComponent<GuildBattleTouch>();
    }
    engine::GameObject* leftDown = widget::childAt(root, "LeftDown");
    // The chat strip needs both its layout and a place to hang it; lacking either, the rest of the
    // HUD is still set up.
    if (chatGo && leftDown) {
        engine::GameObject* chat = engine::Instantiate(chatGo, leftDown);
        chat->SetActive(true);
        // The chat feature sets the strip up (world channel, background shown, layout size kept,
        // its lines over the map's panel).
        BattleScreenHooks::call("mini chat", &BattleScreenServices::attachMiniChat, *chat,
                                static_cast<int32_t>(ChatChannelType::WORLD));
    } else {
        LoggerHelper::Warning("GuildBattleUIWnd: no chat layout or no place for it; the map shows no chat");
    }
    keyText(widget::labelAt(root, "LeftDown/applyBtn/btnLb"), "GUILDBATTLE_LANGUAGE_APPLY_BTN_STR");
    keyText(widget::labelAt(root, "LeftDown/reportBtn/btnLb"), "Common_Strategy_Str");
    keyText(widget::labelAt(root, "LeftDown/explainBtn/btnLb"), "Common_Explain_STR");
    // Closing the HUD also means leaving the war map, so the close button runs the scene's exit as
    // well as closing the window.
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::GUILDBATTLE_UI_WND_NAME, CloseSound::Back, [] {
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().leaveGuildBattleScene(true);
        }
    });
    // The apply and report buttons only send a query and open nothing themselves. The explain
    // button needs no answer from the server and opens its window at once.
    widget::onClick(widget::childAt(root, "LeftDown/applyBtn"), this, [](GuildBattleUIWnd&) {
        Global::use<GuildBattleManager>().send_guild_war_query_guild_applied_c2s();
    });
    widget::onClick(widget::childAt(root, "LeftDown/reportBtn"), this, [](GuildBattleUIWnd&) {
        Global::use<GuildBattleManager>().send_guild_war_query_self_report_c2s();
    });
    widget::onClick(widget::childAt(root, "LeftDown/explainBtn"), this, [](GuildBattleUIWnd&) {
        if (Global::get<PopWindowManager>()) {
            Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                                 Args{static_cast<int32_t>(ExplainDefine::ExplainType::GUILDBATTLE)});
        }
    });
}

// Two calls cover all three tip types, because updateTipVisible treats the join and apply types
// alike.
void GuildBattleUIWnd::initWnd() {
    updateTipVisible(static_cast<int32_t>(Tip::GUILD_CAN_APPLY_BATTLE));
    updateTipVisible(static_cast<int32_t>(Tip::GUILD_NEW_BATTLEREPORT));
}

void GuildBattleUIWnd::updateTipVisible(int32_t type) {
    // A tip that arrives before the layout is dropped without loss: the marks are read from the
    // manager's current state, and initWnd asks for both again.
    if (!templateHasCome() || !Global::get<GuildBattleManager>()) {
        return;
    }
    const GuildBattleManager& war = Global::use<GuildBattleManager>();
    engine::GameObject* root = gameObject();
    // Joining and applying share one mark on the apply button. Either type therefore checks both
    // conditions; testing only the one that changed could hide a mark the other still needs.
    if (type == static_cast<int32_t>(Tip::GUILD_CAN_JOIN_BATTLE) ||
        type == static_cast<int32_t>(Tip::GUILD_CAN_APPLY_BATTLE)) {
        widget::show(widget::childAt(root, "LeftDown/applyBtn/tipsp"),
                     war.getIsHavaCanJoinTeam() || war.getIsHavaCanApplyPoint());
    } else if (type == static_cast<int32_t>(Tip::GUILD_NEW_BATTLEREPORT)) {
        widget::show(widget::childAt(root, "LeftDown/reportBtn/tipsp"), war.getIsHavaNewReport());
    }
}

void GuildBattleUIWnd::Update() {
    const int32_t now = TimeUtils::GetTime();
    // The comparison is strict: with an interval of 10 and a last refresh at 100, the next goes
    // out at 111. The time is stamped before the manager is looked up, so without a manager the
    // next try also waits a full interval.
    if (now - m_refreshmaplasttime > m_refreshmapInterval) {
        m_refreshmaplasttime = now;
        if (Global::get<GuildBattleManager>()) {
            Global::use<GuildBattleManager>().send_guild_war_refresh_map_c2s();
        }
    }
}

// --- The point information window ---

void GuildPointInfoWnd::setData(const GuildDetailPointVo& data, engine::GameObject* itemcellGo) {
    // Both fields are stored before dataCame is called, because the drawing reads them and may
    // start from inside that call.
    m_data = data;
    m_itemcellgo = itemcellGo;
    dataCame([this] { setUp(); });
}

void GuildPointInfoWnd::setUp() {
    engine::GameObject* root = gameObject();
    // Captions that are the same for every point, as label path and text key. The changing values
    // beside them are written by initWnd, updateState and updateCountDownTime.
    static constexpr std::pair<const char*, const char*> FIXED[] = {
        {"top/typestrLb", "GUILDBATTLE_LANGUAGE_POINT_TYPE_STR"},
        {"top/teamstrLb", "GUILDBATTLE_LANGUAGE_TEAM_MAX_STR"},
        {"top/ownerstrLb", "GUILDBATTLE_LANGUAGE_OWN_GUILD_STR"},
        {"top/fightstrLb", "GUILDBATTLE_DEFENCE_FIGHT_STR"},
        {"top/checkteamBtn/btnLb", "GUILDBATTLE_LANGUAGE_CHECK_TEAM_BTN_STR"},
        {"reward/attackstrLb", "GUILDBATTLE_LANGUAGE_ATTACK_REWARD_STR"},
        {"reward/attacktipLb", "GUILDBATTLE_LANGUAGE_ATTACK_TIP_STR"},
        {"reward/holdstrLb", "GUILDBATTLE_LANGUAGE_HOLD_REWARD_STR"},
        {"reward/holdtipLb", "GUILDBATTLE_LANGUAGE_HOLD_TIP_STR"},
        {"time/fighttimestrLb", "GUILDBATTLE_LANGUAGE_FIGHT_TIME_STR"},
        {"time/applytime/applytimestrLb", "GUILDBATTLE_LANGUAGE_APPLY_TIME_STR"},
        {"time/applyendLb", "GUILDBATTLE_LANGUAGE_APPLY_TIME_END_STR"},
        {"bottom/checkapplyBtn/btnLb", "GUILDBATTLE_LANGUAGE_CHECK_APPLY_BTN_STR"},
        {"bottom/lastrecordBtn/btnLb", "GUILDBATTLE_LANGUAGE_LAST_RECORD_BTN_STR"},
    };
    for (const auto& [path, key] : FIXED) {
        keyText(widget::labelAt(root, path), key);
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::GUILDBATTLE_POINT_WND_NAME, CloseSound::Back);
    // The handlers read m_data when clicked, not when wired, so after onRefresh the buttons act on
    // the newest details without being wired again.
    widget::onClick(widget::childAt(root, "top/checkteamBtn"), this, [](GuildPointInfoWnd& w) {
        Global::use<GuildBattleManager>().send_guild_war_check_team_c2s(w.m_data.p_protoid, w.m_data.p_own_guildid);
    });
    widget::onClick(widget::childAt(root, "bottom/checkapplyBtn"), this, [](GuildPointInfoWnd& w) {
        Global::use<GuildBattleManager>().send_guild_war_query_applied_c2s(w.m_data.p_protoid);
    });
    widget::onClick(widget::childAt(root, "bottom/actionBtn"), this, [](GuildPointInfoWnd& w) { w.onClickAction(); });
    widget::onClick(widget::childAt(root, "bottom/lastrecordBtn"), this, [](GuildPointInfoWnd& w) {
        Global::use<GuildBattleManager>().send_guild_war_query_last_report_c2s(w.m_data.p_protoid);
    });
}

// Values are placed by how wide their captions are drawn, which differs by language. It must
// therefore run after setUp has written the captions.
void GuildPointInfoWnd::layoutValues() {
    engine::GameObject* root = gameObject();
    for (const char* name : {"type", "team", "owner", "fight"}) {
        const std::string base = std::string("top/") + name;
        UIUtils::placeAfter(widget::labelAt(root, base + "strLb"), widget::labelAt(root, base + "Lb"), 6.0f);
    }
    // Both times stand in one column, past the wider of their captions' drawn ends.
    auto* fightCap = widget::labelAt(root, "time/fighttimestrLb");
    auto* applyCap = widget::labelAt(root, "time/applytime/applytimestrLb");
    for (const char* path : {"time/fighttimeLb", "time/applytime/applytimeLb"}) {
        auto* value = widget::labelAt(root, path);
        // Without both captions there is no common column to work out, so the value stays where
        // the layout put it.
        if (!value || !fightCap || !applyCap) {
            continue;
        }
        // The two time values sit under different parents, so both caption ends are measured again
        // in each value's own parent space. Ends at 120.7 and 98.2 give 120.7, cut to 120, and the
        // value starts at 126.
        const engine::Transform* space = value->gameObject()->parent()->transform();
        const float right = std::max(UIUtils::drawnRightIn(fightCap, space), UIUtils::drawnRightIn(applyCap, space));
        UIUtils::placeLeftEdgeAt(value, std::trunc(right) + 6.0f);
    }
}

void GuildPointInfoWnd::addRewards(engine::GameObject* pos, const std::vector<int32_t>& ids,
                                   const std::vector<int32_t>& counts) {
    // Cells are only added here, never cleared, so a second call for the same place would lay a
    // new row over the old one.
    if (!pos) {
        return;
    }
    if (!m_itemcellgo) {
        LoggerHelper::Error("GuildPointInfoWnd: no item cell layout; the rewards are not shown");
        return;
    }
    if (counts.size() < ids.size()) {
        LoggerHelper::Error("guild_war_point_proto: fewer reward counts than rewards; the extra rewards are left out");
    }
    // The two lists are parallel: ids[i] goes with counts[i]. Three ids with two counts draw two
    // cells, and surplus counts are ignored without a message.
    const size_t n = std::min(ids.size(), counts.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* cell = engine::Instantiate(m_itemcellgo.get(), pos);
        cell->SetActive(true);
        cell->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
        // Cells stand in a row 100 units apart, at x 0, 100, 200 and so on, counted from the
        // reward place itself.
        cell->transform()->setLocalPosition({100.0f * static_cast<float>(i), 0, 0});
        auto* item = cell->GetOrAddComponent<BaseItem>();
        item->is_needShowCount = true;
        item->is_needShowName = false;
        auto vo = std::make_shared<ItemVo>();
        // An item that fails to initialise leaves its cell without data but keeps its place in the
        // row, so the rewards after it do not move up.
        if (vo->initDataByProtoId(ids[i], counts[i], 0)) {
            item->SetData(vo);
        }
    }
}

void GuildPointInfoWnd::initWnd() {
    engine::GameObject* root = gameObject();
    // Two lookups in a chain: the point's row names its type, and the type's row holds the
    // description and the team limit. If either is missing, the texts that depend on it are blank
    // and the limit reads 0, while owner, force and times still come from m_data.
    const auto* point =
        Proto::findRow<Proto::guild_war_point_proto>(m_data.p_protoid, "the point shows no name, size or rewards");
    const auto* type = point ? Proto::findRowF<Proto::guild_war_point_type_proto>(
                                   point->type, "point {} shows no name, size or rewards", m_data.p_protoid)
                             : nullptr;
    widget::setText(widget::labelAt(root, "titleLb"), point ? point->name.str() : std::string());
    widget::setText(widget::labelAt(root, "top/typeLb"), type ? type->des.str() : std::string());
    keyText(widget::labelAt(root, "top/teamLb"), "GUILDBATTLE_LANGUAGE_TEAM_MAX_ROLE_STR",
            {std::to_string(type ? type->max_limit : 0)});
    widget::setText(widget::labelAt(root, "top/ownerLb"),
                    PlayerText::literal(m_data.p_own_guildname) + " LV." + std::to_string(m_data.p_own_guildlevel));
    widget::setText(widget::labelAt(root, "top/fightLb"), std::to_string(m_data.p_own_guild_fightforce));
    layoutValues();
    if (point) {
        addRewards(widget::childAt(root, "reward/attackpos"), point->attack_rewards, point->attack_reward_counts);
        addRewards(widget::childAt(root, "reward/holdpos"), point->hold_rewards, point->hold_reward_counts);
    }
    // The times are drawn once here, so they do not wait for Update to see the clock move on.
    updateCountDownTime();
    updateState();
}

// Only the state line and the action button are redrawn at once. The countdowns read the new
// m_data when Update next sees the clock advance.
void GuildPointInfoWnd::onRefresh(const GuildDetailPointVo& data) {
    m_data = data;
    if (templateHasCome()) {
        updateState();
    } else {
        dataCame(); // held until the window is set up: the set-up draws it whole
    }
}

void GuildPointInfoWnd::onStateUpdate(int32_t state) {
    // A state that comes before the point's details is dropped, since setData replaces m_data
    // whole and the details bring their own p_state.
    if (!dataHasCome()) {
        return;
    }
    m_data.p_state = state;
    updateState();
}

// The state can change while the window is open, so each handled case sets the button's visibility
// anew. Without that, a button hidden for UNGETAPPLY would stay hidden in the next state.
void GuildPointInfoWnd::updateState() {
    engine::GameObject* root = gameObject();
    auto* line = widget::labelAt(root, "stateLb");
    engine::GameObject* btn = widget::childAt(root, "bottom/actionBtn");
    auto* btnLb = widget::labelAt(root, "bottom/actionBtn/btnLb");
    switch (static_cast<State>(m_data.p_state)) {
    case State::UNAPPLY: {
        std::string names;
        if (Global::get<GuildManager>()) {
            // Lists the guild positions allowed to apply, so a member without the right can see
            // whom to ask. The slash is added only in front of a later name, so rows "A" and "B"
            // give "A/B", and a position without a row leaves no stray slash.
            for (int32_t pos : Global::use<GuildManager>().getOptList(GuildDefine::GuildOptType::APPLYBATTLE)) {
                const auto* row =
                    Proto::findRow<Proto::guild_pos_proto>(int64_t{pos}, "it is left out of the allowed positions");
                if (!row) {
                    continue;
                }
                names += (names.empty() ? "" : "/") + row->name.str();
            }
        }
        keyText(line, "GUILDBATTLE_LANGUAGE_CAN_APPLY_TIP_STR", {names});
        widget::show(btn, true);
        keyText(btnLb, "GUILDBATTLE_LANGUAGE_APPLY_BTN_STR");
        break;
    }
    // In these three states the button leads to the player's own team, so they share its caption
    // and differ only in the line of text.
    case State::OWNGUILD:
    case State::HADAPPLY:
    case State::GETAPPLY: {
        const State s = static_cast<State>(m_data.p_state);
        keyText(line, s == State::OWNGUILD   ? "GUILDBATTLE_LANGUAGE_DEFENCE_TIP_STR"
                      : s == State::HADAPPLY ? "GUILDBATTLE_LANGUAGE_HAD_APPLY_TIP_STR"
                                             : "GUILDBATTLE_LANGUAGE_GET_APPLY_TIP_STR");
        widget::show(btn, true);
        keyText(btnLb, "GUILDBATTLE_LANGUAGE_JOIN_BTN_STR");
        break;
    }
    case State::UNGETAPPLY:
        keyText(line, "GUILDBATTLE_LANGUAGE_UN_GET_APPLY_TIP_STR");
        widget::show(btn, false);
        break;
    // A state not listed above leaves the line and the button as they were last drawn.
    default:
        break;
    }
}

void GuildPointInfoWnd::onClickAction() {
    if (!dataHasCome() || !Global::get<GuildBattleManager>()) {
        return;
    }
    // Must agree with the captions chosen in updateState: UNAPPLY shows the apply caption and
    // sends the application, while the states with the join caption ask for the player's own team.
    if (m_data.p_state == static_cast<int32_t>(State::UNAPPLY)) {
        Global::use<GuildBattleManager>().send_guild_war_apply_c2s(m_data.p_protoid);
    } else {
        Global::use<GuildBattleManager>().send_guild_war_self_team_c2s(m_data.p_protoid);
    }
}

void GuildPointInfoWnd::updateCountDownTime() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "time/fighttimeLb"),
                    ServerDataTimeManager::getHaveDayInfoTime(m_data.getWarLeftTime()));
    const int32_t applyLeft = m_data.getApplyLeftTime();
    // Below 1 the countdown and its caption give way to the "ended" text; the other branch swaps
    // them back if refreshed details bring time again.
    if (applyLeft < 1) {
        widget::show(widget::childAt(root, "time/applytime"), false);
        widget::show(widget::childAt(root, "time/applyendLb"), true);
        // This runs each time the clock advances, so the flag limits the request to one for each
        // time the countdown runs out. With 1 left the countdown shows, at 0 the details are asked
        // for, and at -1 nothing more is sent. GETAPPLY and UNGETAPPLY already carry the outcome
        // of the application, so they ask for nothing.
        if (!m_isreadycountdown) {
            m_isreadycountdown = true;
            if (m_data.p_state != static_cast<int32_t>(State::GETAPPLY) &&
                m_data.p_state != static_cast<int32_t>(State::UNGETAPPLY) && Global::get<GuildBattleManager>()) {
                Global::use<GuildBattleManager>().send_guild_war_point_details_c2s(m_data.p_protoid);
            }
        }
    } else {
        // Re-arms the request: if new details give the application period more time, its next end
        // asks the server again.
        m_isreadycountdown = false;
        widget::show(widget::childAt(root, "time/applytime"), true);
        widget::show(widget::childAt(root, "time/applyendLb"), false);
        widget::setText(widget::labelAt(root, "time/applytime/applytimeLb"),
                        ServerDataTimeManager::getHaveDayInfoTime(applyLeft));
    }
    // Once the war is closer than TIME_TO_GOBATTLE the condition stays true on later ticks, so the
    // flag keeps the dialog from being opened again on each of them.
    if (!m_isgotobattle && m_data.getWarLeftTime() < GuildBattleDefine::TIME_TO_GOBATTLE) {
        m_isgotobattle = true;
        if (Global::get<DialogManager>()) {
            // The id is copied into the callback, which so needs nothing from this window; the
            // player may answer after it has closed.
            const int32_t protoid = m_data.p_protoid;
            Global::use<DialogManager>().showDialog(
                UIUtils::lanStr("GUILDBATTLE_LANGUAGE_GOTO_BATTLE_STR"),
                [protoid](MessageResult) {
                    if (Global::get<GuildBattleManager>()) {
                        Global::use<GuildBattleManager>().send_guild_war_check_ongoing_battle_c2s(protoid);
                    }
                },
                [](MessageResult) {
                    if (Global::get<PopWindowManager>()) {
                        Global::use<PopWindowManager>().hide(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, {});
                    }
                });
        }
    }
}

void GuildPointInfoWnd::Update() {
    // Until the window is ready to draw, m_lastTime is left untouched, so the first ready frame
    // can draw the times straight away.
    if (!readyToDraw()) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Update runs every frame but the texts change only with the clock, so the labels are
    // rewritten once per clock step.
    if (now > m_lastTime) {
        m_lastTime = now;
        updateCountDownTime();
    }
}

// --- The war schedule ---

void GuildBattleScheduleVo::initData(const qz_net::g_war_schedule_struct& msg, int32_t protoid) {
    // The message carries the point's id once for the whole schedule. Each row keeps its own copy,
    // because its team buttons and its start time both need it.
    p_protoid = protoid;
    p_index = msg.index;
    p_attack_guildid = msg.attack_guildid;
    p_attack_guildname = msg.attack_guildname;
    p_defense_guildid = msg.defense_guildid;
    p_defense_guildname = msg.defense_guildname;
}

std::string guildBattleScheduleTimeText(int32_t starthour, int32_t interval, int32_t index) {
    // Index counts from 1, so the first war begins exactly at starthour; the interval is in
    // seconds. With starthour 20, interval 900 and index 6, s is 4500 and the text is 21:15:00.
    // Widening to 64 bits first keeps the product from overflowing.
    const int64_t s = int64_t{interval} * (index - 1);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(starthour + s / 3600),
                  static_cast<long long>(s % 3600 / 60), static_cast<long long>(s % 60));
    return buf;
}

void GuildBattleScheduleCell::init() {
    // Runs once per cell, guarded by is_init in SetData; otherwise each new row given to the cell
    // would wire its buttons again. The handlers look up m_data at the tap, so they follow
    // whichever row the cell shows then.
    is_init = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "leftBtn/btnLb"), "GUILDBATTLE_LANGUAGE_TEAM_BTN_STR");
    keyText(widget::labelAt(go, "rightBtn/btnLb"), "GUILDBATTLE_LANGUAGE_TEAM_BTN_STR");
    widget::onRowClick(widget::childAt(go, "leftBtn"), this, [](GuildBattleScheduleCell& c) {
        if (c.m_data) {
            Global::use<GuildBattleManager>().send_guild_war_check_team_c2s(c.m_data->p_protoid,
                                                                            c.m_data->p_attack_guildid);
        }
    });
    widget::onRowClick(widget::childAt(go, "rightBtn"), this, [](GuildBattleScheduleCell& c) {
        // A defender id of 0 means the war has no defender yet, so there is no team to ask for.
        // updateUI hides the button in that case too.
        if (c.m_data && c.m_data->p_defense_guildid != 0) {
            Global::use<GuildBattleManager>().send_guild_war_check_team_c2s(c.m_data->p_protoid,
                                                                            c.m_data->p_defense_guildid);
        }
    });
}

void GuildBattleScheduleCell::SetData(const GridData& data) {
    // Data of another type gives null here, and the button handlers check for that, so a refused
    // row leaves the cell without a team to query.
    m_data = data.as<GuildBattleScheduleVo>();
    if (!m_data) {
        LoggerHelper::Error("GuildBattleScheduleCell: a row that is no war of the schedule is not shown");
        return;
    }
    if (!is_init) {
        init();
    }
    updateUI();
}

void GuildBattleScheduleCell::updateUI() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "indexLb"), "GUILDBATTLE_LANGUAGE_SCHEDULE_INDEX_STR",
            {std::to_string(m_data->p_index)});
    widget::setPlayerText(widget::labelAt(go, "leftnameLb"), m_data->p_attack_guildname);
    auto* right = widget::labelAt(go, "rightnameLb");
    // Without a known defender the label refers to the war before this one: the row with index 3
    // names war 2.
    const bool hasDefender = m_data->p_defense_guildid != 0;
    if (hasDefender) {
        widget::setPlayerText(right, m_data->p_defense_guildname);
    } else {
        keyText(right, "GUILDBATTLE_LANGUAGE_SCHEDULEEMPTY_INDEX_STR", {std::to_string(m_data->p_index - 1)});
    }
    widget::show(widget::childAt(go, "rightBtn"), hasDefender);
    // The height is set in both cases, since a cell that last showed a row without a defender
    // would otherwise keep the -6 offset. The x position stays as laid out.
    if (right) {
        const engine::Vector3 at = right->transform()->localPosition();
        right->transform()->setLocalPosition({at.x, hasDefender ? 0.0f : -6.0f, 0.0f});
    }
    const auto* point = Proto::findRow<Proto::guild_war_point_proto>(m_data->p_protoid, "the war shows no time");
    const auto* type = point ? Proto::findRowF<Proto::guild_war_point_type_proto>(
                                   point->type, "the war at point {} shows no time", m_data->p_protoid)
                             : nullptr;
    // The start hour comes from the point and the interval from its type, so both rows are needed.
    // The label is emptied rather than skipped, so a cell used before does not keep another war's
    // time.
    if (!point || !type) {
        widget::setText(widget::labelAt(go, "timeLb"), std::string());
        return;
    }
    widget::setText(widget::labelAt(go, "timeLb"),
                    guildBattleScheduleTimeText(point->starttime, type->interval_time, m_data->p_index));
}

void GuildBattleScheduleWnd::setData(const qz_net::guild_war_schedule_s2c& msg) {
    m_data = msg;
    dataCame([this] { setUp(); });
}

void GuildBattleScheduleWnd::setUp() {
    engine::GameObject* root = gameObject();
    keyText(widget::labelAt(root, "tipLb"), "GUILDBATTLE_LANGUAGE_CHECK_APPLY_TIP_STR");
    // GetOrAddComponent keeps a row layout that already carries the cell component from getting a
    // second one.
    auto onCreate = [](engine::GameObject* cellGo) {
        if (cellGo) {
            cellGo->GetOrAddComponent<GuildBattleScheduleCell>();
        }
    };
    const GridSetup rows =
        guildBattleFixedRows({.cellW = 180, .cellH = 110, .startX = 350, .startY = -54, .riskDis = 16});
    // On failure the window stays open without rows; initWnd tests m_grid before filling it.
    if (!setUpGuildBattleListWnd(m_grid, root, "GUILDBATTLE_LANGUAGE_CHECK_APPLY_TITLE_STR",
                                 WndNameDefine::GUILDBATTLE_SCHEDULER_LIST_WND_NAME, "CheckScheduleCell", rows,
                                 onCreate)) {
        LoggerHelper::Error("GuildBattleScheduleWnd: the layout has no list or no row; no war is listed");
    }
}

void GuildBattleScheduleWnd::initWnd() {
    std::vector<std::shared_ptr<GuildBattleScheduleVo>> vos;
    for (const auto& s : m_data.schedule) {
        auto vo = std::make_shared<GuildBattleScheduleVo>();
        vo->initData(s, m_data.protoid);
        vos.push_back(std::move(vo));
    }
    // The rows are put in war order here, so the order in the message does not matter. The sort is
    // stable, so rows with equal indexes keep the order they were sent in.
    std::stable_sort(vos.begin(), vos.end(), [](const auto& a, const auto& b) { return a->p_index < b->p_index; });
    GridDataList rows;
    for (auto& v : vos) {
        // The grid's rows share ownership of the row data, which so outlives the local vector.
        rows.emplace_back(v);
    }
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

// --- Registration ---

void registerGuildBattleWindows() {
    using Layouts = std::vector<engine::GameObject*>;
    using M = GuildBattleManager;
    LayoutWindowCalls<GuildBattleUIWnd> ui;
    ui.opened = [](GuildBattleUIWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_UI_WND_NAME));
        // The second layout of the list is the extra one: the chat strip here, the reward item
        // cell for the point window.
        w.setData(layoutAt(objs, 1));
    };
    registerWindow<GuildBattleUIWnd>(WndNameDefine::GUILDBATTLE_UI_WND_NAME, WindowLayer::WndBg, &M::m_uiwnd,
                                     std::move(ui));
    LayoutWindowCalls<GuildPointInfoWnd> point;
    point.opened = [](GuildPointInfoWnd& w, const Layouts& objs, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_POINT_WND_NAME));
        // The argument's type is tested first because any_cast by value throws on a mismatch. A
        // wrong argument is logged and the window gets no data, though its name is already set by
        // then.
        if (!argIs<GuildDetailPointVo>(args, 0)) {
            LoggerHelper::Error("GuildPointInfoWnd: opened without a point's details; nothing is shown");
            return;
        }
        w.setData(std::any_cast<GuildDetailPointVo>(args[0]), layoutAt(objs, 1));
    };
    registerWindow<GuildPointInfoWnd>(WndNameDefine::GUILDBATTLE_POINT_WND_NAME, WindowLayer::Wnd, &M::m_pointinfownd,
                                      std::move(point));
    LayoutWindowCalls<GuildBattleScheduleWnd> schedule;
    schedule.opened = [](GuildBattleScheduleWnd& w, const Layouts&, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::GUILDBATTLE_SCHEDULER_LIST_WND_NAME));
        if (!argIs<qz_net::guild_war_schedule_s2c>(args, 0)) {
            LoggerHelper::Error("GuildBattleScheduleWnd: opened without a schedule; nothing is shown");
            return;
        }
        w.setData(std::any_cast<const qz_net::guild_war_schedule_s2c&>(args[0]));
    };
    registerWindow<GuildBattleScheduleWnd>(WndNameDefine::GUILDBATTLE_SCHEDULER_LIST_WND_NAME, WindowLayer::Wnd,
                                           &M::m_schedulewnd, std::move(schedule));
    // These windows have registration functions of their own, called from here so that one call
    // covers them together with the three above.
    registerGuildCheckTeamWnd();
    registerGuildBattleRecordWnds();
    registerGuildBattleApplyWnds();
    registerGuildBattleSelfApplyWnd();
    registerGuildBattleEndWnds();
    registerGuildBattleBeginWnd();
}

} // namespace kt
