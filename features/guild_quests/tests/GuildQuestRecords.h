#pragma once
// The guild quest records the server sends, as the quest tests build them.
#include "protocol/records.h"

#include <cstdint>
#include <string>

namespace kt::testing {

// A quest sent by `dispatcher` and taken by `owner` (0: nobody yet), each named after their id,
// with 100 seconds left and `value` of its goal done.
inline qz_net::g_q guildQuest(int64_t id, int64_t dispatcher, int64_t owner, int32_t state, int32_t proto = 1,
                              int32_t value = 0) {
    qz_net::g_q q;
    q.questid = id;
    q.protoid = proto;
    q.dispatcher.roleid = dispatcher;
    q.dispatcher.rolename = "Role" + std::to_string(dispatcher);
    q.owner.roleid = owner;
    q.owner.rolename = owner ? "Role" + std::to_string(owner) : "";
    q.state = static_cast<uint8_t>(state);
    q.value = value;
    q.leftsec = 100;
    return q;
}
// An entry of the quests the guild may still dispatch, `count` of them dispatched.
inline qz_net::g_dis_q dispatchEntry(int32_t id, int32_t proto, int32_t count = 0) {
    return qz_net::g_dis_q(id, proto, count);
}

} // namespace kt::testing
