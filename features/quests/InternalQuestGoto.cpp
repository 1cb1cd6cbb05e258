/*
 * Takes the player from an achievement to the place where it can be worked on. An achievement's
 * table row gives a kind and a parameter; the kind selects one route from a fixed table, and the
 * route's action opens a window, moves the field view or moves the city camera. Before the action,
 * a feature lock may refuse it, and some routes first send the player back to the main city and
 * act on arrival. Windows, scenes and other features are reached through the InternalQuestHooks
 * services. The result tells the caller whether a building or technology should be pointed out
 * afterwards.
 */
#include "features/quests/InternalQuestGoto.h"

#include "core/Args.h"
#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/GuideDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/RoleDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "features/quests/InternalQuestServices.h"
#include "tables/RowLookup.h"
#include "tables/achievement.h"
#include "tables/wild_map.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <array>

namespace kt {

namespace {

using K = AchievementDetailType;
using Place = AchieveGotoRoute::Place;
using H = InternalQuestServices;
using W = WndNameDefine;
using R = AchieveGotoResult;

// Features whose lock a go-to checks first.
using F = FunctionOpenDefine;
// All but FUNC_TEAM stand in the route table and are checked before the action starts. FUNC_TEAM
// depends on the outpost, so the multiplayer route asks for it itself.
constexpr int32_t FUNC_TASK = F::FUNCTION_OPEN_ID_TASK;
constexpr int32_t FUNC_TEAM = F::FUNCTION_OPEN_ID_TEAM;
constexpr int32_t FUNC_LIBRARY = F::FUNCTION_OPEN_ID_LIBRARY;
constexpr int32_t FUNC_ARENA = F::FUNCTION_OPEN_ID_ARENA;
constexpr int32_t FUNC_GRADUATEUP = F::FUNCTION_OPEN_ID_GRADUATEUP;
constexpr int32_t FUNC_ADDATTR = F::FUNCTION_OPEN_ID_ADDATTR;
constexpr int32_t FUNC_TRANSFER = F::FUNCTION_OPEN_ID_TRANSFER;
constexpr int32_t FUNC_MIJING = F::FUNCTION_OPEN_ID_MIJING;
// The outposts that need a team.
constexpr int32_t TEAM_PLAYER_TYPE = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::FIELD_GROUP);
// The technology building, where every technology level-up starts.
constexpr int32_t TECH_BUILDING_TYPE = static_cast<int32_t>(BuildingDefine::BuildingType::KEJITA);

void open(std::string_view name, Args args = {}) {
    InternalQuestHooks::call("windows", &H::openWnd, name, args);
}
void hide(std::string_view name) {
    InternalQuestHooks::call("windows", &H::hideWnd, name);
}
void hideAchievementWnd() {
    hide(W::ACHIEVEMENT_WND_NAME);
}
void hideAllButMain() {
    InternalQuestHooks::call("windows", &H::hideAllWithOutUIWnd);
}
void tip(const char* key) {
    InternalQuestHooks::call("tips", &H::showSystemTips, UIUtils::lanStr(key));
}
// The fallback is false, so a feature whose lock can't be asked counts as closed.
bool featureOpen(int32_t funcId) {
    return InternalQuestHooks::callOr("feature locks", &H::checkandFlyTip, false, funcId);
}
int32_t currentField() {
    return InternalQuestHooks::callOr("fields", &H::fieldId, 0);
}
// A level of 0 asks for the field without a particular outpost, as the challenge and star gate
// routes do.
void showField(int32_t field, int32_t level) {
    InternalQuestHooks::call("fields", &H::showField, field, level);
}

// Takes the field's view to outpost `level`, loading its field first when it is another.
void goToOutpost(int32_t level) {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(level, "the achievement go-to stays where it is");
    if (!row) {
        return;
    }
    const int32_t field = row->sceneId;
    if (field != currentField()) {
        // Showing another field takes the target level along, so the view needs no separate move
        // and the overlay below isn't used.
        showField(field, level);
        return;
    }
    // The overlay goes up before the move is asked for, because the move's completion takes it
    // down; in the other order, a completion that ran at once would leave it standing.
    InternalQuestHooks::call("fields", &H::showFieldLoading);
    // The windows are hidden only in the completion, so a move that is refused leaves them as they
    // were.
    const bool moving = InternalQuestHooks::callOr("fields", &H::setViewPortTo, false, level, [] {
        hideAllButMain();
        InternalQuestHooks::call("fields", &H::hideFieldLoading);
    });
    if (!moving) {
        // The view cannot move there now and its completion never comes: the overlay must not stay.
        LoggerHelper::WarningF("achievement go-to: the field cannot show outpost {} now", level);
        InternalQuestHooks::call("fields", &H::hideFieldLoading);
    }
}

// For a route whose only effect is the feature lock check made before its action.
R none(int32_t, bool) {
    return {};
}

// Each array lists the kinds that share one route. A kind should stand in one array only, because
// the search stops at the first route that has it.
constexpr std::array kStrength{K::STRENGTH};
constexpr std::array kEquipMagic{K::EQUIPMAGIC};
constexpr std::array kAssistant{K::GETASSISTANT};
constexpr std::array kChallenge{K::CHALLENGE};
constexpr std::array kCollege{K::FUNC_LEARNAUTOMAGIC, K::FUNC_LEARNBEAUTOMAGIC, K::FUNC_LEARNMIDDLEMAGIC,
                              K::MORESTRONG_LEARN_OLD_SKILL};
constexpr std::array kStarGate{K::FUNC_CHECKSTARGTE};
constexpr std::array kLibrary{K::FUNC_LEARNLIBRARY};
constexpr std::array kAddPoint{K::FUNC_ADDPOINT};
constexpr std::array kArena{K::FUNC_ARENA};
constexpr std::array kFiveTasks{K::FUNC_FINISHFIVETASK};
constexpr std::array kFacebook{K::FUNC_FACEBOOK};
constexpr std::array kRobMine{K::FUNC_ROBMINE};
constexpr std::array kGraduate{K::GRADUATE};
constexpr std::array kMultiPlayer{K::MUTILPLAYER};
constexpr std::array kAddFriend{K::ADD_FRIEND};
constexpr std::array kSinglePlayer{K::SINGLEPLAYER};
constexpr std::array kTransfer{K::ZHUANZHI};
constexpr std::array kJoinGuild{K::MORESTRONG_JOIN_GUILD};
constexpr std::array kDraw{K::MORESTRONG_TEN_DRAW, K::MORESTRONG_SINGLE_GRAW};
constexpr std::array kFixEquip{K::MORESTRONG_FIX_EQUIP};
constexpr std::array kHeroAdvance{K::MORESTRONG_HERO_ADVANCE};
constexpr std::array kMaxBuilding{K::MAX_BUILDING_LEVEL_UP};
constexpr std::array kTech{K::TECH_LEVEL_UP};
constexpr std::array kAreaUnlock{K::AREA_UNLOCK};
constexpr std::array kResOutput{K::RES_OUTPUT};
constexpr std::array kResTotal{K::RES_TOTAL_OUTPUT};

// Each entry gives the kinds, the feature to check (0 for none), where the action may run, and the
// action itself. The action receives the row's parameter and whether the player was in the main
// city when the go-to was started. A new kind that can act outside the city must also be added to
// kActHere.
const std::array kRoutes{
    AchieveGotoRoute{kStrength, 0, Place::Anywhere,
                     [](int32_t, bool) {
                         open(W::ROLE_WND_NAME);
                         return R{};
                     }},
    AchieveGotoRoute{kEquipMagic, 0, Place::Anywhere,
                     [](int32_t, bool) {
                         open(W::EMBATTLE_WND_NAME);
                         return R{};
                     }},
    AchieveGotoRoute{kAssistant, 0, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         // False means the action runs after the way back to the city, and then no
                         // windows are hidden first. The other routes that read this flag follow
                         // the same pattern.
                         if (inCity) {
                             hideAllButMain();
                         }
                         open(W::NEWBAR_WND_NAME);
                         return R{};
                     }},
    AchieveGotoRoute{kChallenge, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // The parameter is an outpost level here, so its field has to be looked
                         // up. A field of 0 means none was found and leads to the same tip as a
                         // closed one.
                         const int32_t field = InternalQuestHooks::callOr("outposts", &H::getSceneIdByLevel, 0, param);
                         if (field != 0 &&
                             InternalQuestHooks::callOr("outposts", &H::getWorldMapIsOpen, false, field)) {
                             // The player is already in the right field, so closing the
                             // achievement window is enough to show it.
                             if (field == currentField()) {
                                 hideAchievementWnd();
                             } else {
                                 showField(field, 0);
                             }
                         } else {
                             tip("FIELD_MAP_IS_NOT_OPEN");
                         }
                         return R{};
                     }},
    AchieveGotoRoute{kCollege, 0, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         if (inCity) {
                             hideAllButMain();
                         }
                         open(W::COLLEGE_WND);
                         return R{};
                     }},
    AchieveGotoRoute{kStarGate, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // Here the parameter is the field itself, unlike the challenge route, and
                         // no check is made that the field is open.
                         if (param == currentField()) {
                             hideAchievementWnd();
                         } else {
                             showField(param, 0);
                         }
                         return R{};
                     }},
    AchieveGotoRoute{kLibrary, FUNC_LIBRARY, Place::CityOrDefer,
                     [](int32_t, bool) {
                         open(W::LIBRARY_WND_NAME);
                         return R{};
                     }},
    AchieveGotoRoute{
        kAddPoint, FUNC_ADDATTR, Place::Anywhere,
        [](int32_t, bool) {
            open(W::ROLE_WND_NAME, Args{int32_t{1}, static_cast<int32_t>(RoleDefine::RoleMainTag::ADDPOINT)});
            return R{};
        }},
    AchieveGotoRoute{kArena, FUNC_ARENA, Place::CityOrDefer,
                     [](int32_t, bool) {
                         InternalQuestHooks::call("the arena", &H::arenaOpenWnd, false);
                         return R{};
                     }},
    AchieveGotoRoute{kFiveTasks, FUNC_TASK, Place::CityOrDefer,
                     [](int32_t, bool) {
                         InternalQuestHooks::call("the quest board", &H::questBoardOpenWnd);
                         return R{};
                     }},
    AchieveGotoRoute{kFacebook, 0, Place::Anywhere,
                     [](int32_t, bool) {
                         InternalQuestHooks::call("activities", &H::gotoFaceBook);
                         return R{};
                     }},
    AchieveGotoRoute{kRobMine, FUNC_MIJING, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         if (inCity) {
                             hideAchievementWnd();
                         }
                         InternalQuestHooks::call("mines", &H::robMineJoinMap);
                         return R{};
                     }},
    AchieveGotoRoute{kGraduate, FUNC_GRADUATEUP, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         // Unlike the neighbouring routes, this one opens its window before it
                         // hides the achievement window.
                         open(W::PROMOTE_WND);
                         if (inCity) {
                             hideAchievementWnd();
                         }
                         return R{};
                     }},
    AchieveGotoRoute{kMultiPlayer, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         const auto* row = Proto::findRow<Proto::wild_outpost_proto>(
                             param, "the achievement go-to tells the field map is not open");
                         // A missing row counts as locked, which also keeps the read of
                         // player_type below from using a null row.
                         const bool unlocked =
                             row && InternalQuestHooks::callOr("outposts", &H::getLevelIsUnlock, false, param);
                         // The order matters: the team feature is asked about only for an unlocked
                         // outpost that needs a team, so solo outposts never depend on that lock.
                         // A refusal there ends in the same tip as a locked outpost.
                         if (unlocked && (row->player_type != TEAM_PLAYER_TYPE || featureOpen(FUNC_TEAM))) {
                             goToOutpost(param);
                         } else {
                             tip("FIELD_MAP_IS_NOT_OPEN");
                         }
                         return R{};
                     }},
    AchieveGotoRoute{kAddFriend, 0, Place::Anywhere,
                     [](int32_t, bool) {
                         open(W::FRIEND_WND_NAME, Args{int32_t{1}, int32_t{0}});
                         return R{};
                     }},
    AchieveGotoRoute{kSinglePlayer, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // An unlocked outpost is shown directly. Otherwise the action falls back
                         // to the next outpost of the same player type, so the player still lands
                         // somewhere useful.
                         if (InternalQuestHooks::callOr("outposts", &H::getLevelIsUnlock, false, param)) {
                             goToOutpost(param);
                             return R{};
                         }
                         const auto* row = Proto::findRow<Proto::wild_outpost_proto>(
                             param, "the achievement go-to tells the level is not open");
                         if (!row) {
                             tip("FIELD_LEVEL_IS_NOT_OPEN");
                             return R{};
                         }
                         const int32_t next = InternalQuestHooks::callOr(
                             "outposts", &H::getNextOutpostIdByDifficultyModel, 0, row->player_type);
                         // The row is checked here because goToOutpost would return silently
                         // without one, and the player would get no tip.
                         if (next == 0 || !Proto::findRow<Proto::wild_outpost_proto>(next, Proto::mayLack)) {
                             tip("FIELD_LEVEL_IS_NOT_OPEN");
                         } else {
                             goToOutpost(next);
                         }
                         return R{};
                     }},
    AchieveGotoRoute{kTransfer, FUNC_TRANSFER, Place::Anywhere, none},
    AchieveGotoRoute{kJoinGuild, 0, Place::Anywhere,
                     [](int32_t, bool) {
                         InternalQuestHooks::call("the tutorial", &H::stopGuide);
                         // Captures nothing, so it can be kept and run after this action has
                         // returned, when the player reaches the city.
                         auto trigger = [] {
                             InternalQuestHooks::call(
                                 "the tutorial", &H::triggerGuideEvent,
                                 static_cast<int32_t>(Module::GuideDefine::GuideTriggerType::Achievement),
                                 Args{static_cast<int32_t>(K::MORESTRONG_JOIN_GUILD)});
                         };
                         // Stopping the tutorial comes first wherever the player is.
                         if (InternalQuestHooks::callOr("scenes", &H::sceneId, 0) == SceneDefine::SCENE_ID_MAINCITY) {
                             hideAchievementWnd();
                             trigger();
                         } else {
                             InternalQuestHooks::call("the way back to the city", &H::backToMainCityThen, trigger);
                         }
                         return R{};
                     }},
    AchieveGotoRoute{kDraw, 0, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         if (inCity) {
                             hideAchievementWnd();
                         }
                         // The argument is what sets this apart from the assistant route, which
                         // opens the same window without one.
                         open(W::NEWBAR_WND_NAME, Args{int32_t{1}});
                         return R{};
                     }},
    AchieveGotoRoute{kFixEquip, 0, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         if (inCity) {
                             hideAchievementWnd();
                         }
                         open(W::BLACKMARKET_UIWND_NAME, Args{int32_t{0}});
                         return R{};
                     }},
    AchieveGotoRoute{kHeroAdvance, 0, Place::CityOrDefer,
                     [](int32_t, bool inCity) {
                         if (inCity) {
                             hideAchievementWnd();
                         }
                         open(W::HEROADVANCE_WND_NAME);
                         return R{};
                     }},
    AchieveGotoRoute{kMaxBuilding, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // The parameter is a building type. It goes to the camera and also back
                         // in the result, so the caller can point at the same building. This and
                         // the camera routes below act at once even outside the city;
                         // achieveGotoNeedsMainCity() tells the caller beforehand that they need
                         // it.
                         InternalQuestHooks::call("the city camera", &H::moveToMaxLevelBuild, param);
                         return R{R::Guide::Building, param};
                     }},
    AchieveGotoRoute{kTech, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // The camera always goes to the technology building, while the parameter
                         // names the technology and travels only in the result.
                         InternalQuestHooks::call("the city camera", &H::moveToMaxLevelBuild, TECH_BUILDING_TYPE);
                         return R{R::Guide::Tech, param};
                     }},
    AchieveGotoRoute{kAreaUnlock, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         InternalQuestHooks::call("the city camera", &H::moveToMaxLevelBuild, param);
                         return R{};
                     }},
    AchieveGotoRoute{kResOutput, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // Goes to the lowest building of the type, where the other camera routes
                         // go to the highest.
                         InternalQuestHooks::call("the city camera", &H::moveToMinLevelBuild, param);
                         return R{R::Guide::Building, param};
                     }},
    AchieveGotoRoute{kResTotal, 0, Place::Anywhere,
                     [](int32_t param, bool) {
                         // The parameter is a resource type, so it is turned into a building type
                         // before the camera can use it.
                         const int32_t type =
                             InternalQuestHooks::callOr("the city rules", &H::getBuildingTypeByResType, 0, param);
                         InternalQuestHooks::call("the city camera", &H::moveToMaxLevelBuild, type);
                         return R{};
                     }},
};

// The kinds that act where the player is, whatever the scene.
constexpr std::array kActHere{K::STRENGTH,      K::EQUIPMAGIC,  K::CHALLENGE,  K::FUNC_CHECKSTARGTE, K::FUNC_ADDPOINT,
                              K::FUNC_FACEBOOK, K::MUTILPLAYER, K::ADD_FRIEND, K::SINGLEPLAYER};

bool inMainCity() {
    return InternalQuestHooks::callOr("scenes", &H::sceneId, 0) == SceneDefine::SCENE_ID_MAINCITY;
}

const Proto::achieve_protoItem* achieveRow(int32_t achieveId) {
    return Proto::findRow<Proto::achieve_proto>(achieveId, "the achievement has no go-to");
}

} // namespace

// A view of the static table, valid for as long as the program runs.
std::span<const AchieveGotoRoute> achieveGotoRoutes() {
    return kRoutes;
}

// Kinds are compared as plain numbers, since the table row holds one, and a number without a route
// simply finds nothing. The pointer leads into the static table, so callers may keep it but don't
// own it.
const AchieveGotoRoute* findAchieveGotoRoute(int32_t detailType) {
    for (const auto& route : kRoutes) {
        if (std::any_of(route.kinds.begin(), route.kinds.end(),
                        [detailType](K k) { return static_cast<int32_t>(k) == detailType; })) {
            return &route;
        }
    }
    return nullptr;
}

// Answers for the scene the player is in now, so ask again after a scene change. An unknown
// achievement gives false. A kind without a route still gives true outside the city, because only
// kActHere is consulted.
bool achieveGotoNeedsMainCity(int32_t achieveId) {
    const auto* row = achieveRow(achieveId);
    if (!row) {
        return false;
    }
    const bool here = std::any_of(kActHere.begin(), kActHere.end(),
                                  [kind = row->detalitype](K k) { return static_cast<int32_t>(k) == kind; });
    return !here && !inMainCity();
}

// An empty result has several causes: no row, no route, a closed feature, an action put off until
// the city, or a route that has nothing to point out. The caller can't tell them apart.
AchieveGotoResult runAchieveGoto(int32_t achieveId) {
    const auto* row = achieveRow(achieveId);
    if (!row) {
        return {};
    }
    const AchieveGotoRoute* route = findAchieveGotoRoute(row->detalitype);
    if (!route) {
        return {};
    }
    // Checked before any change of scene, so a closed feature doesn't send the player to the city
    // for nothing.
    if (route->funcCheck != 0 && !featureOpen(route->funcCheck)) {
        return {};
    }
    // What the number means depends on the route: an outpost level, a field, a building type, a
    // technology or a resource type.
    const int32_t param = row->conditionparam;
    if (route->place == Place::Anywhere) {
        return route->act(param, inMainCity());
    }
    if (inMainCity()) {
        return route->act(param, true);
    }
    // The action runs after this function has returned, so it and the parameter are captured by
    // value. Its result is dropped, which loses nothing while every CityOrDefer route returns an
    // empty one; a route that returns a guide can't use that place without changing this.
    InternalQuestHooks::call("the way back to the city", &H::backToMainCityThen,
                             [act = route->act, param] { act(param, false); });
    return {};
}

} // namespace kt
