// The tables a battle reads, from outside: the bytes are read as rows to set over the content's
// tables with the effect zoo's rows ({"table": {"row id": {"column": value}}}, as a table update
// gives them), the tables are made, and the zoo's battle and a plain one are loaded on them and
// played for a few hundred steps. The same bytes are also every table's whole text once.
//  - Tables that are refused say why; tables that are taken carry a battle that loads or is
//    refused with a reason, and that plays without fault.
#include "FuzzSupport.h"

#include "battle/core/HeadlessBattle.h"
#include "battle/core/tests/BattleBenchFixtures.h"
#include "engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr uint64_t STEPS = 400;

// The content's tables with the effect zoo's rows, as texts.
const std::map<std::string, std::string>& baseTexts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> t;
        for (const std::string& name : kt::BattleTables::names()) {
            t[name] = kt::benchdata::readText(std::string(KT_SOURCE_DIR) + "/content/GameData/" + name + ".bytes");
        }
        auto zoo = kt::engine::parseJson(kt::benchdata::readText(kt::benchdata::fixturePath("effect_zoo_tables.json")));
        kt::fuzz::check(static_cast<bool>(zoo));
        for (const auto& [name, rows] : zoo->members()) {
            auto table = kt::engine::parseJson(t[name].empty() ? std::string("{}") : t[name]);
            kt::fuzz::check(static_cast<bool>(table));
            for (const auto& [id, row] : rows.members()) {
                table->set(id, row);
            }
            t[name] = kt::engine::toJsonText(*table);
        }
        return t;
    }();
    return texts;
}

const std::string& battleText(const char* file) {
    static std::map<std::string, std::string> texts;
    auto [it, fresh] = texts.try_emplace(file);
    if (fresh) {
        it->second = kt::benchdata::readText(kt::benchdata::fixturePath(file));
    }
    return it->second;
}

void play(const std::map<std::string, std::string>& texts) {
    kt::Expected<kt::BattleTables> made = kt::BattleTables::fromTexts(texts);
    if (!made) {
        kt::fuzz::check(!made.error().message.empty());
        return;
    }
    auto tables = std::make_shared<const kt::BattleTables>(std::move(*made));
    for (const char* file : {"effect_zoo.json", "battle_plain.json"}) {
        auto battle = kt::loadHeadlessBattle(tables, kt::benchdata::layouts(), battleText(file));
        if (!battle) {
            kt::fuzz::check(!battle.error().message.empty());
            continue;
        }
        kt::HeadlessBattle& b = **battle;
        if (!b.start()) {
            continue;
        }
        while (!b.ended() && b.stepCount() < STEPS) {
            b.step();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));

    std::map<std::string, std::string> whole;
    for (const std::string& name : kt::BattleTables::names()) {
        whole[name] = text;
    }
    (void)kt::BattleTables::fromTexts(whole);

    auto update = kt::engine::parseJson(text);
    if (!update || !update->isObject()) {
        return 0;
    }
    std::map<std::string, std::string> texts = baseTexts();
    for (const auto& [name, rows] : update->members()) {
        auto it = texts.find(name);
        if (it == texts.end() || !rows.isObject()) {
            continue;
        }
        auto table = kt::engine::parseJson(it->second);
        kt::fuzz::check(static_cast<bool>(table));
        for (const auto& [id, row] : rows.members()) {
            table->set(id, row);
        }
        it->second = kt::engine::toJsonText(*table);
    }
    play(texts);
    return 0;
}
