// ketravo-battle: runs one battle from a JSON file without a screen.
//
//     ketravo-battle [--content DIR] [--layouts FILE] [--shows-keep-logic] BATTLE.json
//
// The tables come from DIR/GameData, the layouts from FILE (default DIR/Battle/layouts.json).
// The battle runs as the client plays it (the shows between fights move the units' logic
// positions); --shows-keep-logic leaves logic positions where the units were placed.
// Prints the outcome, the battle time, the number of steps, the wave start times and the digest.
// Exit codes: 0 the battle ran, 2 the arguments or the input were refused (a folder, or more than
// 64 MiB, among them), 1 it failed to run.
#include "battle/core/HeadlessBattle.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>

namespace {

// Battle data is a few hundred kilobytes at most; a larger input (a device, the wrong file) is
// refused before it fills the memory.
constexpr size_t MAX_INPUT_BYTES = size_t(64) << 20;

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

// Reads the battle file into `text`; what is wrong with it otherwise. Read in pieces rather than by
// its size, so that a pipe works and a device that never ends is stopped at the limit.
std::string readInput(const std::string& path, std::string& text) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return path + " is a folder, not a battle file";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "cannot read " + path;
    }
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        const auto got = static_cast<size_t>(in.gcount());
        if (text.size() + got > MAX_INPUT_BYTES) {
            return fmt::format("{} is larger than {} MiB; battle data is never that large", path,
                               MAX_INPUT_BYTES >> 20);
        }
        text.append(piece, got);
    }
    if (in.bad()) {
        return "cannot read " + path;
    }
    return {};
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
    std::string text;
    if (std::string why = readInput(battlePath, text); !why.empty()) {
        fmt::print(stderr, "ketravo-battle: {}\n", why);
        return 2;
    }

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
    auto result = kt::runHeadlessBattle(shared, *layouts, text, showsMoveLogic);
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
