// The hero selection list: every hero but the lord, wherever the lord stands in the roster.
#include "features/hero_window/select/RoleSelectWnd.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "features/player/MainLordManager.h"
#include "protocol/hero_roster.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using A = AttrKeyDefine;

class RoleSelectWndTest : public HeroWindowTest {
protected:
    // Delivers the roster as a server message, opens the window and returns the listed ids in grid
    // order. The roster and the lord's id must be set before onLoadFin, which builds the list.
    std::vector<int64_t> listed(const std::vector<HeroSpec>& roster) {
        qz_net::hero_init_s2c init;
        for (const HeroSpec& s : roster) {
            init.heros.push_back(heroRec(s));
        }
        receive(init);
        // The lord is fixed as id 1, so a roster's lord entry has to use that id.
        Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_ID, World::AttrValue(int64_t{1}));
        auto* w = onContentLayout<RoleSelectWnd>("Prefabs/UI/Role/RoleSelectWnd.prefab");
        EXPECT_TRUE(w);
        if (!w) {
            return {};
        }
        w->onLoadFin();
        std::vector<int64_t> ids;
        if (w->m_rolegrid && w->m_rolegrid->getDatas()) {
            for (const GridData& d : *w->m_rolegrid->getDatas()) {
                ids.push_back(d.as<World::BaseData>()->getValueInt64(A::ATTR_ID));
            }
        }
        return ids;
    }
};

TEST_F(RoleSelectWndTest, TheLordIsNeverListed) {
    EXPECT_TRUE(listed({{1, 1, 10001}}).empty()) << "only the lord: an empty list";
    // The lord stands between two heroes here, so removing only a first or last entry would not
    // pass. The ids are sorted because this test checks who is listed, not in which order.
    std::vector<int64_t> ids = listed({{11, 2, 101, 10}, {1, 1, 10001, 30}, {12, 2, 102, 5}});
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int64_t>{11, 12}));
}

} // namespace
} // namespace kt::testing
