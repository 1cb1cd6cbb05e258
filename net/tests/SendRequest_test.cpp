/*
 * Checks the helper that sends a request if there is a network manager and otherwise only logs. In
 * the first case the request ends up in the manager's records with its lock flag. In the second it
 * returns false, and nothing is posted or shown.
 */
#include "net/SendRequest.h"
#include "net/tests/NetFixture.h"
#include "protocol/connection.h"

#include <gtest/gtest.h>

using namespace kt;
using namespace kt::testing;

namespace {

class SendRequestTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        useScriptedTransport();
    }
    qz_net::tcp_serial_number_ack_c2s request{7};
};

TEST_F(SendRequestTest, WithoutANetworkManagerNothingIsSentAndTheLogNamesTheRequest) {
    Global::slot<NetWorkManager>().reset();
    struct Case {
        std::string_view dropped;
        std::string expected;
    };
    const std::string id = std::to_string(qz_net::tcp_serial_number_ack_c2s::MSG_ID);
    // Three forms of the log text: none given, so a default sentence; a text without braces, which
    // gets class name and id appended; and one with {}, where the id is filled in and the same
    // ending still follows.
    const Case cases[] = {
        {{}, "tcp_serial_number_ack_c2s is not sent: no network manager (message " + id + ")"},
        {"mines: no network manager; the capture is not sent",
         "mines: no network manager; the capture is not sent (message tcp_serial_number_ack_c2s " + id + ")"},
        {"mount request {}: no network manager",
         "mount request " + id + ": no network manager (message tcp_serial_number_ack_c2s " + id + ")"},
    };
    for (const Case& c : cases) {
        // The log grows from case to case. Searching from here keeps an earlier line from
        // satisfying a later case.
        const size_t before = logText().size();
        EXPECT_FALSE(sendRequest(request, true, c.dropped));
        EXPECT_NE(logText().find(c.expected, before), std::string::npos) << c.expected;
    }
    EXPECT_TRUE(transport->posts.empty());
    EXPECT_TRUE(events.empty()); // no overlay for a request that never left
}

TEST_F(SendRequestTest, ARequestGoesThroughTheNetworkManagerWithItsLock) {
    net();
    http->SetHttpServer("10.1.2.3", "8080");
    EXPECT_TRUE(sendRequest(request));
    EXPECT_TRUE(sendRequest(request, false));
    // No frame has run, so both requests are still waiting for their acknowledgement.
    ASSERT_EQ(net().records().size(), 2u);
    EXPECT_TRUE(net().records()[0].p_isLock);
    EXPECT_FALSE(net().records()[1].p_isLock);
    EXPECT_EQ(countEvents("show:1"), 1u); // only the locking one brings up the overlay
    EXPECT_EQ(logText().find("is not sent"), std::string::npos);
}

} // namespace
