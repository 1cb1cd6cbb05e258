#pragma once
// The item feature on the window framework's blank layouts: the item manager and the inspection
// manager in the registry, the upward calls of the item feature recorded, tables written in the
// test, and small makers of item records and messages.
#include "features/items/ItemManager.h"
#include "features/items/ItemServices.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "core/EventCenterManager.h"
#include "defs/ItemAttrKey.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/records.h"

#include <string>
#include <vector>

namespace kt::testing {

inline qz_net::i itemRec(int64_t id, int32_t proto, int32_t count = 1, int32_t slot = 0, int32_t enhance = 0) {
    qz_net::i r;
    r.itemid = id;
    r.protoid = proto;
    r.count = count;
    r.slot = slot;
    r.enhance = enhance;
    return r;
}

inline qz_net::kvobject kv(int32_t key, int32_t value) {
    return qz_net::kvobject(static_cast<uint32_t>(key), qz_net::KvValue(value));
}

// An item window that writes its name and argument count to `log` when it opens.
class OpenRecorder : public ItemWindow {
public:
    static inline std::vector<std::string>* log = nullptr;
    void onOpened() override {
        if (log) {
            log->push_back("open " + m_wndName + " " + std::to_string(m_open.args.size()));
        }
    }
};

class ItemTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        Global::install<ItemManager>();
        Global::install<CheckOtherManager>();
        // A client booted earlier in the program leaves its window classes behind; the item
        // windows here open as the test's own makers say.
        Services<ItemWindowFactories>::reset();
        auto& h = ItemHooks::get();
        h.roleUpdateTipVisible = [this](RoleDefine::RoleTipUpdateType t) {
            record("hero tip " + std::to_string(static_cast<int32_t>(t)));
        };
        h.onExpItemUpdateChange = [this](int32_t p) { record("exp item change " + std::to_string(p)); };
        h.onExpItemdelete = [this](const ItemVo& it) {
            record("exp item delete " + std::to_string(it.int64Or(ItemAttrKey::ITEM_ATTR_ID)));
        };
        h.updataTips = [this](const std::string& name, bool) { record("tips " + name); };
        h.attrAddOnItemUseSuccess = [this](int32_t p) { record("boost " + std::to_string(p)); };
        h.getHeroIndex = [this](int64_t id) {
            auto it = positions.find(id);
            return it == positions.end() ? 0 : it->second;
        };
        h.isInBattleRole = [this](int64_t id) { return positions.count(id) != 0; };
        h.getFieldHeroIdByIndex = [this](int32_t index) -> int64_t {
            for (const auto& [id, pos] : positions) {
                if (pos == index) {
                    return id;
                }
            }
            return 0;
        };
        h.getRoleAttackType = [this](int64_t id) {
            auto it = attackTypes.find(id);
            return it == attackTypes.end() ? 0 : it->second;
        };
        m_events += EventCenterManager::Instance()->connect(
            EventCenterDefine::EventCenterType::ITEM_UPDATE,
            [this](const Args& a) { record("ITEM_UPDATE " + std::to_string(argAt<int64_t>(a, 0, -1))); });
        m_events += EventCenterManager::Instance()->connect(
            EventCenterDefine::EventCenterType::ITEM_DELETE,
            [this](const Args& a) { record("ITEM_DELETE " + std::to_string(argAt<int64_t>(a, 0, -1))); });
        m_events += EventCenterManager::Instance()->connect(
            EventCenterDefine::EventCenterType::ITEM_ADD, [this](const Args& a) {
                auto it = argAt<ItemVoPtr>(a, 0, nullptr);
                record("ITEM_ADD " + std::to_string(it ? it->int64Or(1000) : -1));
            });
    }
    void TearDown() override {
        OpenRecorder::log = nullptr;
        m_events = {};
        ItemHooks::reset();
        Services<ItemWindowFactories>::reset();
        PlayerTest::TearDown();
    }

    ItemManager& mgr() { return *Global::get<ItemManager>(); }
    // Windows of other features that record their opening into `seen` and show nothing.
    void recordOtherWindows(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            pw->registFunc(
                name,
                [this, name](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                    record("open " + std::string(name) + " " + std::to_string(a.size()));
                    return nullptr;
                },
                [](const Args&) {});
        }
    }
    // Item windows without a class of their own open as recorders into `seen`.
    void recordItemWindows() {
        OpenRecorder::log = &seen;
        Services<ItemWindowFactories>::get().make = [](std::string_view, engine::GameObject& go) -> ItemWindow* {
            return go.AddComponent<OpenRecorder>();
        };
    }
    // Into the bag as the log-in's list puts them (no notices).
    void addToBag(std::vector<qz_net::i> recs) {
        qz_net::init_onhands_item_s2c m;
        m.items = std::move(recs);
        receive(m);
    }

    std::map<int64_t, int32_t> positions;   // line-up: role id -> position
    std::map<int64_t, int32_t> attackTypes; // role id -> attack type

private:
    engine::Connections m_events;
};

} // namespace kt::testing
