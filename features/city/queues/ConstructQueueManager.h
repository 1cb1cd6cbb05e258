/*
 * Divides the work among three members: a packet object that subscribes to messages and builds
 * requests, a store that holds the entries, and a scheduled job. Outside code talks to the
 * manager, which forwards requests to the first and questions to the second. Entries are handed
 * out as shared pointers, so a caller may keep one after the store has dropped it, but such an
 * entry gets no further updates.
 */
#pragma once
// The construct queues' manager: owns the queue store, applies the queue messages (store first,
// then the announcements), runs the once-a-second poll that asks the server for news while a
// queue has run out, and offers the queue questions and actions to the building windows and
// nodes, the technology windows, the internal quests and the main screen.
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/city/queues/ConstructQueueVo.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
// Declarations are enough here because the handlers take the messages by reference; only the
// source file needs their contents.
struct construct_queue_init_s2c;
struct construct_queue_reinit_s2c;
struct construct_queue_update_data_s2c;
struct construct_queue_add_data_s2c;
struct construct_queue_delete_data_s2c;
struct construct_queue_clear_cd_success_s2c;
struct construct_queue_speedup_success_s2c;
struct construct_queue_error_s2c;
struct construct_queue_slg_res_buy_use_ok_s2c;
struct construct_queue_cancel_success_s2c;
} // namespace qz_net

namespace kt {

class BaseWnd;
class ConstructQueueManager;

// Holds the subscriptions and the outgoing requests, while the handlers it registers are members
// of the manager.
class ConstructQueuePacket : public ManagerPacket<ConstructQueueManager> {
public:
    explicit ConstructQueuePacket(ConstructQueueManager* mgr);

    void send_construct_queue_clear_cd_c2s(int32_t id);
    // Takes a slot and a count, whereas the buy-and-use request below names its goods by id.
    // Mixing up the two numbers would compile without a warning.
    void send_construct_queue_speedup_c2s(int32_t id, int32_t card_slot, int32_t card_count);
    void send_construct_queue_cd_buy_use_c2s(int32_t id, int32_t goods_id, int32_t goods_count);
    void send_construct_queue_free_clear_c2s(int32_t id);
    // Carries no queue id, as this purchase isn't bound to a queue.
    void send_construct_queue_slg_res_buy_use_c2s(int32_t goods_id, int32_t goods_count);
    void send_construct_queue_cancel_c2s(int32_t id);
};

class ConstructQueueManager : public BaseManager<ConstructQueueManager> {
public:
    using ConstructType = ConstructQueueDefine::ConstructType;

    ConstructQueueManager();

    // Requests (locking, with a fresh key).
    void send_construct_queue_clear_cd_c2s(int32_t id) { m_packet.send_construct_queue_clear_cd_c2s(id); }
    void send_construct_queue_speedup_c2s(int32_t id, int32_t card_slot, int32_t card_count) {
        m_packet.send_construct_queue_speedup_c2s(id, card_slot, card_count);
    }
    void send_construct_queue_cd_buy_use_c2s(int32_t id, int32_t goods_id, int32_t goods_count) {
        m_packet.send_construct_queue_cd_buy_use_c2s(id, goods_id, goods_count);
    }
    void send_construct_queue_free_clear_c2s(int32_t id) { m_packet.send_construct_queue_free_clear_c2s(id); }
    void send_construct_queue_slg_res_buy_use_c2s(int32_t goods_id, int32_t goods_count) {
        m_packet.send_construct_queue_slg_res_buy_use_c2s(goods_id, goods_count);
    }
    void send_construct_queue_cancel_c2s(int32_t id) { m_packet.send_construct_queue_cancel_c2s(id); }

    // Queue questions.
    bool getIsHaveFreeQueueByType(ConstructType type) const { return m_data.getIsHaveFreeQueueByType(type); }
    bool getBuildQueueIsHaveFree() const { return getIsHaveFreeQueueByType(ConstructType::BUILD); }
    // Gives 0 both when no queue of the type exists and when one has run out. Use
    // getQueueMinLeftTimeQueue to tell these apart: it returns null only in the first case.
    int32_t getQueueMinLeftTime(ConstructType type) const { return m_data.getQueueMinLeftTimeByType(type); }
    ConstructQueueVoPtr getQueueMinLeftTimeQueue(ConstructType type) const {
        return m_data.getQueueMinLeftTimeQueue(type);
    }
    // The vector is the caller's own, so messages that add or delete queues don't disturb a loop
    // over it; the entries in it are shared with the store.
    std::vector<ConstructQueueVoPtr> getAllQueue() const { return m_data.getAllQueue(); }
    ConstructQueueVoPtr getBuildingQueueByLocation(int32_t location) const {
        // The detail value of a BUILD queue is the building's location, while a SCENE queue holds
        // a technology id there. One lookup serves both, so the type must always be given with the
        // number.
        return m_data.getQueueByTechId(ConstructType::BUILD, location);
    }
    // Returns -1 when no queue works at the location, which differs from 0 for one that has run
    // out.
    int32_t getBuildingQueueLeftTime(int32_t location) const { return m_data.getBuildingQueueLeftTime(location); }
    ConstructQueueVoPtr getQueueByTyepAndDetailid(ConstructType type, int32_t detailid) const {
        return m_data.getQueueByTechId(type, detailid);
    }
    bool getIsHaveQueueByTechId(int32_t techid) const {
        return m_data.getIsHaveQueueByDetailType(ConstructType::SCENE, techid);
    }
    ConstructQueueVoPtr getQueueByTechId(int32_t techid) const {
        return m_data.getQueueByTechId(ConstructType::SCENE, techid);
    }
    // Matches the kind of technology found in the table, not a single technology id as the two
    // questions above do.
    bool getIsHaveQueueByTechType(int32_t techtype) const;

    // Queue actions.
    void onQueueClealCd(const ConstructQueueVo& queue);
    // Opens a dialog first; nothing is sent unless the player confirms.
    void onQueueQuitGrade(const ConstructQueueVo& queue);
    // This and the next three find the queue through the building's location and do nothing when
    // there is none.
    void onSpeedUpBuilding(const BaseBuildingVo& building);
    void onFreeTimeBuilding(const BaseBuildingVo& building);
    void onQuitBuilding(const BaseBuildingVo& building);
    void onHelpBuilding(const BaseBuildingVo& building);

    // The poll job: registered once by the game start, one empty request a second while a queue
    // stands at 0.
    void start();
    // Ends the job; start can then register it again, since it only refuses while the job is
    // running.
    void stop();
    void update(int32_t time, int32_t interval);
    int32_t handle() const { return m_handle.handle(); }

    void recv_construct_queue_init_s2c(const qz_net::construct_queue_init_s2c& msg);
    void recv_construct_queue_reinit_s2c(const qz_net::construct_queue_reinit_s2c& msg);
    void recv_construct_queue_update_data_s2c(const qz_net::construct_queue_update_data_s2c& msg);
    void recv_construct_queue_add_data_s2c(const qz_net::construct_queue_add_data_s2c& msg);
    void recv_construct_queue_delete_data_s2c(const qz_net::construct_queue_delete_data_s2c& msg);
    void recv_construct_queue_clear_cd_success_s2c(const qz_net::construct_queue_clear_cd_success_s2c& msg);
    void recv_construct_queue_speedup_success_s2c(const qz_net::construct_queue_speedup_success_s2c& msg);
    void recv_construct_queue_slg_res_buy_use_ok_s2c(const qz_net::construct_queue_slg_res_buy_use_ok_s2c& msg);
    void recv_construct_queue_cancel_success_s2c(const qz_net::construct_queue_cancel_success_s2c& msg);

    // Gives write access to the store. Changes made this way raise none of the events that the
    // message handlers send.
    ConstructQueueData& data() { return m_data; }
    const ConstructQueueData& data() const { return m_data; }

    // The open queue and resource windows; their windows keep them.
    engine::Ref<BaseWnd> m_speedupwnd;
    engine::Ref<BaseWnd> m_resunenougthwnd;
    engine::Ref<BaseWnd> m_resuseaddwnd;
    engine::Ref<BaseWnd> m_batchusetimewnd;

private:
    // Takes the raw type number from a message and acts only when it equals SCENE.
    void refreshTechTipOf(int32_t queueType);

    // Built before m_data because it is declared first. Its constructor may therefore keep the
    // manager pointer and register handlers, but must not read or change the queues.
    ConstructQueuePacket m_packet;
    ConstructQueueData m_data;
    ScheduledJob m_handle;
};

} // namespace kt
