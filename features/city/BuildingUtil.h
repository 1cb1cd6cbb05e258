#pragma once
// The static building rules: what may be built where, whether a building may be levelled up, what
// a level-up costs in resources and time, what finishing at once costs in gold, what a building's
// levels give and how those effects read, and which resource a resource building makes. Nothing is
// kept between calls: each reads the tables, the records and the player's attributes as they are.
#include "core/OrderedMap.h"
#include "defs/ConstructQueueDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/city/BuildingData.h"
#include "features/settings/SimpleWndManager.h"
#include "tables/FixedRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt {

// What the building rules and the building manager ask of the construct queues, which are built on
// them: the queues' folder defines the answers.
namespace constructqueues {
// A building queue is free.
bool haveFreeBuildQueue();
bool haveFreeQueueOfType(ConstructQueueDefine::ConstructType type);
// The seconds left on the queue that works at the location.
int32_t buildingQueueLeftTime(int32_t location);
} // namespace constructqueues

namespace engine::ui {
class UISprite;
}

// Resource type -> amount, in cost order.
using BuildingCost = OrderedMap<int32_t, int64_t>;
// Effect key ("id_param") -> value, in row order.
using BuildingEffects = OrderedMap<std::string, int32_t>;

class BuildingUtil {
public:
    // Names and pictures.
    static std::string getBuildingName(int32_t type);
    // The name of a building type the client names by its fixed key.
    static std::string getBuildingName(const Proto::FixedRow<Proto::build_proto>& type);
    static std::string getBuildingFuncDes(int32_t type);
    static int32_t getBuildingMaxLevel(int32_t type);
    // The level equals the maximum (the record's own test accepts any level from it up).
    static bool getIsArriveMaxLevel(const BaseBuildingVo& record);
    static bool getIsCanLevelUp(int32_t type);
    static bool getIsFuncBuilding(int32_t type);
    static void setEmptyBuildingSp(engine::ui::UISprite& sprite, int32_t location);
    static void setBuildingSp(engine::ui::UISprite& sprite, const BaseBuildingVo& record, bool samescale);
    static void setBuildingSp(engine::ui::UISprite& sprite, int32_t type, int32_t level, bool samescale);
    // The build_level_proto key of the picture a type shows at a level; none without a row.
    static std::optional<std::string> getBuildingPictureKey(int32_t type, int32_t level);

    // Locations and building counts.
    static bool getIsCanUnLockByOutPost(int32_t location);
    static bool getIsCanNotUnLockFixBuildingByOutPost(int32_t location);
    static std::vector<int32_t> getAllCanBuildTypeAtLocation(int32_t location);
    static bool getBuildingCurrentCanBuild(int32_t type);
    static int32_t getBuildingCanBuildMaxNum(int32_t type);
    static bool getBuildingCanBuild(int32_t type);
    static bool getBuildingCanBuildCondition(int32_t type);

    // Level-up conditions. The pre-buildings of the next level as [type, level], in table order
    // (a pair that is not one is logged and left out).
    static std::vector<std::pair<int32_t, int32_t>> getBuildingPreBuildings(const BaseBuildingVo& record);
    static bool getBuildingIsPreBuilingReady(const BaseBuildingVo& record);
    static bool getBuildingIsCanImmitilyLevelUp(const BaseBuildingVo& record);
    static bool getBuildingIsCanLevelUp(const BaseBuildingVo& record);

    // Costs: the record forms price the next level.
    static BuildingCost getBuildingLevelUpCostRes(const BaseBuildingVo& record);
    static BuildingCost getBuildingLevelUpCostRes(int32_t type, int32_t level);
    static int32_t getBuildingLevelUpCostOrigionTime(int32_t type, int32_t level);
    static int32_t getBuildingLevelUpCostTime(const BaseBuildingVo& record);
    static int32_t getBuildingLevelUpCostTime(int32_t type, int32_t level);
    static int32_t getBuildingLevelUpLeftTime(const BaseBuildingVo& record);
    static bool getIsCanUseFreeSpeedupTime(int32_t constructType);
    static int32_t getConstructFreeTime();
    // May be zero or negative.
    static int32_t getBuildingLevelUpLeftWithFreeTime(const BaseBuildingVo& record);

    // Gold prices.
    static bool getIsSpecialCostRes(int32_t resource);
    static int64_t getSpecialResToGold(int32_t resource, int64_t amount);
    static int64_t getTimeCostGold(int64_t seconds) {
        return getSpecialResToGold(ResourceTypeDefine::ADDTIME, seconds);
    }
    static int64_t getResCostGold(const BuildingCost& costs);
    static int64_t getBuildingLevelUpImmatiateResCostGold(const BaseBuildingVo& record);
    static int64_t getBuildingLevelUpImmatiateTimeCostGold(const BaseBuildingVo& record);
    static int64_t getBuildingLevelUpImmatiateCostGold(const BaseBuildingVo& record);

    // Effects.
    static std::string getEffectKey(int32_t effectId, int32_t param);
    static std::pair<int32_t, int32_t> getEffectIdAndParamsOneByStrkey(const std::string& key);
    static BuildingEffects getBuildingEffect(int32_t type, int32_t level);
    static BuildingEffects getBuildingNextLevelAddEffect(const BaseBuildingVo& record);
    static int32_t getBuildingEffectValue(int32_t type, int32_t effectId, int32_t level, int32_t param);
    static std::optional<std::vector<int32_t>> getBuildingEffectList(int32_t type, int32_t effectId, int32_t level);
    static int32_t getBuildingEffectByEffectId(int32_t effectId, int32_t param);
    static int32_t getBuildingEffectOpenLevel(int32_t type, int32_t effectId);

    // Effect texts.
    static std::string getSlgEffectIcon(const std::string& key);
    static std::string getSlgEffectOnlyStr(const std::string& key);
    static std::string getSlgEffectStr(int32_t effectId, int32_t param);
    // The text of an effect row the client reads by its fixed key.
    static std::string getSlgEffectStr(const Proto::FixedRow<Proto::building_effect_show_proto>& effect);
    static std::string getSlgEffectLevelUpDesStr(const std::string& key, int32_t value);
    static std::string getSlgEffectDesStr(const std::string& key, int32_t value);
    static std::string getSlgEffectDesStr(int32_t effectId, int32_t param, int32_t value);
    static std::string getSlgEffectValueStr(int32_t effectId, int32_t param, int32_t value);
    static std::vector<BuildingDetailCellVo> getBuildingDetailInfo(int32_t location, int32_t type, int32_t maxLevel,
                                                                   const std::vector<int32_t>& columns);

    // Resource buildings.
    static int32_t getBuildingResType(int32_t type);
    static int32_t getBuildingTypeByResType(int32_t resource);
    static bool IsResBuilding(int32_t type);
    static bool IsResLimit(int32_t resource);
    static bool getIsArriveMaxRes(int32_t resource);
    // The values of a city setting (a build_com_proto row); empty, logged with `what` (what the
    // reader does without them), when the row is missing or holds fewer values than it reads.
    static std::vector<int32_t> getBuildingCommonValue(const Proto::FixedRow<Proto::build_com_proto>& setting,
                                                       std::string_view what,
                                                       kt::SourceLocation loc = kt::SourceLocation::current());

    // What the player holds of a resource.
    static int64_t heldAmount(int32_t resource);
};

} // namespace kt
