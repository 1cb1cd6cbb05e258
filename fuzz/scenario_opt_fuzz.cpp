// Scenario scripts from outside, run by the scripted battle's runner on a plain battle: the bytes
// are a script ({"scenario_proto": rows, "scenario_trigger": rows}, as the tables give it), or,
// when they are not one, a single operation code. The start, each battle time and the end are
// triggered while the battle steps and the runner's actions update.
//  - A line the runner cannot read starts nothing; the run ends, whatever the script, within the
//    steps given, without fault.
#include "FuzzSupport.h"

#include "battle/core/HeadlessBattle.h"
#include "battle/core/tests/BattleBenchFixtures.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/scenario/ScenarioManager.h"
#include "core/tables/TablesConfig.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "tables/TableRegistry.h"
#include "world/camera/CameraManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int32_t STEPS = 150;

// The script's tables in front of whatever answered before.
std::map<std::string, std::unique_ptr<Proto::Iproto>> script;

void setUp() {
    static const bool once = [] {
        (void)kt::engine::Engine::instance();
        auto& hook = kt::Services<Proto::TableServices>::get().getTable;
        hook = [fallback = hook](const std::string& name) -> Proto::Iproto* {
            auto it = script.find(name);
            if (it != script.end()) {
                return it->second.get();
            }
            return fallback ? fallback(name) : nullptr;
        };
        // The battle scene's points a script names, and the world camera.
        kt::engine::GameObject* root = kt::engine::GameObject::Create("BattleRoot");
        for (const char* path : {"P1", "P2"}) {
            kt::engine::GameObject::Create(path)->setParent(root);
        }
        kt::engine::GameObject* points = kt::engine::GameObject::Create("MapPoints");
        points->setParent(root);
        kt::engine::GameObject::Create("Cam1")->setParent(points);
        kt::engine::GameObject* cam = kt::engine::GameObject::Create("WorldCamera");
        kt::Global::use<kt::CameraManager>().setWorldCamera(cam->AddComponent<kt::engine::Camera>());
        kt::ScenarioHost& h = kt::ScenarioHooks::get();
        h.battleRoot = [root] { return root; };
        h.unitModel = [](const kt::BattleBaseController&) { return std::shared_ptr<kt::World::BaseModel>(); };
        h.unitAction = [](const kt::BattleBaseController&, const std::string&, std::function<void()> onEnd) {
            if (onEnd) {
                onEnd();
            }
        };
        h.scenarioShow = [] {};
        h.playUnitSound = [](const kt::BattleBaseController&, const std::string&) {};
        h.triggerGuide = [](int32_t, std::function<void()> finish) {
            if (finish) {
                finish();
            }
        };
        return true;
    }();
    (void)once;
}

// The rows completed with the empty value of every column they leave out, as the table tool
// writes them; none when a table does not load.
bool load(const std::string& name, const kt::engine::JsonValue& rows) {
    std::unique_ptr<Proto::Iproto> table = Proto::createTableByName(name);
    auto* base = dynamic_cast<Proto::TableBase*>(table.get());
    if (!base || !rows.isObject()) {
        return false;
    }
    kt::engine::JsonValue full = kt::engine::JsonValue::object();
    for (const auto& [id, cells] : rows.members()) {
        kt::engine::JsonValue row = kt::engine::JsonValue::object();
        for (const Proto::ColumnDesc& c : base->descriptor().columns) {
            if (const kt::engine::JsonValue* v = cells.get(c.name)) {
                row.set(std::string(c.name), *v);
            } else if (c.type == Proto::ColumnType::String) {
                row.set(std::string(c.name), "");
            } else if (c.type == Proto::ColumnType::Int32 || c.type == Proto::ColumnType::Int64 ||
                       c.type == Proto::ColumnType::Float) {
                row.set(std::string(c.name), 0);
            } else {
                row.set(std::string(c.name), kt::engine::JsonValue::array());
            }
        }
        full.set(id, std::move(row));
    }
    if (!table->LoadFromJson(kt::engine::toJsonText(full))) {
        return false;
    }
    table->resetInstance();
    script[name] = std::move(table);
    return true;
}

// The input as a script, or as the operation code of the start's one line.
bool loadScript(const std::string& text) {
    script.clear();
    kt::engine::JsonValue doc = kt::engine::JsonValue::object();
    if (auto parsed = kt::engine::parseJson(text); parsed && parsed->isObject()) {
        doc = std::move(*parsed);
    } else {
        kt::engine::JsonValue line = kt::engine::JsonValue::object();
        line.set("optcode", kt::engine::JsonValue(text));
        kt::engine::JsonValue rows = kt::engine::JsonValue::object();
        rows.set("1", std::move(line));
        doc.set("scenario_proto", std::move(rows));
        kt::engine::JsonValue start = kt::engine::JsonValue::object();
        start.set("triggerid", 1);
        kt::engine::JsonValue triggers = kt::engine::JsonValue::object();
        triggers.set("1", std::move(start));
        doc.set("scenario_trigger", std::move(triggers));
    }
    for (const char* name : {"scenario_proto", "scenario_trigger"}) {
        const kt::engine::JsonValue* rows = doc.get(name);
        if (!rows || !load(name, *rows)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    setUp();
    static const auto tables = kt::benchdata::zooTables();
    static const std::string plain = kt::benchdata::readText(kt::benchdata::fixturePath("battle_plain.json"));
    if (!loadScript(std::string(kt::fuzz::asText(data, size)))) {
        script.clear();
        return 0;
    }
    auto battle = kt::loadHeadlessBattle(tables, kt::benchdata::layouts(), plain);
    kt::fuzz::check(static_cast<bool>(battle));
    kt::HeadlessBattle& b = **battle;
    kt::fuzz::check(static_cast<bool>(b.start()));
    {
        kt::ScenarioManager runner(b.core());
        runner.trigger(kt::ScenarioManager::ScenarioStart);
        for (int32_t step = 1; step <= STEPS && !b.ended(); ++step) {
            b.step();
            runner.trigger(kt::ScenarioManager::Battle, step * kt::HeadlessBattle::FRAME_TIME);
            runner.onUpdate(kt::HeadlessBattle::FRAME_TIME);
        }
        runner.trigger(kt::ScenarioManager::ScenarioBattleEnd);
        for (int32_t i = 0; i < 8 && runner.onUpdate(kt::HeadlessBattle::FRAME_TIME); ++i) {
        }
    }
    script.clear();
    return 0;
}
