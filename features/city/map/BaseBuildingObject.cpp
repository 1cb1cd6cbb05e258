/*
 * Shows one building position of the main city and reacts to taps on it. setData binds the object
 * to a location, after which the methods fetch that location's record afresh instead of keeping a
 * copy, so running initBuildState, updateBuildingTag or initBuildingSelfEffect again is enough to
 * show a change. Update drives what runs over time: the construction countdown, the tap highlight,
 * the unlock flash and the rise of a new building, each started by a method that sets a flag and a
 * start time. Lasting particle effects are held by key, 0 meaning none, and are given back in
 * _OnDestroy.
 */
#include "features/city/map/BaseBuildingObject.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/BuildingDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingEntries.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/FunctionOpenManager.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"
#include "ui/anim/BlinkTween.h"
#include "ui/anim/ClockTween.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/camera/CameraManager.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using engine::ui::UISprite;
using engine::ui::UIWidget;

namespace {

constexpr int32_t MAIN_BUILDING = static_cast<int32_t>(BuildingDefine::BuildingType::MOFATA);

void moveY(GameObject* go, float y) {
    if (go) {
        Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({p.x, y, p.z});
    }
}

void moveX(GameObject* go, float x) {
    if (go) {
        Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({x, p.y, p.z});
    }
}

// The animations in Update measure their progress on this clock, so their start times have to be
// taken from it too. The construction countdown runs on TimeUtils::GetTime instead.
int64_t realMs() {
    return TimeUtils::GetTimeStampMS64(true);
}

const Proto::build_protoItem* buildingTypeRow(int32_t type) {
    const auto* row = Proto::findRow<Proto::build_proto>(int64_t{type});
    return row;
}

// Id 0 means the building is tied to no feature and counts as open. Without a FunctionOpenManager
// every other id counts as closed.
bool featureOpen(int32_t id) {
    return id == 0 || (Global::get<FunctionOpenManager>() && Global::get<FunctionOpenManager>()->getFuncIsopen(id));
}

// Unlike featureOpen this gives 0 no special meaning, so a caller with an id from the table has to
// test for 0 first.
bool checkFeature(int32_t id) {
    return Global::get<FunctionOpenManager>() && Global::get<FunctionOpenManager>()->checkandFlyTip(id);
}

void open(std::string_view wnd, const Args& args = {}) {
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->open(wnd, args);
    }
}

} // namespace

void BaseBuildingObject::setMap(BuildingMapControl* map) {
    m_map = engine::Ref<BuildingMapControl>(map);
}

// Empty when nothing is built at the location, which the callers treat as an empty slot.
std::optional<CityMapBuilding> BaseBuildingObject::record() const {
    return citymap::getBuildDataAtPos(m_locationpos);
}

bool BaseBuildingObject::beaten() const {
    return Global::use<AreaUnlockManager>().getBuildingIsBeatenByLocation(m_locationpos);
}

int32_t BaseBuildingObject::spriteHeight() const {
    return m_buildSp ? m_buildSp->height() : 0;
}

// Factor for the hammer, fire and appear effects, which are twice as large on the main building.
// An empty slot gives 1.
float BaseBuildingObject::modelScale() const {
    const auto rec = record();
    return rec && rec->type == MAIN_BUILDING ? 2.0f : 1.0f;
}

// Such a position stays a ruin until the building chain has no next outpost left; beating one
// outpost in the middle of the chain does not change it.
bool BaseBuildingObject::isRuin() const {
    return citymap::getIsCanNotUnLockFixBuildingByOutPost(m_locationpos) &&
           !Global::use<AreaUnlockManager>().getBuildingOutPostIsAllBeaten();
}

// Can be called again with another location: the widgets are looked up once, while the look is
// rebuilt each time.
void BaseBuildingObject::setData(int32_t locationpos) {
    m_locationpos = locationpos;
    if (!m_isinit) {
        _init();
    }
    initBuilding();
}

// The picture comes first because the tag is placed by the height of the sprite.
void BaseBuildingObject::initBuilding() {
    initBuildState();
    updateBuildingTag();
    initBuildingSelfEffect();
}

void BaseBuildingObject::_init() {
    m_isinit = true;
    GameObject* go = gameObject();
    m_buildSp = UIUtils::componentAt<UISprite>(go, "buildsp");
    m_functagSp = UIUtils::componentAt<UISprite>(go, "buildtagsp");
    m_wordtipform = widget::childAt(go, "wordtag");
    m_wordLb = UIUtils::componentAt<UILabel>(go, "wordtag/wordLb");
    m_upgradingform = widget::childAt(go, "upgradingform");
    m_upgradeSp = UIUtils::componentAt<UISprite>(go, "upgradingform/buildupgrade");
    m_lefttimeform = widget::childAt(go, "upgradingform/lefttimeform");
    m_lefttimeLb = UIUtils::componentAt<UILabel>(go, "upgradingform/lefttimeform/timeLb");
    m_timeBar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "upgradingform/lefttimeform/timebarsp");
    m_nameform = widget::childAt(go, "nameform");
    m_nameLb = UIUtils::componentAt<UILabel>(go, "nameform/nameLb");
    m_namebgSp = UIUtils::componentAt<UISprite>(go, "nameform/namebgsp");
    m_levelform = widget::childAt(go, "nameform/levelupform");
    m_levelBgSp = UIUtils::componentAt<UISprite>(go, "nameform/levelupform/levelbgsp");
    m_levelLb = UIUtils::componentAt<UILabel>(go, "nameform/levelupform/levelLb");
    m_canlevelSp = UIUtils::componentAt<UISprite>(go, "nameform/canlevelupsp");
    // Noted before updateNamePos resizes the background, as the place of the level form is worked
    // out from the growth over this width.
    if (m_namebgSp) {
        m_nameOrigionWidth = m_namebgSp->width();
    }
    if (m_nameform && GameLanguageManager::Instance().isArabic()) {
        m_nameform->transform()->setLocalScale({-1.0f, 1.0f, 1.0f});
    }
}

void BaseBuildingObject::initBuildState() {
    if (!m_buildSp) {
        return;
    }
    const auto rec = record();
    if (!rec) {
        // The empty slot shows its area's picture.
        const auto* pos = Proto::findRow<Proto::build_pos_proto>(m_locationpos, "the empty slot shows no picture");
        const auto* area = pos ? Proto::findRowF<Proto::build_area_proto>(
                                     pos->own_area, "the empty slot at location {} shows no picture", m_locationpos)
                               : nullptr;
        if (area) {
            m_buildSp->setSpriteName(std::string(area->empty_icon));
            m_buildSp->makePixelPerfect();
        }
        // The object may have shown a building before, so whatever belongs to one is switched off,
        // the hammer and its countdown included.
        widget::show(m_functagSp, false);
        widget::show(m_levelform.get(), false);
        widget::show(m_nameform.get(), false);
        removeHammer();
        return;
    }
    if (m_nameLb) {
        m_nameLb->setText(citymap::getBuildingName(rec->type));
    }
    widget::show(m_nameform.get(), true);
    if (isRuin()) {
        m_buildSp->setSpriteName(RUIN_SPRITE);
        m_buildSp->makePixelPerfect();
    } else {
        citymap::setBuildingSp(*m_buildSp, *rec, false);
    }
    // The upgrade picture keeps full size on the main building and is halved on the others.
    if (m_upgradeSp) {
        const float s = rec->type == MAIN_BUILDING ? 1.0f : 0.5f;
        m_upgradeSp->transform()->setLocalScale({s, s, s});
    }
    // Only positions opened through an outpost burn. The fire lasts until that outpost is beaten,
    // and the next refresh after that puts it out.
    if (citymap::getIsCanUnLockByOutPost(m_locationpos)) {
        if (beaten()) {
            removeFire();
        } else {
            addFire();
        }
    }
    // The level and the hammer exclude each other: during construction the level is hidden and the
    // countdown shown, and afterwards the reverse. Types that cannot level up show neither form.
    if (citymap::getIsCanLevelUp(rec->type)) {
        if (!rec->constructing) {
            widget::show(m_levelform.get(), true);
            if (m_levelLb) {
                m_levelLb->setText(std::to_string(rec->level));
            }
            removeHammer();
        } else {
            widget::show(m_levelform.get(), false);
            addHammer();
        }
    } else {
        widget::show(m_upgradingform.get(), false);
        widget::show(m_levelform.get(), false);
    }
    // Has to come last, since the layout depends on the name text and on whether the level form is
    // showing.
    updateNamePos();
}

// Returns the key by which the effect can be removed, or 0 when there is no particle manager or no
// sprite. As 0 also means "none yet" to addHammer and addFire, they try again on their next call.
// A life of -1 is passed for effects that are later removed by key.
int32_t BaseBuildingObject::addEffect(const std::string& name, int32_t lifeMs, float x, float y, int32_t rqAdd,
                                      float scale, float model, std::function<void()> loaded) {
    if (!Global::get<UIParticleEffectManager>() || !m_buildSp) {
        return 0;
    }
    return Global::get<UIParticleEffectManager>()->addUIParticleFXWithChange(
        OWNER, "", name, m_buildSp->gameObject(), lifeMs, x, y, 0.0f, true, std::move(loaded), nullptr, rqAdd, scale,
        true, false, false, model);
}

void BaseBuildingObject::addHammer() {
    widget::show(m_upgradingform.get(), true);
    moveY(m_lefttimeform.get(), static_cast<float>(spriteHeight() - 10));
    // A refresh during construction comes through here again; the key check keeps a second hammer
    // from being stacked on the first.
    if (m_levelingupeffectkey == 0) {
        const float m = modelScale();
        m_levelingupeffectkey = addEffect(HAMMER_EFFECT, -1, 0.0f, static_cast<float>(spriteHeight() / 2), 1,
                                          m * transform()->localScale().x, m, nullptr);
    }
    m_isconstructing = true;
    // Zero makes the very next Update fill in the remaining time instead of waiting for a tick.
    m_constructcounttime = 0;
}

// Also called when no hammer is showing, in which case only the form is hidden and the flag
// cleared.
void BaseBuildingObject::removeHammer() {
    widget::show(m_upgradingform.get(), false);
    if (m_levelingupeffectkey != 0 && Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->removeFXByKey(m_levelingupeffectkey);
    }
    m_levelingupeffectkey = 0;
    m_isconstructing = false;
}

void BaseBuildingObject::addFire() {
    if (m_buildingunopeneffectkey != 0) {
        return;
    }
    const float m = modelScale();
    m_buildingunopeneffectkey = addEffect(FIRE_EFFECT, -1, 0.0f, static_cast<float>(spriteHeight() / 2), 1,
                                          m * transform()->localScale().x, m, nullptr);
}

void BaseBuildingObject::removeFire() {
    if (m_buildingunopeneffectkey != 0 && Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->removeFXByKey(m_buildingunopeneffectkey);
    }
    m_buildingunopeneffectkey = 0;
}

// The key is not kept, because this effect is given a limited life and needs no removal.
void BaseBuildingObject::playAppearEffect() {
    const float m = modelScale();
    addEffect(APPEAR_EFFECT, APPEAR_EFFECT_MS, 0.0f, static_cast<float>(spriteHeight() / 2), 1,
              m * transform()->localScale().x, m, nullptr);
}

void BaseBuildingObject::updateNamePos() {
    if (!m_nameform || !m_nameform->activeInHierarchy() || !m_nameLb) {
        return;
    }
    // An earlier call may have left the label shrunk to a fixed width. It is set free and
    // processed again so that width() gives the natural width of the text.
    m_nameLb->setOverflowMethod(UILabel::Overflow::ResizeFreely);
    m_nameLb->processText();
    const int32_t w = m_nameLb->width();
    if (m_levelform && m_levelform->activeInHierarchy()) {
        const int32_t l = m_levelBgSp ? m_levelBgSp->width() : 0;
        // Room for level badge, text and 8 spare units, held between the two limits, the maximum
        // winning. A badge of 30 and a text of 100 ask for 138.
        const int32_t b = std::min(m_nameMaxWidth, std::max(m_nameMinWidth, l + w + 8));
        if (m_namebgSp) {
            m_namebgSp->setWidth(b);
        }
        // A text that would reach into the margin is shrunk to what is left. If the margin were
        // 12, the example would need 142 but have 138, so the label would get 138 - 30 - 12 = 96.
        if (b < l + w + m_namebghalfcircleWidth) {
            m_nameLb->setOverflowMethod(UILabel::Overflow::ShrinkContent);
            m_nameLb->setWidth(b - l - m_namebghalfcircleWidth);
        }
        // The level form stands at x 0 at the original width and moves by half of any growth, so
        // 40 more units put it at 20. The text shifts the other way to make room: a badge of 30
        // and a margin of 12 give -9.
        moveX(m_levelform.get(), static_cast<float>((b - m_nameOrigionWidth) / 2));
        moveX(m_nameLb->gameObject(), static_cast<float>((m_namebghalfcircleWidth - l) / 2));
    } else {
        const int32_t b = std::min(m_nameMaxWidth, std::max(m_nameMinWidth, w + 8));
        if (m_namebgSp) {
            m_namebgSp->setWidth(b);
        }
        // Without a badge the margin is kept on both sides and the text stays centred.
        if (b < w + 2 * m_namebghalfcircleWidth) {
            m_nameLb->setOverflowMethod(UILabel::Overflow::ShrinkContent);
            m_nameLb->setWidth(b - 2 * m_namebghalfcircleWidth);
        }
        moveX(m_nameLb->gameObject(), 0.0f);
    }
    // The level-up mark sits beside the background, so it is placed only after the new width is
    // set.
    updateIsCanLevelUp();
}

void BaseBuildingObject::updateIsCanLevelUp() {
    if (!m_canlevelSp) {
        return;
    }
    const auto rec = record();
    // The mark needs every one of these conditions. The test for a record stands first because the
    // later ones dereference it.
    const bool show = rec && citymap::getIsCanLevelUp(rec->type) && !rec->inConstructQueue &&
                      citymap::getBuildQueueIsHaveFree() && citymap::getBuildingIsCanImmitilyLevelUp(*rec) &&
                      !citymap::getIsArriveMaxLevel(*rec);
    widget::show(m_canlevelSp, show);
    if (show) {
        const int32_t bg = m_namebgSp ? m_namebgSp->width() : 0;
        // Half of each width puts the mark edge to edge with the background: a mark of 20 beside a
        // background of 138 is centred at 10 + 69 = 79.
        moveX(m_canlevelSp->gameObject(), static_cast<float>(m_canlevelSp->width() / 2 + bg / 2));
    }
}

void BaseBuildingObject::updateBuildingTag() {
    const auto rec = record();
    if (!rec || !beaten()) {
        widget::show(m_wordtipform.get(), false);
        widget::show(m_functagSp, false);
        return;
    }
    const auto* row = buildingTypeRow(rec->type);
    if (!row) {
        return;
    }
    // An open feature leaves the icon to updateFuncVisible. A closed one shows the locked picture
    // whatever kind of tip the row asks for.
    if (featureOpen(row->funcopenId)) {
        updateFuncVisible(citymap::getBuildingTipVisibleByBuildingType(rec->type, m_locationpos));
    } else if (m_functagSp) {
        widget::show(m_functagSp, true);
        m_functagSp->setSpriteName(FEATURE_LOCKED_SPRITE);
        // The tag may still be swinging from the time its feature icon was shown; the locked
        // picture has to hang still.
        if (auto* swing = m_functagSp->gameObject()->findComponent<ClockTween>()) {
            engine::Object::DestroyImmediate(swing);
        }
        moveY(m_functagSp->gameObject(), static_cast<float>(spriteHeight() - m_functagSp->height() + 10));
    }
    // A needfunctip of 2 asks for the word tag handled here, while 1 asks for the icon that
    // updateFuncVisible handles.
    if (row->needfunctip != 2) {
        widget::show(m_wordtipform.get(), false);
    } else if (m_wordtipform) {
        widget::show(m_wordtipform.get(), true);
        moveY(m_wordtipform.get(), static_cast<float>(spriteHeight() - 10));
        if (m_wordLb) {
            m_wordLb->setText(UIUtils::lanStr(std::string(row->functipstr)));
        }
        // This runs on every refresh, so the blinking is added only if it is not there yet.
        if (!m_wordtipform->findComponent<BlinkTween>()) {
            m_wordtipform->AddComponent<BlinkTween>();
        }
    }
}

void BaseBuildingObject::updateFuncVisible(bool functipvisible) {
    if (!m_functagSp) {
        return;
    }
    const auto rec = record();
    const auto* row = rec ? buildingTypeRow(rec->type) : nullptr;
    // The conditions are tested here as well, so a request to show the tip cannot bring up an icon
    // on an empty, unbeaten or closed position.
    const bool wanted = row && beaten() && row->needfunctip == 1 && featureOpen(row->funcopenId);
    if (!functipvisible || !wanted) {
        widget::show(m_functagSp, false);
        return;
    }
    widget::show(m_functagSp, true);
    GameObject* tag = m_functagSp->gameObject();
    // The old swing is removed at once, before another may be added below, and the angle is reset
    // because it can stop in mid-swing. Only a functionaction_type of 1 starts a new one.
    if (auto* swing = tag->findComponent<ClockTween>()) {
        engine::Object::DestroyImmediate(swing);
        tag->transform()->setLocalEulerAngles(Vector3::zero());
    }
    if (row->functionaction_type == 1) {
        tag->AddComponent<ClockTween>();
    }
    m_functagSp->setSpriteName(std::string(row->functipicon));
    moveY(tag, static_cast<float>(spriteHeight() - m_functagSp->height() + 10));
}

void BaseBuildingObject::stopSelfEffects() {
    if (Global::get<UIParticleEffectManager>()) {
        for (int32_t key : m_buildingselfeffectkeys) {
            if (key != 0) {
                Global::get<UIParticleEffectManager>()->removeFXByKey(key);
            }
        }
    }
    m_buildingselfeffectkeys.clear();
    // The followed node belongs to one of the effects just removed, so Update must stop copying
    // its movement.
    m_needfollowActionform.reset();
}

void BaseBuildingObject::initBuildingSelfEffect() {
    // Effects are always rebuilt from nothing, so a refresh does not double them, and a position
    // that is now empty or a ruin ends up with none.
    stopSelfEffects();
    const auto rec = record();
    if (!rec || isRuin()) {
        return;
    }
    const auto* row = buildingTypeRow(rec->type);
    if (!row) {
        return;
    }
    const size_t n = row->effectpath.size();
    if (row->effectpos.size() < n || row->effectshowlayer.size() < n || row->effectactiontype.size() < n) {
        // A short companion list gives its effect the defaults: at the sprite, bottom layer, still.
        LoggerHelper::ErrorF("table build_proto row {}: the effect lists are shorter than effectpath", rec->type);
    }
    // Set before the first addEffect, because the loaded callbacks count up to this number.
    m_maxselfindexnum = static_cast<int32_t>(n);
    m_finishselfindexnum = 0;
    // Loading may end after the building is gone, so the callback goes through a Ref and gives up
    // when that is empty.
    engine::Ref<BaseBuildingObject> self(this);
    for (size_t i = 0; i < n; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        if (i < row->effectpos.size() && row->effectpos[i] && row->effectpos[i]->size() >= 2) {
            x = static_cast<float>(row->effectpos[i]->list[0]);
            y = static_cast<float>(row->effectpos[i]->list[1]);
        }
        // Only layer 1 raises the effect's render queue by one; any other value, like the default
        // 2, adds nothing.
        const int32_t layer = i < row->effectshowlayer.size() ? row->effectshowlayer[i] : 2;
        const int32_t type = rec->type;
        const int32_t key =
            addEffect(std::string(row->effectpath[i]), -1, x, y, layer == 1 ? 1 : 0, transform()->localScale().x, 1.0f,
                      [self, type] {
                          BaseBuildingObject* me = self.get();
                          if (!me) {
                              return;
                          }
                          // Only the last effect to finish goes on to look for the node to follow.
                          // With three effects the first two calls stop at 1 and 2, and the third
                          // passes.
                          if (++me->m_finishselfindexnum < me->m_maxselfindexnum) {
                              return;
                          }
                          const auto* r = Proto::findRow<Proto::build_proto>(type, Proto::mayLack);
                          if (!r || !Global::get<UIParticleEffectManager>()) {
                              return;
                          }
                          for (size_t j = 0; j < me->m_buildingselfeffectkeys.size(); ++j) {
                              const int32_t k = me->m_buildingselfeffectkeys[j];
                              // Only effects with action type 1 carry a node to follow. If several
                              // do, the last one found is kept.
                              if (k == 0 || j >= r->effectactiontype.size() || r->effectactiontype[j] != 1) {
                                  continue;
                              }
                              auto fx = Global::get<UIParticleEffectManager>()->getFXByKey(k);
                              GameObject* go = fx ? fx->p_go.get() : nullptr;
                              if (GameObject* follow = go ? go->findChild(std::string(r->effectfollownode)) : nullptr) {
                                  me->m_needfollowActionform = engine::Ref<GameObject>(follow);
                              }
                          }
                      });
        // A key of 0 is stored as well, so that position j in this list stays position j in the
        // table's lists, as the callback expects.
        m_buildingselfeffectkeys.push_back(key);
    }
}

// The new picture is set first because the rise is measured by its height. The appear effect waits
// until Update has finished the rise, whereas onLevelingUpFinish plays it straight away.
void BaseBuildingObject::onCreateBuildingFinish() {
    initBuildState();
    m_ismoving = true;
    m_movingtime = realMs();
}

void BaseBuildingObject::onLevelingUpFinish() {
    initBuildState();
    playAppearEffect();
}

// Starts the flash from its first phase, even when one is already running.
void BaseBuildingObject::PlayUnLockAction() {
    playAppearEffect();
    m_isplayunlockeffect = true;
    m_unlockIndex = 0;
    m_unlockeffecttime = realMs();
}

bool BaseBuildingObject::getIsClickSelf(const GameObject* go) const {
    return m_buildSp && m_buildSp->gameObject() == go;
}

void BaseBuildingObject::onChooseBuilding() {
    if (m_map) {
        m_map->hideGuideRow();
    }
    widget::playSound(SoundDefine::CLICKSOUND);
    // While the highlight of an earlier tap is running, another tap makes its sound but opens
    // nothing more. Update clears the flag when the highlight ends.
    if (m_ischoosing) {
        return;
    }
    // The highlight and the unlock flash both set the sprite's colour, so the tap ends the flash.
    m_isplayunlockeffect = false;
    m_unlockIndex = 0;
    m_ischoosing = true;
    m_updatechoosetime = realMs();
    const auto rec = record();
    // Three outcomes: a beaten building opens its own function, one whose outpost still stands
    // opens the window for that outpost, and an empty slot offers the choice of what to build.
    if (rec && beaten()) {
        onChooseBuildingData(m_locationpos);
    } else if (rec) {
        open(WndNameDefine::FIELD_REWARD, {citytables::positionOutpost(m_locationpos)});
    } else {
        open(WndNameDefine::BUILDING_CREATECHOOSE_WND_NAME, {m_locationpos});
    }
}

void BaseBuildingObject::onChooseBuildingData(int32_t locationid) {
    const auto rec = citymap::getBuildDataAtPos(locationid);
    if (!rec) {
        return;
    }
    // Set before the feature check, so the location counts as chosen even when a closed feature
    // ends the tap here.
    citymap::setChooseBuildingLocation(locationid);
    const auto* row = buildingTypeRow(rec->type);
    if (row && row->funcopenId != 0 && !checkFeature(row->funcopenId)) {
        return;
    }
    const Args withRecord{rec->record};
    // Runs the building's own action on a copy of the record that also carries this object's place
    // on the UI. The result tells the resource and alchemy cases whether a window is still needed.
    const auto entry = [&] {
        CityMapBuilding tapped = *rec;
        tapped.uiWorldPos = getUIWorldPos();
        return BuildingEntries::run(rec->type, tapped);
    };
    using BT = BuildingDefine::BuildingType;
    switch (static_cast<BT>(rec->type)) {
    case BT::MOFATA:
        open(WndNameDefine::MAINTOWERWND_WND_NAME, withRecord);
        break;
    case BT::KEJITA:
        open(WndNameDefine::TECHBUILDINGWND_WND_NAME, withRecord);
        break;
    case BT::NONGCHANG:
    case BT::MUCAICHANG:
    case BT::CAISHICHANG:
    case BT::MIYINKUANG:
    case BT::FUSHIJUREN:
    case BT::MOFASHUIJINGTA:
        // Output waiting and room in storage: the tap collects instead.
        if (!entry()) {
            open(WndNameDefine::BUILDINGRESWND_WND_NAME, withRecord);
        }
        break;
    case BT::YINGXIONGJITAN:
        open(WndNameDefine::HEROEXCHANGE_MAIN_WND_NAME, withRecord);
        break;
    case BT::LIANJINSHI:
        // Ready drugs are gained by the tap; with none the alchemy window opens.
        if (!entry()) {
            open(WndNameDefine::ALCHEMYWND_WND_NAME, withRecord);
        }
        break;
    case BT::SHANGDIAN:
        open(WndNameDefine::BLACKMARKET_UIWND_NAME);
        break;
    case BT::CANGKU:
        open(WndNameDefine::BUILDING_WAREHOUSE_WND_NAME, withRecord);
        break;
    case BT::JIUGUAN:
        open(WndNameDefine::NEWBAR_WND_NAME);
        break;
    case BT::HUODONG:
        open(WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME);
        break;
    case BT::JINSHENGSHILIAN:
        open(WndNameDefine::EXCHANGE_BUILDING_NAME, withRecord);
        break;
    case BT::YIONGXIONGJINJIE:
        open(WndNameDefine::HEROADVANCE_WND_NAME);
        break;
    case BT::GONGGAO:
        open(WndNameDefine::DAILY_ACTIVITY_WND_NAME);
        break;
    case BT::SHENYUAN:
        // A second gate with a fixed feature id, on top of the one named in the building's row;
        // the next two cases have one as well.
        if (checkFeature(FunctionOpenDefine::FUNCTION_OPEN_ID_TREASURE)) {
            entry();
        }
        break;
    case BT::PAIHANGBANG:
        if (checkFeature(FunctionOpenDefine::FUNCTION_OPEN_ID_RANK)) {
            entry();
        }
        break;
    case BT::LEAGUE:
        if (checkFeature(FunctionOpenDefine::FUNCTION_OPEN_ID_CAMP)) {
            entry();
        }
        break;
    case BT::GONGHUI:
    case BT::MAOXIAN:
    case BT::JINGJICHANG:
    case BT::ZIYUANMIJING:
    case BT::RENWU:
    case BT::DILAO:
        // The result is not used, as these types have no window to fall back on.
        entry();
        break;
    default:
        break;
    }
}

void BaseBuildingObject::Update() {
    if (m_isconstructing) {
        const int64_t now = TimeUtils::GetTime();
        // The countdown is refreshed once per tick of GetTime, not every frame. If the queue has
        // no entry for this location, the last text and bar stay.
        if (now - m_constructcounttime >= 1) {
            if (auto q = citymap::getBuildingQueueByLocation(m_locationpos)) {
                if (m_lefttimeLb) {
                    m_lefttimeLb->setText(ServerDataTimeManager::getHaveDayInfoTime(q->leftSeconds));
                }
                if (m_timeBar) {
                    m_timeBar->setValue(q->percent);
                }
            }
            m_constructcounttime = now;
        }
    }
    if (m_buildSp) {
        const int64_t now = realMs();
        if (m_ischoosing) {
            const int64_t t = now - m_updatechoosetime;
            // Brightness stays near 0.9 at first and then climbs steeply: about 0.92 after 150 ms
            // and 1.5 after 300 ms. White is restored once the highlight time is over.
            const float x = 0.9f + 0.6f * std::pow((static_cast<float>(t) / 1000.0f) / 0.3f, 5.0f);
            m_buildSp->setColor({x, x, x, 1.0f});
            if (t > HIGHLIGHT_MS) {
                m_buildSp->setColor(engine::Color::white());
                m_ischoosing = false;
            }
        } else if (m_isplayunlockeffect) {
            const int64_t t = now - m_unlockeffecttime;
            // Even phases darken from 0.9 to 0.6 and odd ones brighten back, so each starts where
            // the last ended. The cap at 1 keeps a long frame from overshooting.
            const float p = std::min(1.0f, static_cast<float>(t) / static_cast<float>(FLASH_PHASE_MS));
            const float x = m_unlockIndex % 2 == 0 ? 0.9f - 0.3f * p : 0.6f + 0.3f * p;
            m_buildSp->setColor({x, x, x, 1.0f});
            if (t > FLASH_PHASE_MS) {
                m_unlockeffecttime = now;
                if (++m_unlockIndex >= FLASH_PHASES) {
                    m_buildSp->setColor(engine::Color::white());
                    m_isplayunlockeffect = false;
                    m_unlockIndex = 0;
                }
            }
        }
        engine::Transform* st = m_buildSp->transform();
        if (m_ismoving) {
            const int64_t t = now - m_movingtime;
            const float h = static_cast<float>(spriteHeight());
            // The sprite starts its full height below its place and rises at one height per
            // second. At height 200, after 500 ms of a rise still running, d is 100 and the sprite
            // is 100 short of its place.
            const float d = t >= RISE_MS ? h : h * static_cast<float>(t) / 1000.0f;
            const Vector3 up = (st->rotation().inverse() * Vector3::up()).normalized();
            st->setLocalPosition(up * (d - h));
            if (t > RISE_MS) {
                // Ends exactly at zero whatever the frame timing was, and only then plays the
                // appear effect.
                st->setLocalPosition(Vector3::zero());
                m_ismoving = false;
                playAppearEffect();
            }
        } else if (GameObject* follow = m_needfollowActionform.get()) {
            st->setLocalPosition(follow->transform()->localPosition());
            st->setLocalEulerAngles(follow->transform()->localEulerAngles());
        }
    }
}

// The particle manager knows the lasting effects by their keys, so they are removed here before
// the keys vanish with the object.
void BaseBuildingObject::_OnDestroy() {
    removeHammer();
    removeFire();
    stopSelfEffects();
}

// The middle of the picture, half its height above the sprite's origin. The sum is in the parent's
// space, so the parent converts it; a sprite without a parent is already in world space.
Vector3 BaseBuildingObject::getGuildWorldPos() const {
    if (!m_buildSp) {
        return Vector3::zero();
    }
    engine::Transform* st = m_buildSp->transform();
    const Vector3 local = st->localPosition() + Vector3{0.0f, static_cast<float>(spriteHeight() / 2), 0.0f};
    engine::Transform* parent = st->parent();
    return parent ? parent->TransformPoint(local) : local;
}

// The sprite's origin without the added half height, so it lies lower than the point from
// getGuildWorldPos.
Vector3 BaseBuildingObject::getBuildingObjectNamePos() const {
    if (!m_buildSp) {
        return Vector3::zero();
    }
    engine::Transform* st = m_buildSp->transform();
    engine::Transform* parent = st->parent();
    return parent ? parent->TransformPoint(st->localPosition()) : st->localPosition();
}

Vector3 BaseBuildingObject::getUIWorldPos() const {
    return worldToUIRootPoint(getGuildWorldPos());
}

Vector3 worldToUIRootPoint(Vector3 world) {
    // Without both cameras, or for a point behind the camera, the point stays where it is.
    if (!Global::get<CameraManager>()) {
        return world;
    }
    return Global::get<CameraManager>()->worldToUI(world).value_or(world);
}

} // namespace kt
