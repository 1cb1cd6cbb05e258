#pragma once
// The stateless item rules the whole client consults: names, qualities, icons and frames; type and
// slot predicates; slot wearers and suits; attribute lists and texts; gem and enchant stones;
// enhancement levels and costs; wearing rules; better-equipment tips; ordered bag lists; sale
// prices, treasure values, fragment targets and reward lists; soul experience.
//
// Rules read the tables, the bag (through the item manager), the inspected player and the line-up.
// A table row a rule needs and does not find is logged with its table and key, and the rule takes
// its neutral answer (0, false, an empty list or text); nothing throws.
#include "engine/ui/UIForward.h"
#include "features/items/ItemVo.h"

#include "defs/RoleDefine.h"
#include "tables/TableFrame.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kt {

// [type, value] pairs in order.
using AttrList = std::vector<std::pair<int32_t, int32_t>>;
// type -> value in the order of first insertion.
using AttrMap = std::vector<std::pair<int32_t, int32_t>>;
using ItemList = std::vector<ItemVoPtr>;
using RoleEquipType = RoleDefine::RoleEquipType;

// What the item rules read of the player being inspected; inspection/, which is built on the item
// rules, defines the answers.
namespace inspected {
// The inspected lord's record, none while nobody is inspected.
World::BaseDataPtr lordRoleData();
int64_t lordRoleId();
// The hero on a line-up place, and the place of a hero (0 when not placed).
int64_t roleIdByField(int32_t field);
int32_t fieldIdByHeroId(int64_t heroId);
// The inspected player's item in an equipment slot.
ItemVoPtr itemBySlot(int32_t slot);
} // namespace inspected

// One hole of one item.
struct GemStoneVo {
    int32_t p_index = 0;
    ItemVoPtr p_owenitemdata;
};

// One resource of a reward list.
struct RewardResCellVo {
    int32_t p_resType = 0;
    int32_t p_num = 0;
};

class ItemUtil {
public:
    // ---- display rules
    static std::string getItemName(int32_t protoid);
    static int32_t getItemQuality(int32_t protoid);
    static std::string getIconPath(int32_t protoid);
    static std::string getItemNameWithHtml(int32_t protoid);
    static std::string getItemBgSpName(int32_t protoId);
    static void setItemBgSp(engine::ui::UISprite* sprite, int32_t protoId);
    static void setEquipQualityCorol(engine::ui::UILabel* label, int32_t quality);
    static std::string getEnchantStoneSpName(const ItemVo* vo);
    static bool getIsNeedShowItemEffectLb(int32_t protoId);
    static std::string getShowItemEffectStr(int32_t protoId);
    static bool getIsResProto(int32_t protoId) { return protoId < 31; }
    static bool getIsExpProto(int32_t protoId) { return protoId == 1 || protoId == 2 || protoId == 9; }
    static bool getIsCanSell(int32_t protoId);
    static bool getIsAttrAddItem(int32_t protoId);
    static bool getIsHeroOrRideItem(int32_t protoId);
    static bool getIsNeedOpenWnd(int32_t protoId);
    static bool getIsNeedOpenPropoWnd(int32_t protoId);
    static bool getIsExpSoul(int32_t protoid);
    static bool getIsCanCompose(const ItemVo& data);
    static bool getIsNeedShowAttr(const ItemVo& data);
    static bool getIsNeedShowEquipType(const ItemVo& data);
    static bool getIsEquipedBySlot(int32_t slot);
    static RoleEquipType getEquipTypeBySlot(int32_t slot);
    static bool getIsFashionBySolt(int32_t slot);

    // ---- slot wearers and suits (isself false: the inspected player)
    static int32_t getFieldNumByslot(int32_t slot);
    static int32_t getStartSlotByField(int32_t field, RoleEquipType type);
    static int64_t getEquipRoleIdBySlot(int32_t slot, bool isself);
    static std::string getEquipRoleName(int32_t slot);
    static int32_t getEquipRoleQuality(int32_t slot);
    static bool getIsSuit(int32_t protoId);
    static int32_t getSuitId(int32_t protoId);
    static int32_t getRoleSuitNumByProtoId(int64_t roleId, int32_t protoid, bool isself);
    static int32_t getSuitNum(const ItemVo& itemdata, bool isself);
    static bool getSuitIsUse(const ItemVo& itemdata, bool isself) { return getSuitNum(itemdata, isself) > 1; }
    static bool getSuitIsFull(const ItemVo& itemdata, bool isself);
    static std::map<int32_t, std::string> getSuitEffectStrs(int32_t protoId);
    // The equipment prototypes of a suit, in table order (built once per table load).
    static const std::vector<int32_t>& getSuitPieces(int32_t suitId);

    // ---- attributes and attribute texts
    static AttrList getBaseAttrKV(int32_t protoId);
    static AttrList getEnhanveEffectKeys(int32_t protoId);
    static std::vector<int32_t> getEnhanveEffectKeys(int32_t equipslot, int32_t attacktype);
    static std::vector<int32_t> getEnhanveEffectKeysByProtoId(int32_t protoid);
    static int32_t getStrengthNextAddVale(int32_t equipslot, int32_t growth);
    static AttrMap getTreasureLevelUnLockAttrsByLevel(int32_t protoId, int32_t enhancelevel);
    static AttrList getFinalAttrKV(const ItemVo& data);
    static AttrList getEnhanceAttrKV(const ItemVo& data);
    static AttrList getEnhanceAttrKVPreNextLevel(const ItemVo& data);
    static AttrList getAttrByEffectId(int32_t effectId);
    static std::string getAttrOnlyStr(int32_t type);
    static bool isPercentEffectKey(int32_t type);
    static std::string getAttrEffectShowNumStr(int32_t type, int32_t num);
    static std::string getAttrEffectStr(int32_t type, int64_t num);
    static bool isPercentKey(int32_t type);
    static bool isTimeAttrKey(int32_t type);
    static std::string getAttrChangeStr(int32_t type, int64_t numChange);
    // The shortest general text of a single-precision value (at most seven significant digits).
    static std::string floatText(float f);

    // ---- gem stones and enchant stones
    static int32_t getEquipGemStoneLevel(int32_t protoId);
    static int32_t getEquipGemStoneMaxLevel(int32_t protoId);
    static bool getEquipGemStoneIsArriveMaxLevel(int32_t protoId);
    static int32_t getEquipGemStoneFirstProto(int32_t protoId);
    static int32_t getEquipGemStoneComposeNeedAllProtoNum();
    static int32_t getEquipGemStoneConposeNeedProto(int32_t desprotoId, int32_t needprotoId);
    static int32_t getEquipGemStoneCanComposeNumsAndNeeds(int32_t protoId, int32_t maxnum,
                                                          std::map<int32_t, int32_t>& needGemStones);
    static int32_t getEquipGemStoneMaxPunchs();
    static int32_t getEquipPunchCostCount();
    static int32_t getPunchItemNums();
    static int32_t getEquipHadGemStonePunchNums(const ItemVo& data);
    static int32_t getEquipHadGemStoneNums(const ItemVo& data);
    static bool getEquipIsHaveFullGemStone(const ItemVo& data);
    static std::vector<GemStoneVo> getEquipGemStone(const ItemVoPtr& data);
    static GemStoneVo getEquipGemStoneByIndex(const ItemVoPtr& data, int32_t index) { return {index, data}; }
    static int32_t getEquipGemStoneProtoIdByIndex(const ItemVo& data, int32_t index);
    static int32_t getEquipGemStoneInlayIndexByProtoId(const ItemVo& data, int32_t protoid);
    static ItemList getEquipGemStoneCanInlayItems(const ItemVo& data, int32_t index);
    static bool getEquipGemStoneCanInlayByIndex(const ItemVo& data, int32_t index) {
        return !getEquipGemStoneCanInlayItems(data, index).empty();
    }
    static bool getEquipGemStoneHaveBatterInlayByIndex(const ItemVo& data, int32_t index);
    static bool getEquipGemStoneIsCanLevelUp(const ItemVo& data, int32_t index);
    static bool getEquipGemStoneIsCanLevelUp(const ItemVo& data);
    static int32_t getEquipGemStonePerMil(const ItemVo& data);
    // type -> [sum, bonus] in the order of first insertion.
    static std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> getEquipGemStoneEffect(const ItemVo& data);
    static bool checkHasEnchantStone(const ItemVo* vo);
    static std::optional<std::string> getEnchantStoneEffectStr(const ItemVo* vo);

    // ---- enhancement levels and costs
    static std::string getEnhanceShowString(int32_t level, bool isself);
    static int32_t getSthrengthCost(const ItemVo* data);
    static bool getIsStrengthToEnd(int32_t level);
    static int32_t getCurrentStrengthLevel(const ItemVo& data);
    static std::vector<int32_t> getStrengthEffects(int32_t protoId);
    static int32_t getStrengthNextEffect(const ItemVo& data);

    // ---- wearing rules
    static int32_t getTreasureStartSlotByField(int32_t fieldnum) { return fieldnum * 10 + 9991; }
    static int32_t getSoulStartSlotByField(int32_t fieldnum) { return fieldnum * 10 + 10991; }
    static bool getIsTreasurebySlot(int32_t slot) { return slot >= 10001 && slot <= 10100; }
    static bool getIsSoulbySlot(int32_t slot) { return slot >= 11001 && slot <= 11100; }
    static int32_t getTreasureEquipSlotbySlot(int32_t slot);
    static int32_t getSoulEquipSlotbySlot(int32_t slot);
    static RoleEquipType getEquipTypeByProtoId(int32_t protoId);
    static bool getIsHaveEquipedProtoId(int64_t roleId, int32_t protoId);
    static ItemList getAllHadEquipedTreasureData(int64_t roleId);
    static std::vector<int32_t> getAllHadEquipedTreasureProtoId(int64_t roleId);
    static bool getIsBatterTreasureDataFromSelfEquiped(const ItemVo& source, const ItemVo& itemdata);
    static ItemList getAllCanEquipItemWithEquiped(int64_t roleId, int32_t slot);
    static ItemList getAllCanEquipEquipWithEquipedAtSlot(int64_t roleId, int32_t slot);
    static ItemList getAllCanEquipSoulWithEquipedAtSlot(int64_t roleId, int32_t slot);
    static ItemList getAllCanEquipTreasureWithEquipedAtSlot(int64_t roleId, int32_t slot);

    // ---- better-equipment and enhancement tips
    static bool getIsHaveBatterEquipByType(int64_t roleId, RoleEquipType equiptype);
    static bool getIsHaveBatterEquipAtSlot(int64_t roleId, int32_t equipslot, RoleEquipType equiptype);
    static bool getIshaveBatterEquipItems(const ItemVo& data, int64_t roleId, RoleEquipType equiptype);
    static bool getIsHaveCanEquipTreasureAtSlot(int64_t roleId, int32_t slot);
    static bool getIsHaveCanEquipSoulAtSlot(int64_t roleId, int32_t equipslot);
    static bool getIsHaveCanEquipEquipAtSlot(int64_t roleId, int32_t equipslot);
    static bool getIsHaveNeedTipEquip(int64_t roleId);
    static bool getIsHaveNeedTipEquipAtSlot(int64_t roleId, int32_t equipslot);
    static bool getEquipNeedEnahnceTip(const ItemVo& data);

    // ---- ordered bag lists and their comparators (-1: a first, 1: b first, 0: equal)
    using Compare = int32_t (*)(const ItemVo& a, const ItemVo& b);
    static ItemList getOrderedCostItem();
    static ItemList getOrderedEquipItem();
    static ItemList getOrderedTreasureItem();
    static ItemList getOrderedFragmentItem();
    static ItemList getOrderedSoulItem();
    static ItemList getOrderedGemStoneItem();
    static ItemList getOrderedEnchantStoneItem(int32_t detailtype);
    static ItemList getOrderedFashionItem();
    static ItemList getOrderedTaskItem();
    static ItemList getOrderedAllItem();
    static ItemList getOrderedItemsByTab(int32_t tabIndex);
    static void sortItems(ItemList& list, Compare cmp);
    static int32_t compareWithProtoID(const ItemVo& a, const ItemVo& b);
    static int32_t compareWithQuality(const ItemVo& a, const ItemVo& b);
    static int32_t compareWithEquipSlot(const ItemVo& a, const ItemVo& b);
    static int32_t compareWithEnhance(const ItemVo& a, const ItemVo& b);
    static int32_t compareWithSuit(const ItemVo& a, const ItemVo& b);
    static int32_t compareWithISWear(const ItemVo& a, const ItemVo& b);
    static int32_t compareWithCanCompose(const ItemVo& a, const ItemVo& b);
    static int32_t compareEquip(const ItemVo& a, const ItemVo& b);
    static int32_t compareSoul(const ItemVo& a, const ItemVo& b) { return compareEquip(a, b); }
    static int32_t compareTreasure(const ItemVo& a, const ItemVo& b);
    static int32_t compareFragment(const ItemVo& a, const ItemVo& b);
    static int32_t compareTask(const ItemVo& a, const ItemVo& b);
    static int32_t compareCost(const ItemVo& a, const ItemVo& b) { return compareWithProtoID(a, b); }
    static int32_t compareFashion(const ItemVo& a, const ItemVo& b) { return compareWithProtoID(a, b); }
    static int32_t compareGemStone(const ItemVo& a, const ItemVo& b);
    static int32_t compareEnchantStone(const ItemVo& a, const ItemVo& b);
    static int32_t compareSelectEquip(const ItemVo& a, const ItemVo& b);

    // ---- sale prices, treasure values, fragment targets and reward lists
    // resource type -> amount, in the order entries were added.
    static std::vector<std::pair<int32_t, int64_t>> getSellRes(const ItemVo& data);
    static int64_t getSthengthHadCost(const ItemVo& data);
    static int32_t getTreasureLevelUpNextCost(int32_t protoId, int32_t nextlevel);
    static int32_t getTreasureSellStoneNum(const ItemVo& itemdata);
    static int64_t getTreasureSellMoneyNum(const ItemVo& itemdata);
    static std::vector<std::pair<int32_t, AttrList>> getTreasureAllLevelUnLockAttrs(int32_t protoId);
    static int32_t getTargetId(int32_t protoId);
    static int32_t getTreasureClipTargetId(int32_t clipId);
    static int32_t getTreasureClipIndex(int32_t clipId) { return clipId % 10; }
    static bool getTreasureCanBeCompose(int32_t protoId);
    static bool getIsShowFragment(int32_t protoId);
    static std::optional<ItemList> getItemVoListByProto(const Proto::IntegerListList* itemList, int32_t taskStarlevel,
                                                        bool exceptResItem);
    static std::optional<std::vector<RewardResCellVo>>
    getRewardCellVoListByProto(const Proto::IntegerListList* itemList, int32_t taskStarlevel);
    static int32_t getRewardsByCal(int32_t oldcount, int32_t starlevel);

    // ---- soul experience and levels
    static int32_t getSoulNeedExpAtLevel(const ItemVo& itemdata, int32_t level);
    static int32_t getSoulLevelUpMaxExp(const ItemVo& itemdata);
    static bool getSoulIsMaxEnhanceLevel(const ItemVo& itemdata);
    static int32_t getMaxEnhanceLevel();
    static int32_t getExpCanAddLevelToSoul(const ItemVo& itemdata, int32_t exp);
    static int32_t getSoulMaxLevelCostExp(const ItemVo& itemdata);
    static int32_t getSoulAddExp(const ItemVo& itemdata);
    static int32_t getSoulsAddExp(const ItemList& itemdatas);
    static bool getSoulIsOverMaxExp(const ItemVo& itemdata, const ItemList& costitems);

    // The bag query every list rule starts from: items whose attributes equal the 32-bit values.
    static ItemList bagByKeys(const std::vector<std::pair<int32_t, int32_t>>& keys);
};

} // namespace kt
