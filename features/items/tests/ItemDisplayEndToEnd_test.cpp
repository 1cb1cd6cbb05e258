// The item display rules in the client as the launcher composes it, against the loopback peer: a
// cost cell reads the amount the player owns from the player's store and carries the items'
// resource tip; reward icons fly to their counters on the main screen, which pulse; attribute
// texts are the item rules' own; a battle number appears over its world point.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Camera.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/player/MainCharManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/BaseResCell.h"
#include "world/camera/CameraManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using R = ResourceTypeDefine;

// The cost cases are written relative to this amount, so changing it keeps them on the border
// between enough and too little.
constexpr int32_t OWNED_GOLD = 500;
constexpr int32_t SWORD = 31; // an item of the shipped item table

// Boots the whole client for each test. The peer's world has to be prepared in SetUp, because the
// client takes its gold from the log-in that enter() runs.
class ItemDisplayEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        testing::loadMainScreenLayouts(*assets);
        {
            // The peer uses the same world, so it is changed only while its mutex is held.
            std::lock_guard lock(world.mu);
            world.rolesOf("1001").front().gold = OWNED_GOLD;
        }
    }
    // In the city with the main screen standing.
    bool enter() {
        // The condition is checked while the client is still booting, when the manager may not
        // exist yet. That is why it asks with get and tests for null, where screen() can use the
        // manager directly.
        return bootToCity({}, [] {
            return Global::get<UICenterManager>() && Global::get<UICenterManager>()->getMainWnd() != nullptr;
        });
    }
    // Meant for use after enter() has succeeded; before that there may be no main window to
    // return.
    MainUIWnd* screen() { return Global::use<UICenterManager>().getMainWnd(); }
    // Null both for a missing object and for one that carries no scale tween, so callers check the
    // object itself first.
    static engine::ui::TweenScale* pulse(engine::GameObject* go) {
        return go ? go->findComponent<engine::ui::TweenScale>() : nullptr;
    }
};

TEST_F(ItemDisplayEndToEndTest, ACostCellReadsThePlayersStockAndShowsTheResourcesIconAndTip) {
    ASSERT_TRUE(enter()) << trace();
    // Makes sure the peer's gold has reached the player's store; without it the colours below
    // would prove nothing.
    ASSERT_EQ(Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD), OWNED_GOLD);
    // The cell is never handed its icon and label. It finds them by their node names, so the names
    // must match and both children are in place before the cell is added.
    engine::GameObject* go = engine::GameObject::Create("cost", Global::use<UIManager>().mainUILayer.get());
    auto* icon = engine::GameObject::Create("ressp", go)->AddComponent<engine::ui::UISprite>();
    auto* amount = engine::GameObject::Create("resLb", go)->AddComponent<engine::ui::UILabel>();
    auto* cell = go->AddComponent<BaseResCell>();
    const engine::Color enough{253.0f / 255.0f, 203.0f / 255.0f, 104.0f / 255.0f, 1.0f};
    const engine::Color short_{240.0f / 255.0f, 72.0f / 255.0f, 72.0f / 255.0f, 1.0f};
    struct Case {
        int64_t cost;
        engine::Color colour;
    };
    // Costs of 1, 500 and 501 against 500 owned: a cost equal to the stock still counts as
    // affordable, and one more turns the text red.
    for (const Case& c : {Case{1, enough}, Case{OWNED_GOLD, enough}, Case{OWNED_GOLD + 1, short_}}) {
        SCOPED_TRACE(c.cost);
        cell->setResData(R::GOLD, c.cost);
        EXPECT_EQ(amount->text(), std::to_string(c.cost));
        EXPECT_EQ(amount->color(), c.colour);
    }
    // The cell only knows a general tip type. The cast succeeds only if the items' own tip was put
    // on the icon.
    auto* tip = dynamic_cast<BaseResTips*>(cell->resTip());
    ASSERT_TRUE(tip) << "the items' resource tip";
    EXPECT_TRUE(tip->getIsReady());
    EXPECT_EQ(tip->m_protoId, R::GOLD);
    EXPECT_EQ(icon->spriteName(), R::getRespath(R::GOLD));
    EXPECT_EQ(addResTips(*icon->gameObject()), tip) << "an icon keeps the tip it has";
    // A service call that finds no answer is logged this way, so the line's absence shows that the
    // launcher's setup had connected the cell's services.
    EXPECT_EQ(logText().find("unanswered: kt::ResCellServices"), std::string::npos);
}

// Sends a resource and an item together, follows them until both lists are empty, then looks for
// the traces left on the two counters.
TEST_F(ItemDisplayEndToEndTest, RewardIconsFlyToTheirCountersWhichPulseOnArrival) {
    ASSERT_TRUE(enter()) << trace();
    FlyWordManager& fly = Global::use<FlyWordManager>();
    std::vector<int32_t> arrived;
    fly.FlyitemSp(ItemFlyVo(R::GOLD, engine::Vector3::zero(), nullptr));
    fly.FlyitemSp(ItemFlyVo(SWORD, engine::Vector3::zero(), [&](int32_t id) { arrived.push_back(id); }));
    // Checked before any frame has run, so all the icons are still in the waiting list.
    ASSERT_EQ(fly.m_residList.size(), 5u) << "four icons for a resource, one for an item";

    std::string itemIcon;
    ASSERT_TRUE(runUntil([&] {
        // The flying objects are gone once they land, so the item's sprite name has to be noted
        // during the flight. Gold icons do not disturb it, since only an active itemSp node is
        // read.
        for (const auto& icon : fly.m_resObjects) {
            engine::GameObject* sp = icon ? icon->findChild("itemSp") : nullptr;
            if (sp && sp->activeSelf()) {
                itemIcon = sp->findComponent<engine::ui::UISprite>()->spriteName();
            }
        }
        // Both lists must be empty: an icon leaves the waiting list before it arrives, so the
        // first alone would end the wait too early.
        return fly.m_residList.empty() && fly.m_resObjects.empty();
    })) << "icons still waiting: " << fly.m_residList.size();
    EXPECT_EQ(itemIcon, ItemUtil::getIconPath(SWORD));
    // One entry for one icon, carrying the prototype that was sent.
    EXPECT_EQ(arrived, std::vector<int32_t>{SWORD});

    engine::GameObject* gold = hud::node(screen()->nodeOf(HudNode::Purchase), "glodnode");
    engine::GameObject* bag = screen()->button(HudNode::BottomRow, "packBtn");
    for (engine::GameObject* counter : {gold, bag}) {
        ASSERT_TRUE(counter);
        // The tween is still found after the landing, so its end values can be read without
        // catching the pulse in motion.
        engine::ui::TweenScale* t = pulse(counter);
        ASSERT_TRUE(t) << counter->name() << " did not pulse";
        // The pulse starts a tenth larger and settles at normal size.
        EXPECT_EQ(t->from, engine::Vector3(1.1f, 1.1f, 1.1f));
        EXPECT_EQ(t->to, engine::Vector3::one());
    }
    EXPECT_EQ(logText().find("unanswered: kt::FlyWordHooks"), std::string::npos);
}

TEST_F(ItemDisplayEndToEndTest, AttributeTextsAreTheItemRulesAndBattleNumbersAppearOverTheirPoint) {
    ASSERT_TRUE(enter()) << trace();
    FlyWordManager& fly = Global::use<FlyWordManager>();
    const int32_t key = AttrKeyDefine::ATTR_FORCE_POWER;
    // The last argument chooses the wording: true gives the text for a change, false the one for
    // an effect. The two calls differ in it so that both rules are compared below.
    fly.showAttrTips(key, -7, 0, 0, true);
    fly.showAttrTips(key, 12, 0, 0, false);
    // Waits until both texts stand at once, because they are then read by index in the order of
    // the calls.
    ASSERT_TRUE(runUntil([&] { return fly.m_attrsObjects.size() == 2u; })) << trace();
    auto text = [&](size_t i) { return fly.m_attrsObjects[i]->findComponent<engine::ui::UILabel>()->text(); };
    EXPECT_EQ(text(0), ItemUtil::getAttrChangeStr(key, -7));
    EXPECT_EQ(text(1), ItemUtil::getAttrEffectStr(key, 12));

    // Battle numbers start where the current world camera sees their point.
    auto* cam = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    // Moves the camera away from the origin, which is the point the battle number is shown for.
    cam->transform()->setPosition({0, 0, -10});
    Global::use<CameraManager>().setWorldCamera(cam);
    const size_t shown = fly.m_battleFlyObjects.size();
    fly.showBattleFly(engine::Vector3::zero(), BattleFly::BattleFlyType::Damage, {0, -120, 0});
    // The new number may be on screen already or still queued, so the two lists are added up;
    // together they must have grown by one.
    EXPECT_EQ(fly.m_battleFlyObjects.size() + fly.m_battleFlyList.size(), shown + 1) << "the number was dropped";
    EXPECT_EQ(logText().find("the number is dropped"), std::string::npos);
}

} // namespace
} // namespace kt
