#pragma once
// The player's camp (force) state as the server keeps it current, the camp settings and rights
// read from the camp tables, and the value objects the camp windows build from the replies.
#include "defs/CampDefine.h"
#include "protocol/camp.h"
#include "protocol/records.h"
#include "tables/FixedRows.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class CampData {
public:
    void initForceData(const qz_net::force_init_s2c& msg);
    void initForceData(int32_t force, int32_t timestamp, int32_t force_position);
    void reinitForceData(const qz_net::force_reinit_s2c& msg);
    void updateForceData(const qz_net::force_update_s2c& msg);
    void updatePosition(int32_t position) { p_force_position = position; }

    bool getIsHaveForce() const { return p_force != 0; }
    int32_t getMySelfForce() const { return p_force; }
    int32_t getMySelfPosition() const { return p_force_position; }
    int32_t lastJoinTimestamp() const { return m_last_join_timestamp; }
    // Seconds left before another join, counted from the stored join time whether or not the
    // player has a camp now; 0 once the cooldown has run out.
    int32_t getLeftCdJoinTime(int32_t now) const;
    bool getIsInJoinCd(int32_t now) const { return getLeftCdJoinTime(now) > 0; }

    int32_t p_force = 0;
    int32_t m_last_join_timestamp = 0;
    int32_t p_force_position = 0;
};

// First value of a camp setting's row (force_common_proto); 0 (logged) when the row is missing or
// empty.
int32_t campConstValue(const Proto::FixedRow<Proto::force_common_proto>& row);

// The camp rights of a position of force_pos_proto: whether its row lists the operation, and
// whether a holder of `own` may act on a holder of `target` (position 1 on anyone, else a strictly
// smaller order). A position without a row holds no rights.
struct CampRights {
    static bool positionHas(int32_t position, CampDefine::CampOptType type);
    static bool positionOver(int32_t own, int32_t target, CampDefine::CampOptType type);
    static std::vector<int32_t> positionsWith(CampDefine::CampOptType type);
};

struct ForceInfoVo {
    explicit ForceInfoVo(const qz_net::force_info& r) : p_force(r.force), p_is_full(r.is_full) {}
    bool getIsFull() const { return p_is_full == 1; }
    int32_t p_force = 0;
    int32_t p_is_full = 0;
};

struct ForcePosLeftVo {
    explicit ForcePosLeftVo(const qz_net::force_pos_left& r) : p_position(r.position), p_left_count(r.left_count) {}
    int32_t p_position = 0;
    int32_t p_left_count = 0;
};

struct ForcePosVo {
    explicit ForcePosVo(const qz_net::force_pos& r) : p_position(r.position), p_role(r.role), p_isempty(false) {}
    // An empty seat of a position.
    explicit ForcePosVo(int32_t position) : p_position(position), p_isempty(true) {}
    int32_t p_position = 0;
    qz_net::display_role p_role;
    bool p_isempty = true;
};

struct ForceRankVo {
    ForceRankVo(const qz_net::force_rank& r, int32_t rankindex)
        : p_rankindex(rankindex), p_force(r.force), p_medal(r.medal), p_king(r.king),
          p_own_city_count(r.own_city_count) {}
    int32_t p_rankindex = 0;
    int32_t p_force = 0;
    int32_t p_medal = 0;
    qz_net::display_role p_king;
    int32_t p_own_city_count = 0;
};

} // namespace kt
