/*
 * Drives the sound manager through music, effects, skill sounds and chat voices, using fake web
 * answers and tiny wave clips. The fixture builds the audio sources, installs the hooks for scene,
 * music and settings, and then creates a fresh manager. A request for a clip not yet cached
 * finishes only in later frames, so each test asks, lets frames pass and then looks at the
 * sources, the cache and the wanted music. The settings live in PlayerPrefs, where the hooks read
 * them at each call.
 */
#include "core/SchedulerManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/sound/SoundManager.h"
#include "core/testing/AssetsFixture.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/AudioSource.h"
#include "engine/PlayerPrefs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace kt {
namespace {

using engine::AudioSource;
using engine::GameObject;
using testing::AssetsTest;
using testing::bundleBytes;

// A wave header saying how long the clip lasts (1000 bytes a second); no samples are needed.
std::string wave(float seconds) {
    // Writes the lowest byte first, as the wave format wants: 2000 is 0x7D0 and becomes D0 07 00
    // 00.
    auto le32 = [](uint32_t v) {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i) {
            s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
        }
        return s;
    };
    const auto data = static_cast<uint32_t>(seconds * 1000.0f);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36. For wave(2) the data size is 2000 and the RIFF size 2036.
    std::string h = "RIFF" + le32(36 + data) + "WAVE" + "fmt " + le32(16);
    // The explicit length 4 keeps the zero bytes, at which a plain literal would end. The fields
    // say PCM, one channel, 1000 samples a second and 8 bits a sample, hence 1000 bytes a second.
    h += std::string("\x01\x00\x01\x00", 4) + le32(1000) + le32(1000) + std::string("\x01\x00\x08\x00", 4);
    return h + "data" + le32(data);
}

// A web answer carrying a clip of that length, after `polls` polls.
engine::FakeWebTransport::Response voice(float seconds, int32_t polls = 1) {
    std::string w = wave(seconds);
    engine::FakeWebTransport::Response r;
    r.body.assign(w.begin(), w.end());
    r.afterPolls = polls;
    return r;
}

class SoundManagerTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        writeSaved("sound.bundle", bundleBytes({{"Sound/Scene/yewai.mp3", wave(10)},
                                                {"Sound/Scene/city.mp3", wave(10)},
                                                {"Sound/Scene/win01.mp3", wave(2)},
                                                {"Sound/UIEffect/click.mp3", wave(0.5f)},
                                                {"Sound/Guide/g1.mp3", wave(1)},
                                                {"Sound/Skill/walk.mp3", wave(1)}}));
        index(R"(<root><resource>
            <r p="Sound/Scene/yewai.mp3" b="sound.bundle"/>
            <r p="Sound/Scene/city.mp3" b="sound.bundle"/>
            <r p="Sound/Scene/win01.mp3" b="sound.bundle"/>
            <r p="Sound/UIEffect/click.mp3" b="sound.bundle"/>
            <r p="Sound/Guide/g1.mp3" b="sound.bundle"/>
            <r p="Sound/Skill/walk.mp3" b="sound.bundle"/>
          </resource><bundle><b f="sound.bundle"/></bundle></root>)");
        host->AddComponent<WWWLoader>();
        auto* scheduler = host->AddComponent<SchedulerManager>();
        scheduler->start();
        Global::install<SchedulerManager>(scheduler);

        GameObject* root = GameObject::Create("UIRoot");
        GameObject* audio = GameObject::Create("Audio", root);
        // The manager is handed no sources, so it has to find them in the scene by these names.
        for (const char* n : {"SceneSoundSource", "EffectSoundSource", "ChatSoundSource"}) {
            GameObject::Create(n, audio)->AddComponent<AudioSource>();
        }
        SoundServices s;
        // The hooks read the fixture's members at call time, so a test changes the scene just by
        // setting sceneId. They hold this, which is why TearDown resets them.
        s.sceneId = [this] { return sceneId; };
        s.mapMusic = [this](const std::string& id) -> std::optional<std::string> {
            auto it = music.find(id);
            return it == music.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        // The settings' switches as the device store keeps them (2: off).
        s.bgSoundOpen = [] { return engine::PlayerPrefs::GetInt("bgsoundkey", 0) != 2; };
        // A setting never stored reads as 0, which counts as on.
        s.effectSoundOpen = [] { return engine::PlayerPrefs::GetInt("effectsoundkey", 0) != 2; };
        Services<SoundServices>::install(s);
        // Voice messages come from the voice server only.
        ConfigFileParser::Instance().addValue("SETTING", "CONFIG_OF_CHAT_VOICE_URL", "https://voice.test/up?");
        // An instance left from another test would bring its cache along, so a new one is made
        // after the hooks and the configuration are in place.
        SoundManager::dropInstance();
        snd = SoundManager::Instance();
        snd->init();
    }
    void TearDown() override {
        ConfigFileParser::Instance().clear();
        // The fixture's own pointer goes first, so that dropping the static instance can end the
        // manager while the hooks and the engine fixture still exist.
        snd.reset();
        SoundManager::dropInstance();
        Services<SoundServices>::reset();
        AssetsTest::TearDown();
    }
    AudioSource* scene() { return snd->sceneSource(); }
    // Gives an empty string for a null source, a stopped one or one without a clip, so comparing
    // it with a path checks both that something plays and what it is.
    std::string playingName(AudioSource* s) {
        return s && s->isPlaying() && s->clip() ? s->clip()->assetPath() : std::string();
    }
    int webRequests(const std::string& prefix) {
        int n = 0;
        for (const auto& r : fake->requests()) {
            // rfind from position 0 matches only at the start, so this counts each address
            // beginning with the prefix, not just equal ones.
            n += r.url.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<SoundManager> snd;
    int32_t sceneId = 0;
    std::map<std::string, std::string> music = {{"5", "city.mp3"}};
};

TEST_F(SoundManagerTest, MusicFollowsItsSettingTheSceneAndTheLatestRequest) {
    engine::PlayerPrefs::SetInt("bgsoundkey", 2);
    snd->playSceneSound("yewai.mp3", true);
    frames(3);
    // With the music switched off the request is dropped, not kept for later.
    EXPECT_EQ(snd->wantedMusic(), "");
    EXPECT_FALSE(scene()->isPlaying());
    engine::PlayerPrefs::SetInt("bgsoundkey", 1);

    for (int32_t id : {0, 10000, 77}) { // none, login, a scene without a row
        sceneId = id;
        snd->playSceneSound();
        frames(3);
        EXPECT_FALSE(scene()->isPlaying()) << id;
    }
    sceneId = 5;
    snd->playSceneSound();
    frames(3);
    EXPECT_EQ(playingName(scene()), "Assets/QxResources/Sound/Scene/city.mp3");
    EXPECT_TRUE(scene()->loop());
    const int32_t plays = scene()->playCount();
    snd->playSceneSound(); // already the wanted music: not restarted
    frames(3);
    EXPECT_EQ(scene()->playCount(), plays);
    snd->playSceneSound("city.mp3", true); // by name: from the beginning
    // No frame is needed here: the clip is cached, so the restart happens inside the call.
    EXPECT_EQ(scene()->playCount(), plays + 1);

    // Two quick requests: only the second plays; a stop while loading plays nothing.
    snd->playSceneSound("yewai.mp3", true);
    snd->playSceneSound("win01.mp3", false);
    frames(3);
    EXPECT_EQ(playingName(scene()), "Assets/QxResources/Sound/Scene/win01.mp3");
    // The overtaken request still finishes and leaves its clip in the cache.
    EXPECT_TRUE(snd->isCached("yewai.mp3"));
    snd->stopSceneSound();
    // Empties the cache so that the next request really has to load. A cached clip would start at
    // once, and the stop would not fall in the middle of a load.
    snd->onSceneClear();
    snd->playSceneSound("yewai.mp3", true);
    snd->stopSceneSound();
    frames(3);
    EXPECT_TRUE(snd->isCached("yewai.mp3"));
    EXPECT_FALSE(scene()->isPlaying());

    // The clip is cached by now, so it plays at once and the pause has something to act on.
    snd->playSceneSound("yewai.mp3", true);
    snd->pauseSceneSound();
    EXPECT_FALSE(scene()->isPlaying());
    frames(5, 300); // paused music is not restarted by the interval check
    EXPECT_FALSE(scene()->isPlaying());
    snd->resumeSceneSound();
    EXPECT_TRUE(scene()->isPlaying());
}

TEST_F(SoundManagerTest, EffectsSkillSoundsAndTheSceneClear) {
    // The base class's static pointer has to name the current instance, as the next call goes
    // through it.
    ASSERT_EQ(IBaseSoundManager::p_soundmgr, snd.get());
    // A null source means the manager's own effect source, and the clip is then cached by its bare
    // name.
    IBaseSoundManager::p_soundmgr->playUIEffectSound("click.mp3", false, nullptr);
    frames(2);
    EXPECT_EQ(playingName(snd->effectSource()), "Assets/QxResources/Sound/UIEffect/click.mp3");
    EXPECT_TRUE(snd->isCached("click.mp3"));

    AudioSource* own = GameObject::Create("Hero")->AddComponent<AudioSource>();
    snd->playGuideSound("g1.mp3", true, own);
    frames(2);
    EXPECT_EQ(playingName(own), "Assets/QxResources/Sound/Guide/g1.mp3");
    EXPECT_TRUE(snd->isCached("Sound/Guide/g1.mp3")); // a caller's source: cached by its path

    AudioSource* doomed = GameObject::Create("Doomed")->AddComponent<AudioSource>();
    snd->playSkillSound(doomed, "walk", false);
    // The source dies while its clip is loading. The load must finish without touching it, and the
    // clip is cached all the same.
    engine::Object::DestroyImmediate(doomed->gameObject());
    frames(2);
    EXPECT_TRUE(snd->isCached("Sound/Skill/walk.mp3"));

    engine::PlayerPrefs::SetInt("effectsoundkey", 2);
    // The walk clip is already loaded, so only the switch keeps it from replacing the guide sound
    // on this source.
    snd->playSkillSound(own, "walk", false);
    snd->playUIEffectSound("click.mp3", false, nullptr);
    EXPECT_EQ(playingName(own), "Assets/QxResources/Sound/Guide/g1.mp3");
    engine::PlayerPrefs::SetInt("effectsoundkey", 1);

    snd->preloadSkillSound("walk");
    frames(2);
    // Preloading files the clip under its short name, apart from the full path used when it was
    // played on a caller's source.
    EXPECT_TRUE(snd->isCached("walk"));

    snd->playSceneSound("yewai.mp3", true);
    frames(2);
    const size_t records = AssetManager::recordCount();
    snd->onSceneClear();
    EXPECT_EQ(snd->cacheSize(), 1u); // only the music playing now
    EXPECT_TRUE(snd->isCached("yewai.mp3"));
    EXPECT_FALSE(snd->effectSource()->isPlaying());
    EXPECT_EQ(snd->effectSource()->clip(), nullptr);
    // Clearing the scene also has to let go of the asset records behind the dropped clips, not
    // just empty the manager's cache.
    EXPECT_LT(AssetManager::recordCount(), records);
    // Paused music does not count as playing, so this second clear drops the last clip too.
    snd->pauseSceneSound();
    snd->onSceneClear();
    EXPECT_EQ(snd->cacheSize(), 0u);
}

TEST_F(SoundManagerTest, VoiceMessagesPlayOnceInterruptTheMusicAndLetItComeBack) {
    snd->playSceneSound("yewai.mp3", true);
    frames(2);
    const std::string a = "https://voice.test/a.amr";
    fake->respond(a, voice(1.0f));
    int done = 0;
    snd->playChatVoice(a, [&] { ++done; });
    snd->playChatVoice(a, [&] { ++done; }); // the same message again: ignored
    // Three frames of 100 ms stay well inside the one-second clip, so the message is still playing
    // below.
    frames(3, 100);
    EXPECT_EQ(webRequests(a), 1);
    // The callback has run although the message is still playing, so it does not mark the end. The
    // ignored second call's callback never runs, or this would be 2.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(snd->isChatPlaying());
    EXPECT_TRUE(snd->chatSource()->isPlaying());
    EXPECT_FALSE(scene()->isPlaying());
    snd->playSceneSound("city.mp3", true); // refused while the message plays
    // The message has emptied the wanted music, and the refused request must not fill it. What
    // comes back later is the interrupted yewai.mp3, not city.mp3.
    EXPECT_EQ(snd->wantedMusic(), "");

    const std::string path = VoiceCache::filePath(a);
    EXPECT_EQ(path, FileUtils::getSaveFilePath() + "voicetemp/" + UtilsGame::MD5Encrypt(a));
    EXPECT_TRUE(std::filesystem::exists(path));
    ASSERT_EQ(snd->voices().saved().size(), 1u);

    // Another 1.2 seconds take the one-second clip past its end.
    frames(12, 100); // the message ends: the flag clears and the music comes back
    EXPECT_FALSE(snd->isChatPlaying());
    EXPECT_EQ(snd->wantedMusic(), "yewai.mp3");
    frames(2);
    EXPECT_EQ(playingName(scene()), "Assets/QxResources/Sound/Scene/yewai.mp3");
}

TEST_F(SoundManagerTest, TheVoiceCacheKeepsTenFilesAndAFailedDownloadCanBeRetried) {
    // A, then B before A arrived, then A again: A is fetched again from the web.
    const std::string a = "https://voice.test/a";
    const std::string b = "https://voice.test/b";
    // Twenty polls keep A on its way long enough for B to take its place.
    fake->respond(a, voice(0.1f, 20));
    fake->respond(b, voice(0.1f));
    snd->playChatVoice(a);
    snd->playChatVoice(b);
    frames(30, 100);
    EXPECT_EQ(snd->voices().saved().size(), 1u); // only B
    fake->respond(a, voice(0.1f));
    snd->playChatVoice(a);
    frames(5, 100);
    // One request was abandoned and one completed; the abandoned one left no file to play from.
    EXPECT_EQ(webRequests(a), 2);

    // A saved voice is read from its file and not saved again.
    int fromFile = 0;
    snd->playChatVoice(b, [&] { ++fromFile; });
    frames(5, 100);
    EXPECT_EQ(fromFile, 1);
    EXPECT_EQ(webRequests(b), 1);
    EXPECT_EQ(snd->voices().saved().size(), 2u);
    // Two requests for A and one for B.
    EXPECT_EQ(fake->requests().size(), 3u); // the saved file did not go through the transport

    // A and B are saved already, so eight more reach the limit of ten.
    for (int i = 0; i < 8; ++i) {
        const std::string u = "https://voice.test/v" + std::to_string(i);
        fake->respond(u, voice(0.1f));
        snd->playChatVoice(u);
        frames(5, 100);
    }
    ASSERT_EQ(snd->voices().saved().size(), 10u);
    const std::string oldest = snd->voices().saved().front();
    const std::string eleventh = "https://voice.test/eleventh";
    fake->respond(eleventh, voice(0.1f));
    snd->playChatVoice(eleventh);
    // Checked before a frame has run: room is made when the message is asked for, so the count is
    // back at ten, not eleven, once the new file is saved.
    EXPECT_FALSE(std::filesystem::exists(oldest)); // deleted before the download
    frames(5, 100);
    EXPECT_EQ(snd->voices().saved().size(), 10u);

    // A failed download is forgotten, so the same message can be asked for again.
    const std::string flaky = "https://voice.test/flaky";
    fake->fail(flaky, "timed out");
    snd->playChatVoice(flaky);
    frames(5, 100);
    fake->respond(flaky, voice(0.1f));
    int done = 0;
    // If the failed address were still remembered, this call would be ignored like a repeated
    // message and done would stay 0.
    snd->playChatVoice(flaky, [&] { ++done; });
    frames(5, 100);
    EXPECT_EQ(done, 1);

    // Only the voice server's addresses are fetched, and a tricky address still names its file by hash.
    const size_t before = fake->requests().size();
    // Each of the four differs from the configured address in scheme or host, plain http on the
    // right host included, and none may reach the transport.
    snd->playChatVoice("file:///etc/passwd");
    snd->playChatVoice("ftp://voice.test/x");
    snd->playChatVoice("https://elsewhere.test/x");
    snd->playChatVoice("http://voice.test/x");
    frames(3, 100);
    EXPECT_EQ(fake->requests().size(), before);
    const std::string tricky = VoiceCache::filePath("https://voice.test/..\\..\\..\\x");
    EXPECT_EQ(tricky.find(".."), std::string::npos);
    // A match at position 0 means the path begins with the voice folder; the file name after it is
    // a hash, so no part of the address shows up in it.
    EXPECT_EQ(tricky.rfind(FileUtils::getSaveFilePath() + "voicetemp/", 0), 0u);
}

} // namespace
} // namespace kt
