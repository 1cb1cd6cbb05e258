#pragma once
// The registry of configuration tables: every table name in load order, and the calls between
// the table loader and the table classes (each table class reaches its loaded object through the
// loader, and the loader creates tables from their names alone through the table module).
#include "core/Services.h"
#include "core/tables/Iproto.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Proto {

class TablesConfig {
public:
    TablesConfig() = delete;

    static inline const std::string inputPath = "Assets/DataRes";
    static inline const std::string outputPath = "Assets/QxResources/GameData/";
    static inline const std::string tempPath;

    static constexpr std::array<std::string_view, 242> tableNames = {
#include "core/tables/TableNames.inc"
    };

    static bool isTableName(std::string_view name);
};

// Installed as kt::Services<Proto::TableServices>.
struct TableServices {
    // Filled by core/tables/GameProtoManager.cpp.
    // The object held under a table name, or none. Installed by the table loader when it is
    // constructed; a new loader replaces it.
    kt::Hook<Iproto*(const std::string& name)> getTable;
    // Filled by the core wiring.
    // A new, empty table object of the named class, or none for a name without a class. Installed
    // by the table module at set-up.
    kt::Hook<std::unique_ptr<Iproto>(std::string_view name)> createTable;
    // The `isopen` column of the language table's row for a language number, or none when the
    // row is missing (or the table cannot be read). Installed by the table module at set-up.
    kt::Hook<std::optional<int32_t>(int32_t lan)> languageOpenFlag;
};

} // namespace Proto
