// The escort's result window on the layout the escort ships: the player's own run won alone or
// with a partner (who gets a like), lost to a robber, a robbery of one or two crew members, a
// result whose goods have no row, and the confirmation that hides the window; the accept notice's
// way on to the teams.
#include "features/guild/tests/GuildTestSupport.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_escort/GuildEscortWnds.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/ItemTipWidgets.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace guild_escort_wnds_test {

// Only the id and the name are set; the other fields keep the message's defaults. The result tests
// tell a real player from none by the id, so role(0, "") stands for a missing partner.
qz_net::display_role role(int64_t id, std::string name) {
    qz_net::display_role r;
    r.roleid = id;
    r.rolename = std::move(name);
    return r;
}

class GuildEscortWndsTest : public testing::GuildTest {
protected:
    // The tables and the thumb template are in place before a window is opened, since the checks
    // read the texts and sizes drawn from them.
    void SetUp() override {
        GuildTest::SetUp();
        useShippedLayouts();
        // The numbers come back in the checks: send_goods_times 4 less one run taken gives the "3"
        // on the escort screen, robot_goods_rate 20 gives the "20%" in the robbery texts, and
        // goods 1 is "Silk" of quality 2. No other goods row exists, so any other goods id is one
        // without a row.
        tables.feed(R"({
          "guild_common_proto": {"1": {"send_goods_times": 4, "robot_goods_times": 2, "robot_goods_rate": 20,
                                       "send_goods_time": 60}},
          "guild_goods_proto": {"1": {"quality": 2, "goods_name": "Silk"}}
        })");
        // The thumb template at a size of its own, as another layout may give it.
        auto thumb = engine::PrefabIO::parse("Prefabs/UI/Base/BaseDianZan.prefab", R"({
          "name": "BaseDianZan", "components": [{"type": "UIWidget", "width": 100, "height": 100}],
          "children": [{"name": "btn", "components": [
            {"type": "UISprite", "spriteName": "dianzandamuzhi", "width": 96, "height": 96, "spriteType": "Sliced"},
            {"type": "BoxCollider", "center": [0, 0, 0], "size": [96, 96, 0]}, {"type": "UIButton"}]}]})");
        // Stops the set-up before the dereference below if the JSON does not parse, with the
        // parser's message as the reason.
        ASSERT_TRUE(thumb) << thumb.error().message;
        assets->templates["Prefabs/UI/Base/BaseDianZan.prefab"] = *thumb;
        Global::install<GuildEscortManager>();
        registerGuildEscortWindows();
        // Stands in for the chat feature's like call: the player id and the type are recorded in
        // liked, so a test can check who was liked and how often.
        ChatHooks::get().setEvaluateData = [this](engine::GameObject*, int64_t id, int32_t type, int32_t, bool, bool) {
            liked.push_back({id, type});
        };
    }
    void TearDown() override {
        // The hook holds this fixture's pointer, so it is taken out before the fixture goes; left
        // in, a later call would write to a destroyed liked list.
        ChatHooks::reset();
        GuildTest::TearDown();
    }
    // Opens the window through the window manager and returns what the manager's reference then
    // holds. That is null if the window did not register itself, which is why the tests assert the
    // pointer before using it.
    GuildEscortResultWnd* open(const GuildEscortResultVo& vo) {
        openWnd(WndNameDefine::GUILDESCORT_RESULT_NAME, Args{vo});
        return Global::use<GuildEscortManager>().m_resultwnd.get();
    }
    static std::string text(BaseWnd* w, std::string_view path) {
        auto* lb = widget::labelAt(w->gameObject(), path);
        return lb ? lb->text() : "<none>";
    }
    // The line the result's rich-text view shows (empty without a view).
    static const RichLine& line(GuildEscortResultWnd* w) {
        // Static, because the function returns a reference and needs an object that outlives the
        // call when there is no view.
        static const RichLine none;
        return w->richText() ? w->richText()->richLine() : none;
    }
    // The result's rich text as written (with its colour codes) and as it reads.
    static std::string writtenText(GuildEscortResultWnd* w) {
        // The text is split over several items, links among them, so the pieces are joined in
        // order before a test compares the whole sentence.
        std::string out;
        for (const LineItem& item : line(w).lineItem()) {
            out += item.text;
        }
        return out;
    }
    // Takes the colour codes out and turns escaped brackets back, so "Rob[[]b]" as written reads
    // "Rob[b]" here. Checks on wording use this one; checks on colour or escaping use writtenText.
    static std::string shownText(GuildEscortResultWnd* w) { return engine::ui::text::stripMarkup(writtenText(w)); }
    // The players the text links to, in order.
    static std::vector<int64_t> linkedRoles(GuildEscortResultWnd* w) {
        std::vector<int64_t> ids;
        for (const LineItem& item : line(w).lineItem()) {
            // Items without a role link give no number and are skipped, so plain words between two
            // names do not disturb the order of the ids.
            if (auto id = linkNumber(item.data, ChatUtils::ROLEID)) {
                ids.push_back(*id);
            }
        }
        return ids;
    }
    // Looks at the object's own active flag, not at its parents'. A path that does not exist also
    // counts as not shown, so an EXPECT_FALSE on it does not prove that the object is in the
    // layout.
    static bool shown(BaseWnd* w, std::string_view path) {
        engine::GameObject* go = widget::childAt(w->gameObject(), path);
        return go && go->activeSelf();
    }
    // A result of the player's own run with two rewards and one robber. The robber's name carries
    // "[b]" on purpose: brackets are markup in labels, and the lost case checks that they survive
    // as text. No partner is set; the tests add one where they need it.
    static GuildEscortResultVo own(int32_t result, int32_t goods = 1) {
        GuildEscortResultVo vo;
        vo.p_result_type = EscortIds::MY_GOODS_RESULT;
        vo.p_goods_id = goods;
        vo.p_result = result;
        vo.p_other_guildname = "Wolves";
        vo.p_otherrole = {role(9, "Rob[b]")};
        vo.p_reward = {qz_net::rw(3, 300), qz_net::rw(4, 2)};
        return vo;
    }
    std::vector<std::pair<int64_t, int32_t>> liked;
};

TEST_F(GuildEscortWndsTest, TheOwnRunsResultByOutcomeAndPartner) {
    GuildEscortResultVo alone = own(EscortIds::WIN);
    alone.p_partner = role(0, "");
    GuildEscortResultWnd* w = open(alone);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "titleLb"), "Escort Complete");
    EXPECT_EQ(shownText(w), "Silk arrived safely.") << "a partner of id 0 is none";
    // The colour is looked up by the quality 2 of the goods row rather than written out, so the
    // check follows the colour table if it changes.
    EXPECT_NE(writtenText(w).find("[" + RoleUtil::getRoleNameByQuality(2) + "]Silk[-]"), std::string::npos)
        << "the goods in its quality's colour: " << writtenText(w);
    EXPECT_FALSE(shown(w, "success"));
    // Two rewards fill the first two slots and the third is hidden; the robbery test covers the
    // opposite case, with more rewards than slots.
    EXPECT_TRUE(shown(w, "rewards/reward2"));
    EXPECT_FALSE(shown(w, "rewards/reward3"));
    EXPECT_EQ(text(w, "rewards/reward1/numLb"), "300");
    // Each reward's icon is its resource's, and a press on it shows what the reward is.
    for (const auto& [path, proto] : {std::pair{"rewards/reward1/iconSp", 3}, std::pair{"rewards/reward2/iconSp", 4}}) {
        engine::GameObject* icon = widget::childAt(w->gameObject(), path);
        ASSERT_TRUE(icon) << path;
        auto* tip = icon->GetComponent<BaseResTips>();
        ASSERT_TRUE(tip) << path;
        EXPECT_EQ(tip->m_protoId, proto) << path;
        EXPECT_EQ(tip->m_posydis, 80) << path;
        EXPECT_EQ(icon->GetComponent<engine::ui::UISprite>()->spriteName(), ResourceTypeDefine::getRespath(proto))
            << path;
        // Without a collider the icon would get no press, and the tip component checked above
        // would have no way to show.
        EXPECT_TRUE(icon->GetComponent<engine::ui::BoxCollider>()) << "the icon takes presses: " << path;
    }
    // Checked before the partner case below, so the single like found there can come only from
    // that second opening.
    EXPECT_TRUE(liked.empty());
    pw->hide(WndNameDefine::GUILDESCORT_RESULT_NAME, {});
    // A frame runs after each hide and before the next open, so the next result is not opened over
    // a window that is still closing.
    frame();

    GuildEscortResultVo pair = own(EscortIds::WIN);
    pair.p_partner = role(42, "Pal");
    w = open(pair);
    ASSERT_TRUE(w);
    EXPECT_EQ(shownText(w), "You delivered the Silk with Pal.");
    EXPECT_EQ(linkedRoles(w), std::vector<int64_t>{42}) << "the partner's name links to the partner";
    EXPECT_TRUE(shown(w, "success"));
    // The partner's head, copied from the role head cell.
    ASSERT_TRUE(w->roleCell());
    // The head must hang under its place in the layout; a copy left under another parent could
    // still hold the right data and pass the checks below.
    EXPECT_EQ(w->roleCell()->gameObject()->parent(), widget::childAt(w->gameObject(), "success/rolePos"));
    const auto partner = w->roleCell()->GetData().as<World::BaseData>();
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->getValueString(AttrKeyDefine::ATTR_NAME).value_or(""), "Pal");
    // The partner's name prints under the head's frame, clear of the level badge on the frame.
    {
        BaseRoleCell* head = w->roleCell();
        ASSERT_TRUE(head->m_nameLb && head->m_bgSp && head->m_levelbgSp);
        EXPECT_TRUE(head->m_nameLb->gameObject()->activeInHierarchy());
        EXPECT_EQ(head->m_nameLb->text(), "Pal");
        // All three boxes are measured in the head's own space, so they can be compared whatever
        // the scale or position of the window around it.
        const engine::GameObject& in = *head->gameObject();
        const testing::Box name = testing::boxOf(head->m_nameLb->worldCorners(), in);
        const testing::Box frame = testing::boxOf(head->m_bgSp->worldCorners(), in);
        const testing::Box badge = testing::boxOf(head->m_levelbgSp->worldCorners(), in);
        EXPECT_FALSE(name.overlaps(badge)) << "the name " << name.text() << ", the badge " << badge.text();
        // y grows upwards: the name's top edge may reach the frame's bottom edge with half a unit
        // to spare. With the frame's bottom at -40, a name top of -39.5 passes and -39 fails.
        EXPECT_LE(name.y1, frame.y0 + 0.5f) << "the name " << name.text() << ", the frame " << frame.text();
    }
    ASSERT_TRUE(w->likeTip());
    // Compares the whole list, so a second like for the same partner would fail as well as a
    // missing one.
    EXPECT_EQ(liked, (std::vector<std::pair<int64_t, int32_t>>{{42, 1}})) << "the partner gets a like";
    // The thumb's icon at the result's own size, whatever the thumb template's.
    auto* thumb = widget::spriteAt(w->likeTip(), "btn");
    ASSERT_TRUE(thumb);
    // The template fed in SetUp is 96 by 96 and Sliced, so 58 by 72 and Simple can be here only if
    // the window sets them itself.
    EXPECT_EQ(thumb->width(), 58);
    EXPECT_EQ(thumb->height(), 72);
    EXPECT_EQ(thumb->type(), engine::ui::UISprite::Type::Simple);
    pw->hide(WndNameDefine::GUILDESCORT_RESULT_NAME, {});
    frame();

    w = open(own(EscortIds::LOST));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "titleLb"), "Cart Robbed");
    // The 20% is the robot_goods_rate fed in SetUp, and the guild name comes from the message
    // beside the robber's role.
    EXPECT_EQ(shownText(w), "Your Silk was robbed by Rob[b] of Wolves. You lost 20% of the goods.");
    // The opening bracket is written as "[[]", which a label prints as a single "[", so "Rob[b]"
    // becomes "Rob[[]b]" and does not start bold text.
    EXPECT_NE(writtenText(w).find("Rob[[]b]"), std::string::npos) << "the robber's name is text, not markup";
    EXPECT_EQ(linkedRoles(w), std::vector<int64_t>{9}) << "the robber's name links to the robber";
}

TEST_F(GuildEscortWndsTest, ARobberyNamesOneOrTwoCrewAndAMissingGoodsRowShowsTheRewardsOnly) {
    GuildEscortResultVo rob;
    rob.p_result_type = EscortIds::MY_ROBOT_GOODS_RESULT;
    rob.p_result = EscortIds::WIN;
    rob.p_other_guildname = "Wolves";
    rob.p_otherrole = {role(1, "A"), role(2, "B")};
    // Four rewards of one resource with amounts 1 to 4, one more than the layout has slots for;
    // the extra one must be dropped without an error.
    rob.p_reward = {qz_net::rw(3, 1), qz_net::rw(3, 2), qz_net::rw(3, 3), qz_net::rw(3, 4)};
    GuildEscortResultWnd* w = open(rob);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "titleLb"), "Robbery Succeeded");
    // The crew's names are joined by a comma with no space. The links are checked apart from the
    // wording, one per member and in the message's order.
    EXPECT_EQ(shownText(w), "You robbed A,B of Wolves and took 20% of their goods.");
    EXPECT_EQ(linkedRoles(w), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(shown(w, "rewards/reward3")) << "three slots, the fourth reward is not shown";
    pw->hide(WndNameDefine::GUILDESCORT_RESULT_NAME, {});
    frame();

    // Goods 77 has no row in the tables fed by SetUp. The sentence cannot name the goods and stays
    // empty, while the rewards come from the message and are still shown.
    w = open(own(EscortIds::WIN, 77));
    ASSERT_TRUE(w);
    EXPECT_EQ(shownText(w), "");
    EXPECT_TRUE(shown(w, "rewards/reward1"));
    // Calls the confirm handler directly, without a press on the button; the frame after it lets
    // the hiding finish before isOpen is asked.
    w->onClickSure();
    frame();
    EXPECT_FALSE(pw->isOpen(WndNameDefine::GUILDESCORT_RESULT_NAME));
}

TEST_F(GuildEscortWndsTest, TheEscortScreenShowsTheCountsTheOwnVansProgressAndHidesTheRunsButtonsWhileItGoes) {
    setNow(2'000'000);
    GuildEscortData& d = Global::use<GuildEscortManager>().data();
    d.p_recved_times = 1;
    d.p_rob_times = 0;
    // The player's own van is number 5 with 45 seconds left. Taken in at 2'000'000, it is due at
    // 2'000'045, and the remaining times below count down to that moment.
    qz_net::g_cargo_return_map_info_s2c map;
    map.self_cargo_id = 5;
    map.self_left_sec = 45;
    map.state = EscortIds::GOING;
    // The data is filled before the window opens, so the first drawing already has the counts and
    // the van.
    d.takeMap(map, 2'000'000);
    openWnd(WndNameDefine::GUILDESCORT_WND_NAME);
    GuildEscortUIWnd* w = Global::use<GuildEscortManager>().m_wnd.get();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Global::use<GuildEscortManager>().p_isInEscort) << "no vans: ready as soon as the window opens";
    EXPECT_EQ(text(w, "sendLb"), "3") << "four a day, one taken";
    EXPECT_TRUE(shown(w, "progress"));
    EXPECT_EQ(text(w, "progress/timeLb"), "00:00:45");
    EXPECT_FALSE(shown(w, "goodsBtn"));
    EXPECT_FALSE(shown(w, "teamBtn"));

    // The progress moves once a second, from the time stored.
    setNow(2'000'015);
    // 15 seconds later 45 - 15 = 30 are left. No new message comes in between, so the window must
    // work the time out from the stored end and the clock.
    w->Update();
    EXPECT_EQ(text(w, "progress/timeLb"), "00:00:30");

    // The van gone: no progress, and the run's buttons come back with the state.
    qz_net::g_cargo_delete_van_s2c gone;
    // The id has to match self_cargo_id above for this to be the player's own van.
    gone.id = 5;
    receive(gone);
    qz_net::g_cargo_update_state_s2c state;
    // Hiding the progress and bringing back the buttons come from two messages: the deleted van
    // ends the progress, the state leaving GOING frees the buttons. The checks follow both.
    state.state = EscortIds::NOGOOD;
    receive(state);
    EXPECT_FALSE(shown(w, "progress"));
    EXPECT_TRUE(shown(w, "goodsBtn"));
}

TEST_F(GuildEscortWndsTest, TheAcceptNoticeNamesItselfAndLeadsOn) {
    openWnd(WndNameDefine::GUILDESCORT_ACCEPT_SUCCESS_NAME);
    GuildEscortAcceptSuccessWnd* w = Global::use<GuildEscortManager>().m_acceptsuccesswnd.get();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w, "goBtn/btnLb"), "Set Off");
    // The handler is called directly; what is checked is that going on closes the notice once a
    // frame has passed.
    w->onClickGo();
    frame();
    EXPECT_FALSE(pw->isOpen(WndNameDefine::GUILDESCORT_ACCEPT_SUCCESS_NAME));
}

} // namespace guild_escort_wnds_test
} // namespace kt
