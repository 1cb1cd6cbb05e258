#pragma once
// Tables that tests write as one JSON document, {"table": {"row id": {"column": value}}}, each row
// completed with the empty value of every column it leaves out, and installed as what the tables'
// Instance() finds, in front of the tables that answered before. The tables go when the holder goes
// (or on clear()).
#include "core/Services.h"
#include "core/tables/TablesConfig.h"
#include "engine/Json.h"
#include "tables/TableRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Proto::testing {

class FedTables {
public:
    FedTables() = default;
    FedTables(const FedTables&) = delete;
    FedTables& operator=(const FedTables&) = delete;
    ~FedTables() { clear(); }

    void feed(const std::string& text) {
        auto doc = kt::engine::parseJson(text);
        ASSERT_TRUE(doc) << doc.error().message;
        for (const auto& [name, rows] : doc->members()) {
            std::unique_ptr<Iproto> table = createTableByName(name);
            ASSERT_TRUE(table) << name;
            auto* base = dynamic_cast<TableBase*>(table.get());
            ASSERT_TRUE(base) << name;
            kt::engine::JsonValue full = kt::engine::JsonValue::object();
            for (const auto& [id, cells] : rows.members()) {
                kt::engine::JsonValue row = kt::engine::JsonValue::object();
                for (const ColumnDesc& c : base->descriptor().columns) {
                    if (const kt::engine::JsonValue* v = cells.get(c.name)) {
                        row.set(std::string(c.name), *v);
                    } else if (c.type == ColumnType::String) {
                        row.set(std::string(c.name), "");
                    } else if (c.type == ColumnType::Int32 || c.type == ColumnType::Int64 ||
                               c.type == ColumnType::Float) {
                        row.set(std::string(c.name), 0);
                    } else {
                        row.set(std::string(c.name), kt::engine::JsonValue::array());
                    }
                }
                full.set(id, std::move(row));
            }
            ASSERT_TRUE(table->LoadFromJson(kt::engine::toJsonText(full))) << name;
            m_tables[name] = std::move(table);
        }
        install();
    }
    // The fed tables in front of whatever answers the others now (the game's loaded tables, once
    // a game start has replaced the hook): the fed ones are found again at their next use.
    void overlay() {
        // Out of the chain first, wherever it stood, so that it never ends up falling back to itself.
        if (m_live) {
            unlink();
            m_live = false;
        }
        install();
        for (auto& [name, table] : m_tables) {
            table->resetInstance();
        }
    }
    // Takes the fed tables out of the chain of holders wherever they stand in it: a holder fed
    // later (the harness's, over a test's own) keeps answering, and no holder is left falling
    // back to this one once it is gone.
    void clear() {
        if (m_live) {
            unlink();
        }
        m_live = false;
        m_fallback = nullptr;
        m_tables.clear();
    }

private:
    void unlink() {
        auto& hook = kt::Services<TableServices>::get().getTable;
        const Hook* h = hook.target<Hook>();
        if (h && h->self == this) {
            hook = m_fallback;
            return;
        }
        for (; h; h = h->self->m_fallback.template target<Hook>()) {
            const Hook* next = h->self->m_fallback.template target<Hook>();
            if (next && next->self == this) {
                h->self->m_fallback = m_fallback;
                return;
            }
        }
        // Not in the chain any more (the hook was replaced wholesale): nothing falls back to it.
    }
    void install() {
        auto& hook = kt::Services<TableServices>::get().getTable;
        if (!m_live) {
            // The answer itself, not a copy of the hook wrapped around it, so that the chain can be
            // walked by its holders.
            m_fallback = static_cast<const std::function<Iproto*(const std::string&)>&>(hook);
            m_live = true;
        }
        hook = Hook{this};
    }
    struct Hook {
        FedTables* self;
        Iproto* operator()(const std::string& n) const {
            auto it = self->m_tables.find(n);
            if (it != self->m_tables.end()) {
                return it->second.get();
            }
            return self->m_fallback ? self->m_fallback(n) : nullptr;
        }
    };

    std::map<std::string, std::unique_ptr<Iproto>> m_tables;
    std::function<Iproto*(const std::string&)> m_fallback;
    bool m_live = false;
};

} // namespace Proto::testing
