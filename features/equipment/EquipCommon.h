#pragma once
// What the equipment windows share: the requests and look-ups of the gem-stone, treasure,
// dungeon and outpost features built after them (through a narrow provider that logs "not
// available" until installed), the attribute lines of a candidate cell, a bar fraction that
// never divides by zero, and the few layout helpers of every panel.
#include "engine/ui/UIForward.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "defs/ItemDefine.h"

#include "core/Services.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/WidgetAccess.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

struct EquipServices {
    // Filled by treasures.
    // The treasures: wear a treasure from a slot into a wearing slot; level one up with a
    // half-price card (card slot 0: none).
    Hook<void(int32_t srcSlot, int32_t desSlot)> send_treasure_equip_c2s;
    Hook<void(int32_t slot, int32_t cardSlot)> send_treasure_enhance_c2s;
    // Filled by dungeon.
    // The dungeon: wear a soul on a position (the server picks the soul slot); feed souls to one.
    Hook<void(int32_t srcSlot, int32_t field)> send_soul_wear_c2s;
    Hook<void(int32_t slot, const std::vector<int32_t>& consumeSlots)> send_soul_enhance_c2s;
    // Filled by treasures.
    // The gem stones: punch the next hole, set a stone into a hole, and the two ways to more stones.
    Hook<void(int32_t equipSlot)> send_gem_stone_punch_c2s;
    Hook<void(int32_t equipSlot, int32_t gemSlot, uint8_t holeIndex)> send_gem_stone_inlay_c2s;
    // Level a stone up in the bag (its bag slot) or in a hole of an equipment item; take an inlaid
    // stone out of its hole.
    Hook<void(int32_t slot)> sendGemStoneComposeInBag;
    Hook<void(int32_t equipSlot, int32_t holeIndex)> sendGemStoneComposeInEquip;
    Hook<void(int32_t equipSlot, int32_t holeIndex)> sendGemStoneRemove;
    Hook<void()> onGoFiledGetGemStone;
    Hook<void(int32_t chargeId)> onGoBuyGemStone;
    // Filled by campaign.
    // The outposts: the level ids that give a quest goal, a treasure (or fragment), or an item.
    Hook<std::vector<int32_t>(int32_t protoId)> getAllLevelIdscanGetTaskId;
    // Filled by treasures.
    Hook<std::vector<int32_t>(int32_t protoId)> getAllLevelIdscanGetTreasureClip;
    // Filled by campaign.
    Hook<std::vector<int32_t>(int32_t protoId)> getAllLevelIdscanGetProtoId;
};
using EquipHooks = Services<EquipServices>;

// The record the equipment detail windows ("EquipInfoWnd", "EquipGemStoneInfoWnd") are opened
// with, as their only argument (a shared pointer).
struct EquipInfoWndData {
    ItemVoPtr p_itemdata;
    int32_t p_formtype = 1;    // ItemDefine::EquipInfoFromType: HERO 1, PACKET 2
    int32_t p_firstchoose = 0; // ItemDefine::EquipInfoTag of the tab selected on opening
    bool p_isinlayed = false;  // a gem stone set in a hole of an equipment item
    std::shared_ptr<GemStoneVo> p_gemstonedata;

    void initData(ItemVoPtr item, int32_t fromtype, int32_t firstchoose, bool isinlayed,
                  std::shared_ptr<GemStoneVo> gemstonedata) {
        p_itemdata = std::move(item);
        p_formtype = fromtype;
        p_firstchoose = firstchoose;
        p_isinlayed = isinlayed;
        p_gemstonedata = std::move(gemstonedata);
    }
};
using EquipInfoWndDataPtr = std::shared_ptr<EquipInfoWndData>;

// The shape both candidate lists share (items for a wearing slot, stones for a hole): icon,
// level, name, attribute lines and a wear button. The icon is made from the item-cell template
// the first time it comes; the cell draws once the template, its children and an item are in.
class EquipCandidateCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t STARTX = -5;
    static constexpr int32_t STARTY = -10;

    void setItemCellGo(engine::GameObject* itemcellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return is_init && readyToDraw(); }

    ItemVoPtr m_data;
    bool is_init = false;
    engine::Ref<engine::GameObject> m_equipBtn;

protected:
    // Finds the shared children, then sets the cell's own texts and binds its button.
    virtual void init();
    virtual void bindButton() = 0;
    virtual void updateUI() = 0;
    void drawWhenReady() override { updateUI(); }
    // Name in its quality colour, the level text, the icon, and (when asked) the attribute lines.
    void drawCommon(int32_t level, bool attrLines);

    engine::Ref<engine::GameObject> m_iconpos, m_attrpos, m_attrNode;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_nameLb;
    engine::Ref<BaseItem> m_icon;
};

namespace equip {

// The two-column list of candidate cells (406 by 130) on `content`, copied from `cellTmpl`;
// `onCell` adds the cell component to each new cell object.
QVGridList* makeCandidateGrid(engine::GameObject* content, engine::GameObject* cellTmpl,
                              std::function<void(engine::GameObject*)> onCell);

// A copy of a window's panel layout under its "infonode", carrying the panel behaviour, given the
// item-cell template; none when the node or the layout is missing.
template <class Panel>
Panel* hostPanel(engine::GameObject* root, engine::GameObject* panelgo, engine::GameObject* itemcellgo);

// A shown copy of `tmpl` under `parent` at (x, y), unit scale; none without either.
engine::GameObject* copyAt(engine::GameObject* tmpl, engine::GameObject* parent, float x, float y);

// num / den for a bar: 0 for a negative numerator, full once the numerator reaches the
// denominator, and full when nothing is needed (a zero or negative denominator).
float barFraction(int64_t num, int64_t den);

// Replaces the attribute lines under `attrpos` by one copy of `attrNode` per [type, value] of
// the item's final attributes: three lines a column, columns 120 apart, from (startX, startY).
// The value label sits 26 to the right of the name label's laid-out width.
void drawAttrLines(engine::GameObject* attrpos, engine::GameObject* attrNode, const ItemVo& item, int32_t startX,
                   int32_t startY);

// The queries of one hole of an equipment item (its punched holes are listed in attribute 3005).
bool holeIsOpen(const GemStoneVo& hole);
// Not punched, and the next to punch.
bool holeIsNextOpen(const GemStoneVo& hole);
// The prototype of the stone set in the hole; 0 for an empty or unpunched hole.
int32_t holeStoneProto(const GemStoneVo& hole);

// The label on `go` (none when `go` is none or carries none).
engine::ui::UILabel* labelOf(engine::GameObject* go);
engine::ui::UISprite* spriteOf(engine::GameObject* go);
using widget::setSprite;

engine::GameObject* instantiatePanel(engine::GameObject* root, engine::GameObject* panelgo);

template <class Panel>
Panel* hostPanel(engine::GameObject* root, engine::GameObject* panelgo, engine::GameObject* itemcellgo) {
    engine::GameObject* go = instantiatePanel(root, panelgo);
    if (!go) {
        return nullptr;
    }
    auto* panel = go->AddComponent<Panel>();
    panel->initCellGo(itemcellgo);
    return panel;
}

} // namespace equip
} // namespace kt
