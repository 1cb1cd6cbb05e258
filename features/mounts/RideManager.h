#pragma once
// The mount feature's manager: owns the mount store and the mount requests, registers the seven
// mount windows and keeps the open ones, handles the mount messages (store first, then the open
// windows and the tavern), and answers other features' questions about the player's mounts:
// single mounts, the ridden one, the collection, and the mounts that may be sold, transferred or
// unpacked, in the common mount orders.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/mounts/RideData.h"
#include "features/mounts/RideWindows.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct horse_error_s2c;
struct horse_init_s2c;
struct horse_add_s2c;
struct horse_skill_up_s2c;
struct horse_skillinfos_update_s2c;
struct horse_update_s2c;
struct horse_delete_s2c;
struct horse_weak_s2c;
struct horse_super_weak_s2c;
struct horse_upgrade_s2c;
struct horse_levelup_s2c;
struct horse_add_collect_protoids_s2c;
struct horse_collect_delete_prompt_s2c;
struct horse_ride_s2c;
struct horse_dismount_s2c;
struct horse_sell_success_s2c;
struct horse_collect_init_s2c;
} // namespace qz_net

namespace kt {

class RideManager;
class RideChooseWnd;

class RidePacket : public ManagerPacket<RideManager> {
public:
    explicit RidePacket(RideManager* mgr);

    void send_horse_skill_up_c2s(int64_t horseid, int32_t index);
    void send_horse_weak_c2s(int64_t horseid, const std::vector<int64_t>& cost_horseids);
    void send_horse_upgrade_c2s(int64_t horseid, int64_t costhorseid);
    void send_horse_levelup_c2s(int64_t horseid, const std::vector<int64_t>& heroids);
    void send_horse_check_collect_c2s();
    void send_horse_ride_c2s(int64_t horseid);
    void send_horse_dismount_c2s(int64_t horseid);
    void send_horse_sell_c2s(const std::vector<int64_t>& rideids);
    void send_horse_super_weak_c2s(int64_t horseid, const std::vector<int64_t>& cost_horseids);
};

class RideManager : public BaseManager<RideManager> {
public:
    RideManager();

    // Requests.
    void send_horse_skill_up_c2s(int64_t horseid, int32_t index) { m_packet.send_horse_skill_up_c2s(horseid, index); }
    void send_horse_weak_c2s(int64_t horseid, const std::vector<int64_t>& cost) {
        m_packet.send_horse_weak_c2s(horseid, cost);
    }
    void send_horse_upgrade_c2s(int64_t horseid, int64_t cost) { m_packet.send_horse_upgrade_c2s(horseid, cost); }
    void send_horse_levelup_c2s(int64_t horseid, const std::vector<int64_t>& heroids) {
        m_packet.send_horse_levelup_c2s(horseid, heroids);
    }
    void send_horse_check_collect_c2s() { m_packet.send_horse_check_collect_c2s(); }
    void send_horse_ride_c2s(int64_t horseid) { m_packet.send_horse_ride_c2s(horseid); }
    void send_horse_dismount_c2s(int64_t horseid) { m_packet.send_horse_dismount_c2s(horseid); }
    void send_horse_sell_c2s(const std::vector<int64_t>& rideids) { m_packet.send_horse_sell_c2s(rideids); }
    void send_horse_super_weak_c2s(int64_t horseid, const std::vector<int64_t>& cost) {
        m_packet.send_horse_super_weak_c2s(horseid, cost);
    }
    RidePacket& packet() { return m_packet; }

    // Relays to the mount window (nothing while it is closed).
    void updateOnRideAttrChange(int64_t rideId, int32_t attrkey, const World::AttrValue& newvalue,
                                const World::AttrValue& oldvalue);
    void OnChooseTag(int32_t tag);

    // The store's answers.
    RideVoPtr getOneRideData(int64_t rideId) const { return m_data.getOneRideData(rideId); }
    RideBags getAllRideBaseData() const { return m_data.getAllRideBaseData(); }
    std::vector<RideSkillVoPtr> getRideSkillDatas(int64_t rideId) const { return m_data.getRideSkillDatas(rideId); }
    int32_t getCanAdvanceCount(const World::BaseData& ride) const { return m_data.getCanAdvanceCount(ride); }
    World::BaseDataPtr getAdvanceCostData(const World::BaseData& ride) const { return m_data.getAdvanceCostData(ride); }
    RideBags getCanAwakeRideDatas(const World::BaseData& ride) const { return m_data.getCanAwakeRideDatas(ride); }
    World::BaseDataPtr getCurrentRideData() const { return m_data.getCurrentRideData(); }
    OrderedMap<int32_t, int32_t> GetAllAddAttrs() const { return m_data.GetAddAttrs(); }
    bool GetIsHadCollected(int32_t protoId) const { return m_data.GetIsHadCollected(protoId); }
    int32_t GetCollectNum() const { return m_data.GetCollectNum(); }
    bool GetIsNewRideProto(int32_t protoId) const { return m_data.GetIsNewRideProto(protoId); }
    bool GetIsHaveNewRide() const { return m_data.GetIsHaveNewRide(); }
    bool GetIsHaveNewProtoByStar(int32_t star) const { return m_data.GetIsHaveNewProtoByStar(star); }
    // Shown mounts of the hero table (isshow 1, herotype 3).
    int32_t GetCollectTotalNum() const;

    // Lists of the store's bags, never holding the ridden mount.
    RideBags GetAllCansellRide() const;
    RideBags getAllCanTransferRideBaseData(const World::BaseDataPtr& comparedata = nullptr) const;
    RideBags getAllCanUnPackRideBaseData() const;
    RideBags getAllCanDirectTransferRideBaseData() const;

    // -1, 0 or 1. Ridden, super-awakened, awakened first; then higher advance, star, level and
    // prototype; then the lower id. Equal ids compare equal.
    static int CompareFunc(const World::BaseDataPtr& a, const World::BaseDataPtr& b);
    // The sell list's order: as CompareFunc, with the lower star right after the ridden flag.
    static int CompareFuncWithStar(const World::BaseDataPtr& a, const World::BaseDataPtr& b);

    RideData& data() { return m_data; }
    const RideData& data() const { return m_data; }

    void recv_horse_init_s2c(const qz_net::horse_init_s2c& msg);
    void recv_horse_add_s2c(const qz_net::horse_add_s2c& msg);
    void recv_horse_skill_up_s2c(const qz_net::horse_skill_up_s2c& msg);
    void recv_horse_skillinfos_update_s2c(const qz_net::horse_skillinfos_update_s2c& msg);
    void recv_horse_update_s2c(const qz_net::horse_update_s2c& msg);
    void recv_horse_delete_s2c(const qz_net::horse_delete_s2c& msg);
    void recv_horse_weak_s2c(const qz_net::horse_weak_s2c& msg);
    void recv_horse_super_weak_s2c(const qz_net::horse_super_weak_s2c& msg);
    void recv_horse_upgrade_s2c(const qz_net::horse_upgrade_s2c& msg);
    void recv_horse_levelup_s2c(const qz_net::horse_levelup_s2c& msg);
    void recv_horse_add_collect_protoids_s2c(const qz_net::horse_add_collect_protoids_s2c& msg);
    void recv_horse_collect_delete_prompt_s2c(const qz_net::horse_collect_delete_prompt_s2c& msg);
    void recv_horse_ride_s2c(const qz_net::horse_ride_s2c& msg);
    void recv_horse_dismount_s2c(const qz_net::horse_dismount_s2c& msg);
    void recv_horse_sell_success_s2c(const qz_net::horse_sell_success_s2c& msg);
    void recv_horse_collect_init_s2c(const qz_net::horse_collect_init_s2c& msg);

    // The open windows (set by the open functions, cleared by the close functions).
    engine::Ref<RideWindow> m_wnd;
    engine::Ref<RideWindow> m_awakewnd;
    engine::Ref<RideWindow> m_infownd;
    engine::Ref<RideWindow> m_prewnd;
    engine::Ref<RideChooseWnd> m_choosewnd;
    engine::Ref<RideWindow> m_collectwnd;
    engine::Ref<RideWindow> m_ridewithroleprewnd;

private:
    RideBags unridden(const std::function<bool(const World::BaseData&)>& keep,
                      int (*order)(const World::BaseDataPtr&, const World::BaseDataPtr&)) const;

    RidePacket m_packet;
    RideData m_data;
};

} // namespace kt
