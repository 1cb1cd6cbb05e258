// Every text key the client's code names has an English text in the shipped language table, as the
// running client reads it, and each text takes the arguments its call sites hand it. The keys come
// from the product sources (tests and test support left out): the string literals handed to the
// language look-ups, and the literals shaped as text keys wherever they stand (constants, tables of
// keys, the helpers that pass a key on). Literals that only look like keys (configuration names,
// window, layer and scene names, enumerators' names written to the log) are named below with the
// reason they are no texts. A key the code joins at run time from a prefix and a value belongs to a
// text family the code declares beside the join, every member of which has a text, and the ids the
// shipped tables hand such a join are members of its family.
#include "core/lang/LanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/tables/TableLanguage.h"
#include "defs/BuildingDefine.h"
#include "defs/CampDefine.h"
#include "defs/ChatDefine.h"
#include "defs/ErrorMsgDefine.h"
#include "defs/GemDefine.h"
#include "defs/ItemDefine.h"
#include "defs/LeagueDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleDefine.h"
#include "defs/SpellEffectDefine.h"
#include "defs/TaskDefine.h"
#include "engine/Json.h"
#include "features/hero_window/attributes/RoleAttrPanel.h"
#include "features/hero_window/books/RoleBookCells.h"
#include "features/items/ItemTables.h"
#include "features/mounts/RideInfoWnd.h"
#include "features/mounts/RideLevelupPanel.h"
#include "features/player/MessageBox.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "protocol/login_request_info.h"
#include "tables/buff_effect.h"
#include "tables/equip_attr.h"
#include "tables/gem_stone.h"
#include "tables/item.h"
#include "tables/language.h"
#include "tables/lord_level.h"
#include "tables/servant_hero.h"
#include "tables/skill_college.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/DialogManager.h"

#include "engine/testing/SourcePaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kt {
namespace {

namespace fs = std::filesystem;

// One string literal of a source file and where it stands.
struct Literal {
    std::string text;
    int line = 0;
    std::string call;               // the innermost named call it is an argument of ("" for none)
    size_t argument = 0;            // which argument of that call
    size_t arguments = 0;           // how many arguments that call has
    std::map<size_t, size_t> lists; // the call's arguments that are a braced list, with their sizes
    bool prefix = false;            // followed by "+": the first part of a key made at run time
    std::string assignedTo;         // the variable it is assigned to, outside any call
    size_t offset = 0;
    std::string outerCall;    // the named call around that call ("" for none)
    size_t outerArgument = 0; // which argument of it that call is
};

// A call handed a variable alone as one of its arguments: where a key kept in a variable goes.
struct VariableUse {
    std::string name;
    std::string call;
    size_t argument = 0;
    size_t arguments = 0;
    std::map<size_t, size_t> lists;
    int line = 0;
    size_t offset = 0;
};

struct SourceScan {
    std::vector<Literal> literals;
    std::vector<VariableUse> uses;
};

bool identStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool identChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The calls that stand for no function: a literal inside one belongs to the call around it.
bool transparent(std::string_view name) {
    static const std::set<std::string_view> words = {
        "if",     "for",           "while", "switch",    "return",  "sizeof",   "decltype",    "catch",
        "assert", "static_assert", "case",  "co_return", "alignof", "noexcept", "std::string", "std::string_view"};
    return name.empty() || words.contains(name);
}

// The calls that take a text key. The language look-ups proper (the manager's getLanStr and the
// helpers that hand their first argument straight to it) take it first, with the text's format
// arguments as the second, braced; the helpers above them take the key (or keys) at their own place
// and either hand on a braced list of arguments or make a fixed number themselves. A helper whose
// name is common holds only in the folder or file that defines and calls it.
struct KeyTaker {
    const char* name;
    const char* where; // a path prefix, "" for every file
    size_t key;        // the first argument that is a key
    size_t keys;       // how many arguments from there are keys
    int list;          // the argument holding the format arguments as a braced list, -1 for none
    size_t handed;     // the format arguments the helper makes itself
};
const KeyTaker KEY_TAKERS[] = {
    {"getLanStr", "", 0, 1, 1, 0},
    {"lanStr", "", 0, 1, 1, 0},
    {"lan", "", 0, 1, 1, 0},
    {"systemTip", "", 0, 1, 1, 0},
    {"knownText", "features/player/MessageBox.cpp", 0, 1, -1, 0},
    {"showSystemTipsWithLanguageKey", "", 0, 1, -1, 0},
    {"channelText", "", 0, 1, -1, 0},
    {"keyText", "", 1, 1, 2, 0},
    {"setKeyText", "features/settings/", 1, 1, 2, 0},
    {"numberLine", "features/settings/SimpleWndManager.cpp", 0, 1, 1, 0},
    {"hinted", "features/guild_escort/GuildEscortPanels.cpp", 0, 1, 1, 0},
    {"text", "features/guild_escort/GuildEscortWnds.cpp", 0, 1, 1, 0},
    {"title", "features/guild_escort/GuildEscortWnds.cpp", 0, 1, -1, 0},
    {"title", "features/equipment/EquipInfoPanel.cpp", 1, 1, -1, 0},
    {"fillTextSection", "features/equipment/", 1, 1, -1, 0},
    {"setLabel", "features/mainui/CommonBoxRewardWnd.cpp", 1, 1, 2, 0},
    {"setLabel", "features/player/MessageBox.cpp", 2, 1, -1, 0},
    {"confirmSellStack", "features/items/", 1, 1, 2, 0},
    {"refusedWhileWorn", "features/items/", 0, 1, -1, 0},
    {"buildCounter", "features/items/", 1, 2, -1, 0},
    {"simpleLine", "features/items/sources/TaskObtainWnd.cpp", 3, 1, -1, 0},
    {"countdownText", "features/guild_bounty/", 0, 1, -1, 1},
    {"cooldownText", "features/hero_growth/", 0, 1, -1, 1},
    {"hintText", "features/hero_growth/exchange/HeroExchangeWnd.cpp", 0, 1, -1, 1},
    {"successTip", "features/city/", 0, 1, -1, 2},
    {"add", "features/lord/PromoteWnd.cpp", 0, 1, -1, 1},
    {"whole", "features/lord/PromoteWnd.cpp", 0, 1, -1, 1},
    {"tenth", "features/lord/PromoteWnd.cpp", 0, 1, -1, 1},
    {"setLan", "features/lord/", 1, 1, -1, 0},
    {"flyTipKey", "features/lord/", 0, 1, -1, 0},
    {"flyTip", "features/shops/BlackMarketManager.cpp", 0, 1, -1, 0},
    {"buyOrSaySold", "features/shops/", 2, 1, -1, 0},
    {"accountNotice", "features/account_binding/", 0, 1, -1, 0},
    {"initPassword", "features/guild/", 1, 2, -1, 0},
    {"initFrame", "features/league_war/", 0, 2, -1, 0},
    {"caption", "features/league_war/king/LeagueWarKingUIWnd.cpp", 0, 1, -1, 0},
    {"withColon", "features/league_war/map/LeagueWarCityWnd.cpp", 0, 1, -1, 0},
    {"translatedTip", "features/", 0, 1, -1, 0},
    {"guardedSystemTip", "features/charging/", 0, 1, -1, 0},
    {"onTeamLeft", "features/campaign/team/", 0, 1, -1, 0},
    {"tip", "features/chat/ChatWnd.cpp", 0, 1, -1, 0},
    {"refuse", "features/chat/ChatWnd.cpp", 0, 1, -1, 0},
    {"tipWhileTipsRun", "features/guild_war/GuildBattleManager.cpp", 0, 1, -1, 0},
    {"place", "features/tech/TechLevelUpWnd.cpp", 2, 1, -1, 0},
    {"totalText", "features/tech/TechHeroListWnd.cpp", 0, 1, -1, 0},
    {"textLabelAt", "features/player/NewGoogleFuncOpenWnd.cpp", 2, 1, -1, 0},
    {"notifyText", "platform/", 0, 1, -1, 0},
};

// The key taker a call in a file stands for, if any.
const KeyTaker* keyTaker(std::string_view path, std::string_view call) {
    const size_t colon = call.rfind("::");
    const std::string_view name = colon == std::string_view::npos ? call : call.substr(colon + 2);
    for (const KeyTaker& t : KEY_TAKERS) {
        if (name == t.name && path.starts_with(t.where)) {
            return &t;
        }
    }
    return nullptr;
}

// How many format arguments a key literal handed to a taker goes with; none where the call site
// hands on a list it built elsewhere.
std::optional<size_t> parametersOf(const KeyTaker& t, const Literal& lit) {
    if (t.list < 0) {
        return t.handed;
    }
    const size_t list = static_cast<size_t>(t.list);
    if (lit.arguments <= list) {
        return t.handed;
    }
    const auto it = lit.lists.find(list);
    return it == lit.lists.end() ? std::nullopt : std::optional<size_t>(it->second + t.handed);
}

// Splits a C++ source into its string literals, each with the call it is an argument of or the
// variable it is assigned to, and the calls handed a variable alone. Comments, character literals
// and digit separators are skipped; raw strings are read whole.
SourceScan scanSource(std::string_view s) {
    struct Frame {
        char open = 0;
        std::string call;
        size_t commas = 0;
        bool argStart = true;                // no token yet in the current argument
        size_t tokens = 0;                   // whether anything stands in it
        std::optional<size_t> listFor;       // for a brace frame: the argument of the call around it it is
        std::map<size_t, size_t> lists;      // for a call: its braced-list arguments and their sizes
        std::vector<size_t> members;         // for a call: its literals, waiting for its end
        size_t argTokens = 0;                // tokens of the current argument
        std::string argName;                 // its first token, when an identifier
        std::map<size_t, std::string> alone; // arguments that are one identifier
        int line = 0;
        void endArgument() {
            if (argTokens == 1 && !argName.empty()) {
                alone.emplace(commas, argName);
            }
            argTokens = 0;
            argName.clear();
        }
    };
    SourceScan scan;
    std::vector<Literal>& out = scan.literals;
    std::vector<Frame> frames;
    std::optional<std::pair<std::string, size_t>> assignment; // the variable and the frame depth
    std::string lastIdent;
    std::string prevIdent; // the identifier before "::" that qualifies lastIdent
    bool lastWasIdent = false;
    bool lastWasScope = false;
    int line = 1;
    auto token = [&] {
        if (!frames.empty()) {
            frames.back().argStart = false;
            ++frames.back().tokens;
            ++frames.back().argTokens;
        }
    };
    auto endAssignment = [&](size_t depth) {
        if (assignment && depth <= assignment->second) {
            assignment.reset();
        }
    };
    auto innermostCall = [&]() -> Frame* {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (it->open == '(' && !transparent(it->call)) {
                return &*it;
            }
        }
        return nullptr;
    };
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (s.substr(i, 2) == "//") {
            while (i < n && s[i] != '\n') {
                ++i;
            }
            continue;
        }
        if (s.substr(i, 2) == "/*") {
            const size_t end = s.find("*/", i + 2);
            const size_t stop = end == std::string_view::npos ? n : end + 2;
            line += static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                s.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
            i = stop;
            continue;
        }
        const bool raw = c == 'R' && i + 1 < n && s[i + 1] == '"' && !lastWasIdent;
        if (c == '"' || raw) {
            std::string text;
            const int at = line;
            if (raw) {
                const size_t paren = s.find('(', i + 2);
                if (paren == std::string_view::npos) {
                    break;
                }
                const std::string close = ")" + std::string(s.substr(i + 2, paren - i - 2)) + "\"";
                const size_t end = s.find(close, paren + 1);
                const size_t stop = end == std::string_view::npos ? n : end;
                text = std::string(s.substr(paren + 1, stop - paren - 1));
                line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
                i = stop == n ? n : stop + close.size();
            } else {
                size_t j = i + 1;
                while (j < n && s[j] != '"' && s[j] != '\n') {
                    if (s[j] == '\\' && j + 1 < n) {
                        text += s[j];
                        ++j;
                    }
                    text += s[j];
                    ++j;
                }
                i = j + 1;
            }
            Literal lit{text, at, "", 0, 0, {}, false, "", i, "", 0};
            size_t next = i;
            while (next < n && std::isspace(static_cast<unsigned char>(s[next]))) {
                ++next;
            }
            lit.prefix = next < n && s[next] == '+';
            Frame* call = innermostCall();
            if (call) {
                lit.call = call->call;
                lit.argument = call->commas;
                call->members.push_back(out.size());
                for (Frame* f = call; f != frames.data();) {
                    --f;
                    if (f->open == '(' && !transparent(f->call)) {
                        lit.outerCall = f->call;
                        lit.outerArgument = f->commas;
                        break;
                    }
                }
            }
            if (assignment && (!call || static_cast<size_t>(call - frames.data()) < assignment->second)) {
                lit.assignedTo = assignment->first;
            }
            out.push_back(std::move(lit));
            token();
            lastWasIdent = lastWasScope = false;
            continue;
        }
        if (c == '\'') {
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) && lastWasIdent) {
                ++i; // a digit separator
                continue;
            }
            size_t j = i + 1;
            while (j < n && s[j] != '\'' && s[j] != '\n') {
                j += s[j] == '\\' ? 2 : 1;
            }
            i = j + 1;
            token();
            lastWasIdent = lastWasScope = false;
            continue;
        }
        if (identStart(c) || std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < n && identChar(s[j])) {
                ++j;
            }
            const std::string word(s.substr(i, j - i));
            if (!frames.empty() && frames.back().argTokens == 0 && identStart(c)) {
                frames.back().argName = word;
            }
            if (identStart(c)) {
                prevIdent = lastWasScope ? lastIdent : "";
                lastIdent = word;
            } else {
                lastIdent.clear();
                prevIdent.clear();
            }
            lastWasIdent = true;
            lastWasScope = false;
            token();
            i = j;
            continue;
        }
        if (s.substr(i, 2) == "::") {
            lastWasScope = lastWasIdent || lastWasScope;
            i += 2;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            Frame f;
            f.open = c;
            f.line = line;
            if (c == '(' && lastWasIdent && !lastIdent.empty()) {
                f.call = prevIdent.empty() ? lastIdent : prevIdent + "::" + lastIdent;
            }
            if (c == '{' && !frames.empty() && frames.back().open == '(' &&
                (frames.back().argStart || (lastWasIdent && lastIdent == "Args"))) {
                f.listFor = frames.back().commas;
            }
            token();
            frames.push_back(std::move(f));
            lastWasIdent = lastWasScope = false;
            ++i;
            continue;
        }
        if (c == ')' || c == ']' || c == '}') {
            if (!frames.empty()) {
                Frame f = std::move(frames.back());
                frames.pop_back();
                if (assignment && frames.size() < assignment->second) {
                    assignment.reset(); // the block or call the assignment stood in ended
                }
                f.endArgument();
                const size_t arguments = f.tokens == 0 ? 0 : f.commas + 1;
                if (c == ')' && !transparent(f.call)) {
                    for (const auto& [argument, name] : f.alone) {
                        scan.uses.push_back({name, f.call, argument, arguments, f.lists, f.line, i});
                    }
                }
                if (c == '}' && f.listFor && !frames.empty()) {
                    frames.back().lists.emplace(*f.listFor, f.tokens == 0 ? 0 : f.commas + 1);
                }
                for (size_t k : f.members) {
                    out[k].arguments = arguments;
                    out[k].lists = f.lists;
                }
            }
            lastWasIdent = c == ')'; // a call's result may be called in turn; a name it is not
            lastIdent.clear();
            prevIdent.clear();
            lastWasScope = false;
            ++i;
            continue;
        }
        if (c == ',' && !frames.empty()) {
            endAssignment(frames.size());
            frames.back().endArgument();
            ++frames.back().commas;
            frames.back().argStart = true;
            lastWasIdent = lastWasScope = false;
            ++i;
            continue;
        }
        if (c == '#' && (i == 0 || s[i - 1] == '\n')) {
            // A preprocessor line: its include names are no keys, but a macro's literals would be.
            size_t j = i;
            while (j < n && s[j] != '\n') {
                j = s[j] == '\\' && j + 1 < n ? j + 2 : j + 1;
            }
            if (s.substr(i, 8) == "#include") {
                i = j;
                continue;
            }
        }
        if (c == '=' && lastWasIdent && !lastIdent.empty() && (i + 1 >= n || s[i + 1] != '=')) {
            assignment.emplace(lastIdent, frames.size());
        } else if (c == ';') {
            endAssignment(frames.size());
        }
        token();
        lastWasIdent = lastWasScope = false;
        ++i;
    }
    return scan;
}

// A literal shaped as a text key: words joined by underscores, the first starting with a capital
// letter ("COMMON_COUNT_TIME_STR", "Common_Receive_Str", "Login_mobile", "Error_10061").
bool keyShaped(std::string_view s) {
    if (s.empty() || !std::isupper(static_cast<unsigned char>(s[0])) || s.back() == '_') {
        return false;
    }
    bool joined = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '_') {
            if (s[i - 1] == '_') {
                return false;
            }
            joined = true;
        } else if (!std::isalnum(static_cast<unsigned char>(s[i]))) {
            return false;
        }
    }
    return joined;
}

// A literal handed to a language look-up as its key: any identifier ("ServerListGetError").
bool identifier(std::string_view s) {
    return !s.empty() && identStart(s[0]) && std::all_of(s.begin(), s.end(), identChar);
}

// Literals that are shaped as keys but name something else, with the reason. A path of "" holds in
// every file.
struct NotAText {
    const char* path;
    const char* literal; // a regular expression the whole literal matches
    const char* reason;
};
const NotAText NOT_TEXTS[] = {
    {"", "CONFIG_OF_[A-Z0-9_]+", "a key of the configuration file"},
    {"", "[A-Za-z_]+_Wnd", "a window name"},
    {"defs/WndNameDefine.h", ".*", "window names"},
    {"defs/LayerDefine.h", "Ignor_.*", "layer names"},
    {"engine/Layers.cpp", "Ignor_.*", "layer names"},
    {"defs/SceneDefine.h", "XG_.*", "scene names"},
    {"defs/MainUIDefine.h", ".*_Tip", "names of the main screen's tip sources"},
    {"features/league_war/LeagueWarManager.h", ".*_Tip", "names of the main screen's tip sources"},
    {"battle/flow/scenario/ScenarioActions.cpp", ".*", "the scenario table's command names"},
    {"net/CSocket.cpp", "NETWORK_STATE_.*", "connection states' names for the log"},
    {"launcher/update/VersionManager.cpp", ".*", "update states' names for the log"},
    {"platform/ADManager.cpp", "E_[A-Z_]+", "advert services' names for the log"},
    {"ui/grid/GridList.cpp", "ONLY_.*", "scroll bar kinds' names for the log"},
    {"features/charging/StoreFlows.h", "(SAVE_)?KEY_.*", "keys of the device's store"},
    {"features/login/notices/NoticeManager.h", "Notice_Md5_Key", "a key of the device's store"},
    {"platform/PlatformBaseManager.h", ".*", "platform names and charge fields"},
    {"features/login/serverlist/ServerListManager.h", "NO_PLATFORM", "a platform name"},
    {"features/city/resources/BuildingResWnds.cpp", "UI_jz_shouhuo", "an interface effect"},
    {"features/world_map/WorldCityBuilding.h", "Town06_GH", "a building object's name"},
};

// Calls whose arguments are names of the process's environment, never texts.
bool environmentCall(std::string_view call) {
    return call == "std::getenv" || call == "getenv";
}

// Where a key is named, for the failure message.
struct Site {
    std::string where;
    std::optional<size_t> parameters;
};
using Named = std::map<std::string, std::vector<Site>>;

struct Inventory {
    Named keys;
    Named joins; // the prefixes of keys joined at run time from a prefix and a value
    size_t files = 0;
    std::vector<std::pair<std::string, int32_t>> shownCodes; // literal codes handed to the error display
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The prefixes of the text families a source declares.
std::set<std::string> declaredFamilies(std::string_view source) {
    static const std::regex declaration(R"re(\bTextFamily\s+(?:\w+::)*\w+\s*\{\s*"([^"]*)")re");
    std::set<std::string> out;
    if (source.find("TextFamily") == std::string_view::npos) {
        return out;
    }
    const std::string text(source);
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        out.insert((*it)[1].str());
    }
    return out;
}

// A prefix shaped as the head of a text key, standing where no call takes it: the key it begins is
// given back or kept ("COLLEGE_LANGUAGE_MAGIC_GREDIT_").
bool keyHeadShaped(std::string_view s) {
    return s.size() > 1 && s.back() == '_' && std::isupper(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), identChar);
}

// The prefix of a key a literal joins at run time, when the joined key goes where a key goes: the
// literal followed by "+" ("X_" + n), or a format of one item at its end (fmt::format("X_{}", n)),
// handed to a look-up or given back.
std::optional<std::string> joinedPrefix(std::string_view path, const Literal& lit) {
    auto takesKey = [&](const std::string& call, size_t argument) {
        const KeyTaker* t = keyTaker(path, call);
        return t && argument >= t->key && argument < t->key + t->keys;
    };
    if (lit.prefix) {
        if (takesKey(lit.call, lit.argument) || (lit.call.empty() && keyHeadShaped(lit.text))) {
            return lit.text;
        }
        return std::nullopt;
    }
    const size_t colon = lit.call.rfind("::");
    const std::string_view call =
        colon == std::string::npos ? std::string_view(lit.call) : std::string_view(lit.call).substr(colon + 2);
    if (call != "format" || lit.argument != 0 || !lit.text.ends_with("{}") ||
        std::count(lit.text.begin(), lit.text.end(), '{') != 1) {
        return std::nullopt;
    }
    const std::string head = lit.text.substr(0, lit.text.size() - 2);
    if (takesKey(lit.outerCall, lit.outerArgument) || (lit.outerCall.empty() && keyHeadShaped(head))) {
        return head;
    }
    return std::nullopt;
}

// The keys of one source text, the configuration's own names left out.
void collect(Inventory& inv, const std::string& path, std::string_view source,
             const std::set<std::string, std::less<>>& configNames) {
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> out;
        for (const NotAText& r : NOT_TEXTS) {
            out.emplace_back(r.literal);
        }
        return out;
    }();
    auto notAText = [&](const std::string& literal) {
        for (size_t i = 0; i < std::size(NOT_TEXTS); ++i) {
            const std::string_view where = NOT_TEXTS[i].path;
            if ((where.empty() || path == where) && std::regex_match(literal, patterns[i])) {
                return true;
            }
        }
        return false;
    };
    const SourceScan scan = scanSource(source);
    // A text family's prefix (TextFamily NAME{"PREFIX_", ...}) is no key: its members are checked
    // as the family declares them.
    const std::set<std::string> familyPrefixes = declaredFamilies(source);
    std::multimap<std::string_view, const VariableUse*> usesOf;
    for (const VariableUse& u : scan.uses) {
        usesOf.emplace(u.name, &u);
    }
    // A literal kept in a variable goes where the variable next goes alone, within a few lines.
    auto handedOn = [&](const Literal& lit) -> std::optional<Literal> {
        constexpr int NEAR_LINES = 60;
        const auto [first, last] = usesOf.equal_range(lit.assignedTo);
        for (auto it = first; it != last; ++it) {
            const VariableUse& u = *it->second;
            if (u.offset < lit.offset || u.line - lit.line > NEAR_LINES) {
                continue;
            }
            if (const KeyTaker* t = keyTaker(path, u.call);
                t && u.argument >= t->key && u.argument < t->key + t->keys) {
                Literal via = lit;
                via.call = u.call;
                via.argument = u.argument;
                via.arguments = u.arguments;
                via.lists = u.lists;
                return via;
            }
        }
        return std::nullopt;
    };
    for (const Literal& found : scan.literals) {
        const std::optional<Literal> via = found.assignedTo.empty() ? std::nullopt : handedOn(found);
        const Literal& lit = via ? *via : found;
        const KeyTaker* taker = keyTaker(path, lit.call);
        const bool handed = taker && lit.argument >= taker->key && lit.argument < taker->key + taker->keys;
        const bool lookedUp = handed && identifier(lit.text);
        if (const std::optional<std::string> head = joinedPrefix(path, lit)) {
            inv.joins[*head].push_back({path + ":" + std::to_string(lit.line), std::nullopt});
            continue;
        }
        if (lit.prefix || familyPrefixes.contains(lit.text) || (!lookedUp && !keyShaped(lit.text))) {
            continue;
        }
        if (!lookedUp && (configNames.contains(lit.text) || environmentCall(lit.call) || notAText(lit.text))) {
            continue;
        }
        inv.keys[lit.text].push_back(
            {path + ":" + std::to_string(lit.line), handed ? parametersOf(*taker, lit) : std::nullopt});
    }
    // Codes the code hands to the server-error display by number show as the text "Error_<code>".
    static constexpr std::string_view shown = "showSystemError(";
    for (size_t at = source.find(shown); at != std::string_view::npos; at = source.find(shown, at + 1)) {
        size_t i = at + shown.size();
        while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i]))) {
            ++i;
        }
        size_t j = i;
        while (j < source.size() && std::isdigit(static_cast<unsigned char>(source[j]))) {
            ++j;
        }
        size_t k = j;
        while (k < source.size() && std::isspace(static_cast<unsigned char>(source[k]))) {
            ++k;
        }
        if (j > i && k < source.size() && source[k] == ')') {
            inv.shownCodes.emplace_back(path, std::stoi(std::string(source.substr(i, j - i))));
        }
    }
}

// The configuration file's names, as the configuration class declares them.
std::set<std::string, std::less<>> configurationNames(const fs::path& root) {
    std::set<std::string, std::less<>> names;
    for (const Literal& lit : scanSource(readText(root / "core/config/AppConfig.h")).literals) {
        names.insert(lit.text);
    }
    return names;
}

Inventory scanSources() {
    const fs::path root(KT_SOURCE_DIR);
    const auto configNames = configurationNames(root);
    Inventory inv;
    for (const auto& [path, text] : kt::testing::productSources()) {
        ++inv.files;
        collect(inv, path, text, configNames);
    }
    return inv;
}

const Inventory& inventory() {
    static const Inventory inv = scanSources();
    return inv;
}

// The indexes of the format items of a text ("{0}", "{1:D2}", "{0,-5}"); "{{" is a brace.
std::set<size_t> formatItems(std::string_view text) {
    std::set<size_t> items;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            index = index * 10 + static_cast<size_t>(text[j] - '0');
            digits = true;
            ++j;
        }
        if (digits && j < text.size() && (text[j] == '}' || text[j] == ',' || text[j] == ':')) {
            items.insert(index);
        }
    }
    return items;
}

std::string sitesOf(const std::vector<Site>& sites) {
    std::string out;
    for (size_t i = 0; i < sites.size() && i < 3; ++i) {
        out += (i ? ", " : "") + sites[i].where;
    }
    if (sites.size() > 3) {
        out += ", ...";
    }
    return out;
}

// The scanner on a small source: which literals it takes for keys, and which it leaves.
TEST(ShippedTextsScan, TakesTheKeysALookUpOrATableNamesAndLeavesOtherNames) {
    const std::string source = R"src(
#include "Included_Name"
// "COMMENTED_OUT_STR" in a comment names nothing
constexpr const char* TITLE = "SOME_TITLE_STR";
constexpr const char* kTabs[] = {"TAB_ONE_STR", "TAB_TWO_STR"};
const TextFamily STATES{"State_text_1000", 0, 4, 1};
void f(bool b, int n) {
    label->setText(UIUtils::lanStr(b ? "PICKED_A_STR" : "PICKED_B_STR", {std::to_string(n)}));
    lan("ServerListGetError");
    systemTip("TIP_WITH_TWO_STR", {name, std::to_string(1'000)});
    widget::keyText(widget::labelAt(go, "Title/titleLb"), "KEY_TEXT_STR");
    widget::setSprite(sp, "jiugongge_di");
    openWindow("Account_Info_Wnd", {});
    const char* home = std::getenv("XDG_DATA_HOME");
    auto p = Config::getValue("SETTING", "IS_DEBUG");
    raw(R"(RAW_KEY_STR)");
    UIUtils::lanStr("WITH_PARAMS_STR", params);
    UIUtils::lanStr('"' == c ? "AFTER_CHAR_STR" : "");
    UIUtils::lanStr("MADE_AT_RUN_TIME_" + std::to_string(n));
    widget::keyText(label, "KEY_TEXT_ARGS_STR", {a, b, c});
    UIUtils::lanStr(std::string("WRAPPED_STR"), Args{a});
    successTip("ELSEWHERE_STR", location);
    widget::keyText(label, "notAKey", {});
    const char* chosen = b ? "VIA_VARIABLE_STR" : "VIA_OTHER_STR";
    UIUtils::lanStr(chosen, {a, std::to_string(n)});
    std::string later = "NEXT_KEY_USE_STR";
    log(later);
    lan(later);
    key = "LIST_BUILT_ELSEWHERE_STR";
    widget::keyText(label, key, params);
}
)src";
    Inventory inv;
    collect(inv, "features/some/SomeWnd.cpp", source, {"IS_DEBUG"});
    std::map<std::string, std::optional<size_t>> got;
    for (const auto& [key, sites] : inv.keys) {
        got.emplace(key, sites.front().parameters);
    }
    const std::map<std::string, std::optional<size_t>> want = {
        {"SOME_TITLE_STR", std::nullopt},
        {"TAB_ONE_STR", std::nullopt},
        {"TAB_TWO_STR", std::nullopt},
        {"PICKED_A_STR", 1},
        {"PICKED_B_STR", 1},
        {"ServerListGetError", 0},
        {"TIP_WITH_TWO_STR", 2},
        {"KEY_TEXT_STR", 0},
        {"KEY_TEXT_ARGS_STR", 3},
        {"WRAPPED_STR", 1},
        {"ELSEWHERE_STR", std::nullopt},
        {"notAKey", 0},
        {"VIA_VARIABLE_STR", 2},
        {"VIA_OTHER_STR", 2},
        {"NEXT_KEY_USE_STR", 0},
        {"LIST_BUILT_ELSEWHERE_STR", std::nullopt},
        {"RAW_KEY_STR", std::nullopt},
        {"WITH_PARAMS_STR", std::nullopt},
        {"AFTER_CHAR_STR", 0},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(inv.keys.at("KEY_TEXT_STR").front().where, "features/some/SomeWnd.cpp:11");

    // A helper with a common name takes keys only where it is defined.
    Inventory city;
    collect(city, "features/city/SomeManager.cpp", R"(successTip("BUILT_STR", location);)", {});
    ASSERT_TRUE(city.keys.contains("BUILT_STR"));
    EXPECT_EQ(city.keys.at("BUILT_STR").front().parameters, 2u);
}

// The joined keys whose prefix no declared family has, each with where it is joined.
std::string undeclaredJoins(const Inventory& inv, const std::set<std::string, std::less<>>& declared) {
    std::string out;
    for (const auto& [prefix, sites] : inv.joins) {
        if (!declared.contains(prefix)) {
            out += "\n  " + prefix + "  joined at " + sitesOf(sites);
        }
    }
    return out;
}

// The joined keys whose prefix a declared family has, each with where it is joined by hand.
std::string familyJoinsByHand(const Inventory& inv, const std::set<std::string, std::less<>>& declared) {
    std::string out;
    for (const auto& [prefix, sites] : inv.joins) {
        if (declared.contains(prefix)) {
            out += "\n  " + prefix + "  joined at " + sitesOf(sites);
        }
    }
    return out;
}

// Every way the code joins a key from a prefix and a value is found, and one whose prefix no
// family declares is named; joins that make no key (a child's name) are left alone.
TEST(ShippedTextsScan, FindsEveryJoinedKeyAndNamesThoseOfNoDeclaredFamily) {
    const std::string source = R"src(
const TextFamily KNOWN{"KNOWN_TYPE_", 1, 3};
std::string titleKey(int n) {
    return "RETURNED_TITLE_" + std::to_string(n);
}
void f(int n, const std::string& name) {
    label->setText(UIUtils::lanStr("PLANTED_TYPE_" + std::to_string(n)));
    lan(fmt::format("FORMATTED_TYPE_{}", n), {std::to_string(n)});
    std::string key = "KEPT_TIP_" + name;
    widget::setText(label, UIUtils::lanStr(key));
    label->setText(UIUtils::lanStr("KNOWN_TYPE_" + std::to_string(n)));
    label->setText(UIUtils::lanStr(KNOWN.key(n)));
    GameObject* slot = root->findChild("Slot_" + std::to_string(n));
    GameObject* pos = root->findChild(fmt::format("StartPos_{}", n));
    label->setText(UIUtils::lanStr("LABEL_STR", {"Args_" + name}));
    label->setText("x" + std::to_string(n));
}
)src";
    Inventory inv;
    collect(inv, "features/some/SomeWnd.cpp", source, {});
    std::set<std::string> joined;
    for (const auto& [prefix, sites] : inv.joins) {
        joined.insert(prefix);
    }
    EXPECT_EQ(joined, (std::set<std::string>{"FORMATTED_TYPE_", "KEPT_TIP_", "KNOWN_TYPE_", "PLANTED_TYPE_",
                                             "RETURNED_TITLE_"}));
    EXPECT_EQ(inv.joins.at("PLANTED_TYPE_").front().where, "features/some/SomeWnd.cpp:7");
    EXPECT_FALSE(inv.keys.contains("PLANTED_TYPE_"));

    const std::string faults = undeclaredJoins(inv, {"KNOWN_TYPE_"});
    for (const char* planted : {"PLANTED_TYPE_", "FORMATTED_TYPE_", "KEPT_TIP_", "RETURNED_TITLE_"}) {
        EXPECT_NE(faults.find(planted), std::string::npos) << planted << " passes in:" << faults;
    }
    EXPECT_EQ(faults.find("KNOWN_TYPE_"), std::string::npos) << faults;
    // The family's member joined by hand beside it is named too; the one asked of the family is not.
    const std::string byHand = familyJoinsByHand(inv, {"KNOWN_TYPE_"});
    EXPECT_NE(byHand.find("KNOWN_TYPE_  joined at features/some/SomeWnd.cpp:11"), std::string::npos) << byHand;
    EXPECT_EQ(byHand.find(":12"), std::string::npos) << byHand;
    EXPECT_TRUE(
        undeclaredJoins(inv, {"KNOWN_TYPE_", "PLANTED_TYPE_", "FORMATTED_TYPE_", "KEPT_TIP_", "RETURNED_TITLE_"})
            .empty());
}

TEST(ShippedTextsScan, ReadsFormatItemsAsTheFormatterDoes) {
    const std::pair<const char*, std::set<size_t>> cases[] = {
        {"{0} left", {0}},
        {"Level {1}: {0:D2}, {2,-4}", {0, 1, 2}},
        {"{{0}} is a brace, {x} and { 1} are no items", {}},
        {"{0}{0}", {0}},
    };
    for (const auto& [text, items] : cases) {
        EXPECT_EQ(formatItems(text), items) << text;
    }
}

class ShippedTextsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    }

    // The word the running client's language table holds for a key; none for no row.
    static std::optional<std::string> word(const std::string& key) {
        const std::optional<std::string_view> w = LanguageManager::findWord(key);
        return w ? std::optional<std::string>(std::string(*w)) : std::nullopt;
    }
};

TEST_F(ShippedTextsTest, EveryKeyTheCodeNamesHasAnEnglishText) {
    const Inventory& inv = inventory();
    EXPECT_GT(inv.files, 0u);
    std::string missing;
    for (const auto& [key, sites] : inv.keys) {
        const std::optional<std::string> w = word(key);
        if (!w || w->empty()) {
            missing += "\n  " + key + (w ? " (empty)" : "") + "  named at " + sitesOf(sites);
        }
    }
    EXPECT_TRUE(missing.empty()) << "keys without an English text:" << missing;
}

// Where a call site hands a look-up a known number of arguments, the text takes exactly those: no
// item beyond them (it would show raw) and none of them left out.
TEST_F(ShippedTextsTest, EachTextTakesTheArgumentsItsCallSitesHandIt) {
    const Inventory& inv = inventory();
    std::string faults;
    for (const auto& [key, sites] : inv.keys) {
        const std::optional<std::string> w = word(key);
        if (!w) {
            continue; // the test above names it
        }
        const std::set<size_t> items = formatItems(*w);
        for (const Site& site : sites) {
            if (!site.parameters) {
                continue;
            }
            std::set<size_t> wanted;
            for (size_t i = 0; i < *site.parameters; ++i) {
                wanted.insert(i);
            }
            if (items != wanted) {
                faults += "\n  " + key + " \"" + *w + "\" at " + site.where + " is handed " +
                          std::to_string(*site.parameters) + " argument(s)";
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << "texts whose format items do not match their arguments:" << faults;
}

// The server's error codes the client names: those it treats apart and then shows as any other,
// and those its code hands to the error display by number.
TEST_F(ShippedTextsTest, EveryServerErrorTheCodeNamesHasItsErrorText) {
    using Module::ErrorMsgDefine;
    std::vector<std::pair<std::string, int32_t>> codes = {
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_COMMON_OTHER_LOGIN},
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_SKILL_CAST_ISDEAD},
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_SKILL_CAST_ERROR_SHEEP},
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_SKILL_CAST_ERROR_FROZEN},
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_SKILL_CAST_ERROR_STUN},
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_SKILL_CAST_ERROR_COOLDOWN},
        {"ErrorMsgDefine", ErrorMsgDefine::ERROR_SKILL_CAST_ERROR_DISATTACK},
        {"a building error with a month card", ResourceTypeDefine::BUILDINGQUEUE_NOT_ENOUGH},
        {"a treasure outpost's error with no outpost challenged", GemDefine::TREASURE_LEFT_COUNT_UNENOUGH},
        {"a disbanded gathering", LeagueDefine::LEAGUEWAR_ERROR_GATHER_DISBAND},
        {"a quest accepted twice", TaskDefine::HADACCEPTERRORNUM},
    };
    const Inventory& inv = inventory();
    codes.insert(codes.end(), inv.shownCodes.begin(), inv.shownCodes.end());
    std::string missing;
    for (const auto& [by, code] : codes) {
        const std::string key = "Error_" + std::to_string(code);
        const std::optional<std::string> w = word(key);
        if (!w || w->empty()) {
            missing += "\n  " + key + " (" + by + ")";
        }
    }
    EXPECT_TRUE(missing.empty()) << "server errors without a text:" << missing;
}

// The ids shipped tables hand to a loop that builds keys, with the family the loop's code declares
// and where the ids come from. A family declares the members its loop can ask for; an id a table
// hands it outside them would show no text.
struct ShippedIds {
    const char* prefix;
    const char* from;
    std::function<std::vector<std::string>()> ids;
};

template <class C> std::vector<std::string> listed(const C& values) {
    std::vector<std::string> out;
    for (const auto& v : values) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) {
            out.push_back(std::to_string(v));
        } else {
            out.emplace_back(v);
        }
    }
    return out;
}
// The values a shipped table's rows give through `of`: 0, a table's "none", left out unless the
// windows show it as it stands (`withZero`).
template <class T, class F> std::vector<std::string> column(F of, bool withZero = false) {
    std::vector<std::string> out;
    T::Instance().ListItem([&](const typename T::Item& row) {
        for (int64_t v : of(row)) {
            if (v != 0 || withZero) {
                out.push_back(std::to_string(v));
            }
        }
    });
    return out;
}
template <class... L> std::vector<std::string> joined(L... lists) {
    std::vector<std::string> out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}
template <class E> int64_t value(E e) {
    return static_cast<int64_t>(e);
}

// The effect ids the shipped effect rows of `kind` hand to their tips: the first argument, or with
// `pairs` the first of every (effect, rate) pair.
std::vector<std::string> effectArgs(int32_t kind, bool pairs) {
    return column<Proto::effect_proto>([&](const Proto::effect_protoItem& r) {
        std::vector<int64_t> out;
        const std::pair<int32_t, const Proto::TableList<int32_t>*> parts[] = {
            {r.type_1, &r.args_1}, {r.type_2, &r.args_2}, {r.type_3, &r.args_3}, {r.type_4, &r.args_4}};
        for (const auto& [type, args] : parts) {
            if (type != kind) {
                continue;
            }
            for (size_t i = 0; i < args->size() && (pairs || i == 0); i += 2) {
                out.push_back((*args)[i]);
            }
        }
        return out;
    });
}

// The level ids an item's sources of one kind name.
std::vector<std::string> itemSources(ItemDefine::ItemFromType kind, int64_t offset) {
    return column<Proto::item_proto>([&](const Proto::item_protoItem& r) {
        std::vector<int64_t> out;
        for (const auto& [from, level] : items_detail::pairsOf(r.otherfrom)) {
            if (from == value(kind)) {
                out.push_back(level + offset);
            }
        }
        return out;
    });
}

const std::vector<ShippedIds>& shippedIds() {
    static const std::vector<ShippedIds> all = {
        {"COLLEGE_LANGUAGE_MAGIC_GREDIT_", "skill_school_proto.level",
         [] { return column<Proto::skill_school_proto>([](const auto& r) { return std::vector<int64_t>{r.level}; }); }},
        {"ROLE_LANGUAGE_MAGIC_LEVEL_", "skill_school_proto.level",
         [] { return column<Proto::skill_school_proto>([](const auto& r) { return std::vector<int64_t>{r.level}; }); }},
        {"ROLE_LANGUAGE_LIBRARY_LEVEL_", "library_proto.book_race but the special race",
         [] {
             return column<Proto::library_proto>([](const auto& r) {
                 return r.book_race == RoleLibraryBigCell::SPECIAL_RACE ? std::vector<int64_t>{}
                                                                        : std::vector<int64_t>{r.book_race};
             });
         }},
        {"ITEM_LANGUAGE_SLOT_", "the hero's equipment slots and item_proto.equipslot",
         [] {
             return joined(listed(RoleDefine::ROLE_EQUIPSLOT),
                           column<Proto::item_proto>([](const auto& r) { return std::vector<int64_t>{r.equipslot}; }));
         }},
        {"ROLE_LANGUAGE_EQUIPSLOT_NAME_", "the hero's equipment slots and item_proto.equipslot",
         [] {
             return joined(listed(RoleDefine::ROLE_EQUIPSLOT),
                           column<Proto::item_proto>([](const auto& r) { return std::vector<int64_t>{r.equipslot}; }));
         }},
        {"REA_FOLLOWER_ATTACK_TYPE_", "item_proto.herotype and servant_hero_proto.attack_type",
         [] {
             return joined(
                 column<Proto::item_proto>([](const auto& r) { return std::vector<int64_t>{r.herotype}; }),
                 column<Proto::servant_hero_proto>([](const auto& r) { return std::vector<int64_t>{r.attack_type}; }));
         }},
        {"Attr_Key_",
         "the attributes the hero window's attribute rows list for either attack type, and those a mount's page "
         "and its level-up list",
         [] {
             std::vector<int32_t> magic;
             for (const auto& [place, key] : RoleAttrPanel::MAGIC_PLACES) {
                 magic.push_back(key);
             }
             return joined(listed(RoleAttrPanel::FORCE_ORDER), listed(magic), listed(RideInfoWnd::SHOW_ATTRS),
                           listed(RideLevelupPanel::attraddorder));
         }},
        {"Attr_Effect_",
         "item_proto.baseattrtype_*, equip_attr_contrast_proto, gem_stone_attr_proto.attrs and "
         "servant_hero_proto.attr_type (whose 0 the collection windows show as it stands)",
         [] {
             return joined(column<Proto::item_proto>([](const auto& r) {
                               return std::vector<int64_t>{r.baseattrtype_1, r.baseattrtype_2, r.baseattrtype_3,
                                                           r.baseattrtype_4};
                           }),
                           column<Proto::equip_attr_contrast_proto>([](const auto& r) {
                               std::vector<int64_t> out(r.phyaddeffect.begin(), r.phyaddeffect.end());
                               out.insert(out.end(), r.magicaddeffect.begin(), r.magicaddeffect.end());
                               return out;
                           }),
                           column<Proto::gem_stone_attr_proto>([](const auto& r) {
                               std::vector<int64_t> out;
                               for (const auto& [type, amount] : items_detail::pairsOf(r.attrs)) {
                                   out.push_back(type);
                               }
                               return out;
                           }),
                           column<Proto::servant_hero_proto>(
                               [](const auto& r) { return std::vector<int64_t>{r.attr_type}; }, true));
         }},
        {"BATTLE_DEBUFF_EFFECT_RESIST_", "the states an effect_proto resistance row names",
         [] { return effectArgs(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_EFFECT_RESIST, true); }},
        {"BATTLE_DEBUFF_EFFECT_ADD_", "the state mode an effect_proto skill damage row names",
         [] { return effectArgs(SpellEffectDefine::SPELL_EFFECT_ACTIVE_SKILLDMGADD, false); }},
        {"BLACKMARKET_LANGUAGE_SHOP_TITLE_", "item_proto.otherfrom black market sources",
         [] { return itemSources(ItemDefine::ItemFromType::FROMBLACKMARKET, -1); }},
        {"FIELD_SHOP_NAME_", "item_proto.otherfrom field shop sources",
         [] { return itemSources(ItemDefine::ItemFromType::FROMSHOP, 0); }},
    };
    return all;
}

// Every id a shipped table hands a loop is a member of the family the loop's code declares (whose
// members the test below gives a text each).
TEST_F(ShippedTextsTest, EveryKeyMadeFromShippedIdsIsAMemberOfItsDeclaredFamily) {
    std::map<std::string, const TextFamily*, std::less<>> declared;
    for (const TextFamily* f : TextFamily::all()) {
        declared.emplace(f->prefix(), f);
    }
    std::string faults;
    for (const ShippedIds& s : shippedIds()) {
        const auto it = declared.find(std::string_view(s.prefix));
        if (it == declared.end()) {
            faults += "\n  " + std::string(s.prefix) + " is declared by no code";
            continue;
        }
        const std::vector<std::string> members = it->second->members();
        const std::set<std::string> known(members.begin(), members.end());
        const std::vector<std::string> ids = s.ids();
        for (const std::string& id : std::set<std::string>(ids.begin(), ids.end())) {
            if (!known.contains(id)) {
                faults += "\n  " + std::string(s.prefix) + id + " (" + s.from + ") is no member";
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << "ids of the shipped tables outside the families their loops declare:" << faults;
}

// The families of keys a loop builds, as the code that builds them declares them: every member has
// an English text that takes the family's arguments, and every family a product source declares is
// in the running client (one its library dropped would pass unseen).
TEST_F(ShippedTextsTest, EveryMemberOfADeclaredFamilyHasAnEnglishText) {
    const std::vector<const TextFamily*> declared = TextFamily::all();
    EXPECT_FALSE(declared.empty());
    std::set<std::string, std::less<>> prefixes;
    std::string faults;
    for (const TextFamily* f : declared) {
        prefixes.emplace(f->prefix());
        std::set<size_t> wanted;
        for (int i = 0; i < f->arguments(); ++i) {
            wanted.insert(static_cast<size_t>(i));
        }
        const std::vector<std::string> members = f->members();
        if (members.empty()) {
            faults += "\n  " + std::string(f->prefix()) + " has no member";
        }
        for (const std::string& member : members) {
            const std::string key = f->key(member);
            const std::optional<std::string> w = word(key);
            if (!w || w->empty()) {
                faults += "\n  " + key + (w ? " (empty)" : " (no text)");
            } else if (formatItems(*w) != wanted) {
                faults += "\n  " + key + " \"" + *w + "\" is handed " + std::to_string(f->arguments()) + " argument(s)";
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << "members of declared key families without a fitting English text:" << faults;

    std::string unseen;
    for (const auto& [path, text] : kt::testing::productSources()) {
        for (const std::string& prefix : declaredFamilies(text)) {
            if (!prefixes.contains(prefix)) {
                unseen += "\n  " + prefix + " declared in " + path;
            }
        }
    }
    EXPECT_TRUE(unseen.empty()) << "key families the sources declare that the running client lacks:" << unseen;
}

// A key the code joins from a prefix and a value is a member of a declared family, so that every
// member it can ask for is known and has a text: a loop-built key of no family fails here.
TEST_F(ShippedTextsTest, EveryKeyTheCodeJoinsBelongsToADeclaredFamily) {
    std::set<std::string, std::less<>> declared;
    for (const TextFamily* f : TextFamily::all()) {
        declared.emplace(f->prefix());
    }
    const Inventory& inv = inventory();
    const std::string faults = undeclaredJoins(inv, declared);
    EXPECT_TRUE(faults.empty()) << "keys joined from a prefix that no text family declares:" << faults;
    // A family's member is asked of the family (FAMILY.key(n)), not joined beside it by hand: the
    // join would pass unseen when the family's prefix or members change.
    const std::string byHand = familyJoinsByHand(inv, declared);
    EXPECT_TRUE(byHand.empty()) << "keys joined by hand from a declared family's prefix:" << byHand;
}

// The client as it runs, on the package's own texts.
class ShippedTextsShownTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        recordRestarts();
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    }
};

// The exit dialog says why the server ended the stay, whatever code it sends: a code with a text of
// its own shows that text, any other the general one naming the code, never an empty dialog; its
// button restarts the game to the login, telling the server.
TEST_F(ShippedTextsShownTest, TheExitDialogSaysWhyTheServerEndedTheStay) {
    const std::pair<int32_t, std::string> cases[] = {
        {3, "The server has ended your session. Please sign in again."},
        {77, "The server has ended your session (reason 77). Please sign in again."},
    };
    for (const auto& [code, said] : cases) {
        qz_net::user_exit_s2c msg;
        msg.err_no = code;
        Global::use<WorldManager>().recv_user_exit_s2c(msg);
        ASSERT_TRUE(runUntil([] { return Global::use<DialogManager>().topDialog() != nullptr; })) << trace();
        auto* box = dynamic_cast<MessageBox*>(Global::use<DialogManager>().topDialog());
        ASSERT_TRUE(box && box->data()) << code;
        EXPECT_EQ(box->data()->info, said) << code;
        box->onLeft();
        ASSERT_TRUE(runUntil([] { return Global::use<DialogManager>().topDialog() == nullptr; })) << code;
    }
    EXPECT_EQ(restarts(), (std::vector<bool>{false, false})) << "a plain restart, which tells the server";
}

// A table's column that holds a text key (a building's name, an effect's line) shows the text the key
// names: every value of the shipped tables shaped as one (capitals, digits and underscores, with an
// underscore) has an English text. Sprite, effect and model names are lower case and left alone.
TEST_F(ShippedTextsTest, EveryTextKeyAShippedTableHoldsHasAnEnglishText) {
    static const std::regex keyShape("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    std::string missing;
    size_t tables = 0;
    const auto scan = [&](const auto& self, const engine::JsonValue& v, const std::string& where) -> void {
        if (v.isString()) {
            if (std::regex_match(v.asString(), keyShape)) {
                const std::optional<std::string> w = word(v.asString());
                if (!w || w->empty()) {
                    missing += "\n  " + v.asString() + "  in " + where;
                }
            }
        } else if (v.isArray()) {
            for (const engine::JsonValue& item : v.items()) {
                self(self, item, where);
            }
        } else if (v.isObject()) {
            for (const auto& [name, member] : v.members()) {
                self(self, member, where);
            }
        }
    };
    for (const auto& entry : fs::directory_iterator(fs::path(kt::testing::contentDir()) / "GameData")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".bytes" || name.find("_language_") != std::string::npos ||
            name.starts_with("localization")) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto doc = engine::parseJson(text.str());
        if (!doc || !doc->isObject()) {
            continue; // not a table of rows (the content check reads every table)
        }
        ++tables;
        for (const auto& [rowKey, row] : doc->members()) {
            if (!row.isObject()) {
                continue;
            }
            for (const auto& [column, value] : row.members()) {
                scan(scan, value, name + " row " + rowKey + " column " + column);
            }
        }
    }
    EXPECT_GT(tables, 0u);
    EXPECT_TRUE(missing.empty()) << "text keys of the shipped tables without an English text:" << missing;
}

// The columns of the tables that hold their text itself: a string column the schema lets a
// language overlay replace. The window shows such a column as it stands; any other string column
// of a text is a key the window looks up. So each column is one or the other once, in its table's
// schema, and no call site decides it anew.
using TextColumns = std::map<std::string, std::set<std::string>, std::less<>>;
TextColumns textColumnsOf(std::string_view schema) {
    TextColumns out;
    static const std::regex table(R"(^table\s+(\w+))");
    static const std::regex column(R"(^\s+(\w+)\s+str\s+overlay\b)");
    std::istringstream in{std::string(schema)};
    std::string current;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, table)) {
            current = m[1];
        } else if (!current.empty() && std::regex_search(line, m, column)) {
            out[current].insert(m[1]);
        }
    }
    return out;
}

// The source with its comments and the insides of its string literals blanked, offsets kept.
std::string codeOnly(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) {
                out[i] = ' ';
            }
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(out.find("*/", i + 2), out.size() - 2);
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(end + 2),
                      ' ');
            i = end + 1;
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i) {
                if (out[i] == '\\') {
                    out[i++] = ' ';
                }
                if (i < out.size() && out[i] != '\n') {
                    out[i] = ' ';
                }
            }
        }
    }
    return out;
}

// The arguments of the call whose "(" stands at `open`.
std::vector<std::string> callArguments(const std::string& code, size_t open) {
    std::vector<std::string> args(1);
    int depth = 0;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) {
                return args;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    return {};
}

// Where a source hands a language look-up a column that holds its text itself, as
// "path:line table.column": the look-up shows nothing for it, since no key is called so.
std::vector<std::string> textColumnsLookedUp(std::string_view path, std::string_view source,
                                             const TextColumns& columns) {
    if (source.find("Proto::") == std::string_view::npos) {
        return {};
    }
    const std::string code = codeOnly(source);
    auto identAt = [&](size_t i) {
        size_t j = i;
        while (j < code.size() && identChar(code[j])) {
            ++j;
        }
        return code.substr(i, j - i);
    };
    auto skipBlanks = [&](size_t i) {
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) {
            ++i;
        }
        return i;
    };
    // The name assigned just before `at` ("name = ..."), if any.
    auto assignedBefore = [&](size_t at) -> std::string {
        size_t i = at;
        while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) {
            --i;
        }
        if (i == 0 || code[i - 1] != '=' ||
            (i > 1 && std::string_view("=!<>").find(code[i - 2]) != std::string_view::npos)) {
            return {};
        }
        --i;
        while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) {
            --i;
        }
        size_t j = i;
        while (j > 0 && identChar(code[j - 1])) {
            --j;
        }
        return code.substr(j, i - j);
    };
    // Which table's row each name stands for, from where it is bound on: a row looked up, a row
    // declared with its type (a parameter, a loop's row, a function that gives one back), or the
    // result of such a function.
    struct Binding {
        size_t at;
        std::string table;
    };
    std::map<std::string, std::vector<Binding>, std::less<>> bound;
    for (size_t at = code.find("Proto::"); at != std::string::npos; at = code.find("Proto::", at + 7)) {
        if (at > 0 && identChar(code[at - 1])) {
            continue;
        }
        const std::string name = identAt(at + 7);
        size_t after = skipBlanks(at + 7 + name.size());
        if ((name == "findRow" || name == "findRowF") && after < code.size() && code[after] == '<' &&
            code.compare(after + 1, 7, "Proto::") == 0) {
            const std::string table = identAt(after + 8);
            if (const std::string var = assignedBefore(at); !var.empty()) {
                bound[var].push_back({at, table});
            }
        } else if (name.size() > 4 && name.ends_with("Item")) {
            if (code.compare(after, 5, "const") == 0) {
                after = skipBlanks(after + 5);
            }
            if (after < code.size() && (code[after] == '*' || code[after] == '&')) {
                const size_t nameAt = skipBlanks(after + 1);
                if (const std::string var = identAt(nameAt); !var.empty()) {
                    bound[var].push_back({at, name.substr(0, name.size() - 4)});
                }
            }
        }
    }
    std::set<std::string, std::less<>> takers;
    for (const KeyTaker& t : KEY_TAKERS) {
        if (path.starts_with(t.where)) {
            takers.insert(t.name);
        }
    }
    auto tableAt = [&](std::string_view name, size_t at) -> std::string {
        const auto it = bound.find(name);
        std::string table;
        size_t best = 0;
        for (const Binding& b : it == bound.end() ? std::vector<Binding>{} : it->second) {
            if (b.at <= at && b.at >= best) {
                best = b.at;
                table = b.table;
            }
        }
        return table;
    };
    std::vector<std::string> out;
    static const std::regex member(R"(\b(\w+)\s*(?:->|\.)\s*(\w+)\b(?!\s*\())");
    for (size_t i = 0; i < code.size();) {
        if (!identStart(code[i]) || (i > 0 && identChar(code[i - 1]))) {
            ++i;
            continue;
        }
        const std::string name = identAt(i);
        const size_t open = skipBlanks(i + name.size());
        i += name.size();
        if (open >= code.size() || code[open] != '(') {
            continue;
        }
        // A function that gives a row back binds what its calls give to the same table.
        if (const auto fn = bound.find(name); fn != bound.end() && !fn->second.empty()) {
            if (const std::string var = assignedBefore(i - name.size()); !var.empty()) {
                bound[var].push_back({i, fn->second.front().table});
            }
        }
        if (!takers.contains(name)) {
            continue;
        }
        const KeyTaker* t = keyTaker(path, name);
        const std::vector<std::string> args = callArguments(code, open);
        for (size_t k = t->key; k < t->key + t->keys && k < args.size(); ++k) {
            for (std::sregex_iterator m(args[k].begin(), args[k].end(), member), mend; m != mend; ++m) {
                const std::string table = tableAt((*m)[1].str(), open);
                const auto cols = columns.find(table);
                if (cols != columns.end() && cols->second.contains((*m)[2].str())) {
                    const auto line =
                        1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(open), '\n');
                    out.push_back(std::string(path) + ":" + std::to_string(line) + " " + table + "." + (*m)[2].str());
                }
            }
        }
    }
    return out;
}

TEST(ShippedTextsScan, FindsALookUpOfAColumnThatHoldsItsTextItself) {
    const TextColumns columns = textColumnsOf(R"(
table recharge_proto key=decimal lang=2..19
    price                        i32
    itemdes                      str overlay rtl
table build_proto key=decimal
    namekey                      str
table servant_hero_proto key=decimal lang=2..19
    name                         str overlay rtl
)");
    EXPECT_EQ(columns, (TextColumns{{"recharge_proto", {"itemdes"}}, {"servant_hero_proto", {"name"}}}));
    const std::string source = R"src(
const Proto::servant_hero_protoItem* heroRow(int32_t id) {
    return Proto::findRow<Proto::servant_hero_proto>(id, "no hero");
}
void f(int32_t id) {
    const auto* charge = Proto::findRow<Proto::recharge_proto>(id, "no pack");
    label->setText(charge ? UIUtils::lanStr(std::string(charge->itemdes)) : "");
    label->setText(charge->itemdes.str());
    const auto* row = heroRow(id);
    widget::setText(name, row ? UIUtils::lanStr(row->name.str()) : std::string());
    const auto* building = Proto::findRow<Proto::build_proto>(id, "no building");
    widget::setText(title, UIUtils::lanStr(building->namekey));
    // UIUtils::lanStr(charge->itemdes) in a comment is no look-up
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& hero) {
        widget::keyText(label, hero.name, {});
    });
}
)src";
    EXPECT_EQ(textColumnsLookedUp("features/some/SomeWnd.cpp", source, columns),
              (std::vector<std::string>{"features/some/SomeWnd.cpp:7 recharge_proto.itemdes",
                                        "features/some/SomeWnd.cpp:10 servant_hero_proto.name",
                                        "features/some/SomeWnd.cpp:15 servant_hero_proto.name"}));
}

TEST(ShippedTextsScan, NoLanguageLookUpIsHandedAColumnThatHoldsItsTextItself) {
    TextColumns columns;
    for (const auto& entry : fs::directory_iterator(fs::path(KT_SOURCE_DIR) / "tables" / "schema")) {
        for (auto& [table, cols] : textColumnsOf(readText(entry.path()))) {
            columns[table].insert(cols.begin(), cols.end());
        }
    }
    EXPECT_FALSE(columns.empty());
    std::string faults;
    for (const auto& [path, text] : kt::testing::productSources()) {
        for (const std::string& f : textColumnsLookedUp(path, text, columns)) {
            faults += "\n  " + f;
        }
    }
    EXPECT_TRUE(faults.empty())
        << "columns that hold their text itself, handed to a look-up that shows nothing for them:" << faults;
}

// The keys shown in more than one place, each with its places, as app/tests/shared_text_keys.txt
// keeps them so that whoever writes a text reads every place it stands in. A place is a product
// source (its path without the extension: a header and its source are one place) or "table:" and a
// shipped table whose rows hold the key; "(piece)" marks a key the code only joins to others (a
// separator, a unit), whose blanks at its ends are its own. The list is whole: every key the code
// names in more than one source is listed with exactly the sources that name it.
struct SharedKey {
    std::set<std::string> sources;
    std::set<std::string> tables;
    bool piece = false;
    int line = 0;
};
std::map<std::string, SharedKey> sharedKeys() {
    std::map<std::string, SharedKey> out;
    std::istringstream in(readText(fs::path(KT_SOURCE_DIR) / "app" / "tests" / "shared_text_keys.txt"));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) {
            continue;
        }
        SharedKey& k = out[key];
        k.line = n;
        for (std::string place; words >> place;) {
            if (place == "(piece)") {
                k.piece = true;
            } else if (place.starts_with("table:")) {
                k.tables.insert(place.substr(6));
            } else {
                k.sources.insert(place);
            }
        }
    }
    return out;
}

// A source's place: its path without the extension and line.
std::string placeOf(const std::string& where) {
    const std::string path = where.substr(0, where.rfind(':'));
    return path.substr(0, path.rfind('.'));
}

std::string placesLine(const std::string& key, const std::set<std::string>& sources, const SharedKey* listed) {
    std::string out = key + (listed && listed->piece ? " (piece)" : "");
    for (const std::string& t : listed ? listed->tables : std::set<std::string>{}) {
        out += " table:" + t;
    }
    for (const std::string& s : sources) {
        out += " " + s;
    }
    return out;
}

// Whether a shipped table's rows hold the string anywhere.
bool tableHolds(const std::string& table, const std::string& key) {
    const auto doc = engine::parseJson(readText(fs::path(kt::testing::contentDir()) / "GameData" / (table + ".bytes")));
    if (!doc) {
        return false;
    }
    const auto holds = [&](const auto& self, const engine::JsonValue& v) -> bool {
        if (v.isString()) {
            return v.asString() == key;
        }
        if (v.isArray()) {
            return std::any_of(v.items().begin(), v.items().end(), [&](const auto& i) { return self(self, i); });
        }
        if (v.isObject()) {
            for (const auto& [name, member] : v.members()) {
                if (self(self, member)) {
                    return true;
                }
            }
        }
        return false;
    };
    return holds(holds, *doc);
}

bool blankAtAnEnd(std::string_view w) {
    return !w.empty() &&
           (std::isspace(static_cast<unsigned char>(w.front())) || std::isspace(static_cast<unsigned char>(w.back())));
}

TEST_F(ShippedTextsTest, EveryKeyShownInMoreThanOnePlaceHasAFittingTextInEveryOpenLanguage) {
    const std::map<std::string, SharedKey> listed = sharedKeys();
    ASSERT_FALSE(listed.empty());

    // The list against the code: each key named in two sources or more, with those sources.
    std::map<std::string, std::set<std::string>> named;
    for (const auto& [key, sites] : inventory().keys) {
        for (const Site& s : sites) {
            named[key].insert(placeOf(s.where));
        }
    }
    std::string stale;
    for (const auto& [key, places] : named) {
        const auto it = listed.find(key);
        if (places.size() < 2 && it == listed.end()) {
            continue;
        }
        if (it == listed.end() || it->second.sources != places) {
            stale += "\n  " + placesLine(key, places, it == listed.end() ? nullptr : &it->second);
        }
    }
    for (const auto& [key, k] : listed) {
        if (!named.contains(key) && !k.sources.empty()) {
            stale += "\n  " + key + " (line " + std::to_string(k.line) + ") is named by no source any more";
        }
        for (const std::string& t : k.tables) {
            if (!tableHolds(t, key)) {
                stale += "\n  " + key + " (line " + std::to_string(k.line) + "): no row of " + t + " holds it";
            }
        }
    }
    EXPECT_TRUE(stale.empty()) << "app/tests/shared_text_keys.txt differs from the code; the lines as they stand:"
                               << stale;

    // The open languages and the overlay each ships for the language table; a key an overlay lacks
    // shows its English text.
    std::vector<std::pair<std::string, std::optional<engine::JsonValue>>> overlays;
    Proto::mutil_language_setting::Instance().ListItem([&](const Proto::mutil_language_settingItem& row) {
        const int32_t lan = static_cast<int32_t>(std::stol(std::string(row.id)));
        if (row.isopen != 1 || lan == TableLanguage::lan(ELanguage::EN)) {
            return;
        }
        const std::string code = TableLanguage::getLanShort(lan, true);
        const fs::path file =
            fs::path(kt::testing::contentDir()) / "GameData" / ("localization_language_" + code + ".bytes");
        std::optional<engine::JsonValue> doc;
        if (fs::exists(file)) {
            if (auto parsed = engine::parseJson(readText(file))) {
                doc = std::move(*parsed);
            } else {
                ADD_FAILURE() << file << " cannot be read";
            }
        }
        overlays.emplace_back(code, std::move(doc));
    });
    EXPECT_FALSE(overlays.empty());

    // Each text reads on its own wherever the key stands: no blank at an end for a join to lean on
    // (a title shows it, the join makes its own), and every language takes the same arguments.
    std::string faults;
    for (const auto& [key, k] : listed) {
        const std::optional<std::string> english = word(key);
        if (!english || english->empty()) {
            faults += "\n  " + key + ": no English text";
            continue;
        }
        if (!k.piece && blankAtAnEnd(*english)) {
            faults += "\n  " + key + ": the English text \"" + *english + "\" has a blank at an end";
        }
        for (const auto& [code, overlay] : overlays) {
            const engine::JsonValue* row = overlay && overlay->isObject() ? overlay->get(key) : nullptr;
            const engine::JsonValue* w = row && row->isObject() ? row->get("word") : nullptr;
            if (!row) {
                continue;
            }
            if (!w || !w->isString() || w->asString().empty()) {
                faults += "\n  " + key + ": an empty " + code + " text";
            } else if (!k.piece && blankAtAnEnd(w->asString())) {
                faults += "\n  " + key + ": the " + code + " text has a blank at an end";
            } else if (formatItems(w->asString()) != formatItems(*english)) {
                faults += "\n  " + key + ": the " + code + " text takes other arguments than the English one";
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << "keys shown in more than one place without a fitting text:" << faults;
}

} // namespace
} // namespace kt
