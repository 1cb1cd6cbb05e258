// JSON replies of outside services: the gate list, the market link and the language check.
// Whatever the reply, what comes out is either nothing or a well-formed answer.
#include "core/tables/GameProtoManager.h"
#include "core/util/UtilsGame.h"
#include "fuzz/FuzzSupport.h"
#include "net/ServerGateMgr.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));

    kt::ServerGateMgr::GateList gates = kt::ServerGateMgr::readGateList(text);
    for (const std::string& host : gates.hosts) {
        kt::fuzz::check(gates.open && !host.empty());
    }

    if (auto reply = kt::UtilsGame::readMarketReply(text)) {
        (void)reply->url.size();
    }

    (void)kt::GameProtoManager::readLanguageAnswer(text);
    return 0;
}
