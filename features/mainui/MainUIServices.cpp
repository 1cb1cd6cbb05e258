#include "features/mainui/MainUIServices.h"

#include "core/Global.h"
#include "net/NetWorkManager.h"
#include "protocol/building.h"
#include "protocol/construct_queue.h"
#include "protocol/guild_help.h"

namespace kt {

namespace {

template <class M> void send(const M& msg) {
    if (Global::netWorkMgr) {
        Global::netWorkMgr->SendMsg(msg);
    }
}

} // namespace

MainUIServices MainUIServices::standIns() {
    MainUIServices s;
    s.send_building_res_collect_one_key_c2s = [] { send(qz_net::building_res_collect_one_key_c2s()); };
    s.send_construct_queue_free_clear_c2s = [](int32_t id) {
        qz_net::construct_queue_free_clear_c2s m;
        m.id = id;
        send(m);
    };
    s.send_guild_queue_help_apply_c2s = [](int32_t id) {
        qz_net::guild_queue_help_apply_c2s m;
        m.queue_id = id;
        send(m);
    };
    return s;
}

} // namespace kt
