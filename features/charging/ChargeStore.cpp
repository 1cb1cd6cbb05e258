/*
 * Sends a charge pack from its table row to one store and brings the store's answer back to the
 * caller. dispatch looks up the row, picks a path from channel type, switches and publisher, puts
 * the overlay up and passes a wrapped callback to the chosen flow. That callback runs
 * onStoreResult first and the caller's own function after it. PurchaseCaller is the separate
 * one-place holder for flows that must keep a callback until their result arrives.
 */
#include "features/charging/ChargeStore.h"
#include "core/PlayerIds.h"
#include "features/charging/ChargingSupport.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/login/serverlist/ServerListManager.h"
#include "features/player/MainCharManager.h"
#include "net/NetWorkManager.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

namespace kt {

namespace {

using LT = Module::LoadingDefine::LoadingType;

void showOverlay() {
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().ShowLoading(LT::CONNECT_SERVER);
    }
}

// Has to name the same loading type as showOverlay, since the two calls are matched by it. Without
// a LoadingManager both do nothing.
void hideOverlay() {
    if (Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().HideLoading(LT::CONNECT_SERVER);
    }
}

bool switchOn(const char* key) {
    return ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, key) == "1";
}

} // namespace

// The new callback is stored even if it is empty, and then nobody counts as waiting.
void PurchaseCaller::replace(std::function<void(bool)> callback, std::string_view who) {
    if (m_callback) {
        LoggerHelper::Info(std::string(who) +
                           ": a new purchase replaces the one under way; its caller is not answered");
    }
    m_callback = std::move(callback);
}

void PurchaseCaller::answer(bool ok) {
    if (!m_callback) {
        return;
    }
    // The callback leaves the member before it runs. If it starts another purchase and calls
    // replace, the place is already free: no replacement is logged, and the new callback is not
    // wiped when this call returns.
    auto cb = std::move(m_callback);
    m_callback = nullptr;
    cb(ok);
}

StoreSwitches StoreSwitches::fromConfig() {
    StoreSwitches s;
    s.myCard = switchOn(AppConfig::CONFIG_OF_SUPPORT_MYCARD);
    s.oneStore = switchOn(AppConfig::CONFIG_OF_SUPPORT_ONESTORE);
    s.bluePay = switchOn(AppConfig::CONFIG_OF_SUPPORT_BLUEPAY);
    s.defaultRmb = switchOn(AppConfig::CONFIG_OF_SUPPORT_DEFAULT_RMB);
    return s;
}

// On Google Play MyCard is asked first, so with both myCard and oneStore on the result is MyCard,
// and with both off it is ChannelCharge. The iOS channels ignore the switches. bluePay and
// defaultRmb play no part in the choice.
ChargePath chargePathFor(PlatformChannelType channel, const StoreSwitches& switches, bool hasPublisher) {
    switch (channel) {
    case PlatformChannelType::IOS:
    case PlatformChannelType::IOS_Dastor:
        return ChargePath::IosStore;
    case PlatformChannelType::Android_GooglePlay:
        if (switches.myCard) {
            return ChargePath::MyCard;
        }
        return switches.oneStore ? ChargePath::OneStore : ChargePath::ChannelCharge;
    default:
        return hasPublisher ? ChargePath::PublisherPay : ChargePath::NotOpen;
    }
}

// Empty while there is no login manager or no current server.
std::string ChargeStore::serverId() {
    if (!Global::get<LoginManager>()) {
        return {};
    }
    ServerZonePtr server = Global::use<LoginManager>().CurServerVo();
    return server ? server->serverID : std::string();
}

std::string ChargeStore::account() {
    return LoginData::Instance().getCurAccount().value_or("");
}

int64_t ChargeStore::roleId() {
    return PlayerIds::role().value();
}

void ChargeStore::onStoreResult(bool ok, const PurchaseTexts& texts) {
    if (ok) {
        // The overlay stays until the server's charging messages hide it.
        guardedSystemTip(texts.success);
        if (Global::get<NetWorkManager>()) {
            Global::get<NetWorkManager>()->ForceHeartBeat();
        }
        return;
    }
    hideOverlay();
    guardedSystemTip(texts.failed);
}

void ChargeStore::dispatch(int32_t chargeId, std::function<void(bool)> done, const PurchaseTexts& texts) {
    const std::string idText = std::to_string(chargeId);
    // The callback outlives this call, so it holds its own copy of texts. That copies only the two
    // pointers: the strings behind them must live until the store answers, as literals do.
    auto result = [done = std::move(done), texts](bool ok) {
        // The common steps come before done. On a failure they hide the overlay, so a done that
        // starts the next purchase puts its overlay up afterwards and keeps it.
        onStoreResult(ok, texts);
        if (done) {
            done(ok);
        }
    };
    const auto* row = Proto::findRow<Proto::recharge_proto>(int64_t{chargeId}, "no purchase is started");
    if (!row) {
        result(false);
        return;
    }
    PlatformBase& platform = PlatformManager::Instance().curPlatform();
    PlatformBaseManager::IPlatform* publisher = PlatformBaseManager::Instance().PF();
    // PublisherPay is returned only when publisher is not null, which is what lets that case below
    // use the pointer without a check.
    const ChargePath path = chargePathFor(platform.channelType, StoreSwitches::fromConfig(), publisher != nullptr);
    // Leaves before the overlay goes up, because no store will report a result that could take it
    // down.
    if (path == ChargePath::NotOpen) {
        guardedSystemTip("FIELD_SWAPTEN_IS_NOT_OPEN");
        return;
    }
    // Must come before the flow is called: a flow can fail inside the call itself, and its hide
    // has to follow this show.
    showOverlay();
    // A store flow this edition does not carry fails like a refused purchase.
    auto missing = [result](const char* flow) {
        LoggerHelper::ErrorF("charge: the {} purchase is not available in this client", flow);
        result(false);
    };
    auto& flows = StoreFlowHooks::get();
    switch (path) {
    case ChargePath::IosStore:
        if (!flows.iosBuy) {
            return missing("iOS store");
        }
        flows.iosBuy(std::string(row->applestore_id), idText, result);
        return;
    case ChargePath::MyCard:
        if (!flows.myCardBuy) {
            return missing("MyCard");
        }
        flows.myCardBuy(idText, result);
        return;
    case ChargePath::OneStore:
        if (!flows.oneStoreBuy) {
            return missing("ONE store");
        }
        flows.oneStoreBuy(chargeId, result);
        return;
    case ChargePath::ChannelCharge:
        // Of the paths here, only this one passes the player's identity along with the charge.
        platform.charge(std::string(row->goolgleplay_id), idText, result, Args{serverId(), account(), roleId()});
        return;
    case ChargePath::PublisherPay:
        publisher->pay(idText, std::string(row->itemdes), row->price, result);
        return;
    // Already handled above; listed so that the switch names each ChargePath value.
    case ChargePath::NotOpen:
        return;
    }
}

} // namespace kt
