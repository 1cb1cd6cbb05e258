/*
 * Fills the hook tables through which other layers reach the login, the loading overlay and the
 * notion of a chosen server, mostly with small lambdas that forward to a manager. Set-up enters at
 * registerFeature, which names the managers, hands over one callback that runs the installers, and
 * asks for the overlay at game start. The lambdas look their manager up when called and keep no
 * pointer to it, so hooks can be filled before a manager exists. The one state kept here is the
 * multi-team panel with its request counter, shared by four of the battle hooks.
 */
#include "features/login/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/AppServices.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/LoadingDefine.h"
#include "engine/Instantiate.h"
#include "features/login/LoginServices.h"
#include "features/login/LoginSetup.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/loading/LoadingWnd.h"
#include "features/login/loading/MutilBattleLoadingWnd.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/login/notices/NoticeManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "net/GameStartServices.h"
#include "net/ServerGateMgr.h"
#include "platform/PlatformServices.h"
#include "protocol/item_use_training.h"
#include "ui/windows/UIServices.h"

namespace kt::features::login {
namespace {

using LT = Module::LoadingDefine::LoadingType;

// Each step receives its continuation as a callback and moves it on to the manager that does the
// work, so the order of the steps stays with the caller.
void installGameStartSteps() {
    auto& start = Services<GameStartServices>::get();
    start.startLoadServer = [](std::function<void()> ok, std::function<void()> failed) {
        Global::use<ServerListManager>().startLoadServer(std::move(ok), std::move(failed));
    };
    start.startLoadLoop = [] { Global::use<ServerListManager>().startLoadLoop(); };
    start.checkServerGates = [](std::function<void()> done) { ServerGateMgr::Instance().init(std::move(done)); };
    start.autoLogin = [] { Global::use<LoginManager>().autoLogin(); };
}

// What the login asks of the application itself.
void installAppHooks() {
    auto& hooks = Services<LoginHooks>::get();
    // The false is the fallback answer handed to callOr, so without an answer from the application
    // the build counts as an ordinary one.
    hooks.isIOSReview = [] { return Services<AppServices>::callOr("review build", &AppServices::isIOSReview, false); };
    hooks.exitGame = [](bool proactive) { Services<AppServices>::call("exit", &AppServices::exitGame, proactive); };
    hooks.showRestartGameTips = [] {
        Services<AppServices>::call("restart question", &AppServices::showRestartGameTips);
    };
    // Inside the lambda the name means the free function, not the hook member being assigned.
    hooks.restartGame = [](bool kickedOut) { restartGame(kickedOut); };
    hooks.destroyLoadWnd = [] { Services<AppServices>::call("launch window", &AppServices::destroyLoadWnd); };
}

// A battle's loading screens are the login's loading overlay.
void installBattleLoading() {
    auto& fs = BattleFlowHooks::get();
    fs.showLoading = [](int32_t type, int32_t arg) {
        // The battle passes the loading type as a plain number and the cast does not check it, so
        // it must be a value of LoadingType. Without a manager the call is dropped.
        if (Global::get<LoadingManager>()) {
            Global::get<LoadingManager>()->ShowLoading(static_cast<LT>(type), Args{arg});
        }
    };
    fs.setLoadingPercent = [](int32_t percent) {
        if (Global::get<LoadingManager>()) {
            Global::get<LoadingManager>()->setPercent(percent);
        }
    };
    fs.showLoadingBar = [](bool shown) {
        // The manager can be there while its window is not, so both cases are folded into one null
        // pointer and one test.
        if (LoadingWnd* wnd = Global::get<LoadingManager>() ? Global::get<LoadingManager>()->getWnd() : nullptr) {
            wnd->showPar(shown);
        }
    };
    fs.hideLoading = [](int32_t type) {
        if (Global::get<LoadingManager>()) {
            Global::get<LoadingManager>()->HideLoading(static_cast<LT>(type));
        }
    };
    fs.showLoadTransfer = [] {
        if (Global::get<LoadingManager>()) {
            Global::get<LoadingManager>()->ShowLoadTransfer();
        }
    };
    fs.hideLoadingTransfer = [] {
        if (Global::get<LoadingManager>()) {
            Global::get<LoadingManager>()->HideLoadingTransfer();
        }
    };
    fs.removeLoadingTransfer = [] {
        if (Global::get<LoadingManager>()) {
            Global::get<LoadingManager>()->removeLoadingTransfer();
        }
    };

    // The multi-team panel under the overlay while a battle of several players loads. Its layout
    // comes later: a panel removed (or asked for anew) before then is not made.
    struct MultiLoading {
        engine::Ref<MutilBattleLoadingWnd> panel;
        // Number of the latest request. Creating and removing both raise it, and a layout that
        // arrives compares the number it was asked under with this one.
        uint32_t asked = 0;
    };
    // Static because the hooks outlive this function and all work on the same panel. The lambdas
    // can use it without capturing it.
    static MultiLoading multi;
    fs.removeMultiLoading = [] {
        // Raised even when no panel stands, to cancel a layout still on its way. For example, a
        // create makes it 1 and a remove makes it 2; the layout then arrives carrying 1, differs
        // from 2, and no panel is made.
        ++multi.asked;
        if (MutilBattleLoadingWnd* panel = multi.panel.get()) {
            engine::Object::Destroy(panel->gameObject());
        }
        // Emptied so that percentages arriving later find no panel and are ignored.
        multi.panel = {};
    };
    fs.createMultiLoading = [](const std::vector<BattleFlowData::LoaderInfo>& leaders) {
        // Copied now because the leaders are only borrowed for this call, while the layout may
        // arrive after it has returned.
        std::vector<MutilBattleLoadingWnd::LoaderInfo> infos;
        for (const auto& l : leaders) {
            infos.push_back({l.iconid, l.frameid, l.title, l.level, l.name, l.fight});
        }
        const uint32_t asked = ++multi.asked;
        Services<UIAssets>::call(
            "interface assets", &UIAssets::getResource,
            PathManager::getUIPrefabPath("MutilPlayerIntance/MutilLoadingPrefab"),
            [asked, infos = std::move(infos)](const AssetObject& prefab) {
                LoadingWnd* wnd = Global::get<LoadingManager>() ? Global::get<LoadingManager>()->getWnd() : nullptr;
                const auto* tmpl = dynamic_cast<const engine::GameObject*>(prefab.get());
                // A panel needs three things: this request is still the latest, the overlay exists
                // to carry it, and the asset really is a game object. The cast gives null for
                // anything else, including an empty result.
                if (asked != multi.asked || !wnd || !tmpl) {
                    // A request that was overtaken is normal and stays silent. Only the latest one
                    // reports that its panel could not be shown.
                    if (asked == multi.asked) {
                        LoggerHelper::Error(
                            "battle loading: no overlay or no panel layout; the teams' panel is not shown");
                    }
                    // A layout that arrived but is not used is handed back; an empty one has
                    // nothing to release.
                    if (prefab) {
                        Services<UIAssets>::call("interface assets", &UIAssets::releaseObject, prefab.get());
                    }
                    return;
                }
                auto* panel = engine::Instantiate(tmpl, wnd->gameObject())->AddComponent<MutilBattleLoadingWnd>();
                // The teams are set before the panel is stored, so the percentage hooks do not
                // find it through the shared state without its data.
                panel->setData(infos);
                multi.panel = engine::Ref<MutilBattleLoadingWnd>(panel);
            });
    };
    fs.multiLoadingPercent = [](int32_t percent) {
        // Progress reported before the layout has arrived is dropped, not kept for the panel.
        if (MutilBattleLoadingWnd* panel = multi.panel.get()) {
            panel->setPercent(percent);
        }
    };
    fs.multiLoadingTeams = [](const std::vector<std::pair<int32_t, int32_t>>& percents) {
        std::vector<qz_net::u_p> list;
        for (const auto& [team, percent] : percents) {
            qz_net::u_p p;
            // Team and percentage are narrowed to one byte each, so both must lie in 0 to 255; 256
            // would become 0.
            p.teamid = static_cast<uint8_t>(team);
            p.percent = static_cast<uint8_t>(percent);
            list.push_back(p);
        }
        if (MutilBattleLoadingWnd* panel = multi.panel.get()) {
            panel->setPercent(list);
        }
    };
}

// The channels read the chosen server and the current login, and show the loading overlay.
void installPlatformHooks() {
    auto& p = PlatformHooks::get();
    // Gives null both without a manager and without a chosen server. The hooks below capture it by
    // value, as they are called after this function has returned.
    const auto chosenServer = []() -> ServerZonePtr {
        return Global::get<LoginManager>() ? Global::get<LoginManager>()->CurServerVo() : nullptr;
    };
    p.serverId = [chosenServer]() -> std::optional<std::string> {
        ServerZonePtr server = chosenServer();
        if (!server) {
            // No value means that no server is chosen, which a caller can tell apart from a server
            // whose id is empty.
            return std::nullopt;
        }
        return server->serverID;
    };
    p.serverName = [chosenServer]() -> std::optional<std::string> {
        ServerZonePtr server = chosenServer();
        if (!server) {
            return std::nullopt;
        }
        return server->serverName;
    };
    // A missing account becomes an empty string here, whereas the next hook reports a missing
    // record as no value.
    p.currentAccount = [] { return LoginData::Instance().getCurAccount().value_or(std::string()); };
    p.currentAccountRecord = []() -> std::optional<std::string> {
        const AccountData* record = LoginData::Instance().getCurAccountData();
        if (!record) {
            return std::nullopt;
        }
        return record->account;
    };
    p.loginUid = [] { return LoginData::Instance().uid; };
    p.updateNickname = [](const std::string& nickname) {
        if (Global::get<LoginManager>()) {
            Global::get<LoginManager>()->updateNickname(nickname);
        }
    };
    p.showLoading = [](ChannelLoadingType type) { Global::use<LoadingManager>().ShowLoading(type); };
    p.hideLoading = [](ChannelLoadingType type) { Global::use<LoadingManager>().HideLoading(type); };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<LoadingManager>();
    setup.manager<ServerDataTimeManager>();
    setup.manager<LoginManager>();
    setup.manager<ServerListManager>();
    setup.manager<NoticeManager>();
    setup.manager<LoginRegistGiftManager>();
    // The installers fill separate entries, so none overwrites another. BattleFlowHooks is filled
    // from two of them: installLoginServices sets loadingWnd, installBattleLoading the rest of the
    // entries used here.
    setup.provides([] {
        installGameStartSteps();
        installAppHooks();
        installLoginServices();
        installBattleLoading();
        installPlatformHooks();
    });
    // The flag of the game start is ignored: the overlay is requested on either value.
    setup.onGameStart([](bool) { createLoadingOverlay(); });
}

} // namespace kt::features::login
