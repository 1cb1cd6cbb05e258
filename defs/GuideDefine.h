#pragma once
// The tutorial: the outpost id of the guide of team instances, what triggers a guide, the
// conditions a guide step checks, how a step is shown (touch area, word bubble, finger) and where
// its touch area comes from.
#include <cstdint>

namespace kt::Module {

class GuideDefine {
public:
    static constexpr int32_t MUL_GUIDE_OUTPOSTID = 5001;

    // What starts a guide.
    enum class GuideTriggerType : int32_t {
        JoinScene = 1,
        OpenWnd = 2,
        FirstKill = 3,
        NewFuncOpen = 4,
        GetNewItem = 5,
        Scenario = 6,
        Achievement = 7,
        Field1v1Fail = 8,
        ChangeName = 9,
    };

    // The player action a step waits for.
    enum class GuideTriggerEvent : int32_t {
        NONE = 0,
        CLICK_BUILDING = 1,
        CLICK_MOVE_TO_AREA = 2,
        CLICK_MOVE_TO_BUILDING = 3,
        CLICK_ROLE_GO_EMBATTLE = 4,
    };

    // Conditions a guide step checks, numbered 1 to 44.
    enum class GuideConditionType : int32_t {
        Level = 1,
        IsLearnSkill = 2,
        IsEquipSkill = 3,
        FollowerNum = 4,
        FieldNum = 5,
        IsPassFieldId = 6,
        IsHaveEquip = 7,
        FirstKill = 8,
        EquipEnhance = 9,
        IsHaveEquiped = 10,
        IsHaveFollower = 11,
        ResNum = 12,
        IsHaveTask = 13,
        ItemNum = 14,
        IsHaveListTask = 15,
        IsAssisWear = 16,
        AssisEquipEnhance = 17,
        BoxIsCanGet = 18,
        IsPassMulFieldId = 19,
        MulBoxIsCanGet = 20,
        IsHaveSubmitTask = 21,
        IsHaveReadBook = 22,
        IsHaveRankBreak = 23,
        IsPassExchange = 24,
        IsMagicTitle = 25,
        IsGetRaceReward = 26,
        IsBeatArena = 27,
        IsInRacIng = 28,
        IsGetNewGift = 29,
        IsLeftPoint = 30,
        IsFirstChangeName = 31,
        IsHaveHeroAtFieldId = 32,
        IsHavePassPataLevel = 33,
        BuildingTypeNums = 34,
        IsHaveFreeConstructType = 35,
        IsTechLevelEqualTo = 36,
        IsCommonPassOutpostId = 37,
        IsResCanGain = 38,
        AssisLevelRange = 39,
        BuilingMaxLevel = 40,
        IsAlchemyCanGain = 41,
        IsAreaCheck = 42,
        IsInArea = 43,
        IsCheckDunGeon = 44,
    };

    // How a step is shown.
    enum class GuideShowType : int32_t {
        TouchArea = 1,
        OpenWnd = 2,
    };

    // Whether a step shows words.
    enum class GuideWordType : int32_t {
        NONE = 0,
        HADWORD = 1,
        ONLYWORD = 2,
    };

    // Whether a guide goes on across a scene change.
    enum class GuideChangeSceneType : int32_t {
        GOON = 1,
        STOP = 0,
    };

    // Side of the word bubble.
    enum class GuideWordDirectionType : int32_t {
        LEFT = 0,
        RIGHT = 1,
    };

    // Whether the finger is mirrored.
    enum class GuideWordFingerTurnType : int32_t {
        NORMAL = 0,
        TURNX = 1,
    };

    // Finger and circle marks.
    enum class GuideWordFingerType : int32_t {
        ONLYFINGER = 1,
        FINGERANDCIRCLE = 2,
        FINGERSLIP = 3,
        ONLYCIRCLE = 4,
    };

    // How the touch area is found.
    enum class GuideShowAreaType : int32_t {
        FIXAREA = 0,
        WIDGITAREA = 1,
        TABLEAREA = 2,
    };

    // Where the touch area of a step comes from; 101 is a position in the city.
    enum class GuideAreaType : int32_t {
        FROMWIGIT = 1,
        FROMDATA = 2,
        UNAREA = 3,
        EMBATTLE_SKILL_AREA = 4,
        BAR_HERO_AREA = 5,
        BATTLE_UI_AREA = 6,
        ROLE_UI_AREA = 7,
        FIELD_MONSTER = 8,
        BATTLE_UI = 9,
        ROLE_SELECT_EQUIP = 10,
        SKILL_SELECT = 11,
        FIELD_MONSTER_ROW = 12,
        TASK_WND_CELL = 13,
        TASK_WND_RIGHT = 14,
        FIELD_ENTRY = 15,
        ACHIEVE = 16,
        FIELDBOX = 17,
        MULTEAMLIST = 18,
        ACTIVITY = 19,
        ACTIVITY_TEAM = 20,
        BAR_3D_FROMWIGIT = 21,
        SCENE_PROGRESS_BOX = 22,
        LIBRARY_BOOK = 23,
        ARENA_CHALLENGE = 24,
        EMAIL_TYPE = 25,
        RACE_TYPE = 26,
        NEW_GIFT_TYPE = 27,
        HERO_EMBATTLE = 28,
        PATA_ENTRY = 29,
        PATA_LEVEL_CHOOSE = 30,
        HERO_EXP_RUSH_ITEM = 31,
        TECH_BIG_TYPE_CHOOSE = 32,
        TECH_ID_CHOOSE = 33,
        BUILDING_AREA_CHOOSE = 34,
        BUILDING_CREATE_CHOOSE = 35,
        CONSTRUCT_SEPPD_UP_CHOOSE = 36,
        BUILDING_POS_AREA = 101,
    };

    enum class GuideFixShowType : int32_t {
        EMBATTLE_CHANGE = 1,
    };
};

} // namespace kt::Module
