#pragma once
// The market on the item feature's test set-up: its manager in the registry, its windows
// registered, the layouts content/ ships loaded strictly, the card window and the count window
// recorded, and the floating tips collected.
#include "core/assets/PathManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/Prefab.h"
#include "engine/ui/PlayerTap.h"
#include "features/items/tests/ItemTestSupport.h"
#include "features/player/MessageBox.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/BuyresMananger.h"
#include "protocol/player_state.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <string>
#include <vector>

namespace kt::testing {

inline constexpr const char* SHOP_TABLES = R"({
  "item_proto": {"100": {"name": "Axe", "type": 1, "quality": 2},
                 "2071": {"name": "Half college", "type": 0, "detailtype": 71},
                 "2072": {"name": "Half market", "type": 0, "detailtype": 72}},
  "college_mall_goods_proto": {"501": {"price": 25, "order": 2, "batchbuy": 1},
                               "502": {"price": 1, "order": 1}, "503": {"price": 300, "order": 3},
                               "504": {"price": 0, "order": 4, "batchbuy": 1}},
  "sundry_mall_goods_proto": {"11": {"protoId": 100, "count": 2, "needres_type": 4, "needres_count": 30}},
  "bm_res_mall_goods_proto": {"61": {"protoId": 100, "item_count": [5, 10, 20], "need_restype": 4,
                                     "need_rescount": [1, 2, 3]}},
  "bm_res_mall_common_proto": {"1": {"maxlimit": 3}},
  "slg_mall_proto": {"51": {"protoId": 100, "count": 1, "price_type": 4, "price_count": 12000, "res_type": 14}},
  "soul_clip_shop_proto": {"41": {"woods": [100, 1], "cost": 5}, "42": {"woods": [8003, 1], "cost": 5}}
})";

class ShopTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        useShippedLayouts();
        tables.feed(SHOP_TABLES);
        Global::install<BlackMarketManager>();
        Global::install<BuyresMananger>();
        registerBlackMarketWindows();
        registerBuyResWindows();
        // The count window stands in as a recorder on a blank layout.
        for (const char* name : {"FieldBuyLeftCountWnd"}) {
            registerWnd(name);
            for (const std::string& path : Global::use<PathManager>().getWndPrefabPath(name)) {
                assets->templates[path] = engine::PrefabIO::blank(path);
            }
        }
    }
    void TearDown() override {
        BuyResHooks::reset();
        ItemTest::TearDown();
    }
    BlackMarketManager& market() { return Global::use<BlackMarketManager>(); }
    // Frames until the window layer no longer holds the object `name`: a closing window lies over
    // the goods, taking their taps, until it has gone.
    bool framesUntilGone(std::string_view name) {
        const auto present = [&] {
            engine::GameObject* layer = wndLayer();
            for (size_t i = 0; layer && i < layer->childCount(); ++i) {
                if (layer->child(i)->name() == name) {
                    return true;
                }
            }
            return false;
        };
        for (int i = 0; i < 300 && present(); ++i) {
            frame();
        }
        return !present();
    }
    // A finger drags the goods grid from `from` up by `px` screen pixels, and the grid settles.
    bool dragGoodsUp(QVGridList& grid, engine::GameObject* from, float px = 500.0f) {
        if (!drag(from, {0.0f, px})) {
            return false;
        }
        for (int i = 0; i < 300 && (grid.isTweening() || grid.isCoasting()); ++i) {
            frame();
        }
        return !grid.isTweening() && !grid.isCoasting();
    }
    // Whether a finger on the object reaches it (it shows in its view and nothing lies over it).
    static bool reachable(const engine::GameObject* go) { return engine::ui::PlayerTap::aim(go).lands; }
    // A goods past the grid's first line: its price `far` is out of reach until a finger drags the
    // grid up from `near`, and then a tap on its icon opens the purchase of `goodsId`.
    void dragIntoReachAndOpen(QVGridList& grid, engine::GameObject* near, engine::GameObject* far,
                              engine::GameObject* icon, int32_t goodsId) {
        ASSERT_TRUE(near && far && icon);
        EXPECT_FALSE(reachable(far));
        ASSERT_TRUE(dragGoodsUp(grid, near));
        EXPECT_TRUE(reachable(far));
        ASSERT_TRUE(tap(icon));
        for (int i = 0; i < 5 && !market().m_buywnd; ++i) {
            frame();
        }
        ASSERT_TRUE(market().m_buywnd);
        EXPECT_EQ(market().m_buywnd->m_goodsId, goodsId);
    }
    BuyresMananger& prompts() { return Global::use<BuyresMananger>(); }
    // The common dialog shown, after a few frames; none when nothing was asked.
    MessageBox* shownDialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
    MessageBox* shownTopDialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().topDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().topDialog());
    }
    void setAttr(int32_t key, int32_t value) {
        qz_net::object_update_s2c m;
        m.attrs = {kv(key, value)};
        receive(m);
    }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    // The log from `from` on names the request as sent (no network here: "... is not sent").
    static bool sentFrom(size_t from, const std::string& request) {
        return CoreTest::logText().find(request + " is not sent", from) != std::string::npos;
    }
    static size_t logMark() { return CoreTest::logText().size(); }
};

} // namespace kt::testing
