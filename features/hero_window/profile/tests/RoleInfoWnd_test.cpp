// The player's profile window on its own layout: what it shows of the player and the lord, where
// the labels go, which channel services its buttons reach and the account dialog.
#include "features/hero_window/profile/RoleInfoWnd.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "core/PlayerIds.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/login/login/LoginData.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "protocol/base_message.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

// Each test starts with the player, the lord, the tables and the platform hooks already in place,
// because the window reads them while it loads. A test that needs other values sets them before it
// calls open.
class RoleInfoWndTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        tables.feed(R"({"title_contrast_proto": {"3": {"name": "Knight", "quality": 2}}})");
        // The name carries a colour tag on purpose, so the tests can tell a name printed as plain
        // text from one whose markup takes effect.
        auto me = Global::use<MainCharManager>().getMainCharData();
        me->init(A::ATTR_NAME, World::AttrValue(std::string("[ff0000]Boss")));
        me->init(A::ATTR_SELF_TITLE, World::AttrValue(int32_t{3}));
        me->init(A::ATTR_SELF_PHYSICAL, World::AttrValue(int32_t{88}));
        me->init(A::ATTR_SELF_FUSHI, World::AttrValue(int32_t{1200}));
        auto lord = Global::use<MainLordManager>().getMainLordData();
        lord->init(A::ATTR_LEVEL, World::AttrValue(int16_t{12}));
        lord->init(A::ATTR_SELF_EXP, World::AttrValue(int32_t{50}));
        // With the 50 experience set above, an upper limit of 200 makes the expected bar value 50
        // / 200 = 0.25.
        Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_SELF_UPEXP, World::AttrValue(int32_t{200}));
        PlayerIds::joined(RoleId(7001));
        auto& p = PlatformHooks::get();
        // Counts the common pages instead of showing them, so a test can tell how many of the
        // service buttons reached this hook.
        p.showLoading = [this](ChannelLoadingType) { ++pagesOpened; };
        // Reads the member when the window asks, not now, so a test can set guild between two
        // opens.
        p.guildName = [this] { return guild; };
        p.vipLevel = [] { return 4; };
        // Keeps the dialog's data and returns a bare window in place of the real message box. The
        // tests then read the texts from the data and call its callbacks directly.
        Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
            dialogs.push_back(vo);
            return go.AddComponent<BaseWnd>();
        };
        // Opens of these three windows are recorded in openedWith, in the order they happen, as
        // name and arguments.
        recordOpens({"LoginRegistGift", "SettingWnd", "ChangeRoleGenderWnd"});
    }
    // The hooks and the message box factory capture this fixture, and the managers are singletons
    // that outlive it. Left in place, they would call into a destroyed fixture or carry one test's
    // channel and accounts into the next.
    void TearDown() override {
        PlatformHooks::reset();
        Services<UIFactories>::get().messageBox = nullptr;
        PlatformBaseManager::Instance().resetForTests();
        PlatformManager::Instance().resetForTests();
        LoginData::reloadForTests();
        HeroWindowTest::TearDown();
    }
    // Builds a new window from the layout and runs its load step by hand. Returns null when the
    // layout gives no window, so callers assert the result first. Each call makes another window
    // and leaves an earlier one as it is.
    RoleInfoWnd* open() {
        auto* w = onContentLayout<RoleInfoWnd>("Prefabs/UI/Role/RoleInfoWnd.prefab");
        if (!w) {
            return nullptr;
        }
        w->onLoadFin();
        return w;
    }
    // Switches the channel for the windows opened afterwards. The adapter is installed first, then
    // the base manager is reset so that nothing of the previous channel remains when it is
    // initialised again.
    void onChannel(const char* name) {
        PlatformManager::Instance().install(PlatformManager::makeAdapter(name));
        PlatformBaseManager::Instance().resetForTests();
        PlatformBaseManager::Instance().initPF(engine::GameObject::Create("bridge"));
    }
    // The position is local to the parent, so two labels can be compared this way only when their
    // parents share the same space.
    static float x(engine::ui::UILabel* lb) { return lb->transform()->localPosition().x; }
    // Where a centred label's printed text starts or ends along its line, in its parent's space
    // (its box may be wider than its text).
    static float drawnEdge(engine::ui::UILabel* lb, bool right) {
        // Printed text is centred on the label's position: at x 100 with 40 units of text the
        // edges are 80 and 120, even if the box is 200 wide.
        const float half = lb->printedSize().x / 2;
        return x(lb) + (right ? half : -half);
    }
    // Looks at the object's own flag only, not at its parents, and counts a missing object as
    // hidden.
    static bool shown(engine::GameObject* go) { return go && go->activeSelf(); }

    // Unset means the player has no guild, for which the window shows "None".
    std::optional<std::string> guild;
    int pagesOpened = 0;
    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

TEST_F(RoleInfoWndTest, ShowsThePlayerTheLordAndTheirResources) {
    RoleInfoWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    // The opening bracket is escaped as "[[]", so the label prints the tag's characters instead of
    // turning the name red.
    EXPECT_EQ(w->m_nameLb->text(), "[[]ff0000]Boss") << "the player's name is shown as written";
    EXPECT_EQ(w->m_levelLb->text(), "Lv.12");
    EXPECT_EQ(w->m_roleTitleLb->text(), "Knight");
    EXPECT_EQ(w->m_titleSp->spriteName(), "1zjm_huizhang3");
    EXPECT_EQ(w->m_expLb->text(), "50/200");
    EXPECT_FLOAT_EQ(w->m_expBar->value(), 0.25f);
    EXPECT_EQ(w->m_guildLb->text(), "None");
    EXPECT_EQ(w->m_vipLb->text(), "VIP4");
    EXPECT_EQ(w->m_idLb->text(), "ID:7001");
    EXPECT_EQ(text(root, "middle/phyLb"), "88");
    EXPECT_EQ(text(root, "middle/stoneLb"), "1200");
    EXPECT_EQ(text(root, "middle/phytipLb"), "Restores 1 stamina every few minutes");
    EXPECT_EQ(text(root, "bottom/serverbtn/btnLb"), "FAQ");
    // The guild name and the VIP label print their texts from their gap past their captions' texts.
    EXPECT_FLOAT_EQ(drawnEdge(w->m_guildLb.get(), false), drawnEdge(w->m_guildStrLb.get(), true) + 10);
    EXPECT_FLOAT_EQ(drawnEdge(w->m_vipLb.get(), false), drawnEdge(w->m_roleTitleLb.get(), true) + 70);
    // Unlike the two labels above, the tip is measured from the box of the stamina label: its x,
    // plus its width, plus 50.
    EXPECT_FLOAT_EQ(x(w->m_phyTipLb.get()), x(w->m_phyLb.get()) + w->m_phyLb->width() + 50);

    guild = "Wolves";
    Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_SELF_UPEXP, World::AttrValue(int32_t{0}));
    // The guild and the new limit are read during loading, so a second window is opened to show
    // them.
    RoleInfoWnd* again = open();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_guildLb->text(), "Wolves");
    EXPECT_FLOAT_EQ(again->m_expBar->value(), 1.0f) << "nothing left to gain: a full bar, not a division by 0";
}

TEST_F(RoleInfoWndTest, InArabicTheRecoveryTipKeepsItsLayoutPlace) {
    // The language is global. It is restored right after the window has loaded and before the
    // first assertion, since a failing ASSERT leaves the test at once and would keep Arabic on for
    // the tests that follow.
    const ELanguage before = GameLanguageManager::Instance().Lan();
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    RoleInfoWnd* w = open();
    GameLanguageManager::Instance().setLan(before);
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(x(w->m_phyTipLb.get()), -80) << "where the layout puts it";
}

TEST_F(RoleInfoWndTest, ARenameWhileOpenChangesTheNameInPlace) {
    RoleInfoWnd* w = open();
    ASSERT_TRUE(w);
    // The change goes through the manager's update, as a server message would bring it, so it
    // reaches the label only through the window's listener. Only the opening bracket is escaped:
    // "Hero[1]" becomes "Hero[[]1]".
    Global::use<MainCharManager>().UpdateBaseData(
        {qz_net::kvobject(A::ATTR_NAME, qz_net::KvValue(std::string("Hero[1]")))});
    EXPECT_EQ(w->m_nameLb->text(), "Hero[[]1]");
    // Destroys the window at once rather than at the end of a frame, so the next rename finds it
    // already gone. No expectation follows; the test passes if that update runs through.
    engine::Object::DestroyImmediate(w->gameObject());
    // Gone with the window: a later rename reaches nothing.
    Global::use<MainCharManager>().UpdateBaseData(
        {qz_net::kvobject(A::ATTR_NAME, qz_net::KvValue(std::string("Later")))});
}

TEST_F(RoleInfoWndTest, TheCustomerServiceButtonsFollowTheChannel) {
    struct Case {
        const char* channel;
        bool buttonsShown;
        int pages; // common pages opened by help, privacy and service together
        const char* serviceText;
    } cases[] = {
        {"Test", true, 3, "FAQ"},               // no publisher manager: the common pages
        {"tovik_android", true, 0, "FAQ"},      // a publisher without any service: nothing
        {"zenra_android", false, 0, "FAQ"},     // hidden on this channel
        {"dastor_android", true, 0, "Support"}, // the publisher's own service
    };
    for (const Case& c : cases) {
        // The channel has to be set before the window opens, because the buttons' visibility and
        // the service text are settled while it loads.
        onChannel(c.channel);
        pagesOpened = 0;
        RoleInfoWnd* w = open();
        ASSERT_TRUE(w) << c.channel;
        EXPECT_EQ(shown(w->m_helpBtn.get()), c.buttonsShown) << c.channel;
        EXPECT_EQ(shown(w->m_serverBtn.get()), c.buttonsShown) << c.channel;
        EXPECT_EQ(w->m_serviceLb->text(), c.serviceText) << c.channel;
        // The handlers are called directly, not through the buttons, so they are also tried on the
        // channel that hides the buttons. On "Test" each of the three opens one common page, which
        // gives 3.
        w->onHelp();
        w->onPrivacy();
        w->onService();
        EXPECT_EQ(pagesOpened, c.pages) << c.channel;
    }
}

TEST_F(RoleInfoWndTest, TheAccountDialogOfAVisitorOffersTheRegistrationGift) {
    // The default channel adapter keeps its accounts itself.
    ASSERT_TRUE(PlatformManager::Instance().curPlatform().NeedAccountSystem);
    AccountData guest;
    guest.account = "guest1";
    guest.isvisit = true;
    // The visitor flag travels with the account record, and the current account is then chosen by
    // the same name, "guest1".
    LoginData::Instance().setTmpAccount(guest);
    LoginData::Instance().setCurAccount("guest1");
    RoleInfoWnd* w = open();
    ASSERT_TRUE(w);
    w->onAccount();
    // The dialog does not appear within the call itself, so a few frames pass before it is looked
    // for.
    frames(5);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(
        dialogs[0]->info,
        "You are playing as a guest. Bind your account before leaving, or your progress may be lost. Leave anyway?");
    EXPECT_EQ(dialogs[0]->btnRightstr, "Register");
    EXPECT_TRUE(dialogs[0]->IsshowcloseBtn);
    // Checked before the call below, because an empty callback must not be invoked.
    ASSERT_TRUE(dialogs[0]->closeFunc);
    // Closing the dialog is what leads to the gift window; neither of its two buttons is pressed
    // here.
    dialogs[0]->closeFunc(MessageResult{});
    frames(5);
    ASSERT_EQ(openedWith.size(), 1u);
    EXPECT_EQ(openedWith[0].first, "LoginRegistGift");
}

TEST_F(RoleInfoWndTest, TheAccountDialogOfARegisteredAccountOnlyAsksToLeave) {
    AccountData account;
    // The visitor flag is left at its default, which is what makes this account a registered one.
    account.account = "player1";
    LoginData::Instance().setTmpAccount(account);
    LoginData::Instance().setCurAccount("player1");
    RoleInfoWnd* w = open();
    ASSERT_TRUE(w);
    w->onAccount();
    frames(5);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "Log out and return to the login screen?");
    EXPECT_EQ(dialogs[0]->btnLeftstr, "OK");
    EXPECT_FALSE(dialogs[0]->IsshowcloseBtn);
    EXPECT_FALSE(dialogs[0]->closeFunc) << "closing only closes";
}

TEST_F(RoleInfoWndTest, TheNameButtonAsksForTheRenameWithArgumentZero) {
    RoleInfoWnd* w = open();
    ASSERT_TRUE(w);
    // The frames between the two clicks keep the opens apart, so the rename is recorded first and
    // the settings second.
    w->onChangeName();
    frames(5);
    w->onSetting();
    frames(5);
    ASSERT_EQ(openedWith.size(), 2u);
    EXPECT_EQ(openedWith[0].first, "ChangeRoleGenderWnd");
    // The fallback of -1 makes a missing argument fail the check instead of passing as the
    // expected 0.
    EXPECT_EQ(argAt<int32_t>(openedWith[0].second, 0, -1), 0);
    EXPECT_EQ(openedWith[1].first, "SettingWnd");
}

} // namespace
} // namespace kt::testing
