/*
 * Opens the hero window against a fixed roster so that tests can drive it and read its state back.
 * SetUp maps the prefab fixture, feeds the table rows, delivers four hero records and then fills
 * the line-up; openRole runs frames until the window exists, and stripIds and selectedId report
 * what it shows. Panels of the logging class share one static pointer, which SetUp aims at the
 * fixture's own vector and TearDown clears.
 */
#pragma once
// The hero window on its own layout: the lord (proto 1) and three heroes in the roster, the
// line-up held by the test (`positions`), the panel classes a test needs put in the tab table.
#include "features/hero_window/RoleInfoPanel.h"
#include "features/hero_window/RoleListCell.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/hero_window/RoleWnd.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"
#include "features/items/inspection/CheckOtherManager.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/hero_roster.h"
#include "protocol/inspection.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/QVIconTab.h"

#include <string>
#include <vector>

namespace kt::testing {

// A tab panel that writes each call it gets to `log`.
class LogPanel : public RoleBasePanel {
public:
    // Has to match the methods below: binding a panel rejects a declared result without a fitting
    // method, and also a method whose result is not declared.
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UndateAttr, RoleTabResult::InitWnd,
                                                RoleTabResult::UpdateEquipWnd, RoleTabResult::UpdateEquipEnhance,
                                                RoleTabResult::UpdateCellTips};
    static inline std::vector<std::string>* log = nullptr;
    std::string_view typeName() const override { return "LogPanel"; }
    // The object's name comes first, so entries from several panels of this class can be told
    // apart. With no log set the entry is dropped.
    void note(const std::string& what) {
        if (log) {
            log->push_back(gameObject()->name() + " " + what);
        }
    }
    // The base takes the record before the entry is written. A null record is logged as id 0.
    void setData(const World::BaseDataPtr& d) override {
        RoleBasePanel::setData(d);
        note("setData " + std::to_string(d ? d->getValueInt64(AttrKeyDefine::ATTR_ID) : 0));
    }
    void undateAttr(int32_t key, const World::AttrValue&, const World::AttrValue&) {
        note("undateAttr " + std::to_string(key));
    }
    void initWnd() { note("initWnd"); }
    // Logs how many slots came, not which: {2, 5} gives "updateEquipWnd 2".
    void updateEquipWnd(const std::vector<int32_t>& slots) { note("updateEquipWnd " + std::to_string(slots.size())); }
    void updateEquipEnhance() { note("updateEquipEnhance"); }
    void updateCellTips() { note("updateCellTips"); }
};

class RoleWndTest : public HeroWindowTest {
protected:
    static constexpr int64_t LORD = 1;
    void SetUp() override {
        HeroWindowTest::SetUp();
        LogPanel::log = &panelCalls;
        const std::string content = kt::testing::contentDir() + "/Prefabs/UI/Role/";
        assets->fixtures["Prefabs/UI/Role/RoleWnd.prefab"] = content + "RoleWnd.prefab";
        // The rows lean on each other: lord 1 names res_id 7, whose model_config row holds the
        // equip action, and titleId 2, the key of the title row.
        tables.feed(R"({"lord_hero_proto": {"1": {"res_id": 7, "titleId": 2, "iconId": 3}},
                        "title_contrast_proto": {"2": {"starlevel": 4, "quality": 3}},
                        "model_config": {"7": {"equip_action": "win"}}})");
        qz_net::hero_init_s2c init;
        // The lord, a hero in the line-up (field 2), two outside it.
        init.heros = {heroRec({LORD, 1, 1, 30}), heroRec({11, 2, 101, 20, 0}), heroRec({12, 2, 102, 40, 3}),
                      heroRec({13, 2, 103, 10})};
        receive(init);
        // Hero 11 on field 2 gets equipment slots 21 to 26; 12 and 13 have no entry and so stand
        // outside the line-up.
        positions[LORD] = 5;
        positions[11] = 2;
    }
    void TearDown() override {
        // panelCalls dies with the fixture, so a pointer left set would dangle. The resets below
        // likewise drop callbacks that may have captured the fixture.
        LogPanel::log = nullptr;
        Services<RoleTabPanels>::reset();
        Services<RoleWndEquipCells>::reset();
        RoleWndHooks::reset();
        HeroWindowTest::TearDown();
    }
    // Waits at most ten frames. Null means the window did not appear or is of another class, so
    // callers assert the result before using it.
    RoleWnd* openRole(const Args& args = {}) {
        pw->open("RoleWnd", args);
        for (int i = 0; i < 10 && !pw->getWndByname("RoleWnd"); ++i) {
            frame();
        }
        return dynamic_cast<RoleWnd*>(pw->getWndByname("RoleWnd"));
    }
    // The ids of the strip's records, in the strip's order.
    static std::vector<int64_t> stripIds(RoleWnd& w) {
        // Cells without a record are skipped, so the list can be shorter than the cell count.
        std::vector<int64_t> ids;
        for (int i = 0; i < w.strip()->getCellsNum(); ++i) {
            if (auto* c = dynamic_cast<RoleCell*>(w.strip()->GetCellByIndex(i)); c && c->data()) {
                ids.push_back(c->data()->getValueInt64(AttrKeyDefine::ATTR_ID));
            }
        }
        return ids;
    }
    static int64_t selectedId(RoleWnd& w) {
        return w.selected() ? w.selected()->getValueInt64(AttrKeyDefine::ATTR_ID) : 0;
    }
    World::BaseDataPtr hero(int64_t id) { return Global::use<HeroInfoManager>().getHeroDataById(id); }

    std::vector<std::string> panelCalls;
};

} // namespace kt::testing
