/*
 * Shows newly opened features as a row of cells and leads the player on to the first of them.
 * _Awake binds the template and setData takes the ids; once both are in, layout clones a cell for
 * each shown id. When opening completes, a tutorial trigger is sent for the first id, and onGo
 * later sends a second one through goAction, after a trip to the main city if the feature's row
 * asks for it. m_newfunc is the state these steps share, and its order matters because its front
 * element is the one acted on.
 */
#include "features/player/NewFuncWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/GuideDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/PlayerServices.h"
#include "tables/RowLookup.h"
#include "tables/frame_fashion.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/scene/SceneManager.h"

namespace kt {
namespace {

using engine::GameObject;

// The feature row's mark that its guide starts from the main city.
constexpr int32_t NEED_MAIN_CITY = static_cast<int32_t>(FunctionOpenDefine::FUNCTION_NEED_BACK_MAINCITY_TYPE::NEED);

// The callers test the result for null: a cell without a row keeps the template's sprite and text,
// and onGo then acts with building type 0.
const Proto::funcopen_protoItem* rowOf(int32_t id) {
    const auto* row = Proto::findRow<Proto::funcopen_proto>(static_cast<int64_t>(id), "(new-function window)");
    return row;
}

// Answers 0 while there is no scene manager.
int32_t currentSceneId() {
    return Global::get<SceneManager>() ? Global::use<SceneManager>().SceneId() : 0;
}

} // namespace

void NewFuncWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    m_transform = go->transform();
    m_funcpos = go->findChild("funcpos");
    m_titleLb = UIUtils::componentAt<engine::ui::UILabel>(go, "title");
    m_closeBtn = go->findChild("btnClose");
    m_goBtn = go->findChild("gobtn");
    m_goBtnLb = UIUtils::componentAt<engine::ui::UILabel>(go, "gobtn/btnLb");
    m_cellTemplate = go->findChild("funcnode");
    // The template serves only as a source for clones, so it stays hidden; layout switches each
    // clone on itself.
    if (m_cellTemplate) {
        m_cellTemplate->SetActive(false);
    }
    if (m_titleLb) {
        m_titleLb->setText(UIUtils::lanStr("NEW_FUNC_OPEN_TITLE_STR"));
    }
    if (m_goBtnLb) {
        m_goBtnLb->setText(UIUtils::lanStr("GUIDE_LANGUAGE_TOUCH_GO_STR"));
    }
    closeOnRelease(m_closeBtn.get(), WndNameDefine::NEW_FUNC_OPEN_NAME, CloseSound::Back);
    if (m_goBtn) {
        widget::onClick(m_goBtn.get(), this, [](NewFuncWnd& s) { s.onGo(); });
    }
    templateCame();
}

void NewFuncWnd::onLoadFin() {
    // Loading may finish before the ids or the widgets are there, so layout waits for both.
    if (readyToDraw()) {
        layout();
    }
}

void NewFuncWnd::setData(const Args& list) {
    if (!argIs<std::vector<int32_t>>(list, 0)) {
        LoggerHelper::Error("NewFuncWnd: open it with the list of function ids");
        return;
    }
    m_newfunc = argAt<std::vector<int32_t>>(list, 0);
    dataCame();
}

// Can run more than once: cells of an earlier run are destroyed first, otherwise the new ones
// would be stacked on top of them.
void NewFuncWnd::layout() {
    for (auto& cell : m_cells) {
        if (cell) {
            engine::Object::Destroy(cell.get());
        }
    }
    m_cells.clear();
    // Only the display is cut to three; m_newfunc keeps the full list, which the check for the
    // close button below still searches.
    const size_t shown = std::min<size_t>(m_newfunc.size(), 3);
    for (size_t i = 0; i < shown; ++i) {
        if (!m_cellTemplate || !m_funcpos) {
            break;
        }
        GameObject* cell = engine::Instantiate(m_cellTemplate.get(), m_funcpos.get());
        cell->SetActive(true);
        // One cell in the middle, two at +-150, three 300 apart.
        float x = 0.0f;
        if (shown == 2) {
            x = i == 0 ? -150.0f : 150.0f;
        } else if (shown >= 3) {
            // Subtracting 300 centres the row on funcpos: indices 0, 1 and 2 give -300, 0 and 300.
            x = static_cast<float>(i) * 300.0f - 300.0f;
        }
        cell->transform()->setLocalPosition({x, 0.0f, 0.0f});
        if (const auto* row = rowOf(m_newfunc[i])) {
            if (GameObject* sp = cell->findChild("funcsp")) {
                if (auto* s = sp->GetComponent<engine::ui::UISprite>()) {
                    s->setSpriteName(row->resname);
                }
            }
            if (auto* lb = UIUtils::componentAt<engine::ui::UILabel>(cell, "namenode/Label")) {
                lb->setText(row->funcname);
            }
        }
        m_cells.emplace_back(cell);
    }
    // Features 13 and 18 must be taken through "go".
    const bool mustGo =
        std::find(m_newfunc.begin(), m_newfunc.end(), FunctionOpenDefine::FUNCTION_OPEN_ID_TEAM) != m_newfunc.end() ||
        std::find(m_newfunc.begin(), m_newfunc.end(), FunctionOpenDefine::FUNCTION_OPEN_ID_GRADUATEUP) !=
            m_newfunc.end();
    if (m_closeBtn) {
        // Set in both directions, so a new layout with other ids brings the button back. An id
        // beyond the third cell counts too: a fourth id of 13 hides the button although it has no
        // cell.
        m_closeBtn->SetActive(!mustGo);
    }
}

void NewFuncWnd::completedOpen() {
    BaseWnd::completedOpen();
    // The empty test also guards the front() call below. While the field swap window is open, no
    // trigger is sent.
    if (m_newfunc.empty() || Global::use<PopWindowManager>().isOpen(WndNameDefine::FIELD_SWAP_WND)) {
        return;
    }
    // The parameter is the window name, an underscore and the first id, so a first id of 13 ends
    // in "_13". The trigger in goAction passes the bare id instead.
    PlayerHooks::call("tutorial trigger", &PlayerServices::TriggerEvent, GuideTriggerType::OpenWnd,
                      std::string(WndNameDefine::NEW_FUNC_OPEN_NAME) + "_" + std::to_string(m_newfunc.front()));
}

// Static, and given plain values, because it may run from a scene callback after the window has
// been hidden. Building type 0 means there is no building to move to, and only the trigger is
// sent.
void NewFuncWnd::goAction(int32_t id, int32_t buildingType) {
    if (buildingType != 0) {
        PlayerHooks::call("city camera", &PlayerServices::MoveToMaxLevelBuild, buildingType);
    }
    PlayerHooks::call("tutorial trigger", &PlayerServices::TriggerEvent, GuideTriggerType::NewFuncOpen,
                      std::to_string(id));
}

void NewFuncWnd::onGo() {
    // Stops the running tutorial before goAction sends its trigger; in the opposite order the stop
    // could end the guide just started.
    Services<UIServices>::call("tutorial", &UIServices::stopGuide);
    if (!m_newfunc.empty()) {
        const int32_t id = m_newfunc.front();
        const auto* row = rowOf(id);
        const int32_t buildingType = row ? row->buildingtype : 0;
        if (row && row->isneedmaincity == NEED_MAIN_CITY && currentSceneId() != SceneDefine::SCENE_ID_MAINCITY) {
            // The callback is registered before the return to the city is requested, so that it is
            // already waiting when the scene changes. GUIDE_HIGH is the highest of the priorities,
            // so it replaces whichever callback was waiting. The lambda captures the id and
            // building type by value and does not touch the window.
            PlayerHooks::call(
                "scene change callback", &PlayerServices::addSceneChangedFunc,
                [id, buildingType] { goAction(id, buildingType); }, SceneCallPriority::GUIDE_HIGH);
            PlayerHooks::call("back to the city", &PlayerServices::backToMainCity, true);
        } else {
            goAction(id, buildingType);
        }
    }
    // Reached on each path, even with an empty list or while the scene change is still pending.
    Global::use<PopWindowManager>().hide(WndNameDefine::NEW_FUNC_OPEN_NAME, {});
}

} // namespace kt
