#pragma once
// The reborn operations on heroes and mounts: unpacking one, transferring growth between two, and
// the direct transfer of a transfer card. The manager mirrors the server's unpack and transfer
// cooldowns, builds the candidate lists its windows offer from the roster, the mounts and the
// tavern, sends the requests and hands the replies to the windows that are open.
#include "core/BaseManager.h"
#include "defs/HeroRebornDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qz_net {
struct hero_reborn_init_s2c;
struct hero_reborn_reinit_s2c;
struct hero_unpack_success_s2c;
struct hero_unpack_error_s2c;
struct hero_reborn_clearcd_success_s2c;
struct hero_reborn_clearcd_error_s2c;
struct hero_transfer_error_s2c;
struct hero_transfer_success_s2c;
struct hero_attr_exchange_error_s2c;
struct hero_transfer_hero_success_s2c;
struct hero_transfer_horse_success_s2c;
struct rw;
} // namespace qz_net

namespace kt {

class HeroRebornManager;

using HeroRecordList = std::vector<World::BaseDataPtr>;

// A server countdown mirrored on the device clock: the seconds left as received and the device
// second they arrived; the time left is max(0, arrival + seconds - now).
class CooldownClock {
public:
    void sync(int32_t leftTime);
    int32_t leftTime() const;
    int32_t received() const { return m_time; }

private:
    int32_t m_time = 0;
    int32_t m_stamp = 0;
};

class HeroRebornData {
public:
    void SyncUnpackCDTime(int32_t leftTime) { m_unpack.sync(leftTime); }
    void SyncTransferCDTime(int32_t leftTime) { m_transfer.sync(leftTime); }
    int32_t getUnPackCDLeftTime() const { return m_unpack.leftTime(); }
    int32_t getTransferCDLeftTime() const { return m_transfer.leftTime(); }
    int32_t getUnpackCDTime() const { return m_unpack.received(); }
    int32_t getTransferCDTime() const { return m_transfer.received(); }
    void doClean() {}

private:
    CooldownClock m_unpack;
    CooldownClock m_transfer;
};

class HeroRebornPacket : public ManagerPacket<HeroRebornManager> {
public:
    explicit HeroRebornPacket(HeroRebornManager* mgr);
    void hero_unpack_c2s(int64_t heroid);
    void hero_transfer_c2s(int64_t fromid, int64_t toid);
    void hero_reborn_clearcd_c2s(uint8_t type);
    void send_hero_transfer_hero_c2s(int64_t heroid, int32_t target_protoid);
    void send_hero_transfer_horse_c2s(int64_t horseid, int32_t target_protoid);
};

class HeroRebornManager : public BaseManager<HeroRebornManager> {
public:
    // The reborn kinds whose cooldown a clearing names.
    static constexpr uint8_t CD_UNPACK = static_cast<uint8_t>(HeroRebornDefine::HERO_REBORN_TYPE::UNPACK);
    static constexpr uint8_t CD_TRANSFER = static_cast<uint8_t>(HeroRebornDefine::HERO_REBORN_TYPE::TRANSFER);

    HeroRebornManager();

    // The advance level an unpacked hero of that prototype keeps; 0 without a row.
    static int32_t getUnpackLimitLevel(const std::string& protoid);
    bool IsInHeroUnpackCD() const { return m_data.getUnPackCDLeftTime() > 0; }
    bool IsInHeroTransferCD() const { return m_data.getTransferCDLeftTime() > 0; }
    bool IsInUnpackCD() const { return m_data.getUnpackCDTime() > 0; }

    static World::BaseDataPtr getHeroOrRideBaseDataById(int64_t id);
    static HeroRecordList getAllCanChooseUnPackData();
    static HeroRecordList getAllCanChooseTransferData(const World::BaseDataPtr& choosedata);
    static HeroRecordList getAllCanChooseDirectTransferData(int32_t creaturetype);
    static std::vector<int32_t> getAllCanChooseDirectTransferProtoData(int32_t protoId);

    // Whether an unpacked hero or mount stays as it is (grown or awakened) beside its fresh copies,
    // rather than coming back as one more fresh copy.
    static bool unpackKeepsRecord(const World::BaseData& r);
    // The records the reward window shows after unpacking `unpacked` (none: nothing shown).
    static HeroRecordList unpackRewardHeroes(const World::BaseDataPtr& unpacked, int32_t heroCount);

    void heroUnpack(int64_t heroId) { m_packet.hero_unpack_c2s(heroId); }
    void heroTransfer(int64_t leftId, int64_t rightId) { m_packet.hero_transfer_c2s(leftId, rightId); }
    void clearHeroRebornCD(uint8_t type) { m_packet.hero_reborn_clearcd_c2s(type); }
    void send_hero_transfer_hero_c2s(int64_t heroid, int32_t target) {
        m_packet.send_hero_transfer_hero_c2s(heroid, target);
    }
    void send_hero_transfer_horse_c2s(int64_t horseid, int32_t target) {
        m_packet.send_hero_transfer_horse_c2s(horseid, target);
    }

    void recv_hero_reborn_init_s2c(const qz_net::hero_reborn_init_s2c& msg);
    void recv_hero_reborn_reinit_s2c(const qz_net::hero_reborn_reinit_s2c& msg);
    void recv_hero_unpack_success_s2c(const qz_net::hero_unpack_success_s2c& msg);
    void recv_hero_reborn_clearcd_success_s2c(const qz_net::hero_reborn_clearcd_success_s2c& msg);
    void recv_hero_transfer_success_s2c(const qz_net::hero_transfer_success_s2c& msg);
    void recv_hero_transfer_hero_success_s2c(const qz_net::hero_transfer_hero_success_s2c& msg);
    void recv_hero_transfer_horse_success_s2c(const qz_net::hero_transfer_horse_success_s2c& msg);

    HeroRebornData& data() { return m_data; }

    // The hero or mount the open unpack window has chosen; none while that window is closed.
    std::optional<int64_t> unpackChosenId() const;
    // What the open windows follow, as the window registration connects them: an unpack's result
    // and cooldown (told only while the unpack window has a choice), the transfer cooldown, and a
    // finished transfer.
    engine::Signal<> OnUnpackResult{"unpack result"};
    engine::Signal<> OnUnpackCooldown{"unpack cooldown"};
    engine::Signal<> OnTransferCooldown{"transfer cooldown"};
    engine::Signal<> OnTransferDone{"transfer done"};

    // The open windows, kept by their open handlers and emptied by their close handlers.
    engine::Ref<BaseWnd> m_uiwnd;
    engine::Ref<BaseWnd> m_unpackWnd;
    engine::Ref<BaseWnd> m_transferWnd;
    engine::Ref<BaseWnd> m_itemtransfercardWnd;

private:
    HeroRebornPacket m_packet;
    HeroRebornData m_data;
};

} // namespace kt
