#pragma once
// The registry of configuration tables: every table name in load order, the hook through which
// each table class reaches its loaded object, and the constructor lookup by name that the table
// module installs (the loader creates tables from their names alone).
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

    // Answers the object held under a table name, or none.
    using ObtainFunction = std::function<Iproto*(const std::string& name)>;
    // Makes a new, empty table object of the named class, or none for a name without a class.
    using CreateFunction = std::function<std::unique_ptr<Iproto>(std::string_view name)>;
    // The `isopen` column of the language table's row for a language number, or none when the
    // row is missing (or the table cannot be read).
    using LanguageOpenFunction = std::function<std::optional<int32_t>(int32_t lan)>;

    static inline const std::string inputPath = "Assets/DataRes";
    static inline const std::string outputPath = "Assets/QxResources/GameData/";
    static inline const std::string tempPath;

    // Empty until the table loader is constructed; a new loader replaces it.
    static inline ObtainFunction getTable;

    static constexpr std::array<std::string_view, 242> tableNames = {
#include "core/tables/TableNames.inc"
    };

    // Installed by the table module at set-up.
    static inline CreateFunction createTable;
    static inline LanguageOpenFunction languageOpenFlag;

    static bool isTableName(std::string_view name);
};

} // namespace Proto
