#include "launcher/BattleWiring.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleLayout.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleTipHooks.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/WorldObjectsManager.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "core/preload/PreloadManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableLoadServices.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ChatDefine.h"
#include "defs/GuideDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/SettingDefine.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/guide/GuideManager.h"
#include "features/items/BaseItem.h"
#include "features/items/CheckOtherManager.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoadingWnd.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/PlayerServices.h"
#include "features/settings/SettingManager.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "ui/fly/FlyWordHooks.h"
#include "world/action/ActionController.h"
#include "world/objects/GOBase.h"
#include "world/scene/SceneManager.h"

#include <cmath>
#include <memory>
#include <string>

namespace kt {
namespace {

using LT = Module::LoadingDefine::LoadingType;

// The battle maps' layouts, read once from the content at the first start; none until then.
std::shared_ptr<const BattleLayouts>& battleLayouts() {
    static std::shared_ptr<const BattleLayouts> layouts;
    return layouts;
}

void loadBattleLayouts() {
    if (battleLayouts()) {
        return;
    }
    const std::string path(BattleLayouts::CONTENT_PATH);
    Services<TableLoadServices>::call(
        "battle layouts", &TableLoadServices::loadText, path, [path](std::optional<std::string> text) {
            if (!text) {
                LoggerHelper::ErrorF("battle: {} could not be read", path);
                return;
            }
            auto parsed = BattleLayouts::parse(*text);
            Services<TableLoadServices>::call("battle layouts", &TableLoadServices::releaseAsset, path);
            if (!parsed) {
                LoggerHelper::ErrorF("battle: {}: {}", path, parsed.error().message);
                return;
            }
            battleLayouts() = std::make_shared<const BattleLayouts>(std::move(*parsed));
        });
}

// The world object that shows a battle unit; none while it has none.
std::shared_ptr<World::GOBase> worldObjectOf(const BattleBaseController& unit) {
    if (!unit.p_creature || !Global::worldObjectsMgr) {
        return nullptr;
    }
    return Global::worldObjectsMgr->getObjectInWorldOrCreating(unit.id());
}

void installScenarioHooks() {
    auto& h = ScenarioHooks::get();
    // The map content of the scene the battle loaded: the points a script names lie below it.
    h.battleRoot = []() -> engine::GameObject* {
        if (!Global::battleMgr || !Global::battleMgr->IsInbattleScene() || !Global::sceneMgr) {
            return nullptr;
        }
        return Global::sceneMgr->prefabRoot();
    };
    h.unitModel = [](const BattleBaseController& unit) -> std::shared_ptr<World::BaseModel> {
        auto object = worldObjectOf(unit);
        return object ? object->p_Model : nullptr;
    };
    // A world object without a running animation controller would never report the end, and the
    // script would wait for good: the simulation's own unit plays it then.
    h.unitAction = [](const BattleBaseController& unit, const std::string& action, std::function<void()> onEnd) {
        auto creature = std::dynamic_pointer_cast<World::GOBaseCreature>(worldObjectOf(unit));
        if (!creature || !creature->getCurController()) {
            static const ScenarioHost fallback = ScenarioHost::standIns();
            fallback.unitAction(unit, action, std::move(onEnd));
            return;
        }
        ActionController::FinCall fin;
        if (onEnd) {
            fin = [onEnd = std::move(onEnd)](const std::string&) { onEnd(); };
        }
        creature->setAction(action, std::move(fin), 1.0f, false, ActionController::NO_DURATION, 1.0f);
    };
    h.scenarioShow = [] {
        if (Global::battleMgr) {
            Global::battleMgr->scenarioShow();
        }
    };
    h.playUnitSound = [](const BattleBaseController& unit, const std::string& sound) {
        if (auto object = worldObjectOf(unit)) {
            object->playSkillSound(sound, false);
        }
    };
    // Without a tutorial the dialogue is never shown; the script goes on at once.
    h.triggerGuide = [](int32_t arg, std::function<void()> finish) {
        if (!Global::guideMgr) {
            if (finish) {
                finish();
            }
            return;
        }
        Global::guideMgr->TriggerEvent(Module::GuideDefine::GuideTriggerType::Scenario, std::move(finish), Args{arg});
    };
}

// Skill tips name attributes and write their changes as the item texts do.
void installBattleTips() {
    auto& t = Services<BattleTipHooks>::get();
    t.getAttrOnlyStr = [](int32_t key) { return ItemUtil::getAttrOnlyStr(key); };
    t.isPercentEffectKey = [](int32_t key) { return ItemUtil::isPercentEffectKey(key); };
    t.getAttrEffectStr = [](int32_t key, int64_t value) { return ItemUtil::getAttrEffectStr(key, value); };
}

void installFlowServices() {
    auto& fs = Services<BattleFlowServices>::get();
    // Made anew for each battle, so a battle after a table reload reads the reloaded rows.
    fs.battleTables = [] { return std::make_shared<const BattleTables>(BattleTables::fromLoaded()); };
    fs.mapLayout = [](int32_t mapId) -> std::optional<MapLayout> {
        const auto& layouts = battleLayouts();
        const MapLayout* layout = layouts ? layouts->find(mapId) : nullptr;
        return layout ? std::optional<MapLayout>(*layout) : std::nullopt;
    };

    fs.showLoading = [](int32_t type, int32_t arg) {
        if (Global::loadingMgr) {
            Global::loadingMgr->ShowLoading(static_cast<LT>(type), Args{arg});
        }
    };
    fs.setLoadingPercent = [](int32_t percent) {
        if (Global::loadingMgr) {
            Global::loadingMgr->setPercent(percent);
        }
    };
    fs.showLoadingBar = [](bool shown) {
        if (LoadingWnd* wnd = Global::loadingMgr ? Global::loadingMgr->getWnd() : nullptr) {
            wnd->showPar(shown);
        }
    };
    fs.hideLoading = [](int32_t type) {
        if (Global::loadingMgr) {
            Global::loadingMgr->HideLoading(static_cast<LT>(type));
        }
    };
    fs.showLoadTransfer = [] {
        if (Global::loadingMgr) {
            Global::loadingMgr->ShowLoadTransfer();
        }
    };
    fs.hideLoadingTransfer = [] {
        if (Global::loadingMgr) {
            Global::loadingMgr->HideLoadingTransfer();
        }
    };
    fs.removeLoadingTransfer = [] {
        if (Global::loadingMgr) {
            Global::loadingMgr->removeLoadingTransfer();
        }
    };

    // A map that does not load still ends the wait; the missing layout then turns the battle back.
    fs.showScene = [](int32_t mapId, std::function<void(int32_t)> progress, std::function<void()> done) {
        if (!Global::sceneMgr) {
            LoggerHelper::ErrorF("battle: no scene manager; map {} is not shown", mapId);
            if (done) {
                done();
            }
            return;
        }
        Global::sceneMgr->showScene(
            mapId,
            [mapId, done = std::move(done)](bool loaded) {
                if (!loaded) {
                    LoggerHelper::ErrorF("battle: map {} did not load", mapId);
                }
                if (done) {
                    done();
                }
            },
            std::move(progress));
    };
    fs.purgeBaseResources = [] {
        if (AssetManager* assets = AssetManager::Instance()) {
            assets->purgeBaseResources();
        }
    };
    fs.currentSceneId = [] { return Global::sceneMgr ? Global::sceneMgr->SceneId() : 0; };

    fs.preloadSkillSound = [](const std::string& name) {
        if (Global::soundMgr) {
            Global::soundMgr->preloadSkillSound(name);
        }
    };
    fs.playSceneSound = [](const std::string& name) {
        if (Global::soundMgr) {
            Global::soundMgr->playSceneSound(name, false);
        }
    };

    fs.guideTrigger = [](int32_t event, int32_t value) {
        if (Global::guideMgr) {
            Global::guideMgr->TriggerEvent(static_cast<Module::GuideDefine::GuideTriggerType>(event), Args{value});
        }
    };
    fs.stopGuide = [] {
        if (Global::guideMgr) {
            Global::guideMgr->stopGuide();
        }
    };

    fs.playerRoleId = []() -> int64_t {
        return Global::mainCharMgr ? Global::mainCharMgr->getAttrValueInt64(AttrKeyDefine::ATTR_ID) : 0;
    };

    // The inspection service remembers the field a fight against another player started from.
    auto& ls = Services<BattleLeaveServices>::get();
    ls.checkOtherFieldId = [] { return Global::checkotherMgr ? Global::checkotherMgr->getFiledId() : 0; };
    ls.onPKBack = [] {
        if (Global::checkotherMgr) {
            Global::checkotherMgr->onPKBack();
        }
    };

    auto inBattleScene = [] { return Global::battleMgr && Global::battleMgr->IsInbattleScene(); };
    Services<PlayerServices>::get().isInbattleScene = inBattleScene;
    Services<FlyWordHooks>::get().isInbattleScene = inBattleScene;
}

// The coordinator's battle display: the battle screen added to the same copy of the layout, every
// call passed on to it.
class BattleScreenHud final : public BattleHud {
public:
    void _Awake() override { m_wnd = engine::Ref<BattleUIWnd>(gameObject()->AddComponent<BattleUIWnd>()); }
    void setHelperWnd(engine::GameObject* itemCell, engine::GameObject* panel, engine::GameObject* chat) override {
        if (BattleUIWnd* w = wnd()) {
            w->setHelperWnd(itemCell, panel, chat);
        }
    }
    void logicInit(bool isBoss, int32_t wave, int32_t waveCount) override {
        if (BattleUIWnd* w = wnd()) {
            w->logicInit(isBoss, wave, waveCount);
        }
    }
    void playSkillCd(int32_t skillId, float cd) override {
        if (BattleUIWnd* w = wnd()) {
            w->playSkillCd(skillId, ms(cd));
        }
    }
    void onGameStart(float cd) override {
        if (BattleUIWnd* w = wnd()) {
            w->onGameStart(ms(cd));
        }
    }
    void setMultiOffLine(int32_t teamIndex) override {
        if (BattleUIWnd* w = wnd()) {
            w->setMultiOffLine(teamIndex);
        }
    }
    void addGuildBossDamage(int64_t damage) override {
        if (BattleUIWnd* w = wnd()) {
            w->addGuildBossDamage(damage);
        }
    }
    void onCastSkill(int32_t skillId) override {
        if (BattleUIWnd* w = wnd()) {
            w->onCastSkill(skillId);
        }
    }
    void disableSkill(bool forRest) override {
        if (BattleUIWnd* w = wnd()) {
            w->disableSkill(forRest);
        }
    }
    void clearWaitCast(int32_t skillId) override {
        if (BattleUIWnd* w = wnd()) {
            w->clearWaitCast(skillId);
        }
    }
    engine::GameObject* getKeyBoardBySkillId(int32_t skillId) override {
        BattleUIWnd* w = wnd();
        KeyBoard* k = w ? w->getKeyBoardBySkillId(skillId) : nullptr;
        return k ? k->gameObject() : nullptr;
    }
    void hideAllBattleUIEffect() override {
        if (BattleUIWnd* w = wnd()) {
            w->hideAllBattleUIEffect();
        }
    }
    engine::GameObject* getSkillWidgetByIndex(int32_t index) override {
        BattleUIWnd* w = wnd();
        return w ? w->getSkillWidgetByIndex(index) : nullptr;
    }
    void setBattleLeftTime(int32_t seconds) override {
        if (BattleUIWnd* w = wnd()) {
            w->setBattleLeftTime(seconds);
        }
    }
    void setBattleWave(int32_t wave) override {
        if (BattleUIWnd* w = wnd()) {
            w->setBattleWave(wave);
        }
    }
    void FlyBattleWave(int32_t wave) override {
        if (BattleUIWnd* w = wnd()) {
            w->FlyBattleWave(wave);
        }
    }
    void toDestory() override {
        if (BattleUIWnd* w = wnd()) {
            w->toDestory();
        } else {
            BattleHud::toDestory();
        }
    }

private:
    BattleUIWnd* wnd() const { return m_wnd.get(); }
    // The coordinator passes cooldowns as floats; they are whole milliseconds.
    static int32_t ms(float cd) { return std::isfinite(cd) ? static_cast<int32_t>(cd) : 0; }
    engine::Ref<BattleUIWnd> m_wnd;
};

void installBattleScreen() {
    auto& fs = Services<BattleFlowServices>::get();
    fs.changeMainUI = [](int32_t type, std::function<void()> done) {
        uiCenterManager().changeMainUI(type, std::move(done));
    };
    fs.initBattleUI = [](bool isBoss, int32_t wave, int32_t maxWave) {
        uiCenterManager().InitBattle(isBoss, wave, maxWave);
    };
    fs.setBattleLeftTime = [](int32_t s) { uiCenterManager().setBattleLeftTime(s); };
    fs.setBattleWave = [](int32_t wave) { uiCenterManager().setBattleWave(wave); };
    fs.flyBattleWave = [](int32_t wave) { uiCenterManager().FlyBattleWave(wave); };
    fs.setMultiOffLine = [](int32_t team) { uiCenterManager().setMultiOffLine(team); };
    fs.hideAllBattleUIEffect = [] { uiCenterManager().hideAllBattleUIEffect(); };
    fs.closeBattleWnd = [] { uiCenterManager().closeBattleWnd(); };
    fs.onCastSkill = [](int32_t id) { uiCenterManager().onCastSkill(id); };
    fs.playSkillCd = [](int32_t id, int32_t cd) { uiCenterManager().playSkillCd(id, static_cast<float>(cd)); };
    fs.clearWaitCast = [](int32_t id) { uiCenterManager().clearWaitCast(id); };
    fs.disableSkill = [](bool forever) { uiCenterManager().disableSkill(forever); };
    fs.firstplaySkillCd = [](int32_t cd) { uiCenterManager().firstplaySkillCd(static_cast<float>(cd)); };
    fs.addGuildBossDamage = [](int64_t damage) { uiCenterManager().addGuildBossDamage(damage); };
    fs.makePauseWnd = [](engine::GameObject* layout) -> BaseWnd* {
        return layout ? layout->AddComponent<BattlePauseWnd>() : nullptr;
    };
    fs.getAutoBattleOpen = [] { return settingManager().getAutoBattleOpen(); };

    auto& mh = MainUIHooks::get();
    mh.attachBattleHud = [](engine::GameObject& go) -> BattleHud* { return go.AddComponent<BattleScreenHud>(); };
    mh.battleType = [] { return static_cast<int32_t>(battleScreen().battleType()); };

    auto& sh = BattleScreenHooks::get();
    sh.getFuncIsopen = [](int32_t id) { return functionOpenManager().getFuncIsopen(id); };
    sh.checkandFlyTip = [](int32_t id) { return functionOpenManager().checkandFlyTip(id); };
    sh.setAutoBattleTag = [](int32_t tag) {
        settingManager().setAutoBattleTag(static_cast<SettingDefine::SettingOpenTag>(tag));
    };
    sh.makeItemCell = [](engine::GameObject& cell, int32_t protoId) {
        auto* item = cell.GetOrAddComponent<BaseItem>();
        item->is_needShowCount = false;
        item->is_needShowName = false;
        item->is_needAction = false;
        auto vo = std::make_shared<ItemVo>();
        if (auto st = vo->initDataByProtoId(protoId, 0, 0); !st) {
            LoggerHelper::ErrorF("battle boost: item {} cannot be shown: {}", protoId, st.error().message);
        }
        item->SetData(vo);
    };
    sh.attachMiniChat = [](engine::GameObject& node, int32_t channel) {
        auto* panel = node.GetOrAddComponent<ChatMiniPanel>();
        panel->init(0, 0, static_cast<ChatChannelType>(channel), true);
    };
}

} // namespace

void wireBattleFlow() {
    GameHook::setFiller<WorldObjectsManager>();
    GameHook::setFiller<PreloadManager>();
    GameHook::setFiller<BattleManager>();
    installBattlePreloadWiring();
    installScenarioHooks();
    installBattleTips();
    installFlowServices();
    installBattleScreen();
    GameStart::addStartStep([](bool) { loadBattleLayouts(); });
}

} // namespace kt
