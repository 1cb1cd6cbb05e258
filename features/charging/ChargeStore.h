#pragma once
// The one way a charge pack reaches a store: the path by the channel type and the store switches
// (the iOS store, MyCard, ONE store, the channel adapter's store, the publisher's payment, or
// none), the purchase overlay, and one result that shows "CHARGE_SUCCESS" with an immediate
// heartbeat or hides the overlay with "CHARGE_FAILD" (a caller may name its own two texts). The
// store flows of the editions (iOS store, MyCard, ONE store, BluePay) are installed as hooks by the
// features that carry them; a path whose flow is not there fails like a refused purchase, so the
// overlay never stays.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Proto {
struct recharge_protoItem;
}

namespace kt {

enum class PlatformChannelType : int32_t;

// The caller waiting for the purchase under way, kept by the manager and by each store flow. A new
// purchase takes the place of one still waiting: the replaced caller is dropped without an answer,
// and whatever result comes next goes to the newer caller. So the newer caller is never told
// "failed" for the purchase it replaced, and the overlay it put up stays until its own result.
class PurchaseCaller {
public:
    // `who` names the holder in the log line of a replacement.
    void replace(std::function<void(bool)> callback, std::string_view who);
    bool waiting() const { return static_cast<bool>(m_callback); }
    // Answers the waiting caller once and forgets it; nothing when none waits.
    void answer(bool ok);

private:
    std::function<void(bool)> m_callback;
};

// The store flows of the editions. Each buy reports its result once.
// Filled by charging.
struct StoreFlowServices {
    Hook<void(const std::string& productId, const std::string& chargeId, std::function<void(bool)> done)> iosBuy;
    Hook<std::string(const std::string& productId)> iosProductPrice;
    Hook<void(const std::string& chargeId, std::function<void(bool)> done)> myCardBuy;
    Hook<void(const std::string& chargeId, std::function<void(bool)> done)> myCardBuyMyCard;
    Hook<std::string(int32_t chargeId)> myCardPrice;
    Hook<bool()> myCardIsInActivity;
    Hook<void()> myCardCheckActivity;
    Hook<void(int32_t chargeId, std::function<void(bool)> done)> oneStoreBuy;
    Hook<std::string(int32_t chargeId)> oneStorePrice;
    Hook<void()> bluePay;
    Hook<void()> blueCoins;
};
using StoreFlowHooks = Services<StoreFlowServices>;

// The optional stores of the build: on only for the exact value "1" of their SETTING key.
struct StoreSwitches {
    bool myCard = false;
    bool oneStore = false;
    bool bluePay = false;
    bool defaultRmb = false;
    static StoreSwitches fromConfig();
};

enum class ChargePath { IosStore, MyCard, OneStore, ChannelCharge, PublisherPay, NotOpen };

// The store a purchase goes to on a channel type.
ChargePath chargePathFor(PlatformChannelType channel, const StoreSwitches& switches, bool hasPublisher);

// What the player is told of a store's result.
struct PurchaseTexts {
    const char* success = "CHARGE_SUCCESS";
    const char* failed = "CHARGE_FAILD";
};

class ChargeStore {
public:
    // Hands the charge to its store with the overlay up. `done` gets the store's one result after
    // the common steps; a channel without a store tips "FIELD_SWAPTEN_IS_NOT_OPEN" and starts
    // nothing (`done` is not called). A charge id without its row starts nothing and fails.
    static void dispatch(int32_t chargeId, std::function<void(bool)> done, const PurchaseTexts& texts = {});
    // The common steps of a store result, for flows that report outside the dispatch.
    static void onStoreResult(bool ok, const PurchaseTexts& texts = {});
    // The player's identity in store requests: server id, account and role id.
    static std::string serverId();
    static std::string account();
    static int64_t roleId();
};

} // namespace kt
