/*
 * Gives equipment tests a fixture that swaps the outgoing calls for text records and the asset
 * loader's answers for parsed layout files. SetUp fills shared registries and hooks, a test then
 * drives the windows, and the recorded lines, drained tips and small readers over the object tree
 * show what happened. The hooks live outside the fixture yet point back into it, so TearDown
 * clears them before the base fixture goes.
 */
#pragma once
// The equipment windows on the hero feature's test set-up: the roster and the hero window's
// coordinator in the registry, the equipment windows installed, the shipped layouts loaded, the
// upward calls of the equipment windows recorded, and a few makers.
#include "features/equipment/EquipCommon.h"
#include "features/equipment/EquipInfoWnd.h"
#include "features/equipment/EquipSetup.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/mainui/UICenterManager.h"

#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/hero_roster.h"
#include "ui/fly/FlyWordManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kt::testing {

class EquipTest : public HeroTest {
protected:
    // SetUp stores this as the main lord's ATTR_ID, so a test can use it wherever the lord's id is
    // expected.
    static constexpr int64_t LORD = 500;

    void SetUp() override {
        HeroTest::SetUp();
        Global::install<UICenterManager>();
        Global::install<HeroInfoManager>();
        Global::install<RoleManager>();
        installHeroWindowServices();
        installEquipWindows();
        // These tests see the detail and tip windows they open through the item window recorder.
        for (std::string_view name :
             {std::string_view(EquipInfoWnd::EQUIP_INFO_WND), std::string_view(EquipInfoWnd::GEMSTONE_INFO_WND),
              std::string_view("EquipTipsWnd")}) {
            Services<ItemWindowFactories>::get().byName.erase(std::string(name));
        }
        registerEquipWindows();
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_ID, LORD);
        Global::use<MainLordManager>().getMainLordData()->init(AttrKeyDefine::ATTR_NAME, std::string("Lord"));
        for (const char* path :
             {"Item/itemCell", "Equip/EquipChange", "Equip/EquipGemStoneChange", "Equip/EquipGemStoneSelectWnd",
              "Equip/EquipSource", "Equip/GemStonecell", "Role/EquipSelectWnd"}) {
            // The full name serves both as the file to read and as the template key:
            // "Equip/EquipSource" becomes "Prefabs/UI/Equip/EquipSource.prefab". The helpers below
            // build the same form, so the two must change together.
            const std::string name = std::string("Prefabs/UI/") + path + ".prefab";
            auto parsed = engine::PrefabIO::parse(name, readContent(name));
            // A layout that fails to parse ends SetUp here, before the hooks are set; googletest
            // then skips the test body but still runs TearDown.
            ASSERT_TRUE(parsed) << name << ": " << parsed.error().message;
            assets->templates[name] = *parsed;
        }
        // Each hook writes its message number and then its arguments in call order, so a test
        // compares one string.
        auto& e = EquipHooks::get();
        e.send_treasure_equip_c2s = [this](int32_t s, int32_t d) { record(fmt::format("2802 {} {}", s, d)); };
        e.send_treasure_enhance_c2s = [this](int32_t s, int32_t c) { record(fmt::format("2806 {} {}", s, c)); };
        e.send_soul_wear_c2s = [this](int32_t s, int32_t f) { record(fmt::format("3132 {} {}", s, f)); };
        e.send_soul_enhance_c2s = [this](int32_t s, const std::vector<int32_t>& c) {
            // Slot 3 with costs 7 and 8 is recorded as "3136 3 [7,8]".
            record(fmt::format("3136 {} [{}]", s, fmt::join(c, ",")));
        };
        e.send_gem_stone_punch_c2s = [this](int32_t s) { record(fmt::format("3472 {}", s)); };
        e.send_gem_stone_inlay_c2s = [this](int32_t s, int32_t g, uint8_t h) {
            // fmt prints a uint8_t as a number, so 3, 9 and 1 give "3475 3 9 1".
            record(fmt::format("3475 {} {} {}", s, g, h));
        };
        e.onGoBuyGemStone = [this](int32_t c) { record(fmt::format("buy gems {}", c)); };
        e.onGoFiledGetGemStone = [this] { record("gems field"); };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must not outlive it.
        EquipHooks::reset();
        Services<RoleWindowFactories>::reset();
        ItemSourceHooks::reset();
        HeroTest::TearDown();
    }

    engine::GameObject* itemCellTemplate() { return assets->templates["Prefabs/UI/Item/itemCell.prefab"].get(); }
    // A copy of a shipped layout, as a panel's host makes it.
    engine::GameObject* layout(const std::string& path) {
        // The path goes without folder prefix or extension, and must be one that has been loaded:
        // operator[] adds an empty entry for an unknown key.
        return engine::Instantiate(assets->templates["Prefabs/UI/" + path + ".prefab"].get(), wndLayer());
    }
    // Heroes into the roster, each placed on its line-up position.
    void placeHeroes(const std::vector<std::pair<HeroSpec, int32_t>>& heroes) {
        qz_net::hero_init_s2c init;
        for (const auto& [wanted, position] : heroes) {
            init.heros.push_back(heroRec(wanted));
            // Positions are filled in before the roster message is delivered below, so they are
            // already there while it is handled. A repeated id keeps its last position.
            positions[wanted.id] = position;
        }
        receive(init);
    }
    // Reading drains the manager's list, so a second call returns only tips added since the first.
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }
    static std::string textAt(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        // A missing node or label yields a marker naming the path, which keeps it distinct from a
        // label whose text is empty.
        return l ? l->text() : "<no label " + std::string(path) + ">";
    }
    static std::string spriteAt(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        auto* s = go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
        return s ? s->spriteName() : "<no sprite " + std::string(path) + ">";
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->findChild(path) : nullptr;
        // This reads the node's own flag, not its parents', and a path that is not found also
        // counts as not shown.
        return go && go->activeSelf();
    }
    // Keeps the list's order and duplicates; entries must not be null.
    static std::vector<int32_t> protos(const ItemList& items) {
        std::vector<int32_t> out;
        for (const auto& it : items) {
            out.push_back(it->int32Or(ItemAttrKey::ITEM_ATTR_PROTO));
        }
        return out;
    }
    static std::vector<int64_t> ids(const ItemList& items) {
        std::vector<int64_t> out;
        for (const auto& it : items) {
            out.push_back(it->int64Or(ItemAttrKey::ITEM_ATTR_ID));
        }
        return out;
    }
};

} // namespace kt::testing
