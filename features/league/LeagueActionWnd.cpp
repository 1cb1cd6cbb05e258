/*
 * Runs two windows for dealing with a league member: one offers to appoint, befriend, chat with or
 * kick the member, the other lists the positions that can be given. Both store their data in
 * `setData` and then hand `init` to `dataCame`; drawing reads what was stored. Appointing takes a
 * round trip: the first window only asks the server which positions are left, the reply's data
 * goes into the second window's `setData`, and a tap on a row there sends the choice. Rights and
 * the player's own position are read from LeagueManager at each drawing.
 */
#include "features/league/LeagueActionWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/camp/AppointGrid.h"
#include "features/chat/ChatServices.h"
#include "features/league/LeagueChangeFlagWnd.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueServices.h"
#include "features/league/LeagueUtil.h"
#include "features/league/LeagueWndSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <climits>

namespace kt {

using namespace leaguewnd;
using D = LeagueDefine;

namespace {
// Entry i here and entry i of ACTION_KEYS belong to the same button, and `m_actions` is filled in
// this order. The names Appoint, AddFriend, Chat and Kick index it, so a reordering has to be made
// in all of them together.
constexpr const char* ACTIONS[4] = {"actions/appointBtn", "actions/addfriendBtn", "actions/chatBtn", "actions/kickBtn"};
constexpr const char* ACTION_KEYS[4] = {"GUILD_LANGUAGE_ACTION_BTN_APPOINTMENT_STR",
                                        "GUILD_LANGUAGE_ACTION_BTN_ADDFRIEND_STR", "GUILD_LANGUAGE_ACTION_BTN_CHAT_STR",
                                        "GUILD_LANGUAGE_ACTION_BTN_TICKOUT_STR"};
} // namespace

// Action window.

void LeagueActionWnd::init() {
    engine::GameObject* go = gameObject();
    for (int i = 0; i < 4; ++i) {
        m_actions[i] = widget::childAt(go, ACTIONS[i]);
        keyText(widget::labelAt(m_actions[i].get(), "btnLb"), ACTION_KEYS[i]);
    }
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_ACTION_TITLE_STR");
    widget::onClick(m_actions[Appoint].get(), this, [](LeagueActionWnd& w) { w.onClickAppoint(); });
    widget::onClick(m_actions[AddFriend].get(), this, [](LeagueActionWnd& w) { w.onClickAddFriend(); });
    widget::onClick(m_actions[Chat].get(), this, [](LeagueActionWnd& w) { w.onClickChat(); });
    widget::onClick(m_actions[Kick].get(), this, [](LeagueActionWnd& w) { w.onClickKick(); });
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUE_ACTION_WND, CloseSound::Back);
}

void LeagueActionWnd::setData(const std::shared_ptr<LeagueMemberInfoVo>& data) {
    // A null member is refused before anything changes, so a window that already shows someone
    // keeps that member.
    if (!data) {
        LoggerHelper::Error("LeagueActionWnd: opened without a member; nothing is shown");
        return;
    }
    // Must be stored before `dataCame`, since `draw` reads `m_data` without checking it.
    m_data = data;
    dataCame([this] { init(); });
}

void LeagueActionWnd::draw() {
    const LeagueManager& mgr = Global::use<LeagueManager>();
    const bool kick = mgr.getIshaveCompetenceToPosition(D::LeagueOptType::ADD_OR_KICKOUT_MEMBER, m_data->p_position);
    const bool appoint = mgr.getIshaveCompetenceToPosition(D::LeagueOptType::APPOINTMENT, m_data->p_position);
    // The two rights are shown differently: a kick that is not allowed leaves its button in place
    // but disabled, while an appointment that is not allowed hides its button and frees the space.
    if (auto* btn = m_actions[Kick] ? m_actions[Kick]->GetComponent<engine::ui::UIButton>() : nullptr) {
        btn->setIsEnabled(kick);
    }
    widget::show(m_actions[Appoint].get(), appoint);
    // With all four buttons shown they stand at y = 50, -90, -230 and -370. Without the appoint
    // button the remaining three start at 0 and go on to -140 and -280.
    const float top = appoint ? 50.0f : 0.0f;
    int k = 0;
    for (auto& a : m_actions) {
        // Hidden buttons do not advance `k`, so they leave no gap. This is why the appoint
        // button's visibility is settled before the loop.
        if (!a || !a->activeSelf()) {
            continue;
        }
        engine::Vector3 at = a->transform()->localPosition();
        at.y = top - 140.0f * static_cast<float>(k++);
        a->transform()->setLocalPosition(at);
    }
}

void LeagueActionWnd::onClickAppoint() {
    if (m_data) {
        Global::use<LeagueManager>().send_league_query_position_left_c2s(m_data->p_roleid);
    }
}

void LeagueActionWnd::onClickAddFriend() {
    if (!m_data) {
        return;
    }
    // Someone who is already a friend gets a notice, and no request is sent.
    if (ChatHooks::callOr("friend", &ChatServices::isFriend, false, m_data->p_roleid)) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("GUILD_LANGUAGE_ACTION_BTN_ADDFRIEND_TIP_STR");
        return;
    }
    ChatHooks::call("add a friend", &ChatServices::sendAddFriend,
                    static_cast<int32_t>(FriendDefine::FriendType::FRIEND), m_data->p_role.rolename);
}

void LeagueActionWnd::onClickChat() {
    if (!m_data) {
        return;
    }
    // The narrowing casts below wrap instead of clamping: a level of 70000 would be passed as 4464
    // and an icon of 300 as 44.
    const auto& r = m_data->p_role;
    // The stranger record keeps the widths the friend list stores: level 16 bits, the rest 8.
    LeagueHooks::call(
        "chat with a member", &LeagueServices::openMemberChat, r.roleid, r.rolename,
        static_cast<int32_t>(static_cast<uint16_t>(r.rolelevel)), static_cast<int32_t>(static_cast<uint8_t>(r.icon)),
        static_cast<int32_t>(static_cast<uint8_t>(r.frame)), static_cast<int32_t>(static_cast<uint8_t>(r.role_title)),
        m_data->p_fightforce, m_data->getIsOnline());
}

void LeagueActionWnd::onClickKick() {
    if (m_data) {
        Global::use<LeagueManager>().send_league_kick_member_c2s(m_data->p_roleid);
    }
}

// Appointment.

std::vector<LeagueLeftPositionVo> LeagueAppointWnd::appointList(const std::vector<LeagueLeftPositionVo>& left,
                                                                int32_t ownPosition) {
    std::vector<LeagueLeftPositionVo> out;
    const bool chief = ownPosition == static_cast<int32_t>(D::Position::ARMY_CHIEF);
    for (const auto& p : left) {
        // The chief is offered every position that is left. Anyone else gets only those that
        // compare below zero against their own, so a position comparing equal to theirs is left
        // out.
        if (chief || LeagueUtil::ComparePositionOrder(p.p_position, ownPosition) < 0) {
            out.push_back(p);
        }
    }
    // A position without a known order sorts behind all the others: orders 3, none, 1 come out as
    // 1, 3, none.
    auto order = [](int32_t position) { return LeagueRights::orderOf(position).value_or(INT32_MAX); };
    // The stable sort keeps positions of equal order as the server listed them.
    std::stable_sort(out.begin(), out.end(), [&](const LeagueLeftPositionVo& a, const LeagueLeftPositionVo& b) {
        return order(a.p_position) < order(b.p_position);
    });
    return out;
}

// `SetData` calls this each time the cell is given data; the flag keeps the tap from being bound
// again, which could make one tap choose a position several times.
void LeagueAppointCell::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    if (engine::GameObject* btn = widget::childAt(gameObject(), "btn")) {
        widget::onRowClick(btn, this, [](LeagueAppointCell& c) { c.onClick(); });
    }
}

void LeagueAppointCell::SetData(const GridData& data) {
    m_data = data.as<LeagueLeftPositionVo>();
    init();
    // Without a position the old texts stay, but `onClick` does nothing, because `m_data` has been
    // overwritten with null by then.
    if (!m_data) {
        return;
    }
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "btn/btnLb"), positionName(m_data->p_position));
    widget::setText(widget::labelAt(go, "leftLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_APPOINT_LEFT_STR", {std::to_string(m_data->p_left_count)}));
}

void LeagueAppointCell::onClick() {
    if (m_data && p_chooseFunc) {
        p_chooseFunc(m_data->p_position);
    }
}

void LeagueAppointWnd::init() {
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_ACTION_TITLE_STR");
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::LEAGUE_APPOINT_WND, CloseSound::Back);
    // The grid's callbacks hold this reference instead of a bare `this`, and the tap handler tests
    // it, so a tap that arrives after the window is gone is dropped.
    engine::Ref<LeagueAppointWnd> self(this);
    QVGridList* grid = addAppointGrid(widget::childAt(go, "contentview/content"), widget::childAt(go, "PositionCell"));
    if (!grid) {
        LoggerHelper::Error("LeagueAppointWnd: no list or no position template; no position is listed");
        return;
    }
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        // An object that already carries the cell component is left alone, so it never gets a
        // second one that would answer the same tap.
        if (!cellGo || cellGo->GetComponent<LeagueAppointCell>()) {
            return;
        }
        cellGo->AddComponent<LeagueAppointCell>()->p_chooseFunc = [self](int32_t position) {
            if (self) {
                self->onChoosePosition(position);
            }
        };
    });
    grid->init();
    m_grid = grid;
}

void LeagueAppointWnd::setData(const qz_net::league_position_left_s2c& msg) {
    // The reply names the member it is about. The id is kept because the choice is made later, in
    // `onChoosePosition`, where only the position is passed in.
    m_roleId = msg.roleid;
    // Each reply replaces the list; positions from an earlier one would otherwise stay on offer.
    m_data.clear();
    for (const auto& p : msg.left_list) {
        m_data.emplace_back(p);
    }
    dataCame([this] { init(); });
}

void LeagueAppointWnd::drawWhenReady() {
    const int32_t own =
        static_cast<int32_t>(attrNumber(Global::use<LeagueManager>().getSelfAttrData(D::LEAGUE_ATTR_POSITION)));
    GridDataList rows;
    for (const auto& p : appointList(m_data, own)) {
        // Each row gets its own copy, so the rows on show do not depend on `m_data`, which the
        // next reply clears.
        rows.emplace_back(std::make_shared<LeagueLeftPositionVo>(p));
    }
    // There is no grid when `init` found no list or template; that was logged there, and the
    // drawing passes over it.
    if (m_grid) {
        m_grid->SetData(std::move(rows));
    }
}

void LeagueAppointWnd::onChoosePosition(int32_t position) {
    // Handing over the chief's position is not sent from here. It opens another window with the
    // member's id, and the return keeps the ordinary appointment request from going out as well.
    if (position == static_cast<int32_t>(D::Position::ARMY_CHIEF)) {
        Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_TRANSFERTIP_WND, Args{m_roleId});
        return;
    }
    Global::use<LeagueManager>().send_league_appoint_c2s(m_roleId, position);
}

} // namespace kt
