#pragma once
// The command key the peer tests start their peers with, and the acknowledgement every batch ends with.

#include "protocol/login_request_info.h"

#include <cstdint>
#include <string>

namespace peer_test {

inline const std::string CMD_KEY = "abcdefghijklmnopqrstuvwxyz";
inline constexpr uint32_t ACK = qz_net::user_request_info_s2c::MSG_ID;

} // namespace peer_test
