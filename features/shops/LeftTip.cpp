#include "features/shops/LeftTip.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

const char* LeftTip::titleKey(int32_t type) {
    // Type 2 (stone) shows title 2 and type 3 (sundry) title 1.
    switch (type) {
    case 1:
        return "BLACKMARKET_LANGUAGE_SHOP_TITLE_0";
    case 2:
        return "BLACKMARKET_LANGUAGE_SHOP_TITLE_2";
    case 3:
        return "BLACKMARKET_LANGUAGE_SHOP_TITLE_1";
    case 4:
        return "BLACKMARKET_LANGUAGE_RES_SHOP_TITLE";
    case 5:
        return "GUILD_LANGUAGE_TITLE_STR_1";
    case 6:
        return "BLACKMARKET_LANGUAGE_SHOPER_TITLE_STR";
    default:
        return nullptr;
    }
}

void LeftTip::_Awake() {
    m_nameLb = engine::Ref<engine::ui::UILabel>(widget::labelAt(gameObject(), "Label"));
    m_isinit = true;
    if (m_ishavedata) {
        initWnd();
    }
}

void LeftTip::setData(int32_t type) {
    m_type = type;
    m_ishavedata = true;
    if (m_isinit) {
        initWnd();
    }
}

void LeftTip::initWnd() {
    const char* key = titleKey(m_type);
    if (key && m_nameLb) {
        widget::setText(m_nameLb, UIUtils::lanStr(key));
    }
}

} // namespace kt
