// The password and notice windows on their shipped layouts: inputs that are empty or only markup
// send nothing and say which is missing, the passwords are masked, and a notice is read only
// for another guild's and without the right, editable for the own guild with it.
#include "features/guild/tests/GuildTestSupport.h"

#include "engine/Console.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildConfirmWnds.h"
#include "features/guild/GuildPasswordNoticeWnds.h"
#include "ui/fly/FlyWordManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace guild_password_notice_test {

using Kind = GuildDefine::GuildNoticeFromType;

// The tests type into the real inputs, press OK through onClickSure, and then read two things: the
// queued tips, which say why nothing went out, and the count of requests that did.
class GuildPasswordNoticeTest : public testing::GuildTest {
protected:
    // The layouts are registered after the base set-up, which provides assets, and before any test
    // opens a window by name. A further window tested here needs its layout added to this list.
    void SetUp() override {
        GuildTest::SetUp();
        engine::Console::setCapture(true);
        assets->useContentLayouts("Guild", {"GuildChangePasswordWnd", "GuildExchangenoticeWnd", "GuildQuitTipWnd",
                                            "GuildDisbandTipWnd", "GuildTransTipWnd"});
    }
    // A part missing from any layout opened during the test appears in the log as "no child" and
    // fails that test here.
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    // How many times a request went out (with no network here each is logged as not sent).
    static size_t sent(const std::string& name) { return static_cast<size_t>(sends(name)); }
    static bool tipQueued(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
};

TEST_F(GuildPasswordNoticeTest, APasswordChangeNeedsBothPasswordsAfterTheMarkupGoes) {
    joinGuild(70, 1);
    auto* w = dynamic_cast<GuildChangePasswordWnd*>(openWnd("GuildChangePasswordWnd"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->originInput() && w->newInput());
    EXPECT_EQ(w->originInput()->inputType(), engine::ui::UIInput::InputType::Password);
    EXPECT_EQ(w->newInput()->inputType(), engine::ui::UIInput::InputType::Password);
    struct Case {
        const char* current;
        const char* next;
        const char* tip; // none: sent
    };
    // The markup is taken out before the emptiness check, so "[b][/b]" and "[ff0000][-]" count as
    // empty while "[b]fresh[/b]" still holds a password. Each refused row leaves out one of the
    // two, which fixes the tip that belongs to it.
    const Case cases[] = {
        {"", "fresh", "Enter the current password."},
        {"[b][/b]", "fresh", "Enter the current password."},
        {"old", "", "Enter a new password."},
        {"old", "[ff0000][-]", "Enter a new password."},
        {"old", "[b]fresh[/b]", nullptr},
    };
    // A running total, because sent counts over the whole test: a refused case must leave the
    // number as it was, and an accepted one adds exactly one.
    size_t expected = 0;
    for (const Case& c : cases) {
        // Neighbouring cases expect the same tip, so one left over from the case before would
        // otherwise pass for a new one.
        Global::use<FlyWordManager>().m_tipsList.clear();
        w->originInput()->setValue(c.current);
        w->newInput()->setValue(c.next);
        w->onClickSure();
        if (c.tip) {
            EXPECT_TRUE(tipQueued(c.tip)) << c.current << " / " << c.next;
        } else {
            ++expected;
        }
        EXPECT_EQ(sent("guild_modify_pw_c2s"), expected) << c.current << " / " << c.next;
    }
}

TEST_F(GuildPasswordNoticeTest, NoticeModesByKindAndRight) {
    struct Case {
        int32_t position; // 1 holds the notice right, 6 does not
        Kind kind;
        bool readOnly;
    };
    // A notice can be edited only when both conditions hold. The second row fails on the kind
    // despite the right, and the third fails on the right despite the own guild.
    const Case cases[] = {
        {1, Kind::SELFGUILD, false},
        {1, Kind::CHECKOTHER, true},
        {6, Kind::SELFGUILD, true},
    };
    for (const Case& c : cases) {
        joinGuild(70, c.position);
        auto* w = dynamic_cast<GuildExchangenoticeWnd*>(
            openWnd("GuildExchangenoticeWnd", Args{std::string("Hello"), static_cast<int32_t>(c.kind)}));
        ASSERT_TRUE(w);
        const std::string what =
            "position " + std::to_string(c.position) + " kind " + std::to_string(static_cast<int32_t>(c.kind));
        EXPECT_EQ(w->readOnly(), c.readOnly) << what;
        EXPECT_EQ(w->input()->value(), "Hello");
        // Besides the flag, the input's collider is switched off, so a tap cannot reach the field
        // of a read-only notice.
        EXPECT_EQ(w->input()->gameObject()->GetComponent<engine::ui::BoxCollider>()->enabled(), !c.readOnly) << what;
        EXPECT_EQ(text(w->gameObject(), "surebtn/btnLb"), c.readOnly ? "OK" : "Save") << what;
        EXPECT_EQ(text(w->gameObject(), "titleLb"), c.kind == Kind::CHECKOTHER ? "Guild Notice" : "Guild Notice")
            << what;
        if (c.readOnly) {
            // The button only closes a notice that may not be changed.
            w->onClickSure();
            // Closing is not immediate, so a few frames pass before the window is looked up by
            // name.
            for (int i = 0; i < 5; ++i) {
                frame();
            }
            EXPECT_FALSE(pw->getWndByname("GuildExchangenoticeWnd")) << what;
        } else {
            w->input()->setValue("[b][/b]");
            w->onClickSure();
            EXPECT_TRUE(tipQueued("The notice cannot be empty."));
            // The fixed totals 0 and 1 hold because only one row of the table is editable. A
            // second editable row would need a running total.
            EXPECT_EQ(sent("guild_modify_notice_c2s"), 0u);
            w->input()->setValue("New notice");
            w->onClickSure();
            EXPECT_EQ(sent("guild_modify_notice_c2s"), 1u);
            // The test closes the editable window itself, so that the next case opens it with its
            // own text and kind.
            pw->hide("GuildExchangenoticeWnd", {});
            for (int i = 0; i < 5; ++i) {
                frame();
            }
        }
    }
}

TEST_F(GuildPasswordNoticeTest, DisbandAndTransferAskForThePasswordEachTime) {
    joinGuild(70, 1);
    auto member = std::make_shared<GuildMemberInfoVo>(testing::guildMember(42, 6));
    // The name is set by hand because the transfer window puts it into its question, which is
    // checked below.
    member->p_roleInfo.rolename = "Bo";
    auto* disband = dynamic_cast<GuildDisbandTipWnd*>(openWnd("GuildDisbandTipWnd"));
    auto* trans = dynamic_cast<GuildTransWnd*>(openWnd("GuildTransTipWnd", Args{GuildMemberInfoVoPtr(member)}));
    ASSERT_TRUE(disband && trans);
    EXPECT_EQ(text(trans->gameObject(), "tipLb"), "Make Bo the new guild leader?");
    // Both windows share the base GuildPasswordTipWnd, so one loop can drive them, and only the
    // request that goes out differs.
    struct Pair {
        GuildPasswordTipWnd* wnd;
        const char* request;
    };
    for (Pair p : {Pair{disband, "guild_disband_c2s"}, Pair{trans, "guild_transfer_leader_c2s"}}) {
        ASSERT_TRUE(p.wnd->input());
        EXPECT_EQ(p.wnd->input()->inputType(), engine::ui::UIInput::InputType::Password);
        for (const char* empty : {"", "[b][/b]"}) {
            // Both empty inputs lead to the same tip, so the queue is cleared to make each of them
            // earn its own.
            Global::use<FlyWordManager>().m_tipsList.clear();
            p.wnd->input()->setValue(empty);
            p.wnd->onClickSure();
            EXPECT_TRUE(tipQueued("Enter the password first.")) << p.request << " '" << empty << "'";
        }
        EXPECT_EQ(sent(p.request), 0u);
        // Each OK is a new try: a refused password can be typed again in the open window.
        p.wnd->input()->setValue("abc123");
        p.wnd->onClickSure();
        p.wnd->onClickSure();
        EXPECT_EQ(sent(p.request), 2u);
    }

    // Leaving asks for no password: a single OK, with nothing typed, sends the request.
    auto* quit = dynamic_cast<GuildQuitTipWnd*>(openWnd("GuildQuitTipWnd"));
    ASSERT_TRUE(quit);
    quit->onClickSure();
    EXPECT_EQ(sent("guild_quit_c2s"), 1u);
}

} // namespace guild_password_notice_test
} // namespace kt
