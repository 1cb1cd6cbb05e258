/*
 * Supplies the shared base of the candidate list cells and the helper functions the equipment
 * windows build their panels from. A cell gets its icon from the item cell template and its
 * content from SetData, and draws through the derived class's updateUI, which can call drawCommon
 * for the parts both lists share. The free functions keep no state of their own: they copy
 * layouts, place attribute lines, work out bar fractions and answer questions about gem stone
 * holes from the owning item's attributes.
 */
#include "features/equipment/EquipCommon.h"

#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"

#include "core/log/LoggerHelper.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"

#include "defs/ItemAttrKey.h"

#include <algorithm>

namespace kt {

// ---------------------------------------------------------------- candidate cell

GridDataId EquipCandidateCell::GetDataId() {
    return GridDataId(m_data ? m_data->int64Or(ItemAttrKey::ITEM_ATTR_ID) : int64_t{0});
}

// bindButton comes after the child lookups because the derived class needs m_equipBtn. is_init is
// set last, and getIsReady stays false until then. The attribute node is hidden since it serves
// purely as the pattern for the lines that drawAttrLines copies.
void EquipCandidateCell::init() {
    engine::GameObject* root = gameObject();
    m_iconpos = root->findChild("iconform/iconpos");
    m_levelLb = widget::labelAt(root, "iconform/levelLb");
    m_nameLb = widget::labelAt(root, "nameLb");
    m_equipBtn = root->findChild("equipBtn");
    m_attrpos = root->findChild("attrpos");
    m_attrNode = root->findChild("AttrNode");
    widget::show(m_attrNode.get(), false);
    bindButton();
    is_init = true;
}

void EquipCandidateCell::setItemCellGo(engine::GameObject* itemcellgo) {
    if (!templateHasCome()) {
        // No template yet and none given: there is nothing to draw the icon from.
        if (!itemcellgo) {
            return;
        }
        // The children are looked up first, because the icon is instantiated under m_iconpos. The
        // flag keeps a second pass from looking them up and binding the button again.
        if (!is_init) {
            init();
        }
        if (m_iconpos) {
            auto* icon = engine::Instantiate(itemcellgo, m_iconpos.get())->AddComponent<BaseItem>();
            icon->is_needShowCount = false;
            m_icon = icon;
        }
    }
    templateCame();
}

void EquipCandidateCell::SetData(const GridData& data) {
    auto item = data.as<ItemVo>();
    // Data of another type is logged and dropped, so the cell keeps its previous item and drawing.
    if (!item) {
        LoggerHelper::ErrorF("{}: the data is not an item", typeName());
        return;
    }
    m_data = std::move(item);
    dataCame();
}

// Dereferences m_data unchecked, so it may be called only once an item is in, as from updateUI.
// The caller supplies the level because the two lists take it from different kinds of item. With
// attrLines false, the lines under m_attrpos are left as they are.
void EquipCandidateCell::drawCommon(int32_t level, bool attrLines) {
    const ItemVo& it = *m_data;
    widget::setText(m_nameLb.get(), it.stringOr(ItemAttrKey::ITEM_ATTR_NAME));
    ItemUtil::setEquipQualityCorol(m_nameLb.get(), it.int32Or(ItemAttrKey::ITEM_ATTR_QUALITY));
    widget::setText(m_levelLb.get(), lan("EQUIP_LANGUAGE_LEVEL_STR", {std::to_string(level)}));
    if (m_icon) {
        m_icon->SetData(m_data);
    }
    if (attrLines) {
        equip::drawAttrLines(m_attrpos.get(), m_attrNode.get(), it, STARTX, STARTY);
    }
}

namespace equip {

QVGridList* makeCandidateGrid(engine::GameObject* content, engine::GameObject* cellTmpl,
                              std::function<void(engine::GameObject*)> onCell) {
    if (!content || !cellTmpl) {
        LoggerHelper::ErrorF("equipment windows: a candidate list without {}",
                             content ? "its cell template" : "its content node");
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 406,
                      .cellH = 130,
                      .colNum = 2,
                      .rowNum = 3,
                      .cellPrefabObj = cellTmpl});
    // The handler is attached before init, so it is already in place for cells created during
    // init. Without it a new cell object would lack its cell component.
    grid->OnCreateCell.add(std::move(onCell));
    grid->init();
    grid->setDampenMove(15, 70, 50);
    return grid;
}

// hostPanel builds on this and adds the panel behaviour to the returned copy. The copy is
// activated explicitly, since the layout it comes from may be inactive. If both node and layout
// are missing, the log names the node.
engine::GameObject* instantiatePanel(engine::GameObject* root, engine::GameObject* panelgo) {
    engine::GameObject* infonode = root ? root->findChild("infonode") : nullptr;
    if (!infonode || !panelgo) {
        LoggerHelper::ErrorF("equipment windows: no {}", infonode ? "panel layout" : "panel node");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(panelgo, infonode);
    go->SetActive(true);
    return go;
}

engine::GameObject* copyAt(engine::GameObject* tmpl, engine::GameObject* parent, float x, float y) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(tmpl, parent);
    go->SetActive(true);
    go->transform()->setLocalPosition({x, y, 0.0f});
    go->transform()->setLocalScale({1, 1, 1});
    return go;
}

float barFraction(int64_t num, int64_t den) {
    // The denominator is tested first, so 0 of 0 gives a full bar rather than an empty one. Past
    // the three checks the result lies between 0 and 1: 30 of 120 gives 0.25. The division is done
    // in double to keep precision with large 64-bit counts.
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
        auto* nameLb = widget::labelAt(line, "attrstrLb");
        auto* valueLb = widget::labelAt(line, "attrLb");
        if (nameLb) {
            nameLb->setText(ItemUtil::getAttrOnlyStr(type) + lan("Common_EnglishMaohao_STR"));
            // The text is laid out here so that printedWidth below measures the new name. With the
            // name at x 0 and 60 wide, the value goes to x 86.
            nameLb->processText();
        }
        if (valueLb) {
            valueLb->setText(ItemUtil::getAttrEffectShowNumStr(type, value));
            if (nameLb) {
                engine::Vector3 p = valueLb->gameObject()->transform()->localPosition();
                p.x = nameLb->gameObject()->transform()->localPosition().x +
                      static_cast<float>(nameLb->printedWidth()) + 26;
                valueLb->gameObject()->transform()->setLocalPosition(p);
            }
        }
        const auto n = static_cast<int32_t>(i);
        // Lines fill a column downwards before starting the next. From the start (-5, -10), index
        // 4 falls in column 1, row 1, which puts it at x = -5 + 120 = 115 and y = -10 - 22 = -32.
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

// A hole is open when the list has an entry with its index, whether or not a stone is set in it;
// holeStoneProto answers that second question. An item without the attribute has no open holes.
bool holeIsOpen(const GemStoneVo& hole) {
    const GemStoneList* list = holesOf(hole);
    return list && std::any_of(list->begin(), list->end(), [&](const qz_net::gem_stone& g) {
               return static_cast<int32_t>(g.index) == hole.p_index;
           });
}

// Hole indexes count from 1 and are punched in order: with two punched, hole 3 is next and hole 4
// is not. A hole without an owner counts as having none punched, so index 1 qualifies.
bool holeIsNextOpen(const GemStoneVo& hole) {
    const int32_t punched = hole.p_owenitemdata ? ItemUtil::getEquipHadGemStonePunchNums(*hole.p_owenitemdata) : 0;
    return !holeIsOpen(hole) && hole.p_index == punched + 1;
}

int32_t holeStoneProto(const GemStoneVo& hole) {
    return hole.p_owenitemdata ? ItemUtil::getEquipGemStoneProtoIdByIndex(*hole.p_owenitemdata, hole.p_index) : 0;
}

} // namespace equip
} // namespace kt
