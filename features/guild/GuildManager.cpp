/*
 * Connects the guild's server messages with its data and its windows. The packet subscribes the
 * manager's handlers and sends the requests. A handler typically changes the guild data first,
 * then tells the windows that exist, or opens or hides one by name. Windows are registered at
 * construction, each with a member pointer that is tested before use, because a message can come
 * while its window is absent. Red dots are asked from the current data and from other guild
 * features through hooks. Opening the guild window from another scene queues a callback and then
 * returns to the main city.
 */
#include "features/guild/GuildManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/SceneDefine.h"
#include "defs/TaskDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingManager.h"
#include "features/guild/GuildActionWnd.h"
#include "features/guild/GuildActivityWnd.h"
#include "features/guild/GuildAppointWnd.h"
#include "features/guild/GuildChangeFlagWnd.h"
#include "features/guild/GuildConfirmWnds.h"
#include "features/guild/GuildConstructionRecordWnd.h"
#include "features/guild/GuildConstructionWnd.h"
#include "features/guild/GuildCreateSuccessWnd.h"
#include "features/guild/GuildFuncWnd.h"
#include "features/guild/GuildJoinWnd.h"
#include "features/guild/GuildLogWnd.h"
#include "features/guild/GuildMangerWnd.h"
#include "features/guild/GuildMemberListWnd.h"
#include "features/guild/GuildPasswordNoticeWnds.h"
#include "features/guild/GuildPromotionWnds.h"
#include "features/guild/GuildRankWnd.h"
#include "features/guild/GuildServices.h"
#include "features/guild/GuildShopWnd.h"
#include "features/guild/GuildWelfareWnd.h"
#include "features/guild/GuildWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/quests/QuestBoardManager.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "platform/AnalyticsEvents.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "tables/resource_model.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <set>

namespace kt {

namespace {

using W = WndNameDefine;
using D = GuildDefine;

// Only an open window is closed: the windows not built yet are never open.
void hide(std::string_view name) {
    if (Global::get<PopWindowManager>() && Global::use<PopWindowManager>().isOpen(name)) {
        Global::use<PopWindowManager>().hide(name, {});
    }
}

} // namespace

// A guild window is built once its feature has registered it; a reply that would open one that is
// not registered only changes the guild's data until its window comes.
bool isGuildWindowBuilt(std::string_view name) {
    return Global::get<PopWindowManager>() && Global::use<PopWindowManager>().isRegistered(name);
}

// Passes the arguments on to the opened call set in registerWindows. isGuildWindowBuilt is also
// false without a window manager, so a missing manager and an unregistered name both end in the
// warning.
void openGuildWindow(std::string_view name, const Args& args) {
    if (!isGuildWindowBuilt(name)) {
        LoggerHelper::WarningF("guild: the window {} is not available yet; it is not opened", name);
        return;
    }
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().open(name, args);
    }
}

namespace {

void open(std::string_view name, const Args& args) {
    openGuildWindow(name, args);
}

// Copies the message into a shared const object, so the window can keep it after the handler's
// reference is gone. The opened calls look for exactly shared_ptr of const M; any_cast matches
// exact types, so a pointer without the const would not be found.
template <class M> Args withMessage(const M& msg) {
    return Args{std::make_shared<const M>(msg)};
}

} // namespace

// Joins the rewards into one line, each as its description, its id in angle brackets and its
// count. Id 5 with count 10 and the description Gold gives Gold, then 5 in brackets, then 10. An
// empty list gives an empty text.
std::string guildRewardText(const std::vector<qz_net::rw>& rewards) {
    std::string out;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) {
            out += "\xEF\xBC\x8C"; // U+FF0C, the full-width comma
        }
        const qz_net::rw& r = rewards[i];
        // A reward without a type row keeps its number and count, with no description.
        if (const auto* row =
                Proto::findRow<Proto::res_type_proto>(int64_t{r.protoid}, "the reward is named by its number only")) {
            out += std::string(row->des);
        }
        out += "<" + std::to_string(r.protoid) + ">" + std::to_string(r.count);
    }
    return out;
}

// Packet.

GuildPacket::GuildPacket(GuildManager* mgr) : ManagerPacket(mgr) {
    // Each line ties one message type to the manager method that takes it, and the subscriptions
    // are collected in m_subs. A new recv_ method is not reached by the dispatcher until it has
    // its own line here.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // Guild errors need no recv_ method of their own; the shared helper subscribes them for the
    // manager.
    onErrorTips<qz_net::guild_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_guild_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_update_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_be_invited_guildids_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_be_invited_guildids_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_be_invited_guildids_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_invite_other_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_be_invited_guildids_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_accept_invite_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_enter_building_ok_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_send_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_delete_apply_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_create_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_serach_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_members_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_apply_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_be_applied_count_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_be_applied_count_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_accept_apply_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_info_add_member_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_delete_apply_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_log_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_rank_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_quit_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_modify_claim_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_modify_pw_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_disband_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_own_pay_badge_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_change_badge_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_delete_member_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_position_left_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_update_member_position_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_appoint_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_transfer_leader_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_modify_notice_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_kick_member_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_donate_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_donate_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_donate_log_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_donate_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_welfare_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_welfare_update_stat_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_welfare_update_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_welfare_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_store_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_store_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_store_update_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_store_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_promote_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_promote_up_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_promote_info_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_promote_battle_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_abdicate_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_abdicate_info_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_abdicate_success_s2c);
}

// The send methods wrap their arguments in the message of the same name and pass it to
// sendRequest. None of them touches the guild data or a window: the state moves when a reply or
// push reaches a recv_ method.
void GuildPacket::send_guild_enter_building_c2s() {
    sendRequest(qz_net::guild_enter_building_c2s{}, true);
}
void GuildPacket::send_guild_serach_guild_c2s(const std::string& name) {
    sendRequest(qz_net::guild_serach_guild_c2s(name), true);
}
void GuildPacket::send_guild_apply_c2s(int64_t guildid) {
    sendRequest(qz_net::guild_apply_c2s(guildid), true);
}
void GuildPacket::send_guild_cancel_apply_c2s(int64_t guildid) {
    sendRequest(qz_net::guild_cancel_apply_c2s(guildid), true);
}
void GuildPacket::send_guild_create_c2s(const std::string& guildname, int32_t badge) {
    sendRequest(qz_net::guild_create_c2s(guildname, badge), true);
}
void GuildPacket::send_guild_query_members_c2s(int64_t guildid) {
    sendRequest(qz_net::guild_query_members_c2s(guildid), true);
}
void GuildPacket::send_guild_accept_invite_c2s(int64_t guildid) {
    sendRequest(qz_net::guild_accept_invite_c2s(guildid), true);
}
void GuildPacket::send_guild_query_info_c2s() {
    sendRequest(qz_net::guild_query_info_c2s{}, true);
}
void GuildPacket::send_guild_accept_apply_c2s(int64_t roleid) {
    sendRequest(qz_net::guild_accept_apply_c2s(roleid), true);
}
void GuildPacket::send_guild_refuse_apply_c2s(int64_t roleid) {
    sendRequest(qz_net::guild_refuse_apply_c2s(roleid), true);
}
void GuildPacket::send_guild_kick_member_c2s(int64_t roleid) {
    sendRequest(qz_net::guild_kick_member_c2s(roleid), true);
}
void GuildPacket::send_guild_query_position_left_c2s(int64_t roleid) {
    sendRequest(qz_net::guild_query_position_left_c2s(roleid), true);
}
void GuildPacket::send_guild_appoint_c2s(int64_t roleid, int32_t target_position) {
    sendRequest(qz_net::guild_appoint_c2s(roleid, target_position), true);
}
void GuildPacket::send_guild_transfer_leader_c2s(int64_t roleid, const std::string& password) {
    sendRequest(qz_net::guild_transfer_leader_c2s(roleid, password), true);
}
void GuildPacket::send_guild_query_rank_c2s() {
    sendRequest(qz_net::guild_query_rank_c2s{}, true);
}
void GuildPacket::send_guild_query_log_c2s() {
    sendRequest(qz_net::guild_query_log_c2s{}, true);
}
void GuildPacket::send_guild_query_own_pay_badge_c2s() {
    sendRequest(qz_net::guild_query_own_pay_badge_c2s{}, true);
}
// The badge comes before the name here, while send_guild_create_c2s takes the name first.
void GuildPacket::send_guild_change_badge_c2s(int32_t badge, const std::string& guildname) {
    sendRequest(qz_net::guild_change_badge_c2s(badge, guildname), true);
}
// Both arguments are plain strings, so a call with the two swapped would still compile. The order
// is ori_pw, then new_pw.
void GuildPacket::send_guild_modify_pw_c2s(const std::string& ori_pw, const std::string& new_pw) {
    sendRequest(qz_net::guild_modify_pw_c2s(ori_pw, new_pw), true);
}
void GuildPacket::send_guild_modify_notice_c2s(const std::string& notice) {
    sendRequest(qz_net::guild_modify_notice_c2s(notice), true);
}
void GuildPacket::send_guild_quit_c2s() {
    sendRequest(qz_net::guild_quit_c2s{}, true);
}
void GuildPacket::send_guild_disband_c2s(const std::string& password) {
    sendRequest(qz_net::guild_disband_c2s(password), true);
}
void GuildPacket::send_guild_donate_c2s(int32_t donate_tag) {
    sendRequest(qz_net::guild_donate_c2s(donate_tag), true);
}
void GuildPacket::send_guild_query_donate_info_c2s() {
    sendRequest(qz_net::guild_query_donate_info_c2s{}, true);
}
void GuildPacket::send_guild_query_welfare_info_c2s() {
    sendRequest(qz_net::guild_query_welfare_info_c2s{}, true);
}
void GuildPacket::send_guild_welfare_receive_c2s() {
    sendRequest(qz_net::guild_welfare_receive_c2s{}, true);
}
void GuildPacket::send_guild_store_buy_c2s(int32_t id) {
    sendRequest(qz_net::guild_store_buy_c2s(id), true);
}
void GuildPacket::send_guild_invite_other_c2s(int64_t roleid) {
    sendRequest(qz_net::guild_invite_other_c2s(roleid), true);
}
void GuildPacket::send_guild_be_invited_guildids_delete_c2s(int64_t guildid) {
    sendRequest(qz_net::guild_be_invited_guildids_delete_c2s(guildid), true);
}
void GuildPacket::send_guild_query_promote_info_c2s() {
    sendRequest(qz_net::guild_query_promote_info_c2s{}, true);
}
void GuildPacket::send_guild_promote_up_c2s() {
    sendRequest(qz_net::guild_promote_up_c2s{}, true);
}
void GuildPacket::send_guild_promote_challenge_c2s(int64_t roleid, int32_t target_pos) {
    sendRequest(qz_net::guild_promote_challenge_c2s(roleid, target_pos), true);
}
void GuildPacket::send_guild_abdicate_c2s(int64_t roleid) {
    sendRequest(qz_net::guild_abdicate_c2s(roleid), true);
}
void GuildPacket::send_guild_modify_claim_c2s(const std::string& claim) {
    sendRequest(qz_net::guild_modify_claim_c2s(claim), true);
}
// Manager.

GuildManager::GuildManager() : m_packet(this) {
    // Registration comes first, then the red-dot source of the guild title. The source fetches the
    // manager through Global when it is asked instead of capturing this, so the manager has to be
    // installed there before the dot is first queried.
    registerWindows();
    m_tips += TipSources::add(MainUIDefine::GUILDTITLE, [] { return Global::use<GuildManager>().getTipVisible(); });
}

GuildManager::~GuildManager() = default;

// Registers each window under its name, with the member that points to it and an opened call that
// turns the argument list of open into the window's setData or show. The opened calls fetch the
// manager through Global at the time they run. A new window needs its member as well, since the
// handlers reach windows through these pointers.
void GuildManager::registerWindows() {
    if (!Global::get<PopWindowManager>()) {
        return;
    }
    using Layouts = std::vector<engine::GameObject*>;
    // Gives null instead of reading past the end when fewer layouts came. The layout windows below
    // take their extra template from index 1. The helper is captured by copy, because the opened
    // calls run after this function has returned.
    auto layoutAt = [](const Layouts& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    LayoutWindowCalls<GuildWnd> main;
    main.opened = [layoutAt](GuildWnd& w, const Layouts& objs, const Args& list) {
        // The character it opens on, should a guild scene's entry give the player back.
        rememberOpenArgs(W::GUILD_WND_NAME, w, list);
        w.setMyWndname(std::string(W::GUILD_WND_NAME));
        // The window gets a pointer to the manager's own data, not a copy, so later changes are
        // seen after a mere redraw. Without an argument the first index is -1, the same value that
        // the enter-building reply passes.
        w.setData(&Global::use<GuildManager>().data(), layoutAt(objs, 1),
                  list.empty() ? -1 : argAt<int32_t>(list, 0, -1));
    };
    registerWindow<GuildWnd>(W::GUILD_WND_NAME, WindowLayer::Wnd, &GuildManager::m_wnd, std::move(main));

    LayoutWindowCalls<GuildJoinWnd> join;
    join.opened = [layoutAt](GuildJoinWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_APPLY_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_list_s2c>;
        // The type is tested before the cast because any_cast throws on a mismatch. An absent or
        // different argument becomes null, which the window refuses with a log entry. Several
        // windows below take their message in the same way.
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr, layoutAt(objs, 1));
    };
    registerWindow<GuildJoinWnd>(W::GUILD_APPLY_WND_NAME, WindowLayer::Wnd, &GuildManager::m_jionwnd, std::move(join));

    WindowCalls<GuildCreateSuccessWnd> created;
    created.opened = [](GuildCreateSuccessWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_CREATE_SUCCESS_WND_NAME));
        // The one argument is the guild's name, put there by recv_guild_create_success_s2c.
        w.setData(argAt<std::string>(list, 0));
    };
    registerWindow<GuildCreateSuccessWnd>(W::GUILD_CREATE_SUCCESS_WND_NAME, WindowLayer::Wnd,
                                          &GuildManager::m_createsuccesswnd, std::move(created));

    WindowCalls<GuildConstructionWnd> construction;
    construction.opened = [](GuildConstructionWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_CONSTRUCTION_NAME));
        // Takes no arguments: the window reads the live guild data, and
        // recv_guild_donate_update_s2c tells it when the donation state has changed.
        w.setData(&Global::use<GuildManager>().data());
    };
    registerWindow<GuildConstructionWnd>(W::GUILD_CONSTRUCTION_NAME, WindowLayer::Wnd, &GuildManager::m_constructionwnd,
                                         std::move(construction));

    WindowCalls<GuildConstructionRecordWnd> record;
    record.opened = [](GuildConstructionRecordWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_CONSTRUCTION_RECORD_NAME));
        using P = std::shared_ptr<const qz_net::guild_donate_info_s2c>;
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    registerWindow<GuildConstructionRecordWnd>(W::GUILD_CONSTRUCTION_RECORD_NAME, WindowLayer::Wnd,
                                               &GuildManager::m_constructionrecordwnd, std::move(record));

    WindowCalls<GuildShopWnd> shop;
    shop.opened = [](GuildShopWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_SHOP_NAME));
        w.show();
    };
    // The guild window over the hall flies back from the store keeper.
    shop.closed = [](const Args&) {
        // The store can be closed while no guild window exists, hence the test.
        if (GuildWnd* wnd = Global::use<GuildManager>().m_wnd.get()) {
            wnd->onCloseDetailWnd();
        }
    };
    registerWindow<GuildShopWnd>(W::GUILD_SHOP_NAME, WindowLayer::Wnd, &GuildManager::m_shopwnd, std::move(shop));

    WindowCalls<GuildFuncWnd> func;
    func.opened = [](GuildFuncWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_FUNC_NAME));
        w.show();
    };
    registerWindow<GuildFuncWnd>(W::GUILD_FUNC_NAME, WindowLayer::Wnd, &GuildManager::m_funcwnd, std::move(func));

    WindowCalls<GuildChangePasswordWnd> password;
    password.opened = [](GuildChangePasswordWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_CHANGEPASSWORD_NAME));
        w.show();
    };
    registerWindow<GuildChangePasswordWnd>(W::GUILD_CHANGEPASSWORD_NAME, WindowLayer::Wnd, &GuildManager::m_passwordwnd,
                                           std::move(password));

    WindowCalls<GuildExchangenoticeWnd> notice;
    notice.opened = [](GuildExchangenoticeWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_CHANGE_NOTICE_NAME));
        // Takes the text first and a number second, which is 0 when the caller leaves it out.
        w.setData(argAt<std::string>(list, 0), argAt<int32_t>(list, 1, 0));
    };
    registerWindow<GuildExchangenoticeWnd>(W::GUILD_CHANGE_NOTICE_NAME, WindowLayer::Wnd, &GuildManager::m_noticewnd,
                                           std::move(notice));

    WindowCalls<GuildQuitTipWnd> quit;
    quit.opened = [](GuildQuitTipWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_QUIT_NAME));
        w.show();
    };
    registerWindow<GuildQuitTipWnd>(W::GUILD_QUIT_NAME, WindowLayer::Wnd, &GuildManager::m_quitwnd, std::move(quit));

    WindowCalls<GuildDisbandTipWnd> disband;
    disband.opened = [](GuildDisbandTipWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_DISBAND_NAME));
        w.show();
    };
    registerWindow<GuildDisbandTipWnd>(W::GUILD_DISBAND_NAME, WindowLayer::Wnd, &GuildManager::m_disbandwnd,
                                       std::move(disband));

    WindowCalls<GuildTransWnd> trans;
    trans.opened = [](GuildTransWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_TRANSFORM_NAME));
        // The argument has to be a GuildMemberInfoVoPtr, the member the window is about.
        // GuildActionWnd takes the same type.
        w.setData(argAt<GuildMemberInfoVoPtr>(list, 0));
    };
    registerWindow<GuildTransWnd>(W::GUILD_TRANSFORM_NAME, WindowLayer::Wnd, &GuildManager::m_transwnd,
                                  std::move(trans));

    WindowCalls<GuildLogWnd> log;
    log.opened = [](GuildLogWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_LOG_NAME));
        using P = std::shared_ptr<const qz_net::guild_log_list_s2c>;
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    registerWindow<GuildLogWnd>(W::GUILD_LOG_NAME, WindowLayer::Wnd, &GuildManager::m_logwnd, std::move(log));

    WindowCalls<GuildMangerWnd> manage;
    manage.opened = [](GuildMangerWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_MANAGER_WND_NAME));
        // Without an argument the number is 0, which is the case when recv_guild_info_s2c opens
        // the window. The member data must already be stored by then, since only the pointer to it
        // is passed.
        w.setData(&Global::use<GuildManager>().data(), list.empty() ? 0 : argAt<int32_t>(list, 0, 0));
    };
    registerWindow<GuildMangerWnd>(W::GUILD_MANAGER_WND_NAME, WindowLayer::Wnd, &GuildManager::m_mamgerwnd,
                                   std::move(manage));

    WindowCalls<GuildRankWnd> rank;
    rank.opened = [](GuildRankWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_RANK_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_rank_s2c>;
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    registerWindow<GuildRankWnd>(W::GUILD_RANK_WND_NAME, WindowLayer::Wnd, &GuildManager::m_rankwnd, std::move(rank));

    WindowCalls<GuildMemberListWnd> roster;
    roster.opened = [](GuildMemberListWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_MEMBER_LIST_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_members_s2c>;
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    registerWindow<GuildMemberListWnd>(W::GUILD_MEMBER_LIST_WND_NAME, WindowLayer::Wnd, &GuildManager::m_memberlistwnd,
                                       std::move(roster));

    LayoutWindowCalls<GuildWelfareWnd> welfare;
    welfare.opened = [layoutAt](GuildWelfareWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_WELFARE_NAME));
        using P = std::shared_ptr<const qz_net::guild_welfare_info_s2c>;
        // Needs both sources: the live guild data and the message with the welfare information,
        // which becomes null when the argument is of another type.
        w.setData(&Global::use<GuildManager>().data(), argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr,
                  layoutAt(objs, 1));
    };
    registerWindow<GuildWelfareWnd>(W::GUILD_WELFARE_NAME, WindowLayer::Wnd, &GuildManager::m_welfarewnd,
                                    std::move(welfare));

    WindowCalls<GuildAppointWnd> appoint;
    appoint.opened = [](GuildAppointWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_APPOINT_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_position_left_s2c>;
        w.setData(argIs<P>(list, 0) ? std::any_cast<P>(list[0]) : nullptr);
    };
    registerWindow<GuildAppointWnd>(W::GUILD_APPOINT_WND_NAME, WindowLayer::Wnd, &GuildManager::m_appointwnd,
                                    std::move(appoint));

    LayoutWindowCalls<GuildPositionWnd> promote;
    promote.opened = [layoutAt](GuildPositionWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_CHANGEPOS_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_promote_info_s2c>;
        // This setData takes the message itself and not a pointer, so a missing message has to
        // stop here; the cast below would throw. GuildAbdicateWnd is guarded in the same way.
        if (!argIs<P>(list, 0)) {
            LoggerHelper::Error("GuildChangePositionWnd: no promotion information; the window stays empty");
            return;
        }
        w.setData(*std::any_cast<P>(list[0]), layoutAt(objs, 1));
    };
    registerWindow<GuildPositionWnd>(W::GUILD_CHANGEPOS_WND_NAME, WindowLayer::Wnd, &GuildManager::m_changeposwnd,
                                     std::move(promote));

    LayoutWindowCalls<GuildAbdicateWnd> abdicate;
    abdicate.opened = [layoutAt](GuildAbdicateWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_ABDICATE_WND_NAME));
        using P = std::shared_ptr<const qz_net::guild_abdicate_info_s2c>;
        if (!argIs<P>(list, 0)) {
            LoggerHelper::Error("GuildAbdicatePositionWnd: no abdication information; the window stays empty");
            return;
        }
        w.setData(*std::any_cast<P>(list[0]), layoutAt(objs, 1));
    };
    registerWindow<GuildAbdicateWnd>(W::GUILD_ABDICATE_WND_NAME, WindowLayer::Wnd, &GuildManager::m_abdicatewnd,
                                     std::move(abdicate));

    LayoutWindowCalls<GuildChangeFlagWnd> flag;
    flag.opened = [layoutAt](GuildChangeFlagWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(W::GUILD_CHANGE_FLAG_NAME));
        w.setData(layoutAt(objs, 1));
    };
    registerWindow<GuildChangeFlagWnd>(W::GUILD_CHANGE_FLAG_NAME, WindowLayer::Wnd, &GuildManager::m_changeflagwnd,
                                       std::move(flag));

    WindowCalls<GuildActivityWnd> activity;
    activity.opened = [](GuildActivityWnd& w, const Args&) {
        w.setMyWndname(std::string(W::GUILD_ACTIVITY_WND_NAME));
        w.show();
    };
    registerWindow<GuildActivityWnd>(W::GUILD_ACTIVITY_WND_NAME, WindowLayer::Wnd, &GuildManager::m_activitywnd,
                                     std::move(activity));

    WindowCalls<GuildActionWnd> action;
    action.opened = [](GuildActionWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GUILD_ACTION_WND_NAME));
        w.setData(argAt<GuildMemberInfoVoPtr>(list, 0));
    };
    registerWindow<GuildActionWnd>(W::GUILD_ACTION_WND_NAME, WindowLayer::Wnd, &GuildManager::m_actionwnd,
                                   std::move(action));
}

// Replies and pushes.

void GuildManager::recv_guild_init_s2c(const qz_net::guild_init_s2c& msg) {
    // The init pushes for the own data, the invitations, the application count and the store just
    // fill the data. None of them redraws a window or a red dot.
    m_data.initSelfData(msg);
}

void GuildManager::recv_guild_update_info_s2c(const qz_net::guild_update_info_s2c& msg) {
    // The data changes first, so GetIsHaveGuild already answers for the new state. An update that
    // leaves the player without a guild ends in onExitGuild, and the windows are not told about
    // single attributes.
    m_data.updateSelfAttrDatas(msg.key_value);
    if (!GetIsHaveGuild()) {
        onExitGuild();
        return;
    }
    // The management window follows the guild's changes once it is built.
    for (const auto& kv : msg.key_value) {
        // All values are stored before the first key is announced, so a window that reads a second
        // attribute while handling the first already sees its new value.
        if (m_wnd) {
            m_wnd->onAttrChange(static_cast<int32_t>(kv.key));
        }
        if (m_mamgerwnd) {
            m_mamgerwnd->onAttrChange(static_cast<int32_t>(kv.key));
        }
    }
}

void GuildManager::recv_guild_be_invited_guildids_init_s2c(const qz_net::guild_be_invited_guildids_init_s2c& msg) {
    m_data.initInventGuildIds(msg);
}

void GuildManager::recv_guild_be_invited_guildids_update_s2c(const qz_net::guild_be_invited_guildids_update_s2c& msg) {
    m_data.updateInventGuildIds(msg);
}

void GuildManager::recv_guild_be_invited_guildids_add_s2c(const qz_net::guild_be_invited_guildids_add_s2c& msg) {
    // The id is stored before the refresh, because getIshaveInvite looks at whether the list is
    // empty.
    m_data.addInventGuildId(msg.guildid);
    updateTipVisible(TipType::GUILD_INVITE);
}

void GuildManager::recv_guild_invite_other_success_s2c(const qz_net::guild_invite_other_success_s2c&) {
    systemTip("CHECK_LANGUAGE_INVENT_SUCCESS_TIP_STR");
}

void GuildManager::recv_guild_be_invited_guildids_delete_s2c(const qz_net::guild_be_invited_guildids_delete_s2c& msg) {
    // The ids go first: getGuildInviteListData filters the guilds by them and the invitation dot
    // depends on them, so the window and the dots must be told afterwards.
    m_data.deleteInventGuildId(msg.guildids);
    if (m_jionwnd) {
        m_jionwnd->onDeleteInviteSuccess(msg.guildids);
    }
    updateTipVisible(TipType::GUILD_INVITE);
}

void GuildManager::recv_guild_accept_invite_success_s2c(const qz_net::guild_accept_invite_success_s2c&) {
    systemTip("GUILD_ACCEPT_JOIN_SUCCESS_STR");
    // All windows close before the request to enter the hall goes out. The guild window then opens
    // from recv_guild_enter_building_ok_s2c, not from here.
    if (Global::get<PopWindowManager>()) {
        Global::use<PopWindowManager>().hideAll();
    }
    send_guild_enter_building_c2s();
    FireBaseUtils::join_guild();
}

void GuildManager::recv_guild_enter_building_ok_s2c(const qz_net::guild_enter_building_ok_s2c&) {
    // Goes through openGuildWnd and not straight to the window manager, so the function check and
    // the way back to the main city apply to this reply too.
    openGuildWnd(-1);
}

void GuildManager::recv_guild_send_apply_success_s2c(const qz_net::guild_send_apply_success_s2c& msg) {
    systemTip("GUILD_LANGUAGE_APPLY_SUCCESS_TIP_STR");
    // The pending applications are kept by the join window, not by m_data. Without that window the
    // tip is shown and nothing else is recorded here. Withdrawing an application works the same
    // way.
    if (m_jionwnd) {
        m_jionwnd->onApplySuccess(msg.guildid);
    }
}

void GuildManager::recv_guild_delete_apply_s2c(const qz_net::guild_delete_apply_s2c& msg) {
    systemTip("GUILD_LANGUAGE_DELETE_APPLY_SUCCESS_TIP_STR");
    if (m_jionwnd) {
        m_jionwnd->onDeleteApplySuccess(msg.guildid);
    }
}

void GuildManager::recv_guild_create_success_s2c(const qz_net::guild_create_success_s2c& msg) {
    // The join window goes away first, so the success window does not open over a list meant for
    // players without a guild.
    hide(W::GUILD_APPLY_WND_NAME);
    open(W::GUILD_CREATE_SUCCESS_WND_NAME, Args{msg.guildname});
}

void GuildManager::recv_guild_list_s2c(const qz_net::guild_list_s2c& msg) {
    open(W::GUILD_APPLY_WND_NAME, withMessage(msg));
}

void GuildManager::recv_guild_serach_result_s2c(const qz_net::guild_serach_result_s2c& msg) {
    // A result that comes when the join window does not exist is dropped; a search does not open
    // the window.
    if (m_jionwnd) {
        m_jionwnd->onSearchGuild(msg.guilds);
    }
}

void GuildManager::recv_guild_members_s2c(const qz_net::guild_members_s2c& msg) {
    open(W::GUILD_MEMBER_LIST_WND_NAME, withMessage(msg));
}

void GuildManager::recv_guild_info_s2c(const qz_net::guild_info_s2c& msg) {
    // Must come before the window opens, because the window is given a pointer to the data and no
    // message.
    m_data.initMemberData(msg);
    open(W::GUILD_MANAGER_WND_NAME, {});
}

void GuildManager::recv_guild_apply_list_s2c(const qz_net::guild_apply_list_s2c& msg) {
    m_data.initApplyData(msg);
    // The length of the list is taken as the new count, so a list of three applications sets it to
    // 3 and also refreshes the dots. The count's init push below skips that refresh.
    updateApplyNum(static_cast<int32_t>(msg.be_apply_list.size()));
}

void GuildManager::recv_guild_be_applied_count_init_s2c(const qz_net::guild_be_applied_count_init_s2c& msg) {
    m_data.initApplyNum(msg.count);
}

void GuildManager::recv_guild_be_applied_count_update_s2c(const qz_net::guild_be_applied_count_update_s2c& msg) {
    updateApplyNum(msg.count);
}

void GuildManager::recv_guild_accept_apply_success_s2c(const qz_net::guild_accept_apply_success_s2c&) {
    // Gives just the tip. The roster and the list of applications change through their own
    // messages, handled in the next two methods.
    systemTip("GUILD_LANGUAGE_GUILDMANAGER_APPROVE_SUCCESS_TIP_STR");
}

void GuildManager::recv_guild_info_add_member_s2c(const qz_net::guild_info_add_member_s2c& msg) {
    m_data.addMemberData(msg.member);
    if (m_mamgerwnd) {
        m_mamgerwnd->onAddMemberData();
    }
}

void GuildManager::recv_guild_delete_apply_data_s2c(const qz_net::guild_delete_apply_data_s2c& msg) {
    // Removed from the data before the window is told, so a list rebuilt from the data no longer
    // contains the role.
    m_data.deleteApplyData(msg.roleid);
    if (m_mamgerwnd) {
        m_mamgerwnd->onDeleteApplyData(msg.roleid);
    }
}

void GuildManager::recv_guild_log_list_s2c(const qz_net::guild_log_list_s2c& msg) {
    open(W::GUILD_LOG_NAME, withMessage(msg));
}

void GuildManager::recv_guild_rank_s2c(const qz_net::guild_rank_s2c& msg) {
    open(W::GUILD_RANK_WND_NAME, withMessage(msg));
}

void GuildManager::recv_guild_quit_success_s2c(const qz_net::guild_quit_success_s2c&) {
    systemTip("GUILD_LANGUAGE_QUIT_SUCCESS_TIP_STR");
    // Closes just the management window. The guild window is cleaned when an attribute update
    // takes the guild away and reaches onExitGuild. Disbanding follows the same split.
    hide(W::GUILD_MANAGER_WND_NAME);
}

void GuildManager::recv_guild_modify_claim_success_s2c(const qz_net::guild_modify_claim_success_s2c&) {}

void GuildManager::recv_guild_modify_pw_success_s2c(const qz_net::guild_modify_pw_success_s2c&) {
    systemTip("GUILD_LANGUAGE_CHANGEPASSWORD_SUCCESS_TIP_STR");
    hide(W::GUILD_CHANGEPASSWORD_NAME);
}

void GuildManager::recv_guild_disband_success_s2c(const qz_net::guild_disband_success_s2c&) {
    systemTip("GUILD_LANGUAGE_DISBAND_SUCCESS_TIP_STR");
    hide(W::GUILD_MANAGER_WND_NAME);
}

void GuildManager::recv_guild_own_pay_badge_s2c(const qz_net::guild_own_pay_badge_s2c& msg) {
    // The window is opened without arguments, so the bought badges have to be in the data before
    // it opens.
    m_data.initBoughtBadges(msg.badges);
    open(W::GUILD_CHANGE_FLAG_NAME, {});
}

void GuildManager::recv_guild_change_badge_success_s2c(const qz_net::guild_change_badge_success_s2c& msg) {
    // The badge counts as bought before the window reacts, so a redraw from there finds it in the
    // data.
    m_data.addBoughtBadge(msg.badge);
    if (m_changeflagwnd) {
        m_changeflagwnd->onBadgesuccess(msg.badge);
    }
    systemTip("GUILD_LANGUAGE_CHANGE_FLAG_SUCCESS_TIP_STR");
}

void GuildManager::recv_guild_delete_member_data_s2c(const qz_net::guild_delete_member_data_s2c& msg) {
    // Hands back the record it removed, so the window can still find the row of a member the data
    // no longer holds. A null result means nothing was removed, and the window is left alone.
    GuildMemberInfoVoPtr gone = m_data.deleteMemberData(msg.roleid);
    if (m_mamgerwnd && gone) {
        m_mamgerwnd->onDeleteMemberData(gone);
    }
}

void GuildManager::recv_guild_position_left_s2c(const qz_net::guild_position_left_s2c& msg) {
    open(W::GUILD_APPOINT_WND_NAME, withMessage(msg));
}

void GuildManager::recv_guild_update_member_position_s2c(const qz_net::guild_update_member_position_s2c& msg) {
    for (const auto& p : msg.pos_list) {
        // One message can move several members. Each is stored and announced in turn, so while the
        // first is announced the later ones still have their old position in the data.
        m_data.onMemberChange(p.roleid, D::GUILD_ATTR_POSITION, p.position);
        if (m_mamgerwnd) {
            m_mamgerwnd->onMemberChange(p.roleid, D::GUILD_ATTR_POSITION);
        }
    }
}

void GuildManager::recv_guild_appoint_success_s2c(const qz_net::guild_appoint_success_s2c&) {
    systemTip("GUILD_LANGUAGE_APPOINT_SUCCESS_STR");
    // The choice of a position and the member's action window both close, since both were about
    // the position that has just changed.
    hide(W::GUILD_APPOINT_WND_NAME);
    hide(W::GUILD_ACTION_WND_NAME);
}

void GuildManager::recv_guild_transfer_leader_success_s2c(const qz_net::guild_transfer_leader_success_s2c&) {
    systemTip("GUILD_LANGUAGE_TRANSFORM_SUCCESS_TIP_STR");
    hide(W::GUILD_APPOINT_WND_NAME);
}

void GuildManager::recv_guild_modify_notice_success_s2c(const qz_net::guild_modify_notice_success_s2c&) {
    systemTip("GUILD_LANGUAGE_CHANGE_NOTICE_CHANGE_SUCCESS_STR");
    hide(W::GUILD_CHANGE_NOTICE_NAME);
}

void GuildManager::recv_guild_kick_member_success_s2c(const qz_net::guild_kick_member_success_s2c&) {
    systemTip("GUILD_LANGUAGE_EXIP_SUCCESS_TIP_STR");
}

void GuildManager::recv_guild_donate_info_s2c(const qz_net::guild_donate_info_s2c& msg) {
    open(W::GUILD_CONSTRUCTION_RECORD_NAME, withMessage(msg));
}

void GuildManager::recv_guild_donate_update_s2c(const qz_net::guild_donate_update_s2c& msg) {
    // The tag is stored first, because the window reads it from the shared data when it is told.
    m_data.updateSelfDonateTag(msg.donate_tag);
    if (m_constructionwnd) {
        m_constructionwnd->onConstructionStateChange();
    }
}

void GuildManager::recv_guild_donate_log_update_s2c(const qz_net::guild_donate_log_update_s2c&) {}

void GuildManager::recv_guild_donate_success_s2c(const qz_net::guild_donate_success_s2c& msg) {
    // The numbers in the tip come from the donation's table row and not from the message, so
    // without a row there is nothing to show.
    const auto* row =
        Proto::findRow<Proto::guild_donate_proto>(int64_t{msg.donate_tag}, "the donation's tip is not shown");
    if (!row) {
        return;
    }
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("GUILD_LANGUAGE_CONSTRUCTION_SUCCESS_TIP_STR",
                        {std::to_string(row->contribution), std::to_string(row->addexp)}));
}

void GuildManager::recv_guild_welfare_info_s2c(const qz_net::guild_welfare_info_s2c& msg) {
    open(W::GUILD_WELFARE_NAME, withMessage(msg));
}

void GuildManager::recv_guild_welfare_update_stat_s2c(const qz_net::guild_welfare_update_stat_s2c& msg) {
    // Stored before both refreshes: getIshaveCangetMelfare compares this state for the red dot,
    // and the window's call passes no value of its own.
    m_data.updateSelfWelfareState(msg.welfare_stat);
    updateTipVisible(TipType::WELFARE);
    if (m_welfarewnd) {
        m_welfarewnd->updateSelfWelfareState();
    }
}

void GuildManager::recv_guild_welfare_update_info_s2c(const qz_net::guild_welfare_update_info_s2c& msg) {
    if (m_welfarewnd) {
        m_welfarewnd->updateWelfareReward(msg);
    }
}

void GuildManager::recv_guild_welfare_rewards_s2c(const qz_net::guild_welfare_rewards_s2c& msg) {
    if (Global::get<PopWindowManager>()) {
        openRewardWnd(msg.rewards);
    }
}

void GuildManager::recv_guild_store_init_s2c(const qz_net::guild_store_init_s2c& msg) {
    m_data.initShopData(msg);
}

void GuildManager::recv_guild_store_update_s2c(const qz_net::guild_store_update_s2c& msg) {
    // A full update redraws the whole store, while the message after a purchase, handled below,
    // redraws just the cell of the item it names.
    m_data.updateShopData(msg);
    if (m_shopwnd) {
        m_shopwnd->refreshWnd();
    }
}

void GuildManager::recv_guild_store_update_data_s2c(const qz_net::guild_store_update_data_s2c& msg) {
    m_data.updateShopAfterBought(msg);
    if (m_shopwnd) {
        m_shopwnd->refreshOneCell(msg.info.id);
    }
}

void GuildManager::recv_guild_store_buy_success_s2c(const qz_net::guild_store_buy_success_s2c& msg) {
    // The window reacts to the purchase if it exists; the tip with the rewards is shown either
    // way.
    if (m_shopwnd) {
        m_shopwnd->onBuySuccess(msg);
    }
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("GUILD_LANGUAGE_BUY_SUCCESS", {guildRewardText(msg.rewards)}));
}

void GuildManager::recv_guild_promote_info_s2c(const qz_net::guild_promote_info_s2c& msg) {
    open(W::GUILD_CHANGEPOS_WND_NAME, withMessage(msg));
}

void GuildManager::recv_guild_promote_up_success_s2c(const qz_net::guild_promote_up_success_s2c& msg) {
    // During the challenge's replay the result waits for the way back into the guild.
    if (PlayerHooks::callOr("battle flow", &PlayerServices::isInbattleScene, false)) {
        // Keeps a copy, since the message does not outlast this call. onChangePosBattleBack shows
        // it after the replay, and a second result arriving before that replaces the first. When
        // the battle hook has no answer, the fallback false shows the result at once.
        m_changePosResult = std::make_shared<const qz_net::guild_promote_up_success_s2c>(msg);
        return;
    }
    // The position window closes before the dialog with the new position comes up, as what it
    // shows is out of date.
    hide(W::GUILD_CHANGEPOS_WND_NAME);
    onShowRobResult(msg);
}

void GuildManager::recv_guild_promote_info_update_s2c(const qz_net::guild_promote_info_update_s2c& msg) {
    if (m_changeposwnd) {
        m_changeposwnd->updateWnd(msg);
    }
}

void GuildManager::recv_guild_promote_battle_data_s2c(const qz_net::guild_promote_battle_data_s2c& msg) {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("guild: no battle manager; the position challenge is not replayed");
        return;
    }
    // Starts the challenge as a server replay of the guild position type. The outcome is not read
    // here: it comes in its own message and is held back while the battle scene is up.
    Global::get<BattleManager>()->createReplyFromServer(msg.replay_data.instance_protoid, msg.replay_data,
                                                        BattleType::GUILDCHANGE_POS, 1, ReplayType::SERVER_REPLAY);
}

void GuildManager::recv_guild_abdicate_info_s2c(const qz_net::guild_abdicate_info_s2c& msg) {
    open(W::GUILD_ABDICATE_WND_NAME, withMessage(msg));
}

void GuildManager::recv_guild_abdicate_info_update_s2c(const qz_net::guild_abdicate_info_update_s2c& msg) {
    if (m_abdicatewnd) {
        m_abdicatewnd->updatePromoteWnd(msg);
    }
}

void GuildManager::recv_guild_abdicate_success_s2c(const qz_net::guild_abdicate_success_s2c&) {
    systemTip("GUILD_LANGUAGE_CHANGE_LEADER_POS_SUCCESS_STR");
    hide(W::GUILD_ABDICATE_WND_NAME);
}

// Join window queries.

bool GuildManager::getGuildIsApply(int64_t guildId) const {
    // False means either that no application is pending or that the join window does not exist,
    // since the window is the one that knows.
    return m_jionwnd && m_jionwnd->getGuildIsApply(guildId);
}

const std::vector<GuildinfoVoPtr>* GuildManager::getGuildListData() const {
    // Null says that there is no join window, which differs from an empty list. The pointer leads
    // into the window's own vector, so it must not be kept beyond the window or beyond a new list.
    return m_jionwnd ? &m_jionwnd->getGuildListData() : nullptr;
}

std::vector<GuildinfoVoPtr> GuildManager::getGuildInviteListData() const {
    // Returns the guilds that are both in the join window's list and among the invitations, in the
    // order of the list. A list of 10, 20, 30 with invitations from 30, 10 and 99 gives 10 and 30;
    // guild 99 is left out because its record is unknown here.
    std::vector<GuildinfoVoPtr> out;
    if (!m_jionwnd) {
        return out;
    }
    const auto& invited = m_data.p_inventGuildIds;
    for (const auto& g : m_jionwnd->getGuildListData()) {
        if (g && std::find(invited.begin(), invited.end(), g->p_guildid) != invited.end()) {
            out.push_back(g);
        }
    }
    return out;
}

// Rights.

bool GuildManager::getIshaveCompetence(Opt type) const {
    // The guild is tested first, so a position value held by a player without a guild grants
    // nothing.
    return GetIsHaveGuild() && GuildRights::positionHas(m_data.p_position, type);
}

// Compares the player's position with the given one for this right. Membership is not part of the
// answer, unlike in the check above.
bool GuildManager::getIshaveCompetenceToPosition(Opt type, int32_t position) const {
    return GuildRights::positionOver(m_data.p_position, position, type);
}

bool GuildManager::getFuncIsopen(int32_t funcId) const {
    // The opening level itself counts as open: with an openlevel of 3, a guild of level 3 has the
    // function and one of level 2 does not. A missing row means closed.
    const auto* row = Proto::findRow<Proto::guild_func_proto>(int64_t{funcId}, "that function stays closed");
    return row && m_data.p_guild_level >= row->openlevel;
}

// The same rule for a caller that holds a fixed table row instead of an id; keep the two level
// tests equal.
bool GuildManager::getFuncIsopen(const Proto::FixedRow<Proto::guild_func_proto>& func) const {
    const auto* row = func.find("that function stays closed");
    return row && m_data.p_guild_level >= row->openlevel;
}

// Usable as a guard: a closed function returns false and has already told the player why, while an
// open one shows nothing.
bool GuildManager::checkandFlyTip(int32_t funcId) const {
    const bool open = getFuncIsopen(funcId);
    if (!open) {
        FlyupOpenTip(funcId);
    }
    return open;
}

void GuildManager::FlyupOpenTip(int32_t funcId) const {
    // A missing row is tolerated at this point and simply gives no tip.
    if (const auto* row = Proto::findRow<Proto::guild_func_proto>(funcId, Proto::mayLack)) {
        Global::use<FlyWordManager>().showSystemTips(std::string(row->unopen_des));
    }
}

// Red dots.

bool GuildManager::getIshaveApply() const {
    // Waiting applications count only for a player who has the right to add members; others see no
    // dot whatever the count is.
    return getIshaveCompetence(Opt::ADDMEMBER) && m_data.p_applycount != 0;
}

bool GuildManager::getIshaveInvite() const {
    // Needs the absence of a guild, so this dot and the application dot are never lit together.
    return !GetIsHaveGuild() && !m_data.p_inventGuildIds.empty();
}

bool GuildManager::getIshaveCangetMelfare() const {
    // The state alone is not enough, as a value may remain in the data after the player has left
    // the guild.
    return GetIsHaveGuild() && m_data.p_welfare_stat == static_cast<int32_t>(D::GuildWelfareState::CANGET);
}

bool GuildManager::getIshaveMyAcceptFin() const {
    // The quest feature answers through a hook. The fallback false keeps the dot off when nothing
    // has filled the hook.
    return GetIsHaveGuild() && GuildHooks::callOr("guild quests", &GuildServices::taskHaveMyAcceptFin, false);
}

bool GuildManager::getIshaveMyDisFin() const {
    return GetIsHaveGuild() && GuildHooks::callOr("guild quests", &GuildServices::taskHaveMyDisFin, false);
}

bool GuildManager::getTipVisible() const {
    using S = GuildServices;
    // Binds the fallback false once, so that a feature that has not filled its hook cannot light
    // the dot.
    auto ask = [](const char* what, Hook<bool()> S::*hook) { return GuildHooks::callOr(what, hook, false); };
    // One true answer is enough and the rest are then not asked. The guild's own data comes first
    // and the hooks to the other features after it. A new kind of dot must be added to this chain
    // to show on the guild title.
    return getIshaveApply() || getIshaveInvite() || getIshaveCangetMelfare() || getIshaveMyAcceptFin() ||
           getIshaveMyDisFin() || ask("cargo escort", &S::escortHaveCanEscortGoods) ||
           ask("cargo escort", &S::escortInvadeTip) || ask("cargo escort", &S::escortResultTip) ||
           ask("guild war", &S::warCanApply) || ask("guild war", &S::warCanJoin) ||
           ask("guild boss", &S::bossCanBeat) || ask("guild war", &S::warNewReport) ||
           ask("guild bounties", &S::bountyHaveTips);
}

// Makes the displays ask again and works out no state itself, so the data must be changed before
// this call. The type goes on as a number to the windows and hooks, which can use it to pick what
// to redraw.
void GuildManager::updateTipVisible(TipType type) {
    const int32_t t = static_cast<int32_t>(type);
    if (Global::get<UICenterManager>()) {
        // The key is the one under which the constructor registered getTipVisible, so the main
        // screen's dot follows that whole chain and not just the given type.
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::GUILDTITLE), false);
    }
    if (Global::get<BuildingManager>()) {
        // The guild hall in the city carries a dot of its own and is refreshed separately from the
        // main screen.
        Global::use<BuildingManager>().updateBuildingTipVisibleByBuildingType(
            static_cast<int32_t>(BuildingDefine::BuildingType::GONGHUI), 0);
    }
    if (m_wnd) {
        m_wnd->updateTipVisible(t);
    }
    if (m_jionwnd) {
        m_jionwnd->updateTipVisible(t);
    }
    if (m_funcwnd) {
        m_funcwnd->updateTipVisible(t);
    }
    if (m_activitywnd) {
        m_activitywnd->updateTipVisible(t);
    }
    if (m_mamgerwnd) {
        m_mamgerwnd->updateTipVisible(t);
    }
    using S = GuildServices;
    // These features keep their own windows, which the manager has no pointers to, so they are
    // told through the hooks.
    GuildHooks::call("guild quests", &S::taskUpdateTipVisible, t);
    GuildHooks::call("cargo escort", &S::escortUpdateTipVisible, t);
    GuildHooks::call("guild war", &S::warUpdateTipVisible, t);
    GuildHooks::call("guild bounties", &S::bountyUpdateTipVisible, t);
    // Of the tip types only this one also concerns the quest board, so its guild dot is refreshed
    // just for that type.
    if (type == TipType::MYACCEPTFIN && Global::get<TaskManager>()) {
        Global::use<TaskManager>().updateTipVisible(TaskDefine::TaskTipUpdateType::GUILD);
    }
}

void GuildManager::updateApplyNum(int32_t count) {
    // The count has to be stored first, because getIshaveApply reads it during the refresh. The
    // list of applications and the count push both come through here.
    m_data.updateApplyNum(count);
    updateTipVisible(TipType::APPLY);
}

// Windows.

void GuildManager::preloadHallThen(std::function<void()> then) {
    // The continuation runs in both cases: at once when the city has no hall, otherwise when the
    // hall has been loaded. Callers can therefore put into it whatever must happen in the end.
    WorldCityBuilding* hall = Global::use<WorldManager>().getBuilding(MainCityCameraType::Guild);
    if (!hall) {
        LoggerHelper::Warning("guild: the city has no guild hall; the guild window opens without it");
        then();
        return;
    }
    hall->preLoad([then = std::move(then)] { then(); }, {}, true);
}

void GuildManager::openGuildWnd(int32_t firstindex) {
    // A locked guild function stops here, before any scene change, and the check itself shows the
    // tip.
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_GUILD)) {
        return;
    }
    // The index is captured by value, because this may run long after the call, once the scene has
    // changed.
    auto openWnd = [firstindex] {
        if (Global::get<PopWindowManager>()) {
            Global::use<PopWindowManager>().open(W::GUILD_WND_NAME, Args{firstindex});
        }
    };
    // Already in the main city, so the window opens at once and no hall is preloaded on this path.
    if (Global::get<SceneManager>() && Global::use<SceneManager>().SceneId() == SceneDefine::SCENE_ID_MAINCITY) {
        openWnd();
        return;
    }
    // The callback is queued before the trip back starts, so the scene change cannot finish
    // without it.
    Global::use<WorldManager>().addSceneChangedFunc(
        [openWnd](const Args&) {
            GuildManager& mgr = Global::use<GuildManager>();
            // Asked on arrival and not when the trip began, since the guild can change on the way.
            // Only a member waits for the hall to load.
            if (mgr.GetIsHaveGuild()) {
                mgr.preloadHallThen(openWnd);
            } else {
                openWnd();
            }
        },
        {}, SceneCallPriority::BACK_WND, {}, false);
    Global::use<WorldManager>().backToMainCity(true);
}

void GuildManager::onExitGuild() {
    // The other windows are closed only when a guild window exists, so a player who was busy
    // elsewhere keeps what is open.
    if (m_wnd) {
        // Cleaned before hideAll, while the window is still certain to be there.
        m_wnd->doClean();
        if (Global::get<PopWindowManager>()) {
            Global::use<PopWindowManager>().hideAll();
        }
    }
    // Needed even without a guild window: most dots depend on being in a guild and go out now,
    // while an invitation may light its own.
    updateTipVisible(TipType::GUILDESCORT_HADGOODS);
}

void GuildManager::onShowRobResult(const qz_net::guild_promote_up_success_s2c& msg) {
    // An unknown position leaves the name blank in the text, and the dialog is shown all the same.
    const auto* row = Proto::findRow<Proto::guild_pos_proto>(int64_t{msg.new_pos}, "the new position is not named");
    DialogArgs args;
    args.info = UIUtils::lanStr("GUILD_LANGUAGE_CHANGE_CHANGE_POS_SUCCESS_STR", {row ? std::string(row->name) : ""});
    args.showBtnType = DialogShowBtnType::ONE;
    Global::use<DialogManager>().ShowTopDialog(args);
}

void GuildManager::onChangePosBattleBack() {
    // Brings the player back from the replayed challenge. The work is queued before the return
    // starts and then runs in a fixed order: load the hall, open the guild window, show the held
    // result, drop the loading screen.
    Global::use<WorldManager>().addSceneChangedFunc(
        [](const Args&) {
            Global::use<GuildManager>().preloadHallThen([] {
                // Opened before the result, so that the dialog comes up on top of the guild
                // window. No argument is passed, so the window gets its default index.
                if (Global::get<PopWindowManager>()) {
                    Global::use<PopWindowManager>().open(W::GUILD_WND_NAME, {});
                }
                GuildManager& mgr = Global::use<GuildManager>();
                // Moving the pointer out empties the member, so a result is shown on one return
                // and not again on the next. Without a held result no dialog appears.
                if (auto held = std::move(mgr.m_changePosResult)) {
                    mgr.m_changePosResult.reset();
                    mgr.onShowRobResult(*held);
                }
                if (Global::get<LoadingManager>()) {
                    // Comes last, so the loading screen covers the hall's loading and the opening
                    // of the window. It is also reached when the city has no hall, because
                    // preloadHallThen then runs this at once.
                    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
                }
            });
        },
        {}, SceneCallPriority::CLICK_WND, {}, true);
    Global::use<WorldManager>().backToMainCity(true);
}

} // namespace kt
