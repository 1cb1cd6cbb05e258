/*
 * Keeps for each tower scene the outpost id the server last gave as its current floor, and answers
 * floor questions by walking the outpost table. Server messages arrive through the subscriptions
 * the packet makes for its manager, whose handlers pass them to the data, the fly-word display or
 * the battle manager. Floor numbers are not stored: they are counted along next_levelid from the
 * row whose per_levelid is 0. Start, end and level queries use the current scene id, so
 * setCurrentTowerSceneId comes before them.
 */
#include "features/campaign/PataManager.h"
#include "features/campaign/RowId.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "protocol/treasure_outpost_tower.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"

#include <charconv>

namespace kt {

PataManager& pataManager() {
    if (Global::pataMgr) {
        return *Global::pataMgr;
    }
    return *PataManager::Instance();
}

namespace {

constexpr int32_t PATA = 4;

const Proto::wild_outpost_protoItem* row(int32_t id) {
    return Proto::wild_outpost_proto::Instance().Find(int64_t{id});
}

// Chain walks stop after as many steps as the table has rows, so a loop in the content ends.
int32_t walkLimit() {
    // A chain through all N rows needs N steps to reach its closing 0, so only one that revisits a
    // row can use up N + 1.
    return Proto::wild_outpost_proto::Instance().Count() + 1;
}

} // namespace

// Data.

void PataData::initData(const qz_net::tower_init_s2c& msg) {
    // The message replaces the whole list: a tower it leaves out is no longer known.
    p_towerdata.clear();
    for (const auto& t : msg.towers) {
        p_towerdata.push_back(PataVo{t.scene_id, t.cur_outpostid});
    }
}

void PataData::updateData(const qz_net::tower_data& tower) {
    for (auto& vo : p_towerdata) {
        // Only scenes listed by initData are updated; for another scene nothing is added.
        if (vo.p_sceneId == tower.scene_id) {
            vo.p_cur_outpostid = tower.cur_outpostid;
        }
    }
}

int32_t PataData::getCurOutpostIdBySceneId(int32_t sceneId) const {
    for (const auto& vo : p_towerdata) {
        if (vo.p_sceneId == sceneId) {
            return vo.p_cur_outpostid;
        }
    }
    // 0 also stands for a cleared tower; getPataIsAllPassBySceneId tells the two apart.
    return 0;
}

bool PataData::getPataIsAllPassBySceneId(int32_t sceneId) const {
    for (const auto& vo : p_towerdata) {
        if (vo.p_sceneId == sceneId) {
            return vo.p_cur_outpostid == 0;
        }
    }
    return false;
}

// Packet.

PataPacket::PataPacket(PataManager* mgr) : m_mgr(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    using M = PataManager;
    m_subs += d->on(m_mgr, &M::recv_tower_error_s2c);
    m_subs += d->on(m_mgr, &M::recv_tower_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_tower_cur_id_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_tower_result_s2c);
}

void PataPacket::send_tower_challenge_c2s(int32_t outpostid) {
    if (!Global::netWorkMgr) {
        LoggerHelper::ErrorF("tower: no network manager; floor {} is not challenged", outpostid);
        return;
    }
    qz_net::tower_challenge_c2s m;
    m.outpostid = outpostid;
    Global::netWorkMgr->SendMsg(m, true, true);
}

// Manager.

PataManager::PataManager() : m_packet(this) {}

void PataManager::recv_tower_error_s2c(const qz_net::tower_error_s2c& msg) {
    flyWordManager().showSystemError(msg.err_no);
}

void PataManager::recv_tower_init_s2c(const qz_net::tower_init_s2c& msg) {
    m_data.initData(msg);
}

void PataManager::recv_tower_cur_id_update_s2c(const qz_net::tower_cur_id_update_s2c& msg) {
    m_data.updateData(msg.tower);
}

void PataManager::recv_tower_result_s2c(const qz_net::tower_result_s2c& msg) {
    if (Global::battleMgr) {
        // The handler holds only a reference, so the battle manager gets a shared copy of its own.
        Global::battleMgr->onBattleResultRecv(std::make_shared<qz_net::tower_result_s2c>(msg), true);
    }
}

int32_t PataManager::getStartoutpostId() const {
    int32_t found = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
        // The start of a chain has no floor before it. The result stays 0 when the scene has no
        // such row.
        if (r.player_type == PATA && r.sceneId == m_currentsceneId && r.per_levelid == 0) {
            found = rowIdOf(r.id);
        }
    });
    return found;
}

int32_t PataManager::getEndoutpostId() const {
    int32_t found = 0;
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
        if (r.player_type == PATA && r.sceneId == m_currentsceneId && r.next_levelid == 0) {
            found = rowIdOf(r.id);
        }
    });
    return found;
}

int32_t PataManager::getLevelByOutpostId(int32_t outpostId) const {
    // A cleared tower reports 0 as its current floor, so 0 is read as the top one.
    if (outpostId == 0) {
        outpostId = getEndoutpostId();
    }
    int32_t id = getStartoutpostId();
    if (id == outpostId) {
        return 1;
    }
    // With a chain 101, 102, 103, asking for 103 sees 102 at level 2 and 103 at level 3, and
    // returns 3. An id not on the chain runs to its end and gives 4.
    int32_t level = 2;
    for (int32_t steps = walkLimit(); steps > 0; --steps, ++level) {
        const auto* r = row(id);
        const int32_t next = r ? r->next_levelid : 0;
        if (next == outpostId || next == 0) {
            return level;
        }
        id = next;
    }
    LoggerHelper::ErrorF("tower: the floors of scene {} loop", m_currentsceneId);
    return level;
}

int32_t PataManager::getOutpostIdByLevel(int32_t level) const {
    int32_t id = getStartoutpostId();
    // Level 1 or lower gives the start floor; a level above the top gives 0.
    for (int32_t n = 1; n < level && id != 0; ++n) {
        const auto* r = row(id);
        id = r ? r->next_levelid : 0;
    }
    return id;
}

int32_t PataManager::getCurrentLevel() const {
    return getLevelByOutpostId(m_data.getCurOutpostIdBySceneId(m_currentsceneId));
}

bool PataManager::getoutpostIdIsPass(int32_t outpostId) const {
    const auto* own = row(outpostId);
    // The scene comes from the floor's own row, not from the current scene.
    const int32_t cur = own ? m_data.getCurOutpostIdBySceneId(own->sceneId) : 0;
    if (cur == 0) {
        return true;
    }
    const auto* r = row(cur);
    if (!r) {
        return false;
    }
    // The walk down starts below the current floor, which is itself not passed yet.
    int32_t id = r->per_levelid;
    for (int32_t steps = walkLimit(); steps > 0 && id != 0; --steps) {
        if (id == outpostId) {
            return true;
        }
        const auto* below = row(id);
        id = below ? below->per_levelid : 0;
    }
    return false;
}

} // namespace kt
