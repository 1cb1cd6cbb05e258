#pragma once
// The longest texts a player meets, for the booted client the layout check lays every window on:
// what players write at the longest the client's inputs take it (read from the shipped layouts'
// inputs and from the code that sets an input's limit itself), and every shipped text in the
// widest of the open languages a left-to-right interface shows.
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"
#include "defs/ChatDefine.h"
#include "engine/Json.h"
#include "engine/testing/SourcePaths.h"
#include "engine/ui/UIText.h"
#include "tools/peer/UnlockedAccount.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

inline std::optional<engine::JsonValue> readContentJson(const std::string& relative) {
    std::ifstream in(contentPath(relative), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = engine::parseJson(text.str());
    if (!doc) {
        return std::nullopt;
    }
    return std::move(*doc);
}

// An input of a shipped layout: where it stands, and what it takes a player's text for.
struct TextInput {
    const char* layout; // under Prefabs/UI, without ".prefab"
    const char* node;   // below the layout's root
    const char* what;
};

// How many characters the input takes (0: any number), none when the layout holds no such input.
inline std::optional<size_t> inputLimit(const TextInput& input) {
    const std::optional<engine::JsonValue> doc = readContentJson(std::string("Prefabs/UI/") + input.layout + ".prefab");
    if (!doc) {
        return std::nullopt;
    }
    const engine::JsonValue* at = &*doc;
    std::stringstream parts(input.node);
    for (std::string name; std::getline(parts, name, '/') && at;) {
        const engine::JsonValue* found = nullptr;
        if (const engine::JsonValue* children = at->get("children")) {
            for (const engine::JsonValue& child : children->items()) {
                if (const engine::JsonValue* n = child.get("name"); n && n->asString() == name) {
                    found = &child;
                    break;
                }
            }
        }
        at = found;
    }
    if (!at) {
        return std::nullopt;
    }
    if (const engine::JsonValue* comps = at->get("components")) {
        for (const engine::JsonValue& c : comps->items()) {
            if (const engine::JsonValue* type = c.get("type"); type && type->asString() == "UIInput") {
                const engine::JsonValue* limit = c.get("characterLimit");
                return static_cast<size_t>(std::max<int64_t>(0, limit ? limit->asInt() : 0));
            }
        }
    }
    return std::nullopt;
}

// The inputs where players write the texts other players read: names of roles, guilds and
// leagues, and the notices of guilds and leagues.
inline constexpr TextInput ROLE_NAME_INPUTS[] = {
    {"SelectRole/CreateRole", "Bottom/Input", "the new role's name"},
    {"Setting/ChangeNameWnd", "Input", "the role's new name"},
};
inline constexpr TextInput GUILD_NAME_INPUTS[] = {
    {"Guild/GuildJoinWnd", "contentnode/Create/ChatInput", "the new guild's name"},
    {"Guild/GuildChangeFlagWnd", "namenode/ChatInput", "the guild's new name"},
};
inline constexpr TextInput LEAGUE_NAME_INPUTS[] = {
    {"League/LeagueJoinWnd", "contentnode/Create/right/ChatInput", "the new league's name"},
    {"League/LeagueChangeNameWnd", "nameInput", "the league's new name"},
};
inline constexpr TextInput GUILD_NOTICE_INPUTS[] = {
    {"Guild/GuildExchangenoticeWnd", "noticeInput", "the guild's notice"},
};
inline constexpr TextInput LEAGUE_NOTICE_INPUTS[] = {
    {"League/LeagueManagerWnd", "node/UnionInfoPanel/declarationnode/noticeInput", "the league's notice"},
};

// The players' texts at their longest: the most any of a text's inputs takes. `faults` gets a line
// for each input that takes a text of any length (no window can show its longest) or that the
// layouts lack.
inline peer::TextLimits shippedTextLimits(std::vector<std::string>* faults = nullptr) {
    const auto most = [&](const auto& inputs, size_t atLeast) {
        size_t n = atLeast;
        for (const TextInput& input : inputs) {
            const std::optional<size_t> limit = inputLimit(input);
            if (faults && (!limit || *limit == 0)) {
                faults->push_back(std::string(input.layout) + " " + input.node + " (" + input.what + "): " +
                                  (limit ? "takes a text of any length" : "no such input"));
            }
            n = std::max(n, limit.value_or(0));
        }
        return n;
    };
    peer::TextLimits out;
    // The whisper's field, where a player types another's name, takes a role's name as the chat's
    // code limits it.
    out.roleName = most(ROLE_NAME_INPUTS, static_cast<size_t>(ChatDefine::MAX_ROLE_NAME));
    out.guildName = most(GUILD_NAME_INPUTS, 0);
    out.leagueName = most(LEAGUE_NAME_INPUTS, 0);
    out.guildNotice = most(GUILD_NOTICE_INPUTS, 0);
    out.leagueNotice = most(LEAGUE_NOTICE_INPUTS, 0);
    return out;
}

// The players' texts at their longest, read once.
inline const peer::TextLimits& textLimits() {
    static const peer::TextLimits limits = shippedTextLimits();
    return limits;
}

// How wide a text is drawn, on one line, in the metric model every label falls back on.
inline float textWidth(std::string_view text) {
    return engine::ui::text::printedSize(engine::ui::text::Settings{}, text).x;
}

// The languages the language table opens that are written left to right, English aside (the
// tables' own words): their codes in the tables' language files.
inline std::vector<std::string> openLeftToRightLanguages() {
    constexpr int64_t ENGLISH = 1;
    constexpr int64_t ARABIC = 2; // laid right to left, by shares of its own
    std::vector<std::string> out;
    if (const std::optional<engine::JsonValue> doc = readContentJson("GameData/mutil_language_setting.bytes")) {
        for (const auto& [id, row] : doc->members()) {
            const int64_t lan = std::stoll(id);
            const engine::JsonValue* open = row.get("isopen");
            if (lan != ENGLISH && lan != ARABIC && open && open->asInt() == 1) {
                out.push_back(TableLanguage::getLanShort(static_cast<int32_t>(lan), true));
            }
        }
    }
    return out;
}

// The shipped tables that a language of `codes` words otherwise, each row's texts the widest of
// its own and its words in those languages, as one document of the tables' rows
// ({"table": {"row": {"column": value}}}); the tables no such language words otherwise are left
// out.
inline engine::JsonValue widestWords(const std::vector<std::string>& codes) {
    engine::JsonValue out = engine::JsonValue::object();
    for (std::string_view name : Proto::TablesConfig::tableNames) {
        std::optional<engine::JsonValue> main;
        bool widened = false;
        for (const std::string& code : codes) {
            const std::string overlayPath = "GameData/" + std::string(name) + "_language_" + code + ".bytes";
            if (!std::filesystem::exists(contentPath(overlayPath))) {
                continue;
            }
            const std::optional<engine::JsonValue> overlay = readContentJson(overlayPath);
            if (!main) {
                main = readContentJson("GameData/" + std::string(name) + ".bytes");
            }
            if (!overlay || !main) {
                continue;
            }
            for (const auto& [id, words] : overlay->members()) {
                for (auto& [rowId, row] : main->mutableMembers()) {
                    if (rowId != id) {
                        continue;
                    }
                    for (const auto& [column, word] : words.members()) {
                        const engine::JsonValue* own = row.get(column);
                        if (word.isString() && own && own->isString() &&
                            textWidth(word.asString()) > textWidth(own->asString())) {
                            row.set(column, word);
                            widened = true;
                        }
                    }
                }
            }
        }
        if (widened) {
            out.set(std::string(name), std::move(*main));
        }
    }
    return out;
}

} // namespace kt::testing
