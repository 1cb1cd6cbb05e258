#pragma once
// The one way feature code sends a request: through the registry's network manager. With none (a
// test without a transport, a call after the network is torn down) nothing is sent and an ERROR
// names the request, so a dropped request shows in the log instead of vanishing.
#include "protocol/base_message.h"

#include <string_view>

namespace kt {

// True when the request was handed to the network manager. `dropped`, when given, is the feature's
// own error line for a request that is not sent ("mines: ...; the capture is not sent"), with
// the message id in place of a "{}" in it; the message's name and id follow it either way.
bool sendRequest(const qz_net::base_message& msg, bool lock = true, std::string_view dropped = {});

} // namespace kt
