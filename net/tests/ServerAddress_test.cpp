// Addresses handed over by servers: only a bare host and a port in range make a request address,
// and the address is built whole by the URL parser.
#include "net/ServerAddress.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

TEST(ServerAddressTest, OnlyBareHostNamesAndIpLiteralsAreHosts) {
    for (const char* good : {"127.0.0.1", "game-1.example.com", "localhost", "::1", "[2001:db8::7]", "A.B-c.io"}) {
        EXPECT_FALSE(ServerAddress::hostProblem(good)) << good;
    }
    const char* bad[] = {
        "",
        "127.0.0.1:18752",       // a port
        "127.0.0.1:18752/evil?", // a port, a path and a query
        "127.0.0.1/evil",        // a path
        "example.com?x=1",       // a query
        "user@example.com",      // a user part
        "user:pw@example.com",   // a user part with a password
        "example.com#frag",      // a fragment
        "exa mple.com",          // a space
        "example..com",          // an empty label
        "-example.com",          // a label that starts with a hyphen
        "999.1.1.1",             // no IPv4 literal
        "127.1",                 // a parser's shorthand for 127.0.0.1
        "0x7f.0.0.1",            // a hexadecimal shorthand
        "[127.0.0.1]",           // brackets around no IPv6 literal
        "[::1",                  // unclosed brackets
        "http://example.com",    // a whole address
        "exa\nmple.com",         // a control character
    };
    for (const char* host : bad) {
        EXPECT_TRUE(ServerAddress::hostProblem(host)) << host;
    }
    EXPECT_TRUE(ServerAddress::hostProblem(std::string(64, 'a') + ".com"));
    EXPECT_TRUE(ServerAddress::hostProblem(std::string(1, '\0') + "a"));
}

TEST(ServerAddressTest, PortsAreDecimalsFromOneTo65535) {
    for (const char* good : {"1", "80", "18752", "65535"}) {
        EXPECT_FALSE(ServerAddress::portProblem(good)) << good;
    }
    for (const char* bad : {"", "0", "65536", "99999", "123456", "-1", "+80", "80/x", "8 0", "0x50", "80?"}) {
        EXPECT_TRUE(ServerAddress::portProblem(bad)) << bad;
    }
}

TEST(ServerAddressTest, ServerAddressesAreBuiltByTheParserAndRefusedWhenUnsound) {
    EXPECT_EQ(*ServerAddress::serverUrl(true, "10.1.2.3", "8080", "/web_cmd"), "https://10.1.2.3:8080/web_cmd");
    EXPECT_EQ(*ServerAddress::serverUrl(false, "::1", "99", "/web_cmd"), "http://[::1]:99/web_cmd");
    EXPECT_FALSE(ServerAddress::serverUrl(true, "127.0.0.1:1/evil?", "80", "/web_cmd"));
    EXPECT_FALSE(ServerAddress::serverUrl(true, "127.0.0.1", "80/evil", "/web_cmd"));
}

TEST(ServerAddressTest, QueryValuesArePercentEncodedOntoAWebAddress) {
    EXPECT_EQ(*ServerAddress::withQuery("https://gate.example:8008/relay", {{"host", "1.2.3.4"}, {"port", "99"}}),
              "https://gate.example:8008/relay?host=1.2.3.4&port=99");
    auto odd = ServerAddress::withQuery("https://gate.example/r?x=1", {{"host", "a&b=c#d"}});
    ASSERT_TRUE(odd);
    EXPECT_EQ(*odd, "https://gate.example/r?x=1&host=a%26b%3dc%23d");
    for (const char* base : {"ftp://gate.example/r", "https://u:p@gate.example/r", "gate.example/r",
                             "https://gate.example:99999/r", "https://gate.example:1:2/r"}) {
        EXPECT_FALSE(ServerAddress::withQuery(base, {{"host", "1.2.3.4"}})) << base;
    }
}

} // namespace
} // namespace kt
