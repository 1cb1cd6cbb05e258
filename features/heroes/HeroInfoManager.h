/*
 * Gives the rest of the program one object for the hero feature: queries are forwarded to m_data
 * and requests to m_packet, mostly in one-line methods. Server messages come in through the recv_
 * methods, which the packet subscribes on the manager's behalf. The packet points back at the
 * manager that contains it, so the manager must stay at one address for as long as the
 * subscriptions live. Code that needs more than the forwarded queries can reach the store through
 * data().
 */
#pragma once
// The hero feature's manager: owns the roster with its points and experience-rush records, binds
// the hero, point and experience-rush messages, sends the four hero requests, shows the level-up
// popup and the refund window, flies a hero's recorded attribute changes, and tells the hero
// window's coordinator of every change an open hero window shows.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/heroes/HeroInfoData.h"
#include "features/heroes/HeroLevelUpWnd.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct hero_init_s2c;
struct hero_update_statu_s2c;
struct hero_add_s2c;
struct hero_levelup_s2c;
struct hero_delete_s2c;
struct hero_exp_up_s2c;
struct point_error_s2c;
struct point_init_s2c;
struct point_update_s2c;
struct point_dispatch_s2c;
struct point_reset_s2c;
struct point_buy_s2c;
struct point_reset_return_items_s2c;
struct hero_transfer_hero_return_point_items_s2c;
struct exp_rush_error_s2c;
struct exp_rush_init_s2c;
struct exp_rush_update_s2c;
struct exp_rush_hero_update_s2c;
struct exp_rush_hero_list_update_s2c;
struct exp_rush_add_s2c;
struct exp_rush_act_init_s2c;
struct exp_rush_act_reinit_s2c;
struct exp_rush_act_update_s2c;
struct exp_rush_cri_result_s2c;
struct exp_rush_crit_act_init_s2c;
struct exp_rush_crit_act_reinit_s2c;
struct exp_rush_crit_act_update_s2c;
struct exp_rush_result_s2c;
} // namespace qz_net

namespace kt {

// Needed ahead of the packet, whose base template and constructor name the manager before its
// definition.
class HeroInfoManager;

// The network side of the manager: it subscribes once, at construction, and builds the outgoing
// requests. It holds no hero state of its own, so every handler it binds is a method of the
// manager.
class HeroInfoPacket : public ManagerPacket<HeroInfoManager> {
public:
    explicit HeroInfoPacket(HeroInfoManager* mgr);
    void send_point_dispatch_c2s(int64_t heroId, int32_t distype, const std::vector<qz_net::point_data>& datas,
                                 int32_t card_slot);
    void send_point_reset_c2s(int64_t heroId, const std::vector<uint8_t>& types);
    // The kind is one byte wide here but an int32_t in the dispatch request. A wider value is cut
    // down on the way in without an error: 256 would arrive as 0.
    void send_point_buy_c2s(int64_t heroId, uint8_t distype, int32_t count, int32_t card_slot);
    void send_exp_rush_use_c2s(int64_t heroId, int32_t addtimes);
};

// The recv_ methods are public because HeroInfoPacket, a separate class without friend access,
// takes their addresses. They are meant for the dispatcher; calling one by hand has the same
// effects as receiving the message, windows and tips included.
class HeroInfoManager : public BaseManager<HeroInfoManager> {
public:
    using BaseDataPtr = World::BaseDataPtr;

    HeroInfoManager();

    // Hands out the store itself, not a copy. The hero window is notified by the recv_ methods,
    // not by the store, so a change made through this reference reaches the coordinator only if
    // the caller tells it.
    HeroInfoData& data() { return m_data; }
    const HeroInfoData& data() const { return m_data; }

    // Roster queries.
    BaseDataPtr getLordData() const { return m_data.getLordData(); }
    // Do not convert the result to an unsigned size before testing it: an empty roster gives a
    // negative number.
    int32_t getAllFollowerNum() const { return m_data.getAllFollowerNum(); }
    std::vector<int64_t> getAllFollowerId() const { return m_data.getAllFollowerId(); }
    std::vector<int32_t> getModelIdsBattle() const { return m_data.getModelIdsBattle(); }
    std::vector<int32_t> getCatchModelIds() const { return m_data.getCatchModelIds(); }
    std::vector<int64_t> getAllHeroId() const { return m_data.getAllHeroId(); }
    std::vector<BaseDataPtr> getAllHeroData() const { return m_data.getAllHeroData(); }
    std::vector<BaseDataPtr> getAllCanAdvanceHeroData() const { return m_data.getAllCanAdvanceHeroData(); }
    BaseDataPtr getHeroDataById(int64_t id) const { return m_data.getHeroDataById(id); }
    int32_t getCountByProtoId(int32_t protoId) const { return m_data.getCountByProtoId(protoId); }
    // Choosing this overload is what selects the count of untouched duplicates; true and false
    // give the same result, since false is passed on either way. With two heroes of a kind still
    // at level 1, unadvanced and without bought points, and a third at level 20, it gives 2.
    int32_t getCountByProtoId(int32_t protoId, bool /*filter*/) const {
        return m_data.getCountByProtoId(protoId, false);
    }
    int32_t getCanAdvanceCount(const World::BaseData& d) const { return m_data.getCanAdvanceCount(d); }
    int32_t getMaxAdvanceByProtoId(int32_t protoId) const { return m_data.getMaxAdvanceByProtoId(protoId); }
    BaseDataPtr getHeroDataByShowOrder(int32_t order) const { return m_data.getHeroDataByShowOrder(order); }
    int32_t getRoleAttackType(int64_t roleId) const { return m_data.getRoleAttackType(roleId); }
    bool isLoader(int64_t id) const { return m_data.isLoader(id); }

    // Points and rush.
    const qz_net::hero_points* getHeroPointInfo(int64_t heroId) const { return m_data.getHeroPoint(heroId); }
    // Set resultType to a neutral value such as 0 before each call. It is written only when the
    // cap is the limit, so a variable reused from an earlier call could still hold that call's 1
    // or 2.
    int32_t getHeroCanBuyPoint(int64_t heroId, RoleDefine::RolePointAddType type, int32_t& resultType) const {
        return m_data.getHeroCanBuyPoint(heroId, type, resultType);
    }
    int32_t getHeroCanBuyPointBySpecialType(int64_t heroId, RoleDefine::RolePointAddType type, int32_t specialtype,
                                            int32_t& resultType) const {
        return m_data.getHeroCanBuyPointBySpecialType(heroId, type, specialtype, resultType);
    }
    bool getIshavePoint(int64_t heroId) const { return m_data.getIshavePoint(heroId); }
    bool getIshaveLeftPointByType(int64_t heroId, int32_t type) const {
        return m_data.getIshaveLeftPointByType(heroId, type);
    }
    int32_t getLeftPointByType(int64_t heroId, int32_t type) const { return m_data.getLeftPointByType(heroId, type); }
    bool getIshavePointByType(int64_t heroId, int32_t type) const { return m_data.getIshavePointByType(heroId, type); }
    int32_t getPointByType(int64_t heroId, int32_t type) const { return m_data.getPointByType(heroId, type); }
    int32_t getAllPointsByType(int64_t heroId, int32_t type) const { return m_data.getAllPointsByType(heroId, type); }
    bool checkHeroHadBoughtAttr(int64_t heroid) const { return m_data.checkHeroHadBoughtAttr(heroid); }
    int32_t getExpRushCostByHeroId(int64_t heroId) const { return m_data.getExpRushCostByHeroId(heroId); }
    int64_t getExpRushAddExpByHeroId(int64_t heroId) const { return m_data.getExpRushAddExpByHeroId(heroId); }
    int32_t getExpRushCostByHeroIdAndTimes(int64_t heroId, int32_t times) const {
        return m_data.getExpRushCostByHeroIdAndTimes(heroId, times);
    }
    int32_t getExpRushCostByHeroIdAndTimesWithActivity(int64_t heroId, int32_t times) const {
        return m_data.getExpRushCostByHeroIdAndTimesWithActivity(heroId, times);
    }
    int32_t getExpRushActLeftTime() const { return m_data.getExpRushActLeftTime(); }
    int32_t getExpRushCrtActLeftTime() const { return m_data.getExpRushCrtActLeftTime(); }
    // Compares the last reported tag with 1 and does not look at the clock, so a countdown that
    // reaches zero does not end the activity by itself. A view that shows both has to ask for the
    // left time as well.
    bool getIsInExpRushAct() const { return m_data.getIsInExpRushAct(); }
    bool getIsInExpRushCrtAct() const { return m_data.getIsInExpRushCrtAct(); }

    // Floating texts of the hero's recorded changes (all keys for 0), fight force first.
    void flyLastChangedAttrs(int64_t id, int32_t offsetx, int32_t offsety, int32_t onlyAttrKey) const;
    // Flying the changes does not remove them. Clear them once shown if a later call must not show
    // them again.
    void clearCachedChangeAttrs(int64_t id) { m_data.clearCachedAttrs(id); }

    // Requests, with the lock overlay.
    void send_point_dispatch_c2s(int64_t heroId, int32_t distype, const std::vector<qz_net::point_data>& datas,
                                 int32_t card_slot) {
        m_packet.send_point_dispatch_c2s(heroId, distype, datas, card_slot);
    }
    // One request can name several kinds; the answer also carries a list of kinds, which
    // recv_point_reset_s2c passes on together.
    void send_point_reset_c2s(int64_t heroId, const std::vector<uint8_t>& types) {
        m_packet.send_point_reset_c2s(heroId, types);
    }
    void send_point_buy_c2s(int64_t heroId, uint8_t distype, int32_t count, int32_t card_slot) {
        m_packet.send_point_buy_c2s(heroId, distype, count, card_slot);
    }
    void send_exp_rush_use_c2s(int64_t heroId, int32_t addtimes) { m_packet.send_exp_rush_use_c2s(heroId, addtimes); }

    // Each handler gets a reference that it must not keep beyond the call. Where a window needs
    // the message later, the handler puts a copy in a shared pointer.
    void recv_hero_init_s2c(const qz_net::hero_init_s2c& msg);
    void recv_hero_update_statu_s2c(const qz_net::hero_update_statu_s2c& msg);
    void recv_hero_add_s2c(const qz_net::hero_add_s2c& msg);
    void recv_hero_levelup_s2c(const qz_net::hero_levelup_s2c& msg);
    void recv_hero_delete_s2c(const qz_net::hero_delete_s2c& msg);
    void recv_hero_exp_up_s2c(const qz_net::hero_exp_up_s2c& msg);
    void recv_point_init_s2c(const qz_net::point_init_s2c& msg);
    void recv_point_update_s2c(const qz_net::point_update_s2c& msg);
    void recv_point_dispatch_s2c(const qz_net::point_dispatch_s2c& msg);
    void recv_point_reset_s2c(const qz_net::point_reset_s2c& msg);
    void recv_point_buy_s2c(const qz_net::point_buy_s2c& msg);
    void recv_point_reset_return_items_s2c(const qz_net::point_reset_return_items_s2c& msg);
    void recv_hero_transfer_hero_return_point_items_s2c(const qz_net::hero_transfer_hero_return_point_items_s2c& msg);
    void recv_exp_rush_init_s2c(const qz_net::exp_rush_init_s2c& msg);
    void recv_exp_rush_update_s2c(const qz_net::exp_rush_update_s2c& msg);
    void recv_exp_rush_hero_update_s2c(const qz_net::exp_rush_hero_update_s2c& msg);
    void recv_exp_rush_hero_list_update_s2c(const qz_net::exp_rush_hero_list_update_s2c& msg);
    void recv_exp_rush_add_s2c(const qz_net::exp_rush_add_s2c& msg);
    void recv_exp_rush_act_init_s2c(const qz_net::exp_rush_act_init_s2c& msg);
    void recv_exp_rush_act_reinit_s2c(const qz_net::exp_rush_act_reinit_s2c& msg);
    void recv_exp_rush_act_update_s2c(const qz_net::exp_rush_act_update_s2c& msg);
    void recv_exp_rush_cri_result_s2c(const qz_net::exp_rush_cri_result_s2c& msg);
    void recv_exp_rush_crit_act_init_s2c(const qz_net::exp_rush_crit_act_init_s2c& msg);
    void recv_exp_rush_crit_act_reinit_s2c(const qz_net::exp_rush_crit_act_reinit_s2c& msg);
    void recv_exp_rush_crit_act_update_s2c(const qz_net::exp_rush_crit_act_update_s2c& msg);
    void recv_exp_rush_result_s2c(const qz_net::exp_rush_result_s2c& msg);

    // The open level-up popup (none when closed).
    engine::Ref<HeroLevelUpWnd> m_levelupwnd;

private:
    // Kept private: the handlers decide when the point tip may have changed.
    void tipRefresh();
    void openReturnPoint(const std::vector<qz_net::rw>& items);

    // Members are constructed in the order of declaration, so the packet is made before m_data
    // exists. Its constructor may therefore keep the manager's pointer and bind handlers, but no
    // message may be delivered until the manager is complete.
    HeroInfoPacket m_packet;
    // Destroyed before m_packet, as members go in reverse order. The handlers write here, so no
    // message may be dispatched while the manager is being destroyed.
    HeroInfoData m_data;
};

// Registers the level-up popup with the window manager (the manager does at its making).
void registerHeroLevelUpWnd();

} // namespace kt
