// The hero selection window against the loopback peer, on the shipped content: the chat window's
// second channel opens it; it lists every hero but the lord, the line-up first, then by advance,
// the prototype's stars, level and id, two to a row, each with its attack, fighting power, level,
// portrait and line-up marker.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/RoleListCell.h"
#include "features/hero_window/select/RoleSelectWnd.h"
#include "tools/peer/LineupAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace role_select_end_to_end_test {

// The shipped prototypes: Aria with five stars and the Storm Horse with four, both physical.
constexpr int32_t ARIA = 1, HORSE = 2;

struct Hero {
    int64_t id;
    int32_t proto;
    int16_t level;
    int32_t upgrade;
};

qz_net::ho record(const Hero& h) {
    using testing::peerKv;
    qz_net::ho r;
    r.objectid = h.id;
    // Force and magic power apart, so that the one shown tells which was read.
    r.attrs = {peerKv<uint8_t>(1004, uint8_t(2)),
               peerKv<int16_t>(2002, h.level),
               peerKv<int32_t>(3014, h.proto),
               peerKv<int32_t>(3022, h.upgrade),
               peerKv<int32_t>(3908, int32_t(h.id % 1000 + 1000)),
               peerKv<int32_t>(3912, int32_t(h.id % 1000 + 2000)),
               peerKv<int64_t>(4006, int64_t{h.id % 1000 + 5000})};
    return r;
}

class RoleSelectEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        useShippedContent();
        lineup = std::make_unique<peer::LineupAnswers>(*peer, &world);
    }
    void TearDown() override {
        HeroWindowHarness::TearDown();
        lineup.reset();
    }
    // The chat window's channel list, its second entry.
    RoleSelectWnd* openFromChat() {
        PopWindowManager& pwm = Global::use<PopWindowManager>();
        pwm.open(WndNameDefine::CHAT_WND, {});
        engine::GameObject* chat = nullptr;
        if (!runUntil([&] {
                BaseWnd* w = pwm.getWndByname(WndNameDefine::CHAT_WND);
                chat = w ? w->gameObject() : nullptr;
                return chat && chat->findChildExact("chanelList/item1");
            })) {
            ADD_FAILURE() << "no chat window " << trace();
            return nullptr;
        }
        tap(chat->findChildExact("chanelBtn"));
        tap(chat->findChildExact("chanelList/item1"));
        RoleSelectWnd* select = nullptr;
        runUntil([&] {
            select = dynamic_cast<RoleSelectWnd*>(pwm.getWndByname(WndNameDefine::SELECT_ROLE_WND_NAME));
            return select && select->m_rolegrid && select->m_rolegrid->getDatas();
        });
        return select;
    }
    static std::string text(engine::GameObject* go, std::string_view path) {
        engine::GameObject* child = go->findChildExact(path);
        auto* lb = child ? child->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : std::string("<none>");
    }

    std::unique_ptr<peer::LineupAnswers> lineup;
};

TEST_F(RoleSelectEndToEndTest, ListsEveryHeroButTheLordInTheHeroOrderTwoToARow) {
    // In the roster's order, which is none of the list's.
    const Hero roster[] = {
        {605, HORSE, 10, 0}, {603, ARIA, 3, 0},   {601, HORSE, 5, 0},
        {607, ARIA, 3, 0},   {604, HORSE, 30, 0}, {602, HORSE, 1, 2},
    };
    heroes->with([&](peer::PeerHeroWorld& w) {
        for (const Hero& h : roster) {
            w.heroes.push_back(record(h));
        }
    });
    lineup->with([](peer::PeerLineupWorld& w) { w.fields = {{1, 601}}; });
    ASSERT_TRUE(bootToWorld()) << trace();
    RoleSelectWnd* w = openFromChat();
    ASSERT_TRUE(w) << trace();

    // The placed hero; the advanced one; five stars before four; the higher level; the lower id.
    const std::vector<int64_t> expected = {601, 602, 603, 607, 604, 605};
    std::vector<int64_t> listed;
    for (const GridData& d : *w->m_rolegrid->getDatas()) {
        listed.push_back(d.as<World::BaseData>()->getValueInt64(AttrKeyDefine::ATTR_ID));
    }
    EXPECT_EQ(listed, expected) << "the lord is never listed";

    ASSERT_TRUE(runUntil([&] { return w->m_rolegrid->GetCellById(GridDataId(expected.back())) != nullptr; }))
        << trace();
    const engine::Vector3 first = w->m_rolegrid->GetCellById(GridDataId(expected[0]))->transform()->localPosition();
    for (size_t i = 0; i < expected.size(); ++i) {
        QVBaseCell* cell = w->m_rolegrid->GetCellById(GridDataId(expected[i]));
        ASSERT_TRUE(cell) << expected[i];
        engine::GameObject* go = cell->gameObject();
        // Two to a row, left to right, rows downwards.
        const engine::Vector3 at = go->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x - first.x, 520.0f * static_cast<float>(i % 2)) << expected[i];
        EXPECT_FLOAT_EQ(at.y - first.y, -160.0f * static_cast<float>(i / 2)) << expected[i];
        const Hero& h =
            *std::find_if(std::begin(roster), std::end(roster), [&](const Hero& r) { return r.id == expected[i]; });
        // Both prototypes attack physically: the force power shows.
        EXPECT_EQ(text(go, "attackLb"), std::to_string(h.id % 1000 + 1000)) << h.id;
        EXPECT_EQ(text(go, "fightLb"), std::to_string(h.id % 1000 + 5000)) << h.id;
        EXPECT_EQ(text(go, "RoleCell/bgSp/levelbgSp/levelLb"), std::to_string(h.level)) << h.id;
        auto* icon = go->findChildExact("RoleCell/bgSp/iconSp")->GetComponent<engine::ui::UISprite>();
        ASSERT_TRUE(icon) << h.id;
        EXPECT_EQ(icon->spriteName(), h.proto == ARIA ? "head_aria" : "head_horse") << h.id;
        EXPECT_EQ(go->findChildExact("RoleCell/bgSp/tagSp")->activeSelf(), h.id == 601) << h.id;
    }
}

} // namespace role_select_end_to_end_test
} // namespace kt
