// ketravo-battle: runs one battle from a JSON file without a screen.
//
//     ketravo-battle [--content DIR] [--layouts FILE] [--shows-keep-logic] BATTLE.json
//
// The tables come from DIR/GameData, the layouts from FILE (default DIR/Battle/layouts.json).
// The battle runs as the client plays it (the shows between fights move the units' logic
// positions); --shows-keep-logic leaves logic positions where the units were placed.
// Prints the outcome, the battle time, the number of steps, the wave start times and the digest.
// Exit codes: 0 the battle ran, 2 the arguments or the input were refused, 1 it failed to run.
#include "battle/core/HeadlessBattle.h"

#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::fputs("usage: ketravo-battle [--content DIR] [--layouts FILE] [--shows-keep-logic] BATTLE.json\n", stderr);
    return 2;
}

const char* sideName(kt::BattleCoreEnums::AttackStatu w) {
    switch (w) {
    case kt::BattleCoreEnums::AttackStatu::FACTION_ATTACK:
        return "attack";
    case kt::BattleCoreEnums::AttackStatu::FACTION_DEFENCE:
        return "defence";
    default:
        return "none";
    }
}

int run(int argc, char** argv) {
    std::string content = "content";
    std::string layoutsPath;
    std::string battlePath;
    bool showsMoveLogic = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--shows-keep-logic") {
            showsMoveLogic = false;
        } else if ((a == "--content" || a == "--layouts") && i + 1 < argc) {
            (a == "--content" ? content : layoutsPath) = argv[++i];
        } else if (!a.empty() && a[0] != '-' && battlePath.empty()) {
            battlePath = a;
        } else {
            return usage();
        }
    }
    if (battlePath.empty()) {
        return usage();
    }
    if (layoutsPath.empty()) {
        layoutsPath = content + "/" + std::string(kt::BattleLayouts::CONTENT_PATH);
    }
    std::ifstream in(battlePath, std::ios::binary);
    if (!in) {
        fmt::print(stderr, "ketravo-battle: cannot read {}\n", battlePath);
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();

    auto tables = kt::BattleTables::load(content);
    if (!tables) {
        fmt::print(stderr, "ketravo-battle: {}\n", tables.error().describe());
        return 2;
    }
    auto layouts = kt::BattleLayouts::load(layoutsPath);
    if (!layouts) {
        fmt::print(stderr, "ketravo-battle: {}\n", layouts.error().describe());
        return 2;
    }
    auto shared = std::make_shared<const kt::BattleTables>(std::move(*tables));
    auto result = kt::runHeadlessBattle(shared, *layouts, ss.str(), showsMoveLogic);
    if (!result) {
        fmt::print(stderr, "ketravo-battle: {}\n", result.error().describe());
        return result.error().kind == kt::ErrorKind::Internal ? 1 : 2;
    }
    std::string waves;
    for (int32_t t : result->waveStartTimes) {
        waves += fmt::format("{}{}", waves.empty() ? "" : " ", t);
    }
    fmt::print("outcome: {} ({})\n", sideName(result->winFaction), static_cast<int32_t>(result->winFaction));
    fmt::print("battle time: {} ms\n", result->battleTime);
    fmt::print("steps: {}\n", result->steps);
    fmt::print("wave starts: {}\n", waves.empty() ? "-" : waves);
    fmt::print("digest: {}\n", result->digest);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        fmt::print(stderr, "ketravo-battle: {}\n", e.what());
        return 1;
    }
}
