// Voice messages: the recording's minimum length, one upload per recording, the private target
// checked when the upload answers, and the addresses a reader may fetch.
#include "features/chat/VoiceChatInput.h"
#include "features/chat/tests/ChatTestSupport.h"

#include "core/assets/FileUtils.h"
#include "core/config/ConfigFileParser.h"
#include "core/sound/SoundManager.h"
#include "core/web/WWWLoader.h"
#include "engine/WebRequest.h"
#include "features/login/login/LoginData.h"
#include "ui/fly/FlyWordManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

constexpr const char* kUpload = "https://voice.test/up?";

class VoiceChatInputTest : public testing::ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        web = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(web);
        scheduler->gameObject()->AddComponent<WWWLoader>();
        const std::string save = FileUtils::getSaveFilePath();
        web->serveFolder("file:///" + save, save);
        web->respondText(std::string(kUpload) + "*", "https://voice.test/files/a.mp3");
        ConfigFileParser::Instance().clear();
        ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHAT_VOICE_URL", kUpload);
        LoginData::Instance().serverID = "9";
        StandInVoiceDevice::install([this](StandInVoiceDevice& d) { device = &d; });
        voice = scheduler->gameObject()->AddComponent<VoiceChatInput>();
    }
    void TearDown() override {
        VoiceDevice::setFactory(nullptr);
        ConfigFileParser::Instance().clear();
        ChatTest::TearDown();
        engine::WebRequests::setTransport(nullptr);
    }
    // Holds the voice button for `ms`, then the device recognises `text`.
    void speak(int32_t ms, const std::string& text = "hello") {
        voice->start(chat().currentspeakChannel());
        frame(ms);
        voice->stop();
        device->finish(text, mp3);
    }
    void run(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            frame(100);
        }
    }
    std::vector<std::string> uploads() const {
        std::vector<std::string> out;
        for (const auto& r : web->requests()) {
            if (r.method == engine::WebJob::Method::Post) {
                out.push_back(r.url);
            }
        }
        return out;
    }

    std::shared_ptr<engine::FakeWebTransport> web;
    StandInVoiceDevice* device = nullptr;
    VoiceChatInput* voice = nullptr;
    std::vector<uint8_t> mp3 = {0x49, 0x44, 0x33, 1, 2, 3};
};

TEST_F(VoiceChatInputTest, TheDeviceIsSetUpWithTheRecordingFiles) {
    ASSERT_TRUE(device);
    EXPECT_EQ(device->calls(), std::vector<std::string>{"InitSDK"});
    EXPECT_EQ(device->pcmPath(), FileUtils::getSaveFilePath() + "temp.pcm");
    EXPECT_EQ(device->mp3Path(), FileUtils::getSaveFilePath() + "temp.mp3");
    EXPECT_TRUE(voice->inited());
}

TEST_F(VoiceChatInputTest, OnlyRecordingsOfTwoSecondsOrMoreAreUploaded) {
    const std::pair<int32_t, size_t> cases[] = {{1500, 0}, {2000, 1}, {3000, 1}};
    size_t total = 0;
    for (const auto& [ms, expected] : cases) {
        speak(ms);
        run();
        total += expected;
        EXPECT_EQ(uploads().size(), total) << ms;
    }
    ASSERT_FALSE(uploads().empty());
    EXPECT_EQ(uploads().back(), std::string(kUpload) + "server=9&roleid=77");
    EXPECT_EQ(web->requests().back().body, mp3);
    EXPECT_EQ(voice->chatContent(), "hello");
}

TEST_F(VoiceChatInputTest, ASecondResultOfOneRecordingIsIgnored) {
    speak(2500);
    device->finish("again", mp3);
    run();
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_EQ(voice->chatContent(), "hello");
}

TEST_F(VoiceChatInputTest, APrivateVoiceMessageWithoutTargetIsRefusedWhenTheUploadAnswers) {
    chat().setCurrentspeakChannel(ChatChannelType::PRIVATE);
    web->respondText(std::string(kUpload) + "*", "https://voice.test/files/a.mp3", 5);
    speak(2500);
    frame(100);
    EXPECT_TRUE(Global::use<FlyWordManager>().m_tipsList.empty()); // not before the answer
    run();
    ASSERT_EQ(uploads().size(), 1u);
    ASSERT_FALSE(Global::use<FlyWordManager>().m_tipsList.empty());
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList.back(), "Choose a player to send your private message to.");
}

TEST_F(VoiceChatInputTest, OnlyAnUploadAnswerThatIsAnAddressOnTheVoiceServerIsSentToTheChat) {
    const std::pair<const char*, bool> cases[] = {
        {"https://voice.test/files/a.mp3", true}, {"  https://voice.test/files/a.mp3\r\n", true},
        {"<html>502 Bad Gateway</html>", false},  {"https://evil.test/files/a.mp3", false},
        {"http://voice.test/files/a.mp3", false}, {"", false},
    };
    // Without a server each chat message sent is logged as dropped.
    auto chatsSent = [] {
        const std::string log = logText();
        size_t n = 0;
        for (size_t at = log.find("(message chat_c2s "); at != std::string::npos;
             at = log.find("(message chat_c2s ", at + 1)) {
            ++n;
        }
        return n;
    };
    size_t sent = 0;
    for (const auto& [answer, taken] : cases) {
        web->respondText(std::string(kUpload) + "*", answer);
        speak(2500);
        run();
        sent += taken ? 1 : 0;
        EXPECT_EQ(chatsSent(), sent) << answer;
        if (taken) {
            EXPECT_EQ(VoiceChatInput::readUploadAnswer(answer),
                      std::optional<std::string>("https://voice.test/files/a.mp3"));
        }
    }
}

TEST_F(VoiceChatInputTest, TheUploadAddressTakesTheQueryWhateverTheConfiguredAddressEndsIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://voice.test/up?", "https://voice.test/up?server=9&roleid=77"},
        {"https://voice.test/up", "https://voice.test/up?server=9&roleid=77"},
        {"https://voice.test/up?game=k", "https://voice.test/up?game=k&server=9&roleid=77"},
        {"https://voice.test/up?game=k&", "https://voice.test/up?game=k&server=9&roleid=77"},
    };
    for (const auto& [setting, url] : cases) {
        ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHAT_VOICE_URL", setting);
        EXPECT_EQ(VoiceChatInput::uploadUrl(), url) << setting;
    }
}

TEST_F(VoiceChatInputTest, OnlyAddressesOfTheVoiceHostArePlayedOverHttpsOrToTheDeviceItself) {
    struct Case {
        const char* server;
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {kUpload, "https://voice.test/files/a.mp3", true},
        {kUpload, "HTTPS://VOICE.TEST/files/a.mp3", true},
        {kUpload, "http://voice.test/files/a.mp3", false}, // plain http leaves the device
        {kUpload, "https://evil.test/files/a.mp3", false},
        {kUpload, "https://voice.test.evil.test/a.mp3", false},
        {kUpload, "https://voice.test@evil.test/a.mp3", false},
        {kUpload, "https://voice.test:8443/a.mp3", false},
        {kUpload, "https://voice.test:443/a.mp3", true}, // the default port written out
        {kUpload, "https://voice.test:443@evil.test/a.mp3", false},
        {kUpload, "https://voice.test\\@evil.test/a.mp3", false},
        {kUpload, "file:///etc/passwd", false},
        {kUpload, "voice.test/a.mp3", false},
        {kUpload, "", false},
        // A voice server on the device itself, as the demo package has it.
        {"http://127.0.0.1:18480/voice/upload", "http://127.0.0.1:18480/voice/v1.mp3", true},
        {"http://127.0.0.1:18480/voice/upload", "http://127.0.0.1:18481/voice/v1.mp3", false},
        {"http://127.0.0.1:18480/voice/upload", "http://localhost:18480/voice/v1.mp3", false},
        {"http://localhost:18480/voice/upload", "http://localhost:18480/voice/v1.mp3", true},
    };
    for (const Case& c : cases) {
        ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHAT_VOICE_URL", c.server);
        EXPECT_EQ(isAcceptedVoiceUrl(c.url), c.ok) << c.server << " " << c.url;
    }
    ConfigFileParser::Instance().clear();
    EXPECT_FALSE(isAcceptedVoiceUrl("https://voice.test/files/a.mp3")); // no voice server set
}

} // namespace
} // namespace kt
