#include "features/mainui/Feature.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "battle/flow/ui/BattleUIWnd.h"
#include "battle/flow/ui/KeyBoard.h"
#include "core/AppServices.h"
#include "core/FeatureSetup.h"
#include "engine/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "features/login/LoginServices.h"
#include "features/mainui/CommonBoxRewardWnd.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/UICenterManager.h"
#include "ui/fly/FlyWordHooks.h"
#include "features/player/GuideTargetFinders.h"
#include "world/WorldServices.h"
#include "world/camera/CameraManager.h"

#include <cmath>

namespace kt::features::mainui {
namespace {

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

// The object of the first collider on the line from the world camera to a point; none when
// nothing stands in the way or there is no world camera.
engine::GameObject* firstHitFromWorldCamera(engine::Vector3 to) {
    engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera();
    if (!cam) {
        return nullptr;
    }
    const engine::Vector3 from = cam->transform()->position();
    const float d = engine::Vector3::Distance(from, to);
    engine::RaycastHit hit;
    if (d <= 0.0f || !engine::Physics::Raycast({from, (to - from) * (1.0f / d)}, hit, d) || !hit.collider) {
        return nullptr;
    }
    return hit.collider->gameObject();
}

// The battle screen lives in the main screen's battle look.
void installBattleScreen() {
    auto& fs = BattleFlowHooks::get();
    fs.changeMainUI = [](int32_t type, std::function<void()> done) {
        Global::use<UICenterManager>().changeMainUI(type, std::move(done));
    };
    fs.initBattleUI = [](bool isBoss, int32_t wave, int32_t maxWave) {
        Global::use<UICenterManager>().InitBattle(isBoss, wave, maxWave);
    };
    fs.setBattleLeftTime = [](int32_t s) { Global::use<UICenterManager>().setBattleLeftTime(s); };
    fs.setBattleWave = [](int32_t wave) { Global::use<UICenterManager>().setBattleWave(wave); };
    fs.flyBattleWave = [](int32_t wave) { Global::use<UICenterManager>().FlyBattleWave(wave); };
    fs.setMultiOffLine = [](int32_t team) { Global::use<UICenterManager>().setMultiOffLine(team); };
    fs.hideAllBattleUIEffect = [] { Global::use<UICenterManager>().hideAllBattleUIEffect(); };
    fs.closeBattleWnd = [] { Global::use<UICenterManager>().closeBattleWnd(); };
    fs.onCastSkill = [](int32_t id) { Global::use<UICenterManager>().onCastSkill(id); };
    fs.playSkillCd = [](int32_t id, int32_t cd) {
        Global::use<UICenterManager>().playSkillCd(id, static_cast<float>(cd));
    };
    fs.clearWaitCast = [](int32_t id) { Global::use<UICenterManager>().clearWaitCast(id); };
    fs.disableSkill = [](bool forever) { Global::use<UICenterManager>().disableSkill(forever); };
    fs.firstplaySkillCd = [](int32_t cd) { Global::use<UICenterManager>().firstplaySkillCd(static_cast<float>(cd)); };
    fs.addGuildBossDamage = [](int64_t damage) { Global::use<UICenterManager>().addGuildBossDamage(damage); };

    auto& mh = MainUIHooks::get();
    mh.attachBattleHud = [](engine::GameObject& go) -> BattleHud* { return go.AddComponent<BattleScreenHud>(); };
    mh.battleType = [] { return static_cast<int32_t>(battleScreen().battleType()); };
    // Plates and tips over the world follow the main camera's lens.
    mh.worldToUI = [](engine::Vector3 world) { return Global::use<CameraManager>().worldToUI(world); };
    mh.lineTestFromWorldCamera = [](engine::Vector3 to) { return firstHitFromWorldCamera(to); };
}

// The main screen hears of the world's scene and camera while it stands; the application quits
// through the game start.
void installWorldHooks() {
    auto& world = World::WorldHooks::get();
    world.onSceneClear = [] {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->onSceneClear();
        }
    };
    world.onSceneMove = [] {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->onSceneMove();
        }
    };
    world.onCameraPull = [](bool isPull) {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->onCameraPull(isPull);
        }
    };
    MainUIHooks::get().exitGame = [](bool proactive) {
        Services<AppServices>::call("exit", &AppServices::exitGame, proactive);
    };
}

// The login and the line-up ask the main screen to re-evaluate its buttons and tips. Entering the
// city, with the main screen's switch to its city mode, belongs to the world map.
void installLoginHooks() {
    auto& hooks = Services<LoginHooks>::get();
    hooks.updateBtnVisible = [](const std::string& tipKey) { Global::use<UICenterManager>().UpdateBtnVisible(tipKey); };
    LineupHooks::get().refreshMainTip = [](const std::string& key) {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->UpdataTips(key, false);
        }
    };
}

// Reward icons fly to their counter on the main screen, which pulses when one arrives; without a
// main screen there is no target and the icons wait.
void installFlyingIconTargets() {
    auto& fly = Services<FlyWordHooks>::get();
    fly.getTargetTransformByItemid = [](int32_t id) -> engine::Transform* {
        engine::GameObject* target =
            Global::get<UICenterManager>() ? Global::get<UICenterManager>()->getTargetTransformByItemid(id) : nullptr;
        return target ? target->transform() : nullptr;
    };
    fly.flyResCallBack = [](int32_t id) {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->flyResCallBack(id);
        }
    };
}

} // namespace

// The tutorial's targets on the battle screen's skill buttons (by index) and on the field bar's
// progress boxes (by box id).
void installGuideTargets() {
    using Area = GuideTargets::AreaType;
    static engine::Connections targets;
    targets = {};
    targets += GuideTargets::add(Area::BATTLE_UI, [](const std::string& p) -> engine::GameObject* {
        const auto index = guide_targets::idOf(p);
        const auto center = Global::get<UICenterManager>();
        return index && center ? center->getSkillWidgetByIndex(*index) : nullptr;
    });
    targets += GuideTargets::add(Area::SCENE_PROGRESS_BOX, [](const std::string& p) -> engine::GameObject* {
        const auto box = guide_targets::idOf(p);
        const auto center = Global::get<UICenterManager>();
        return box && center ? center->getProgressBoxGuideArea(*box) : nullptr;
    });
}

void registerFeature(FeatureSetup& setup) {
    setup.manager<UICenterManager>();
    setup.provides([] {
        installMainUIServices();
        installBoxRewardWindows();
        installBattleScreen();
        installLoginHooks();
        installWorldHooks();
        installFlyingIconTargets();
    });
    setup.provides(installGuideTargets);
}

} // namespace kt::features::mainui
