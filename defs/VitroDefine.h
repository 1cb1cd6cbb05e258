/*
 * Numbers the choices that describe a projectile: its kind, what it aims at, whose side its start
 * is measured from and which point there it starts at. The four groups each count from 1, so a
 * number has meaning only together with its group.
 */
#pragma once
// Projectiles of skills: kinds, aim points and start points.
#include <cstdint>

namespace kt {

class VitroDefine {
public:
    // Projectile kind.
    static constexpr int32_t VITRO_TYPE_FIX = 1;
    static constexpr int32_t VITRO_TYPE_FLYVITRO = 2;
    static constexpr int32_t VITRO_TYPE_LASER = 3;
    static constexpr int32_t VITRO_TYPE_ARC = 4;

    // Aim point.
    static constexpr int32_t TARGET_TYPE_NORMAL = 1;
    static constexpr int32_t TARGET_TYPE_SPINE = 2;
    static constexpr int32_t TARGET_TYPE_TEAMCENTER = 3;
    static constexpr int32_t TARGET_TYPE_ROWCENTER = 4;
    static constexpr int32_t TARGET_TYPE_FRONTBACKCENTER = 5;
    // The HIGHT values 6, 7 and 8 are the centres 3, 4 and 5 plus 3.
    static constexpr int32_t TARGET_TYPE_HIGHT_TEAMCENTER = 6;
    static constexpr int32_t TARGET_TYPE_HIGHT_ROWCENTER = 7;
    static constexpr int32_t TARGET_TYPE_HIGHT_FRONTBACKCENTER = 8;

    // Start relative to.
    static constexpr int32_t VITRO_POSTYPE_RELATIVE_CASTER = 1;
    static constexpr int32_t VITRO_POSTYPE_RELATIVE_TARGET = 2;

    // Start point.
    static constexpr int32_t VITRO_POS_MODELSELF = 1;
    // The centres are numbered one lower than as aim points: the team centre is 2 here and 3
    // there, so the values cannot be passed across.
    static constexpr int32_t VITRO_POS_TEAMCENTER = 2;
    static constexpr int32_t VITRO_POS_ROWCENTER = 3;
    static constexpr int32_t VITRO_POS_FRONTBACKCENTER = 4;
};

} // namespace kt
