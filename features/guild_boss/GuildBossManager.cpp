/*
 * Runs the guild boss scene, from the server's messages to the models that walk across it. The
 * packet class subscribes the manager's handlers and sends its requests; the handlers store what
 * arrives in m_data and update the windows that are open. Entering goes in steps:
 * JoinGuildBossScene takes the data and loads the scene, the main window opens, onOpenBossWndFin
 * reads the markers and creates the bosses, and a timer waits until each boss has settled before
 * the loading screen goes. A refresh message then removes beaten bosses and adds those that stand
 * again. Each GuildBossEntity owns its model and head and asks the manager for its position.
 * leaveGuildBossScene takes the scene's bosses, heads and timer down.
 */
#include "features/guild_boss/GuildBossManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GuildDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Physics.h"
#include "features/guild/GuildHallReturn.h"
#include "features/guild/GuildManager.h"
#include "features/guild_boss/GuildBossInfoWnd.h"
#include "features/guild_boss/GuildBossRankWnds.h"
#include "features/guild_boss/GuildBossSwapWnd.h"
#include "features/guild_boss/GuildBossTouch.h"
#include "features/guild_boss/GuildBossUIWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/player/MainCharManager.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneCameraFocus.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/creature_skill.h"
#include "tables/guild_boss_war.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/model/RendererMaterialSetter.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;
using LT = Module::LoadingDefine::LoadingType;

// Tells whether a loading manager exists, so that onAllSceneReady can finish without one.
bool hasLoading() {
    return bool(Global::get<LoadingManager>());
}

} // namespace

// Entity.

GuildBossEntity::GuildBossEntity() = default;

GuildBossEntity::~GuildBossEntity() {
    // Before the model goes: what its teardown calls back must find the boss gone.
    endLifetime();
}

// Follows the boss row to its creature row and takes the model id there. A break in that chain
// gives 0, which Create treats as having no model.
int32_t GuildBossEntity::getModelResId() const {
    const auto* boss = Proto::findRow<Proto::guild_boss_proto>(m_protoId, "the boss has no model");
    const auto* creature =
        boss ? Proto::findRowF<Proto::creature_proto>(boss->monsterId, "guild boss {} has no model", m_protoId)
             : nullptr;
    if (!creature) {
        return 0;
    }
    return creature->modelid;
}

// Starts the loading of the model; the boss becomes visible and placed only in onCreateModelFin.
// Each way of failing sets m_noModel, so that a boss ends up either created or marked as having
// none.
void GuildBossEntity::Create() {
    const int32_t model = getModelResId();
    const auto* boss = Proto::findRow<Proto::guild_boss_proto>(m_protoId, Proto::mayLack);
    if (model == 0 || !boss || !Global::get<ModelCacheManager>()) {
        // Nothing will ever load: the scene must not wait for this boss.
        m_noModel = true;
        return;
    }
    p_bossModel = Global::get<ModelCacheManager>()->loadFromCacheOrCreate(model, boss->scale,
                                                                          World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!p_bossModel) {
        m_noModel = true;
        return;
    }
    // A model that cannot be built must not keep the scene waiting.
    p_bossModel->asyncCreateModel(engine::whileAlive(this, [this](bool built) {
        if (built) {
            onCreateModelFin();
        } else {
            m_noModel = true;
        }
    }));
}

// Turns the model along the walk, gives it its head and puts it in place. It does nothing if the
// boss was destroyed while the model was loading.
void GuildBossEntity::onCreateModelFin() {
    if (p_isDestroy || !p_bossModel) {
        return;
    }
    // Set before the placing below, because setShouldPos ignores a boss that is not yet created.
    p_isCreate = true;
    const GuildBossManager& mgr = Global::use<GuildBossManager>();
    float heading = 0.0f;
    // All bosses face the same way, from the first start marker to the end marker, because they
    // all walk in parallel. Without a marker the heading stays 0.
    if (!mgr.p_bossstartpos.empty()) {
        heading = UtilsGame::caclLookAtAngleY(mgr.p_bossstartpos.front(), mgr.p_endPos);
    }
    if (engine::GameObject* node = p_bossModel->p_Node()) {
        node->transform()->setEulerAngles({0.0f, heading, 0.0f});
        // The head needs the model's node, and must exist before setShouldPos, which moves it
        // along with the model.
        m_header = Global::use<HeadManager>().createGuildBosseHeader(node, m_protoId);
    }
    setShouldPos();
}

// Places the boss where the walk has brought it by now. Calls before the model is ready are
// ignored, as onCreateModelFin places the boss itself.
void GuildBossEntity::setShouldPos() {
    if (!p_isCreate || p_isDestroy || !p_bossModel || !p_bossModel->p_Node()) {
        return;
    }
    p_bossModel->p_Node()->transform()->setPosition(
        Global::use<GuildBossManager>().getBossCurrentPosByBossId(m_protoId));
    if (m_header) {
        m_header->updatePos();
    }
}

void GuildBossEntity::onUpdateState() {
    if (p_isCreate && m_header) {
        m_header->updateInfo();
    }
}

// The highlight is set without a time limit, so it stays until a call with false removes it under
// the same key.
void GuildBossEntity::setChoose(bool flag) {
    if (!p_bossModel) {
        return;
    }
    if (flag) {
        p_bossModel->SetMaterialEffect(1, MaterRenderJob::INFINITE, nullptr,
                                       RendererMaterialSetter::CLICK_HIGHLIGHT_KEY,
                                       RendererMaterialSetter::ClickHighlightRenderArgs());
    } else {
        p_bossModel->UnSetMaterialEffect(RendererMaterialSetter::CLICK_HIGHLIGHT_KEY);
    }
}

bool GuildBossEntity::isMyModel(const engine::GameObject* object) const {
    // The null test matters: without it, a tap that hit nothing would match a boss whose model
    // object is still null.
    return object && p_bossModel && p_bossModel->p_ModelNode() == object;
}

// Only the boss id is passed; the window reads the rest from the tables and the manager's data.
void GuildBossEntity::onClickBoss() const {
    Global::use<PopWindowManager>().open(W::GUILDBOSS_INFO_WND_NAME, Args{m_protoId});
}

// Gives the model back to the cache and disposes of the head. The flags change first, so a late
// onCreateModelFin or setShouldPos returns at once. Both references are cleared at the end, and a
// second call finds nothing left to release.
void GuildBossEntity::Destroy() {
    p_isDestroy = true;
    p_isCreate = false;
    if (p_bossModel && Global::get<ModelCacheManager>()) {
        Global::get<ModelCacheManager>()->release(p_bossModel);
    }
    if (m_header) {
        Global::use<HeadManager>().dispose(m_header);
    }
    p_bossModel.reset();
    m_header.reset();
}

// Packet.

GuildBossPacket::GuildBossPacket(GuildBossManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // Errors from the server go straight to the error tips; the other messages each have a handler
    // in the manager.
    onErrorTips<qz_net::guild_boss_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_count_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_enter_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_refresh_map_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_kill_rank_list_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_inspire_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_sweep_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_battle_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_inspire_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_guild_boss_battle_rewards_s2c);
}

void GuildBossPacket::send_guild_boss_enter_map_c2s() {
    sendRequest(qz_net::guild_boss_enter_map_c2s());
}

void GuildBossPacket::send_guild_boss_refresh_map_c2s() {
    sendRequest(qz_net::guild_boss_refresh_map_c2s(), false);
}

void GuildBossPacket::send_guild_boss_query_kill_rank_c2s() {
    sendRequest(qz_net::guild_boss_query_kill_rank_c2s());
}

void GuildBossPacket::send_guild_boss_inspire_c2s() {
    sendRequest(qz_net::guild_boss_inspire_c2s());
}

// The info window asks for 1 or 5 times; the result comes back as a sweep success message, which
// opens the reward window for sweeps.
void GuildBossPacket::send_guild_boss_sweep_c2s(int32_t id, int32_t times) {
    sendRequest(qz_net::guild_boss_sweep_c2s(id, times));
}

void GuildBossPacket::send_guild_boss_challenge_c2s(int32_t id) {
    sendRequest(qz_net::guild_boss_challenge_c2s(id));
}

// Manager.

GuildBossManager::GuildBossManager() : m_packet(this) {}

// Registered with each start's window manager: a manager made before that manager (a second
// start in one process) would otherwise leave the new one without the boss's windows.
void registerGuildBossWindows() {
    // For windows registered with layout calls, the opened callback receives the loaded layouts.
    // Here objs[1] is handed on as a further layout, or null if it is not there.
    LayoutWindowCalls<GuildBossUIWnd> main;
    main.opened = [](GuildBossUIWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(&Global::use<GuildBossManager>().getBossData(), objs.size() > 1 ? objs[1] : nullptr);
    };
    // Registration ties each window to a member of the manager. The handlers below test m_uiwnd
    // before using it, since messages also arrive while the main window is not there.
    registerWindow<GuildBossUIWnd>(W::GUILDBOSS_UIWND_NAME, WindowLayer::WndBg, &GuildBossManager::m_uiwnd,
                                   std::move(main));
    WindowCalls<GuildBossRankWnd> rank;
    rank.opened = [](GuildBossRankWnd& wnd, const Args& a) {
        // The message stays empty if the window is opened without arguments or with one of another
        // type, and setData has to cope with that. The pointer form of any_cast returns null on a
        // wrong type instead of throwing.
        std::optional<qz_net::guild_boss_kill_rank_list_s2c> msg;
        if (!a.empty()) {
            if (const auto* m = std::any_cast<qz_net::guild_boss_kill_rank_list_s2c>(&a[0])) {
                msg = *m;
            }
        }
        wnd.setData(msg);
    };
    registerWindow<GuildBossRankWnd>(W::GUILDBOSS_RANK_WND_NAME, WindowLayer::Wnd, &GuildBossManager::m_rankwnd,
                                     std::move(rank));
    // The further layouts: the damage ranking's head and item cells, the item cell of the others.
    auto layout = [](const std::vector<engine::GameObject*>& objs, size_t i) {
        return i < objs.size() ? objs[i] : nullptr;
    };
    LayoutWindowCalls<GuildBossDamageRankWnd> damage;
    damage.opened = [layout](GuildBossDamageRankWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(layout(objs, 1), layout(objs, 2));
    };
    registerWindow<GuildBossDamageRankWnd>(W::GUILDBOSS_DAMAGE_RANK_WND_NAME, WindowLayer::Wnd,
                                           &GuildBossManager::m_damagerankwnd, std::move(damage));
    LayoutWindowCalls<GuildBossInfoWnd> info;
    info.opened = [layout](GuildBossInfoWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& a) {
        // Checked first because argAt needs an argument of that type, and without an id there is
        // no boss to show.
        if (!argIs<int32_t>(a, 0)) {
            LoggerHelper::Error("guild boss window: opened without a boss id; nothing is shown");
            return;
        }
        wnd.setData(argAt<int32_t>(a, 0), layout(objs, 1));
    };
    registerWindow<GuildBossInfoWnd>(W::GUILDBOSS_INFO_WND_NAME, WindowLayer::Wnd, &GuildBossManager::m_infownd,
                                     std::move(info));
    LayoutWindowCalls<GuildBossSwapWnd> swap;
    swap.opened = [layout](GuildBossSwapWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& a) {
        std::optional<qz_net::guild_boss_sweep_success_s2c> msg;
        if (!a.empty()) {
            if (const auto* m = std::any_cast<qz_net::guild_boss_sweep_success_s2c>(&a[0])) {
                msg = *m;
            }
        }
        wnd.setData(layout(objs, 1), msg);
    };
    registerWindow<GuildBossSwapWnd>(W::GUILDBOSS_SWAP_WND_NAME, WindowLayer::Wnd, &GuildBossManager::m_swapwnd,
                                     std::move(swap));
}

// Destroys the bosses explicitly, which returns their models to the cache and disposes of their
// heads before the entities themselves are deleted.
GuildBossManager::~GuildBossManager() {
    for (auto& boss : m_bosses) {
        boss->Destroy();
    }
}

// Only stores the count, as does the update message below; the count update is the one that also
// refreshes the window and the guild's tip.
void GuildBossManager::recv_guild_boss_init_s2c(const qz_net::guild_boss_init_s2c& msg) {
    m_data.p_leftcount = msg.left_count;
}

void GuildBossManager::recv_guild_boss_update_s2c(const qz_net::guild_boss_update_s2c& msg) {
    m_data.p_leftcount = msg.left_count;
}

void GuildBossManager::recv_guild_boss_count_update_s2c(const qz_net::guild_boss_count_update_s2c& msg) {
    m_data.p_leftcount = msg.left_count;
    if (m_uiwnd) {
        m_uiwnd->initLeftCount();
    }
    // The guild's tip depends on whether a boss can be fought, which may change with the number of
    // challenges left.
    if (Global::get<GuildManager>()) {
        Global::use<GuildManager>().updateTipVisible(GuildDefine::GuildTipUpdateType::GUILD_CAN_BEAT_BOSS);
    }
}

void GuildBossManager::recv_guild_boss_enter_map_s2c(const qz_net::guild_boss_enter_map_s2c& msg) {
    JoinGuildBossScene(msg);
}

void GuildBossManager::recv_guild_boss_refresh_map_s2c(const qz_net::guild_boss_refresh_map_s2c& msg) {
    // The data is taken even when the main window is closed, so it is current for whoever asks
    // next; the scene and the window are updated only when the window is there.
    m_data.takeMapData(msg, TimeUtils::GetTime());
    if (m_uiwnd) {
        RefreshGuildBossScene();
        m_uiwnd->initMapInfo();
    }
}

void GuildBossManager::recv_guild_boss_kill_rank_list_s2c(const qz_net::guild_boss_kill_rank_list_s2c& msg) {
    Global::use<PopWindowManager>().open(W::GUILDBOSS_RANK_WND_NAME, Args{msg});
}

void GuildBossManager::recv_guild_boss_inspire_update_s2c(const qz_net::guild_boss_inspire_update_s2c& msg) {
    m_data.p_inspire = msg.inspire;
    if (m_uiwnd) {
        m_uiwnd->initInspire();
    }
}

void GuildBossManager::recv_guild_boss_sweep_success_s2c(const qz_net::guild_boss_sweep_success_s2c& msg) {
    Global::use<PopWindowManager>().open(W::GUILDBOSS_SWAP_WND_NAME, Args{msg});
}

void GuildBossManager::recv_guild_boss_battle_data_s2c(const qz_net::guild_boss_battle_data_s2c& msg) {
    // The fight arrives complete from the server and is played as a replay, so without a battle
    // manager there is nothing to show it and the message is dropped.
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("guild boss: no battle manager; the fight is not shown");
        return;
    }
    Global::get<BattleManager>()->createReplyFromServer(msg.data.instance_protoid, msg.data, BattleType::GUILDBOSS, 1,
                                                        ReplayType::SERVER_REPLAY);
}

void GuildBossManager::recv_guild_boss_inspire_success_s2c(const qz_net::guild_boss_inspire_success_s2c&) {
    if (m_uiwnd) {
        m_uiwnd->onInspireSuccess();
    }
}

void GuildBossManager::recv_guild_boss_battle_rewards_s2c(const qz_net::guild_boss_battle_rewards_s2c& msg) {
    // The rewards can arrive while the fight is still on screen. They are then held in
    // m_bossrewards and shown once the boss scene has loaded again; a later message replaces held
    // rewards that were not shown yet.
    if (PlayerHooks::callOr("battle flow", &PlayerServices::isInbattleScene, false)) {
        m_bossrewards = msg;
        return;
    }
    onShowBossReward(msg);
}

int32_t GuildBossManager::getTotalBossNum() const {
    return Proto::guild_boss_proto::Instance().Count();
}

// The current boss and those before it are unlocked: with the current order at 2, orders 1 and 2
// pass and 3 does not. If either id has no row, the boss counts as locked.
bool GuildBossManager::getIsUnLockByBossId(int32_t bossId) const {
    const auto* row = Proto::findRow<Proto::guild_boss_proto>(bossId, Proto::mayLack);
    const auto* cur = Proto::findRow<Proto::guild_boss_proto>(m_data.p_cur_protoid, Proto::mayLack);
    return row && cur && cur->order >= row->order;
}

// Sends the challenge only if the boss has a row and the player can pay for it.
void GuildBossManager::challenge(int32_t bossId) {
    const auto* row = Proto::findRow<Proto::guild_boss_proto>(int64_t{bossId}, "no challenge");
    if (!row) {
        return;
    }
    // Having exactly the cost is enough: with a cost of 10, 10 passes, while 9 opens the purchase
    // and sends nothing.
    if (Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL) < row->phy_cost) {
        Services<FlyWordHooks>::call("buy stamina", &FlyWordHooks::openBuyPhysicalWnd, false);
        return;
    }
    send_guild_boss_challenge_c2s(bossId);
}

void GuildBossManager::onChangeEquipSkill(const qz_net::slot_skill& slot) {
    if (m_uiwnd) {
        m_uiwnd->onChangeEquipSkill(slot);
    }
}

void GuildBossManager::onShowBossReward(const qz_net::guild_boss_battle_rewards_s2c& msg) const {
    openRewardWnd(msg.rewards);
}

// Starts the way into the scene. The data is stored first, because the bosses created later are
// chosen by the current boss id. The callback, if given, runs after the main window has been asked
// to open and before held rewards are shown.
void GuildBossManager::JoinGuildBossScene(const qz_net::guild_boss_enter_map_s2c& msg, std::function<void()> callback) {
    m_data.takeMapData(msg, TimeUtils::GetTime());
    // Keeps onUpdate checking until each boss has settled. It must be true before the scene is
    // entered and is cleared in onAllSceneReady, or in refused if the entry does not take place.
    p_isLoading = true;
    // The scene loads over time and the manager may be gone by then, so both callbacks hold a weak
    // reference and test it.
    auto self = weakSelf(this);
    SceneEntry entry;
    entry.what = "guild boss";
    entry.sceneId = BOSS_SCENE;
    // The boss button lies in the guild's activity window, which the guild window opened.
    entry.backWindows = {std::string(W::GUILD_WND_NAME), std::string(W::GUILD_ACTIVITY_WND_NAME)};
    entry.loaded = [self, callback = std::move(callback)] {
        if (!self) {
            return;
        }
        // Its completed open sets the scene up.
        Global::use<PopWindowManager>().open(W::GUILDBOSS_UIWND_NAME, {});
        if (callback) {
            callback();
        }
        // Moving out of an optional leaves it holding a moved-from value, not empty. The reset is
        // what prevents empty rewards from being shown at the next entry.
        if (auto held = std::move(self->m_bossrewards)) {
            self->m_bossrewards.reset();
            self->onShowBossReward(*held);
        }
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->callSceneChangedFunc();
        }
    };
    entry.refused = [self] {
        if (self) {
            self->p_isLoading = false;
        }
    };
    enterScene(std::move(entry));
}

// Takes the scene down in either case; only with isActive true does it also lead back to the guild
// hall.
void GuildBossManager::leaveGuildBossScene(bool isActive) {
    if (Global::get<HeadManager>()) {
        Global::use<HeadManager>().disposeAll();
    }
    clearAllBoss();
    // Without bosses there is nothing to wait for; startTimer starts it again at the next entry.
    stopTimer();
    if (!isActive) {
        return;
    }
    backToGuildHall("guild boss", {});
}

// Scene.

void GuildBossManager::onOpenBossWndFin() {
    // The markers are read anew at each opening. This must come before createAllBoss, since the
    // bosses take their heading and position from these values.
    p_bossstartpos.clear();
    p_endPos = {};
    engine::GameObject* root = shownSceneRoot();
    const int32_t n = getTotalBossNum();
    if (root) {
        if (engine::GameObject* end = root->findChild("EndPos")) {
            p_endPos = end->transform()->position();
        } else {
            LoggerHelper::Error("guild boss: the scene has no EndPos; the bosses do not walk");
        }
        for (int32_t j = 1; j <= n; ++j) {
            engine::GameObject* start = root->findChild(fmt::format("StartPos_{}", j));
            if (!start) {
                // The later slots have no marker either: their bosses stand at the origin.
                LoggerHelper::ErrorF("guild boss: the scene has no StartPos_{}", j);
                // Stopping at the first gap keeps the marker of slot j at index j - 1. Skipping
                // the gap would move later markers forward and put bosses in the wrong slots.
                break;
            }
            p_bossstartpos.push_back(start->transform()->position());
        }
    }
    createAllBoss();
    startTimer();
    // With all bosses beaten there is no model to wait for, so the scene is ready at once.
    if (m_bosses.empty()) {
        onAllSceneReady();
    }
}

// Creates an entity for each table row whose boss still stands. Rows whose id is not a usable
// number are skipped.
void GuildBossManager::createAllBoss() {
    Proto::guild_boss_proto::Instance().ListItem([this](const Proto::guild_boss_protoItem& row) {
        const auto rowId = Proto::decimalRowId<Proto::guild_boss_proto>(row.id);
        if (!rowId || m_data.getBossIsBeated(*rowId)) {
            return;
        }
        const int32_t id = *rowId;
        auto boss = std::make_unique<GuildBossEntity>();
        boss->initData(id);
        // The raw pointer stays valid after the move, and when the list grows: the vector moves
        // its owning pointers, not the entities. The boss is in the list before Create runs, so
        // anything that happens during creation can find it there.
        GuildBossEntity* raw = boss.get();
        m_bosses.push_back(std::move(boss));
        raw->Create();
    });
}

void GuildBossManager::clearAllBoss() {
    for (auto& boss : m_bosses) {
        boss->Destroy();
    }
    m_bosses.clear();
}

// Brings the bosses into line with new data without rebuilding those that stay, so their models
// need not load again. Outside the boss scene it does nothing.
void GuildBossManager::RefreshGuildBossScene() {
    if (Global::use<SceneManager>().SceneId() != BOSS_SCENE) {
        return;
    }
    // The ids are collected first and erased in a second pass, because erasing from the vector
    // inside the first loop would invalidate its iteration.
    std::vector<int32_t> beaten;
    for (const auto& boss : m_bosses) {
        if (m_data.getBossIsBeated(boss->getProtoId())) {
            beaten.push_back(boss->getProtoId());
        }
    }
    for (int32_t id : beaten) {
        auto it = std::find_if(m_bosses.begin(), m_bosses.end(), [id](const auto& b) { return b->getProtoId() == id; });
        if (it != m_bosses.end()) {
            (*it)->Destroy();
            m_bosses.erase(it);
        }
    }
    Proto::guild_boss_proto::Instance().ListItem([this](const Proto::guild_boss_protoItem& row) {
        const auto rowId = Proto::decimalRowId<Proto::guild_boss_proto>(row.id);
        if (!rowId) {
            return;
        }
        const int32_t id = *rowId;
        const bool shown =
            std::any_of(m_bosses.begin(), m_bosses.end(), [id](const auto& b) { return b->getProtoId() == id; });
        // Adds bosses that stand but have no entity, for example when the current boss has gone
        // back to an earlier order. The test for shown ones prevents a second model of the same
        // boss.
        if (shown || m_data.getBossIsBeated(id)) {
            return;
        }
        auto boss = std::make_unique<GuildBossEntity>();
        boss->initData(id);
        GuildBossEntity* raw = boss.get();
        m_bosses.push_back(std::move(boss));
        raw->Create();
    });
    for (auto& boss : m_bosses) {
        boss->onUpdateMove();
    }
    for (auto& boss : m_bosses) {
        boss->onUpdateState();
    }
}

void GuildBossManager::startTimer() {
    // A timer that is already running is kept, so opening the window again does not start a second
    // one.
    if (m_timer.running()) {
        return;
    }
    m_timer.start([this](int32_t, int32_t) { onUpdate(); }, 0, false, "guild boss");
}

void GuildBossManager::stopTimer() {
    m_timer.stop();
}

void GuildBossManager::onUpdate() {
    if (!p_isLoading) {
        return;
    }
    // One boss still loading keeps the loading screen up. A boss without a model must count as
    // settled too, or the scene would never be reported ready.
    if (std::all_of(m_bosses.begin(), m_bosses.end(), [](const auto& b) { return b->isSettled(); })) {
        onAllSceneReady();
    }
}

// Ends the entry. Clearing p_isLoading stops the checks in onUpdate, so this runs once per entry,
// and the view is moved before the loading screen goes, so that the player does not see the jump.
void GuildBossManager::onAllSceneReady() {
    p_isLoading = false;
    if (GuildBossEntity* cur = getCurrentBoss()) {
        viewPortTo(cur);
    }
    if (hasLoading()) {
        Global::use<LoadingManager>().HideLoading(LT::CHANGE_SCENE);
    }
}

// Null when all bosses are beaten or the current one has no entity. The list owns the result,
// which is valid only until that boss is removed by a refresh or by leaving.
GuildBossEntity* GuildBossManager::getCurrentBoss() {
    if (m_data.p_cur_protoid == 0) {
        return nullptr;
    }
    for (auto& boss : m_bosses) {
        if (boss->getProtoId() == m_data.p_cur_protoid) {
            return boss.get();
        }
    }
    return nullptr;
}

void GuildBossManager::viewPortTo(GuildBossEntity* entity) {
    // A boss whose model failed to load has no node to centre on; the view then stays where it is.
    if (!entity || !entity->p_bossModel || !entity->p_bossModel->p_Node()) {
        return;
    }
    // The boss comes to the screen's centre; the camera keeps its height.
    bringToScreenCentre(m_uiwnd ? UIUtils::componentAt<GuildBossTouch>(m_uiwnd->gameObject(), "TouchArea") : nullptr,
                        *entity->p_bossModel->p_Node());
}

// Computed from the clock at each call, not stored, so a boss moves only when someone asks again
// and sets the position. An id without a row has order 0 and ends up at the origin.
engine::Vector3 GuildBossManager::getBossCurrentPosByBossId(int32_t bossId) const {
    const int32_t order = guildBossOrder(bossId);
    return guildBossPlace(order, p_bossstartpos, p_endPos, m_data.getBossLeftTime(TimeUtils::GetTime()));
}

// Finds the boss whose model object was hit, or null if the object belongs to none of them. As
// with getCurrentBoss, the pointer must not be kept beyond the next change of the list.
GuildBossEntity* GuildBossManager::getBossDataByModel(const engine::GameObject* object) {
    for (auto& boss : m_bosses) {
        if (boss->isMyModel(object)) {
            return boss.get();
        }
    }
    return nullptr;
}

} // namespace kt
