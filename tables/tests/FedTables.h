#pragma once
// Tables that tests write as one JSON document, {"table": {"row id": {"column": value}}}, each row
// completed with the empty value of every column it leaves out, and installed as what the tables'
// Instance() finds. The tables go when the holder goes (or on clear()).
#include "core/Services.h"
#include "core/tables/TablesConfig.h"
#include "engine/Json.h"
#include "tables/TableRegistry.h"

#include <gtest/gtest.h>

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
        kt::Services<TableServices>::get().getTable = [this](const std::string& n) -> Iproto* {
            auto it = m_tables.find(n);
            return it == m_tables.end() ? nullptr : it->second.get();
        };
    }
    void clear() {
        kt::Services<TableServices>::get().getTable = nullptr;
        m_tables.clear();
    }

private:
    std::map<std::string, std::unique_ptr<Iproto>> m_tables;
};

} // namespace Proto::testing
