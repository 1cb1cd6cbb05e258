/*
 * Gives tests a fixture that can open the item pop-up windows as the game lays them out. SetUp
 * builds on the item fixture, registers the windows and then parses their layouts from the content
 * directory into the asset templates, so a window can be opened only after it has run. Tests open
 * a window by name and read its parts by path, with helpers that accept a missing window or part.
 * The floating tips and the hooks are shared state: tips() drains the first, TearDown resets the
 * second.
 */
#pragma once
// The item pop-up windows on their shipped layouts (and the shipped item cell), the language keys
// shown as texts, and the floating tips collected.
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemPopupSetup.h"
#include "features/items/tests/ItemTestSupport.h"

#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "ui/fly/FlyWordManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

class ItemPopupTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        installItemPopupWindows();
        registerTaskObtainWnd();
        for (const char* path :
             {"Item/itemCell", "Item/BoxPreviewWnd", "Item/PropoTipWnd", "Item/ItemChooseWnd", "Item/BatchuseWnd",
              "Item/ItemBatchBuyWnd", "Item/ItemSellWnd", "Item/OneKeySellWnd", "Item/CarduseWnd",
              "Equip/ItemCostChooseWnd", "Equip/ChooseItemWnd", "Task/TaskObtainWnd"}) {
            const std::string name = std::string("Prefabs/UI/") + path + ".prefab";
            std::ifstream in(kt::testing::contentDir() + "/" + name);
            std::stringstream ss;
            ss << in.rdbuf();
            auto parsed = engine::PrefabIO::parse(name, ss.str());
            // Leaves SetUp at the first layout that does not parse, naming the file and the
            // parser's message.
            ASSERT_TRUE(parsed) << name << ": " << parsed.error().message;
            assets->templates[name] = *parsed;
        }
    }
    void TearDown() override {
        // Tests fill these hooks with lambdas that capture their own locals by reference, so the
        // hooks must not outlive the test. ItemSourceHooks is not reset here; tests that set it
        // reset it themselves.
        ItemPopupHooks::reset();
        ItemTest::TearDown();
    }

    template <class W> W* open(std::string_view name, const Args& args = {}) {
        // Null when the window did not open or is of another type, so callers assert the result
        // first.
        return dynamic_cast<W*>(openWnd(name, args));
    }
    // Hides and lets the close effect run.
    void closeAll() {
        pw->hideAll();
        frames(20);
    }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    static engine::GameObject* at(const BaseWnd* w, std::string_view path) {
        return w ? w->gameObject()->findChild(path) : nullptr;
    }
    static std::string textAt(const BaseWnd* w, std::string_view path) {
        engine::GameObject* go = at(w, path);
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        // A missing label becomes a text naming its path, so a wrong path shows up in the failed
        // comparison and does not crash the test.
        return l ? l->text() : std::string("<no label " + std::string(path) + ">");
    }
    static bool shown(const BaseWnd* w, std::string_view path) {
        engine::GameObject* go = at(w, path);
        // Looks at the object's own switch only; an inactive parent does not make this false.
        return go && go->activeSelf();
    }
    // A bag item as the log-in's list puts it.
    ItemVoPtr owned(int64_t id, int32_t proto, int32_t count = 1, int32_t slot = 0) {
        addToBag({itemRec(id, proto, count, slot)});
        // Returns the manager's own entry, which lets tests compare items by pointer.
        return mgr().getItemData(id);
    }
};

} // namespace kt::testing
