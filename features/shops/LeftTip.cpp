/*
 * Writes the title for a shop type on a label, once _Awake has found the label and setData has
 * brought the type.
 */
#include "features/shops/LeftTip.h"

#include "defs/BlackMarketDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

// Null tells initWnd to leave the label alone. The keys are literals, so a caller may keep the
// pointer without owning it.
const char* LeftTip::titleKey(int32_t type) {
    using T = BlackMarketDefine::MARKET_LEFT_TYPE;
    // The stone shop (2) shows title 2 and the sundry shop (3) title 1.
    switch (static_cast<T>(type)) {
    case T::COLLEGE_SHOP:
        return "BLACKMARKET_LANGUAGE_SHOP_TITLE_0";
    case T::STONE_SHOP:
        return "BLACKMARKET_LANGUAGE_SHOP_TITLE_2";
    case T::MALL_SHOP:
        return "BLACKMARKET_LANGUAGE_SHOP_TITLE_1";
    case T::RES_SHOP:
        return "BLACKMARKET_LANGUAGE_RES_SHOP_TITLE";
    case T::GUILD_SHOP:
        return "GUILD_LANGUAGE_TITLE_STR_1";
    case T::LIMIT_SHOP:
        return "BLACKMARKET_LANGUAGE_SHOPER_TITLE_STR";
    default:
        return nullptr;
    }
}

void LeftTip::_Awake() {
    m_nameLb = engine::Ref<engine::ui::UILabel>(widget::labelAt(gameObject(), "Label"));
    // The label is looked up first, because this call may lead straight to initWnd, which needs
    // it.
    templateCame();
}

void LeftTip::setData(int32_t type) {
    // Stored before dataCame for the same reason: the drawing reads m_type.
    m_type = type;
    dataCame();
}

void LeftTip::initWnd() {
    const char* key = titleKey(m_type);
    if (key && m_nameLb) {
        widget::setText(m_nameLb, UIUtils::lanStr(key));
    }
}

} // namespace kt
