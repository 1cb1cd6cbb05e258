#pragma once
// Who is logged in: the user id and server id of the current login, the joined role, the current
// account, and the accounts used on this device, remembered across starts in the device store.
// Records are six fields joined by "#", lists of records joined by "@"; passwords are sealed
// (PasswordSeal) before they reach the store. A change to the accounts, the current account or the
// remembered password is written to disk at once: a guest account lost to a kill cannot be had
// back. Lives for the whole process; a restart to the login screen keeps it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// How a record's password was stored: sealed under the current key, in the clear (written before
// sealing), sealed under a key that is gone or replaced (asked for again, and kept as stored until
// a login replaces it, to open if the key comes back), or sealed while the device's key cannot be
// read (kept as stored, to open once it can).
enum class StoredPassword { SEALED, CLEAR, UNOPENED, NO_KEY };

struct AccountData {
    std::string account;
    std::string password; // as typed; sealed only in the store
    std::string last_serverid = "-1";
    bool isvisit = false;
    int32_t lasttime = 0;
    std::string uid;
    // The stored sealed password that did not open (no key can be read, or the key is another):
    // written back as it was while no new password takes its place, since it opens again once
    // its key is back.
    std::string keptSealed;

    // Fills the record from its stored text; false (record unchanged) when the text is unreadable.
    // `how` tells how its password was stored.
    bool readDataFromStr(std::string_view text, StoredPassword* how = nullptr);
    std::string saveDataToStr() const;
    // Newer first; equal times by uid, ascending (byte order: uids are digits).
    int CompareTo(const AccountData& other) const;
    bool operator<(const AccountData& other) const { return CompareTo(other) < 0; }
};

class LoginData {
public:
    static constexpr const char* savehistorykey = "account_history_data";
    static constexpr const char* savetmpkey = "account_tmp_data";
    static constexpr const char* savecurkey = "account_cur_data";
    static constexpr const char* userNameKey = "usernamekey";
    static constexpr const char* serverNameKey = "serverNameKey";
    static constexpr const char* passwordNameKey = "passwordNameKey";
    static constexpr const char* passwordToggleKey = "passwordToggleKey";

    static LoginData& Instance();
    // Reads the device store again, as a fresh start does (tests).
    static void reloadForTests();

    std::string account;
    std::string serverID;
    int64_t roleId = 0;
    std::string uid;

    const std::optional<std::string>& getCurAccount() const { return curAccount; }
    void setCurAccount(const std::string& name);
    // The record of the current account: remembered, else the temporary visitor, else none.
    AccountData* getCurAccountData();
    std::vector<AccountData>& getAccountHistoryData() { return accountHistorylist; }
    AccountData* findHistoryData(std::string_view name);
    void addAccountToHistoryData(const AccountData& data);
    void replaceAccountToHistoryData(std::string_view oldName, const AccountData& data);
    AccountData* getTmpAccount() { return tmpAccount ? &*tmpAccount : nullptr; }
    void setTmpAccount(const std::optional<AccountData>& data);
    void saveHistoryAccountData();
    void saveTmpAccountData();

    std::string getTempUserName() const;
    void setTempUserName(const std::string& name);
    std::string getTempPassword();
    void setTempPassword(const std::string& password);
    bool getTempPasswordToggle() const;
    void setTempPasswordToggle(bool on);
    // The stored name, else the server list's newest server's name.
    std::string getTempServerName() const;
    void setTempServerName(const std::string& name);

private:
    LoginData();
    void load();

    std::vector<AccountData> accountHistorylist;
    std::optional<AccountData> tmpAccount;
    std::optional<std::string> curAccount;
};

} // namespace kt
