// The address checks of the client over one table of addresses: a web address handed to a browser
// or an SDK, a content server for unverified bundles, a link the client opens, and a voice message
// on the voice server (one on the internet, one on the device itself). Each check keeps its own
// rule; the table shows what each accepts and refuses.
#include "core/assets/BundleInfo.h"
#include "core/config/ConfigFileParser.h"
#include "core/sound/VoiceCache.h"
#include "core/testing/CoreFixture.h"
#include "core/util/UtilsGame.h"
#include "engine/Text.h"

#include <gtest/gtest.h>
#include <string>

namespace kt {
namespace {

class UrlChecksTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ConfigFileParser::Instance().clear();
    }
    void TearDown() override {
        ConfigFileParser::Instance().clear();
        CoreTest::TearDown();
    }
    static void settings(const std::string& voiceServer) {
        ConfigFileParser::Instance().clear();
        ConfigFileParser::Instance().parseWithFileContent(
            "[SETTING]\nCONFIG_OF_LINK_HOSTS = good.example, 127.0.0.1, [::1], localhost;\n"
            "CONFIG_OF_CHAT_VOICE_URL = " +
            voiceServer + ";\n");
    }
};

constexpr const char* VOICE_SERVER = "https://good.example/voice/upload";
constexpr const char* LOCAL_VOICE_SERVER = "http://127.0.0.1:18480/voice/upload";

TEST_F(UrlChecksTest, EachCheckKeepsItsOwnRuleOverTheOneParser) {
    struct Case {
        const char* url;
        bool web;
        bool bundle;
        bool link;
        bool voice;
        bool localVoice;
    };
    const Case cases[] = {
        // url                                          web    bundle link   voice  localVoice
        {"https://good.example/a.mp3", true, true, true, true, false},
        {"HTTPS://GOOD.EXAMPLE/a.mp3", true, true, true, true, false},
        {"http://good.example/a", true, true, false, false, false},
        {"https://good.example:443/a", true, true, true, true, false},
        {"https://good.example:0443/a", true, true, true, true, false},
        {"https://good.example:/a", true, true, true, true, false},
        {"https://good.example:8443/a", true, true, true, false, false},
        {"https://good.example:99999/a", true, true, true, false, false},
        {"https://good.example:44x/a", true, true, true, false, false},
        {"https://good.example?x=1", true, true, true, true, false},
        {"https://good.example#@evil.example/", true, true, true, true, false},
        {"https://user@good.example/a", true, true, true, false, false},
        {"https://good.example@evil.example/a", true, true, false, false, false},
        {"https://good.example:443@evil.example/a", true, true, false, false, false},
        {"https://good.example\\@evil.example/a", true, true, true, false, false},
        {"https://good.example/a b", true, true, true, false, false},
        {"https://good .example/", true, true, false, false, false},
        {"https://good.example\t/", true, true, false, false, false},
        {"https://good.example./a", true, true, false, false, false},
        {"https://evil.example/a", true, true, false, false, false},
        {"https://good.example.evil.example/", true, true, false, false, false},
        {"https://[::1/x", true, true, false, false, false},
        {"https://?x", false, true, false, false, false},
        {"http:///x", false, true, false, false, false},
        {"https://", false, false, false, false, false},
        {"http://", false, false, false, false, false},
        {"://good.example", false, false, false, false, false},
        {" https://good.example/", false, false, false, false, false},
        {"good.example/a", false, false, false, false, false},
        {"", false, false, false, false, false},
        {"market://details?id=1", false, false, true, false, false},
        {"MARKET://details?id=1", false, false, true, false, false},
        {"itms-apps://store.example/app/id1", false, false, true, false, false},
        {"market://", false, false, false, false, false},
        {"javascript:alert(1)", false, false, false, false, false},
        {"file:///etc/passwd", false, false, false, false, false},
        {"ftp://good.example/x", false, false, false, false, false},
        {"http://127.0.0.1:18480/voice/v1.mp3", true, true, true, false, true},
        {"HTTP://127.0.0.1:18480/voice/v1.mp3", true, true, true, false, true},
        {"http://127.0.0.1:18481/voice/v1.mp3", true, true, true, false, false},
        {"http://localhost:18480/voice/v1.mp3", true, true, true, false, false},
        {"http://[::1]:18480/voice/v1.mp3", true, true, true, false, false},
        {"http://127.0.0.2:18480/voice/v1.mp3", true, true, false, false, false},
        // Spellings that a lenient reader could take for the voice server's address: refused as a
        // voice message, since the host read is not the host written.
        {"https:///good.example/a", false, true, false, false, false},
        {"https:/good.example/a", false, false, false, false, false},
        {"https://%67ood.example/a", true, true, false, false, false},
        {"http://127.1:18480/voice/v1.mp3", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        settings(VOICE_SERVER);
        EXPECT_EQ(engine::text::isWebAddress(c.url), c.web) << "web address: " << c.url;
        EXPECT_EQ(BundleInfo::isContentServerUrl(c.url), c.bundle) << "content server: " << c.url;
        EXPECT_EQ(UtilsGame::linkAllowed(c.url), c.link) << "link: " << c.url;
        EXPECT_EQ(isAcceptedVoiceUrl(c.url), c.voice) << "voice: " << c.url;
        settings(LOCAL_VOICE_SERVER);
        EXPECT_EQ(isAcceptedVoiceUrl(c.url), c.localVoice) << "voice on the device: " << c.url;
    }
}

} // namespace
} // namespace kt
