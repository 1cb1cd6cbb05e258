// The war's windows as the manager sees them: each registered into the manager's slot, and the
// manager's news handed to the open ones. The windows lie in the folders (map/, reports/, king/)
// and reach the manager, so the manager's own file names none of them; this set-up, which sees every
// folder, defines the manager's members that register and talk to them.
#include "features/league_war/LeagueWarManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/league/LeagueWndSupport.h"
#include "features/league_war/king/LeagueWarKingUIWnd.h"
#include "features/league_war/map/LeagueWarCheckTeamWnd.h"
#include "features/league_war/map/LeagueWarCityWnd.h"
#include "features/league_war/map/LeagueWarGatherWnd.h"
#include "features/league_war/map/LeagueWarInviteWnd.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "features/league_war/reports/LeagueWarDetailResultWnd.h"
#include "features/league_war/reports/LeagueWarSeasonEndWnd.h"
#include "features/league_war/reports/LeagueWarSelfReportWnd.h"
#include "features/mainui/UICenterManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kt {

namespace {

using D = LeagueDefine;

using leaguewnd::hideWindow;

using leaguewnd::openWindow;

} // namespace

// Binds each window class to its name, its layer and the manager member that points at the open
// window, plus an opened callback that names the window and unpacks its arguments. The handlers
// further down test those same members to choose between talking to an open window and opening
// one, so a window registered under another member would miss its news.
void LeagueWarManager::registerWindows() {
    using Layouts = std::vector<engine::GameObject*>;
    // An index past the loaded layouts gives null instead of a read beyond the end: with two
    // objects, layoutAt(objs, 2) is null. The callbacks capture it by value because they are kept
    // after this function has returned.
    auto layoutAt = [](const Layouts& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    LayoutWindowCalls<LeagueWarCityWnd> city;
    // The first argument is the city id and the rest go on to the window unread. Args{7, 0, data}
    // gives city 7 and a rest of {0, data}.
    city.opened = [layoutAt](LeagueWarCityWnd& w, const Layouts& objs, const Args& args) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_CITY_WND));
        Args rest;
        // With empty arguments begin() + 1 would step past the end, so the rest is copied only
        // when something follows the city id.
        if (args.size() > 1) {
            rest.assign(args.begin() + 1, args.end());
        }
        w.setData(argAt<int32_t>(args, 0, 0), layoutAt(objs, 1), layoutAt(objs, 2), rest);
    };
    registerWindow<LeagueWarCityWnd>(WndNameDefine::LEAGUEWAR_CITY_WND, WindowLayer::Wnd,
                                     &LeagueWarManager::m_leaguewarcitywnd, std::move(city));
    WindowCalls<LeagueWarCityRewardRuleWnd> rule;
    // This window takes no arguments; setData only tells it that it has been opened.
    rule.opened = [](LeagueWarCityRewardRuleWnd& w, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_CITYREWARDRULE_WND));
        w.setData();
    };
    registerWindow<LeagueWarCityRewardRuleWnd>(WndNameDefine::LEAGUEWAR_CITYREWARDRULE_WND, WindowLayer::Wnd,
                                               &LeagueWarManager::m_rewardrulewnd, std::move(rule));
    LayoutWindowCalls<LeagueWarGatherWnd> gather;
    // argIs comes before any_cast because a cast to the wrong type throws. The match is exact,
    // const included: a shared_ptr to the non-const message would count as another type and reach
    // the window as null.
    gather.opened = [layoutAt](LeagueWarGatherWnd& w, const Layouts& objs, const Args& args) {
        using List = std::shared_ptr<const qz_net::league_war_self_gather_list_s2c>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_GATHER_WND));
        w.setData(argIs<List>(args, 0) ? std::any_cast<List>(args[0]) : nullptr, layoutAt(objs, 1));
    };
    registerWindow<LeagueWarGatherWnd>(WndNameDefine::LEAGUEWAR_GATHER_WND, WindowLayer::Wnd,
                                       &LeagueWarManager::m_gatherwnd, std::move(gather));
    LayoutWindowCalls<LeagueWarCheckTeamWnd> team;
    // The gather data is optional here, and three extra layouts are handed on by position, so
    // their order has to match the list the window is loaded with.
    team.opened = [layoutAt](LeagueWarCheckTeamWnd& w, const Layouts& objs, const Args& args) {
        using Data = std::shared_ptr<LeagueWarGatherData>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND));
        w.setData(argIs<Data>(args, 0) ? std::any_cast<Data>(args[0]) : nullptr, layoutAt(objs, 1), layoutAt(objs, 2),
                  layoutAt(objs, 3));
    };
    registerWindow<LeagueWarCheckTeamWnd>(WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND, WindowLayer::Wnd,
                                          &LeagueWarManager::m_checkteamwnd, std::move(team));
    WindowCalls<LeagueWarBuyTimesWnd> buy;
    buy.opened = [](LeagueWarBuyTimesWnd& w, const Args& args) {
        using Data = std::shared_ptr<LeagueWarBuyTimesWndData>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_BUYTIMES_WND));
        // Type and pointer are both checked since the purchase is passed by dereference. The
        // argument list still holds a pointer to the same data, so it stays alive for the whole
        // call.
        if (argIs<Data>(args, 0) && std::any_cast<Data>(args[0])) {
            w.setData(*std::any_cast<Data>(args[0]));
        } else {
            LoggerHelper::Error("LeagueWarBuyTimesWnd: opened without a purchase; nothing is shown");
        }
    };
    registerWindow<LeagueWarBuyTimesWnd>(WndNameDefine::LEAGUEWAR_BUYTIMES_WND, WindowLayer::PopWnd,
                                         &LeagueWarManager::m_buytimeswnd, std::move(buy));
    WindowCalls<LeagueWarSelfReportWnd> report;
    // A missing record is handed on as null and not caught here, so the window itself has to cope
    // with it.
    report.opened = [](LeagueWarSelfReportWnd& w, const Args& args) {
        using Data = std::shared_ptr<LeagueWarSelfRecordData>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_SELFREPORT_WND));
        w.setData(argIs<Data>(args, 0) ? std::any_cast<Data>(args[0]) : nullptr);
    };
    registerWindow<LeagueWarSelfReportWnd>(WndNameDefine::LEAGUEWAR_SELFREPORT_WND, WindowLayer::Wnd,
                                           &LeagueWarManager::m_selfreportwnd, std::move(report));
    WindowCalls<LeagueWarDetailResultWnd> detail;
    // Two shapes of arguments arrive from recv_league_war_battle_details_s2c: {data} shows the
    // result with round 0, {data, 3} with round 3.
    detail.opened = [](LeagueWarDetailResultWnd& w, const Args& args) {
        using Data = std::shared_ptr<LeagueWarDetailRecordData>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_DETAILRESULT_WND));
        // The round to show is given only on the way back from a watched duel.
        w.setData(argIs<Data>(args, 0) ? std::any_cast<Data>(args[0]) : nullptr, optionalArg<int32_t>(args, 1, 0));
    };
    registerWindow<LeagueWarDetailResultWnd>(WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, WindowLayer::PopWnd,
                                             &LeagueWarManager::m_detailresultwnd, std::move(detail));
    WindowCalls<LeagueWarSeasonEndWnd> seasonEnd;
    // Nothing is passed in, so giving the window its name is all the opening does.
    seasonEnd.opened = [](LeagueWarSeasonEndWnd& w, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_SEASONEND_WND));
    };
    registerWindow<LeagueWarSeasonEndWnd>(WndNameDefine::LEAGUEWAR_SEASONEND_WND, WindowLayer::PopWnd,
                                          &LeagueWarManager::m_seasonendwnd, std::move(seasonEnd));
    LayoutWindowCalls<LeagueWarAttackGatherListWnd> attack;
    // The message type must be spelled exactly as the opener stored it, const included, or the
    // window gets null in place of the list.
    attack.opened = [layoutAt](LeagueWarAttackGatherListWnd& w, const Layouts& objs, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::league_war_gather_attack_list_s2c>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND));
        w.setData(argIs<Msg>(args, 0) ? std::any_cast<Msg>(args[0]) : nullptr, layoutAt(objs, 1));
    };
    registerWindow<LeagueWarAttackGatherListWnd>(WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND, WindowLayer::Wnd,
                                                 &LeagueWarManager::m_attackgatherwnd, std::move(attack));
    LayoutWindowCalls<LeagueWarInviteWnd> invite;
    invite.opened = [layoutAt](LeagueWarInviteWnd& w, const Layouts& objs, const Args& args) {
        using Data = std::shared_ptr<LeagueWarInvitedData>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_INVITE_WND));
        w.setData(argIs<Data>(args, 0) ? std::any_cast<Data>(args[0]) : nullptr, layoutAt(objs, 1));
    };
    registerWindow<LeagueWarInviteWnd>(WndNameDefine::LEAGUEWAR_INVITE_WND, WindowLayer::Wnd,
                                       &LeagueWarManager::m_invitewnd, std::move(invite));
    LayoutWindowCalls<LeagueWarInviteListWnd> candidates;
    // The candidates are passed by dereference, so an absent or null message is logged and setData
    // is skipped; the window is then open but has been given no data.
    candidates.opened = [layoutAt](LeagueWarInviteListWnd& w, const Layouts& objs, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::league_war_can_invite_leagues_s2c>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_INVITELIST_WND));
        if (argIs<Msg>(args, 0) && std::any_cast<Msg>(args[0])) {
            w.setData(*std::any_cast<Msg>(args[0]), layoutAt(objs, 1), layoutAt(objs, 2));
        } else {
            LoggerHelper::Error("LeagueWarInviteListWnd: opened without candidates; nothing is shown");
        }
    };
    registerWindow<LeagueWarInviteListWnd>(WndNameDefine::LEAGUEWAR_INVITELIST_WND, WindowLayer::PopWnd,
                                           &LeagueWarManager::m_invitelistwnd, std::move(candidates));
    LayoutWindowCalls<LeagueWarKingUIWnd> king;
    // Null may be passed on here because LeagueWarKingUIWnd::setData tests for it and logs. Layout
    // 1 becomes the template of the league flag cell.
    king.opened = [layoutAt](LeagueWarKingUIWnd& w, const Layouts& objs, const Args& args) {
        using Msg = std::shared_ptr<const qz_net::mainland_god_s2c>;
        w.setMyWndname(std::string(WndNameDefine::LEAGUEWAR_KINGUI_WND));
        w.setData(argIs<Msg>(args, 0) ? std::any_cast<Msg>(args[0]) : nullptr, layoutAt(objs, 1));
    };
    registerWindow<LeagueWarKingUIWnd>(WndNameDefine::LEAGUEWAR_KINGUI_WND, WindowLayer::Wnd,
                                       &LeagueWarManager::m_warkingUI, std::move(king));
}

// One message serves two cases: an open city window is refreshed in place, otherwise the window is
// opened with the same data as its argument.
void LeagueWarManager::recv_league_war_city_details_s2c(const qz_net::league_war_city_details_s2c& msg) {
    auto data = std::make_shared<LeagueWarCityDetailsData>();
    data->initData(msg);
    // Remembered before the branch, so the last city is right whether the window was already open
    // or is only now opened.
    m_lastcityId = data->p_city;
    if (m_leaguewarcitywnd) {
        m_leaguewarcitywnd->onReceiveCityDetails(data);
    } else {
        // After the city id come a number and a payload, and the payload's type goes with the
        // number: 0 with details here, 1 with the gather list, 2 with the report. A change to one
        // of these openings must keep the pair in step with what the window reads.
        openWindow(WndNameDefine::LEAGUEWAR_CITY_WND, Args{data->p_city, 0, data});
    }
}

// Nothing is stored when the window is closed: the update is dropped, so it cannot be replayed to
// a window opened later.
void LeagueWarManager::recv_league_war_city_details_update_s2c(const qz_net::league_war_city_details_update_s2c& msg) {
    if (m_leaguewarcitywnd) {
        m_leaguewarcitywnd->onReceiveCityDetailsUpdate(msg);
    }
}

// Only an open team window takes this update; without one it is dropped.
void LeagueWarManager::recv_league_war_self_gather_update_s2c(const qz_net::league_war_self_gather_update_s2c& msg) {
    if (m_checkteamwnd) {
        m_checkteamwnd->onSelfGatherUpdate(msg);
    }
}

void LeagueWarManager::recv_league_war_gather_list_s2c(const qz_net::league_war_gather_list_s2c& msg) {
    // The window may read the list after this handler has returned, so it gets a shared copy and
    // not a reference to msg.
    auto list = std::make_shared<const qz_net::league_war_gather_list_s2c>(msg);
    if (m_leaguewarcitywnd) {
        m_leaguewarcitywnd->onReceiveWarGatherList(list);
    } else {
        openWindow(WndNameDefine::LEAGUEWAR_CITY_WND, Args{msg.city, 1, list});
    }
}

// Works as the gather list does: an open window takes the report, otherwise one opens on the
// message's city. This is also where the answer to the query sent by onBattleStartDialog arrives.
void LeagueWarManager::recv_league_war_report_s2c(const qz_net::league_war_report_s2c& msg) {
    auto report = std::make_shared<const qz_net::league_war_report_s2c>(msg);
    if (m_leaguewarcitywnd) {
        m_leaguewarcitywnd->onReceiveWarRepostList(report);
    } else {
        openWindow(WndNameDefine::LEAGUEWAR_CITY_WND, Args{msg.city, 2, report});
    }
}

void LeagueWarManager::recv_league_war_battle_details_s2c(const qz_net::league_war_battle_details_s2c& msg) {
    auto data = std::make_shared<LeagueWarDetailRecordData>();
    data->initData(msg);
    // m_lastcheckData works once: its round is read before reset() drops the object, and is then
    // passed as the second argument. With p_round 3 this message opens {data, 3} and the next one,
    // finding nothing kept, opens {data}.
    if (m_lastcheckData) {
        const int32_t round = m_lastcheckData->p_round;
        m_lastcheckData.reset();
        openWindow(WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, Args{data, round});
    } else {
        openWindow(WndNameDefine::LEAGUEWAR_DETAILRESULT_WND, Args{data});
    }
}

// If the city window already shows this city, switching to its report tab is enough. For another
// city, or with no window open, a report is requested and its arrival opens the window.
void LeagueWarManager::onBattleStartDialog(int32_t city) {
    hideWindow(WndNameDefine::COMMON_DIALOG);
    if (m_leaguewarcitywnd && m_leaguewarcitywnd->getCityId() == city) {
        m_leaguewarcitywnd->onChooseTab(static_cast<int32_t>(D::LeagueWarCityWndTab::LeagueLastReport));
        return;
    }
    // Has to come before the request: a window still open on another city would be handed this
    // city's report in recv_league_war_report_s2c instead of a new window being opened for the
    // right city.
    hideWindow(WndNameDefine::LEAGUEWAR_CITY_WND);
    send_league_war_query_report_c2s(city);
}

// Each record opens the window by name with new data; unlike the city and gather handlers, this
// one does not look for a window already open.
void LeagueWarManager::recv_league_war_return_self_report_s2c(const qz_net::league_war_return_self_report_s2c& msg) {
    auto data = std::make_shared<LeagueWarSelfRecordData>();
    data->initData(msg);
    openWindow(WndNameDefine::LEAGUEWAR_SELFREPORT_WND, Args{data});
}

void LeagueWarManager::recv_league_war_self_gather_list_s2c(const qz_net::league_war_self_gather_list_s2c& msg) {
    auto list = std::make_shared<const qz_net::league_war_self_gather_list_s2c>(msg);
    // An open gather window is updated in place, while a closed one is opened by this message, so
    // the list never goes unused.
    if (m_gatherwnd) {
        m_gatherwnd->onUpdateGather(list);
    } else {
        openWindow(WndNameDefine::LEAGUEWAR_GATHER_WND, Args{list});
    }
}

// The straight count is passed only to an open team window; the manager keeps no copy of it.
void LeagueWarManager::recv_league_war_update_straight_s2c(const qz_net::league_war_update_straight_s2c& msg) {
    if (m_checkteamwnd) {
        m_checkteamwnd->onReveiveStraightTimesUpdata(msg);
    }
}

void LeagueWarManager::recv_league_war_update_skill_recover_s2c(
    const qz_net::league_war_update_skill_recover_s2c& msg) {
    if (m_checkteamwnd) {
        m_checkteamwnd->onReveiveSkillRecoverTimesUpdata(msg);
    }
}

// The invite window and the candidate list can both be open, so each is told by its own test; an
// else would leave one of them out of date.
void LeagueWarManager::recv_league_war_add_invited_league_s2c(const qz_net::league_war_add_invited_league_s2c& msg) {
    if (m_invitewnd) {
        m_invitewnd->onAddInviteLeague(msg.league);
    }
    if (m_invitelistwnd) {
        m_invitelistwnd->onAddInviteLeague(msg.league);
    }
}

// Removal needs just the league's id, while adding hands over the whole league record. Again both
// windows are told independently.
void LeagueWarManager::recv_league_war_delete_invited_league_s2c(
    const qz_net::league_war_delete_invited_league_s2c& msg) {
    if (m_invitewnd) {
        m_invitewnd->onDeleteInviteLeague(msg.leagueid);
    }
    if (m_invitelistwnd) {
        m_invitelistwnd->onDeleteInviteLeague(msg.leagueid);
    }
}

// The tab is switched only in a window that reports itself ready; while it is still loading, or
// when there is none, the call does nothing.
void LeagueWarManager::onGoToHelpLeagueGather() {
    if (m_leaguewarcitywnd && m_leaguewarcitywnd->getIsReady()) {
        m_leaguewarcitywnd->onChooseTab(static_cast<int32_t>(D::LeagueWarCityWndTab::LeagueSignUp));
    }
}

// The shared message is passed on as it is, so the window can keep it without a copy.
void LeagueWarManager::onRecvBoardMessage(const std::shared_ptr<const qz_net::force_letter_board_message_s2c>& msg) {
    if (m_gatherwnd) {
        m_gatherwnd->onRecvBoardMessage(msg);
    }
}

void LeagueWarManager::onRecvAddBoardMessage(const qz_net::force_board& board) {
    if (m_gatherwnd) {
        m_gatherwnd->onRecvAddBoardMessage(board);
    }
}

// Both known tips are switched off by passing false; other types do nothing. For HadGather the
// gather window is told even when there is no UICenterManager, since the two tests are separate.
void LeagueWarManager::updateTipVisible(TipType type) {
    if (type == TipType::HadGather) {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::LEAGUE_GATHER_TIP), false);
        }
        if (m_gatherwnd) {
            m_gatherwnd->updateTipVisible(static_cast<int32_t>(TipType::HadGather));
        }
    } else if (type == TipType::NewReport && Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::CAMP_REPORT), false);
    }
}

// A gather of one's own is enough for the tip. With p_gatherid 0 the answer rests on unread
// messages, and is false if the message manager does not exist.
bool LeagueWarManager::getGatherTip() const {
    if (m_data.p_gatherid != 0) {
        return true;
    }
    return Global::get<LeagueWarMsgManager>() && Global::get<LeagueWarMsgManager>()->getIsHaveNewMessage();
}

} // namespace kt
