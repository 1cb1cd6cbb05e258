/*
 * Shows the college as touchable places over a city sub-building view. Once loaded, the window
 * hides its children and asks the city for that view; when it stands, the places are filled, the
 * camera starts to move and two door effects load. The places appear when both the camera move and
 * the loads are over, whichever ends last. Pressing a place shows a door effect at its school, and
 * clicking it opens the skill window. The school list may arrive before or after the view is
 * ready, so m_ready guards the filling on both paths.
 */
#include "features/lord/CollegeWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "features/lord/LordServices.h"
#include "features/lord/LordUtil.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/PlayerServices.h"
#include "ui/tween/EaseFuntion.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/scene/SceneEffects.h"

#include <algorithm>

namespace kt {

using engine::GameObject;

namespace {

constexpr int32_t SCHOOL_CAMERA = 1; // the college's sub-building view

// The part after the last slash: "a/b/door" gives "door", and a name without a slash comes back
// whole.
std::string fxName(const std::string& resource) {
    const auto slash = resource.rfind('/');
    return slash == std::string::npos ? resource : resource.substr(slash + 1);
}

} // namespace

// ---------------------------------------------------------------- school place

void CollegeCell::_Awake() {
    m_titleLb = lord::at<engine::ui::UILabel>(gameObject(), "titleLb");
    // m_parent is set by CollegeWnd::initCell; until then a press does nothing.
    widget::onPress(gameObject(), this, [](CollegeCell& c, bool pressed) {
        if (!c.m_parent) {
            return;
        }
        if (pressed) {
            c.m_parent->onTouchCell(c.m_schoolId);
        } else {
            c.m_parent->onTouchCellUp(c.m_schoolId);
        }
    });
    // The argument must stay a SchoolVoPtr: the skill window's opened callback checks for exactly
    // that type and otherwise gets no school.
    widget::onClick(gameObject(), this, [](CollegeCell& c) {
        if (c.m_school) {
            Global::use<PopWindowManager>().open(WndNameDefine::SKILL_WND, {c.m_school});
        }
    });
    // setdata may come before this point, when the label is not yet found. It then just stores the
    // school, and the cell is filled here.
    m_ready = true;
    if (m_school) {
        initCell();
    }
}

void CollegeCell::setdata(const SchoolVoPtr& school) {
    m_school = school;
    if (m_ready) {
        initCell();
    }
}

void CollegeCell::initCell() {
    if (!m_school) {
        return;
    }
    widget::setText(m_titleLb.get(), m_school->SchoolName);
    m_schoolId = m_school->SchoolID;
}

// ---------------------------------------------------------------- window

void CollegeWnd::_Awake() {
    // Index 0 holds titlesp_1, and so on. The positions are all saved before the swap below, which
    // needs the original ones.
    for (size_t i = 0; i < m_titles.size(); ++i) {
        m_titles[i] = gameObject()->findChild("content/titlesp_" + std::to_string(i + 1));
        if (m_titles[i]) {
            m_titlePos[i] = m_titles[i]->transform()->localPosition();
        }
    }
    if (GameLanguageManager::Instance().isArabic()) {
        // Right to left: the two pairs of places change sides.
        for (size_t a : {size_t{0}, size_t{2}}) {
            // With a = 0 places 1 and 2 swap, with a = 2 places 3 and 4. If one of a pair is
            // missing, the other stays where it is.
            if (m_titles[a] && m_titles[a + 1]) {
                m_titles[a]->transform()->setLocalPosition(m_titlePos[a + 1]);
                m_titles[a + 1]->transform()->setLocalPosition(m_titlePos[a]);
            }
        }
    }
    m_closeBtn = gameObject()->findChild("closeBtn");
    widget::onRelease(m_closeBtn.get(), this, [](CollegeWnd& s) { s.onAllCloseWnd(false); });
    BaseWnd::_Awake();
}

void CollegeWnd::onLoadFin() {
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        gameObject()->transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    // The city may call back late, so fin tests its Ref before it touches the window. It has to
    // run on both paths below, since onBuildingShown is what sets m_ready and starts the loads.
    auto self = engine::Ref<CollegeWnd>(this);
    auto fin = [self] {
        if (self) {
            self->onBuildingShown();
        }
    };
    if (!LordHooks::has(&LordServices::setShowBuilding)) {
        LoggerHelper::Warning("college: the city cannot show its sub-buildings; the places open at once");
        fin();
        return;
    }
    LordHooks::call("world manager", &LordServices::setShowBuilding, SCHOOL_CAMERA, fin);
}

void CollegeWnd::onBuildingShown() {
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        gameObject()->transform()->GetChild(i)->gameObject()->SetActive(true);
    }
    // Set before the fill, so that a setData arriving later fills the places itself. If the
    // schools are already here, they are filled now.
    m_ready = true;
    if (!m_schools.empty()) {
        initCell(m_schools);
    }
    onSceneShow();
}

// Takes a copy, because the list passed in belongs to CollegeData and is refilled on its next
// call. Sorting by id gives place 1 the lowest school id.
void CollegeWnd::setData(const std::vector<SchoolVoPtr>& schools) {
    m_schools = schools;
    std::stable_sort(m_schools.begin(), m_schools.end(),
                     [](const SchoolVoPtr& a, const SchoolVoPtr& b) { return a->SchoolID < b->SchoolID; });
    if (m_ready) {
        initCell(m_schools);
    }
}

void CollegeWnd::initCell(const std::vector<SchoolVoPtr>& schools) {
    if (schools.size() < static_cast<size_t>(PLACES)) {
        LoggerHelper::ErrorF("college: {} schools in school_level_proto for {} places; the others stay empty",
                             schools.size(), PLACES);
    }
    // Clears the list of cells, not the components: GetOrAddComponent below finds the same cell
    // again on a second fill.
    m_cells.clear();
    for (int32_t j = 1; j <= PLACES; ++j) {
        GameObject* place = gameObject()->findChild("content/titlesp_" + std::to_string(j));
        if (!place) {
            continue;
        }
        // Hidden until onShowFinTrigger. With 3 schools, a place with j = 4 has index 3, which is
        // not below 3, so it stays hidden; schools beyond PLACES get no place.
        place->SetActive(false);
        if (static_cast<size_t>(j - 1) >= schools.size()) {
            continue;
        }
        auto* cell = place->GetOrAddComponent<CollegeCell>();
        cell->m_parent = this;
        cell->setdata(schools[static_cast<size_t>(j - 1)]);
        m_cells.emplace_back(cell);
    }
    // Also needed on a refill: the next Update past the end of the move calls onShowFinTrigger,
    // which shows the places hidden above.
    m_moving = true;
}

void CollegeWnd::onSceneShow() {
    m_clickRoot = LordHooks::call("world manager", &LordServices::getBuildingObject, SCHOOL_CAMERA);
    // Set before the loop, because without an effect manager loaded runs at once and already
    // counts down: 2, 1, 0.
    m_loadingCount = 2;
    auto self = engine::Ref<CollegeWnd>(this);
    const char* resources[2] = {DOOR_EFFECT_1, DOOR_EFFECT_2};
    for (size_t i = 0; i < 2; ++i) {
        const std::string res = resources[i];
        auto loaded = [self, i, res](GameObject* go) {
            // The window went away during the load, so the effect is handed back instead of being
            // kept by a dead window.
            if (!self || self->m_destroyed) {
                if (SceneEffects::sceneEffectMgr) {
                    SceneEffects::sceneEffectMgr->dispose(go, res);
                }
                return;
            }
            self->m_doors[i] = go;
            if (go) {
                go->setParent(self->m_clickRoot.get());
                go->SetActive(false);
            }
            // Counted for a null effect too; otherwise a failed load would keep the places hidden.
            --self->m_loadingCount;
            self->onShowFinTrigger();
        };
        if (SceneEffects::sceneEffectMgr) {
            SceneEffects::sceneEffectMgr->init(fxName(res), res, loaded);
        } else {
            loaded(nullptr);
        }
    }
    // The start of the camera move, read before Update makes its first step.
    if (engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera()) {
        auto* t = cam->gameObject()->transform();
        m_startZ = t->position().z;
        m_startRotX = t->eulerAngles().x;
    }
}

void CollegeWnd::Update() {
    if (!m_moving) {
        return;
    }
    m_moveTime += static_cast<float>(engine::Time::deltaTime());
    // Capped so the last step lands on the end of the move: if MOVE_TIME were 1.0, a sum of 1.02
    // would still give 1.0.
    const float t = std::min(m_moveTime, MOVE_TIME);
    const float rotX = EaseFuntion::Linear(t, m_startRotX, MOVE_ROTATIONX, MOVE_TIME);
    const float z = EaseFuntion::Linear(t, m_startZ, MOVE_DISZ, MOVE_TIME);
    if (engine::Camera* cam = Global::use<CameraManager>().GetWorldCamera()) {
        auto* tr = cam->gameObject()->transform();
        // The whole vector is read and one part replaced, which leaves the camera's other axes
        // alone. Without a camera the time still runs on, so the places open all the same.
        engine::Vector3 pos = tr->position();
        pos.z = z;
        Global::use<CameraManager>().SetPos(pos, false);
        engine::Vector3 rot = tr->eulerAngles();
        rot.x = rotX;
        Global::use<CameraManager>().SetRot(rot, false);
    }
    if (m_moveTime > MOVE_TIME) {
        m_moving = false;
        m_showEnded = true;
        onShowFinTrigger();
    }
}

// Called after each door load and at the end of the camera move; the call that finds both
// conditions met does the work. If the doors are ready first, m_showEnded is still false and
// Update's call gets through.
void CollegeWnd::onShowFinTrigger() {
    if (!m_showEnded || m_loadingCount > 0) {
        return;
    }
    for (int32_t j = 1; j <= PLACES; ++j) {
        GameObject* place = gameObject()->findChild("content/titlesp_" + std::to_string(j));
        if (place && static_cast<size_t>(j - 1) < m_schools.size()) {
            place->SetActive(true);
        }
    }
    setCloseBtnVisible(true);
    lord::guideShowCurrent();
    Global::use<PopWindowManager>().hide(WndNameDefine::MAINTOWERWND_WND_NAME, {});
}

// The hall school has its own door effect and the other schools share one, so the door is moved to
// the pressed school's anchor each time. Without an anchor it stays where it was and is still
// switched. A door that has not loaded is skipped.
void CollegeWnd::placeDoor(int32_t schoolId, bool on) {
    GameObject* door = m_doors[schoolId == HALL_SCHOOL ? 1 : 0].get();
    if (!door) {
        return;
    }
    GameObject* anchor =
        m_clickRoot ? BaseWnd::findChild(m_clickRoot.get(), DOOR_ANCHOR_PREFIX + std::to_string(schoolId)) : nullptr;
    if (anchor) {
        door->setParent(anchor);
        door->transform()->setLocalPosition(engine::Vector3::zero());
    }
    door->SetActive(on);
}

void CollegeWnd::onTouchCell(int32_t schoolId) {
    placeDoor(schoolId, true);
}

void CollegeWnd::onTouchCellUp(int32_t schoolId) {
    placeDoor(schoolId, false);
}

// Called from here when the places open, and from CollegeManager when the skill window opens or
// closes.
void CollegeWnd::setCloseBtnVisible(bool visible) {
    widget::show(m_closeBtn.get(), visible);
}

// Acts on release only. The city view and camera are sent back before the window closes, and the
// guide moves on last.
void CollegeWnd::onAllCloseWnd(bool pressed) {
    if (pressed) {
        return;
    }
    PlayerHooks::call("world manager", &PlayerServices::backToMainCity, false);
    Global::use<UICenterManager>().cameraReturn();
    closeWindow(WndNameDefine::COLLEGE_WND);
    lord::guideNext();
}

void CollegeWnd::toDestory() {
    // Set first, so a door effect that finishes loading from now on is disposed of by its own
    // callback.
    m_destroyed = true;
    const char* resources[2] = {DOOR_EFFECT_1, DOOR_EFFECT_2};
    for (size_t i = 0; i < 2; ++i) {
        // The resource order must match onSceneShow, since each door is disposed of under the name
        // at its index.
        if (m_doors[i] && SceneEffects::sceneEffectMgr) {
            SceneEffects::sceneEffectMgr->dispose(m_doors[i].get(), resources[i]);
        }
        m_doors[i].reset();
    }
    BaseWnd::toDestory();
}

} // namespace kt
