/*
 * Prepares everything a building window needs to open in a test: its parsed layout, table rows and
 * an effect. Layouts are read from the content directory and stored under their prefab path, and
 * node later copies them by that same path. Windows are either really opened and awaited, or
 * replaced by a recorder that keeps only the arguments. The static readers at the end turn labels,
 * visibility and grid cells into plain values that are easy to compare.
 */
#pragma once
// The city's building windows on their own layouts from content/, loaded strictly, a few building types with
// levels, costs, pre-buildings and effects, and helpers to read what the windows show.
#include "features/city/tests/CityTestSupport.h"

#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/city/CityEvents.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "ui/grid/QVGridList.h"

#include <fstream>
#include <map>
#include <sstream>

namespace kt::testing {

// Reads in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error, so the caller has to check what it parsed.
inline std::string cityContentFile(const std::string& rel) {
    std::ifstream in(kt::testing::contentDir() + "/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CityWindowsTest : public CityTest {
protected:
    // These are row ids of build_proto in the tables fed below, and have to change together with
    // them.
    static constexpr int32_t FARM = 31;
    static constexpr int32_t MAIN = 1;

    void SetUp() override {
        CityTest::SetUp();
        for (const char* name : {"BuildingLevelUpWnd", "BuildingLeftNode", "BuildingInfolNode", "BuildinglevelUpBar",
                                 "BuildingCreateChooseWnd", "BuildingAreaWnd", "BuildingDetailWnd"}) {
            const std::string path = std::string("Prefabs/UI/Buildings/") + name + ".prefab";
            auto t = engine::PrefabIO::parse(path, cityContentFile(path));
            // A layout that fails to parse ends this SetUp at once, before the tables are fed, and
            // googletest then skips the test body.
            ASSERT_TRUE(t) << path << ": " << t.error().message;
            assets->templates[path] = *t;
        }
        // Level rows are keyed type * 10000 + level, so 310004 is type 31 at level 4. Effect 9/17
        // is 100 at level 1, 200 at 3, 300 at 4 and 900 at 10, while level 2 has a row without an
        // effect; its text row is keyed "9_17". The uneven rows are useful edge cases: a
        // pre-building entry with one number, an area with no parameters, and a type whose
        // max_level is 0.
        tables.feed(R"({
            "build_proto": {"1": {"namekey": "BUILDING_NAME_1", "funcdeskey": "BUILDING_FUNC_1", "max_level": 20},
                            "31": {"namekey": "BUILDING_NAME_31", "funcdeskey": "BUILDING_FUNC_31", "max_level": 10},
                            "32": {"namekey": "BUILDING_NAME_32", "funcdeskey": "BUILDING_FUNC_32", "max_level": 10},
                            "9": {"namekey": "BUILDING_NAME_9", "max_level": 0}},
            "building_effect_proto": {"310004": {"prebuildings": [[1, 5]], "effect": [[9, 17, 300]]},
                                      "310003": {"effect": [[9, 17, 200]]},
                                      "310010": {"effect": [[9, 17, 900]]},
                                      "310001": {"effect": [[9, 17, 100]]},
                                      "310002": {"prebuildings": [[1], [32, 1]]}},
            "building_cost_ratio_proto": {"31": {"cost_grain": 1, "cost_wood": 0, "cost_rock": 2, "cost_iron": 0,
                                                 "cost_rate": 1}},
            "building_cost_base_proto": {"1": {"time_base": 60, "res_base": 10},
                                         "4": {"time_base": 120, "res_base": 100}},
            "building_effect_show_proto": {"9_17": {"icon": "icon_9", "des": "DES_9", "levelupdes": "UP_9"}},
            "build_pos_proto": {"12": {"own_area": 1}, "13": {"own_area": 1}},
            "build_area_proto": {"1": {"contiditon_type": 0, "building_type": [31, 32]},
                                 "2": {"contiditon_type": 1, "contiditon_params": [7001]},
                                 "3": {"contiditon_type": 1, "contiditon_params": []}},
            "building_count_proto": {"310001": {"magictower_level": 1}, "310002": {"magictower_level": 1},
                                     "310003": {"magictower_level": 1}, "320001": {"magictower_level": 1}}
        })");
        setEffects({kavOf(12, 0, 60)});
    }

    // Looks up what the building manager holds, so setBuildings has to come first.
    BaseBuildingVoPtr record(int32_t location) { return buildings().getBuildDataAtPos(location); }
    // Uses update where setGold uses init, and takes a resource type, which getTabType maps to the
    // character attribute.
    void hold(int32_t resource, int64_t amount) {
        Global::use<MainCharManager>().getMainCharData()->update(ResourceTypeDefine::getTabType(resource), amount);
    }
    // A node on a copy of its template, on the window layer as a window embeds it, where a
    // player's finger reaches it.
    template <class T> T* node(const char* prefab) {
        // The prefab has to be one of the names loaded in SetUp, given without folder or
        // extension.
        auto& t = assets->templates[std::string("Prefabs/UI/Buildings/") + prefab + ".prefab"];
        engine::GameObject* go = engine::Instantiate(t.get(), wndLayer());
        // The component is added to the copy, so the template stays as parsed for the next call.
        // The pointer is not owned by the caller.
        return go->AddComponent<T>();
    }

    // Opens of a window that is not built here, recorded with their arguments.
    void recordWindow(const std::string& name) {
        pw->registFunc(
            name,
            [this, name](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                opened[name].push_back(a);
                return nullptr;
            },
            [](const Args&) {});
    }
    // Frames until the window shows (or a limit), without opening it again.
    BaseWnd* waitWnd(std::string_view name) {
        // The check precedes each frame: a window already there costs no frame, and one that never
        // appears gives up after ten.
        for (int i = 0; i < 10 && !pw->getWndByname(name); ++i) {
            frame();
        }
        // Null after the limit, so callers must test the result before using it.
        return pw->getWndByname(name);
    }
    void settle() {
        // Two frames, so that work the first one leaves for the next is carried out as well.
        frame(16.0);
        frame(16.0);
    }

    // One entry per open, in order, under the window's name; the size of the vector is the number
    // of opens.
    std::map<std::string, std::vector<Args>> opened;

    static std::string text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
    // Looks at the object's own flag only, so a child that is active under a hidden parent still
    // counts as shown.
    static bool shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    template <class T> static bool shown(const engine::Ref<T>& c) { return c && c->gameObject()->activeSelf(); }
    template <class Cell> static std::vector<Cell*> cellsOf(QVGridList* grid) {
        std::vector<Cell*> out;
        if (grid) {
            for (QVBaseCell* c : grid->GetAllCells()) {
                // Cells of another class are skipped, and a null grid gives an empty list, so
                // check the count before indexing.
                if (auto* cell = dynamic_cast<Cell*>(c)) {
                    out.push_back(cell);
                }
            }
        }
        return out;
    }
};

} // namespace kt::testing
