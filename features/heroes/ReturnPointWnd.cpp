/*
 * Turns refunded item rows into item records and shows them as a row of icons in a pop-up window.
 * The data object is built first and drops rows that cannot be loaded; setData then stores it and
 * hands init to dataCame, and the icons are laid when drawWhenReady calls initWnd. initWnd reads
 * m_data unchecked, so it may run only after setData has accepted its data.
 */
#include "features/heroes/ReturnPointWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "protocol/records.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

ReturnPointWndData::ReturnPointWndData(const std::vector<qz_net::rw>& returnitems) {
    for (const qz_net::rw& r : returnitems) {
        auto vo = std::make_shared<ItemVo>();
        // One bad item is logged and left out, so the rest of the refund still shows and the list
        // can be shorter than the server's.
        if (Status s = vo->initDataByProtoId(r.protoid, r.count, 0); !s) {
            LoggerHelper::ErrorF("point refund: item {} is not shown: {}", r.protoid, s.error().message);
            continue;
        }
        p_returnItems.push_back(std::move(vo));
    }
}

void ReturnPointWnd::setData(const ReturnPointWndDataPtr& data, engine::GameObject* itemcellgo) {
    if (!data) {
        LoggerHelper::Error("ReturnPointWnd: opened without its refund data; nothing shown");
        return;
    }
    // Both fields are set before dataCame, since the drawing it leads to reads them.
    m_data = data;
    m_itemcellgo = itemcellgo;
    dataCame([this] { init(); });
}

void ReturnPointWnd::init() {
    engine::GameObject* go = gameObject();
    m_titleLb = UIUtils::componentAt<engine::ui::UILabel>(go, "Node/titleLb");
    m_closeBtn = go->findChild("Node/closeBtn");
    m_itemnode = go->findChild("Node/itemnode");
    m_tipLb = UIUtils::componentAt<engine::ui::UILabel>(go, "Node/tipLb");
    m_sureBtn = go->findChild("Node/sureBtn");
    m_sureBtnLb = UIUtils::componentAt<engine::ui::UILabel>(go, "Node/sureBtn/sureBtnLb");
    const std::string name(WndNameDefine::RETURN_POINT_WND_NAME);
    closeOnRelease(m_closeBtn.get(), name, CloseSound::Back);
    closeOnRelease(m_sureBtn.get(), name, CloseSound::None);
    if (m_titleLb) {
        m_titleLb->setText(UIUtils::lanStr("POINT_RETURN_TITLE_STR"));
    }
    if (m_tipLb) {
        m_tipLb->setText(UIUtils::lanStr("POINT_RETURN_TIPS_STR"));
    }
    if (m_sureBtnLb) {
        m_sureBtnLb->setText(UIUtils::lanStr("Common_notice_text_0001"));
    }
}

void ReturnPointWnd::initWnd() {
    // A second fill replaces the row rather than laying a new one over it.
    for (auto& cell : m_itemcells) {
        // A cell reference may have emptied since the last fill, so it is tested before its object
        // is destroyed.
        if (cell) {
            engine::GameObject::Destroy(cell->gameObject());
        }
    }
    m_itemcells.clear();
    if (!m_itemnode) {
        return;
    }
    const auto& items = m_data->p_returnItems;
    for (size_t i = 0; i < items.size(); ++i) {
        // Tested inside the loop, so a missing template is logged once and only when there is an
        // item to show.
        if (!m_itemcellgo) {
            LoggerHelper::Error("ReturnPointWnd: no item cell template; the icons are not shown");
            break;
        }
        engine::GameObject* cell = engine::Instantiate(m_itemcellgo.get(), m_itemnode.get());
        auto* item = cell->AddComponent<BaseItem>();
        item->SetData(items[i]);
        // Icons stand 200 units apart from the node's origin: the third, i = 2, sits at x = 400.
        cell->transform()->setLocalPosition({200.0f * static_cast<float>(i), 0.0f, 0.0f});
        m_itemcells.emplace_back(item);
    }
    if (items.empty()) {
        m_itemnode->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

} // namespace kt
