/*
 * Loads, swaps and closes the two heads-up displays and passes calls on to the one that is alive.
 * A mode change enters at changeMainUI, which restyles a present main screen or goes on to
 * openWndUI; that closes what must go, numbers the request and asks for the templates, and the
 * answer arrives in mainLoaded or battleLoaded. Both place the display through placeLoaded, which
 * discards a load its caller reports as stale. The two request counters rise together in
 * openWndUI, so starting either display also cancels a pending load of the other.
 */
#include "features/mainui/UICenterManager.h"

#include "battle/core/BattleTypes.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainCityDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUIWnd.h"
#include "ui/root/UIManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

namespace kt {

using engine::GameObject;

namespace {

constexpr int32_t BATTLE = UIDefine::UITYPE_WNDUI_BATTLE;

// Null entries are skipped because they hold nothing to hand back, so a list that loaded only in
// part can be passed whole.
void releaseAll(const std::vector<AssetObject>& objs) {
    for (const auto& o : objs) {
        if (o) {
            Services<UIAssets>::call("assets", &UIAssets::releaseObject, o.get());
        }
    }
}

// The order is a contract with battleLoaded, which reads the loaded list by position: the display
// first, then the helper panel, then the chat, and the item cell at the end. ONLINE3V1 gives four
// entries, a guild boss battle three, a type without a panel two.
std::vector<std::string> battleTemplates(int32_t battleType) {
    std::vector<std::string> list = {Global::use<PathManager>().getWndPrefabPath(WndNameDefine::BATTLE_UI).front()};
    auto ui = [](std::string_view name) { return PathManager::getUIPrefabPath(name); };
    // The battle types whose display takes a helper panel, and that panel's template.
    const auto type = static_cast<BattleType>(battleType);
    if (type == BattleType::ONLINE3V1) {
        list.push_back(ui("MutilPlayerIntance/MutilContainer"));
        list.push_back(ui("MainUI/MiniChat"));
    } else if (type == BattleType::GUILDBATTLE_SINGLE || type == BattleType::LEAGUE_WAR) {
        list.push_back(ui("GuildBattle/GuildBattleSingleBattleWnd"));
    } else if (type == BattleType::GUILDBOSS) {
        list.push_back(ui("GuildBoss/GuildBossBattleUIWnd"));
    }
    // Must stay the last entry, whatever is added above: battleLoaded takes the item cell from
    // index n - 1, which is 1 for a plain battle and 3 for ONLINE3V1.
    list.push_back(ui("Item/itemCell"));
    return list;
}

// Gives null both for an empty entry and for an asset that is not a game object, so callers test
// one result for either failure.
GameObject* asGo(const AssetObject& o) {
    return o ? dynamic_cast<GameObject*>(o.get()) : nullptr;
}

} // namespace

void UICenterManager::changeMainUI(int32_t type, Done changeFinCall) {
    // An ignored mode leaves the displays as they are and does not run the callback either, so a
    // caller must not wait on it after passing such a value.
    if (type < UIDefine::UITYPE_MAINUI_MAIN_CITY || type > UIDefine::UITYPE_MAINUI_CAMPKING) {
        return;
    }
    // Tested before the main screen is looked up: a battle replaces a present main screen, whereas
    // the branch below would only ask that screen to change its look.
    if (type == BATTLE) {
        openWndUI(type, std::move(changeFinCall));
        return;
    }
    // Restyling in place needs no load and no new request number. While a battle display loads,
    // this lookup finds nothing, because openWndUI closed the main screen first, and the call
    // falls through to a fresh load.
    if (MainUIWnd* w = getMainWnd()) {
        w->changeType(type, std::move(changeFinCall));
        return;
    }
    openWndUI(type, std::move(changeFinCall));
}

void UICenterManager::openWndUI(int32_t type, Done done) {
    std::vector<std::string> names;
    if (type == BATTLE) {
        closeMainWnd();
        // A battle display already shown goes first, so two never stand side by side.
        closeBattleWnd();
        names = battleTemplates(MainUIHooks::callOr("battle type", &MainUIServices::battleType, 0));
        // The number is copied into the completion below and compared there with the counter. If
        // battle request 1 is still loading when mode 1 is asked for, the counter moves to 2 and
        // the late completion no longer matches.
        const uint64_t request = ++m_battleRequest;
        ++m_mainRequest; // a main screen still loading is no longer wanted
        Services<UIAssets>::call(
            "assets", &UIAssets::getResources, names,
            [this, request, done](const std::vector<AssetObject>& objs) { battleLoaded(request, objs, done); });
        return;
    }
    closeBattleWnd();
    names = Global::use<PathManager>().getWndPrefabPath(WndNameDefine::MAIN_UI);
    const uint64_t request = ++m_mainRequest;
    // The counterpart of the bump in the battle branch: a battle display still loading would
    // otherwise appear beside the main screen asked for here.
    ++m_battleRequest;
    Services<UIAssets>::call(
        "assets", &UIAssets::getResources, names,
        [this, request, type, done](const std::vector<AssetObject>& objs) { mainLoaded(request, objs, type, done); });
}

void UICenterManager::mainLoaded(uint64_t request, const std::vector<AssetObject>& objs, int32_t type, Done done) {
    // A later mode change asked for another display (or another copy of this one) meanwhile.
    GameObject* go = placeLoaded(request == m_mainRequest && !p_mainWnd, objs, WndNameDefine::MAIN_UI, done);
    if (!go) {
        return;
    }
    // The first template is kept for as long as the screen made from it and given back in
    // closeMainWnd; the rest of the list is released in this method.
    m_mainWndPrefab = objs[0];
    auto* wnd = go->AddComponent<MainUIWnd>();
    // Set before the calls below, so that code they reach can already find the screen through
    // getMainWnd.
    p_mainWnd = engine::Ref<MainUIWnd>(wnd);
    // The mini-chat template only stands for the panel; the chat feature builds the panel itself.
    wnd->initMiniChat(objs.size() > 1 ? asGo(objs[1]) : nullptr);
    // The range is valid because placeLoaded returned an object, which it does only for a
    // non-empty list. It comes after initMiniChat, which is still handed one of these templates.
    releaseAll({objs.begin() + 1, objs.end()});
    MainUIHooks::call("world manager", &MainUIServices::MainUIInitFinish);
    LoggerHelper::InfoF("main screen: shown in mode {}", type);
    // The mode is applied last, on a screen that is registered and has its chat, and the callback
    // is handed over with it rather than run here.
    wnd->changeType(type, std::move(done));
}

void UICenterManager::battleLoaded(uint64_t request, const std::vector<AssetObject>& objs, Done done) {
    GameObject* go = placeLoaded(request == m_battleRequest && !m_battleWnd, objs, WndNameDefine::BATTLE_UI, done);
    if (!go) {
        return;
    }
    m_battleWndPrefab = objs[0];
    BattleHud* hud = MainUIHooks::callOr("battle display", &MainUIServices::attachBattleHud, nullptr, *go);
    // With no battle feature to attach a display, a NullBattleHud takes its place, so the code
    // below and the forwards have an object to call and need no special case.
    if (!hud) {
        hud = go->AddComponent<NullBattleHud>();
    }
    m_battleWnd = engine::Ref<BattleHud>(hud);
    // The helpers are copied by the display and released once used.
    auto helper = [&](size_t i) { return i < objs.size() ? asGo(objs[i]) : nullptr; };
    const size_t n = objs.size();
    GameObject* itemCell = helper(n - 1);
    // The position of a helper follows from the list's length: with two entries index 1 is the
    // item cell, so a panel is read only from three entries up and a chat only from four.
    GameObject* panel = n >= 3 ? helper(1) : nullptr;
    GameObject* chat = n >= 4 ? helper(2) : nullptr;
    hud->setHelperWnd(itemCell, panel, chat);
    // Starts at 1 because the first template now belongs to m_battleWndPrefab and is released in
    // closeBattleWnd. Moving this above setHelperWnd would release the helpers before the display
    // has copied them.
    for (size_t i = 1; i < n; ++i) {
        if (objs[i]) {
            Services<UIAssets>::call("assets", &UIAssets::releaseObject, objs[i].get());
        }
    }
    if (done) {
        done();
    }
}

// Takes `done` by reference because only the failing path uses it up here; on success it is left
// untouched for the caller to run once the display is fully set up.
GameObject* UICenterManager::placeLoaded(bool wanted, const std::vector<AssetObject>& objs, std::string_view name,
                                         Done& done) {
    GameObject* tmpl = objs.empty() ? nullptr : asGo(objs[0]);
    GameObject* layer = hud::mainLayer();
    // A stale load is an ordinary event and goes unlogged; the error is for a display that was
    // still wanted and could not be built.
    if (wanted && (!tmpl || !layer)) {
        LoggerHelper::ErrorF("{}: its template did not load or there is no main interface layer", name);
    }
    if (!wanted || !tmpl || !layer) {
        releaseAll(objs);
        // The callback runs although nothing was placed, so that whoever waits for the mode change
        // can go on. A callback that needs the display therefore has to check that it is there.
        if (done) {
            done();
        }
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, layer);
    go->setName(std::string(name));
    return go;
}

// May be called with no main screen. The reference is cleared at once, so getMainWnd answers none
// from here on, and the template is released after the screen was told to go.
void UICenterManager::closeMainWnd() {
    if (MainUIWnd* w = getMainWnd()) {
        w->toDestory();
    }
    p_mainWnd = {};
    hud::releaseAsset(m_mainWndPrefab);
}

void UICenterManager::closeBattleWnd() {
    if (BattleHud* b = getBattleWnd()) {
        b->toDestory();
    }
    m_battleWnd = {};
    hud::releaseAsset(m_battleWndPrefab);
}

// Destruction is first marked and carried out later, so a reference can still lead to a screen on
// its way out. Both the component and its game object are checked, since either can carry the
// mark.
MainUIWnd* UICenterManager::getMainWnd() const {
    MainUIWnd* w = p_mainWnd.get();
    return w && !w->isDestroyPending() && !w->gameObject()->isDestroyPending() ? w : nullptr;
}

BattleHud* UICenterManager::getBattleWnd() const {
    BattleHud* b = m_battleWnd.get();
    return b && !b->isDestroyPending() && !b->gameObject()->isDestroyPending() ? b : nullptr;
}

// 0 cannot be mistaken for a mode, because changeMainUI accepts none below 1.
int32_t UICenterManager::mainMode() const {
    const MainUIWnd* w = getMainWnd();
    return w ? w->m_type : 0;
}

bool UICenterManager::isMainUICollapsed() const {
    const MainUIWnd* w = getMainWnd();
    return w && !w->p_isDisplay;
}

// --- Forwards to the main screen ----------------------------------------------------------------

#define KT_MAIN(call)                                                                                                  \
    if (MainUIWnd* w = getMainWnd()) {                                                                                 \
        w->call;                                                                                                       \
    }

// A forward that finds no main screen drops the call and does not queue it, so a change made
// during loading has to be picked up by the screen some other way or sent again.
void UICenterManager::UpdataTips(const std::string& tipKey, bool all) {
    KT_MAIN(UpdataTips(tipKey, all))
}
void UICenterManager::UpdateBtnVisible(const std::string& tipKey) {
    KT_MAIN(UpdateBtnVisible(tipKey))
}
void UICenterManager::UpdateRankName() {
    KT_MAIN(updateRankName())
}
void UICenterManager::ReupdateShow() {
    KT_MAIN(ReupdateShow())
}
void UICenterManager::onClickWorldMapName(const std::string& name) {
    KT_MAIN(onClickWorldMapName(name))
}
void UICenterManager::onWorldMapTouchMove(engine::Vector2 delta) {
    KT_MAIN(onWorldMapTouchMove(delta))
}
// Acts on the main screen alone, unlike setMainUILayerActive, which switches the layer that both
// displays are placed under.
void UICenterManager::setMainUIVisible(bool visible) {
    KT_MAIN(setVisible(visible))
}
void UICenterManager::clearChatInfo(int32_t channel) {
    KT_MAIN(clearChatInfo(channel))
}
void UICenterManager::onVipLevelChange() {
    KT_MAIN(onVipLevelChange())
}
void UICenterManager::onSceneProgressChange(int32_t fieldId) {
    KT_MAIN(onSceneProgressChange(fieldId))
}
void UICenterManager::onUpdateFieldBoxState(int32_t boxId) {
    KT_MAIN(onUpdateFieldBoxState(boxId))
}
void UICenterManager::flyResCallBack(int32_t id) {
    KT_MAIN(flyResCallBack(id))
}
void UICenterManager::UpdateAchieveFeatureTask() {
    KT_MAIN(UpdateAchieveFeatureTask())
}
void UICenterManager::onSceneClear() {
    KT_MAIN(onSceneClear())
}
void UICenterManager::setMainWorldCameraByBuildingName(const std::string& name) {
    KT_MAIN(setMainWorldCameraByBuildingName(name))
}
void UICenterManager::openWnd(int32_t buildingType, const Args& args) {
    KT_MAIN(openWnd(buildingType, args))
}
void UICenterManager::onSceneMove() {
    KT_MAIN(onSceneMove())
}
void UICenterManager::onCameraPull(bool pulled) {
    KT_MAIN(onCameraPull(pulled))
}
void UICenterManager::cameraReturn(){KT_MAIN(cameraReturn())}

#undef KT_MAIN

engine::Behaviour* UICenterManager::getBuildTouch() const {
    const MainUIWnd* w = getMainWnd();
    return w ? w->getBuildTouch() : nullptr;
}
engine::Behaviour* UICenterManager::getCampTouch() const {
    const MainUIWnd* w = getMainWnd();
    return w ? w->getCampTouch() : nullptr;
}
engine::Behaviour* UICenterManager::getMainTouch() const {
    const MainUIWnd* w = getMainWnd();
    return w ? w->getMainTouch() : nullptr;
}
bool UICenterManager::isChatPanelActive() const {
    const MainUIWnd* w = getMainWnd();
    return w && w->isChatPanelActive();
}
GameObject* UICenterManager::getProgressBoxGuideArea(int32_t boxId) const {
    const MainUIWnd* w = getMainWnd();
    return w ? w->getProgressBoxGuideArea(boxId) : nullptr;
}
// Hands out the game object, despite the name, and comes from the screen's getItemFlyTransform.
GameObject* UICenterManager::getTargetTransformByItemid(int32_t id) const {
    const MainUIWnd* w = getMainWnd();
    return w ? w->getItemFlyTransform(id) : nullptr;
}

// --- Forwards to the battle display -------------------------------------------------------------

#define KT_BATTLE(call)                                                                                                \
    if (BattleHud* b = getBattleWnd()) {                                                                               \
        b->call;                                                                                                       \
    }

// Reaches the display under another name, logicInit. It has an effect only once battleLoaded has
// registered the display, so it belongs after the callback of the mode change.
void UICenterManager::InitBattle(bool isBoss, int32_t wave, int32_t waveCount) {
    KT_BATTLE(logicInit(isBoss, wave, waveCount))
}
void UICenterManager::playSkillCd(int32_t skillId, float cd) {
    KT_BATTLE(playSkillCd(skillId, cd))
}
// The opening cooldown goes to onGameStart and carries no skill id, unlike playSkillCd.
void UICenterManager::firstplaySkillCd(float cd) {
    KT_BATTLE(onGameStart(cd))
}
void UICenterManager::setMultiOffLine(int32_t teamIndex) {
    KT_BATTLE(setMultiOffLine(teamIndex))
}
void UICenterManager::addGuildBossDamage(int64_t damage) {
    KT_BATTLE(addGuildBossDamage(damage))
}
void UICenterManager::onCastSkill(int32_t skillId) {
    KT_BATTLE(onCastSkill(skillId))
}
void UICenterManager::disableSkill(bool forRest) {
    KT_BATTLE(disableSkill(forRest))
}
void UICenterManager::clearWaitCast(int32_t skillId) {
    KT_BATTLE(clearWaitCast(skillId))
}
void UICenterManager::hideAllBattleUIEffect() {
    KT_BATTLE(hideAllBattleUIEffect())
}
void UICenterManager::setBattleLeftTime(int32_t seconds) {
    KT_BATTLE(setBattleLeftTime(seconds))
}
void UICenterManager::setBattleWave(int32_t wave) {
    KT_BATTLE(setBattleWave(wave))
}
void UICenterManager::FlyBattleWave(int32_t wave){KT_BATTLE(FlyBattleWave(wave))}

#undef KT_BATTLE

GameObject* UICenterManager::getKeyBoardBySkillId(int32_t skillId) const {
    BattleHud* b = getBattleWnd();
    return b ? b->getKeyBoardBySkillId(skillId) : nullptr;
}
GameObject* UICenterManager::getSkillWidgetByIndex(int32_t index) const {
    BattleHud* b = getBattleWnd();
    return b ? b->getSkillWidgetByIndex(index) : nullptr;
}

// Works on the parent layer and leaves each display's own state alone, so a display placed while
// the layer is hidden stays out of sight until the layer is shown again.
void UICenterManager::setMainUILayerActive(bool visible) {
    widget::show(hud::mainLayer(), visible);
}

void UICenterManager::TestChangeBuildings() {
    const auto& names = MainCityDefine::BUILDINGS;
    if (names.size() == 0) {
        return;
    }
    // The remainder keeps the index inside the list. With three buildings, index 2 shows the third
    // and stores (2 + 1) % 3 = 0, so the next call starts over.
    const size_t i = static_cast<size_t>(m_testindex) % names.size();
    setMainWorldCameraByBuildingName(std::string(names[i]));
    m_testindex = static_cast<int32_t>((i + 1) % names.size());
}

} // namespace kt
