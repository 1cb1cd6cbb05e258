// Every effect row, sound and model that the shipped tables, the client's code or the shipped
// layouts name ships, and loads through the running client's asset manager as what it is: a prefab
// that is no blank, a sound that is a real wave, an action controller. The names come from the
// tables the client loaded, from the constants the code makes them with and from the effect and
// model components of the layouts; blank mode is off while they load, so nothing stands in for a
// missing one.
#include "battle/core/BattleFlyObject.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "defs/ActionNameDefine.h"
#include "defs/ChatDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/testing/SourcePaths.h"
#include "features/lord/CreateRoleWnd.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tables/buff_effect.h"
#include "tables/creature_skill.h"
#include "tables/equip_attr.h"
#include "tables/guild_boss_war.h"
#include "tables/map_scene.h"
#include "tables/resource_model.h"
#include "tables/tutorial.h"
#include "tables/wheel_vip_chat.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace kt {
namespace {

using GV = GameValueDefine;

// An id written as text in a table ("0" and "" name nothing).
int32_t idOf(std::string_view text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

bool names(std::string_view sound) {
    return !sound.empty() && sound != "0";
}

// Who names a resource, for the failure message.
using Wanted = std::map<std::string, std::string>;

void want(Wanted& out, const std::string& path, const std::string& by) {
    out.emplace(path, by);
}

class ShippedAssetsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    }

    // Loads every wanted resource in one request of the running asset manager, with nothing to
    // stand in for a missing one, and names each that did not arrive as a real asset of its kind.
    std::string faultsOf(const Wanted& wanted) {
        std::vector<std::string> paths;
        for (const auto& [path, by] : wanted) {
            paths.push_back(path);
        }
        engine::PrefabIO::setBlankMode(false);
        bool done = false;
        std::vector<AssetObject> got;
        AssetManager::Instance()->getResources(
            paths,
            [&](const std::vector<AssetObject>& objs) {
                got = objs;
                done = true;
            },
            nullptr, false);
        const bool arrived = runUntil([&] { return done; }, 20000);
        engine::PrefabIO::setBlankMode(true);
        if (!arrived || got.size() != paths.size()) {
            return "\n  the request was not answered";
        }
        std::string faults;
        for (size_t i = 0; i < paths.size(); ++i) {
            const std::string& path = paths[i];
            const engine::Object* obj = got[i].get();
            std::string what;
            if (!obj) {
                what = "does not load";
            } else if (const auto* go = dynamic_cast<const engine::GameObject*>(obj); go && go->isBlank()) {
                what = "loads as a blank";
            } else if (const auto* clip = dynamic_cast<const engine::AudioClip*>(obj);
                       clip && (clip->isSilent() || clip->length() <= 0.0f)) {
                what = "is no wave";
            } else if (path.ends_with(".prefab") && !dynamic_cast<const engine::GameObject*>(obj)) {
                what = "is no prefab";
            } else if (path.ends_with(".controller") && !dynamic_cast<const engine::AnimatorController*>(obj)) {
                what = "is no action controller";
            }
            if (!what.empty()) {
                faults += "\n  " + path + " " + what + " (named by " + wanted.at(path) + ")";
            }
        }
        return faults;
    }
};

// Effect rows: those the code makes by id and those the skill, flight, buff, effect-show, equipment
// and model tables name; each has its row, and the row's template and sound ship.
TEST_F(ShippedAssetsTest, EveryEffectRowTheCodeOrTheTablesNameShipsWithItsTemplateAndSound) {
    std::map<int32_t, std::string> ids;
    auto named = [&](int32_t id, const std::string& by) {
        if (id != 0 && id != -1) {
            ids.emplace(id, by);
        }
    };
    for (int32_t id : GV::EFFECT_IDS) {
        named(id, "GameValueDefine");
    }
    for (const auto& lord : CreateRoleWnd::MODEL_EFFECTS) {
        for (int32_t id : lord) {
            named(id, "the role creation's lords");
        }
    }
    for (const auto& r : Proto::active_skill_proto::Instance().table()) {
        for (const auto& fx : {r.sing_fx, r.cast_fx, r.hit_fx}) {
            named(idOf(fx), "active_skill_proto " + r.id);
        }
    }
    for (const auto& r : Proto::vitro_display_proto::Instance().table()) {
        if (r.show_type == BattleBaseVitro::SHOW_EFFECT) {
            named(r.effect_id, "vitro_display_proto " + r.id);
        }
    }
    for (const auto& r : Proto::buff_proto::Instance().table()) {
        named(r.displayid, "buff_proto " + r.id);
    }
    for (const auto& r : Proto::effect_show_proto::Instance().table()) {
        named(r.caster_effectId, "effect_show_proto " + r.id);
        named(r.target_effectId, "effect_show_proto " + r.id);
    }
    for (const auto& r : Proto::equip_effect_config::Instance().table()) {
        for (int32_t id : r.effects) {
            named(id, "equip_effect_config " + r.id);
        }
    }
    for (const auto& r : Proto::model_config::Instance().table()) {
        for (int32_t id : r.effects) {
            named(id, "model_config " + r.id);
        }
        if (r.equip_effect != 0) {
            EXPECT_NE(Proto::equip_effect_config::Instance().Find(int64_t{r.equip_effect}), nullptr)
                << "model_config " << r.id << " names equipment effects " << r.equip_effect;
        }
    }

    Wanted wanted;
    for (const auto& [id, by] : ids) {
        const auto* row = Proto::effect_display_proto::Instance().Find(int64_t{id});
        if (!row) {
            ADD_FAILURE() << "no effect_display_proto row " << id << " (named by " << by << ")";
            continue;
        }
        const std::string of = "effect " + std::to_string(id) + " of " + by;
        want(wanted, PathManager::getEffectPath(std::string(row->model_res)), of);
        if (names(row->music)) {
            want(wanted, PathManager::getSkillSound(std::string(row->music)), of);
        }
    }
    const std::string faults = faultsOf(wanted);
    EXPECT_TRUE(faults.empty()) << "effects the content does not ship:" << faults;
}

// Sounds: the interface sounds, the music and the skill sounds the code plays by name, the maps'
// music, the skills' sounds and the tutorial's voices, each from the folder it is played from.
TEST_F(ShippedAssetsTest, EverySoundTheCodeOrTheTablesNameShipsAsAWaveInItsFolder) {
    Wanted wanted;
    for (std::string_view s : SoundDefine::INTERFACE_SOUNDS) {
        want(wanted, PathManager::getUIEffectSound(s), "an interface sound");
    }
    for (std::string_view s : SoundDefine::SCENE_MUSIC) {
        want(wanted, PathManager::getSceneSound(s), "the music the code plays");
    }
    for (std::string_view s : SoundDefine::SKILL_SOUNDS) {
        want(wanted, PathManager::getSkillSound(s), "a skill sound the code plays");
    }
    for (const auto& r : Proto::map_proto::Instance().table()) {
        if (names(r.music)) {
            want(wanted, PathManager::getSceneSound(r.music), "map_proto " + r.id);
        }
    }
    for (const auto& r : Proto::active_skill_proto::Instance().table()) {
        for (const auto& s : {r.sing_sound, r.cast_sound, r.hit_sound}) {
            if (names(s)) {
                want(wanted, PathManager::getSkillSound(s), "active_skill_proto " + r.id);
            }
        }
    }
    for (const auto& r : Proto::guide_show_config::Instance().table()) {
        if (names(r.sound)) {
            want(wanted, PathManager::getGuideSound(r.sound), "guide_show_config " + r.id);
        }
    }
    const std::string faults = faultsOf(wanted);
    EXPECT_TRUE(faults.empty()) << "sounds the content does not ship:" << faults;
}

// Models: every row of the model table (the tables' model ids name rows of it) and the ids the
// code shows models of; each row's template ships where a model of that id loads it, with the
// action controllers of its folder.
TEST_F(ShippedAssetsTest, EveryModelTheCodeOrTheTablesNameShipsWithItsActionControllers) {
    std::map<int32_t, std::string> modelIds;
    for (int32_t id : GV::MODEL_IDS) {
        modelIds.emplace(id, "GameValueDefine");
    }
    modelIds.emplace(CreateRoleWnd::DISPLAY_ID_MALE, "the role creation");
    modelIds.emplace(CreateRoleWnd::DISPLAY_ID_FEMALE, "the role creation");
    auto named = [&](int32_t id, const std::string& by) {
        if (id != 0 && id != -1) {
            modelIds.emplace(id, by);
        }
    };
    for (const auto& r : Proto::vitro_display_proto::Instance().table()) {
        if (r.show_type == BattleBaseVitro::SHOW_MODEL) {
            named(r.modelId, "vitro_display_proto " + r.id);
        }
    }
    for (const auto& r : Proto::guide_show_config::Instance().table()) {
        named(r.show_modelId, "guide_show_config " + r.id);
    }
    for (const auto& r : Proto::guild_war_point_proto::Instance().table()) {
        named(r.modelId, "guild_war_point_proto " + r.id);
    }
    for (const auto& r : Proto::model_config::Instance().table()) {
        modelIds.emplace(idOf(r.id), "model_config");
    }

    Wanted wanted;
    const std::string normal(ActionNameDefine::ACTION_CONTROLLER_NORMAL);
    const std::string battle(ActionNameDefine::ACTION_CONTROLLER_BATTLE);
    for (const auto& [id, by] : modelIds) {
        const auto* row = Proto::model_config::Instance().Find(int64_t{id});
        if (!row) {
            ADD_FAILURE() << "no model_config row " << id << " (named by " << by << ")";
            continue;
        }
        const bool item = id > CreatureDefine::ITEM_MODEL_ID_INDEX && id < CreatureDefine::RIDE_MODEL_ID_INDEX;
        const std::string path =
            item ? PathManager::getItemModelPrefab(row->prefab) : PathManager::getModelPrefab(row->prefab);
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        const std::string of = "model " + std::to_string(id) + " of " + by;
        want(wanted, path, of);
        want(wanted, folder + normal, of);
        if (!item) {
            want(wanted, folder + battle, of); // items never fight
        }
    }
    const std::string faults = faultsOf(wanted);
    EXPECT_TRUE(faults.empty()) << "models the content does not ship:" << faults;
}

// The interface effects and models the shipped layouts place (the UIEffect and UIModel components of
// every prefab under content/Prefabs/UI): each ships where the component loads it from.
TEST_F(ShippedAssetsTest, EveryEffectAndModelTheShippedLayoutsPlaceShips) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(kt::testing::contentDir());
    Wanted wanted;
    size_t layouts = 0;
    std::function<void(const engine::JsonValue&, const std::string&)> walk = [&](const engine::JsonValue& node,
                                                                                 const std::string& by) {
        if (const engine::JsonValue* comps = node.get("components"); comps && comps->isArray()) {
            for (const engine::JsonValue& c : comps->items()) {
                const engine::JsonValue* type = c.get("type");
                const std::string kind = type && type->isString() ? type->asString() : std::string();
                const char* field = kind == "UIEffect" ? "FxName" : kind == "UIModel" ? "PrefabPath" : nullptr;
                const engine::JsonValue* name = field ? c.get(field) : nullptr;
                if (!name || !name->isString() || name->asString().empty()) {
                    continue;
                }
                const std::string path =
                    kind == "UIEffect" ? PathManager::getUIEffectsPath(name->asString()) : name->asString();
                want(wanted, path, by);
            }
        }
        if (const engine::JsonValue* kids = node.get("children"); kids && kids->isArray()) {
            for (const engine::JsonValue& k : kids->items()) {
                walk(k, by);
            }
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(content / "Prefabs" / "UI")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") {
            continue;
        }
        ++layouts;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string by = entry.path().lexically_relative(content).string();
        auto doc = engine::parseJson(text.str());
        if (!doc) {
            ADD_FAILURE() << by << " does not parse: " << doc.error().message;
            continue;
        }
        walk(*doc, by);
    }
    EXPECT_GT(layouts, 0u);
    EXPECT_FALSE(wanted.empty()) << "no layout places an effect";
    const std::string faults = faultsOf(wanted);
    EXPECT_TRUE(faults.empty()) << "effects and models the layouts place that the content does not ship:" << faults;
}

// The code names its sounds by file name in many places; every such name is one of the sound
// names above (each checked to ship), so a new one cannot go unshipped unnoticed.
TEST(ShippedSoundNames, EverySoundFileTheClientsSourcesNameIsOneOfTheShippedNames) {
    std::set<std::string, std::less<>> known;
    for (const auto& list : {std::span<const std::string_view>(SoundDefine::INTERFACE_SOUNDS),
                             std::span<const std::string_view>(SoundDefine::SCENE_MUSIC)}) {
        for (std::string_view s : list) {
            known.emplace(s);
        }
    }
    known.emplace(ChatDefine::VOICE_CHAT_MP3_FILE); // a recorded voice message, written at run time
    const std::regex literal("\"([A-Za-z0-9_]+\\.(mp3|MP3|wav|WAV|ogg|OGG))\"");
    const char* const EXTENSIONS[] = {".mp3\"", ".MP3\"", ".wav\"", ".WAV\"", ".ogg\"", ".OGG\""};
    std::string unknown;
    size_t files = 0;
    for (const auto& [path, s] : kt::testing::productSources()) {
        ++files;
        const bool mentions = std::any_of(std::begin(EXTENSIONS), std::end(EXTENSIONS),
                                          [&](const char* e) { return s.find(e) != std::string::npos; });
        if (!mentions) {
            continue; // the expression is slow; most files name no sound file
        }
        for (std::sregex_iterator m(s.begin(), s.end(), literal), end; m != end; ++m) {
            if (!known.contains((*m)[1].str())) {
                unknown += "\n  " + (*m)[1].str() + " in " + path;
            }
        }
    }
    EXPECT_GT(files, 0u);
    EXPECT_TRUE(unknown.empty()) << "sound files the sound names do not list:" << unknown;
}

} // namespace
} // namespace kt
