/*
 * Shows the player's lord seated on a mount in a window of its own. The first setData lets the
 * base window check the arguments, then passes the loaded platform and the mount to the second,
 * which sets up the widgets once, makes the stage and shows the model. setUp pushes a render
 * setting that _OnDestroy pops, so the two must stay paired.
 */
#include "features/mounts/RideLordPreviewWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/player/MainLordManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"
#include "world/scene/SceneManager.h"

namespace kt {

using A = AttrKeyDefine;

// Goes from the lord's record to its table row and on to the model. A missing record or row gives
// 0, which initHeroModel takes as nothing to show.
int32_t RideWithRolePreWnd::lordModelId() {
    const World::BaseDataPtr& lord = Global::use<MainLordManager>().getMainLordData();
    const int32_t proto = lord ? lord->getValueInt32(A::ATTR_PROTOID) : 0;
    const auto* row = Proto::findRow<Proto::lord_hero_proto>(int64_t{proto});
    if (!row) {
        return 0;
    }
    return row->res_id;
}

void RideWithRolePreWnd::setData(const Args& list) {
    RideWindow::setData(list);
    if (!m_openValid) {
        return;
    }
    // Without a loaded template the platform is null, and the mount is passed on all the same.
    setData(!m_templates.empty() ? m_templates[0].get() : nullptr, m_open.ride);
}

void RideWithRolePreWnd::setData(engine::GameObject* platgo, const RideVoPtr& ridedata) {
    if (!ridedata) {
        LoggerHelper::Error("RideWithRolePreviewWnd: no mount to show");
        return;
    }
    setUp();
    // One stage per window: a later call keeps the stage it has.
    if (!m_stage.stage()) {
        m_stage.makePreviewStage(platgo, TEXTURE_SIDE, m_roletexture.get());
    }
    m_openValid = true;
    m_data = ridedata;
    initHeroModel();
}

void RideWithRolePreWnd::setUp() {
    if (templateHasCome()) {
        return;
    }
    engine::GameObject* root = gameObject();
    if (const WndTitleParts parts =
            attachWndTitle(root->findChild("TopRight"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
        parts.bar) {
        m_closeBtn = parts.bar->p_closeBtn;
        m_wndtitleLb = parts.title;
    }
    m_roletexture = root->findChild("nowTe");
    // The model's light while the window is open.
    pushAdvanceRender();
    // Remembered so that _OnDestroy pops only what this window pushed; a window that never got
    // through setUp pops nothing.
    m_renderPushed = true;
    ride_ui::setText(m_wndtitleLb, UIUtils::lanStr("RIED_WITH_ROLE_PRE_BTN_STR"));
    if (m_closeBtn) {
        closeOnRelease(m_closeBtn->gameObject(), WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME, CloseSound::Back);
    }
    bindModelTouch(m_roletexture.get(), &m_stage, this);
    templateCame();
}

void RideWithRolePreWnd::initHeroModel() {
    const int32_t modelId = lordModelId();
    if (modelId == 0 || !m_data) {
        return;
    }
    // Seated on the mount as it looks before any advance.
    m_stage.show(modelId, true, m_data->p_horseData->getValueInt32(A::ATTR_PROTOID));
}

void RideWithRolePreWnd::_OnDestroy() {
    RideWindow::_OnDestroy();
    // The scene manager may already be gone when the window is destroyed, so it is tested before
    // use.
    if (m_renderPushed && Global::get<SceneManager>()) {
        Global::use<SceneManager>().popRender();
    }
    m_renderPushed = false;
    m_stage.tearDown();
}

} // namespace kt
