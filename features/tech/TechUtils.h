#pragma once
// The technology rules, without state: whether a technology is unlocked, what its next level
// costs in resources, time and gold, whether it may be researched now, what its levels add, the
// totals of a type and the rows of the level table. They read the technology tables, the player's
// records, the city effects and the player's resources; the server checks every request again.
#include "core/OrderedMap.h"
#include "defs/BuildingDefine.h"
#include "features/tech/TechVo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// One row of a technology's level table (or its heading).
struct TechDetailCellVo {
    std::vector<std::string> p_contentStrList;
    bool p_iscurrent = false;
    bool p_istitle = false;
    // The texts may wrap, so the row grows with its last text.
    bool p_needResize = false;
};
using TechDetailCellVoPtr = std::shared_ptr<TechDetailCellVo>;

class TechUtils {
public:
    static constexpr int32_t TECH_BUILDING_TYPE = static_cast<int32_t>(BuildingDefine::BuildingType::KEJITA);

    using ResMap = OrderedMap<int32_t, int64_t>;
    using EffectMap = OrderedMap<std::string, int32_t>;
    using EffectTotals = OrderedMap<std::string, int64_t>;
    using EffectCompare = OrderedMap<std::string, std::array<int32_t, 2>>;

    static bool getTechIsUnLocked(int32_t techId);
    static bool getTechIsGradeUpConditionAchieve(int32_t techId);
    static int32_t getTechGradeUpNeedKeJILevel(const TechVo& vo);
    static int32_t getTechProtoMaxLevel(int32_t techId);

    static ResMap getTechLevelUpCostRes(const TechVo& vo);
    static ResMap getTechLevelUpCostRes(int32_t techId, int32_t level);

    static int32_t getTechLevelUpLeftTimeOrigionCostTime(int32_t techId, int32_t level);
    static int32_t getTechLevelUpLeftTimeCostTime(int32_t techId, int32_t level);
    static int32_t getTechLevelUpLeftTime(const TechVo& vo);
    static int32_t getTechLevelUpLeftWithFreeTime(const TechVo& vo);

    static int32_t geTechLevelUpImmatiateResCostGold(const TechVo& vo);
    static int32_t getTechLevelUpImmatiateTimeCostGold(const TechVo& vo);
    static int32_t getTechLevelUpImmatiateCostGold(const TechVo& vo);

    static bool getTechLevelUpIsTechBuildingReady(const TechVo& vo);
    static bool getTechLevelUpIsPreTechReady(const TechVo& vo);
    static bool getTechIsCanImmitilyLevelUp(const TechVo& vo);
    static bool getTechIsCanLevelUp(const TechVo& vo);

    static EffectMap getTechEffect(int32_t techId, int32_t level);
    static EffectMap getTechNextLevelAddEffect(const TechVo& vo);
    static EffectCompare getTechNextLevelAddEffectCompare(const TechVo& vo);
    static EffectTotals getTechEffectByTechType(int32_t type);
    static void getTechHeroTypeAllEffect(int32_t& attack, int32_t& defence, int64_t& life);

    static std::string getEffectOnlyStr(const std::string& effectKey);
    static std::vector<TechDetailCellVo> getTechDetailInfo(const TechVo& vo);
    static TechDetailCellVo getTechDetailTitleInfo(const TechVo& vo);

    // The research time after a cut of `cutPerMille` thousandths, in single precision as the
    // server computes it: T − floor(T × (E / 1000)).
    static int32_t timeAfterCut(int32_t seconds, int64_t cutPerMille);
};

} // namespace kt
