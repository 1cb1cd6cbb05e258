#pragma once
// The player's heroes as the server last described them: one attribute bag per hero, the lord
// among them, in arrival order; the attribute changes of each hero's last update, kept to be
// shown as floating texts; each hero's attribute-point and experience-rush records; and the two
// experience-rush activities (a price discount and a critical-gain event) with their time left.
//
// The lord's bag is the lord store itself (handed to the lord manager at initialisation), so
// every later update of that hero reaches the store's listeners. Bags are shared: windows holding
// one see updates in place, and a record replaced by a new initialisation stays valid for them.
#include "core/OrderedMap.h"
#include "defs/RoleDefine.h"
#include "protocol/records.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kt {

struct ChangedAttrs {
    ChangedAttrs(int32_t k, int64_t v) : key(k), changeValue(v) {}
    int32_t key;
    int64_t changeValue;
    friend bool operator==(const ChangedAttrs&, const ChangedAttrs&) = default;
};

class HeroInfoData {
public:
    using BaseDataPtr = World::BaseDataPtr;
    using PointAddType = RoleDefine::RolePointAddType;

    // Roster upkeep. A hero already in the roster stops the rest of an init or add (logged);
    // the heroes stored before it stay.
    void initAssistantData(const std::vector<qz_net::ho>& heros);
    void addAssistantData(const std::vector<qz_net::ho>& heros);
    void updateAssistantData(int64_t heroid, const std::vector<qz_net::kvobject>& attr);
    void deleteAssistantData(const std::vector<int64_t>& heroIds);

    BaseDataPtr getHeroDataById(int64_t heroId) const;
    // The first record of hero type 1 in roster order; none (logged) without one.
    BaseDataPtr getLordData() const;
    bool isLoader(int64_t id) const;
    std::vector<int64_t> getAllFollowerId() const;
    std::vector<int64_t> getAllHeroId() const;
    std::vector<BaseDataPtr> getAllHeroData() const;
    std::vector<BaseDataPtr> getAllCanAdvanceHeroData() const;
    // The roster size less the lord (−1 for an empty roster).
    int32_t getAllFollowerNum() const;
    int32_t getCountByProtoId(int32_t protoId) const;
    int32_t getCanAdvanceCount(const World::BaseData& data) const;
    int32_t getMaxAdvanceByProtoId(int32_t protoId) const;
    std::vector<int32_t> getModelIdsBattle() const;
    std::vector<int32_t> getCatchModelIds() const { return getModelIdsBattle(); }
    // Sorted in the hero order; `order` counts from 1.
    BaseDataPtr getHeroDataByShowOrder(int32_t order) const;
    // 2 for the lord store's id, the kind's attack type for a hero, 0 for an unknown id.
    int32_t getRoleAttackType(int64_t roleId) const;

    const std::vector<ChangedAttrs>* getLastChangedAttr(int64_t id) const { return m_changeAttrs.find(id); }
    void clearCachedAttrs(int64_t id) { m_changeAttrs.erase(id); }

    // Points.
    void initHeroPoints(const std::vector<qz_net::hero_points>& points);
    void updateHeroPoint(const qz_net::hero_points& point);
    const qz_net::hero_points* getHeroPoint(int64_t heroId) const { return m_heroPoints.find(heroId); }
    // Points of a kind the hero can still buy; `resultType` is set to 1 (ordinary) or 2 (super)
    // when the limit is the cap, and left alone otherwise.
    int32_t getHeroCanBuyPoint(int64_t heroId, PointAddType type, int32_t& resultType) const;
    int32_t getHeroCanBuyPointBySpecialType(int64_t heroId, PointAddType type, int32_t specialtype,
                                            int32_t& resultType) const;
    bool getIshavePoint(int64_t heroId) const;
    bool getIshaveLeftPointByType(int64_t heroId, int32_t type) const;
    int32_t getLeftPointByType(int64_t heroId, int32_t type) const;
    bool getIshavePointByType(int64_t heroId, int32_t type) const;
    int32_t getPointByType(int64_t heroId, int32_t type) const;
    int32_t getAllPointsByType(int64_t heroId, int32_t type) const;
    bool checkHeroHadBoughtAttr(int64_t heroid) const;
    // Untouched duplicates of a kind (level 1, never advanced, no bought points); the flag has no
    // effect.
    int32_t getCountByProtoId(int32_t protoId, bool hasFilter) const;

    // Experience rush.
    void initHeroExpRush(const std::vector<qz_net::exp_rush_data>& buytimes);
    void addExpRushHeroData(const qz_net::exp_rush_data& data) { m_heroExpRush.put(data.heroid, data); }
    void updateExpRushHeroData(const qz_net::exp_rush_data& data) { m_heroExpRush.put(data.heroid, data); }
    const qz_net::exp_rush_data* getExpRush(int64_t heroId) const { return m_heroExpRush.find(heroId); }
    int32_t getExpRushCostByHeroId(int64_t heroId) const;
    int32_t getExpRushCostByHeroIdAndTimes(int64_t heroId, int32_t buytimes) const;
    int32_t getExpRushCostByHeroIdAndTimesWithActivity(int64_t heroId, int32_t times) const;
    int64_t getExpRushAddExpByHeroId(int64_t heroId) const;

    // The two activities: tag and seconds as reported, stamped with the device clock.
    void setExprushAct(int32_t tag, int32_t leftSec);
    void setExprushCrtAct(int32_t tag, int32_t leftSec);
    bool getIsInExpRushAct() const { return m_ExpRush_act_tag == 1; }
    bool getIsInExpRushCrtAct() const { return m_ExpRush_Crt_act_tag == 1; }
    int32_t getExpRushActLeftTime() const;
    int32_t getExpRushCrtActLeftTime() const;

private:
    // False (logged) when the id is already in the roster.
    bool addRecord(const BaseDataPtr& record, int64_t id, const char* what);
    static BaseDataPtr makeRecord(const qz_net::ho& h);
    static void setHeroName(World::BaseData& record);
    // The price of the n-th rush (row "0" without a row of n).
    static int32_t rushPrice(int32_t n);

    OrderedMap<int64_t, BaseDataPtr> m_assistants;
    OrderedMap<int64_t, std::vector<ChangedAttrs>> m_changeAttrs;
    OrderedMap<int64_t, qz_net::hero_points> m_heroPoints;
    OrderedMap<int64_t, qz_net::exp_rush_data> m_heroExpRush;
    int32_t m_ExpRush_act_tag = 0;
    int32_t m_ExpRush_left_sec = 0;
    int32_t m_ExpRush_currenttime = 0;
    int32_t m_ExpRush_Crt_act_tag = 0;
    int32_t m_ExpRush_Crt_left_sec = 0;
    int32_t m_ExpRush_Crt_currenttime = 0;
};

} // namespace kt
