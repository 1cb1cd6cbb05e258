// Answers of the channels' own servers, on arbitrary bytes, through the readers their handlers
// call: the store's order submit, the publisher editions' login check and order, the store
// edition's login check, order and result report, the web edition's order and payment result,
// and the account server's replies with the account record of a login.
//  - An answer that is no JSON object is refused or unreadable everywhere; text after a whole
//    object makes it no object.
//  - A granted submit names the product to consume; a refused one is an object without "ok".
//  - A granted login check keeps exactly the reply's values; the store edition grants with the
//    same sign and time whenever the publishers' check grants.
//  - A granted order has its order id; the store edition's order reads "ok" exactly when the
//    publishers' reader sees an "ok".
//  - A result report is taken exactly when the answer says "ok".
//  - The account server's reply is granted exactly on "ok"; a refusal's code is its "info" when
//    that is a number. A taken account record written back reads the same.
#include "engine/Json.h"
#include "fuzz/FuzzSupport.h"
#include "platform/BindAccountInfo.h"
#include "platform/ChannelHttp.h"
#include "platform/PlatformAdapters.h"
#include "platform/PublisherManagers.h"
#include "platform/StoreChannelManagers.h"
#include "platform/WebChannel.h"

#include <charconv>
#include <string>

namespace {

using kt::ChannelHttp;
using Submit = kt::PlatformAndroidGooglePlay::SubmitAnswer;
using Report = kt::PlatformYYBMgr::ReportAnswer;

void orderSubmit(const std::string& text, const std::optional<kt::engine::JsonValue>& reply) {
    const Submit answer = kt::PlatformAndroidGooglePlay::readSubmitAnswer(text);
    switch (answer.kind) {
    case Submit::Kind::Unreadable:
        kt::fuzz::check(!reply || (ChannelHttp::isOk(*reply) && !ChannelHttp::text(*reply, "sku")));
        break;
    case Submit::Kind::Granted:
        kt::fuzz::check(reply && ChannelHttp::isOk(*reply) && ChannelHttp::text(*reply, "sku") == answer.sku);
        break;
    case Submit::Kind::Refused:
        kt::fuzz::check(reply && !ChannelHttp::isOk(*reply) && answer.sku.empty());
        break;
    }
}

void loginChecks(const std::string& text, const std::optional<kt::engine::JsonValue>& reply) {
    const auto publisher = kt::ChannelMgrBase::readLoginCheck(text);
    const auto store = kt::PlatformYYBMgr::readSignAndTime(text);
    if (!reply || !ChannelHttp::isOk(*reply)) {
        kt::fuzz::check(!publisher && !store);
        return;
    }
    if (publisher) {
        kt::fuzz::check(publisher->reply.isObject());
        kt::fuzz::check(ChannelHttp::text(*reply, "account") == publisher->account &&
                        ChannelHttp::text(*reply, "login_sign") == publisher->login_sign &&
                        ChannelHttp::text(*reply, "logintime") == publisher->logintime);
        kt::fuzz::check(store && store->first == publisher->login_sign && store->second == publisher->logintime);
    }
    if (store) {
        kt::fuzz::check(ChannelHttp::text(*reply, "login_sign") == store->first &&
                        ChannelHttp::text(*reply, "logintime") == store->second);
    }
}

void orders(const std::string& text, const std::optional<kt::engine::JsonValue>& reply) {
    const auto granted = kt::ChannelMgrBase::readOrder(text);
    const auto store = kt::PlatformYYBMgr::readOrderAnswer(text);
    const bool ok = reply && ChannelHttp::isOk(*reply);
    kt::fuzz::check((store.result == "ok") == ok);
    if (!reply) {
        kt::fuzz::check(!granted && store.result.empty());
    }
    if (granted) {
        kt::fuzz::check(ok && ChannelHttp::text(*granted, "orderid") == store.orderId);
    } else {
        kt::fuzz::check(!ok || !ChannelHttp::text(*reply, "orderid"));
    }
    if (!ok) {
        kt::fuzz::check(store.orderId.empty() && store.money == 0);
    }
}

void report(const std::string& text, const std::optional<kt::engine::JsonValue>& reply) {
    const Report answer = kt::PlatformYYBMgr::readReportAnswer(text);
    kt::fuzz::check((answer == Report::Unreadable) == !reply);
    kt::fuzz::check((answer == Report::Taken) == (reply && ChannelHttp::isOk(*reply)));
}

void webEdition(const std::string& text, const std::optional<kt::engine::JsonValue>& reply) {
    const auto order = kt::PlatformWebFBMgr::readWebOrder(text);
    kt::fuzz::check(order.has_value() == (reply && ChannelHttp::isOk(*reply)));
    if (order) {
        kt::fuzz::check(order->orderId == ChannelHttp::text(*reply, "orderid").value_or("") &&
                        order->itemUrl == ChannelHttp::text(*reply, "itemurl").value_or(""));
    }
    if (kt::PlatformWebFBMgr::paymentCompleted(text)) {
        kt::fuzz::check(reply && ChannelHttp::text(*reply, "payment_id") &&
                        ChannelHttp::text(*reply, "status") == kt::PlatformWebFBMgr::PAYMENT_COMPLETED);
    }
}

void accountServer(const std::string& text, const std::optional<kt::engine::JsonValue>& reply) {
    using Reply = kt::BindAccountInfo::Reply;
    const Reply answer = kt::BindAccountInfo::readReply(text);
    kt::fuzz::check((answer.kind == Reply::Kind::Unreadable) == !reply);
    kt::fuzz::check((answer.kind == Reply::Kind::Granted) == (reply && ChannelHttp::isOk(*reply)));
    if (answer.kind == Reply::Kind::Granted) {
        kt::fuzz::check(answer.info == ChannelHttp::text(*reply, "info").value_or(""));
    } else if (answer.kind == Reply::Kind::Refused && answer.code != kt::BindAccountInfo::Err_Req_Error) {
        const auto info = ChannelHttp::text(*reply, "info");
        kt::fuzz::check(info.has_value());
        int32_t code = 0;
        const auto [end, ec] = std::from_chars(info->data(), info->data() + info->size(), code);
        kt::fuzz::check(ec == std::errc() && end == info->data() + info->size() && code == answer.code);
    }

    const auto record = kt::BindAccountInfo::readRecord(text);
    if (!record) {
        return;
    }
    kt::fuzz::check(reply.has_value());
    kt::engine::JsonValue back = kt::engine::JsonValue::object();
    back.set("uid", kt::engine::JsonValue(record->uid));
    back.set("gmail", kt::engine::JsonValue(record->gmail));
    back.set("gid", kt::engine::JsonValue(record->gid));
    back.set("fbid", kt::engine::JsonValue(record->fbId));
    back.set("fbname", kt::engine::JsonValue(record->fbName));
    back.set("gamecenterid", kt::engine::JsonValue(record->gameCenterId));
    back.set("gamecentername", kt::engine::JsonValue(record->gameCenterName));
    back.set("olddevice", kt::engine::JsonValue(record->oldDevice ? "1" : "0"));
    const auto again = kt::BindAccountInfo::readRecord(kt::engine::toJsonText(back));
    kt::fuzz::check(again && again->uid == record->uid && again->gmail == record->gmail && again->gid == record->gid &&
                    again->fbId == record->fbId && again->fbName == record->fbName &&
                    again->gameCenterId == record->gameCenterId && again->gameCenterName == record->gameCenterName &&
                    again->oldDevice == record->oldDevice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));
    const auto reply = ChannelHttp::parseObject(text);
    if (reply) {
        kt::fuzz::check(!ChannelHttp::parseObject(text + "}x"));
    }
    orderSubmit(text, reply);
    loginChecks(text, reply);
    orders(text, reply);
    report(text, reply);
    webEdition(text, reply);
    accountServer(text, reply);
    return 0;
}
