#pragma once
// The package's own tables (content/GameData) as documents a test feeds. A fed table answers in
// place of the whole shipped one: a test about a row the package lacks feeds the shipped rows
// without it, so that every other row still answers as shipped; a fixture that boots no game
// start feeds the shipped tables it reads.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

namespace kt::testing {

// A file of content/, as it ships.
inline std::string shippedFile(std::string_view rel) {
    const std::string path = kt::testing::contentDir() + "/" + std::string(rel);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped rows of `table`, {"row id": {"column": value}}.
inline engine::JsonValue shippedRows(std::string_view table) {
    auto rows = engine::parseJson(shippedFile("GameData/" + std::string(table) + ".bytes"));
    EXPECT_TRUE(rows && rows->isObject()) << table;
    return rows && rows->isObject() ? *rows : engine::JsonValue::object();
}

// {"<table>": its shipped rows, ...} for each table named.
inline std::string shippedTables(std::initializer_list<std::string_view> tables) {
    engine::JsonValue doc = engine::JsonValue::object();
    for (std::string_view t : tables) {
        doc.set(std::string(t), shippedRows(t));
    }
    return engine::toJsonText(doc);
}

// {"<table>": its shipped rows but those of the ids named}, each of which the package must ship
// (a test that leaves out a row the package does not have proves nothing).
inline std::string shippedTableWithout(std::string_view table, std::initializer_list<std::string_view> ids) {
    engine::JsonValue rows = shippedRows(table);
    auto& members = rows.mutableMembers();
    for (std::string_view id : ids) {
        auto at = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == id; });
        EXPECT_NE(at, members.end()) << table << " ships no row " << id;
        if (at != members.end()) {
            members.erase(at);
        }
    }
    engine::JsonValue doc = engine::JsonValue::object();
    doc.set(std::string(table), std::move(rows));
    return engine::toJsonText(doc);
}

} // namespace kt::testing
