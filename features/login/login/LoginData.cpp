/*
 * Keeps the accounts used on this device in memory and stores them through PlayerPrefs. The first
 * Instance() call runs load(), which splits the stored text into records, parses each one and
 * tries to open its password, then writes records back when a clear password can now be sealed or
 * a record could not be read. Later changes go through the setters, which update the member first
 * and then store it. The lookups hand out pointers into those members, so a later change to the
 * accounts can leave such a pointer dangling.
 */
#include "features/login/login/LoginData.h"

#include "core/log/LoggerHelper.h"
#include "core/util/KeepSettings.h"
#include "engine/PlayerPrefs.h"
#include "features/login/account/PasswordSeal.h"
#include "features/login/serverlist/ServerListManager.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <memory>

namespace kt {
namespace {

using engine::PlayerPrefs;

// The pieces are views into `s`, so the text must outlive them. Empty pieces are kept, which lets
// a record with an empty password still count six fields: "bob##7#True#100#42" gives "bob", "",
// "7", "True", "100" and "42". An empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// Accepts either word in any letter case with blanks around it, so the "True" that saveDataToStr
// writes reads back. Anything else gives nullopt, which makes the whole record unreadable.
std::optional<bool> readBool(std::string_view s) {
    s = trim(s);
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

// Holding a pointer instead of the object itself lets reloadForTests put a new LoginData in its
// place.
std::unique_ptr<LoginData>& holder() {
    static std::unique_ptr<LoginData> p;
    return p;
}

} // namespace

// The checks that can fail all come before the first assignment to a field, which is what keeps
// the record unchanged on false. A new check belongs above that point too.
bool AccountData::readDataFromStr(std::string_view text, StoredPassword* how) {
    auto parts = split(text, '#');
    if (parts.size() != 6) {
        return false;
    }
    auto visit = readBool(parts[3]);
    int32_t time = 0;
    const auto t = trim(parts[4]);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), time);
    // from_chars stops at the first character it cannot use, so the end test refuses "12x"; ec
    // refuses text without a number and values outside int32, such as 3000000000.
    if (!visit || ec != std::errc() || end != t.data() + t.size() || t.empty()) {
        return false;
    }
    auto opened = PasswordSeal::open(parts[1]);
    // The form matters only once open() has failed. A sealed-looking value is then NO_KEY or
    // UNOPENED, depending on whether a key can be read, and any other value is CLEAR.
    const bool sealedForm = !opened && PasswordSeal::looksSealed(parts[1]);
    const bool noKey = sealedForm && !PasswordSeal::haveKey();
    if (how) {
        *how = opened       ? StoredPassword::SEALED
               : noKey      ? StoredPassword::NO_KEY
               : sealedForm ? StoredPassword::UNOPENED
                            : StoredPassword::CLEAR;
    }
    account = std::string(parts[0]);
    // A sealed value that does not open (no key can be read, or the key is not the one it was
    // sealed under) is kept as it was stored: the key may come back, and only a new password
    // from a login replaces it. Taking it as the password would only seal garbage again. Anything
    // else that does not open was stored before sealing and is the password itself.
    keptSealed = sealedForm ? std::string(parts[1]) : std::string();
    // Stays empty for a sealed value that did not open, so a login that needs the password sees
    // none and asks for it.
    password = opened ? *opened : (sealedForm ? std::string() : std::string(parts[1]));
    last_serverid = std::string(parts[2]);
    isvisit = *visit;
    lasttime = time;
    uid = std::string(parts[5]);
    return true;
}

std::string AccountData::saveDataToStr() const {
    // A password in memory wins; keptSealed is written only when seal() gives back an empty
    // string.
    std::string sealed = PasswordSeal::seal(password);
    if (sealed.empty() && !keptSealed.empty()) {
        sealed = keptSealed; // no new password, or nothing seals without the key: what was stored stays
    }
    return fmt::format("{}#{}#{}#{}#{}#{}", account, sealed, last_serverid, isvisit ? "True" : "False", lasttime, uid);
}

int AccountData::CompareTo(const AccountData& other) const {
    // The times are compared, not subtracted, because the difference of two int32 values can
    // overflow. With 200 against 100 the result is -1, so a sort puts the later login first.
    if (lasttime != other.lasttime) {
        return lasttime > other.lasttime ? -1 : 1;
    }
    return uid.compare(other.uid) < 0 ? -1 : (uid == other.uid ? 0 : 1);
}

LoginData& LoginData::Instance() {
    auto& p = holder();
    if (!p) {
        // The constructor is private, so std::make_unique could not call it.
        p.reset(new LoginData());
    }
    return *p;
}

void LoginData::reloadForTests() {
    // The new object has loaded before the old one is destroyed. References and record pointers
    // taken from the old one are invalid afterwards.
    holder().reset(new LoginData());
}

LoginData::LoginData() {
    load();
}

// Runs inside the constructor, before holder() owns the object, so nothing called from here may
// use Instance(): on a first start that would build another LoginData and recurse. It appends to
// the list without clearing it, so it must run once per object.
void LoginData::load() {
    bool resave = false;
    std::vector<std::string> unopened;
    // Says whether the record needs writing back, and on the way collects the names for the single
    // warning below.
    auto rewrite = [&unopened](const AccountData& d, StoredPassword how) {
        if (how == StoredPassword::UNOPENED) {
            unopened.push_back(d.account);
        }
        return how == StoredPassword::CLEAR && !d.password.empty();
    };
    if (PlayerPrefs::HasKey(savehistorykey)) {
        const std::string text = PlayerPrefs::GetString(savehistorykey);
        // `text` is a named local because the pieces view it for the whole loop.
        for (auto piece : split(text, '@')) {
            AccountData d;
            StoredPassword how = StoredPassword::SEALED;
            if (!d.readDataFromStr(piece, &how)) {
                // The record's text holds its password; only its account name goes to the log.
                LoggerHelper::ErrorF("read account error ! {}", std::string(piece.substr(0, piece.find('#'))));
                resave = true;
                continue;
            }
            // rewrite() stands first so that it runs for each record read; after `resave ||` it
            // would be skipped once resave is true, and unopened accounts would be missing from
            // the warning.
            resave = rewrite(d, how) || resave;
            accountHistorylist.push_back(std::move(d));
        }
    }
    bool resaveTmp = false;
    if (PlayerPrefs::HasKey(savetmpkey)) {
        AccountData d;
        StoredPassword how = StoredPassword::SEALED;
        // The temporary string lives until the call has returned, and the record copies its
        // fields. An unreadable guest record is ignored and stays in the store.
        if (d.readDataFromStr(PlayerPrefs::GetString(savetmpkey), &how)) {
            resaveTmp = rewrite(d, how);
            tmpAccount = std::move(d);
        }
    }
    if (!unopened.empty()) {
        LoggerHelper::WarningF("remembered accounts: the passwords of {} do not open under this device's key (the key "
                               "was lost or replaced); they are asked for at the next login and kept as stored until "
                               "then, to open again if the key comes back",
                               fmt::join(unopened, ", "));
    }
    // Rewriting without a key would store every password empty.
    if ((resave || resaveTmp) && !PasswordSeal::haveKey()) {
        resave = resaveTmp = false;
    }
    if (resaveTmp) {
        saveTmpAccountData();
    }
    if (PlayerPrefs::HasKey(savecurkey)) {
        curAccount = PlayerPrefs::GetString(savecurkey);
    }
    // Clear passwords stored before sealing are sealed at once; unreadable records go with it.
    if (resave && !accountHistorylist.empty()) {
        saveHistoryAccountData();
    }
}

void LoginData::setCurAccount(const std::string& name) {
    curAccount = name;
    PlayerPrefs::SetString(savecurkey, name);
    keepSettingsNow("the current account");
}

AccountData* LoginData::getCurAccountData() {
    if (!curAccount || curAccount->empty()) {
        return nullptr;
    }
    // The history comes first, so a remembered record hides a guest record of the same name.
    if (auto* d = findHistoryData(*curAccount)) {
        return d;
    }
    if (tmpAccount && tmpAccount->account == *curAccount) {
        return &*tmpAccount;
    }
    return nullptr;
}

AccountData* LoginData::findHistoryData(std::string_view name) {
    for (auto& d : accountHistorylist) {
        if (d.account == name) {
            return &d;
        }
    }
    return nullptr;
}

// Passing the record's own name as the old one makes this an insert or an update in place of the
// earlier record.
void LoginData::addAccountToHistoryData(const AccountData& data) {
    replaceAccountToHistoryData(data.account, data);
}

void LoginData::replaceAccountToHistoryData(std::string_view oldName, const AccountData& data) {
    AccountData copy = data; // `data` may be an element of the list
    auto it = std::find_if(accountHistorylist.begin(), accountHistorylist.end(),
                           [&](const AccountData& d) { return d.account == oldName; });
    if (it != accountHistorylist.end()) {
        // `oldName` may view a string inside the list, so it must not be read after this erase.
        accountHistorylist.erase(it);
    }
    // The changed record goes to the end: updating a in [a, b, c] leaves [b, c, a].
    accountHistorylist.push_back(std::move(copy));
    saveHistoryAccountData();
}

void LoginData::setTmpAccount(const std::optional<AccountData>& data) {
    tmpAccount = data;
    if (tmpAccount) {
        saveTmpAccountData();
    } else {
        // saveTmpAccountData does nothing without a record, so a removal has to delete the key
        // itself.
        PlayerPrefs::DeleteKey(savetmpkey);
        keepSettingsNow("the guest account's removal");
    }
}

void LoginData::saveHistoryAccountData() {
    std::string text;
    for (size_t i = 0; i < accountHistorylist.size(); ++i) {
        // The separator goes only between records; a leading or trailing one would read back as an
        // empty, unreadable record.
        if (i > 0) {
            text += '@';
        }
        text += accountHistorylist[i].saveDataToStr();
    }
    PlayerPrefs::SetString(savehistorykey, text);
    keepSettingsNow("the remembered accounts");
}

void LoginData::saveTmpAccountData() {
    if (tmpAccount) {
        PlayerPrefs::SetString(savetmpkey, tmpAccount->saveDataToStr());
        keepSettingsNow("the guest account");
    }
}

std::string LoginData::getTempUserName() const {
    return PlayerPrefs::GetString(userNameKey);
}
void LoginData::setTempUserName(const std::string& name) {
    PlayerPrefs::SetString(userNameKey, name);
}

std::string LoginData::getTempPassword() {
    const std::string stored = PlayerPrefs::GetString(passwordNameKey);
    if (stored.empty()) {
        return {};
    }
    if (auto opened = PasswordSeal::open(stored)) {
        return *opened;
    }
    if (PasswordSeal::looksSealed(stored)) {
        // Kept as stored until a login replaces it: it may open once the key is back.
        if (PasswordSeal::haveKey()) {
            LoggerHelper::Warning("login: the remembered password does not open under this device's key; it is "
                                  "asked for again");
        }
        return {};
    }
    // Without a key the clear text stays in the store, and it is still returned to the caller.
    if (PasswordSeal::haveKey()) {
        setTempPassword(stored); // stored before sealing: sealed now
    }
    return stored;
}
void LoginData::setTempPassword(const std::string& password) {
    PlayerPrefs::SetString(passwordNameKey, PasswordSeal::seal(password));
    keepSettingsNow("the remembered password");
}

bool LoginData::getTempPasswordToggle() const {
    // Only the exact text "true" counts as on, which is what the setter writes.
    return PlayerPrefs::GetString(passwordToggleKey) == "true";
}
void LoginData::setTempPasswordToggle(bool on) {
    PlayerPrefs::SetString(passwordToggleKey, on ? "true" : "false");
}

std::string LoginData::getTempServerName() const {
    std::string name = PlayerPrefs::GetString(serverNameKey);
    // A stored empty name counts as no name.
    if (!name.empty()) {
        return name;
    }
    if (auto zone = Global::use<ServerListManager>().getZoneVoByName("")) {
        return zone->serverName;
    }
    return {};
}
void LoginData::setTempServerName(const std::string& name) {
    PlayerPrefs::SetString(serverNameKey, name);
}

} // namespace kt
