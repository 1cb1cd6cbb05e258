#include "net/SendRequest.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "net/NetWorkManager.h"

namespace kt {

bool sendRequest(const qz_net::base_message& msg, bool lock, std::string_view dropped) {
    if (!Global::netWorkMgr) {
        if (dropped.empty()) {
            LoggerHelper::ErrorF("{} is not sent: no network manager (message {})", msg.messageName(), msg.msgid);
        } else {
            LoggerHelper::ErrorF("{} (message {} {})", dropped, msg.messageName(), msg.msgid);
        }
        return false;
    }
    Global::netWorkMgr->SendMsg(msg, lock, true);
    return true;
}

} // namespace kt
