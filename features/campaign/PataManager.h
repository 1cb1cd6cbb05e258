#pragma once
// The tower: the progress of each tower as the server keeps it, the floors of a tower counted along
// its outpost chain, the challenge of a floor and the result of its battle.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct tower_data;
struct tower_error_s2c;
struct tower_init_s2c;
struct tower_cur_id_update_s2c;
struct tower_result_s2c;
} // namespace qz_net

namespace kt {

struct PataVo {
    int32_t p_sceneId = 0;
    int32_t p_cur_outpostid = 0;
};

class PataData {
public:
    void initData(const qz_net::tower_init_s2c& msg);
    void updateData(const qz_net::tower_data& tower);
    int32_t getCurOutpostIdBySceneId(int32_t sceneId) const;
    bool getPataIsAllPassBySceneId(int32_t sceneId) const;

    std::vector<PataVo> p_towerdata;
};

class PataManager;

class PataPacket {
public:
    explicit PataPacket(PataManager* mgr);
    void send_tower_challenge_c2s(int32_t outpostid);

private:
    PataManager* m_mgr;
    engine::Connections m_subs;
};

class PataManager : public BaseManager<PataManager>, public engine::Anchored {
public:
    PataManager();

    void recv_tower_error_s2c(const qz_net::tower_error_s2c& msg);
    void recv_tower_init_s2c(const qz_net::tower_init_s2c& msg);
    void recv_tower_cur_id_update_s2c(const qz_net::tower_cur_id_update_s2c& msg);
    void recv_tower_result_s2c(const qz_net::tower_result_s2c& msg);
    void send_tower_challenge_c2s(int32_t outpostid) { m_packet.send_tower_challenge_c2s(outpostid); }

    int32_t getCurrentTowerSceneId() const { return m_currentsceneId; }
    void setCurrentTowerSceneId(int32_t sceneId) { m_currentsceneId = sceneId; }
    int32_t getCurrentLevel() const;
    int32_t getStartoutpostId() const;
    int32_t getEndoutpostId() const;
    int32_t getLevelByOutpostId(int32_t outpostId) const;
    int32_t getOutpostIdByLevel(int32_t level) const;
    bool getoutpostIdIsPass(int32_t outpostId) const;
    bool getPataIsAllPassBySceneId(int32_t sceneId) const { return m_data.getPataIsAllPassBySceneId(sceneId); }

    PataData& data() { return m_data; }

private:
    PataPacket m_packet;
    PataData m_data;
    int32_t m_currentsceneId = 0;
};

// The registry's tower manager when set, else the singleton.
PataManager& pataManager();

} // namespace kt
