/*
 * Keeps one cloud entry for each area row with a decimal id and shows, dims or hides the clouds
 * according to the area queries. updateCloudState chooses the current cloud through
 * setCurrentCloud, which records its pieces at rest and makes it READY. A click then switches
 * READY to MOVE, and repeated updateCloud calls drift, grow and fade those pieces until the time
 * is up and the cloud is switched off. The two marker types find their sprite once and recognise a
 * tap by comparing the tapped object with it.
 */
#include "features/city/map/CloudControler.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"
#include "features/city/map/AreaUnlockManager.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/CityMapRecords.h"
#include "tables/RowIds.h"
#include "tables/city_building.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

#include <cmath>

namespace kt {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UISprite;

namespace {} // namespace

CloudControler::CloudControler(GameObject* cloudform) : m_cloudform(cloudform) {
    Init();
}

// Rebuilds the entries from the table and then sets each cloud's look. An area whose cloud object
// is missing is logged but still gets an entry with an empty reference, so cloudOf returns null
// for it just as for an unknown area.
void CloudControler::Init() {
    m_cloudobjects.clear();
    Proto::build_area_proto::Instance().ListItem([&](const Proto::build_area_protoItem& row) {
        const auto areaId = Proto::decimalRowId<Proto::build_area_proto>(row.id);
        if (!areaId) {
            return;
        }
        const int32_t id = *areaId;
        CloudObject c;
        c.p_areaId = id;
        GameObject* go = m_cloudform ? m_cloudform->findChild("Cloud_" + std::to_string(id)) : nullptr;
        if (!go) {
            LoggerHelper::ErrorF("city map: area {} has no cloud \"Cloud_{}\"", id, id);
        }
        c.p_cloudform = engine::Ref<GameObject>(go);
        m_cloudobjects.put(id, std::move(c));
    });
    updateCloudState();
}

GameObject* CloudControler::cloudOf(int32_t area) const {
    const CloudObject* c = m_cloudobjects.find(area);
    return c ? c->p_cloudform.get() : nullptr;
}

// The order of the tests matters: an open area is hidden before anything else is asked, and the
// dimmed state is what remains. If several areas with clouds are unchecked, each one passes
// through setCurrentCloud and the last one visited stays current.
void CloudControler::updateCloudState() {
    const int32_t current = cityarea::getCurrentCanBeatArea();
    for (int32_t area : m_cloudobjects.keys()) {
        GameObject* cloud = cloudOf(area);
        if (!cloud) {
            continue;
        }
        if (cityarea::getIsUnLockAtArea(area)) {
            cloud->SetActive(false);
        } else if (area == current && !cityarea::getIsUnCheckArea(area)) {
            // Clicked before: the player is already on the way into this area.
            cloud->SetActive(false);
        } else if (cityarea::getIsUnCheckArea(area)) {
            cloud->SetActive(true);
            setCurrentCloud(area);
        } else {
            cloud->SetActive(true);
            SetSpriteColor(cloud, DIM_COLOR);
        }
    }
}

// Starts the cloud from rest: the timer goes back to zero and the state to READY, which
// ClickCanOpenCloud requires. A key without a cloud is still stored, but leaves the piece list
// empty.
void CloudControler::setCurrentCloud(int32_t key) {
    m_currentcloud = key;
    GameObject* cloud = cloudOf(key);
    SetSpriteColor(cloud, 1.0f);
    m_currentchildobjects.clear();
    if (cloud) {
        for (size_t i = 0; i < cloud->childCount(); ++i) {
            GameObject* piece = cloud->child(i);
            CloudChildObject c;
            c.p_childGo = engine::Ref<GameObject>(piece);
            c.p_origionPos = piece->transform()->position();
            c.p_offsetCenterPos = c.p_origionPos;
            c.p_origionScale = piece->transform()->localScale();
            m_currentchildobjects.push_back(c);
        }
    }
    m_curtime = 0.0f;
    m_cloudstate = MoveState::READY;
}

// Reaches direct children only and skips those without a sprite. Alpha is set back to 1 along with
// the grey value. A null cloud is accepted because setCurrentCloud passes on whatever cloudOf
// returns.
void CloudControler::SetSpriteColor(GameObject* mapTrans, float color) {
    if (!mapTrans) {
        return;
    }
    for (size_t i = 0; i < mapTrans->childCount(); ++i) {
        if (auto* sp = mapTrans->child(i)->GetComponent<UISprite>()) {
            sp->setColor({color, color, color, 1.0f});
        }
    }
}

// A click during MOVE is ignored, so it cannot restart the animation.
void CloudControler::ClickCanOpenCloud() {
    if (m_cloudstate == MoveState::READY) {
        m_cloudstate = MoveState::MOVE;
    }
}

void CloudControler::updateCloud() {
    if (m_cloudstate != MoveState::MOVE) {
        return;
    }
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float t = m_curtime;
    // The elapsed share of the total time, from 0 to 1. One second into two gives 0.5: scale
    // factor 1.075 and alpha 1 - 0.03125 = 0.96875, so the fade happens mostly near the end.
    const float half = t / m_totaltime;
    for (CloudChildObject& c : m_currentchildobjects) {
        GameObject* piece = c.p_childGo.get();
        if (!piece) {
            continue;
        }
        engine::Transform* tr = piece->transform();
        const Vector3 dir = c.p_offsetCenterPos.normalized();
        // Pieces left of and below the centre drift against their direction, all others along it.
        const float s = (dir.x < 0.0f && dir.y < 0.0f) ? -DRIFT_SPEED : DRIFT_SPEED;
        // Movement adds up frame by frame. A direction of (-0.6, -0.8, 0) with dt 0.1 takes the
        // negative speed and gives a step of (0.63, 0.84, 0) before the piece's rotation is
        // applied.
        tr->setPosition(tr->position() + tr->rotation() * (dir * (dt * s)));
        // Growth starts from the recorded scale, not the present one, so it does not compound over
        // the frames.
        tr->setLocalScale(c.p_origionScale * (1.0f + GROWTH * half));
        if (auto* sp = piece->GetComponent<UISprite>()) {
            engine::Color col = sp->color();
            col.a = 1.0f - std::pow(half, 5.0f);
            sp->setColor(col);
        }
    }
    m_curtime += dt;
    if (m_curtime > m_totaltime) {
        m_curtime = 0.0f;
        m_cloudstate = MoveState::READY;
        if (GameObject* cloud = cloudOf(m_currentcloud)) {
            cloud->SetActive(false);
        }
    }
}

// ---------------------------------------------------------------- markers

namespace {

engine::Ref<UISprite> markerSprite(GameObject* marker) {
    GameObject* go = marker ? marker->findChild("locksp") : nullptr;
    return engine::Ref<UISprite>(go ? go->GetComponent<UISprite>() : nullptr);
}

} // namespace

// May be called again with another area; the sprite is looked up only the first time, even if that
// lookup found nothing.
void CloudLockObject::setData(int32_t areaId) {
    m_areaId = areaId;
    if (!m_isinit) {
        m_isinit = true;
        m_lockSp = markerSprite(gameObject());
    }
}

bool CloudLockObject::getIsClickSelf(const GameObject* go) const {
    return m_lockSp && m_lockSp->gameObject() == go;
}

// The sound and the camera move happen in any case; only the tip depends on the area still being
// locked and on the fly-word manager being there.
void CloudLockObject::onChooseLock() {
    widget::playSound(SoundDefine::CLICKSOUND);
    if (!cityarea::getIsUnLockAtArea(m_areaId) && Global::get<FlyWordManager>()) {
        Global::get<FlyWordManager>()->showSystemTips(UIUtils::lanStr("BUILDING_AREA_PRE_UN_LOCK_TIP_STR"));
    }
    // Whichever locked area was tapped, the camera shows the one that opens next.
    if (BuildingMapControl* map = BuildingMapControl::current()) {
        map->MoveToMapBeforeArea(nullptr);
    }
}

void CloudWillUnLockObject::setData(int32_t areaId) {
    m_areaId = areaId;
    if (!m_isinit) {
        m_isinit = true;
        m_unlockSp = markerSprite(gameObject());
    }
}

bool CloudWillUnLockObject::getIsClickSelf(const GameObject* go) const {
    return m_unlockSp && m_unlockSp->gameObject() == go;
}

} // namespace kt
