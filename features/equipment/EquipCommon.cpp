#include "features/equipment/EquipCommon.h"

#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"

#include "defs/ItemAttrKey.h"

#include <algorithm>
#include <charconv>

namespace kt::equip {

float barFraction(int64_t num, int64_t den) {
    if (den <= 0) {
        return 1.0f;
    }
    if (num <= 0) {
        return 0.0f;
    }
    if (num >= den) {
        return 1.0f;
    }
    return static_cast<float>(static_cast<double>(num) / static_cast<double>(den));
}

engine::ui::UILabel* labelOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
}

engine::ui::UISprite* spriteOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
}

void setSprite(engine::GameObject* go, const std::string& spriteName) {
    if (auto* sp = spriteOf(go)) {
        sp->setSpriteName(spriteName);
    }
}

void drawAttrLines(engine::GameObject* attrpos, engine::GameObject* attrNode, const ItemVo& item, int32_t startX,
                   int32_t startY) {
    if (!attrpos) {
        return;
    }
    // Only the lines of the previous draw go: inactive helpers under the anchor stay.
    for (size_t i = attrpos->childCount(); i-- > 0;) {
        engine::GameObject* c = attrpos->child(i);
        if (c && c->activeSelf()) {
            engine::Object::DestroyImmediate(c);
        }
    }
    if (!attrNode) {
        return;
    }
    const AttrList attrs = ItemUtil::getFinalAttrKV(item);
    for (size_t i = 0; i < attrs.size(); ++i) {
        const auto [type, value] = attrs[i];
        engine::GameObject* line = engine::Instantiate(attrNode, attrpos);
        line->SetActive(true);
        auto* nameLb = item_popup::labelAt(line, "attrstrLb");
        auto* valueLb = item_popup::labelAt(line, "attrLb");
        if (nameLb) {
            nameLb->setText(ItemUtil::getAttrOnlyStr(type) + item_popup::lan("Common_EnglishMaohao_STR"));
            nameLb->processText();
        }
        if (valueLb) {
            valueLb->setText(ItemUtil::getAttrEffectShowNumStr(type, value));
            if (nameLb) {
                engine::Vector3 p = valueLb->gameObject()->transform()->localPosition();
                p.x = nameLb->gameObject()->transform()->localPosition().x + static_cast<float>(nameLb->width()) + 26;
                valueLb->gameObject()->transform()->setLocalPosition(p);
            }
        }
        const auto n = static_cast<int32_t>(i);
        line->transform()->setLocalPosition(
            {static_cast<float>(startX + (n / 3) * 120), static_cast<float>(startY - (n % 3) * 22), 0});
        line->transform()->setLocalScale({1, 1, 1});
    }
}

namespace {
const GemStoneList* holesOf(const GemStoneVo& hole) {
    if (!hole.p_owenitemdata) {
        return nullptr;
    }
    const ItemValue* v = hole.p_owenitemdata->find(ItemAttrKey::ITEM_ATTR_STONE);
    return v ? v->stones() : nullptr;
}
} // namespace

bool holeIsOpen(const GemStoneVo& hole) {
    const GemStoneList* list = holesOf(hole);
    return list && std::any_of(list->begin(), list->end(), [&](const qz_net::gem_stone& g) {
               return static_cast<int32_t>(g.index) == hole.p_index;
           });
}

bool holeIsNextOpen(const GemStoneVo& hole) {
    const int32_t punched = hole.p_owenitemdata ? ItemUtil::getEquipHadGemStonePunchNums(*hole.p_owenitemdata) : 0;
    return !holeIsOpen(hole) && hole.p_index == punched + 1;
}

int32_t holeStoneProto(const GemStoneVo& hole) {
    return hole.p_owenitemdata ? ItemUtil::getEquipGemStoneProtoIdByIndex(*hole.p_owenitemdata, hole.p_index) : 0;
}

std::optional<int32_t> rowId(std::string_view id) {
    int32_t v = 0;
    const auto* end = id.data() + id.size();
    auto r = std::from_chars(id.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || id.empty()) {
        return std::nullopt;
    }
    return v;
}

} // namespace kt::equip
