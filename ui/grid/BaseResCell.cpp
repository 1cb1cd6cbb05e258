/*
 * Shows one resource and its amount. The first setResData looks up the label and icon children;
 * each call then passes the stored type and amount to the tip and the label, and recolours the
 * amount. A missing child just leaves its part out.
 */
#include "ui/grid/BaseResCell.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UILabel.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"

#include <string>

namespace kt {

void BaseResCell::init() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* lb = go->findChild("resLb")) {
        m_resLb = engine::Ref<engine::ui::UILabel>(lb->GetComponent<engine::ui::UILabel>());
    }
    if (engine::GameObject* icon = go->findChild("ressp")) {
        m_resTip = engine::Ref<BaseResTipsBase>(addResTips(*icon));
        // A drag on the icon scrolls the list around the cell.
        widget::dragsList(icon);
    }
    // Set even when a child was missing, so later calls do not search again.
    m_init = true;
}

void BaseResCell::setResData(int32_t restype, int64_t resnum) {
    m_restype = restype;
    m_resnum = resnum;
    if (!m_init) {
        init();
    }
    if (m_resTip) {
        m_resTip->setProtoId(m_restype, ITEM_TIP_OFFSET_Y, true);
    }
    if (m_resLb) {
        m_resLb->setText(p_isshortnum ? UIUtils::getBigNumFormatByType(m_restype, m_resnum) : std::to_string(m_resnum));
    }
    updateIsPriceEnough();
}

void BaseResCell::updateIsPriceEnough() {
    if (!m_init || !p_iscost || !m_resLb) {
        return;
    }
    const int32_t key = ResourceTypeDefine::getTabType(m_restype);
    const int64_t owned = ResCellHooks::call("player attributes", &ResCellServices::attrValueInt64, key);
    // Owning exactly the amount is enough: against a price of 500, 500 owned gives ENOUGH and 499
    // gives NOT_ENOUGH.
    m_resLb->setColor(owned < m_resnum ? NOT_ENOUGH : ENOUGH);
}

} // namespace kt
