/*
 * Shows what can be done with one guild member and passes each choice on to GuildManager or to the
 * friend and chat hooks. setData comes first: it stores the member, wires the buttons on the first
 * call and then adjusts them to the player's rights over that member's position. The click methods
 * read the stored member and do nothing while there is none.
 */
#include "features/guild/GuildActionWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "features/chat/ChatServices.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildServices.h"
#include "features/league/LeagueServices.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

namespace {

using W = WndNameDefine;

using widget::keyText;

} // namespace

// May be called again to switch to another member. A null member returns before anything is
// stored, so one set earlier stays in place.
void GuildActionWnd::setData(const GuildMemberInfoVoPtr& member) {
    if (!member) {
        LoggerHelper::Error("GuildActionWnd: no member; the window stays empty");
        return;
    }
    m_data = member;
    // The texts and click handlers do not depend on the member, so they are set once; doing it on
    // each call would attach the handlers again. What does depend on the member is redone by
    // initWnd every time.
    if (!m_isinit) {
        init();
    }
    initWnd();
}

void GuildActionWnd::init() {
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_ACTION_TITLE_STR");
    keyText(widget::labelAt(go, "appointbtn/btnLb"), "GUILD_LANGUAGE_ACTION_BTN_APPOINTMENT_STR");
    keyText(widget::labelAt(go, "friendbtn/btnLb"), "GUILD_LANGUAGE_ACTION_BTN_ADDFRIEND_STR");
    keyText(widget::labelAt(go, "chatbtn/btnLb"), "GUILD_LANGUAGE_ACTION_BTN_CHAT_STR");
    keyText(widget::labelAt(go, "kickbtn/btnLb"), "GUILD_LANGUAGE_ACTION_BTN_TICKOUT_STR");
    using Self = GuildActionWnd;
    widget::onClick(widget::childAt(go, "appointbtn"), this, [](Self& w) { w.onClickAppoint(); });
    widget::onClick(widget::childAt(go, "friendbtn"), this, [](Self& w) { w.onClickAddFriend(); });
    widget::onClick(widget::childAt(go, "chatbtn"), this, [](Self& w) { w.onClickChat(); });
    widget::onClick(widget::childAt(go, "kickbtn"), this, [](Self& w) { w.onClickKick(); });
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_ACTION_WND_NAME, CloseSound::Back);
}

// Needs m_data, which setData has stored just before. The rights depend on the member's position
// as well as on the player's.
void GuildActionWnd::initWnd() {
    engine::GameObject* go = gameObject();
    const GuildManager& mgr = Global::use<GuildManager>();
    using Opt = GuildDefine::GuildOptType;
    if (auto* kick = UIUtils::componentAt<engine::ui::UIButton>(go, "kickbtn")) {
        // Without the right to kick, the button is disabled but stays visible, so it keeps its
        // place in the stack. The appoint button is hidden instead and gives its place up.
        kick->setIsEnabled(mgr.getIshaveCompetenceToPosition(Opt::KICKOUT, m_data->p_position));
    }
    const bool appoint = mgr.getIshaveCompetenceToPosition(Opt::APPOINTMENT, m_data->p_position);
    widget::show(widget::childAt(go, "appointbtn"), appoint);
    // The shown buttons stack down from the top, 90 apart.
    const float top = appoint ? 109.0f : 57.0f;
    // Counts only the buttons that are placed, so a hidden one leaves no gap.
    int k = 0;
    for (const char* name : {"appointbtn", "friendbtn", "chatbtn", "kickbtn"}) {
        engine::GameObject* btn = widget::childAt(go, name);
        if (!btn || !btn->activeSelf()) {
            continue;
        }
        const engine::Vector3 at = btn->transform()->localPosition();
        btn->transform()->setLocalPosition({at.x, top - 90.0f * static_cast<float>(k), at.z});
        ++k;
    }
}

// Nobody is appointed here: the tap only asks the server which positions are left, for this
// member's role id.
void GuildActionWnd::onClickAppoint() {
    if (m_data) {
        Global::use<GuildManager>().send_guild_query_position_left_c2s(m_data->p_roleid);
    }
}

void GuildActionWnd::onClickAddFriend() {
    if (!m_data) {
        return;
    }
    // If the friends hook is not set, the answer falls back to false and the code goes on to the
    // request. An existing friend gets a tip and no request is sent.
    if (ChatHooks::callOr("friends", &ChatServices::isFriend, false, m_data->p_roleid)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GUILD_LANGUAGE_ACTION_BTN_ADDFRIEND_TIP_STR"));
        return;
    }
    // The request carries the member's name, while the friend check above goes by role id.
    ChatHooks::call("friends", &ChatServices::sendAddFriend, static_cast<int32_t>(FriendDefine::FriendType::FRIEND),
                    m_data->p_roleInfo.rolename);
}

void GuildActionWnd::onClickChat() {
    if (!m_data) {
        return;
    }
    // The member's details go along with the id, so a stranger record can be filled without
    // another query. The last argument is true when the offline time is zero.
    const qz_net::display_role& r = m_data->p_roleInfo;
    // The friend list opens its friend or stranger record of the member, else a stranger record
    // made from the member's row.
    LeagueHooks::call("friends", &LeagueServices::openMemberChat, m_data->p_roleid, r.rolename, r.rolelevel, r.icon,
                      r.frame, r.role_title, m_data->p_fightforce, m_data->p_offline_time == 0);
}

void GuildActionWnd::onClickKick() {
    if (m_data) {
        Global::use<GuildManager>().send_guild_kick_member_c2s(m_data->p_roleid);
    }
}

} // namespace kt
