/*
 * Works out what selling the bag's equipment of the chosen qualities would give, and asks for
 * confirmation before the batch sale is sent. The toggles write four flags, and a click on the
 * sell button passes them to reckon, whose result leads either to a tip or to the dialog text. The
 * request carries only the qualities, so the piece counts and sums serve for display.
 */
#include "features/items/sale/ItemOneKeySellWnd.h"

#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"

namespace kt {

using K = ItemAttrKey;

std::string OneKeySellReckoning::piecesText() const {
    std::string text;
    for (const auto& [quality, count] : pieces) {
        // A chosen quality without a sellable piece keeps a count of 0 and is left out of the
        // text.
        if (count >= 1) {
            text += std::to_string(count) + lan("EQUIP_LANGUAGE_ONE_EQUIP_STR") +
                    lan(ItemDefine::QUALITY_TEXTS.key(quality));
        }
    }
    return text;
}

std::string OneKeySellReckoning::returnText() const {
    std::string text;
    for (const auto& [type, amount] : totals) {
        if (!text.empty()) {
            text += ",";
        }
        // Totals of 300 for type 1 and 5 for type 2 become <1>300,<2>5.
        text += "<" + std::to_string(type) + ">" + std::to_string(amount);
    }
    return text;
}

OneKeySellReckoning ItemOneKeySellWnd::reckon(bool white, bool green, bool blue, bool purple) {
    OneKeySellReckoning r;
    const bool chosen[] = {white, green, blue, purple};
    for (uint8_t q = 1; q <= 4; ++q) {
        // Quality numbers start at 1 and the array at 0, hence the shift. White and blue alone
        // give the qualities 1 and 3.
        if (chosen[q - 1]) {
            r.qualities.push_back(q);
            // The zero entry does two jobs: it marks the quality as accepted for the bag scan
            // below, and it fixes the order of the text by quality rather than by bag position.
            r.pieces.emplace_back(q, 0);
        }
    }
    for (const ItemVoPtr& item :
         ItemUtil::bagByKeys({{K::ITEM_ATTR_TYPE, static_cast<int32_t>(ItemDefine::ItemType::EQUIP)}})) {
        const int32_t quality = item->int32Or(K::ITEM_ATTR_QUALITY);
        auto piece = std::find_if(r.pieces.begin(), r.pieces.end(), [&](const auto& p) { return p.first == quality; });
        // A piece is passed over if its quality was not chosen, its slot counts as equipped, its
        // prototype cannot be sold or it holds an enchant stone. The quality test must come first
        // in effect, since piece is dereferenced after this block.
        if (piece == r.pieces.end() || ItemUtil::getIsEquipedBySlot(item->int32Or(K::ITEM_ATTR_SLOT)) ||
            !ItemUtil::getIsCanSell(item->int32Or(K::ITEM_ATTR_PROTO)) ||
            item->int32Or(K::ITEM_ATTR_ENCHANT_STONE) != 0) {
            continue;
        }
        ++piece->second;
        // Held in 64 bits so that the products below are not computed in 32.
        const int64_t count = item->int32Or(K::ITEM_ATTR_COUNT);
        for (const auto& [type, amount] : ItemUtil::getSellRes(*item)) {
            // A plain copy, because a lambda cannot capture a structured binding before C++20.
            const auto resType = type;
            auto t = std::find_if(r.totals.begin(), r.totals.end(), [&](const auto& e) { return e.first == resType; });
            // Types are listed in the order they are first met. Two single pieces returning 100 of
            // type 1 leave one entry of 200.
            if (t == r.totals.end()) {
                r.totals.emplace_back(type, amount * count);
            } else {
                t->second += amount * count;
            }
        }
    }
    return r;
}

void ItemOneKeySellWnd::onOpened() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_tipLb = widget::labelAt(root, "tipLb");
    m_sellBtnLb = widget::labelAt(root, "sellBtn/label");
    struct Toggle {
        const char* node;
        const char* key;
        engine::Ref<engine::ui::UIToggle>* toggle;
        bool* flag;
    };
    const Toggle toggles[] = {
        {"whiteToggle", "ITEM_LANGUAGE_UN_WEAR_WHITE_STR", &m_whiteToggle, &m_whitechoose},
        {"greenToggle", "ITEM_LANGUAGE_UN_WEAR_GREEN_STR", &m_greenToggle, &m_greenchoose},
        {"blueToggle", "ITEM_LANGUAGE_UN_WEAR_BLUE_STR", &m_blueToggle, &m_bluechoose},
        {"purpuseToggle", "ITEM_LANGUAGE_UN_WEAR_PURPUSE_STR", &m_purpuseToggle, &m_purposechoose},
    };
    for (const Toggle& t : toggles) {
        engine::GameObject* go = root->findChild(t.node);
        auto* toggle = go ? go->GetComponent<engine::ui::UIToggle>() : nullptr;
        // The label is set before the toggle is tested, so a node without a toggle component still
        // gets its text.
        widget::setText(widget::labelAt(root, std::string(t.node) + "/label"), lan(t.key));
        if (!toggle) {
            continue;
        }
        toggle->instantTween = true;
        *t.toggle = toggle;
        // The flag pointer is copied out because the table entry is local to this method, while
        // the handler runs later. It points at a member of the window, so the connection must not
        // outlive the window.
        bool* flag = t.flag;
        // The handler tests this reference before reading the toggle, which may be gone by then.
        engine::Ref<engine::ui::UIToggle> ref(toggle);
        m_subs += toggle->onChange.connect(*this, [flag, ref] {
            if (ref) {
                *flag = ref->value();
            }
        });
    }
    widget::setText(m_titleLb.get(), lan("ITEM_LANGUAGE_ONE_KEY_SELL_TITLE_STR"));
    widget::setText(m_tipLb.get(), lan("ITEM_LANGUAGE_ONE_KEY_SELL_TIP_STR"));
    widget::setText(m_sellBtnLb.get(), lan("ITEM_LANGUAGE_SURE_SELL_STR"));
    widget::onRelease(root->findChild("closeBtn"), this, [](ItemOneKeySellWnd& w) { w.onCloseWnd(false); });
    widget::onClick(root->findChild("sellBtn"), this, [](ItemOneKeySellWnd& w) { w.onClickSell(); });
}

void ItemOneKeySellWnd::onClickSell() {
    OneKeySellReckoning r = reckon(m_whitechoose, m_greenchoose, m_bluechoose, m_purposechoose);
    // Tested before the totals: with nothing chosen the totals are empty too, and the player would
    // get the tip about nothing sellable instead.
    if (r.qualities.empty()) {
        Global::use<FlyWordManager>().showSystemTips(lan("ITEM_LANGUAGE_ONEKEY_NO_CHOOSE_STR"));
        return;
    }
    // Also reached when matching pieces exist but yield no resources.
    if (r.totals.empty()) {
        Global::use<FlyWordManager>().showSystemTips(lan("ITEM_LANGUAGE_ONEKEY_NO_CANSELL_STR"));
        return;
    }
    // Copied for the callback, which runs after this method has returned and r is gone. The bag is
    // not reckoned again on confirmation.
    std::vector<uint8_t> qualities = r.qualities;
    Global::use<DialogManager>().showDialog(
        lan("EQUIP_LANGUAGE_ONEKEYSELL_STR", {r.piecesText(), r.returnText()}),
        [qualities](MessageResult) { Global::use<ItemManager>().send_batch_sell_item_c2s(qualities); }, nullptr);
}

void ItemOneKeySellWnd::onCloseWnd(bool pressed) {
    // The close acts on release only; a call with pressed set does nothing.
    if (!pressed) {
        closeWindow(WndNameDefine::ITEM_ONEKEY_SELL_WND);
    }
}

} // namespace kt
