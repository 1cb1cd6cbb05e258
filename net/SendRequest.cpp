/*
 * Asks for a key on each request it hands over and turns a missing network manager into an error
 * line and false.
 */
#include "net/SendRequest.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "net/NetWorkManager.h"

#include <string>

namespace kt {

bool sendRequest(const qz_net::base_message& msg, bool lock, std::string_view dropped) {
    if (!Global::get<NetWorkManager>()) {
        if (dropped.empty()) {
            LoggerHelper::ErrorF("{} is not sent: no network manager (message {})", msg.messageName(), msg.msgid);
        } else {
            // A feature's line may name the id at its own place, "{}".
            std::string line(dropped);
            // Only the first "{}" is filled, and a line without one stays as it is, since the id
            // follows it in the log anyway.
            if (const size_t at = line.find("{}"); at != std::string::npos) {
                line.replace(at, 2, std::to_string(msg.msgid));
            }
            LoggerHelper::ErrorF("{} (message {} {})", line, msg.messageName(), msg.msgid);
        }
        return false;
    }
    Global::get<NetWorkManager>()->SendMsg(msg, lock, true);
    return true;
}

} // namespace kt
