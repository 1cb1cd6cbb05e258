// The social window's like, share and invite buttons on the Android client as the launcher composes
// it, against the loopback peer: the like goes to the server once and opens the fan page every
// time; the share posts the one share text of the package through the social SDK and, when the SDK
// reports it done, reaches the server, whose rewards come back; the invite dialog's friends go to
// the server, whose list the window then counts. What the SDK reports as failed or empty sends
// nothing.
#include "engine/Application.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/social_rewards/FacebookManager.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeMessages.h"
#include "protocol/social_page.h"
#include "tools/peer/SocialPageAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace social_buttons_end_to_end_test {

class SocialButtonsEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        social = std::make_unique<peer::SocialPageAnswers>(*peer);
        social->with([](peer::PeerSocialWorld& w) {
            w.fansCount = 41;
            w.shareRewards = {qz_net::rw(4, 10)};
        });
    }
    void TearDown() override {
        engine::Application::setPlatform(m_platform);
        engine::Application::setVersionCode(m_versionCode);
        ClientHarness::TearDown();
        social.reset();
        AndroidBridge::resetForTests();
    }
    // In the game on an Android build whose activity has the social SDK, with the window open.
    FacebookWnd* window() {
        if (!bootToWorld()) {
            return nullptr;
        }
        engine::Application::setPlatform(engine::RuntimePlatform::Android);
        engine::Application::setVersionCode(62);
        Global::use<PopWindowManager>().open(FacebookManager::WND, {});
        runUntil([this] {
            int queried = 0;
            social->with([&](peer::PeerSocialWorld& w) { queried = w.likeQueries; });
            return Global::use<FacebookManager>().m_wnd && queried == 1 &&
                   Global::use<FacebookManager>().data().m_likeVo.m_fansCount == 41;
        });
        return Global::use<FacebookManager>().m_wnd.get();
    }
    void release(const char* path) {
        engine::GameObject* go = Global::use<FacebookManager>().m_wnd->gameObject()->findChild(path);
        ASSERT_TRUE(go) << path;
        auto& press = engine::ui::UIEventListener::get(go)->onPress;
        ASSERT_TRUE(press) << path;
        press(go, false);
    }
    static void sdkSays(const std::string& method, const std::string& payload) {
        NativeMessages::deliver(AndroidBridge::str_ObjName, method, payload);
    }
    static FakeActivity& activity() { return *AndroidBridge::fakeActivity(); }
    static std::vector<std::string> argsOf(const std::string& method) {
        std::vector<std::string> out;
        if (const auto* c = activity().last(method)) {
            for (const auto& a : c->args) {
                if (const auto* s = std::get_if<std::string>(&a)) {
                    out.push_back(*s);
                }
            }
        }
        return out;
    }
    int sent(uint32_t id) {
        const auto ids = postedIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    peer::PeerSocialWorld world() {
        peer::PeerSocialWorld out;
        social->with([&](peer::PeerSocialWorld& w) { out = w; });
        return out;
    }
    // The bridge object the launcher makes at its start, where the social SDK's answers arrive.
    void makeBridge() {
        engine::GameObject* bridge = engine::GameObject::Create("AndroidBridge");
        engine::Object::DontDestroyOnLoad(bridge);
        bridge->AddComponent<AndroidBridge>();
    }

    std::unique_ptr<peer::SocialPageAnswers> social;

private:
    engine::RuntimePlatform m_platform = engine::Application::platform();
    int32_t m_versionCode = engine::Application::versionCode();
};

TEST_F(SocialButtonsEndToEndTest, TheLikeIsSentOnceAndTheFanPageOpensEveryTime) {
    ASSERT_TRUE(window()) << trace();
    const std::string page = ConfigFileParser::Instance().getValue("SETTING", "CONFIG_OF_FACEBOOK_LINK_URL");
    release("like/likeBtn");
    ASSERT_TRUE(runUntil([this] { return tipSeen("Thanks for liking our page!"); })) << trace();
    EXPECT_TRUE(Global::use<FacebookManager>().data().m_likeVo.m_isLike);
    EXPECT_EQ(activity().count("OpenFacebookIntent"), 1u);
    EXPECT_EQ(argsOf("OpenFacebookIntent"), (std::vector<std::string>{page, "0"}));
    // Counted now: the page opens again, and the server hears nothing more.
    release("like/likeBtn");
    frames(10, 50.0);
    EXPECT_EQ(activity().count("OpenFacebookIntent"), 2u);
    EXPECT_EQ(sent(qz_net::facebook_like_c2s::MSG_ID), 1);
    EXPECT_EQ(world().likes, 1);
}

TEST_F(SocialButtonsEndToEndTest, ADoneShareReachesTheServerAndItsRewardsComeBackAFailedOneSendsNothing) {
    ASSERT_TRUE(window()) << trace();
    makeBridge();
    watchOpens("BoxSuccessWnd");
    release("share/shareBtn");
    // The package's one share text, with the game's link.
    EXPECT_EQ(argsOf("facebook_share"),
              (std::vector<std::string>{ConfigFileParser::Instance().getValue("SETTING", "CONFIG_OF_FACEBOOK_LINK_URL"),
                                        "share_banner_1", "Join me in battle!", "Come and fight at my side."}));
    EXPECT_EQ(sent(qz_net::facebook_share_c2s::MSG_ID), 0) << "nothing before the SDK says it is done";
    sdkSays("fb_share_callback", AndroidBridge::str_Success);
    ASSERT_TRUE(runUntil([this] { return tipSeen("Shared") && !opensOf("BoxSuccessWnd").empty(); })) << trace();
    EXPECT_TRUE(Global::use<FacebookManager>().data().m_isShared);
    EXPECT_EQ(world().shares, 1);

    release("share/shareBtn");
    sdkSays("fb_share_callback", AndroidBridge::str_Faild);
    ASSERT_TRUE(runUntil([this] { return tipSeen("Sharing failed"); })) << trace();
    frames(10, 50.0);
    EXPECT_EQ(activity().count("facebook_share"), 2u);
    EXPECT_EQ(sent(qz_net::facebook_share_c2s::MSG_ID), 1);
}

TEST_F(SocialButtonsEndToEndTest, TheInvitedFriendsGoToTheServerAndTheWindowCountsItsList) {
    FacebookWnd* w = window();
    ASSERT_TRUE(w) << trace();
    makeBridge();
    auto count = [&] {
        return w->gameObject()->findChild("invite/countLb")->GetComponent<engine::ui::UILabel>()->text();
    };
    EXPECT_EQ(count(), "0/5");
    release("invite/inviteBtn");
    EXPECT_EQ(argsOf("facebook_firends_invite").at(0), "Come and play with me!");
    sdkSays("fb_invit_callback", "111,222,");
    ASSERT_TRUE(runUntil([this] { return tipSeen("Invitation sent"); })) << trace();
    EXPECT_EQ(world().invitations, (std::vector<std::vector<std::string>>{{"111", "222"}}));
    EXPECT_EQ(Global::use<FacebookManager>().data().m_inviteList, (std::vector<std::string>{"111", "222"}));
    EXPECT_EQ(count(), "2/5");
    EXPECT_EQ(w->curLevel(), 1) << "the first tier needs one friend";

    // A dialog closed without a friend chosen sends nothing.
    release("invite/inviteBtn");
    sdkSays("fb_invit_callback", "");
    frames(10, 50.0);
    EXPECT_EQ(activity().count("facebook_firends_invite"), 2u);
    EXPECT_EQ(sent(qz_net::facebook_invite_c2s::MSG_ID), 1);
}

} // namespace social_buttons_end_to_end_test
} // namespace kt
