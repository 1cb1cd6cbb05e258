// After the launcher's set-up (its wiring and the registry's managers) every hook is answered by the
// layer or feature that owns it. A hook
// that nothing installs logs "unanswered: ..." and takes its fallback in the running client while
// the feature's own tests, which stand in for it, still pass. Only the hooks of the composition's
// optional list may stay unset, each with its reason.
//
// And each hook has one owner, the one its header names. Every assignment of a hook is noted where it happens (the
// platform wiring, the core wiring, a feature's entry, a manager the registry makes, a start step, a behaviour as it
// wakes, a restart), so the check holds for the client as it runs, not only for its set-up calls.
#include "core/ServiceCatalog.h"
#include "core/tables/GameProtoManager.h"
#include "core/testing/CoreFixture.h"
#include "launcher/ClientWiring.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "launcher/LauncherSetup.h"
#include "launcher/tests/LauncherTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kt {
namespace {

// What the product's headers say of who fills each hook: "Struct::member" -> the owner its
// "// Filled by <owner>." line names (above the struct: every hook; inside: the hooks from the line
// to the next one), as tools/layers/check_hook_fillers.py reads them. Also the headers' texts, to
// tell a class's single callback member (listed without a struct) from a struct nobody declares.
struct SaidFillers {
    std::map<std::string, std::string> byHook;
    std::vector<std::string> headers;
    bool declaresClass(const std::string& name) const {
        const std::regex declared("\\bclass\\s+" + name + "\\b[^;]*\\n");
        for (const std::string& text : headers) {
            if (text.find(name) != std::string::npos && std::regex_search(text, declared)) {
                return true;
            }
        }
        return false;
    }
};

SaidFillers fillersSaidInHeaders() {
    namespace fs = std::filesystem;
    static const std::regex filled(R"(^\s*//\s*Filled by (.+?)(\s*\(.*\))?\.\s*$)");
    static const std::regex structStart(R"(^\s*struct\s+(\w+)\s*(final\s*)?\{\s*$)");
    static const std::regex lastWord(R"((\w+)\s*;)");
    SaidFillers said;
    const fs::path root = KT_SOURCE_DIR;
    const std::set<std::string> skipped = {"build", "tools", "bench", "fuzz", "tests", "testing", ".git"};
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && skipped.count(it->path().filename().string())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".h") {
            continue;
        }
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        said.headers.push_back(text.str());
        if (said.headers.back().find("Hook<") == std::string::npos) {
            continue;
        }
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        std::smatch m;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("struct") == std::string::npos || !std::regex_match(lines[i], m, structStart)) {
                continue;
            }
            const std::string name = m[1];
            std::string above;
            for (size_t j = i; j-- > 0 && lines[j].find("//") != std::string::npos &&
                               lines[j].find_first_not_of(" \t") == lines[j].find("//");) {
                if (above.empty() && lines[j].find("Filled by") != std::string::npos &&
                    std::regex_match(lines[j], m, filled)) {
                    above = m[1];
                }
            }
            std::string current, statement;
            int depth = 1;
            for (++i; i < lines.size() && depth > 0; ++i) {
                const std::string code = lines[i].substr(0, lines[i].find("//"));
                if (depth == 1) {
                    if (lines[i].find("Filled by") != std::string::npos && std::regex_match(lines[i], m, filled)) {
                        current = m[1];
                    } else if (statement.empty()) {
                        const size_t first = code.find_first_not_of(" \t");
                        if (first != std::string::npos &&
                            (code.compare(first, 5, "Hook<") == 0 || code.compare(first, 9, "kt::Hook<") == 0)) {
                            statement = code;
                        }
                    } else {
                        statement += " " + code;
                    }
                    if (!statement.empty() && statement.find(';') != std::string::npos) {
                        std::string hook;
                        for (auto w = std::sregex_iterator(statement.begin(), statement.end(), lastWord);
                             w != std::sregex_iterator(); ++w) {
                            hook = (*w)[1];
                        }
                        said.byHook[name + "::" + hook] = current.empty() ? above : current;
                        statement.clear();
                    }
                }
                for (char c : code) {
                    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
                }
            }
            --i;
        }
    }
    return said;
}

class EmptyHooksTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The client's own start: the launcher wires the platform, then the game start the rest
        // and makes the registry's managers, some of which answer hooks of their own.
        wirePlatformServices();
        wireClient();
        GameHook::initMgr();
    }
    void TearDown() override {
        GameHook::doClean();
        CoreTest::TearDown();
    }
};

TEST_F(EmptyHooksTest, EveryHookIsInstalledByItsOwnerOrDeclaredOptional) {
    std::string unanswered;
    for (const std::string& hook : ServiceCatalog::unansweredHooks()) {
        unanswered += "\n  " + hook;
    }
    EXPECT_TRUE(unanswered.empty()) << "hooks nothing installs after the set-up and the optional list does not name:"
                                    << unanswered;
}

// Each hook has one owner: no feature's entry installs or replaces a hook that the core wiring or an
// earlier entry answered, so what answers never depends on the order of the feature list.
TEST_F(EmptyHooksTest, EveryHookIsInstalledByOneOwner) {
    std::string shared;
    for (const std::string& line : ServiceCatalog::sharedHooks()) {
        shared += "\n  " + line;
    }
    EXPECT_TRUE(shared.empty()) << "hooks installed or replaced by two owners:" << shared;
    // The owners are noted as the launcher runs the entries: the city is entered by the world map.
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LoginHooks::showMainCity"), "world_map");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LoginHooks::sendInitModule"), "world_map");
}

// A line of the optional list names a hook that exists and is still left unset, and says why.
TEST_F(EmptyHooksTest, TheOptionalListNamesOnlyUnsetHooksAndKeysWithTheirReasons) {
    std::set<std::string> hooks;
    std::set<std::string> installed;
    for (const auto& e : ServiceCatalog::entries()) {
        for (const auto& h : e.hooks()) {
            hooks.insert(e.type + "::" + std::string(h.name));
            if (h.installed) {
                installed.insert(e.type + "::" + std::string(h.name));
            }
        }
    }
    std::string stale;
    for (const auto& [name, reason] : ServiceCatalog::optionals()) {
        if (reason.size() < 20) {
            stale += "\n  " + name + ": the reason is missing or too short";
        }
        if (name.find("::") == std::string::npos) {
            continue; // a keyed look-up: the keyed check reads it
        }
        if (!hooks.count(name)) {
            stale += "\n  " + name + ": no such hook";
        } else if (installed.count(name)) {
            stale += "\n  " + name + ": installed now; its line goes";
        }
    }
    EXPECT_TRUE(stale.empty()) << stale;
}

// The launcher on the shipped content, through a start and a restart: the hooks installed at run
// time (the web loader as it wakes, the floating texts' start, the managers the registry makes
// again) are owned by one owner each, as those of the set-up are, and so is every registry key.
class OwnersAsTheClientRunsTest : public testing::LauncherTest {
protected:
    static bool startedAndLoaded(int starts) {
        return GameStart::Instance() && GameStart::Instance()->startCount() == starts &&
               Global::get<GameProtoManager>() && Global::get<GameProtoManager>()->isInitComplete();
    }
};

TEST_F(OwnersAsTheClientRunsTest, EveryHookAndKeyHasOneOwnerThroughAStartAndARestart) {
    configure("CONFIG_OF_DEFAULT_CDN_URL = https://cdn.test/res;\n");
    boot();
    ASSERT_TRUE(runUntil([] { return startedAndLoaded(1); }));
    GameStart::Instance()->restartGame(false);
    ASSERT_TRUE(runUntil([] { return startedAndLoaded(2); }));

    std::string shared;
    for (const std::string& line : ServiceCatalog::sharedHooks()) {
        shared += "\n  " + line;
    }
    for (const std::string& line : ServiceCatalog::sharedKeys()) {
        shared += "\n  " + line;
    }
    EXPECT_TRUE(shared.empty()) << "hooks and keys installed or replaced by two owners:" << shared;
    // Owners beyond the feature entries: the platform wiring; and the web loader as it wakes and the
    // floating texts' start, which install again what the core wiring installed from their files,
    // and so are one owner with it.
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LauncherServices::checkVersion"), "the platform wiring");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::LinkWebServices::load"), "the core wiring");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::UIServices::StopFlyObjectEffect"), "the core wiring");
    EXPECT_EQ(ServiceCatalog::ownerOf("kt::BattleFlowServices::getAutoBattleOpen"), "settings");

    // And each hook's header says who that owner is, on the hook's "Filled by" line.
    const SaidFillers said = fillersSaidInHeaders();
    std::string wrong;
    for (const auto& e : ServiceCatalog::entries()) {
        const std::string type = e.type.substr(e.type.rfind("::") == std::string::npos ? 0 : e.type.rfind("::") + 2);
        for (const auto& h : e.hooks()) {
            const std::string hook = type + "::" + std::string(h.name);
            const auto saidOwner = said.byHook.find(hook);
            if (saidOwner == said.byHook.end()) {
                if (!said.declaresClass(type)) {
                    wrong += "\n  " + e.type + "::" + std::string(h.name) + ": no header declares it in a hook struct";
                }
                continue;
            }
            const std::optional<std::string> owner = ServiceCatalog::ownerOf(e.type + "::" + std::string(h.name));
            if (saidOwner->second.empty()) {
                wrong += "\n  " + hook + ": its header says nothing of who fills it";
            } else if (owner && *owner != saidOwner->second) {
                wrong += "\n  " + hook + ": filled by " + *owner + ", its header says " + saidOwner->second;
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << "hooks whose header does not name the owner that fills them:" << wrong;
}

} // namespace
} // namespace kt
