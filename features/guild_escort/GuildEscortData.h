#pragma once
// The cargo escort's state: the player's daily counts, the player's own van and its countdown, the
// vans on the map, the goods taken today, the open teams, the records and the two red-dot flags;
// and the van and crew records with the robbery estimate.
#include "defs/GuildEscortDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "protocol/guild_escort.h"
#include "protocol/guild_escort_goods.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
namespace World {
class BaseModel;
}

class BiaoCheHead;

// The escort definitions' car states, sides, results, result and robbery kinds and the result tip
// flag, as the numbers the server's records carry.
struct EscortIds {
    using D = GuildEscortDefine;
    static constexpr int32_t NOGOOD = static_cast<int32_t>(D::CAR_STATE::NOGOOD);
    static constexpr int32_t GOING = static_cast<int32_t>(D::CAR_STATE::GOING);
    static constexpr int32_t FINISH_NOGET = static_cast<int32_t>(D::CAR_STATE::FINISH_NOGET);
    static constexpr int32_t LEFT = static_cast<int32_t>(D::TeamPos::LEFT);
    static constexpr int32_t RIGHT = static_cast<int32_t>(D::TeamPos::RIGHT);
    static constexpr int32_t WIN = static_cast<int32_t>(D::RESULT::WIN);
    static constexpr int32_t LOST = static_cast<int32_t>(D::RESULT::LOST);
    static constexpr int32_t MY_GOODS_RESULT = static_cast<int32_t>(D::RESULTTYPE::MY_GOODS_RESULT);
    static constexpr int32_t MY_ROBOT_GOODS_RESULT = static_cast<int32_t>(D::RESULTTYPE::MY_ROBOT_GOODS_RESULT);
    static constexpr int32_t MY_ROBBERY = static_cast<int32_t>(D::ROBOTTYPE::MYROBOTOTHER);
    static constexpr int32_t HAD_TIPS = static_cast<int32_t>(D::HAVETIPS::HADTIPS);
};

// The escort settings of the guild's common row; zeros (logged) when the row is missing.
struct EscortSettings {
    int32_t send_goods_times = 0;
    int32_t robot_goods_times = 0;
    int32_t robot_goods_rate = 0;
    int32_t send_goods_time = 0;
};
EscortSettings escortSettings();

struct GuildEscortCarRoleVo {
    void initData(const qz_net::g_c_role& r);
    int64_t p_roleid = 0;
    std::string p_rolename;
    int32_t p_rolelevel = 0;
    int32_t p_title = 0;
    int32_t p_icon = 0;
    int32_t p_frame = 0;
    int32_t p_goods_id = 0;
};

// One van on the map. Its place is computed from the time left it was given and the real-time
// clock at that moment, never accumulated.
// Anchored: its models finish loading after the van may be gone.
class GuildEscortCarVo : public engine::Anchored {
public:
    GuildEscortCarVo() = default;
    ~GuildEscortCarVo();
    GuildEscortCarVo(const GuildEscortCarVo&) = delete;
    GuildEscortCarVo& operator=(const GuildEscortCarVo&) = delete;
    // `nowMs`: real milliseconds since start-up.
    void initData(const qz_net::g_cargo& cargo, int64_t nowMs, int32_t sendGoodsTime);
    bool getIsSelfCar(int64_t selfRoleId) const;
    bool getIsSameGuild(int64_t myGuildId) const { return p_guildid == myGuildId; }
    // What robbing the van would yield, by resource type.
    std::map<int32_t, int64_t> getRobReward(int32_t robotGoodsRate) const;
    int64_t getLeftTimeMs(int64_t nowMs) const;
    // The share of the route done at `nowMs`, 0 to 1.
    float routeShare(int64_t nowMs) const;
    void updateLeftTime(int32_t seconds, int64_t nowMs);
    // The goods the van shows: the first crew member's, or the second's when it is the greater id.
    int32_t getShowGoodsId() const;

    // Models (the escort scene).
    void Create();
    void setShouldPos();
    void onUpdateMove();
    void Destroy();
    bool isMyModel(const engine::GameObject* object) const;
    bool isSettled() const { return p_isCreate || p_isDestroy || p_isDispose; }

    int64_t p_carId = 0;
    int64_t p_guildid = 0;
    std::string p_guildname;
    std::vector<GuildEscortCarRoleVo> p_carRole;
    int32_t m_left_sec = 0;
    int64_t m_timeStampMs = 0;
    bool p_isDestroy = false;
    bool p_isCreate = false;
    bool p_isDispose = false;
    bool p_isEndPos = false;
    std::shared_ptr<World::BaseModel> p_carModel;
    std::shared_ptr<World::BaseModel> p_heroModel;
    std::shared_ptr<BiaoCheHead> m_header;
    int32_t modelLoadedNum = 0;
    float escortTimeMs = 0.0f;

private:
    void onCreateModelFin();
    void onCreateAllFin();
    void setColor();
};

struct GuildEscortTeamVo {
    void initData(const qz_net::g_c_team& team);
    // The player sits in either seat.
    bool getIsSelfTeam(int64_t selfRoleId) const {
        return selfRoleId != 0 && (p_leftRole.p_roleid == selfRoleId || p_rightRole.p_roleid == selfRoleId);
    }
    // The left seat for LEFT, the right one for any other value.
    const GuildEscortCarRoleVo& getRoleDataByPos(int32_t pos) const {
        return pos == EscortIds::LEFT ? p_leftRole : p_rightRole;
    }
    int32_t p_index = 0;
    int64_t p_guildid = 0;
    GuildEscortCarRoleVo p_leftRole;
    GuildEscortCarRoleVo p_rightRole;
};

struct GuildEscortResultVo {
    int32_t p_result_type = 0;
    int32_t p_goods_id = 0;
    std::string p_other_guildname;
    int32_t p_result = 0;
    std::vector<qz_net::rw> p_reward;
    std::vector<qz_net::display_role> p_otherrole;
    std::optional<qz_net::display_role> p_partner;
};

class GuildEscortData {
public:
    template <class Msg> void takeMap(const Msg& msg, int32_t now) {
        p_self_cargo_id = msg.self_cargo_id;
        m_self_left_sec = msg.self_left_sec;
        m_self_current_time = now;
        p_self_state = msg.state;
    }
    // The vans rebuilt from the server's list; models are started when `createModels`.
    void rebuildCars(const std::vector<qz_net::g_cargo>& cargos, bool createModels, int64_t nowMs);
    void deleteMapData(int64_t id);
    void clearAllCar();
    GuildEscortCarVo* getCarById(int64_t id);
    int32_t getLeftTime(int32_t now) const;
    bool hasCar() const { return p_self_cargo_id != 0; }
    bool selfCarOnMap();

    int32_t p_recved_times = 0;
    int32_t p_rob_times = 0;
    int64_t p_self_cargo_id = 0;
    int32_t m_self_left_sec = 0;
    int32_t m_self_current_time = 0;
    int32_t p_self_state = 0;
    std::vector<std::unique_ptr<GuildEscortCarVo>> p_carDatas;
    std::vector<int32_t> p_goods_ids;
    std::vector<GuildEscortTeamVo> p_teamDatas;
    std::vector<qz_net::g_c_role_record> p_myrecords;
    std::vector<qz_net::g_c_guild_record> p_guildrecords;
    int32_t p_result_tip = 0;
    int32_t p_invade_tip = 0;
};

} // namespace kt
