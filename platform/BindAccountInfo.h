#pragma once
// The device's account-binding state and the client of the account server: device login, logins
// with a bound Google, Facebook or Game Center account, checks, binds, unbinds, a fresh account
// and the old-device report. Every channel adapter owns one.
//
// The account server's address moves to the next alternative host of the configuration while a
// request has gone unanswered (the mark is shared by every instance) and returns to the
// configured one with the next reply.
#include "engine/Ref.h"
#include "platform/SignedRequests.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kt {

class BindAccountInfo : public engine::Anchored {
public:
    // Error codes of refused requests; 0 for a failure without a code.
    static constexpr int32_t Err_Req_Error = 0;
    static constexpr int32_t Err_DeviceId_Error = -1;
    static constexpr int32_t Err_CreateNewUser_Error = -2;
    static constexpr int32_t Err_Login_Error = -3;
    static constexpr int32_t Err_Sign_Timeout = -4;
    static constexpr int32_t Err_Sign_Error = -5;
    static constexpr int32_t Err_Gmail_NotBind = -6;
    static constexpr int32_t Err_Fb_NotBind = -8;
    static constexpr int32_t Err_Device_NotExist = -9;
    static constexpr int32_t Err_Gmail_Used = -10;
    static constexpr int32_t Err_Fb_Used = -11;
    static constexpr int32_t Err_GameCenter_NotBind = -12;
    static constexpr int32_t Err_GameCenter_Used = -13;

    static constexpr float REQUEST_WAIT_SECONDS = 10.0f;
    static constexpr float OLD_DEVICE_WAIT_SECONDS = 1000.0f;

    using OnAccount = std::function<void(const std::string& account)>;
    using OnCode = std::function<void(int32_t code)>;
    using OnFree = std::function<void(bool freeToBind)>;
    using OnDone = std::function<void()>;

    BindAccountInfo();

    bool isBindFacebook = false;
    bool isBindGoogle = false;
    bool isBindGameCenter = false;
    std::string fbId;
    std::string fbName;
    std::string gmail;
    std::string gid;
    std::string gameCenterId;
    std::string gameCenterName;
    // This device has had a role in the game before (marked in the device store).
    bool isOldDevice = false;
    bool isOldDeviceOnServer = false;
    std::string OldDeviceKey = "old_device_flag_key";

    // The account address of the last request that got no reply yet; empty after any reply.
    static inline std::string mLastHost;

    // Facebook, or the second account kind of the channel (Game Center on iOS, else Google).
    bool isBind() const;
    void reset();
    void setFb(const std::string& fbid, const std::string& fbname);
    void setGoogle(const std::string& googleId, const std::string& mail);
    void setGameCenter(const std::string& id, const std::string& name);
    void resetFb();
    void resetGoogle();
    void resetGameCenter();

    // "id#name" of the Facebook login: false for "" and "0"; the name is everything after the first "#".
    static bool checkFbAccount(const std::string& account, std::string& fbid, std::string& fbname);
    // "mail#id" of the Google login: false for "" and "0"; the id ends at a second "#".
    static bool checkGoogleAccount(const std::string& account, std::string& mail, std::string& googleId);

    // Marks the device as old (once in the device store) and reports it until one report is answered.
    void setOldDevice();

    void deviceLogin(OnAccount onSuccess, OnCode onError);
    void googleLogin(const std::string& mail, const std::string& googleId, OnAccount onSuccess, OnCode onError);
    void fbLogin(const std::string& fbid, OnAccount onSuccess, OnCode onError);
    void gameCenterLogin(const std::string& id, OnAccount onSuccess, OnCode onError);
    void checkGoogleBind(const std::string& mail, const std::string& googleId, OnFree onSuccess, OnDone onError);
    void checkFbBind(const std::string& fbid, OnFree onSuccess, OnDone onError);
    void checkGameCenterBind(const std::string& id, OnFree onSuccess, OnDone onError);
    void googleBind(const std::string& mail, const std::string& googleId, OnDone onSuccess, OnCode onError);
    void fbBind(const std::string& fbid, const std::string& fbname, OnDone onSuccess, OnCode onError);
    void gameCenterBind(const std::string& id, const std::string& name, OnDone onSuccess, OnCode onError);
    void googleUnBind(OnDone onSuccess, OnCode onError);
    void fbUnBind(OnDone onSuccess, OnCode onError);
    void gameCenterUnBind(OnDone onSuccess, OnCode onError);
    void newGame(OnAccount onSuccess, OnCode onError);
    void updateOldDevice();

    // The account server's address for the next request (and the mark of it).
    static std::string getHost();
    // The request of an operation: the chosen address, the path and the signed query.
    static std::string requestUrl(SignedOp op, SignedValues values);

    // A reply of the account server: unreadable (no JSON object), refused with its code ("info"
    // as a number, or Err_Req_Error), or granted with its "info" as text ("" when missing).
    struct Reply {
        enum class Kind { Unreadable, Refused, Granted } kind = Kind::Unreadable;
        int32_t code = Err_Req_Error;
        std::string info;
    };
    static Reply readReply(const std::string& body);
    // The account record of a granted login; none when it is no object or lacks a key.
    struct Record {
        std::string uid, gmail, gid, fbId, fbName, gameCenterId, gameCenterName;
        bool oldDevice = false;
    };
    static std::optional<Record> readRecord(const std::string& recordText);

private:
    enum class Kind { Login, Check, Bind, Unbind };
    void send(SignedOp op, SignedValues values, Kind kind, std::function<void(const std::string& body)> onReply,
              std::function<void(const std::string& error)> onFailure);
    void login(SignedOp op, SignedValues values, OnAccount onSuccess, OnCode onError);
    void check(SignedOp op, SignedValues values, OnFree onSuccess, OnDone onError);
    void change(SignedOp op, SignedValues values, Kind kind, OnDone onSuccess, OnCode onError,
                OnAccount onAccount = nullptr);
    // Fills the binding state from a login reply's account record; false when a key is missing.
    bool takeRecord(const std::string& recordText, std::string& uid);
};

} // namespace kt
