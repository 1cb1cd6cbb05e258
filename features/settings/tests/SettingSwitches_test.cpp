// The device switches: what a stored value reads as, the services that obey them, and their side
// effects.
#include "features/settings/tests/SettingTestSupport.h"

#include "battle/flow/BattleFlowServices.h"
#include "core/sound/SoundManager.h"
#include "platform/PlatformServices.h"

#include <gtest/gtest.h>
#include <optional>

namespace kt {
namespace {

using Tag = SettingOpenTag;
constexpr Tag ON = Tag::OPEN;
constexpr Tag OFF = Tag::CLOSE;

class SettingSwitchesTest : public testing::SettingTest {};

TEST_F(SettingSwitchesTest, EachStoredValueReadsAsItsSwitchsRule) {
    struct Switch {
        // A pointer to a const getter, which lets one loop check every switch against its own key.
        std::string_view key;
        Tag (SettingData::*get)() const;
    };
    const Switch switches[] = {
        {SettingDefine::EFFECT_SOUND_KEY, &SettingData::getEffectSoundTag},
        {SettingDefine::BG_SOUND_KEY, &SettingData::getBgSoundTag},
        {SettingDefine::PHYFILL_KEY, &SettingData::getPhyFillTag},
        {SettingDefine::PHYGET_KEY, &SettingData::getPhyGetTag},
        {SettingDefine::PERFORMANCE_KEY, &SettingData::getPerformanceTag},
        {SettingDefine::AUTOBATTLE_KEY, &SettingData::getAutoBattleTag},
    };
    // Per stored value (none: a fresh install), the reading of the six switches in the order above:
    // sound and notices are on unless 2 is stored; performance and auto battle only when 1 is.
    struct Case {
        std::optional<int32_t> stored;
        Tag expected[6];
    };
    const Case cases[] = {
        {std::nullopt, {ON, ON, ON, ON, OFF, OFF}},
        {1, {ON, ON, ON, ON, ON, ON}},
        {2, {OFF, OFF, OFF, OFF, OFF, OFF}},
        {0, {ON, ON, ON, ON, OFF, OFF}},
        {7, {ON, ON, ON, ON, OFF, OFF}},
    };
    for (const Case& c : cases) {
        // Starting each case from an empty store makes "nothing stored" mean a missing key, not a
        // value left by the previous case.
        engine::PlayerPrefs::DeleteAll();
        for (size_t i = 0; i < std::size(switches); ++i) {
            if (c.stored) {
                // Each key is written just before its own getter is read, so the keys further down
                // are still missing. A getter reading one of those would fail in the case of 2: a
                // missing sound key reads as on where off is expected.
                engine::PlayerPrefs::SetInt(switches[i].key, *c.stored);
            }
            // The outer parentheses are needed, since a call binds tighter than the member pointer
            // operator. For a stored 7, the sound getter gives on because 7 is not 2, and the
            // performance getter gives off because 7 is not 1.
            EXPECT_EQ((mgr().data().*switches[i].get)(), c.expected[i])
                << switches[i].key << " holding " << (c.stored ? std::to_string(*c.stored) : "nothing");
        }
    }
}

TEST_F(SettingSwitchesTest, TheServicesBelowReadTheSwitchesAtEveryQuestion) {
    // These lambdas put the question again on every call and keep no answer. The sound ones yield
    // a plain bool, the notice ones an optional that is empty when nobody can answer.
    auto bg = [] { return Services<SoundServices>::call("test", &SoundServices::bgSoundOpen); };
    auto effect = [] { return Services<SoundServices>::call("test", &SoundServices::effectSoundOpen); };
    auto full = [] { return PlatformHooks::call("test", &PlatformServices::phyFullNoticeOpen); };
    auto meal = [] { return PlatformHooks::call("test", &PlatformServices::phyGetNoticeOpen); };
    EXPECT_TRUE(bg());
    EXPECT_TRUE(effect());
    EXPECT_EQ(full(), std::optional<bool>(true));
    EXPECT_EQ(meal(), std::optional<bool>(true));

    // Written elsewhere (another window, an older run): the next question sees it.
    engine::PlayerPrefs::SetInt(SettingDefine::BG_SOUND_KEY, 2);
    engine::PlayerPrefs::SetInt(SettingDefine::PHYGET_KEY, 2);
    EXPECT_FALSE(bg());
    EXPECT_TRUE(effect());
    EXPECT_EQ(full(), std::optional<bool>(true));
    EXPECT_EQ(meal(), std::optional<bool>(false));

    // Without a settings manager the notices have no answer; the sound still obeys the store.
    Global::slot<SettingManager>().reset();
    EXPECT_EQ(full(), std::nullopt);
    EXPECT_FALSE(bg());
}

TEST_F(SettingSwitchesTest, AutoBattleReadsOffWhileAGuideRunsButKeepsItsStoredState) {
    auto battle = [] { return BattleFlowHooks::call("test", &BattleFlowServices::getAutoBattleOpen); };
    EXPECT_FALSE(battle());
    // Switching on through the manager stores 1, and the battle service sees it straight away.
    mgr().setAutoBattleTag(ON);
    EXPECT_TRUE(battle());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingDefine::AUTOBATTLE_KEY), 1);
    services->guiding = true;
    EXPECT_FALSE(mgr().getAutoBattleOpen());
    EXPECT_FALSE(battle());
    // The data getter looks at the stored switch alone, so it still says on while the manager's
    // answer is off during the guide.
    EXPECT_EQ(mgr().data().getAutoBattleTag(), ON);
    services->guiding = false;
    mgr().setAutoBattleTag(OFF);
    EXPECT_FALSE(battle());
}

TEST_F(SettingSwitchesTest, TheMusicSwitchStartsAndStopsTheSceneMusicAtOnce) {
    auto& sound = Services<SoundServices>::get();
    // A fixed scene and a fixed track leave the switch as the one thing that decides between
    // "city.mp3" and no music.
    sound.sceneId = [] { return 5; };
    sound.mapMusic = [](const std::string&) -> std::optional<std::string> { return "city.mp3"; };
    Global::install<SoundManager>();
    // Starts from off, so that the later change to on must itself start the music rather than find
    // it wanted already.
    mgr().data().setBgSoundTag(OFF);
    EXPECT_EQ(Global::get<SoundManager>()->wantedMusic(), "");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingDefine::BG_SOUND_KEY), 2);
    mgr().data().setBgSoundTag(ON);
    EXPECT_EQ(Global::get<SoundManager>()->wantedMusic(), "city.mp3");
    // Switching off again shows that music already wanted is dropped, not merely kept from
    // starting.
    mgr().data().setBgSoundTag(OFF);
    EXPECT_EQ(Global::get<SoundManager>()->wantedMusic(), "");
    Global::slot<SoundManager>().reset();
    SoundManager::Instance()->doClean();
}

} // namespace
} // namespace kt
