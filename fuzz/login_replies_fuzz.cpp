// Answers of the login services and what the device keeps of them, on arbitrary bytes: the server
// list, the account centre's login and account answers, the announcements, a remembered account
// record and a sealed password.
//  - A server list that is taken holds only servers with a plain host and a port in range; a
//    refused answer leaves the list as it was.
//  - A refused login or account answer leaves the caller's fields as they were; a taken login
//    answer gives the three fields.
//  - A refused account record leaves the record as it was; a taken one is stored again (its
//    password sealed anew) and reads back the same.
//  - A sealed password that opens seals again to one that opens to the same text.
// The sealing key is a fixed one in this process's scratch folder, so that the sealed seeds open
// and no key is ever written anywhere else.
#include "features/login/account/PasswordSeal.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/notices/NoticeManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "fuzz/FuzzSupport.h"
#include "net/ServerAddress.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void useFixedKey() {
    static const bool once = [] {
        const std::filesystem::path key = kt::fuzz::scratch("login") / "account_key.bin";
        std::FILE* f = std::fopen(key.c_str(), "wb");
        kt::fuzz::check(f != nullptr);
        for (int i = 0; i < 32; ++i) {
            std::fputc(i, f);
        }
        std::fclose(f);
        kt::PasswordSeal::setKeyPathForTests(key.string());
        return true;
    }();
    (void)once;
}

bool same(const kt::AccountData& a, const kt::AccountData& b) {
    return a.account == b.account && a.password == b.password && a.last_serverid == b.last_serverid &&
           a.isvisit == b.isvisit && a.lasttime == b.lasttime && a.uid == b.uid;
}

void accountCentre(const std::string& text) {
    std::vector<std::string> fields{"kept"};
    if (kt::LoginManager::readLoginAnswer(text, fields) == kt::LoginError::Ok) {
        kt::fuzz::check(fields.size() == 3);
    } else {
        kt::fuzz::check(fields == std::vector<std::string>{"kept"});
    }
    for (auto kind : {kt::LoginManager::AccountRequest::Regist, kt::LoginManager::AccountRequest::Bind}) {
        std::string uid = "kept";
        if (kt::LoginManager::readAccountAnswer(text, kind, uid) != kt::LoginError::Ok) {
            kt::fuzz::check(uid == "kept");
        }
    }
}

void storedAccount(const std::string& text) {
    kt::AccountData record;
    record.account = "kept";
    record.password = "secret";
    record.uid = "7";
    const kt::AccountData before = record;
    kt::StoredPassword how = kt::StoredPassword::CLEAR;
    if (!record.readDataFromStr(text, &how)) {
        kt::fuzz::check(same(record, before) && how == kt::StoredPassword::CLEAR);
        return;
    }
    // Written back, a password reads as sealed; one that did not open stays as it was stored.
    const kt::StoredPassword first = how;
    kt::AccountData back;
    kt::fuzz::check(back.readDataFromStr(record.saveDataToStr(), &how));
    kt::fuzz::check(same(back, record) && back.keptSealed == record.keptSealed);
    kt::fuzz::check(how == (first == kt::StoredPassword::UNOPENED ? first : kt::StoredPassword::SEALED));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    useFixedKey();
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

    accountCentre(text);

    if (auto notices = kt::NoticeManager::readAnswer(text)) {
        (void)notices->first.size();
    }

    storedAccount(text);

    if (auto opened = kt::PasswordSeal::open(text)) {
        const std::string again = kt::PasswordSeal::seal(*opened);
        kt::fuzz::check(kt::PasswordSeal::open(again) == opened);
    }
    kt::fuzz::checkFenced("login", {"account_key.bin"});
    return 0;
}
