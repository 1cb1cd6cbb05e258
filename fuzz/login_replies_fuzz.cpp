// Answers of the login services and what the device keeps of them, on arbitrary bytes: the server
// list, the account centre's login and account answers, the announcements, a remembered account
// record and a sealed password. A server list that is taken holds only servers with a plain host
// and a port in range; a refused answer leaves the list as it was.
#include "features/login/LoginData.h"
#include "features/login/LoginManager.h"
#include "features/login/NoticeManager.h"
#include "features/login/PasswordSeal.h"
#include "features/login/ServerListManager.h"
#include "fuzz/FuzzSupport.h"
#include "net/ServerAddress.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));

    kt::ServerListData list;
    if (list.setZoneData(text)) {
        for (const kt::ServerZonePtr& zone : list.allZones()) {
            kt::fuzz::check(zone && !zone->domains.empty());
            for (const auto& d : zone->domains) {
                kt::fuzz::check(!kt::ServerAddress::hostProblem(d.ip));
            }
            kt::fuzz::check(!kt::ServerAddress::portProblem(zone->serverPort));
        }
        const size_t before = list.allZones().size();
        kt::fuzz::check(!list.setZoneData(text + "\x01"));
        kt::fuzz::check(list.allZones().size() == before);
    }

    std::vector<std::string> fields;
    if (kt::LoginManager::readLoginAnswer(text, fields) == kt::LoginError::Ok) {
        (void)fields.size();
    }
    for (auto kind : {kt::LoginManager::AccountRequest::Regist, kt::LoginManager::AccountRequest::Bind}) {
        std::string uid;
        (void)kt::LoginManager::readAccountAnswer(text, kind, uid);
    }

    if (auto notices = kt::NoticeManager::readAnswer(text)) {
        (void)notices->first.size();
    }

    kt::AccountData record;
    kt::StoredPassword how = kt::StoredPassword::SEALED;
    (void)record.readDataFromStr(text, &how);

    (void)kt::PasswordSeal::open(text);
    return 0;
}
