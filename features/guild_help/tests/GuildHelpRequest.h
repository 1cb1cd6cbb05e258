#pragma once
// A guild member's call for help as the server sends it: `asker` wants the queue of `queueType`
// (its content and value) sped up, and `cur` of `max` helpers have come.
#include "protocol/records.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kt::testing {

inline qz_net::guild_q_help helpRequest(int32_t id, std::string asker, int32_t queueType, int32_t content,
                                        int32_t value, int32_t cur, int32_t max) {
    qz_net::guild_q_help h;
    h.id = id;
    h.role.rolename = std::move(asker);
    h.queue_type = queueType;
    h.queue_content = content;
    h.queue_value = value;
    h.cur_count = cur;
    h.max_count = max;
    return h;
}

} // namespace kt::testing
