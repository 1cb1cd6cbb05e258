#pragma once
// Scene resources and the ids with which the scene loader loads scenes. There is no id 11008.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class SceneDefine {
public:
    // Scene path of the login scene.
    static constexpr std::string_view LOGIN_PATH = "Scenes/LoginScene";
    // Scene path of the plain scene.
    static constexpr std::string_view NORMAL_SCENE_PATH = "Scenes/NormalScene";
    // First part of the main city's scene folder.
    static constexpr std::string_view MAIN_CITY_PREFIX = "NewCity";
    // Ending of the main city's day scene folder.
    static constexpr std::string_view MAIN_CITY_BAITIAN = "XG_baitian";
    // Ending of the main city's night scene folder.
    static constexpr std::string_view MAIN_CITY_YEWAN = "XG_yewan";
    // Template name of the main city's objects.
    static constexpr std::string_view MAIN_CITY_PREFABNAME = "NewCityPrefab";
    // Scene folder of the main building view.
    static constexpr std::string_view MAIN_BUILDING_PREFIX = "Wallmap";
    // Template name of the main building view's objects.
    static constexpr std::string_view MAIN_BUILDING_PREFABNAME = "WallmapPrefab";
    // Login scene.
    static constexpr int32_t SCENE_ID_LOGIN = 10000;
    // Role creation.
    static constexpr int32_t SCENE_ID_CREATEROLE = 10001;
    // Main city.
    static constexpr int32_t SCENE_ID_MAINCITY = 10002;
    // Magic school.
    static constexpr int32_t SCENE_ID_MAGICSCHOOL = 10003;
    // Black market.
    static constexpr int32_t SCENE_ID_BLACKMARKET = 10004;
    // Tavern.
    static constexpr int32_t SCENE_ID_PUB = 10005;
    // Guild.
    static constexpr int32_t SCENE_ID_GUILD = 10006;
    // Guild escort.
    static constexpr int32_t SCENE_ID_GUILDESCORT = 11001;
    // Tower.
    static constexpr int32_t SCENE_ID_TOWER = 11002;
    // Guild war map.
    static constexpr int32_t SCENE_ID_GUILDBATTLE = 11003;
    // Guild war battle.
    static constexpr int32_t SCENE_ID_GUILDBATTLEINBATTLE = 11004;
    // Guild boss.
    static constexpr int32_t SCENE_ID_GUILDBOSS = 11005;
    // Treasure.
    static constexpr int32_t SCENE_ID_TREASURE = 11006;
    // Dungeon.
    static constexpr int32_t SCENE_ID_DUNGEON = 11007;
    // Camp map.
    static constexpr int32_t SCENE_ID_CAMP = 11009;
    // Camp throne.
    static constexpr int32_t SCENE_ID_CAMPKING = 11010;
    // First map.
    static constexpr int32_t SCENE_ID_FIRSTMAP = 1;
    // First multi-player map.
    static constexpr int32_t SCENE_ID_FIRSTMUTIL = 1001;
    // Normal gem challenge.
    static constexpr int32_t SCENE_ID_NORMAL_GEM = 4001;
    // Hard gem challenge.
    static constexpr int32_t SCENE_ID_DIFFICULTY_GEM = 4002;

    // Every map above that the client enters by its id, each with its map row and templates (the
    // login scene loads by its path; the four ids just above number fields, not maps).
    static constexpr std::array MAP_SCENE_IDS = {SCENE_ID_CREATEROLE,  SCENE_ID_MAINCITY,
                                                 SCENE_ID_MAGICSCHOOL, SCENE_ID_BLACKMARKET,
                                                 SCENE_ID_PUB,         SCENE_ID_GUILD,
                                                 SCENE_ID_GUILDESCORT, SCENE_ID_TOWER,
                                                 SCENE_ID_GUILDBATTLE, SCENE_ID_GUILDBATTLEINBATTLE,
                                                 SCENE_ID_GUILDBOSS,   SCENE_ID_TREASURE,
                                                 SCENE_ID_DUNGEON,     SCENE_ID_CAMP,
                                                 SCENE_ID_CAMPKING};

    // The kind of the current map.
    enum class SceneMapType : int32_t {
        NULL_ = -1, // NULL, which the language reserves
        BATTLE = 0,
        WORLD = 1,
        MAIN_FIELD = 2,
        SECOND_FIELD = 3,
        GUILDESCORT = 4,
        PATA = 5,
        GUILDBATTLE = 6,
        GUILDBATTLEINBATTLE = 7,
        GUILDBOSS = 8,
        TREASURE = 9,
        DUNGEON = 10,
        CAMP = 11,
        CAMP_KING = 12,
    };
};

} // namespace kt
