/*
 * Runs the battle screen from two independent inputs: setHelperWnd() stores the templates and
 * looks up the widgets, logicInit() brings the wave values, and initUI() then assembles
 * everything. Later calls from the battle change the widgets directly, guarded by m_built or by
 * lookups that find nothing before the build. Clicks go the other way, to the battle view and the
 * service hooks. Skill buttons live in a map keyed by skill id, and the boss head is fed by a
 * listener on the boss's HP. The battle type decides which panel is added and whether skills and
 * the auto switch are offered.
 */
#include "battle/flow/ui/BattleUIWnd.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "battle/flow/ui/ScreenParts.h"
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ChatDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyTweens.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UIButton;
using engine::ui::UILabel;
using engine::ui::UISprite;

constexpr const char* SKILL_CELL = "Battle/SkillGo";

// Duel types get no skill buttons in initSkillUI(), and in addHelperPanel() they get the names
// panel and lose the auto switch.
bool isDuel(BattleType t) {
    return t == BattleType::GUILDBATTLE_SINGLE || t == BattleType::LEAGUE_WAR;
}

} // namespace

GameObject* BattleUIWnd::node(std::string_view path) const {
    return gameObject()->findChildExact(path);
}

// Returns null when either the template or the parent is missing, so callers can skip a part that
// the layout or the coordinator did not supply. The copy is switched on explicitly because its
// source may be off, as m_skillgo is after resourceInit().
GameObject* BattleUIWnd::copyUnder(GameObject* tmpl, GameObject* parent) const {
    if (!tmpl || !parent) {
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, parent);
    go->SetActive(true);
    return go;
}

// The holder is made on first use, below the screen's own object, so it goes with the screen.
// Because the holder is inactive, nothing under it shows, whatever the active flag of each copy. A
// null template gives null, which copyUnder() later accepts.
GameObject* BattleUIWnd::keepTemplate(GameObject* tmpl) {
    if (!tmpl) {
        return nullptr;
    }
    if (!m_templates) {
        m_templates = engine::Ref<GameObject>(GameObject::Create("helperTemplates", gameObject()));
        m_templates->SetActive(false);
    }
    return engine::Instantiate(tmpl, m_templates.get());
}

void BattleUIWnd::setHelperWnd(GameObject* itemCell, GameObject* panel, GameObject* chat) {
    // The coordinator releases the templates once handed over, and the screen may be built later:
    // it keeps hidden copies of its own.
    m_itemcellPrefab = engine::Ref<GameObject>(keepTemplate(itemCell));
    // All three copies must be stored before resourceInit(): its templateCame() can build the
    // screen at once if logicInit() came first, and addHelperPanel() reads these members.
    m_helperPrefab = engine::Ref<GameObject>(keepTemplate(panel));
    m_chatPrefab = engine::Ref<GameObject>(keepTemplate(chat));
    if (!templateHasCome()) {
        resourceInit();
    }
    // The tip component is created in resourceInit(), so this has to come after it. The cell
    // template and setHaveData() can reach the tip in either order.
    if (BattleAttrAddTip* tip = m_attraddTip.get()) {
        tip->setItemGo(m_itemcellPrefab.get());
    }
}

// Finds the widgets and puts the state back to its starting values. The battle type is read here
// already, so the battle view must know it before setHelperWnd() is called. Widgets that are not
// found stay null and are checked, or passed to a null-checked helper, where they are used.
void BattleUIWnd::resourceInit() {
    GameObject* root = gameObject();
    m_topLeft = engine::Ref<GameObject>(root->findChild("TopLeft"));
    m_timenode = engine::Ref<GameObject>(root->findChild("TopLeft/timebgsp"));
    m_timeTf = UIUtils::componentAt<UILabel>(root, "TopLeft/timebgsp/timeLb");
    m_wavenode = engine::Ref<GameObject>(root->findChild("TopLeft/wavenode"));
    m_waveLb = UIUtils::componentAt<UILabel>(root, "TopLeft/wavenode/waveLb");
    m_pauseBtn = engine::Ref<GameObject>(root->findChild("TopLeft/pauseBtn"));
    m_autoBtn = UIUtils::componentAt<UIButton>(root, "TopRight/autoBtn");
    m_autoLock = engine::Ref<GameObject>(root->findChild("TopRight/autoBtn/Lock"));
    m_skillgo = engine::Ref<GameObject>(root->findChild("SkillGo"));
    m_bottomRight = engine::Ref<GameObject>(root->findChild("RightBottom"));
    m_skillView = engine::Ref<GameObject>(root->findChild("RightBottom/skill/equipskillview"));
    m_bossHead = engine::Ref<GameObject>(root->findChild("TopLeft/BoosHead"));
    m_bossHpSp = UIUtils::componentAt<UISprite>(root, "TopLeft/BoosHead/HpSp");
    m_bossNameLabel = UIUtils::componentAt<UILabel>(root, "TopLeft/BoosHead/NameLabel");
    m_bossHPLabel = UIUtils::componentAt<UILabel>(root, "TopLeft/BoosHead/HPLabel");
    m_bottomLeft = engine::Ref<GameObject>(root->findChild("LeftBottom"));
    m_waveflynode = engine::Ref<GameObject>(root->findChild("toppanel/wavenode"));
    m_waveflyLb = UIUtils::componentAt<UILabel>(root, "toppanel/wavenode/waveLb");
    // The touch area is looked up for three-against-one battles alone, so in other types the
    // member stays null and the camera drag is not set up.
    if (battleScreen().battleType() == BattleType::ONLINE3V1) {
        m_touchCollider = engine::Ref<GameObject>(root->findChild("touchCollider"));
    }
    widget::show(m_autoLock.get(), false);
    // The template stands for the buttons; only its copies are shown.
    widget::show(m_skillgo.get(), false);

    m_attraddTip = engine::Ref<BattleAttrAddTip>(root->AddComponent<BattleAttrAddTip>());

    m_cellPrefabPath = PathManager::getUIPrefabPath(SKILL_CELL);
    m_keybords.clear();
    m_autoButtonFx = 0;
    m_isAuto = false;
    m_canClickAuto = true;

    if (m_pauseBtn) {
        widget::onClick(m_pauseBtn.get(), this, [](BattleUIWnd& s) { s.onPause(); });
    }
    if (UIButton* b = m_autoBtn.get()) {
        widget::onClick(b->gameObject(), this, [](BattleUIWnd& s) { s.onAuto(); });
    }
    // Hiding has to come before templateCame(): that call may run initUI(), which switches the
    // root on, and hiding afterwards would leave a finished screen invisible.
    root->SetActive(false);
    templateCame();
}

// The values are stored before dataCame(), since that call can build the screen immediately and
// initUI() reads all three.
void BattleUIWnd::logicInit(bool isBoss, int32_t currentwave, int32_t maxwave) {
    m_isBoss = isBoss;
    m_currentwave = currentwave;
    m_maxwave = maxwave;
    dataCame();
}

// Order matters here: the helper panel is added before the auto switch is examined, because
// addHelperPanel() can hide that switch for duels and the guild boss, and autoShown() must see the
// result.
void BattleUIWnd::initUI() {
    if (m_built) {
        return;
    }
    // Set before initSkillUI(), which replays a remembered cooldown through playSkillCd(); with
    // the flag still false, that call would only store the cooldown again.
    m_built = true;
    gameObject()->SetActive(true);
    initSkillUI();
    if (BattleAttrAddTip* tip = m_attraddTip.get()) {
        tip->setHaveData();
    }
    BattleScreenView& view = battleScreen();
    const BattleType type = view.battleType();
    if (type == BattleType::SCENARIO) {
        widget::show(m_timenode.get(), false);
    }
    // A replay or scenario offers no auto switch, except when the battle is look-only: then the
    // switch stays visible so that it can be shown on and locked further down.
    if (!view.isLookOnly() && (view.isReplay() || type == BattleType::SCENARIO)) {
        hideAuto();
    }
    updateBattleWave();
    if (m_isBoss) {
        listenBoss();
    }
    updateBossHead();
    addHelperPanel();
    // With no pause button beside it, the time display is moved to a fixed place of its own.
    if (!view.isCanQuit()) {
        widget::show(m_pauseBtn.get(), false);
        if (GameObject* t = m_timenode.get()) {
            t->transform()->setLocalPosition({-25.0f, 7.0f, 0.0f});
        }
    }
    // Look-only battles force auto on and lock the switch, whatever the player's setting.
    // Otherwise auto starts on only if the feature is unlocked and the stored setting is on; both
    // hooks fall back to false, which leaves it off.
    if (view.isLookOnly() && autoShown()) {
        setSkillAuto(true);
        m_canClickAuto = false;
        widget::show(m_autoLock.get(), true);
    } else if (autoShown() &&
               BattleScreenHooks::callOr("feature unlocks", &BattleScreenServices::getFuncIsopen, false,
                                         FunctionOpenDefine::FUNCTION_OPEN_ID_AUTOSKILL) &&
               BattleFlowHooks::callOr("auto-battle setting", &BattleFlowServices::getAutoBattleOpen, false)) {
        setSkillAuto(true);
    }
}

void BattleUIWnd::initSkillUI() {
    BattleScreenView& view = battleScreen();
    if (isDuel(view.battleType())) {
        widget::show(m_bottomRight.get(), false);
        return;
    }
    // Slots go by position in the list, buttons by skill id: for ids {501, 502} the first button
    // sits in skill_0 and is registered as 501, the second in skill_1 as 502. A missing slot is
    // logged and skipped without shifting the later skills.
    const std::vector<int32_t> ids = view.lordSkillIds();
    GameObject* skillView = m_skillView.get();
    GameObject* tmpl = m_skillgo.get();
    for (size_t i = 0; i < ids.size(); ++i) {
        GameObject* slot = skillView ? skillView->findChildExact("skill_" + std::to_string(i)) : nullptr;
        if (!slot || !tmpl) {
            LoggerHelper::WarningF("battle screen: no slot for skill {} (index {})", ids[i], i);
            continue;
        }
        GameObject* cell = copyUnder(tmpl, slot);
        auto* kb = cell->AddComponent<KeyBoard>();
        kb->initBySkill(ids[i]);
        m_keybords.put(ids[i], engine::Ref<KeyBoard>(kb));
        cell->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        cell->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // A cooldown that arrived before the build is played now that the buttons exist. The flag is
    // cleared so it plays once.
    if (m_hadPlay) {
        m_hadPlay = false;
        playSkillCd(0, m_hadPlayCdTime);
    }
}

// Adds the panel of the battle type; types not named here get none and m_helperWnd stays null. A
// missing panel template skips only the panel: the other steps of the branch, such as hiding the
// auto switch, still run.
void BattleUIWnd::addHelperPanel() {
    BattleScreenView& view = battleScreen();
    const BattleType type = view.battleType();
    GameObject* topLeft = m_topLeft.get();
    if (type == BattleType::ONLINE3V1) {
        if (GameObject* go = copyUnder(m_helperPrefab.get(), topLeft)) {
            m_helperWnd = engine::Ref<BattleHelperWnd>(go->AddComponent<MultiBattleWnd>());
        }
        if (GameObject* chat = copyUnder(m_chatPrefab.get(), m_bottomLeft.get())) {
            chat->transform()->setLocalPosition({-23.0f, 140.0f, 0.0f});
            BattleScreenHooks::call("mini chat", &BattleScreenServices::attachMiniChat, *chat,
                                    static_cast<int32_t>(ChatChannelType::TEAM));
        }
        if (GameObject* touch = m_touchCollider.get()) {
            touch->SetActive(true);
            // The node may already carry the touch component from the layout, so an existing one
            // is reused. The camera then starts at the place of the player's own team.
            auto* t = touch->GetOrAddComponent<MultiInstanceUITouch>();
            t->setCameraPos(view.lordTeamIndex());
        }
    } else if (isDuel(type)) {
        if (GameObject* go = copyUnder(m_helperPrefab.get(), topLeft)) {
            go->transform()->setLocalPosition({510.0f, 0.0f, 0.0f});
            auto* w = go->AddComponent<GuildBattleSingleWnd>();
            m_helperWnd = engine::Ref<BattleHelperWnd>(w);
            const auto names = BattleScreenHooks::call("duel names", &BattleScreenServices::duelNames, type);
            w->setName(names.first, names.second);
        }
        hideAuto();
    } else if (type == BattleType::GUILDBOSS) {
        if (GameObject* go = copyUnder(m_helperPrefab.get(), topLeft)) {
            go->transform()->setLocalPosition({514.0f, -271.0f, 0.0f});
            m_helperWnd = engine::Ref<BattleHelperWnd>(go->AddComponent<GuildBossBattleWnd>());
        }
        hideAuto();
    }
}

// Hides the switch and also blocks onAuto(). Since autoShown() is false afterwards, initUI() will
// not turn auto on either.
void BattleUIWnd::hideAuto() {
    if (UIButton* b = m_autoBtn.get()) {
        b->gameObject()->SetActive(false);
    }
    m_canClickAuto = false;
}

bool BattleUIWnd::autoShown() const {
    const UIButton* b = m_autoBtn.get();
    return b && b->gameObject()->activeSelf();
}

void BattleUIWnd::updateBattleWave() {
    GameObject* n = m_wavenode.get();
    if (!n) {
        return;
    }
    // A battle with a single wave needs no counter; with 5 waves, the third one passes "3" and "5"
    // to the text.
    if (m_maxwave <= 1) {
        n->SetActive(false);
        return;
    }
    n->SetActive(true);
    if (UILabel* lb = m_waveLb.get()) {
        lb->setText(
            UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR", {std::to_string(m_currentwave), std::to_string(m_maxwave)}));
    }
}

// Can run once per boss wave, so the previous listener is removed first; otherwise listeners would
// pile up and a former boss could still move the bar. With no boss data, nothing is followed.
void BattleUIWnd::listenBoss() {
    stopBoss();
    World::BaseDataPtr boss = battleScreen().bossData();
    if (!boss) {
        return;
    }
    boss->addUpdateListener(AttrKeyDefine::ATTR_HP, World::AttrListener::of(this, &BattleUIWnd::updateBoss));
    m_bossData = boss;
}

// The listener is rebuilt from the same object and method as in listenBoss(), which is how the
// boss's data finds the entry to remove. The pointer is weak, so a boss already gone is just
// forgotten, and a second call does nothing.
void BattleUIWnd::stopBoss() {
    if (auto old = m_bossData.lock()) {
        old->removeUpdateListener(AttrKeyDefine::ATTR_HP, World::AttrListener::of(this, &BattleUIWnd::updateBoss));
    }
    m_bossData.reset();
}

void BattleUIWnd::updateBossHead() {
    widget::show(m_bossHead.get(), m_isBoss);
    if (!m_isBoss) {
        return;
    }
    World::BaseDataPtr boss = battleScreen().bossData();
    if (!boss) {
        return;
    }
    if (UILabel* name = m_bossNameLabel.get()) {
        name->setText(boss->getValueString(AttrKeyDefine::ATTR_NAME).value_or(std::string()));
    }
    // The maximum fills both halves of the label, so 5000 gives "5000/5000". Current HP is written
    // by updateBoss() when the value changes.
    const std::string max = std::to_string(boss->getValueInt64(AttrKeyDefine::ATTR_HPMAX));
    if (UILabel* hp = m_bossHPLabel.get()) {
        hp->setText(max + "/" + max);
    }
}

void BattleUIWnd::updateBoss(int32_t, const World::AttrValue&, const World::AttrValue& newValue) {
    auto boss = m_bossData.lock();
    if (!boss) {
        return;
    }
    const int64_t hp = newValue.toInt64();
    const int64_t max = boss->getValueInt64(AttrKeyDefine::ATTR_HPMAX);
    if (UISprite* sp = m_bossHpSp.get()) {
        // A boss without a maximum shows an empty bar, never a division by zero.
        sp->setFillAmount(max > 0 ? static_cast<float>(static_cast<double>(hp) / static_cast<double>(max)) : 0.0f);
    }
    if (UILabel* lb = m_bossHPLabel.get()) {
        lb->setText(std::to_string(hp) + "/" + std::to_string(max));
    }
}

// The skill id is not used: the cooldown goes to every button, each with the use count of its own
// skill. Before the build only the latest cooldown is kept, so a second early call replaces the
// first.
void BattleUIWnd::playSkillCd(int32_t, int32_t cdtime) {
    if (!m_built) {
        m_hadPlay = true;
        m_hadPlayCdTime = cdtime;
        return;
    }
    const BattleScreenView& view = battleScreen();
    m_keybords.forEach([&](const int32_t& id, engine::Ref<KeyBoard>& kb) {
        if (KeyBoard* k = kb.get()) {
            k->playCD(cdtime, view.skillUseTimes(id));
        }
    });
}

// Before the build the map is empty, so the call has no effect and is not remembered.
void BattleUIWnd::disableSkill(bool isForever) {
    m_keybords.forEach([&](const int32_t&, engine::Ref<KeyBoard>& kb) {
        if (KeyBoard* k = kb.get()) {
            k->setDisable(isForever);
        }
    });
}

// Clears the waiting cast on every button, whichever skill id is passed.
void BattleUIWnd::clearWaitCast(int32_t) {
    if (!m_built) {
        return;
    }
    m_keybords.forEach([&](const int32_t&, engine::Ref<KeyBoard>& kb) {
        if (KeyBoard* k = kb.get()) {
            k->clearWaitCast();
        }
    });
}

void BattleUIWnd::onCastSkill(int32_t skillId) {
    if (KeyBoard* k = getKeyBoardBySkillId(skillId)) {
        k->onCastSkill();
    }
}

KeyBoard* BattleUIWnd::getKeyBoardBySkillId(int32_t skillid) const {
    const engine::Ref<KeyBoard>* kb = m_keybords.find(skillid);
    return kb ? kb->get() : nullptr;
}

GameObject* BattleUIWnd::getSkillWidgetByIndex(int32_t index) const {
    KeyBoard* k = getKeyBoardBySkillId(index);
    return k ? k->skillWidget() : nullptr;
}

void BattleUIWnd::setBattleLeftTime(int32_t lefttime) {
    if (!m_built) {
        return;
    }
    if (UILabel* lb = m_timeTf.get()) {
        lb->setText(TimeUtils::formatShotTime(lefttime));
    }
}

// The wave and the boss flag are stored even before the build, so initUI() picks them up if
// logicInit() has already run. Once built, the boss listener, head and counter are refreshed at
// once.
void BattleUIWnd::setBattleWave(int32_t currentwave) {
    m_currentwave = currentwave;
    m_isBoss = battleScreen().isBossBattle();
    if (!m_built) {
        return;
    }
    if (m_isBoss) {
        listenBoss();
    }
    updateBossHead();
    updateBattleWave();
}

void BattleUIWnd::FlyBattleWave(int32_t wave) {
    GameObject* n = m_waveflynode.get();
    if (!m_built || !n) {
        return;
    }
    n->SetActive(true);
    if (UILabel* lb = m_waveflyLb.get()) {
        lb->setText(UIUtils::lanStr("NIGHTMARE_FLY_WAVE_TIP", {std::to_string(wave)}));
    }
    // The banner runs on the behaviour that lives for the whole run, so it ends even when the
    // screen is rebuilt meanwhile; once the banner is gone it simply stops.
    auto tween = std::make_shared<FlyCenterAndOutTween>(
        n->transform(), WAVE_FLY_MOVE, WAVE_FLY_STAY,
        [](engine::Transform* t) {
            if (t) {
                t->gameObject()->SetActive(false);
            }
        },
        nullptr);
    if (KetravoBehaviour* runner = persistentBehaviour()) {
        runner->StartTween(tween);
    }
}

// The cast yields null for another panel type or for no panel, so the call can come in any battle
// type.
void BattleUIWnd::setMultiOffLine(int32_t teamIndex) {
    if (auto* w = dynamic_cast<MultiBattleWnd*>(m_helperWnd.get())) {
        w->setTeamIsOffLine(teamIndex);
    }
}

void BattleUIWnd::addGuildBossDamage(int64_t damage) {
    if (auto* w = dynamic_cast<GuildBossBattleWnd*>(m_helperWnd.get())) {
        w->AddDamage(damage);
    }
}

void BattleUIWnd::hideAllBattleUIEffect() {
    Global::use<UIParticleEffectManager>().removeAllByWndName(battle_screen::wndName(), "");
}

// Marks the screen as leaving at once, because the object itself is destroyed only later and
// getIsReady() must turn false now. The boss listener is also removed here, so no HP change
// reaches the screen in between.
void BattleUIWnd::toDestory() {
    hideAllBattleUIEffect();
    m_leaving = true;
    if (!m_cellPrefabPath.empty()) {
        Services<UIAssets>::call("assets", &UIAssets::release, m_cellPrefabPath);
    }
    stopBoss();
    engine::Object::Destroy(gameObject());
}

void BattleUIWnd::_OnDestroy() {
    // Covers destruction that did not go through toDestory(); after toDestory() the boss pointer
    // is already empty.
    stopBoss();
}

void BattleUIWnd::onAuto() {
    BattleScreenView& view = battleScreen();
    // A locked switch explains itself only in look-only battles; in the other cases the click is
    // ignored silently.
    if (!m_canClickAuto) {
        if (view.isLookOnly()) {
            BattleScreenHooks::call("floating tip", &BattleScreenServices::flyTip, "BATTLE_ERROR_SCENE_ONLY_AUTO");
        }
        return;
    }
    // The fight is checked first, so outside a fight the unlock check, and any tip it shows, is
    // not reached.
    if (!view.isFighting() || !BattleScreenHooks::callOr("feature unlocks", &BattleScreenServices::checkandFlyTip,
                                                         false, FunctionOpenDefine::FUNCTION_OPEN_ID_AUTOSKILL)) {
        return;
    }
    // The tag names the state being switched to and is worked out before m_isAuto flips: with auto
    // on it sends AUTO_TAG_CLOSE (2), with auto off AUTO_TAG_OPEN (1).
    BattleScreenHooks::call("auto-battle setting", &BattleScreenServices::setAutoBattleTag,
                            m_isAuto ? AUTO_TAG_CLOSE : AUTO_TAG_OPEN);
    setSkillAuto(!m_isAuto);
}

// Keeps the flag, the button effect and the battle's own auto-skill state in step, so changes
// should go through here rather than set m_isAuto alone. The effect is created on the first switch
// to on; afterwards its key, where 0 means none yet, is used to show or hide it.
void BattleUIWnd::setSkillAuto(bool isAuto) {
    m_isAuto = isAuto;
    UIButton* btn = m_autoBtn.get();
    if (isAuto) {
        if (m_autoButtonFx == 0) {
            m_autoButtonFx = Global::use<UIParticleEffectManager>().addUIParticleFX(
                battle_screen::wndName(), "", AUTO_FX, btn ? btn->gameObject() : nullptr, 0, -4.0f, -27.0f, 0.0f, true,
                nullptr, nullptr, 1, 1.0f, false, false);
        } else {
            Global::use<UIParticleEffectManager>().showByKey(m_autoButtonFx);
        }
    } else if (m_autoButtonFx != 0) {
        Global::use<UIParticleEffectManager>().hideByKey(m_autoButtonFx);
    }
    battleScreen().setAIAutoSkill(isAuto);
    if (btn) {
        btn->setNormalSprite(isAuto ? AUTOBTNPATH : NORMALBTNPATH);
    }
}

// Works only during a fight, so a click before or after it neither opens the window nor stops the
// scheduler.
void BattleUIWnd::onPause() {
    if (!battleScreen().isFighting()) {
        return;
    }
    BattleFlowHooks::call("windows", &BattleFlowServices::openWindow, std::string(WndNameDefine::BATTLE_PAUSE_WND),
                          Args{});
    if (SchedulerManager* s = Global::get<SchedulerManager>()) {
        s->pauseGame();
    }
}

} // namespace kt
