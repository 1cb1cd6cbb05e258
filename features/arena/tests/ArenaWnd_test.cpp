// The arena's main window on the layout the arena ships (content/Prefabs/UI/Arena/ArenaWnd):
// opened by the rivals' arrival, it shows the rank or the off-ladder text with the rank's reward,
// the challenges left with their sign, the rival cards of the group shown, the fight force as it
// changes, and points the tutorial at a shown card's button.
#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaWnd.h"
#include "features/arena/Feature.h"
#include "features/player/tests/GuideTargetCases.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/WidgetRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace arena_wnd_test {
namespace {

// Five free challenges a day are the base of the count left, and one reward row covers ranks 1 to
// 10. The money there is an amount per lord level, while the other rewards are shown as they
// stand.
constexpr const char* ARENA_WND_TABLES = R"({
  "arena_common_proto": {"1": {"freetimes": 5}},
  "arena_day_reward_proto": {"1": {"rankarea": [1, 10], "goldnum": 50, "honornum": 20, "moneynum": 100}}
})";

// The fight force is 1000 plus the id, so a card's number tells which rival it shows: id 1 gives
// 1001. The id is set on both the rival and its role, as the message carries it twice.
qz_net::arena_rival groupRival(int64_t id, int32_t rank, const std::string& name) {
    qz_net::arena_rival r;
    r.roleid = id;
    r.rank = rank;
    r.fightforce = 1000 + id;
    r.role.roleid = id;
    r.role.rolename = name;
    return r;
}

class ArenaWndTest : public testing::PlayerTest {
protected:
    // The tables and the component registrations have to be done before the layout is parsed and
    // the window opens: the prefab reader must know the badge's components by then, and the window
    // reads its reward and free count from the tables.
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(ARENA_WND_TABLES);
        Global::install<ArenaManager>();
        registerArenaWindows();
        // The layout's badge carries a sprite animation and an effect, known to prefabs as the
        // launcher registers them.
        registerWidgetComponents();
        registerUIEffectComponents();
        const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(ArenaManager::WND);
        ASSERT_FALSE(paths.empty());
        auto parsed = testing::uiLayout("Arena", "ArenaWnd");
        ASSERT_TRUE(parsed) << parsed.error().message;
        assets->templates[paths[0]] = *parsed;
        for (size_t k = 1; k < paths.size(); ++k) {
            assets->templates[paths[k]] = engine::PrefabIO::blank(paths[k]);
        }
    }
    ArenaManager& arena() { return Global::use<ArenaManager>(); }
    // The message carries two arrays, and a group takes the entry at the same index from each.
    // Group 0 is first[0] with second[0]; a missing entry just means one card fewer. The result is
    // null if the window has not opened within ten frames.
    ArenaWnd* openWith(std::vector<qz_net::arena_rival> first, std::vector<qz_net::arena_rival> second = {}) {
        qz_net::arena_rivals_s2c m;
        m.first_rival = std::move(first);
        m.second_rival = std::move(second);
        receive(m);
        for (int i = 0; i < 10 && !arena().m_wnd; ++i) {
            frame();
        }
        return arena().m_wnd.get();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
        // The placeholder separates a label that was not found from one that is empty.
        return lb ? lb->text() : std::string("<none>");
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
        return go && go->activeInHierarchy();
    }
    // Uses each card's own active flag, so a hidden parent does not make the cards read as hidden.
    // A cell that was not created counts as hidden too.
    static std::vector<bool> cardsShown(ArenaWnd& w) {
        std::vector<bool> out;
        for (const auto& c : w.m_challengeCells) {
            out.push_back(c && c->gameObject()->activeSelf());
        }
        return out;
    }
};

TEST(ArenaLayoutTest, TheLayoutHoldsWhatTheWindowFinds) {
    auto parsed = testing::uiLayout("Arena", "ArenaWnd");
    ASSERT_TRUE(parsed) << parsed.error().message;
    for (const char* p : {"top",
                          "rank/badge",
                          "rank/captionLb",
                          "rank/rankLb",
                          "rank/offLb",
                          "reward/captionLb",
                          "reward/stoneIcon",
                          "reward/stoneLb",
                          "reward/honourIcon",
                          "reward/honourLb",
                          "reward/moneyIcon",
                          "reward/moneyLb",
                          "fight/fightBg",
                          "fight/fightLb",
                          "rivals",
                          "rivalCellTmpl/head",
                          "rivalCellTmpl/nameLb",
                          "rivalCellTmpl/rankCaptionLb",
                          "rivalCellTmpl/rankLb",
                          "rivalCellTmpl/fightIcon",
                          "rivalCellTmpl/fightLb",
                          "rivalCellTmpl/changebtn/btnLb",
                          "bottom/leftCaptionLb",
                          "bottom/leftLb",
                          "bottom/buyBtn/btnLb",
                          "bottom/changeBtn",
                          "skill/tipLb",
                          "skill/content/skill_0",
                          "skill/content/skill_9",
                          "skill/setBtn/btnLb",
                          "buttons/ruleBtn/btnLb",
                          "buttons/shopBtn/btnLb",
                          "buttons/recordBtn/btnLb",
                          "buttons/recordBtn/tipSp",
                          "buttons/rankBtn/btnLb",
                          "buttons/topRankBtn",
                          "buttons/topRankBtn/tipSp"}) {
        // Each missing node is reported by path and the loop goes on, so one run lists all that
        // the layout lacks.
        EXPECT_TRUE((*parsed)->findChildExact(p)) << "ArenaWnd lacks " << p;
    }
}

TEST_F(ArenaWndTest, TheRankBadgeTurnsThroughItsFramesOnceAfterAMomentAndThenGlows) {
    auto& effects = Global::use<UIParticleEffectManager>();
    // The atlas is registered before the window opens, so the badge finds its three frames by name
    // when its animation starts.
    auto atlas = std::make_shared<engine::ui::UIAtlas>("Common");
    for (const char* n : {"jingjichang_paiming_1", "jingjichang_paiming_2", "jingjichang_paiming_3"}) {
        atlas->addSprite({n, 160, 120});
    }
    engine::ui::UIAtlas::registerAtlas(atlas);
    ArenaWnd* w = openWith({groupRival(1, 3, "One")});
    ASSERT_TRUE(w);
    engine::GameObject* badge = w->gameObject()->findChildExact("rank/badge");
    ASSERT_TRUE(badge);
    auto* sprite = badge->GetComponent<engine::ui::UISprite>();
    auto* anim = badge->GetComponent<QVSpriteAnimation>();
    auto* glow = badge->GetComponent<UIEffect>();
    ASSERT_TRUE(sprite && anim && glow);
    // Glowing needs both an effect that was made, with a key other than 0, and one that is not
    // hidden. Checking the hidden state alone would ask the manager about key 0.
    const auto glowing = [&] { return glow->effectKey != 0 && !effects.isHide(glow->effectKey); };
    // Still for the first moment.
    frames(2, 20);
    // After two short frames the badge must still wait on its first sprite, which shows that the
    // turn starts after a delay and not with the window.
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(sprite->spriteName(), "jingjichang_paiming_1");
    EXPECT_FALSE(glowing());
    // Then once through, stopping on the last frame, and the glow only at the end.
    std::vector<std::string> seen;
    // Steps until the glow appears, for at most 60 frames, and notes a sprite name only when it
    // changes. Each picture is thus listed once however many frames it lasts, and a second turn
    // would show as a further "jingjichang_paiming_1".
    for (int i = 0; i < 60 && !glowing(); ++i) {
        frame(20);
        if (seen.empty() || seen.back() != sprite->spriteName()) {
            seen.push_back(sprite->spriteName());
        }
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"jingjichang_paiming_1", "jingjichang_paiming_2", "jingjichang_paiming_3"}));
    // The loop also ends when its frames run out, so the glow is asked for again here: without it
    // the turn would be complete but the end state wrong.
    EXPECT_TRUE(glowing());
    EXPECT_FALSE(anim->isPlaying());
    // Twenty more frames show that the badge rests on its last picture and does not start over.
    frames(20, 20);
    EXPECT_EQ(sprite->spriteName(), "jingjichang_paiming_3");
    // The atlas registry is static and outlives the window and the fixture, so it is emptied to
    // keep these sprites out of later tests.
    engine::ui::UIAtlas::unregisterAll();
}

TEST_F(ArenaWndTest, OffTheLadderTheWindowShowsTheOffText_TheRivalsOfTheGroupAndASignedCount) {
    // Six challenges used and none bought against five free ones: 5 + 0 - 6 = -1. The count is
    // expected with its sign and not cut off at 0.
    arena().data().updatetimes(0, 6);
    ArenaWnd* w = openWith({groupRival(1, 3, "[ff0000]Red[-]"), groupRival(2, 4, "Two")}, {groupRival(3, 5, "Three")});
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_FALSE(shown(root, "rank/rankLb"));
    EXPECT_TRUE(shown(root, "rank/offLb"));
    EXPECT_EQ(text(root, "rank/offLb"), "Unranked");
    // Without a rank no reward row applies, so the whole reward block is hidden rather than filled
    // with zeros.
    EXPECT_FALSE(shown(root, "reward"));
    EXPECT_EQ(text(root, "bottom/leftLb"), "-1");
    // Group 0 holds the first rival of each array: two cards, the others hidden.
    ASSERT_EQ(w->m_challengeCells.size(), 4u);
    // The window has four cards whatever the group's size; those beyond the group's rivals are
    // switched off, not removed.
    EXPECT_EQ(cardsShown(*w), (std::vector<bool>{true, true, false, false}));
    engine::GameObject* first = w->m_challengeCells[0]->gameObject();
    EXPECT_EQ(text(first, "rankLb"), "3");
    EXPECT_EQ(text(first, "fightLb"), "1001");
    // A rival's name is shown as written, not as colour markup.
    EXPECT_NE(text(first, "nameLb"), "[ff0000]Red[-]");
    EXPECT_NE(text(first, "nameLb").find("Red"), std::string::npos);
    // The second card holds "Three", the first entry of the second array. "Two" is second in its
    // own array and waits for the next group.
    EXPECT_EQ(text(w->m_challengeCells[1]->gameObject(), "nameLb"), "Three");
    // The tutorial points at a shown card's button only, asking the open window by card index.
    features::arena::installGuideTargets();
    // Targets are named by card number starting from 1, so "1" is cell 0. Card 3 exists but is
    // hidden, 0 and 5 lie outside the four cards, and "first" is not a number; each of these must
    // give no target.
    testing::expectGuideTargets(GuideTargets::AreaType::ARENA_CHALLENGE,
                                {{"1", first->findChildExact("changebtn")},
                                 {"2", w->m_challengeCells[1]->gameObject()->findChildExact("changebtn")},
                                 {"3", nullptr},
                                 {"0", nullptr},
                                 {"5", nullptr},
                                 {"first", nullptr}});
}

TEST_F(ArenaWndTest, RankRewardAndFightForceRefillAsTheyChange) {
    // The level enters the money reward: 35 times the table's 100 gives the 3500 expected below,
    // while the 50 stones do not depend on it.
    setLordLevel(35);
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_FIGHTFORCE, int64_t{4200});
    ArenaWnd* w = openWith({groupRival(1, 3, "One")});
    ASSERT_TRUE(w);
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "fight/fightLb"), "4200");
    qz_net::arena_cur_rank_update_s2c rank;
    // Rank 7 falls into the reward area from 1 to 10, so the one message has to bring up both the
    // rank and the reward block, which stay hidden off the ladder.
    rank.cur_rank = 7;
    receive(rank);
    EXPECT_TRUE(shown(root, "rank/rankLb"));
    EXPECT_EQ(text(root, "rank/rankLb"), "7");
    EXPECT_TRUE(shown(root, "reward"));
    EXPECT_EQ(text(root, "reward/stoneLb"), "50");
    EXPECT_EQ(text(root, "reward/moneyLb"), "3500");
    qz_net::arena_times_update_s2c times;
    times.challenge_times = 2;
    times.buy_times = 1;
    receive(times);
    // Five free plus one bought minus two used leaves 4.
    EXPECT_EQ(text(root, "bottom/leftLb"), "4");
    Global::use<MainCharManager>().getMainCharData()->update(AttrKeyDefine::ATTR_FIGHTFORCE, int64_t{5000});
    EXPECT_EQ(text(root, "fight/fightLb"), "5000");
    // Closed, the listener goes with the window.
    w->onClickClose();
    for (int i = 0; i < 5 && arena().m_wnd; ++i) {
        frame();
    }
    EXPECT_FALSE(arena().m_wnd);
    // Nothing is compared after this change: the point is that it runs through with the window
    // gone, which it could not be relied on to do if the window were still listening.
    Global::use<MainCharManager>().getMainCharData()->update(AttrKeyDefine::ATTR_FIGHTFORCE, int64_t{6000});
}

TEST_F(ArenaWndTest, ChangingRivalsShowsTheNextGroupOrKeepsTheLastUntilNewOnesCome) {
    ArenaWnd* w = openWith({groupRival(1, 3, "One"), groupRival(2, 4, "Two")});
    ASSERT_TRUE(w);
    auto* changeBtn = w->gameObject()->findChildExact("bottom/changeBtn");
    // Both rivals came in the first array, so they form two groups of one card. The first change
    // only moves on to group 1, which is already held locally.
    click(changeBtn);
    EXPECT_EQ(text(w->m_challengeCells[0]->gameObject(), "nameLb"), "Two");
    const size_t from = testing::CoreTest::logText().size();
    // No group is left now, so this click asks the server for rivals. The log position taken
    // before it ties the request to this click and not to the one before.
    click(changeBtn);
    EXPECT_NE(testing::CoreTest::logText().find("arena_refresh_rivals_c2s is not sent", from), std::string::npos);
    // The data has no group to show any more, yet the card stays up with "Two": the window keeps
    // its last cards until an answer comes instead of going blank.
    EXPECT_EQ(arena().data().getShowChallengeInfo(), nullptr);
    EXPECT_EQ(cardsShown(*w), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(text(w->m_challengeCells[0]->gameObject(), "nameLb"), "Two");
    qz_net::arena_rivals_update_s2c fresh;
    // Fresh rivals start again from the first group, so "Eight" replaces the kept card although
    // the window had moved past the groups of the old list.
    fresh.first_rival = {groupRival(8, 1, "Eight")};
    receive(fresh);
    EXPECT_EQ(text(w->m_challengeCells[0]->gameObject(), "nameLb"), "Eight");
}

TEST_F(ArenaWndTest, AnEmptyRivalReplyOpensTheWindowWithNoCard) {
    ArenaWnd* w = openWith({});
    ASSERT_TRUE(w);
    // The reply itself opens the window, not its contents, so the four cells exist and are all
    // switched off.
    EXPECT_EQ(cardsShown(*w), (std::vector<bool>{false, false, false, false}));
    // Card 1 exists but is hidden, so the tutorial gets no button to point at, even when it asks
    // the window directly.
    EXPECT_EQ(w->getGuideWidget(1), nullptr);
}

} // namespace
} // namespace arena_wnd_test
} // namespace kt
