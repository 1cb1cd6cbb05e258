// The item rules on a full bag: 500 items (equipment, treasures, souls and consumables) of which a
// full line-up of five roles (the lord and four heroes) wears 6 equipment, 6 treasures and 8 souls
// each; tables for every prototype.
//
// README: what each benchmark measures, and the targets (RelWithDebInfo; a result more than twice
// the target is a regression to look at)
//   BM_BetterEquipTipScan   the hero window's red-dot pass: for each role of the line-up, the
//                           better-equipment tip of equipment, treasures and souls and the
//                           enhancement tip. Target <= 2 ms per pass.
//   BM_OrderedEquipTab      the bag's equipment tab in display order (query and sort).
//                           Target <= 0.3 ms.
// First run (RelWithDebInfo, a loaded machine): BetterEquipTipScan 0.79 ms per pass over the
// five roles, OrderedEquipTab 0.14 ms.
#include "core/Services.h"
#include "core/tables/TablesConfig.h"
#include "engine/Json.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/player/MainLordManager.h"
#include "protocol/heartbeat_world_init.h"
#include "tables/TableRegistry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace kt;

// Tables from one JSON document, each row completed with the empty value of the columns it leaves out.
class BenchTables {
public:
    void feed(const std::string& text) {
        auto doc = engine::parseJson(text);
        if (!doc) {
            return;
        }
        for (const auto& [name, rows] : doc->members()) {
            std::unique_ptr<Proto::Iproto> table = Proto::createTableByName(name);
            auto* base = dynamic_cast<Proto::TableBase*>(table.get());
            if (!base) {
                continue;
            }
            engine::JsonValue full = engine::JsonValue::object();
            for (const auto& [id, cells] : rows.members()) {
                engine::JsonValue row = engine::JsonValue::object();
                for (const Proto::ColumnDesc& c : base->descriptor().columns) {
                    if (const engine::JsonValue* v = cells.get(c.name)) {
                        row.set(std::string(c.name), *v);
                    } else if (c.type == Proto::ColumnType::String) {
                        row.set(std::string(c.name), "");
                    } else if (c.type == Proto::ColumnType::Int32 || c.type == Proto::ColumnType::Int64 ||
                               c.type == Proto::ColumnType::Float) {
                        row.set(std::string(c.name), 0);
                    } else {
                        row.set(std::string(c.name), engine::JsonValue::array());
                    }
                }
                full.set(id, std::move(row));
            }
            table->LoadFromJson(engine::toJsonText(full));
            m_tables[name] = std::move(table);
        }
        Services<Proto::TableServices>::get().getTable = [this](const std::string& n) -> Proto::Iproto* {
            auto it = m_tables.find(n);
            return it == m_tables.end() ? nullptr : it->second.get();
        };
    }

private:
    std::map<std::string, std::unique_ptr<Proto::Iproto>> m_tables;
};

// Role ids of the line-up: the lord at position 5, heroes at 1 to 4.
constexpr int64_t LORD = 900;
const std::map<int64_t, int32_t> kPositions = {{LORD, 5}, {901, 1}, {902, 2}, {903, 3}, {904, 4}};

struct ItemsWorld {
    BenchTables tables;

    ItemsWorld() {
        // Prototypes: equipment 1000 + slot*10 + quality (two attack types), treasures 2000 + q,
        // souls 3000 + slot*10 + q, consumables 4000..4049.
        std::string items;
        auto add = [&](int32_t id, const std::string& body) {
            items += fmt::format("{}\"{}\": {{{}}}", items.empty() ? "" : ",", id, body);
        };
        for (int32_t slot = 1; slot <= 6; ++slot) {
            for (int32_t q = 1; q <= 5; ++q) {
                for (int32_t ht = 1; ht <= 2; ++ht) {
                    add(10000 + ht * 1000 + slot * 10 + q,
                        fmt::format("\"type\": 1, \"equipslot\": {}, \"quality\": {}, \"herotype\": {}", slot, q, ht));
                }
            }
        }
        for (int32_t t = 0; t < 20; ++t) {
            add(20000 + t, fmt::format("\"type\": 8, \"quality\": {}, \"starlevel\": {}", 1 + t % 5, t % 3));
        }
        for (int32_t slot = 1; slot <= 8; ++slot) {
            for (int32_t q = 1; q <= 5; ++q) {
                add(30000 + slot * 10 + q, fmt::format("\"type\": 12, \"equipslot\": {}, \"quality\": {}", slot, q));
            }
        }
        for (int32_t c = 0; c < 50; ++c) {
            add(40000 + c, "\"type\": 0, \"detailtype\": 101");
        }
        tables.feed("{\"item_proto\": {" + items + "}, \"common_data_proto\": {\"5\": {\"value\": 30}}}");

        auto& h = ItemHooks::get();
        h.getHeroIndex = [](int64_t id) {
            auto it = kPositions.find(id);
            return it == kPositions.end() ? 0 : it->second;
        };
        h.isInBattleRole = [](int64_t id) { return kPositions.count(id) != 0; };
        h.getRoleAttackType = [](int64_t id) { return id == LORD ? 2 : 1; };

        // The bag: what the line-up wears, then unworn items up to 500.
        qz_net::init_onhands_item_s2c init;
        int64_t next = 1;
        auto put = [&](int32_t proto, int32_t slot, int32_t enhance) {
            qz_net::i r;
            r.itemid = next++;
            r.protoid = proto;
            r.count = 1;
            r.slot = slot;
            r.enhance = enhance;
            init.items.push_back(r);
        };
        for (const auto& [id, pos] : kPositions) {
            const int32_t ht = id == LORD ? 2 : 1;
            for (int32_t n = 1; n <= 6; ++n) {
                put(10000 + ht * 1000 + n * 10 + 3, ItemUtil::getStartSlotByField(pos, RoleEquipType::EQUIP) + n - 1,
                    10);
                put(20000 + (pos * 6 + n) % 20, ItemUtil::getStartSlotByField(pos, RoleEquipType::TREASURE) + n - 1, 5);
            }
            for (int32_t n = 1; n <= 8; ++n) {
                put(30000 + n * 10 + 3, ItemUtil::getStartSlotByField(pos, RoleEquipType::SOUL) + n - 1, 4);
            }
        }
        for (int32_t k = 0; init.items.size() < 500; ++k) {
            switch (k % 4) {
            case 0: // equipment no better than what is worn, so every scan walks all candidates
                put(10000 + (1 + k % 2) * 1000 + (1 + k % 6) * 10 + 1 + k % 3, 0, k % 10);
                break;
            case 1:
                put(20000 + k % 20, 0, 0);
                break;
            case 2:
                put(30000 + (1 + k % 8) * 10 + 1 + k % 3, 0, 0);
                break;
            default:
                put(40000 + k % 50, 0, 0);
                break;
            }
        }
        Global::use<ItemManager>().recv_init_onhands_item_s2c(init);
    }
    ~ItemsWorld() {
        ItemHooks::reset();
        Services<Proto::TableServices>::get().getTable = nullptr;
    }
};

ItemsWorld& world() {
    static ItemsWorld w;
    return w;
}

void BM_BetterEquipTipScan(benchmark::State& state) {
    world();
    int dots = 0;
    for (auto _ : state) {
        for (const auto& [id, pos] : kPositions) {
            dots += ItemUtil::getIsHaveBatterEquipByType(id, RoleEquipType::EQUIP);
            dots += ItemUtil::getIsHaveBatterEquipByType(id, RoleEquipType::TREASURE);
            dots += ItemUtil::getIsHaveBatterEquipByType(id, RoleEquipType::SOUL);
            dots += ItemUtil::getIsHaveNeedTipEquip(id);
        }
        benchmark::DoNotOptimize(dots);
    }
    state.counters["bag"] = static_cast<double>(Global::use<ItemManager>().bag().size());
}
BENCHMARK(BM_BetterEquipTipScan)->Unit(benchmark::kMicrosecond);

void BM_OrderedEquipTab(benchmark::State& state) {
    world();
    for (auto _ : state) {
        ItemList l = ItemUtil::getOrderedEquipItem();
        benchmark::DoNotOptimize(l.data());
    }
}
BENCHMARK(BM_OrderedEquipTab)->Unit(benchmark::kMicrosecond);

} // namespace
