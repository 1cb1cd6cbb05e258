/*
 * Builds a service set with three hooks filled, each sending its protocol request directly through
 * sendRequest; the other hooks stay unset, and the caller has to install the returned set.
 */
#include "features/mainui/MainUIServices.h"

#include "net/SendRequest.h"
#include "protocol/building.h"
#include "protocol/construct_queue.h"
#include "protocol/guild_help.h"

namespace kt {

MainUIServices MainUIServices::standIns() {
    MainUIServices s;
    s.send_building_res_collect_one_key_c2s = [] { sendRequest(qz_net::building_res_collect_one_key_c2s()); };
    s.send_construct_queue_free_clear_c2s = [](int32_t id) { sendRequest(qz_net::construct_queue_free_clear_c2s(id)); };
    s.send_guild_queue_help_apply_c2s = [](int32_t id) { sendRequest(qz_net::guild_queue_help_apply_c2s(id)); };
    return s;
}

} // namespace kt
