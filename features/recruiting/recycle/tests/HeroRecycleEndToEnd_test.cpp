// Recycling against the loopback peer through the client harness: a hero ticked and sold leaves
// the roster and the list, and the stones arrive with the sale's tip.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/recycle/HeroRecycleWnd.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroCollectionAnswers.h"
#include "tools/peer/TavernAnswers.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Call sites spell out T so that the KvValue is built from exactly that integer type: uint8_t for
// the hero type, int16_t for the level, int32_t for the prototype id. A bare literal would go in
// as a plain int.
template <class T> qz_net::kvobject kv(uint32_t key, T v) {
    return qz_net::kvobject(key, qz_net::KvValue(v));
}

class HeroRecycleEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({"servant_hero_proto": {"301": {"name": "Three", "star": 3, "herotype": 2, "sell_price": 3,
                                                       "sell_cost_type": 7}}})");
        // heroes must exist before recycle, whose constructor takes a raw pointer to it.
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        tavern = std::make_unique<peer::TavernAnswers>(*peer, &world);
        // After the tavern's: the sale is answered from the roster.
        recycle = std::make_unique<peer::HeroCollectionAnswers>(*peer, heroes.get());
        heroes->with([](peer::PeerHeroWorld& w) {
            for (int64_t id : {501, 502}) {
                qz_net::ho h;
                h.objectid = id;
                h.attrs = {kv<uint8_t>(A::ATTR_HERO_TYPE, uint8_t(2)), kv<int16_t>(A::ATTR_LEVEL, int16_t(1)),
                           kv<int32_t>(A::ATTR_PROTOID, 301)};
                w.heroes.push_back(h);
            }
        });
        // The two heroes are put in the peer's world before the push connection is announced.
        announcePushConnection();
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        recycle.reset();
        tavern.reset();
        // heroes goes last because recycle was built with a raw pointer to it.
        heroes.reset();
    }
    // Opens the window and runs up to ten frames, handing over the layout once the asset source
    // has been asked for it. The result is null when no window came in that time, so callers check
    // it.
    NewBarRecycleWnd* open() {
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_RECYCLE_WND_NAME, {});
        for (int i = 0; i < 10 && !(Global::use<NewBarManager>().m_recyclewnd &&
                                    Global::use<NewBarManager>().m_recyclewnd->m_openValid);
             ++i) {
            for (const auto& names : assets->requests) {
                // A request is served only by its first name and only while no template is stored
                // under that name, so later passes of the loop do not parse the layout again.
                if (!names.empty() && names[0].find("BarRecycleWnd") != std::string::npos &&
                    !assets->templates.count(names[0])) {
                    auto parsed = testing::barLayout("BarRecycleWnd");
                    // EXPECT rather than ASSERT: a gtest ASSERT returns without a value, which a
                    // function returning a pointer cannot do. The test below keeps a failed parse
                    // from being read.
                    EXPECT_TRUE(parsed) << parsed.error().message;
                    if (parsed) {
                        assets->templates[names[0]] = *parsed;
                    }
                }
            }
            frame();
        }
        return dynamic_cast<NewBarRecycleWnd*>(Global::use<NewBarManager>().m_recyclewnd.get());
    }
    // A missing grid and an empty one both count as 0, so the test first asserts 2 rows and only
    // then waits for 1.
    static size_t listed(NewBarRecycleWnd* w) {
        const GridDataList* d = w->m_grid ? w->m_grid->getDatas() : nullptr;
        return d ? d->size() : 0;
    }
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::TavernAnswers> tavern;
    std::unique_ptr<peer::HeroCollectionAnswers> recycle;
};

TEST_F(HeroRecycleEndToEndTest, ASoldHeroLeavesTheListAndItsStonesArrive) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(501));
    ASSERT_TRUE(closeLoginNotice());
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(listed(w), 2u);
    auto* cell = dynamic_cast<NewBarRecycleCell*>(w->m_grid->GetCellById(GridDataId(int64_t{501})));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(cell->gameObject()->findChild("chooseToggle")));
    // One ticked hero of prototype 301 at a sell price of 3 makes the total 3.
    EXPECT_EQ(w->m_sellLb->text(), "3");
    ASSERT_TRUE(tap(w->gameObject()->findChild("contentnode/bottom/surebtn")));

    // The sale goes to the peer and back, so the shrinking list is awaited; the checks below hold
    // only after that.
    ASSERT_TRUE(runUntil([&] { return listed(w) == 1u; })) << trace();
    EXPECT_FALSE(Global::use<HeroInfoManager>().getHeroDataById(501));
    EXPECT_TRUE(w->chosenHeroes().empty());
    EXPECT_EQ(w->m_sellLb->text(), "0");
    EXPECT_EQ(Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_FUSHI), 5);
    const auto& tips = tipsShown();
    // rfind with position 0 is a prefix test, which leaves the amount after the prefix open.
    EXPECT_NE(std::find_if(tips.begin(), tips.end(),
                           [](const std::string& t) { return t.rfind("Heroes recycled. Received ", 0) == 0; }),
              tips.end());
    heroes->with([](peer::PeerHeroWorld& h) {
        // This ASSERT leaves only the lambda, not the test, but that is enough to keep heroes[0]
        // from being read on an empty roster.
        ASSERT_EQ(h.heroes.size(), 1u);
        EXPECT_EQ(h.heroes[0].objectid, 502);
    });
}

} // namespace
} // namespace kt
