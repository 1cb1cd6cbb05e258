/*
 * Drives the channel services over real HTTP on the loopback address. The fixture installs them on
 * a game server peer, starts it, and builds a client on the port it got. The tests ask each route
 * as the game client would and compare the answer text, then look at what the services recorded of
 * the requests. Signs come from the same `signOf` the services offer, so both sides share the salt
 * given to `channels`.
 */
#include "tools/peer/ChannelServices.h"

#include "core/util/UtilsGame.h"
#include "engine/testing/EngineFixture.h"
#include "tools/peer/GameServerPeer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace kt::peer {
namespace {

constexpr const char* kSalt = "peer-test-salt-018";

class ChannelServicesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        channels.install(server);
        ASSERT_TRUE(server.start());
        client = std::make_unique<httplib::Client>(GameServerPeer::HOST, server.httpPort());
    }
    void TearDown() override {
        server.stop();
        EngineTest::TearDown();
    }
    // Returns the body whatever the HTTP status. With no answer at all the body is empty and the
    // status is -1, which no real answer carries.
    std::string get(const std::string& pathAndQuery, int* status = nullptr) {
        auto res = client->Get(pathAndQuery);
        if (status) {
            *status = res ? res->status : -1;
        }
        return res ? res->body : std::string();
    }
    GameServerPeer server{"peer-test-key"};
    ChannelServices channels{kSalt};
    std::unique_ptr<httplib::Client> client;
};

TEST_F(ChannelServicesTest, TheAccountServerChecksSignsAndKeepsBindingsPerDevice) {
    // The sign covers the values in a fixed order, time before device here, whatever their order
    // in the query.
    const std::string sign = channels.signOf({"100", "d1"});
    EXPECT_NE(get("/account/devicelogin?deviceid=d1&time=100&sign=" + sign).find(R"("result":"ok")"),
              std::string::npos);
    EXPECT_EQ(get("/account/devicelogin?deviceid=d1&time=100&sign=bad"), R"({"result":"fail","info":-5})");
    // A Google account bound to the device logs in to the same account; unbound it is refused.
    const std::string bindSign = channels.signOf({"100", "m@x", "d1", "g1"});
    get("/account/googlebind?deviceid=d1&gmail=m%40x&gid=g1&time=100&sign=" + bindSign);
    // The mail is signed as plain `m@x` though the URL carries `m%40x`. The asking device is d2
    // while the binding was made from d1, so uid 1001 can only come from the Google binding.
    const std::string loginSign = channels.signOf({"100", "m@x", "d2", "g1"});
    const std::string login = get("/account/googlelogin?deviceid=d2&gmail=m%40x&gid=g1&time=100&sign=" + loginSign);
    EXPECT_NE(login.find(R"(\"uid\":\"1001\")"), std::string::npos) << login;
    const std::string other = channels.signOf({"100", "n@x", "d2", "g2"});
    // This sign is correct, so -6 means the missing binding, unlike the -5 of a bad sign.
    EXPECT_EQ(get("/account/googlelogin?deviceid=d2&gmail=n%40x&gid=g2&time=100&sign=" + other),
              R"({"result":"fail","info":-6})");
    for (const auto& r : channels.requestsTo("/account/googlelogin")) {
        EXPECT_TRUE(r.signOk);
    }
}

TEST_F(ChannelServicesTest, OrdersLoginChecksAndServicesAnswerAsTheClientReads) {
    const std::string submit =
        get("/api/order/igp1demo/sumbit?info=" + UtilsGame::UrlEscapeQueryValue(R"({"productId":"gem_6"})"));
    EXPECT_EQ(submit, R"({"result":"ok","sku":"gem_6"})");
    EXPECT_NE(get("/api/zenra/login/check?uid=u&token=t&time=1&sessid=s").find(R"("login_sign")"), std::string::npos);
    EXPECT_NE(get("/api/dastor/order/getiddemo?roleid=1").find(R"("orderid":"ord-1")"), std::string::npos);
    EXPECT_EQ(get("/api/yyb/order/refresh?serverid=1"), "ok");
    auto res = client->Post("/google/advert/info", "uid=42", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "{1:0,2:0,3:0,4:0,5:0}");
    // The form body of a POST is recorded among the request's parameters, just like a query.
    EXPECT_EQ(channels.requestsTo("/google/advert/info").at(0).params.at("uid"), "42");
    const std::string pushSign = channels.signOf({"acc", "tok", "1", "100"});
    EXPECT_EQ(get("/push/regist/index?account=acc&token=tok&type=1&time=100&sign=" + pushSign + "&channel=c"), "ok");
    EXPECT_EQ(get("/device/report?idfa=&imei=&adid=&androidid=&serial=&account=u1"), "ok");
    // A replaced answer, and a failing status.
    channels.setAnswer("/device/report", "", 500);
    int status = 0;
    get("/device/report?account=u1", &status);
    EXPECT_EQ(status, 500);
    // Counts the normal report and the one answered with 500.
    EXPECT_EQ(channels.count("/device/report"), 2);
}

} // namespace
} // namespace kt::peer
