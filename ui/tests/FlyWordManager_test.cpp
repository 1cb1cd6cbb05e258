// The floating-text service: system tips, server errors, evaluation tips, attribute texts and
// icons flying to the main interface.
#include "ui/tests/FlyTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UISprite.h"
#include "net/NetMsgDispatch.h"
#include "protocol/technology.h"
#include "protocol/vip_turntable.h"
#include "ui/fly/ErrorTips.h"

#include <gtest/gtest.h>

#include <memory>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::Ref;

// Adds nothing to the floating-text set-up, but is the common base of the attribute and
// flying-icon fixtures below.
class FlyWordManagerTest : public FlyTest {};

TEST_F(FlyWordManagerTest, ANewTipReplacesTheOneOnScreenAndATipLivesForItsTweens) {
    FlyWordManager& fly = startedFly();
    fly.showSystemTips("first");
    auto shown = childrenNamed(msgLayer(), "SysgoTips");
    ASSERT_EQ(shown.size(), 1u);
    // A Ref turns false once its object is destroyed, so the test can ask about a tip that is
    // already gone, which a raw pointer would not allow.
    Ref<GameObject> first(shown[0]);

    frames(50);
    // The first tip is 0.5 s old here, well short of its 1.35 s life, so only the new tip can be
    // the reason it disappears.
    fly.showSystemTips("second");
    frame();
    EXPECT_FALSE(first) << "the first tip goes at once";
    shown = childrenNamed(msgLayer(), "SysgoTips");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(rowTexts(shown[0]), std::vector<std::string>{"second"});
    Ref<GameObject> second(shown[0]);

    frames(133); // 1.34 s after it appeared
    EXPECT_TRUE(second);
    frame(); // 1.35 s: the last scale tween ends
    EXPECT_FALSE(second);
    EXPECT_TRUE(fly.m_tipsObjects.empty());
}

TEST_F(FlyWordManagerTest, TipsQueuedBeforeTheTemplateArrivesShowTogetherWithTheNextOne) {
    // Installed and started by hand because startedFly() also runs the frame that delivers the
    // templates, and this test needs the time before it.
    Global::install<FlyWordManager>();
    FlyWordManager& fly = *Global::get<FlyWordManager>();
    fly.start();
    fly.showSystemTips("one");
    // An empty text is not queued: the batch below holds two tips, not three.
    fly.showSystemTips("");
    EXPECT_TRUE(childrenNamed(msgLayer(), "SysgoTips").empty());
    frame(); // the template arrives; the waiting tip stays waiting
    EXPECT_TRUE(childrenNamed(msgLayer(), "SysgoTips").empty());

    fly.showSystemTips("two");
    auto shown = childrenNamed(msgLayer(), "SysgoTips");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(rowTexts(shown[0]), std::vector<std::string>{"one"});
    EXPECT_EQ(rowTexts(shown[1]), std::vector<std::string>{"two"});
    // Tips shown in one batch do not replace or shift each other; both lie at the same place.
    EXPECT_EQ(shown[0]->transform()->localPosition(), shown[1]->transform()->localPosition());
}

TEST_F(FlyWordManagerTest, AManagerThatOutlivedItsSchedulerStartsAgainOnTheNextOne) {
    FlyWordManager& fly = startedFly();
    // The scheduler goes with its game start, and a new one comes; the templates of the old
    // session are gone with it.
    engine::Object::DestroyImmediate(scheduler->gameObject());
    scheduler = engine::GameObject::Create("GameStart")->AddComponent<SchedulerManager>();
    Global::install<SchedulerManager>(scheduler);
    // With the old template dropped, the tip below can only appear if the second start() leads to
    // a new load.
    fly.m_tipsPrefab = AssetObject();
    // The manager's task died with the old scheduler. start() has to notice the dead handle and
    // begin a new task on the scheduler installed now, although this manager was started before.
    ASSERT_FALSE(fly.m_handle.running());

    fly.start();
    EXPECT_TRUE(fly.m_handle.running());
    frame(); // the template arrives again
    fly.showSystemTips("again");
    auto shown = childrenNamed(msgLayer(), "SysgoTips");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(rowTexts(shown[0]), std::vector<std::string>{"again"});
}

TEST_F(FlyWordManagerTest, ATipRowSplitsIntoTextAndResourceIconsAndIsCentred) {
    FlyWordManager& fly = startedFly();
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Each '<' opens a marker that runs to the next '>', and the text after it becomes a label
    // even when empty, hence the two empty labels around a lone "<3>". What follows a second '>'
    // is dropped, as the d in "a<b>c>d". A '<' that is never closed only splits the text, so both
    // halves of "a < b" stay labels.
    const std::vector<Case> cases = {
        {"Gold <3>x100", {"Gold ", "<res_3>", "x100"}},
        {"<3>", {"", "<res_3>", ""}},
        {"<99>lost", {"", "lost"}}, // a type without a row shows no icon
        {"a<b>c>d", {"a", "c"}},    // a marker that is no number shows no icon
        {"a < b", {"a ", " b"}},
    };
    for (const Case& c : cases) {
        fly.showSystemTips(c.text);
        auto shown = childrenNamed(msgLayer(), "SysgoTips");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(rowTexts(shown.back()), c.pieces) << c.text;
        frame();
    }

    fly.showSystemTips("Gold <3>x100");
    GameObject* tip = childrenNamed(msgLayer(), "SysgoTips").back();
    GameObject* pos = tip->findChildExact("pos");
    ASSERT_EQ(pos->childCount(), 3u);
    // The pieces are laid out from the left without gaps: each starts at the summed widths of
    // those before it. That only holds with a left pivot, which the last check covers.
    auto width = [&](size_t i) { return pos->child(i)->findComponent<engine::ui::UIWidget>()->width(); };
    EXPECT_EQ(pos->child(0)->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(pos->child(1)->transform()->localPosition().x, static_cast<float>(width(0)));
    EXPECT_EQ(pos->child(2)->transform()->localPosition().x, static_cast<float>(width(0) + width(1)));
    const int total = width(0) + width(1) + width(2);
    // The parent moves left by half the row. This is integer division, cut towards zero: a row 101
    // wide gives -50, not -50.5.
    EXPECT_EQ(pos->transform()->localPosition().x, static_cast<float>(-total / 2));
    EXPECT_EQ(pos->child(0)->findComponent<engine::ui::UIWidget>()->pivot(), engine::ui::Pivot::Left);
}

TEST_F(FlyWordManagerTest, ServerErrorsShowTheirTextOrOpenTheirPurchaseAndAlwaysEndTheTutorial) {
    FlyWordManager& fly = startedFly();
    std::vector<std::string> opened;
    // Every purchase hook writes down its name and the flag it was called with, so a case can
    // check both which window opened and how. Of the codes below only 10032 passes true.
    auto& h = Services<FlyWordHooks>::get();
    h.openBuyMoneyWnd = [&](bool own) { opened.push_back(std::string("money ") + (own ? "own" : "server")); };
    h.openBuyGoldWnd = [&](bool own) { opened.push_back(std::string("gold ") + (own ? "own" : "server")); };
    h.openBuyPhysicalWnd = [&](bool own) { opened.push_back(std::string("stamina ") + (own ? "own" : "server")); };
    h.openBuyStoneWnd = [&](bool own) { opened.push_back(std::string("stone ") + (own ? "own" : "server")); };
    h.openGetScoreTipWnd = [&](bool own) { opened.push_back(std::string("score ") + (own ? "own" : "server")); };
    h.openBuyChallengeWnd = [&](int32_t t) { opened.push_back("challenge " + std::to_string(t)); };

    struct Case {
        int32_t code;
        std::string opens;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {10032, "money own", ""}, // the purchase wins over the code's text, "Not enough money"
        {10035, "gold server", ""},
        {10036, "stamina server", ""},  {10051, "stone server", ""},
        {10070, "score server", ""},    {10443, "challenge 2", ""},
        {10061, "", "Not enough soul shards"}, {456, "", ""},
    };
    for (const Case& c : cases) {
        opened.clear();
        calls->clear();
        // Each case starts from an empty layer. The clear removes the previous case's tip and the
        // frame lets the destruction finish, so a tip found afterwards belongs to this code.
        fly.clearOnChangeScene();
        frame();
        fly.showSystemError(c.code);
        // The whole list is compared, so a second window opened by the same code would fail the
        // case as well.
        EXPECT_EQ(opened, c.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens}) << c.code;
        auto shown = childrenNamed(msgLayer(), "SysgoTips");
        if (c.tip.empty()) {
            EXPECT_TRUE(shown.empty()) << c.code;
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.code;
            EXPECT_EQ(rowTexts(shown[0]), std::vector<std::string>{c.tip});
        }
        // The tutorial is stopped exactly once per error, even for 456, which opens no window and
        // shows no tip.
        EXPECT_EQ(callsLike("guide.stop").size(), 1u) << c.code;
    }
}

// A feature's error messages registered as one list: each shows its own code's text, and the list
// goes with the connections that hold it.
TEST_F(FlyWordManagerTest, ListedErrorMessagesShowTheirCodesTextWhileTheirRegistrationLasts) {
    startedFly();
    auto d = QZNetLib::NetMsgDispatch::Instance();
    // An empty type is enough here: the registration only needs an address to stand for its owner.
    struct Owner {};
    Owner owner;
    // Held by pointer so that the test can end the registrations at a chosen moment with reset(),
    // while the owner and the dispatcher live on.
    auto subs = std::make_unique<engine::Connections>();
    onErrorTips<qz_net::tech_error_s2c, qz_net::vip_error_s2c>(&owner, *subs);
    EXPECT_EQ(d->handlerCount(qz_net::tech_error_s2c::MSG_ID), 1u);
    EXPECT_EQ(d->handlerCount(qz_net::vip_error_s2c::MSG_ID), 1u);

    // Returns the texts that one message puts on screen. Clearing first and running a frame keeps
    // the tips of an earlier message out of the result; the message is then handled within the
    // dispatch call, so no frame is needed before reading.
    auto shownAfter = [&](const qz_net::base_message& msg) {
        Global::use<FlyWordManager>().clearOnChangeScene();
        frame();
        d->DispatchEvnet(msg);
        std::vector<std::string> texts;
        for (engine::GameObject* tip : childrenNamed(msgLayer(), "SysgoTips")) {
            for (const std::string& t : rowTexts(tip)) {
                texts.push_back(t);
            }
        }
        return texts;
    };
    qz_net::tech_error_s2c tech;
    tech.err_no = 10061;
    qz_net::vip_error_s2c vip;
    vip.err_no = 10101;
    EXPECT_EQ(shownAfter(tech), std::vector<std::string>{"Not enough soul shards"});
    EXPECT_EQ(shownAfter(vip), std::vector<std::string>{"This unit has fallen."});

    subs.reset();
    EXPECT_EQ(d->handlerCount(qz_net::tech_error_s2c::MSG_ID), 0u);
    // The manager still runs, so the missing tip comes from the lost registration and not from a
    // stopped service.
    EXPECT_TRUE(shownAfter(tech).empty());
}

// Frames of 0.1 s, after which the index of the frame at which each attribute text started.
class AttrSpacing : public FlyWordManagerTest {
protected:
    std::vector<int> startFrames;
    size_t seen = 0;
    // A start is noticed by the object list growing beyond what was already seen; the inner loop
    // would record two starts in one frame as the same index twice. Since `seen` never goes down,
    // the count is only right while no text leaves the list. The tests that read startFrames stay
    // below the 2.2 s a text lives: their longest run is 11 frames, or 1.1 s.
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            frame(100);
            ++clock;
            FlyWordManager& fly = *Global::get<FlyWordManager>();
            while (fly.m_attrsObjects.size() > seen) {
                ++seen;
                startFrames.push_back(clock);
            }
        }
    }
    int clock = 0;
};

TEST_F(AttrSpacing, ChangesQueuedTogetherStartOnTheNextFrameThenEvery0_4Seconds) {
    FlyWordManager& fly = startedFly();
    for (int v : {1, 2, 3}) {
        fly.showAttrTips(3902, v, 0, 0, true);
    }
    runFrames(10);
    // 0.4 s is four frames of 0.1 s, so the starts are 1, 1 + 4 and 5 + 4.
    EXPECT_EQ(startFrames, (std::vector<int>{1, 5, 9}));
}

TEST_F(AttrSpacing, ANewChangeLetsTheFirstWaitingOneStartOnTheNextFrame) {
    FlyWordManager& fly = startedFly();
    for (int v : {1, 2, 3}) {
        fly.showAttrTips(3902, v, 0, 0, true);
    }
    runFrames(1);
    fly.showAttrTips(3902, 4, 0, 0, true);
    runFrames(10);
    // The second text was due on frame 5, but the new change ends the running wait and it starts
    // on frame 2. From there the usual four frames apply again: 6, then 10 for the change added
    // last.
    EXPECT_EQ(startFrames, (std::vector<int>{1, 2, 6, 10}));
}

TEST_F(AttrSpacing, FightingForceTextsWaitLongerAndAZeroChangeIsDropped) {
    FlyWordManager& fly = startedFly();
    fly.showAttrTips(AttrKeyDefine::ATTR_FIGHTFORCE, 0, 0, 0, true);
    fly.showAttrTips(3902, 5, 0, 0, true);
    runFrames(6);
    EXPECT_EQ(startFrames, (std::vector<int>{5})) << "the dropped change still costs the spacing";

    fly.destoryAllattrFly();
    startFrames.clear();
    // The list was just emptied, so the seen count has to return to 0 with it; otherwise the next
    // texts would not be recorded until the list outgrew the old count.
    seen = 0;
    clock = 0;
    fly.showAttrTips(AttrKeyDefine::ATTR_FIGHTFORCE, 120, 0, 0, true);
    fly.showAttrTips(3902, 5, 0, 0, true);
    runFrames(8);
    // The first text starts on frame 1, at 0.1 s, so the second is due at 0.65 s. Frame 6 ends at
    // 0.6 s, too early, and frame 7 is the first one past it.
    EXPECT_EQ(startFrames, (std::vector<int>{1, 7})) << "0.55 s after a fighting-force text";

    GameObject* ff = fly.m_attrsObjects.front().get();
    ASSERT_TRUE(ff);
    // A fighting-force text is drawn by the child label "BmpLabel"; the object's own label is
    // switched off so that the two do not show together.
    EXPECT_FALSE(ff->findComponent<engine::ui::UILabel>()->enabled());
    GameObject* bmp = ff->findChildExact("BmpLabel");
    EXPECT_TRUE(bmp->activeSelf());
    EXPECT_EQ(bmp->findComponent<engine::ui::UILabel>()->text(), "!+120");
}

TEST_F(AttrSpacing, AttackCooldownChangesAreIgnoredAndOnlyNegativeNonTimeChangesTurnRed) {
    FlyWordManager& fly = startedFly();
    fly.showAttrTips(AttrKeyDefine::ATTR_ATTACK_INITCD, 5, 0, 0, true);
    EXPECT_TRUE(fly.m_attrsList.empty());
    // The same key is queued when the last argument is false. That flag also selects the wording:
    // the text below comes from getAttrEffectStr, while the two changes passed with true use
    // getAttrChangeStr.
    fly.showAttrTips(AttrKeyDefine::ATTR_ATTACK_INITCD, 5, 0, 0, false);
    fly.showAttrTips(3928, -1500, 0, 0, true); // a time attribute
    fly.showAttrTips(3902, -7, 10, 20, true);
    EXPECT_EQ(fly.m_attrsList.size(), 3u);
    // The hooks are set after the changes were queued and still shape all three texts, because a
    // text is worded when it starts and not when it is queued.
    Services<FlyWordHooks>::get().getAttrChangeStr = [](int32_t k, int64_t v) {
        return "change " + std::to_string(k) + " " + std::to_string(v);
    };
    Services<FlyWordHooks>::get().getAttrEffectStr = [](int32_t k, int64_t v) {
        return "effect " + std::to_string(k) + " " + std::to_string(v);
    };
    Services<FlyWordHooks>::get().isTimeAttrKey = [](int32_t k) { return k == 3928; };
    // Nine frames are just enough for three texts, which start on frames 1, 5 and 9.
    runFrames(9);
    ASSERT_EQ(fly.m_attrsObjects.size(), 3u);
    auto label = [&](size_t i) { return fly.m_attrsObjects[i]->findComponent<engine::ui::UILabel>(); };
    const engine::Color templateColour(0.52f, 0.73f, 0.35f, 1.0f);
    EXPECT_EQ(label(0)->text(), "effect 3930 5");
    EXPECT_EQ(label(1)->text(), "change 3928 -1500");
    // The value is negative, but the key counts as a time attribute, so the template's colour
    // stays. The -7 of 3902 below has no such exemption and gets the warning colour.
    EXPECT_EQ(label(1)->color(), templateColour);
    EXPECT_EQ(label(2)->text(), "change 3902 -7");
    EXPECT_EQ(label(2)->color(), ColorDefine::UnFinishConditionColor);
    EXPECT_EQ(fly.m_attrsObjects[2]->transform()->localPosition().x, 10.0f);
}

TEST_F(AttrSpacing, AnAttributeTextRisesAndGoesAfter2_2Seconds) {
    FlyWordManager& fly = startedFly();
    fly.showAttrTips(3902, 3, 0, 50, true);
    runFrames(1);
    Ref<GameObject> text(fly.m_attrsObjects.at(0).get());
    // The text started on the previous frame, so this brings it to 2.1 s, the last frame on which
    // it must still exist.
    runFrames(21);
    ASSERT_TRUE(text);
    EXPECT_GT(text->transform()->localPosition().y, 50.0f);
    runFrames(1);
    EXPECT_FALSE(text);
    EXPECT_TRUE(fly.m_attrsObjects.empty());
}

class FlyingIcons : public FlyWordManagerTest {
protected:
    void SetUp() override {
        FlyWordManagerTest::SetUp();
        target = GameObject::Create("BagButton");
        // Away from the origin where the icons start, so that they have a distance to fly.
        target->transform()->setPosition({0.5f, 0.5f, 0.0f});
        // With hasTarget off this answers null, as when the main interface has no place for the
        // item to fly to.
        Services<FlyWordHooks>::get().getTargetTransformByItemid = [this](int32_t) {
            return hasTarget && target ? target->transform() : nullptr;
        };
        Services<FlyWordHooks>::get().flyResCallBack = [this](int32_t id) { pulses.push_back(id); };
        Services<FlyWordHooks>::get().getIconPath = [](int32_t id) { return "item_" + std::to_string(id); };
    }
    size_t iconsOnLayer() { return childrenNamed(msgLayer(), "FlyResTips").size(); }

    Ref<GameObject> target;
    bool hasTarget = true;
    std::vector<int32_t> pulses;
};

TEST_F(FlyingIcons, AResourceFliesAsFourIconsAnItemAsOneThatCallsBack) {
    FlyWordManager& fly = startedFly();
    std::vector<int32_t> arrived;
    fly.FlyitemSp(
        ItemFlyVo(ResourceTypeDefine::GOLD, engine::Vector3::zero(), [&](int32_t id) { arrived.push_back(id); }));
    // A resource is expanded into four queue entries, and its callback is left off all of them, so
    // the caller is not told four times. An id of 31 or more is an item here: it stays one entry
    // and keeps its callback, making five in all.
    ASSERT_EQ(fly.m_residList.size(), 4u);
    for (auto& vo : fly.m_residList) {
        EXPECT_FALSE(vo.p_callBack);
    }
    fly.FlyitemSp(std::vector<ItemFlyVo>{ItemFlyVo(300044, {}, [&](int32_t id) { arrived.push_back(id); })});
    EXPECT_EQ(fly.m_residList.size(), 5u);

    frames(2); // "FlyResTips" is asked for and arrives
    // Long enough for all five icons to start and too short for the first to land, so the layer
    // holds the complete set.
    runFor(0.7);
    EXPECT_EQ(iconsOnLayer(), 5u) << "one icon every 0.1 s";
    GameObject* gold = childrenNamed(msgLayer(), "FlyResTips").front();
    EXPECT_TRUE(gold->findChildExact("resSp")->activeSelf());
    EXPECT_EQ(gold->findChildExact("resSp")->findComponent<engine::ui::UISprite>()->spriteName(), "res_4");
    GameObject* item = childrenNamed(msgLayer(), "FlyResTips").back();
    EXPECT_EQ(item->findChildExact("itemSp")->findComponent<engine::ui::UISprite>()->spriteName(), "item_300044");

    runFor(2.0);
    EXPECT_EQ(iconsOnLayer(), 0u);
    EXPECT_EQ(arrived, std::vector<int32_t>{300044});
    // The interface is pulsed once for every icon that lands, resources included, in the order
    // they were queued. Only the item's own callback is called, which is why `arrived` holds a
    // single id.
    EXPECT_EQ(pulses, (std::vector<int32_t>{4, 4, 4, 4, 300044}));
    // Once the last icon has landed the service gives the template back and forgets its effect, so
    // nothing stays loaded between flights.
    EXPECT_FALSE(fly.m_resPrefab);
    EXPECT_GE(std::count(assets->releasedNames.begin(), assets->releasedNames.end(),
                         PathManager::getUIPrefabPath("FlyResTips")),
              1);
    EXPECT_EQ(fly.m_uiffectKey, 0);
    EXPECT_FALSE(fly.m_effectGo);
}

TEST_F(FlyingIcons, IconsWithoutATargetWaitAndOpeningAWindowDestroysThem) {
    FlyWordManager& fly = startedFly();
    hasTarget = false;
    fly.FlyitemSp(ItemFlyVo(ResourceTypeDefine::MONEY, {}, nullptr));
    runFor(0.5);
    EXPECT_EQ(iconsOnLayer(), 0u);
    // An entry without a target is kept and tried again later, so none of the four is lost in half
    // a second.
    EXPECT_EQ(fly.m_residList.size(), 4u);

    hasTarget = true;
    runFor(0.15);
    const size_t flying = iconsOnLayer();
    // The number in flight depends on where in the 0.1 s spacing the target appeared, so only a
    // lower bound is checked.
    EXPECT_GE(flying, 1u);

    registerWnd("GuideWnd");
    openShown("GuideWnd");
    EXPECT_GE(iconsOnLayer(), flying) << "the tutorial window leaves them";

    registerWnd("ItemWnd");
    openShown("ItemWnd");
    // Any icon still flying goes together with the waiting entries and the template, so no later
    // frame can start another icon over the opened window.
    EXPECT_EQ(iconsOnLayer(), 0u);
    EXPECT_TRUE(fly.m_residList.empty());
    EXPECT_FALSE(fly.m_resPrefab);
    EXPECT_FALSE(fly.m_isloadingresPrefab);
    EXPECT_GE(std::count(assets->releasedNames.begin(), assets->releasedNames.end(),
                         PathManager::getUIPrefabPath("FlyResTips")),
              1);
}

TEST_F(FlyWordManagerTest, EvaluationTipsWaitForTheBattleAndShowLowerOnTheScreen) {
    // A fixed screen size makes the expected height exact: 1080 * 3 / 8 = 405.
    engine::ui::Screen::setSize(1920, 1080);
    FlyWordManager& fly = startedFly();
    bool inBattle = true;
    Services<FlyWordHooks>::get().isInbattleScene = [&] { return inBattle; };
    fly.showEvaluateTip("well fought");
    EXPECT_TRUE(childrenNamed(msgLayer(), "SysgoTips").empty());

    inBattle = false;
    fly.clearOnChangeScene(); // the queue of typed tips survives a scene clear
    // The end of the scene change is what shows the waiting tips; leaving the battle alone does
    // not.
    fly.addOnChangeSceneFin();
    auto shown = childrenNamed(msgLayer(), "SysgoTips");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(rowTexts(shown[0]), std::vector<std::string>{"well fought"});
    EXPECT_EQ(shown[0]->transform()->localPosition().y, 1080.0f * 3 / 8);
}

TEST_F(FlyWordManagerTest, ASceneClearRemovesEverythingButTheWaitingTypedTips) {
    FlyWordManager& fly = startedFly();
    fly.showSystemTips("tip");
    fly.showAttrTips(3902, 1, 0, 0, true);
    // This frame turns the queued change into a text on the layer, so the clear has a live object
    // to remove as well as the tip.
    frame();
    EXPECT_FALSE(fly.m_attrsObjects.empty());
    fly.clearOnChangeScene();
    // Destroyed objects are gone from the layer after a frame at the latest, so the checks follow
    // one.
    frame();
    EXPECT_TRUE(childrenNamed(msgLayer(), "SysgoTips").empty());
    EXPECT_TRUE(childrenNamed(msgLayer(), "FlyAttrsTips").empty());
    EXPECT_TRUE(fly.m_attrsList.empty());
}

} // namespace
} // namespace kt::testing
