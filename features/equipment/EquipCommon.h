#pragma once
// What the equipment windows share: the requests and look-ups of the gem-stone, treasure,
// dungeon and outpost features built after them (through a narrow provider that logs "not
// available" until installed), the attribute lines of a candidate cell, a bar fraction that
// never divides by zero, and the few layout helpers of every panel.
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "defs/ItemDefine.h"

#include "core/Services.h"
#include "engine/GameObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
} // namespace engine::ui

struct EquipServices {
    // The treasures: wear a treasure from a slot into a wearing slot; level one up with a
    // half-price card (card slot 0: none).
    std::function<void(int32_t srcSlot, int32_t desSlot)> send_treasure_equip_c2s;
    std::function<void(int32_t slot, int32_t cardSlot)> send_treasure_enhance_c2s;
    // The dungeon: wear a soul on a position (the server picks the soul slot); feed souls to one.
    std::function<void(int32_t srcSlot, int32_t field)> send_soul_wear_c2s;
    std::function<void(int32_t slot, const std::vector<int32_t>& consumeSlots)> send_soul_enhance_c2s;
    // The gem stones: punch the next hole, set a stone into a hole, and the two ways to more stones.
    std::function<void(int32_t equipSlot)> send_gem_stone_punch_c2s;
    std::function<void(int32_t equipSlot, int32_t gemSlot, uint8_t holeIndex)> send_gem_stone_inlay_c2s;
    std::function<void()> onGoFiledGetGemStone;
    std::function<void(int32_t chargeId)> onGoBuyGemStone;
    // The outposts: the level ids that give a quest goal, a treasure (or fragment), or an item.
    std::function<std::vector<int32_t>(int32_t protoId)> getAllLevelIdscanGetTaskId;
    std::function<std::vector<int32_t>(int32_t protoId)> getAllLevelIdscanGetTreasureClip;
    std::function<std::vector<int32_t>(int32_t protoId)> getAllLevelIdscanGetProtoId;
};
using EquipHooks = Services<EquipServices>;

// The record the equipment detail windows ("EquipInfoWnd", "EquipGemStoneInfoWnd") are opened
// with, as their only argument (a shared pointer).
struct EquipInfoWndData {
    using Tag = ItemDefine::EquipInfoTag;
    using FromType = ItemDefine::EquipInfoFromType;

    // For a stone set in a hole: a table-only record of the stone's prototype.
    ItemVoPtr p_itemdata;
    FromType p_formtype = FromType::HERO;
    Tag p_firstchoose = Tag::ENHANCE;
    bool p_isinlayed = false;
    // The hole the stone sits in, or none.
    std::shared_ptr<GemStoneVo> p_gemstonedata;

    void initData(ItemVoPtr item, FromType fromtype, Tag firstchoose, bool isinlayed,
                  std::shared_ptr<GemStoneVo> gemstonedata) {
        p_itemdata = std::move(item);
        p_formtype = fromtype;
        p_firstchoose = firstchoose;
        p_isinlayed = isinlayed;
        p_gemstonedata = std::move(gemstonedata);
    }
};
using EquipInfoWndDataPtr = std::shared_ptr<EquipInfoWndData>;

namespace equip {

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

// The decimal integer of a table row id; none for any other text.
std::optional<int32_t> rowId(std::string_view id);

// The label on `go` (none when `go` is none or carries none).
engine::ui::UILabel* labelOf(engine::GameObject* go);
engine::ui::UISprite* spriteOf(engine::GameObject* go);
void setSprite(engine::GameObject* go, const std::string& spriteName);

} // namespace equip
} // namespace kt
