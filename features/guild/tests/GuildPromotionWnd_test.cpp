// The promotion, abdication and badge windows on their shipped layouts: the places of the next
// position (holders by contribution, free places up to the position's number), which of them can
// be challenged, the top position, the abdication with nobody to hand over to, and the badge
// change's questions by what the badge and the name cost.
#include "features/guild/tests/GuildTestSupport.h"

#include "engine/Console.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildChangeFlagWnd.h"
#include "features/guild/GuildPromotionWnds.h"
#include "features/player/MessageBox.h"
#include "features/player/testing/WindowParts.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_promotion_wnd_test {

// Feeds server messages to the guild code and checks both the windows that open and the messages
// the client sends back. Each window test first joins a guild, then receives an info message,
// waits some frames for the window to appear, and reads labels or clicks nodes on it. Later update
// messages go to the window already open. Send counts add up over a test, so every expected count
// includes the earlier clicks. One test skips the windows and checks the slot list directly.
qz_net::g_promote holder(int64_t roleId, int32_t con) {
    qz_net::g_promote p;
    p.role.roleid = roleId;
    p.role.rolename = "Role" + std::to_string(roleId);
    p.con = con;
    return p;
}

// The tests share the small position table fed here, and every one of them also fails at teardown
// if a window looked for a layout node that does not exist.
class GuildPromotionWndTest : public testing::GuildTest, protected testing::WindowParts {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        // Three places for position 2 decide how many free slots the tests expect, and the
        // renaming price of 100 is the one in the badge questions. Fed before any window opens,
        // since the texts and slots are built from it.
        tables.feed(R"({
          "guild_pos_proto": {
            "1": {"name": "Leader", "totalnum": 1, "competence": [1, 2, 3, 6, 10, 11], "order": 1},
            "2": {"name": "Second", "totalnum": 3, "competence": [1, 3, 6], "order": 2},
            "6": {"name": "Member", "totalnum": 0, "competence": [], "order": 5}
          },
          "guild_common_proto": {"1": {"changenamecost": 100}}
        })");
        // Capture has to be on before the first window is built, or the missing-node messages that
        // TearDown searches for would not be collected.
        engine::Console::setCapture(true);
        assets->useContentLayouts(
            "Guild", {"GuildChangePositionWnd", "GuildAbdicatePositionWnd", "GuildChangeFlagWnd", "FlagCell"});
        // The role cell lies outside the Guild layouts listed above, so its path is mapped to the
        // shipped prefab separately.
        assets->fixtures["Prefabs/UI/Role/BaseRoleCell.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Role/BaseRoleCell.prefab");
    }
    // A renamed or removed node in a layout fails the test here even when no expectation reads
    // that node.
    void TearDown() override {
        for (const auto& e : engine::Console::captured()) {
            EXPECT_EQ(e.text.find("no child"), std::string::npos) << "a bound part is missing: " << e.text;
        }
        GuildTest::TearDown();
    }
    // Runs up to 30 frames until the condition holds, then always one more, so even a condition
    // true from the start costs a frame. Running out of frames is not reported; callers assert the
    // result themselves.
    template <class Fn> void frames(Fn done) {
        for (int i = 0; i < 30 && !done(); ++i) {
            frame();
        }
        frame();
    }
    // Null when no dialog came within the frames or when it is not a MessageBox, hence the
    // assertion after each call. A dialog still open from an earlier question would be returned at
    // once, so that one must be gone first.
    MessageBox* question() {
        frames([] { return Global::use<DialogManager>().commonDialog() != nullptr; });
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
};

TEST_F(GuildPromotionWndTest, TheSlotsOfTheNextPosition) {
    struct Case {
        std::vector<qz_net::g_promote> holders;
        std::vector<int64_t> shown; // 0: a free place
    };
    // Position 2 has three places. One holder leaves two free; equal contributions of 50 put the
    // lower role id first, 4 before 9; four holders are all kept, with no free place added and
    // none cut off.
    const Case cases[] = {
        {{holder(7, 40)}, {7, 0, 0}},
        {{holder(9, 50), holder(4, 50), holder(5, 70)}, {5, 4, 9}},
        {{holder(1, 1), holder(2, 2), holder(3, 3), holder(4, 4)}, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> got;
        for (const auto& s : guildPositionSlots(c.holders, 2, 60)) {
            got.push_back(s->isFree() ? 0 : s->p_role.roleid);
        }
        EXPECT_EQ(got, c.shown);
    }
}

TEST_F(GuildPromotionWndTest, HoldersWithLessContributionCanBeChallengedAndFreePlacesTaken) {
    joinGuild(70, 6);
    qz_net::guild_promote_info_s2c info;
    info.cur_pos = 6;
    info.next_pos = 2;
    info.con_total = 60;
    // The player has 60, so these two sit on either side of the limit: 60 is closed to a challenge
    // and 59 is open. With three places, one stays free.
    info.list = {holder(7, 60), holder(8, 59)};
    receive(info);
    frames([&] { return bool(guild().m_changeposwnd); });
    GuildPositionWnd* w = guild().m_changeposwnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(text(go, "contributeLb"), "60");
    EXPECT_EQ(text(go, "posnode/curLb"), "Member");
    EXPECT_EQ(text(go, "posnode/nextLb"), "Second");
    EXPECT_FALSE(shown(go, "leaderLb"));

    auto cellOf = [&](int64_t id) { return w->grid()->GetCellById(GridDataId(id)); };
    QVBaseCell* equal = cellOf(7);
    QVBaseCell* less = cellOf(8);
    ASSERT_TRUE(equal && less);
    auto* equalBtn = equal->gameObject()->findChild("actionbtn")->GetComponent<engine::ui::UIButton>();
    auto* lessBtn = less->gameObject()->findChild("actionbtn")->GetComponent<engine::ui::UIButton>();
    EXPECT_FALSE(equalBtn->isEnabled()) << "as much contribution as the player's cannot be challenged";
    EXPECT_TRUE(lessBtn->isEnabled());
    EXPECT_EQ(equal->gameObject()->findChild("conLb")->GetComponent<engine::ui::UILabel>()->color().r, 239 / 255.0f);
    EXPECT_EQ(text(less->gameObject(), "actionbtn/btnLb"), "Challenge");
    click(less->gameObject()->findChild("actionbtn"));
    EXPECT_EQ(sendsOf("guild_promote_challenge_c2s"), 1u);

    // A free place has no holder's id to look up, so it is taken by index: the holders with 60 and
    // 59 fill 0 and 1, leaving 2.
    QVBaseCell* free = w->grid()->GetCellByIndex(2);
    ASSERT_TRUE(free);
    EXPECT_TRUE(shown(free->gameObject(), "emptyLb"));
    EXPECT_FALSE(shown(free->gameObject(), "conLb"));
    EXPECT_EQ(text(free->gameObject(), "actionbtn/btnLb"), "Promotion");
    // The third place lies past the view's right edge: the list is dragged to it first.
    ASSERT_TRUE(drag(w->grid()->touchcontainer(), {-200, 0}));
    // The list can go on moving after the drag; the click waits for it to come to rest.
    frames([&] { return !w->grid()->isTweening() && !w->grid()->isCoasting(); });
    click(free->gameObject()->findChild("actionbtn"));
    EXPECT_EQ(sendsOf("guild_promote_up_c2s"), 1u);

    // At the top there is no next position: the top text and no places.
    qz_net::guild_promote_info_update_s2c top;
    top.cur_pos = 2;
    top.next_pos = 0;
    top.con_total = 80;
    receive(top);
    EXPECT_TRUE(shown(go, "leaderLb"));
    EXPECT_FALSE(shown(go, "posnode"));
    EXPECT_EQ(text(go, "contributeLb"), "80");
}

TEST_F(GuildPromotionWndTest, TheAbdicationHandsOverToTheFirstListedMember) {
    joinGuild(70, 1);
    qz_net::guild_abdicate_info_s2c info;
    info.cur_pos = 1;
    info.con_total = 90;
    receive(info);
    frames([&] { return bool(guild().m_abdicatewnd); });
    GuildAbdicateWnd* w = guild().m_abdicatewnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_TRUE(shown(go, "emptyLb"));
    EXPECT_FALSE(shown(go, "abdicate"));
    // The handler is called directly because the button's parent is hidden. It must refuse an
    // empty list by itself, not rely on the button being out of reach.
    w->onClickAbdicate();
    EXPECT_EQ(sendsOf("guild_abdicate_c2s"), 0u) << "nobody to hand over to";

    qz_net::guild_abdicate_info_update_s2c update;
    update.cur_pos = 1;
    update.con_total = 90;
    update.list = {holder(31, 10), holder(32, 20)};
    receive(update);
    EXPECT_FALSE(shown(go, "emptyLb"));
    EXPECT_TRUE(shown(go, "abdicate"));
    click(go->findChild("abdicate/actionbtn"));
    EXPECT_EQ(sendsOf("guild_abdicate_c2s"), 1u);
}

TEST_F(GuildPromotionWndTest, TheBadgeChangeAsksForWhatItCosts) {
    joinGuild(70, 1);
    // Set before the message that opens the window, as the window starts with the guild's current
    // badge selected.
    guild().data().p_badge = 1;
    // An empty list means no paid badge is owned yet, so badge 3 still shows its price of 50.
    receive(qz_net::guild_own_pay_badge_s2c(std::vector<int32_t>{}));
    frames([&] { return bool(guild().m_changeflagwnd); });
    GuildChangeFlagWnd* w = guild().m_changeflagwnd.get();
    ASSERT_TRUE(w);
    engine::GameObject* go = w->gameObject();
    EXPECT_EQ(w->selected(), 1) << "the guild's badge";
    EXPECT_EQ(text(go, "namenode/costLb"), "100");
    ASSERT_EQ(w->cells().size(), 3u);
    GuildChangeFlagCell* paid = w->cells()[2].get();
    EXPECT_EQ(paid->badgeId(), 3);
    EXPECT_EQ(text(paid->gameObject(), "buynode/costLb"), "50");
    EXPECT_TRUE(shown(paid->gameObject(), "buynode/costSp"));

    // The same badge and the same name: sent at once.
    click(go->findChild("surebtn"));
    EXPECT_EQ(sendsOf("guild_change_badge_c2s"), 1u);

    // A paid badge not bought yet, with a new name: one amount for both.
    click(paid->gameObject()->findChild("flagSp"));
    EXPECT_EQ(w->selected(), 3);
    w->input()->setValue("New[b]Name");
    click(go->findChild("surebtn"));
    MessageBox* box = question();
    ASSERT_TRUE(box && box->data());
    // 100 for the name plus 50 for the badge.
    EXPECT_EQ(box->data()->info, "The new name and badge cost Gold150. Change them?");
    EXPECT_EQ(sendsOf("guild_change_badge_c2s"), 1u) << "nothing before the answer";
    box->onLeft();
    EXPECT_EQ(sendsOf("guild_change_badge_c2s"), 2u);
    // The answered box has to close before the next question, or question() would find this one
    // again.
    frames([] { return Global::use<DialogManager>().commonDialog() == nullptr; });

    // Bought: the cell says so, and a new name asks only for the renaming price.
    qz_net::guild_change_badge_success_s2c done;
    done.badge = 3;
    done.guildname = "NewName";
    receive(done);
    EXPECT_EQ(text(paid->gameObject(), "buynode/costLb"), "Owned");
    EXPECT_FALSE(shown(paid->gameObject(), "buynode/costSp"));
    // The reply carried "NewName", yet the field goes back to the name held in the guild data,
    // which this message leaves unchanged.
    EXPECT_EQ(w->input()->value(), "Guild70") << "the name as the guild has it";
    w->input()->setValue("Other");
    click(go->findChild("surebtn"));
    box = question();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "Renaming the guild costs Gold100. Rename it?");
    box->onLeft();
    frames([] { return Global::use<DialogManager>().commonDialog() == nullptr; });

    // Not bought, the same name: the badge's price alone.
    guild().data().initBoughtBadges({});
    w->input()->setValue(guild().GetMyGuildName());
    click(go->findChild("surebtn"));
    box = question();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->info, "This badge costs Gold50. Change to it?");
}

} // namespace guild_promotion_wnd_test
} // namespace kt
