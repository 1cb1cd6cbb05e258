#pragma once
// Error codes of the server that the client handles by name: logged in elsewhere, and the reasons
// why a skill cannot be cast.
#include <cstdint>

namespace kt::Module {

class ErrorMsgDefine {
public:
    static constexpr int32_t ERROR_COMMON_OTHER_LOGIN = 10020;
    static constexpr int32_t ERROR_SKILL_CAST_ISDEAD = 10101;
    static constexpr int32_t ERROR_SKILL_CAST_ERROR_SHEEP = 10102;
    static constexpr int32_t ERROR_SKILL_CAST_ERROR_FROZEN = 10103;
    static constexpr int32_t ERROR_SKILL_CAST_ERROR_STUN = 10104;
    static constexpr int32_t ERROR_SKILL_CAST_ERROR_COOLDOWN = 10105;
    static constexpr int32_t ERROR_SKILL_CAST_ERROR_DISATTACK = 10106;
};

} // namespace kt::Module
