/*
 * Answers questions about a technology by joining the level rows of the tables, the player's
 * records in TechManager and the city and player hooks at each call. Many answers start from the
 * row of the level after the one reached. Time and gold build on one another: the row's time is
 * cut by the city effect, or replaced by a running queue's, then reduced by the free time and
 * priced. Effects travel under string keys made of id and parameter, so that levels can be
 * compared and technologies summed.
 */
#include "features/tech/TechUtils.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrEffectDefine.h"
#include "defs/ConstructQueueDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/city/BuildingUtil.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/PlayerServices.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechServices.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/utils/UIUtils.h"

#include <cmath>
#include <limits>

namespace kt {

namespace {

constexpr int32_t SCENE_QUEUE = static_cast<int32_t>(ConstructQueueDefine::ConstructType::SCENE);
constexpr int32_t HERO_TYPE = static_cast<int32_t>(TechDefine::TechType::HERO);
using Effect = BuildingDefine::BUILDING_EFFECT_ID;

// A missing row is an ordinary answer here: callers read null as "there is no such level", and
// getTechProtoMaxLevel counts on it to find the end.
const Proto::tech_level_protoItem* levelRow(int32_t id, int32_t level) {
    return Proto::findRow<Proto::tech_level_proto>(techLevelKey(id, level), Proto::mayLack);
}

int32_t nextLevel(const TechVo& vo) {
    // Adding as unsigned lets the largest level wrap, where a signed overflow would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(vo.p_level) + 1u);
}

// Wraps a sum to 32 bits, as the gold amounts are.
int32_t wrap32(int64_t v) {
    // For example, 2147483648 becomes -2147483648 and 4294967301 becomes 5.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

int32_t buildingLevel() {
    // The fallback level 0 fails a row whose needlevel is above 0, so upgrades stay closed without
    // this hook.
    return PlayerHooks::callOr("building levels", &PlayerServices::getMaxLevelByType, 0, TechUtils::TECH_BUILDING_TYPE);
}

// Each entry [effect id, first parameter, value] of a level's effects; short entries are skipped.
template <class F> void forEachEffect(const Proto::tech_level_protoItem& row, int32_t id, int32_t level, F&& f) {
    for (const auto& e : row.effects) {
        // The size test also guards the three reads below. A bad entry costs only itself, and
        // values after the third are ignored.
        if (!e || e->size() < 3) {
            LoggerHelper::ErrorF("technology: a short effect entry in tech_level_proto {}", techLevelKey(id, level));
            continue;
        }
        f(e->list[0], e->list[1], e->list[2]);
    }
}

// Every prerequisite has a record at its level or higher.
bool preTechsReady(int32_t techId) {
    const auto* row = Proto::findRow<Proto::tech_proto>(techId, "its prerequisites count as not ready");
    if (!row) {
        return false;
    }
    for (size_t i = 0; i < row->preids.size(); ++i) {
        // With no level listed, the need stays 0: a record of the prerequisite at level 0 is
        // enough, but a missing record still fails.
        int32_t need = 0;
        if (i < row->prelevels.size()) {
            need = row->prelevels[i];
        } else {
            LoggerHelper::ErrorF("technology: tech_proto {} has fewer prelevels than preids", techId);
        }
        TechVoPtr pre = Global::use<TechManager>().getTechDataByTechId(row->preids[i]);
        if (!pre || pre->p_level < need) {
            return false;
        }
    }
    return true;
}

int64_t heldResource(int32_t type) {
    // A cost's resource type is not the number the balance is stored under, so getTabType
    // translates it first.
    return Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(type));
}

} // namespace

// An existing record is enough, even at level 0; prerequisites are looked at only for a technology
// without one.
bool TechUtils::getTechIsUnLocked(int32_t techId) {
    if (Global::use<TechManager>().getTechDataByTechId(techId)) {
        return true;
    }
    return preTechsReady(techId);
}

// Works from a bare id: without a record the level counts as 0, so the row of level 1 decides.
// With no next row the answer is false, and prerequisites are not considered.
bool TechUtils::getTechIsGradeUpConditionAchieve(int32_t techId) {
    TechVoPtr vo = Global::use<TechManager>().getTechDataByTechId(techId);
    const int32_t level = vo ? vo->p_level : 0;
    const auto* row = levelRow(techId, static_cast<int32_t>(static_cast<uint32_t>(level) + 1u));
    return row && buildingLevel() >= row->needlevel;
}

// The result 0 can also mean that there is no next level, so it does not prove that one is
// available.
int32_t TechUtils::getTechGradeUpNeedKeJILevel(const TechVo& vo) {
    const auto* row = levelRow(vo.p_id, nextLevel(vo));
    return row ? row->needlevel : 0;
}

int32_t TechUtils::getTechProtoMaxLevel(int32_t techId) {
    // Level rows of a technology end below 10000: higher keys belong to the next technology.
    constexpr int32_t bound = 9999;
    int32_t level = 0;
    // Counts upwards to the first missing row, so a gap ends the count: rows 1, 2 and 4 give 2.
    while (level < bound && levelRow(techId, level + 1)) {
        ++level;
    }
    // A technology without rows reports 1, which keeps a record at level 0 from counting as having
    // arrived at its maximum.
    return level == 0 ? 1 : level;
}

TechUtils::ResMap TechUtils::getTechLevelUpCostRes(const TechVo& vo) {
    return getTechLevelUpCostRes(vo.p_id, nextLevel(vo));
}

// An empty result means either a free level or a level without a row; callers that must tell them
// apart have to check the row themselves.
TechUtils::ResMap TechUtils::getTechLevelUpCostRes(int32_t techId, int32_t level) {
    ResMap out;
    const auto* row = levelRow(techId, level);
    if (!row) {
        return out;
    }
    for (const auto& e : row->needres) {
        if (!e || e->size() < 2) {
            LoggerHelper::ErrorF("technology: a short cost entry in tech_level_proto {}", techLevelKey(techId, level));
            continue;
        }
        out.put(e->list[0], e->list[1]);
    }
    return out;
}

int32_t TechUtils::getTechLevelUpLeftTimeOrigionCostTime(int32_t techId, int32_t level) {
    const auto* row = levelRow(techId, level);
    return row ? row->needtime : 0;
}

// With 1001 seconds and 250 per mille, the product is 250.25, the cut 250 and the result 751. A
// negative cut lengthens the time, and floor then rounds away from zero: -250 gives a cut of -251
// and 1252 seconds. Keep the order of the float steps, since regrouping them or using double can
// move the floor by a second.
int32_t TechUtils::timeAfterCut(int32_t seconds, int64_t cutPerMille) {
    const float quotient = static_cast<float>(cutPerMille) / 1000.0f;
    const float product = static_cast<float>(seconds) * quotient;
    const float cut = std::floor(product);
    // A cut that no 32-bit time can hold (or no number at all) is refused rather than converted.
    if (!std::isfinite(cut) || cut > static_cast<float>(std::numeric_limits<int32_t>::max()) ||
        cut < static_cast<float>(std::numeric_limits<int32_t>::min())) {
        LoggerHelper::ErrorF("technology: a time cut of {} per mille on {} s is out of range", cutPerMille, seconds);
        return seconds;
    }
    return wrap32(static_cast<int64_t>(seconds) - static_cast<int64_t>(cut));
}

int32_t TechUtils::getTechLevelUpLeftTimeCostTime(int32_t techId, int32_t level) {
    const int32_t base = getTechLevelUpLeftTimeOrigionCostTime(techId, level);
    // The effect's value is used as thousandths whatever its name says, so 250 removes a quarter.
    // The fallback 0 leaves the base time as it is.
    const int64_t cut = TechHooks::callOr("city effects", &TechServices::getEffectValue, int64_t{0},
                                          static_cast<int32_t>(Effect::STUDY_ADD_PERCENT), 0);
    return timeAfterCut(base, cut);
}

// A queue already working on this technology takes precedence and gives its own remaining time.
// Otherwise, or before a queue manager exists, the answer is the full time of the next level after
// the city's cut.
int32_t TechUtils::getTechLevelUpLeftTime(const TechVo& vo) {
    if (const auto queues = Global::get<ConstructQueueManager>()) {
        if (const ConstructQueueVoPtr queue = queues->getQueueByTechId(vo.p_id)) {
            return queue->getLeftTime();
        }
    }
    return getTechLevelUpLeftTimeCostTime(vo.p_id, nextLevel(vo));
}

int32_t TechUtils::getTechLevelUpLeftWithFreeTime(const TechVo& vo) {
    const int32_t left = getTechLevelUpLeftTime(vo);
    if (!TechHooks::callOr("free speed-up rule", &TechServices::getIsCanUseFreeSpeedupTime, false, SCENE_QUEUE)) {
        return left;
    }
    const int64_t free = TechHooks::callOr("free speed-up time", &TechServices::getConstructFreeTime, int64_t{0});
    // Not clamped at zero: 200 seconds left with 300 free gives -100, which
    // getTechLevelUpImmatiateTimeCostGold treats as costing nothing.
    return wrap32(static_cast<int64_t>(left) - free);
}

int32_t TechUtils::geTechLevelUpImmatiateResCostGold(const TechVo& vo) {
    const ResMap cost = getTechLevelUpCostRes(vo);
    ResMap priced;
    cost.forEach([&](const int32_t& type, const int64_t& amount) {
        // Gold in the cost is passed on in full whatever the player holds, while other resources
        // count only for what is lacking: a cost of 500 with 300 held adds 200.
        if (type == ResourceTypeDefine::GOLD) {
            priced.put(type, amount);
            return;
        }
        const int64_t held = heldResource(type);
        if (held < amount) {
            priced.put(type, amount - held);
        }
    });
    // With nothing lacking the price is 0, and the hook is not asked to price an empty map.
    if (priced.empty()) {
        return 0;
    }
    return wrap32(PlayerHooks::callOr("gold price of resources", &PlayerServices::getResCostGold, int64_t{0}, priced));
}

int32_t TechUtils::getTechLevelUpImmatiateTimeCostGold(const TechVo& vo) {
    const int32_t left = getTechLevelUpLeftWithFreeTime(vo);
    if (left <= 0) {
        return 0;
    }
    return wrap32(PlayerHooks::callOr("gold price of time", &PlayerServices::getTimeCostGold, int64_t{0}, left));
}

int32_t TechUtils::getTechLevelUpImmatiateCostGold(const TechVo& vo) {
    // Both parts are widened before the addition, so the sum itself cannot overflow and only the
    // final wrap shortens it.
    return wrap32(static_cast<int64_t>(geTechLevelUpImmatiateResCostGold(vo)) +
                  static_cast<int64_t>(getTechLevelUpImmatiateTimeCostGold(vo)));
}

// Also false at the last level, because there is no next row. Callers rely on this to refuse a
// level that does not exist.
bool TechUtils::getTechLevelUpIsTechBuildingReady(const TechVo& vo) {
    const auto* row = levelRow(vo.p_id, nextLevel(vo));
    return row && buildingLevel() >= row->needlevel;
}

bool TechUtils::getTechLevelUpIsPreTechReady(const TechVo& vo) {
    // The record's status decides, not its level: prerequisites matter only while the status is
    // EMPTY.
    if (!vo.getIsEmptyTech()) {
        return true;
    }
    return preTechsReady(vo.p_id);
}

// Leaves out the held resources and TechManager's getIsCanUpGrade, both of which
// getTechIsCanLevelUp adds.
bool TechUtils::getTechIsCanImmitilyLevelUp(const TechVo& vo) {
    return getTechLevelUpIsTechBuildingReady(vo) && getTechLevelUpIsPreTechReady(vo);
}

bool TechUtils::getTechIsCanLevelUp(const TechVo& vo) {
    if (!Global::use<TechManager>().getIsCanUpGrade() || !getTechLevelUpIsTechBuildingReady(vo) ||
        !getTechLevelUpIsPreTechReady(vo)) {
        return false;
    }
    // An empty cost leaves this true. A missing next level cannot slip through that way, since the
    // building check above has already required its row.
    bool enough = true;
    getTechLevelUpCostRes(vo).forEach(
        [&](const int32_t& type, const int64_t& amount) { enough = enough && heldResource(type) >= amount; });
    return enough;
}

TechUtils::EffectMap TechUtils::getTechEffect(int32_t techId, int32_t level) {
    EffectMap out;
    if (const auto* row = levelRow(techId, level)) {
        forEachEffect(*row, techId, level, [&](int32_t id, int32_t param, int32_t value) {
            out.put(BuildingUtil::getEffectKey(id, param), value);
        });
    }
    return out;
}

namespace {

// Each effect of the next level, with the current level's value of its key (none when the current
// level has no such key); nothing at the maximum level.
template <class F> void forEachNextLevelEffect(const TechVo& vo, F&& f) {
    if (vo.getIsArriveMaxLevel()) {
        return;
    }
    // The pointer handed to f points into this local map, so f must not keep it after the call.
    // Keys that only the current level has are not visited.
    const TechUtils::EffectMap cur = TechUtils::getTechEffect(vo.p_id, vo.p_level);
    TechUtils::getTechEffect(vo.p_id, nextLevel(vo)).forEach([&](const std::string& key, const int32_t& value) {
        f(key, value, cur.find(key));
    });
}

} // namespace

// Holds the change per key: 10 followed by 15 gives 5, a new key with 8 gives 8, an unchanged key
// is left out and a drop from 10 to 7 gives -3.
TechUtils::EffectMap TechUtils::getTechNextLevelAddEffect(const TechVo& vo) {
    EffectMap out;
    forEachNextLevelEffect(vo, [&](const std::string& key, int32_t value, const int32_t* had) {
        if (!had) {
            out.put(key, value);
        } else if (*had != value) {
            out.put(key, wrap32(static_cast<int64_t>(value) - *had));
        }
    });
    return out;
}

TechUtils::EffectCompare TechUtils::getTechNextLevelAddEffectCompare(const TechVo& vo) {
    EffectCompare out;
    forEachNextLevelEffect(vo, [&](const std::string& key, int32_t value, const int32_t* had) {
        // The subtraction runs in 64 bits, so values of opposite sign cannot overflow. A rise from
        // 10 to 15 is stored as the pair {10, 15}.
        if (had && static_cast<int64_t>(value) - *had > 0) {
            out.put(key, {*had, value});
        } else {
            out.put(key, {0, value});
        }
    });
    return out;
}

// Sums the current level's effects over the player's records of one type, in 64 bits: two
// technologies giving 30 and 20 under the same key total 50. Level 0 and levels without a row add
// nothing.
TechUtils::EffectTotals TechUtils::getTechEffectByTechType(int32_t type) {
    EffectTotals out;
    for (const TechVoPtr& vo : Global::use<TechManager>().getTechDataByType(type)) {
        if (vo->p_level == 0) {
            continue;
        }
        const auto* row = levelRow(vo->p_id, vo->p_level);
        if (!row) {
            continue;
        }
        forEachEffect(*row, vo->p_id, vo->p_level, [&](int32_t id, int32_t param, int32_t value) {
            const std::string key = BuildingUtil::getEffectKey(id, param);
            // Null for a key met for the first time, which then starts from 0.
            const int64_t* sum = out.find(key);
            out.put(key, (sum ? *sum : 0) + value);
        });
    }
    return out;
}

void TechUtils::getTechHeroTypeAllEffect(int32_t& attack, int32_t& defence, int64_t& life) {
    // The callback below adds to these outputs, so whatever the caller left in them must be
    // cleared first.
    attack = 0;
    defence = 0;
    life = 0;
    getTechEffectByTechType(HERO_TYPE).forEach([&](const std::string& key, const int64_t& total) {
        const auto [id, param] = BuildingUtil::getEffectIdAndParamsOneByStrkey(key);
        // Splits the summed key back into id and parameter; totals of other effects are dropped.
        // Parameters 1, 3 and 5 feed attack, defence and life, of which only life keeps 64 bits.
        if (static_cast<Effect>(id) != Effect::ALL_HERO_ATTR_ADD) {
            return;
        }
        if (param == 5) {
            life += total;
        } else if (param == 3) {
            defence = wrap32(static_cast<int64_t>(defence) + total);
        } else if (param == 1) {
            attack = wrap32(static_cast<int64_t>(attack) + total);
        }
    });
}

std::string TechUtils::getEffectOnlyStr(const std::string& effectKey) {
    const auto [id, param] = BuildingUtil::getEffectIdAndParamsOneByStrkey(effectKey);
    if (static_cast<Effect>(id) != Effect::ALL_HERO_ATTR_ADD) {
        return BuildingUtil::getSlgEffectOnlyStr(effectKey);
    }
    // For this effect the parameter selects the attribute whose name becomes the label; other
    // effects get their text from BuildingUtil.
    return UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr(AttrEffectDefine::TEXTS.key(param))});
}

std::vector<TechDetailCellVo> TechUtils::getTechDetailInfo(const TechVo& vo) {
    std::vector<TechDetailCellVo> out;
    const auto* proto = Proto::findRow<Proto::tech_proto>(vo.p_id, Proto::mayLack);
    const bool hero = proto && proto->type == HERO_TYPE;
    // Without level rows this is 1, so the table still has one line holding just its level number.
    const int32_t maxLevel = getTechProtoMaxLevel(vo.p_id);
    for (int32_t level = 1; level <= maxLevel; ++level) {
        TechDetailCellVo cell;
        cell.p_contentStrList.push_back(std::to_string(level));
        if (hero) {
            if (const auto* row = levelRow(vo.p_id, level)) {
                forEachEffect(*row, vo.p_id, level, [&](int32_t, int32_t param, int32_t value) {
                    // Values are appended in the order of the row's entries, without sorting. They
                    // stand under the right heading only while each level lists these parameters
                    // in the same order as level 1, from which getTechDetailTitleInfo takes its
                    // headings.
                    if (param == 1 || param == 3 || param == 5) {
                        cell.p_contentStrList.push_back(std::to_string(value));
                    }
                });
            }
        }
        // Levels start at 1 here, so a technology at level 0 has no line marked as current.
        cell.p_iscurrent = level == vo.p_level;
        out.push_back(std::move(cell));
    }
    return out;
}

TechDetailCellVo TechUtils::getTechDetailTitleInfo(const TechVo& vo) {
    TechDetailCellVo cell;
    cell.p_istitle = true;
    cell.p_contentStrList.push_back(UIUtils::lanStr("Common_Level_Str"));
    const auto* proto = Proto::findRow<Proto::tech_proto>(vo.p_id, Proto::mayLack);
    if (!proto || proto->type != HERO_TYPE) {
        return cell;
    }
    if (const auto* row = levelRow(vo.p_id, 1)) {
        forEachEffect(*row, vo.p_id, 1, [&](int32_t, int32_t param, int32_t) {
            // Must accept the same parameters as getTechDetailInfo, or headings and values would
            // differ in number.
            if (param == 1) {
                cell.p_contentStrList.push_back(UIUtils::lanStr("COMMON_BOTH_ATTACK_EFFECT_STR"));
            } else if (param == 3) {
                cell.p_contentStrList.push_back(UIUtils::lanStr("COMMON_BOTH_FEFENCE_EFFECT_STR"));
            } else if (param == 5) {
                cell.p_contentStrList.push_back(
                    UIUtils::lanStr(AttrEffectDefine::TEXTS.key(AttrEffectDefine::ATTR_EFFECT_HPMAX)));
            }
        });
    }
    return cell;
}

} // namespace kt
