/*
 * Connects the server's dungeon and soul messages to local state, windows, a 3D scene and battle
 * playback. Requests are thin sends, and their answers come back through the handlers subscribed
 * in the packet, which store state in m_data and then tell whichever windows exist. Entry runs
 * from the status answer through onGoToDunGeon and JoinDunGeonScene to onSceneLoaded and
 * onEnterScene, and the enter answer then starts the camera move. p_isInDunGeon is the gate that
 * scene-bound handlers test, because answers can arrive after the scene was left. Callbacks that
 * may fire later hold a weak reference to the manager and check it first.
 */
#include "features/dungeon/DunGeonManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AchievementDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "features/city/BuildingManager.h"
#include "features/dungeon/DunGeonChallengeWnd.h"
#include "features/dungeon/DunGeonFateWnd.h"
#include "features/dungeon/DunGeonScene.h"
#include "features/dungeon/DunGeonShopWnd.h"
#include "features/dungeon/DunGeonStatisticsWnd.h"
#include "features/dungeon/DunGeonSupport.h"
#include "features/dungeon/DunGeonTopRecordWnd.h"
#include "features/dungeon/DunGeonUIWnd.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemServices.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/SceneEntry.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/TipSources.h"
#include "features/quests/InternalQuestServices.h"
#include "features/world_map/HeadManager.h"
#include "features/world_map/SceneCameraFocus.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/tween/TransformTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneManager.h"

#include <limits>

namespace kt {

namespace {

using LoadType = Module::LoadingDefine::LoadingType;

// Picks out the dungeon's group of achievements when getTipsVisible asks whether a reward can be
// claimed.
constexpr int32_t ACHIEVE_TYPE = static_cast<int32_t>(AchievementDefine::AchievementShowType::DUNGEON);
constexpr auto HADBATTERSOUL = RoleDefine::RoleTipUpdateType::HADBATTERSOUL;
// The largest value of a 16-bit length, 65535. It is compared with a string's size in bytes, not
// in characters.
constexpr size_t MAX_TEXT_BYTES = std::numeric_limits<uint16_t>::max();

// Logs the absence and returns null, so each caller tests the result and leaves the message
// without effect when there is no battle manager.
BattleManager* battle() {
    if (!Global::get<BattleManager>()) {
        LoggerHelper::Error("dungeon: no battle manager; the fight is not shown");
    }
    return Global::get<BattleManager>().get();
}

// Window arguments travel as type-erased values, and this takes the first one back out as a
// message. The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
// empty list and a first entry of another type both end as nullopt. The type must match exactly
// what the opener put in, for instance the dungeon_statistics_s2c wrapped by
// recv_dungeon_statistics_s2c.
template <class M> std::optional<M> messageAt(const Args& list) {
    if (!list.empty()) {
        if (const M* m = std::any_cast<M>(&list[0])) {
            return *m;
        }
    }
    return std::nullopt;
}

// Reads an object by position without running past the end: with three objects, index 2 gives the
// last one and index 3 gives null.
engine::GameObject* further(const std::vector<engine::GameObject*>& objs, size_t i) {
    return objs.size() > i ? objs[i] : nullptr;
}

} // namespace

// Packet.

DunGeonPacket::DunGeonPacket(DunGeonManager* mgr) : ManagerPacket(mgr) {
    // This runs from the manager's own constructor, before m_data is built, since m_data is
    // declared after m_packet. Only the manager's pointer may be taken here; nothing may touch its
    // state yet.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // The three error messages, for the dungeon, the soul mall and the souls, share one
    // subscription helper and have no handler in the manager.
    onErrorTips<qz_net::dungeon_error_s2c, qz_net::soul_mall_error_s2c, qz_net::soul_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_dungeon_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_suspend_fate_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_suspend_fate_reset_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_fate_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_rival_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_refresh_rival_info_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_recv_box_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_add_recved_box_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_statistics_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_declaration_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_battle_data_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_update_can_change_rival_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_change_rival_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_update_last_beaten_index_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_enter_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_suspend_fate_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_refresh_rival_info_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_battle_result_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_day_change_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_check_status_ok_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_update_is_click_dungeon_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_update_reset_times_today_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_reset_dungeon_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_reset_recved_box_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_top_records_s2c);
    m_subs += d->on(m_mgr, &M::recv_dungeon_top_record_video_s2c);
    m_subs += d->on(m_mgr, &M::recv_soul_mall_buy_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_soul_wear_success_s2c);
    // The one-step soul wear's answer is the hero window's own: it redraws the window and its tip
    // once. A second listener here would redraw them twice.
    m_subs += d->on(m_mgr, &M::recv_soul_enhance_success_s2c);
}

// Manager.

DunGeonManager::DunGeonManager() : m_packet(this) {
    // The dungeon's dot on the main screen's shortcut.
    m_tips += TipSources::add(MainUIDefine::DUNGEONTTIP, [] { return Global::use<DunGeonManager>().getTipsVisible(); });
}

DunGeonManager::~DunGeonManager() = default;

// Each registration ties a window name to a layer and to the manager's reference for that window,
// which the handlers test before they talk to it. The opened callbacks turn the untyped objects
// and arguments of an open call into the typed setData of the window.
void registerDunGeonWindows() {
    LayoutWindowCalls<DunGeonUIWnd> ui;
    ui.opened = [](DunGeonUIWnd& wnd, const std::vector<engine::GameObject*>&, const Args&) { wnd.setData(); };
    registerWindow<DunGeonUIWnd>(WndNameDefine::DUNGEON_UI_WND_NAME, WindowLayer::WndBg, &DunGeonManager::m_uiwnd,
                                 std::move(ui));
    LayoutWindowCalls<DunGeonFateWnd> fate;
    fate.opened = [](DunGeonFateWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The object at index 0 is not passed on; the window gets the ones at 1 to 3, with null
        // for each that is missing. The fate data comes from the manager, not from the arguments,
        // so opening this window needs no message.
        wnd.setData(Global::use<DunGeonManager>().data(), further(objs, 1), further(objs, 2), further(objs, 3));
    };
    registerWindow<DunGeonFateWnd>(WndNameDefine::DUNGEON_FATE_WND_NAME, WindowLayer::WndBg, &DunGeonManager::m_fatewnd,
                                   std::move(fate));
    LayoutWindowCalls<DunGeonChallengeWnd> level;
    level.opened = [](DunGeonChallengeWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The rival's message has to be the first argument of the open call. Without it the window
        // receives an empty optional.
        wnd.setData(messageAt<qz_net::dungeon_rival_info_s2c>(list), further(objs, 1));
    };
    registerWindow<DunGeonChallengeWnd>(WndNameDefine::DUNGEON_CHALLENGE_WND_NAME, WindowLayer::Wnd,
                                        &DunGeonManager::m_challengewnd, std::move(level));
    LayoutWindowCalls<DunGeonStatisticsWnd> stats;
    stats.opened = [](DunGeonStatisticsWnd& wnd, const std::vector<engine::GameObject*>&, const Args& list) {
        wnd.setData(messageAt<qz_net::dungeon_statistics_s2c>(list));
    };
    registerWindow<DunGeonStatisticsWnd>(WndNameDefine::DUNGEON_STATISTICS_WND_NAME, WindowLayer::Wnd,
                                         &DunGeonManager::m_statisticswnd, std::move(stats));
    LayoutWindowCalls<DunGeonShopWnd> shop;
    shop.opened = [](DunGeonShopWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        wnd.setData(further(objs, 1));
    };
    registerWindow<DunGeonShopWnd>(WndNameDefine::DUNGEON_SHOP_WND_NAME, WindowLayer::Wnd, &DunGeonManager::m_shopwnd,
                                   std::move(shop));
    LayoutWindowCalls<DunGeonTopRecordWnd> top;
    top.opened = [](DunGeonTopRecordWnd& wnd, const std::vector<engine::GameObject*>&, const Args& list) {
        wnd.setData(messageAt<qz_net::dungeon_top_records_s2c>(list));
    };
    registerWindow<DunGeonTopRecordWnd>(WndNameDefine::DUNGEON_TOP_RECORD_WND_NAME, WindowLayer::Wnd,
                                        &DunGeonManager::m_toprecordwnd, std::move(top));
}

// Requests.

void DunGeonManager::send_dungeon_check_status_c2s() {
    // The ok answer sets the checked flag and goes on to enter the scene, so this request is the
    // first step of the way in.
    sendRequest(qz_net::dungeon_check_status_c2s());
}

void DunGeonManager::send_dungeon_divine_c2s() {
    sendRequest(qz_net::dungeon_divine_c2s());
}

void DunGeonManager::send_dungeon_change_fate_c2s(int32_t cardSlot) {
    sendRequest(qz_net::dungeon_change_fate_c2s(cardSlot));
}

// onEnterScene sends this for a player who already has a confirmed fate. The answer, not the
// request, starts the camera move.
void DunGeonManager::send_dungeon_enter_c2s() {
    sendRequest(qz_net::dungeon_enter_c2s());
}

void DunGeonManager::send_dungeon_change_rival_c2s() {
    sendRequest(qz_net::dungeon_change_rival_c2s());
}

void DunGeonManager::send_dungeon_refresh_rival_info_c2s(int64_t rivalRoleid) {
    sendRequest(qz_net::dungeon_refresh_rival_info_c2s(rivalRoleid));
}

void DunGeonManager::send_dungeon_start_battle_c2s(int64_t rivalRoleid) {
    sendRequest(qz_net::dungeon_start_battle_c2s(rivalRoleid));
}

void DunGeonManager::send_dungeon_recv_box_c2s(int32_t boxId) {
    sendRequest(qz_net::dungeon_recv_box_c2s(boxId));
}

void DunGeonManager::send_dungeon_query_self_info_c2s() {
    sendRequest(qz_net::dungeon_query_self_info_c2s());
}

// The limit is checked before anything is built: 65535 bytes are still sent, 65536 are logged and
// dropped. The caller gets no return value that tells the two apart.
void DunGeonManager::send_dungeon_modify_declaration_c2s(const std::string& declaration) {
    if (declaration.size() > MAX_TEXT_BYTES) {
        LoggerHelper::ErrorF("dungeon: a declaration of {} bytes is longer than a message carries; it is not sent",
                             declaration.size());
        return;
    }
    sendRequest(qz_net::dungeon_modify_declaration_c2s(declaration));
}

void DunGeonManager::send_dungeon_query_statistaics_c2s() {
    sendRequest(qz_net::dungeon_query_statistaics_c2s());
}

void DunGeonManager::send_dungeon_reset_dungeon_c2s() {
    sendRequest(qz_net::dungeon_reset_dungeon_c2s());
}

void DunGeonManager::send_dungeon_query_top_records_c2s() {
    sendRequest(qz_net::dungeon_query_top_records_c2s());
}

void DunGeonManager::send_dungeon_top_record_video_c2s(int64_t videoId) {
    sendRequest(qz_net::dungeon_top_record_video_c2s(videoId));
}

void DunGeonManager::send_soul_wear_c2s(int32_t srcSlot, int32_t field) {
    sendRequest(qz_net::soul_wear_c2s(srcSlot, field));
}

void DunGeonManager::send_soul_one_key_wear_c2s(int64_t heroid) {
    sendRequest(qz_net::soul_one_key_wear_c2s(heroid));
}

void DunGeonManager::send_soul_enhance_c2s(int32_t slot, const std::vector<int32_t>& consumeSlots) {
    sendRequest(qz_net::soul_enhance_c2s(slot, consumeSlots));
}

// Zero and negative counts are raised to one before sending: 0 and -3 both go out as 1, while 5
// stays 5. There is no upper bound here.
void DunGeonManager::send_soul_mall_buy_c2s(int32_t id, int32_t count) {
    // The buy window asks for at least one.
    sendRequest(qz_net::soul_mall_buy_c2s(id, std::max(count, 1)));
}

// Red dots.

bool DunGeonManager::getTipsVisible() const {
    // Nothing is cached: each call asks the quest services about the dungeon's achievement type,
    // with false as the fallback. The dot registered in the constructor reads its state through
    // this method.
    return InternalQuestHooks::callOr("achievements", &InternalQuestServices::achieveHaveCanGetReward, false,
                                      ACHIEVE_TYPE);
}

// Refreshes the three places that show a dot: the main screen's shortcut, the city building and
// the dungeon screen. Each may be absent and is then skipped without affecting the others. Only
// the dungeon screen is given tiptype.
void DunGeonManager::updateTipVisible(int32_t tiptype) {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::DUNGEONTTIP), false);
    }
    if (Global::get<BuildingManager>()) {
        Global::get<BuildingManager>()->updateBuildingTipVisibleByBuildingType(BUILDING_TYPE, 0);
    }
    if (m_uiwnd) {
        m_uiwnd->updateTips(tiptype);
    }
}

// The scene.

void DunGeonManager::onGoToDunGeon() {
    // The null test has to come first, because the second half uses the manager. A missing manager
    // counts as a closed feature, but without the tip that checkandFlyTip may show.
    if (!Global::get<FunctionOpenManager>() ||
        !Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_DUNGEON)) {
        return;
    }
    // Being in the scene already means there is nothing to load. JoinDunGeonScene has no such
    // test, and the day change relies on that to load the same scene again.
    if (Global::use<SceneManager>().SceneId() == SCENE_ID) {
        return;
    }
    JoinDunGeonScene();
}

void DunGeonManager::JoinDunGeonScene() {
    // The loaded callback is kept by the scene entry and may run after this method has returned,
    // so it must not hold a bare this pointer.
    auto self = weakSelf(this);
    SceneEntry entry;
    entry.what = "dungeon";
    entry.sceneId = SCENE_ID;
    entry.loaded = [self] {
        if (self) {
            self->onSceneLoaded();
        }
    };
    enterScene(std::move(entry));
}

void DunGeonManager::onSceneLoaded() {
    // Set before any enter step, because the handlers for the enter answer and the rival's model
    // do nothing while it is false.
    p_isInDunGeon = true;
    // The flag is cleared before the dialog is shown, so one day change gives one notice.
    // onEnterScene then runs from the dialog's button rather than from here, which keeps the enter
    // request and the windows back until the player has confirmed.
    if (p_ischangeday) {
        p_ischangeday = false;
        auto self = weakSelf(this);
        showDayChangeTip([self] {
            if (self) {
                self->onEnterScene();
            }
        });
    } else {
        onEnterScene();
    }
    // These last steps stand outside the branch, so the scene change is announced and the loading
    // screen hidden whether or not a day change notice is up.
    if (Global::get<WorldManager>()) {
        Global::get<WorldManager>()->callSceneChangedFunc();
    }
    Global::use<LoadingManager>().HideLoading(LoadType::CHANGE_SCENE);
}

// A dialog with a single button, whose result is ignored: pressing it runs the continuation. The
// dialog keeps that function, so callers pass one that checks whether the manager still exists.
void DunGeonManager::showDayChangeTip(std::function<void()> then) {
    DialogArgs args;
    args.info = UIUtils::lanStr("DUNGEON_DAY_CHANGE_TIP_STR");
    args.showBtnType = DialogShowBtnType::ONE;
    args.btnMidFunc = [then = std::move(then)](MessageResult) { then(); };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

// A confirmed fate decides the way in. With one, the dungeon screen opens at once and the enter
// request goes out; without one, only the fate window opens and no enter request is sent from
// here.
void DunGeonManager::onEnterScene() {
    if (m_data.getIsHadSureFate()) {
        Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_UI_WND_NAME, {});
        send_dungeon_enter_c2s();
    } else {
        Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_FATE_WND_NAME, {});
    }
}

engine::GameObject* DunGeonManager::sceneRoot() const {
    return shownSceneRoot();
}

// Returns null both when no scene root is shown and when the root has no child of that name, with
// the same log line for either. Callers have to handle null.
engine::GameObject* DunGeonManager::sceneAnchor(std::string_view name) const {
    engine::GameObject* root = sceneRoot();
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    if (!t) {
        LoggerHelper::ErrorF("dungeon: the scene has no anchor {}", name);
        return nullptr;
    }
    return t->gameObject();
}

void DunGeonManager::playCameraEnterAction() {
    engine::Camera* cam = dunGeonWorldCamera();
    engine::GameObject* start = sceneAnchor("camerastart");
    engine::GameObject* end = sceneAnchor("cameraend");
    // Taking a new number makes the end of every earlier move stale. If one move holds 5 and a
    // second starts with 6, the first one's end finds 6 and returns, so only the second clears the
    // moving flag and creates the head.
    const uint64_t serial = ++m_cameraSerial;
    auto self = weakSelf(this);
    auto ended = [self, serial] {
        if (!self || self->m_cameraSerial != serial) {
            return;
        }
        self->m_cameraMoving = false;
        // The rival's head waits for the camera to arrive. If no rival model exists at that
        // moment, no head is created here.
        if (self->m_levelEntity) {
            self->m_levelEntity->CreateHead();
        }
        if (self->m_notifyResult) {
            // The held message is copied and the slot emptied before the handler runs, because
            // that handler may write to m_notifyResult itself. Passing a reference into the slot
            // would leave the handler reading from the storage it overwrites or that was just
            // reset.
            const qz_net::dungeon_statistics_s2c held = *self->m_notifyResult;
            self->m_notifyResult.reset();
            self->recv_dungeon_statistics_s2c(held);
        }
    };
    KetravoBehaviour* gs = persistentBehaviour();
    // Without a camera, an anchor or a runner there is no move, yet its end is still carried out
    // directly. Otherwise the rival's head and a held statistics message would wait for an end
    // that never comes.
    if (!cam || !start || !end || !gs) {
        LoggerHelper::Error("dungeon: no camera move into the scene (camera, anchors or runner missing)");
        ended();
        return;
    }
    // The camera jumps to the start anchor first, and the tween then takes it to the end anchor in
    // CAMERA_MOVE_SECONDS, one second. Positions are in world space, angles are local.
    cam->transform()->setPosition(start->transform()->position());
    cam->transform()->setLocalEulerAngles(start->transform()->localEulerAngles());
    // Set before the tween is handed over, so that its end is sure to clear the flag after it was
    // set.
    m_cameraMoving = true;
    gs->StartTween(std::make_shared<CameraTargetMoveTween>(cam, end->transform()->position(),
                                                           end->transform()->localEulerAngles(), CAMERA_MOVE_SECONDS,
                                                           ended, [] { Global::use<HeadManager>().update(); }));
}

// Takes down what belongs to the scene and resets its flags. With isActive false only this
// clearing happens; with true the player is also sent back to the main city, provided a world
// manager exists.
void DunGeonManager::leaveDunGeonScene(bool isActive) {
    Global::use<HeadManager>().disposeAll();
    ClearModel();
    p_isInDunGeon = false;
    // A statistics message still waiting for a camera move is dropped on leaving; one that arrives
    // later is held afresh for the next entry.
    m_notifyResult.reset();
    m_data.p_ishadcheck = false;
    // The new number cuts off a move still running: its end returns early and can neither create a
    // head nor open a window after the scene is gone. As that end no longer clears the moving
    // flag, the next line does.
    ++m_cameraSerial;
    m_cameraMoving = false;
    if (isActive && Global::get<WorldManager>()) {
        Global::get<WorldManager>()->backToMainCity(true);
    }
}

// The outcome of the fight is ignored, so a win and a loss load the scene alike. It goes straight
// to JoinDunGeonScene, past the feature and scene tests of onGoToDunGeon.
void DunGeonManager::onBackFromBattle(bool) {
    JoinDunGeonScene();
    p_ischangeday = false;
}

void DunGeonManager::CreateLevelModel(const qz_net::dungeon_rival_info_s2c& data) {
    // The rival's message can arrive after the player has left, and a model must not be built
    // then.
    if (!p_isInDunGeon) {
        return;
    }
    // The former rival goes first, so the manager holds at most one level model at a time.
    ClearModel();
    m_levelEntity = std::make_shared<DunGeonLevelEntity>(data);
    m_levelEntity->Create();
}

// Does nothing when there is no model, so it can be called at any time. Destroy is called
// explicitly because the entity is shared: dropping this pointer alone would not end it while
// someone else holds another.
void DunGeonManager::ClearModel() {
    if (m_levelEntity) {
        m_levelEntity->Destroy();
        m_levelEntity.reset();
    }
}

// Finds the level entity behind an object in the scene, or null if the object is not part of it.
// The manager keeps ownership; the pointer should not be stored, as the next rival or leaving the
// scene drops the entity.
DunGeonLevelEntity* DunGeonManager::getLevelDataByModel(const engine::GameObject* go) const {
    return m_levelEntity && m_levelEntity->isMyModel(go) ? m_levelEntity.get() : nullptr;
}

// Falls back to the origin when the anchor is missing, which sceneAnchor has then already logged.
engine::Vector3 DunGeonManager::getModelPos() const {
    engine::GameObject* pos = sceneAnchor("LevelPos");
    return pos ? pos->transform()->position() : engine::Vector3::zero();
}

engine::Vector3 DunGeonManager::getModelRotation() const {
    engine::GameObject* pos = sceneAnchor("LevelPos");
    return pos ? pos->transform()->localEulerAngles() : engine::Vector3::zero();
}

// Handlers.

void DunGeonManager::recv_dungeon_init_s2c(const qz_net::dungeon_init_s2c& msg) {
    m_data.initData(msg);
}

void DunGeonManager::recv_dungeon_reinit_s2c(const qz_net::dungeon_reinit_s2c& msg) {
    m_data.reinitData(msg);
}

void DunGeonManager::recv_dungeon_update_s2c(const qz_net::dungeon_update_s2c& msg) {
    m_data.updateData(msg);
}

void DunGeonManager::recv_dungeon_suspend_fate_s2c(const qz_net::dungeon_suspend_fate_s2c& msg) {
    m_data.updateSuspendFate(msg.suspend_fate);
    // The window can exist before it is set up. In that case only the stored fate changes here,
    // since showing the fate needs the card index the window has chosen.
    if (m_fatewnd && m_fatewnd->hasSetUp()) {
        m_fatewnd->changeToFateShow(m_fatewnd->m_chooseindex, msg.suspend_fate, false);
    }
}

// Only the window is told; m_data is not changed by this message. The card-use window is hidden
// even when there is no fate window.
void DunGeonManager::recv_dungeon_suspend_fate_reset_s2c(const qz_net::dungeon_suspend_fate_reset_s2c& msg) {
    if (m_fatewnd) {
        m_fatewnd->onResetSuspendFate(msg.suspend_fate);
    }
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
}

void DunGeonManager::recv_dungeon_fate_update_s2c(const qz_net::dungeon_fate_update_s2c& msg) {
    m_data.updateFate(msg.fate);
}

void DunGeonManager::recv_dungeon_rival_info_s2c(const qz_net::dungeon_rival_info_s2c& msg) {
    CreateLevelModel(msg);
}

// The two targets are independent: the model is refreshed only inside the scene, the challenge
// window whenever it exists.
void DunGeonManager::recv_dungeon_refresh_rival_info_s2c(const qz_net::dungeon_refresh_rival_info_s2c& msg) {
    if (p_isInDunGeon && m_levelEntity) {
        m_levelEntity->refreshData(msg);
    }
    if (m_challengewnd) {
        m_challengewnd->onReFreshData(msg);
    }
}

// Shows the rewards and closes the box preview. That the box was taken is recorded separately, by
// the message that adds its id.
void DunGeonManager::recv_dungeon_recv_box_success_s2c(const qz_net::dungeon_recv_box_success_s2c& msg) {
    openRewardWnd(msg.rewards);
    Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME, {});
}

void DunGeonManager::recv_dungeon_add_recved_box_s2c(const qz_net::dungeon_add_recved_box_s2c& msg) {
    // The id is stored before the screen is told, so anything the screen then asks the manager
    // about this box already gets the new answer.
    m_data.addBoxId(msg.box_id);
    if (m_uiwnd) {
        m_uiwnd->onBoxStateChange(msg.box_id);
    }
}

void DunGeonManager::recv_dungeon_statistics_s2c(const qz_net::dungeon_statistics_s2c& msg) {
    // Inside the scene the window opens at once, even while the camera is moving.
    if (p_isInDunGeon) {
        Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_STATISTICS_WND_NAME, Args{msg});
        return;
    }
    // Outside the scene the window waits for the end of the next camera move into it.
    m_notifyResult = msg;
}

void DunGeonManager::recv_dungeon_declaration_update_s2c(const qz_net::dungeon_declaration_update_s2c& msg) {
    if (m_statisticswnd) {
        m_statisticswnd->onSignChangeSuccess(msg.declaration);
    }
}

void DunGeonManager::recv_dungeon_battle_data_s2c(const qz_net::dungeon_battle_data_s2c& msg) {
    // The server has already fought the battle; its data is played back as a replay. Top record
    // videos take the same path.
    if (auto* b = battle()) {
        b->createReplyFromServer(msg.data.instance_protoid, msg.data, BattleType::DUNGEON, 1,
                                 ReplayType::SERVER_REPLAY);
    }
}

void DunGeonManager::recv_dungeon_update_can_change_rival_s2c(const qz_net::dungeon_update_can_change_rival_s2c& msg) {
    m_data.updateCanChangeRival(msg.can_change_rival_times);
}

void DunGeonManager::recv_dungeon_change_rival_success_s2c(const qz_net::dungeon_change_rival_success_s2c&) {
    if (p_isInDunGeon && m_levelEntity) {
        m_levelEntity->onChangeRoleSuccess();
    }
}

void DunGeonManager::recv_dungeon_update_last_beaten_index_s2c(
    const qz_net::dungeon_update_last_beaten_index_s2c& msg) {
    // Stored first, so the progress is redrawn from the new index. getIsPassedAll compares the
    // same index with the number of levels.
    m_data.updateLastBeatenIndex(msg.last_beaten_index);
    if (m_uiwnd) {
        m_uiwnd->onUpdateProgress();
    }
}

void DunGeonManager::recv_dungeon_enter_s2c(const qz_net::dungeon_enter_s2c&) {
    // The player may have gone home before the answer came: the city gets neither the ladder's
    // camera move nor its screen.
    if (!p_isInDunGeon) {
        LoggerHelper::Info("dungeon: the enter answer came after the ladder was left; nothing is shown");
        return;
    }
    Global::use<PopWindowManager>().hide(WndNameDefine::DUNGEON_FATE_WND_NAME, {});
    playCameraEnterAction();
    // There are two ways to get here. With a fate confirmed on arrival, onEnterScene has already
    // opened this screen; coming from the fate window, it may not be open yet. The test keeps it
    // from being opened twice.
    if (!Global::use<PopWindowManager>().isOpen(WndNameDefine::DUNGEON_UI_WND_NAME)) {
        Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_UI_WND_NAME, {});
    }
}

void DunGeonManager::recv_dungeon_suspend_fate_update_s2c(const qz_net::dungeon_suspend_fate_update_s2c& msg) {
    // Only the stored value changes; unlike recv_dungeon_suspend_fate_s2c, this does not make the
    // fate window show the fate.
    m_data.updateSuspendFate(msg.suspend_fate);
}

void DunGeonManager::recv_dungeon_refresh_rival_info_success_s2c(
    const qz_net::dungeon_refresh_rival_info_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("DUNGEON_REFRESH_RIVAL_SUCCESS_TIP");
}

void DunGeonManager::recv_dungeon_battle_result_s2c(const qz_net::dungeon_battle_result_s2c& msg) {
    if (auto* b = battle()) {
        // The handler only borrows the message, so the battle manager is given its own shared
        // copy, which can outlive this call.
        b->onBattleResultRecv(std::make_shared<qz_net::dungeon_battle_result_s2c>(msg), true);
    }
}

void DunGeonManager::recv_dungeon_day_change_s2c(const qz_net::dungeon_day_change_s2c&) {
    if (p_isInDunGeon) {
        auto self = weakSelf(this);
        // Confirming the notice loads the scene again from the start, which brings the player back
        // through onEnterScene and its test for a confirmed fate.
        showDayChangeTip([self] {
            if (self) {
                self->JoinDunGeonScene();
            }
        });
        return;
    }
    // The player may also be in a dungeon fight, away from the scene. Anywhere else the message
    // has no effect here.
    if (Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene() &&
        Global::get<BattleManager>()->p_battleType == BattleType::DUNGEON) {
        p_ischangeday = true;
    }
}

void DunGeonManager::recv_dungeon_check_status_ok_s2c(const qz_net::dungeon_check_status_ok_s2c&) {
    // Stays set even if onGoToDunGeon then refuses or finds the scene already shown; leaving the
    // dungeon clears it.
    m_data.p_ishadcheck = true;
    onGoToDunGeon();
}

void DunGeonManager::recv_dungeon_update_is_click_dungeon_s2c(const qz_net::dungeon_update_is_click_dungeon_s2c& msg) {
    m_data.updateisclickdungeon(msg.is_click_dungeon);
}

void DunGeonManager::recv_dungeon_update_reset_times_today_s2c(
    const qz_net::dungeon_update_reset_times_today_s2c& msg) {
    m_data.updatedungeonResetTimes(msg.reset_times_today);
}

void DunGeonManager::recv_dungeon_reset_dungeon_success_s2c(const qz_net::dungeon_reset_dungeon_success_s2c&) {
    // Gives the notice and redraws the screen. The number of resets used today comes in a message
    // of its own.
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey("DUNGEON_RESET_SUCCESS_STR");
    if (m_uiwnd) {
        m_uiwnd->onResetChange();
    }
}

void DunGeonManager::recv_dungeon_reset_recved_box_s2c(const qz_net::dungeon_reset_recved_box_s2c& msg) {
    // Takes the list of received boxes as a whole, where recv_dungeon_add_recved_box_s2c adds a
    // single id, and so the screen updates all its boxes instead of one.
    m_data.updateBoxs(msg.recved_box);
    if (m_uiwnd) {
        m_uiwnd->onUpdateBoxes();
    }
}

void DunGeonManager::recv_dungeon_top_records_s2c(const qz_net::dungeon_top_records_s2c& msg) {
    // The message itself travels as the window's argument; the manager keeps no copy of the
    // records.
    Global::use<PopWindowManager>().open(WndNameDefine::DUNGEON_TOP_RECORD_WND_NAME, Args{msg});
}

void DunGeonManager::recv_dungeon_top_record_video_s2c(const qz_net::dungeon_top_record_video_s2c& msg) {
    if (auto* b = battle()) {
        b->createReplyFromServer(msg.data.instance_protoid, msg.data, BattleType::DUNGEON, 1,
                                 ReplayType::SERVER_REPLAY);
    }
}

void DunGeonManager::recv_soul_mall_buy_success_s2c(const qz_net::soul_mall_buy_success_s2c& msg) {
    // The rewards and the closing of the buy window do not depend on the shop, which is told only
    // if it exists.
    openRewardWnd(msg.items);
    Global::use<PopWindowManager>().hide(WndNameDefine::BLACKMARKET_MALLSHOP_BUY_WND, {});
    if (m_shopwnd) {
        m_shopwnd->onBuySuccess();
    }
}

void DunGeonManager::recv_soul_wear_success_s2c(const qz_net::soul_wear_success_s2c& msg) {
    // The hero window belongs to the item side and is reached through its hooks. They take a list
    // of slots, so the one slot worn is wrapped in a list of one. The hero's tips are refreshed
    // after that.
    ItemHooks::call("hero window", &ItemServices::updateEquipWnd, std::vector<int32_t>{msg.wear_slot},
                    msg.change_attrs);
    ItemHooks::call("hero tips", &ItemServices::roleUpdateTipVisible, HADBATTERSOUL);
    Global::use<PopWindowManager>().hide(WndNameDefine::UN_EQUIP_WND_NAME, {});
}

void DunGeonManager::recv_soul_enhance_success_s2c(const qz_net::soul_enhance_success_s2c& msg) {
    // The item manager tells the tip, equipment and bag windows, then the hero window.
    Global::use<ItemManager>().onSoulEnhanceSuccess(msg.add_enhance);
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
}

} // namespace kt
