/*
 * Fills the mount panel from one mount record and plays an effect when that mount changes.
 * setRideData keeps the record, finds the child widgets on first use and then redraws everything
 * from the prototype row and the record. The event handlers get only an id: they compare it with
 * the record held, redraw the one part that changed and end in celebrate. The key of the running
 * effect lives in m_effectShowKey, where 0 means none, and is released on replacement and on
 * destruction.
 */
#include "features/mounts/RideInfoPanel.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ModelDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPanelParts.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideWindows.h"
#include "tables/RowLookup.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/utils/UIUtils.h"
#include "world/model/UIModelShow.h"

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;

// Widgets that are missing stay null and are tested where they are used, so an incomplete layout
// loses only the parts concerned. Without the model node there is no rotating model, and celebrate
// adds no effect either.
void RideInfoPanel::init() {
    engine::GameObject* root = gameObject();
    m_modelGo = root->findChild("rolemodel");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "title/nameLb");
    m_tagnode = root->findChild("title/tagnode");
    m_addlevelLb = UIUtils::componentAt<UILabel>(root, "title/tagnode/addlevelLb");
    m_roletypeSp = UIUtils::componentAt<UISprite>(root, "roletypenode/roletypesp");
    m_roletypeLb = UIUtils::componentAt<UILabel>(root, "roletypenode/roletypeLb");
    m_starsps.build(root, "starnode/star1");
    if (m_modelGo) {
        m_rotateModel = m_modelGo->GetOrAddComponent<RotateModel>();
    } else {
        LoggerHelper::Error("RideInfoPanel: no \"rolemodel\"; the mount's model is not shown");
    }
    is_init = true;
}

// A null mount leaves the panel as it was. The record is stored before refresh runs, because
// refresh and its helpers read m_rideData rather than a parameter.
void RideInfoPanel::setRideData(const World::BaseDataPtr& ridedata) {
    if (!ridedata) {
        return;
    }
    m_rideData = ridedata;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    refresh();
}

void RideInfoPanel::refresh() {
    const int32_t protoId = m_rideData->getValueInt32(A::ATTR_PROTOID);
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(protoId, "RideInfoPanel keeps what it shows");
    if (!row) {
        return;
    }
    if (m_rotateModel) {
        m_rotateModel->setDataWithRateType(row->resId, static_cast<int32_t>(ModelDefine::ModelShowRateType::SMALL),
                                           nullptr, 0, nullptr);
    }
    if (m_nameLb) {
        m_nameLb->setText(row->name);
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), row->quality);
    }
    itempanel::fillAttackType(m_roletypeLb.get(), m_roletypeSp.get(), row);
    // This has to follow the name text set above, since the tag's place is measured from the
    // printed width of the name.
    updateAdvanceTag();
    m_starsps.place(row->star, START_WIDTH);
    updateStarSprites();
}

void RideInfoPanel::updateAdvanceTag() {
    if (!m_rideData) {
        return;
    }
    const int32_t advance = m_rideData->getValueInt32(A::ATTR_UPGRADE_LEVEL);
    ride_ui::show(m_tagnode, advance != 0);
    if (advance == 0) {
        return;
    }
    ride_ui::setText(m_addlevelLb, UIUtils::lanStr("COMMON_ADD_STR", {std::to_string(advance)}));
    if (m_tagnode && m_nameLb) {
        // The name's width counts once its text is laid out.
        const float nameW = m_nameLb->printedSize().x;
        engine::Vector3 p = m_tagnode->transform()->localPosition();
        // Half the width is taken in whole units, which drops a fraction: a name at x 10 printed
        // 91 wide gives 10 + 45 + 4 = 59.
        p.x = m_nameLb->transform()->localPosition().x + static_cast<float>(static_cast<int32_t>(nameW) / 2) + 4.0f;
        m_tagnode->transform()->setLocalPosition(p);
    }
}

void RideInfoPanel::updateStarSprites() {
    m_starsps.setSprite(std::string(RideUtil::getStarSpriteName(*m_rideData)));
}

bool RideInfoPanel::shows(int64_t rideId) const {
    return m_rideData && m_rideData->getValueInt64(A::ATTR_ID) == rideId;
}

// The new level is read from the record held, not passed in, so that record must already carry it
// when this is called.
void RideInfoPanel::onAdvanceLevel(int64_t rideId) {
    if (!shows(rideId)) {
        return;
    }
    updateAdvanceTag();
    celebrate();
}

void RideInfoPanel::onUpdateAwake(int64_t rideId) {
    if (!shows(rideId)) {
        return;
    }
    updateStarSprites();
    celebrate();
}

void RideInfoPanel::onUpdateSuperAwake(int64_t rideId) {
    onUpdateAwake(rideId);
}

void RideInfoPanel::celebrate() {
    playWin();
    // The earlier effect is removed before another is added, because only one key is kept and
    // overwriting it would leave the first effect with nobody to remove it.
    if (m_effectShowKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_effectShowKey);
        m_effectShowKey = 0;
    }
    if (!m_modelGo) {
        return;
    }
    m_effectShowKey = Global::use<UIParticleEffectManager>().addUIParticleFX(
        std::string(WndNameDefine::RIDE_WND_NAME), "", std::string(CELEBRATION_FX), m_modelGo.get(), 0, 0, 0, 0, true,
        nullptr, nullptr, 1, 1.0f, false, false);
}

// Resource id 0 counts as no model loaded. A model without a config row, or with an empty action
// name, simply stays in its present pose.
void RideInfoPanel::playWin() {
    if (!m_rotateModel || m_rotateModel->getResId() == 0) {
        return;
    }
    const auto* cfg = Proto::findRow<Proto::model_config>(m_rotateModel->getResId(), Proto::mayLack);
    if (cfg && !cfg->equip_action.empty()) {
        m_rotateModel->playAction(cfg->equip_action, true);
    }
}

void RideInfoPanel::_OnDestroy() {
    // The manager is fetched with get and tested, so the rest of the teardown still runs when
    // there is none.
    if (auto fx = Global::get<UIParticleEffectManager>(); fx && m_effectShowKey != 0) {
        fx->removeFXByKey(m_effectShowKey);
    }
    m_effectShowKey = 0;
    isdestroy = true;
    KetravoBehaviour::_OnDestroy();
}

} // namespace kt
