/*
 * Prepares the ground for the equipment window tests: it feeds a table set, reads the shipped
 * detail-window layout, installs the windows and routes the panels' outgoing calls into the list
 * of seen lines. A test puts items in the bag, wraps them in window data when it opens the detail
 * window, and then compares nodes or recorded lines. The order in SetUp matters, as tables and
 * layout have to be in place before the first window opens. The hooks outlive a single test and
 * capture the running fixture, so they are reset before the base is torn down.
 */
#pragma once
// The equipment windows on the item feature's test stack: the windows installed under their
// names, the detail window's real layout, the upward calls of the equipment panels recorded into
// `seen`, and a small table set: a sword that strengthens, a line of two gem stones, a treasure
// and a soul.
#include "features/equipment/EquipCommon.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/equipment/EquipInfoWnd.h"
#include "features/equipment/EquipSetup.h"
#include "features/equipment/NewItemTipsWnd.h"
#include "features/items/tests/ItemTestSupport.h"

#include "defs/EquipDefine.h"
#include "engine/Prefab.h"
#include "protocol/item.h"
#include "protocol/item_use_training.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/AsynPanelManager.h"

#include <fstream>
#include <sstream>
#include <string>

namespace kt::testing {

// Expected numbers in the tests are worked out from these rows, so a change here moves them: the
// sword's 50 plus 7 a level, the mail's 300 plus 5, the cost of 100 times a slot rate of 1500 per
// thousand. Cost rows end at 2, which makes level 2 the top, and the two rubies link through preid
// and nextid, with 0 marking an end.
inline constexpr const char* EQUIP_INFO_TABLES = R"({
  "item_proto": {
    "1234": {"name": "Sword", "type": 1, "quality": 4, "equipslot": 2, "herotype": 1, "growth": 3, "starlevel": 3,
             "baseattrtype_1": 1, "baseattrvalue_1": 50},
    "1235": {"name": "Mail", "type": 1, "quality": 3, "equipslot": 3, "herotype": 1, "growth": 3,
             "baseattrtype_1": 2, "baseattrvalue_1": 40, "baseattrtype_2": 3, "baseattrvalue_2": 300},
    "4001": {"name": "Ruby", "type": 4, "quality": 2},
    "4002": {"name": "Great ruby", "type": 4, "quality": 3},
    "3001": {"name": "Sword shard", "type": 3, "quality": 2},
    "8001": {"name": "Seal", "type": 8, "quality": 4},
    "12001": {"name": "Soul", "type": 12, "quality": 3, "equipslot": 1}
  },
  "equip_attr_contrast_proto": {"2": {"phyaddeffect": [1], "magicaddeffect": [4]},
                                "3": {"phyaddeffect": [2, 3], "magicaddeffect": [5]}},
  "equip_compose_proto": {"3001": {"targetId": 1234, "needcount": 10}},
  "treasure_attr_proto": {"8001": {"baseattr": [[1, 10]], "lock_5": [[1, 5]], "lock_10": [[2, 6], [3, 7]],
                                   "lock_15": [[1, 1]], "lock_20": [[1, 1]], "lock_25": [[1, 1]], "lock_30": [[1, 1]],
                                   "lock_35": [[1, 1]], "lock_40": [[1, 1]], "lock_45": [[1, 1]], "lock_50": [[1, 1]]}},
  "equip_enhance_grow_base_proto": {"2": {"blue": 7}, "3": {"blue": 5}},
  "equip_enhance_cost_ratio_slot_proto": {"2": {"costrate": 1500}, "3": {"costrate": 1000}},
  "equip_enhance_cost_ratio_quality_proto": {"3": {"costrate": 1000}},
  "equip_enhance_cost_base_proto": {"1": {"cost": 100, "rate": 60}, "2": {"cost": 100, "rate": 100}},
  "equip_enhance_common_proto": {"1": {"gold_cost": 20, "leveldis": 1}},
  "common_data_proto": {"5": {"value": 10}},
  "gem_stone_common_proto": {"1": {"value": 3}, "2": {"value": 3}},
  "gem_stone_compose_proto": {"4001": {"preid": 0, "nextid": 4002}, "4002": {"preid": 4001, "nextid": 0}},
  "gem_stone_attr_proto": {"4001": {"attrs": [[1, 10]]}, "4002": {"attrs": [[1, 25]]}}
})";

// A file that cannot be opened leaves the text empty, and a parse without a result becomes null,
// so null is the one sign of failure to check for.
inline engine::AssetRef<engine::GameObject> equipContentPrefab(const std::string& path) {
    std::ifstream in(kt::testing::contentDir() + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = engine::PrefabIO::parse(path, ss.str());
    return parsed ? *parsed : nullptr;
}

class EquipInfoTest : public ItemTest {
protected:
    static constexpr const char* INFO_LAYOUT = "Prefabs/UI/Equip/EquipInfoWnd.prefab";

    // The base comes first because the tables and asset templates used here belong to it. If the
    // layout cannot be read, the assertion ends SetUp early, googletest skips the test body, and
    // TearDown still runs.
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(EQUIP_INFO_TABLES);
        auto layout = equipContentPrefab(INFO_LAYOUT);
        ASSERT_TRUE(layout);
        assets->templates[INFO_LAYOUT] = layout;
        installEquipWindows();
        auto& h = EquipHooks::get();
        // Each hook writes one line with its arguments in call order and sends nothing on; tests
        // compare these lines literally, so their wording is part of the expectations.
        h.sendGemStoneComposeInBag = [this](int32_t slot) { record("compose in bag " + std::to_string(slot)); };
        h.sendGemStoneComposeInEquip = [this](int32_t slot, int32_t hole) {
            record("compose in equip " + std::to_string(slot) + " " + std::to_string(hole));
        };
        h.sendGemStoneRemove = [this](int32_t slot, int32_t hole) {
            record("remove stone " + std::to_string(slot) + " " + std::to_string(hole));
        };
        auto& shared = EquipHooks::get();
        shared.send_treasure_equip_c2s = [this](int32_t a, int32_t b) {
            record("treasure equip " + std::to_string(a) + " " + std::to_string(b));
        };
        shared.send_soul_wear_c2s = [this](int32_t a, int32_t b) {
            record("soul wear " + std::to_string(a) + " " + std::to_string(b));
        };
    }
    // The hooks hold a pointer to this fixture, so they have to go before it does, and the next
    // test must not inherit them.
    void TearDown() override {
        EquipHooks::reset();
        ItemTest::TearDown();
    }

    // Returns what the manager finds under the id, so the test and the windows work on the bag's
    // entry and not on the raw record.
    ItemVoPtr bagItem(int64_t id, int32_t proto, int32_t slot, int32_t enhance = 0) {
        addToBag({itemRec(id, proto, 1, slot, enhance)});
        return mgr().getItemData(id);
    }
    std::shared_ptr<EquipInfoWndData> wndData(ItemVoPtr item, int32_t formtype = 1, int32_t first = 4,
                                              std::shared_ptr<GemStoneVo> hole = nullptr) {
        auto d = std::make_shared<EquipInfoWndData>();
        // Taken before the call below, because hole is moved from there and would then read as
        // null.
        const bool inlaid = hole != nullptr;
        d->initData(std::move(item), formtype, first, inlaid, std::move(hole));
        return d;
    }
    // Opens the window and runs frames until its first panel is in (or a limit).
    EquipInfoWnd* openInfo(const std::shared_ptr<EquipInfoWndData>& data, const char* name = "EquipInfoWnd") {
        auto* w = dynamic_cast<EquipInfoWnd*>(openWnd(name, {data}));
        // Panels load over several frames, so a freshly opened window may have none. The wait ends
        // at the first panel or after ten frames, and the window is returned either way.
        for (int i = 0; w && i < 10 && w->m_panels.empty(); ++i) {
            frame();
        }
        return w;
    }
    // The shown item's sent requests, as the bag's manager sent them.
    bool sawLine(const std::string& line) const { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
};

} // namespace kt::testing
