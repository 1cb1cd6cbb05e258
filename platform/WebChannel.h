#pragma once
// The web edition's channel manager: social login turned into a game account by the account
// server, and the canvas payment of an order the order server grants.
#include "platform/PublisherManagers.h"

#include <optional>
#include <string>

namespace kt {

class PlatformWebFBMgr : public ChannelMgrOf<PlatformWebFBMgr, PublisherChannelMgr> {
public:
    void _Awake() override;

    void login(std::function<void(bool)> loginCb) override;
    // Not offered on this edition.
    void switchAccount() override;
    void pay(const std::string& product_id, const std::string& product_name, int32_t rmb_money,
             std::function<void(bool)> callback) override;
    void pay_complete(int32_t, const std::string&, int32_t) override {}
    bool exitgame_hook() override { return false; }
    void entrygame(bool) override {}
    bool supportFB() const override { return true; }
    bool supportCustomCS() const override { return true; }
    void showCS() override;
    bool onNativeMessage(const std::string&, const std::string&) override { return false; }

    // The payment dialog's only completed state.
    static constexpr const char* PAYMENT_COMPLETED = "completed";
    // A granted order: the item's page and the order id ("" where missing); none when refused or
    // unreadable.
    struct WebOrder {
        std::string itemUrl;
        std::string orderId;
    };
    static std::optional<WebOrder> readWebOrder(const std::string& body);
    // The payment dialog's raw answer says the payment completed.
    static bool paymentCompleted(const std::string& raw);
    std::string objName;

private:
    void loginToServer(const std::string& fbid, const std::string& fbname);
};

} // namespace kt
