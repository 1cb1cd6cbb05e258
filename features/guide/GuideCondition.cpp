/*
 * Decides a tutorial condition by parsing its text and asking the rest of the game for the facts
 * it names. Decide picks the joiner, evalAll cuts the text at it, and evalPart parses one piece,
 * finds its row in KINDS and runs that row's check. The checks get their facts from managers and
 * hooks at the moment of the call, so the same text can give another answer later. Between these
 * steps an empty optional means a content error, kept apart from a plain false until the public
 * methods turn both into false.
 */
#include "features/guide/GuideCondition.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "features/guide/GuideArgs.h"
#include "features/guide/GuideItemServices.h"
#include "features/guide/GuideServices.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/wild_map.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace kt {
namespace {

using ConditionArgs = std::span<const int64_t>;
using R = std::optional<bool>;

// Any flag other than 0 and 1 fails for either fact, so the checks need not test its range.
bool flag(bool fact, int64_t f) {
    return (fact && f == 1) || (!fact && f == 0);
}
// Both ends count, and a range with lo above hi never holds.
bool within(int64_t v, int64_t lo, int64_t hi) {
    return v >= lo && v <= hi;
}
int32_t i32(int64_t v) {
    return static_cast<int32_t>(v); // arguments other than the wide one were range-checked on parsing
}

// The hook's signature fixes R2 and P, while A is deduced from the values passed, so the two may
// differ and the arguments convert at the call.
template <class R2, class... P, class... A> R2 ask(const char* what, Hook<R2(P...)> GuideServices::*hook, A... args) {
    return GuideHooks::call(what, hook, args...);
}

int32_t lordLevel() {
    return Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL);
}
int64_t lordId() {
    return Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID);
}
// Empty when there is no hero at that place. The kinds that use it treat this as a plain false,
// not as a content error.
std::optional<int64_t> heroAt(int64_t n) {
    return ask("hero order", &GuideServices::getHeroIdByShowOrder, i32(n));
}
int32_t itemNum(int32_t protoId) {
    return GuideItemHooks::call("bag", &GuideItemServices::itemNumByProto, protoId);
}
bool isEquiped(int64_t roleId, int32_t protoId) {
    return GuideItemHooks::call("worn items", &GuideItemServices::isEquipedProto, roleId, protoId);
}

// The level of the item in the hero's equipment slot that the prototype names; none for no item,
// and a content error (logged) without the prototype's row.
std::optional<std::optional<int32_t>> slotItemLevel(int64_t heroId, int32_t protoId) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    if (!row) {
        return std::nullopt;
    }
    const std::optional<int32_t> level =
        GuideItemHooks::call("worn items", &GuideItemServices::equipEnhanceLevel, heroId, row->equipslot);
    if (!level) {
        // No item in the slot: a known answer of "no level", built in place (g++ mistakes a
        // moved-in empty inner value for an uninitialised read).
        std::optional<std::optional<int32_t>> empty;
        // This fills the outer optional with an empty inner one. Returning nullopt here would
        // instead report a missing item row.
        empty.emplace();
        return empty;
    }
    return std::optional<int32_t>{*level};
}

// An empty slot is a plain false and does not count as level 0, so even a range of 0..5 fails
// without an item. Only a missing item row gives the empty result.
R enhanceWithin(int64_t heroId, int64_t proto, int64_t lo, int64_t hi) {
    auto level = slotItemLevel(heroId, i32(proto));
    if (!level) {
        return std::nullopt;
    }
    return level->has_value() && within(**level, lo, hi);
}

// The outpost's player_type decides which feature knows whether it is beaten, so content can name
// an outpost without knowing its type. An id without a row is a content error.
R commonPass(int64_t outpostId, int64_t f) {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(outpostId);
    if (!row) {
        return std::nullopt;
    }
    const int32_t id = i32(outpostId);
    bool fact = false;
    switch (row->player_type) {
    case 7:
        fact = ask("area unlocks", &GuideServices::areaOutpostIsBeaten, id);
        break;
    case 3:
        fact = ask("exchange", &GuideServices::exchangeFinished, id);
        break;
    case 8:
        fact = ask("area unlocks", &GuideServices::buildingOutpostIsBeaten, id);
        break;
    case 2:
        fact = ask("team instances", &GuideServices::mulLevelIsPass, id);
        break;
    case 1:
    case 5:
    case 9:
    case 10: // the single-player chain types
        fact = ask("campaign", &GuideServices::getLevelIsOpen, id);
        break;
    case 4:
        fact = ask("tower", &GuideServices::pataLevelIsPass, id);
        break;
    default:
        // A type not listed counts as not beaten rather than as an error, so flag 0 holds for it
        // and flag 1 does not.
        fact = false;
        break;
    }
    return flag(fact, f);
}

// Fills the wideArg column for kinds whose arguments all fit 32 bits. When adding a row, argc must
// cover the highest index its check reads, because evalPart converts exactly that many arguments.
constexpr auto none = std::nullopt;

// clang-format off
const GuideCondition::Kind KINDS[] = {
    {1, "Level", 2, none, [](ConditionArgs a) -> R { return within(lordLevel(), a[0], a[1]); }},
    {2, "IsLearnSkill", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("skills", &GuideServices::IsLearnSkill, lordId(), i32(a[0])), a[1]); }},
    {3, "IsEquipSkill", 2, none, [](ConditionArgs a) -> R {
        // Slot 0 means that the skill is not in the line-up.
        return flag(ask("line-up skills", &GuideServices::getSlotBySkillID, i32(a[0]), 0) != 0, a[1]); }},
    {4, "FollowerNum", 2, none, [](ConditionArgs a) -> R {
        return within(ask("heroes", &GuideServices::followerNum), a[0], a[1]); }},
    {5, "FieldNum", 2, none, [](ConditionArgs a) -> R {
        return within(ask("line-up", &GuideServices::getFieldFollowerNum), a[0], a[1]); }},
    {6, "IsPassFieldId", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("campaign", &GuideServices::getLevelIsOpen, i32(a[0])), a[1]); }},
    {7, "IsHaveEquip", 2, none, [](ConditionArgs a) -> R {
        return flag(itemNum(i32(a[0])) > 0, a[1]); }},
    {8, "FirstKill", 2, none, [](ConditionArgs a) -> R {
        return within(ask("campaign", &GuideServices::firstKillNum), a[0], a[1]); }},
    {9, "EquipEnhance", 3, none, [](ConditionArgs a) -> R { return enhanceWithin(lordId(), a[0], a[1], a[2]); }},
    {10, "IsHaveEquiped", 2, none, [](ConditionArgs a) -> R {
        return flag(isEquiped(lordId(), i32(a[0])), a[1]); }},
    {11, "IsHaveFollower", 3, none, [](ConditionArgs a) -> R {
        return within(ask("heroes", &GuideServices::heroCountByProto, i32(a[0])), a[1], a[2]); }},
    {12, "ResNum", 2, size_t{1}, [](ConditionArgs a) -> R {
        // The one kind with a 64-bit argument, the amount at index 1: 12(1,5000000000) is read in
        // full. It is a minimum with no upper limit.
        return Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(i32(a[0]))) >= a[1]; }},
    {13, "IsHaveTask", 2, none, [](ConditionArgs a) -> R { return flag(ask("quests", &GuideServices::hasTask, i32(a[0])), a[1]); }},
    {14, "ItemNum", 3, none, [](ConditionArgs a) -> R {
        return within(itemNum(i32(a[0])), a[1], a[2]); }},
    {15, "IsHaveListTask", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("quest board", &GuideServices::hasListTask, i32(a[0])), a[1]); }},
    {16, "IsAssisWear", 3, none, [](ConditionArgs a) -> R {
        auto hero = heroAt(a[0]);
        // Without a hero at that place neither flag holds: 16(3,100,0) is false, although nobody
        // there wears the item.
        return hero && flag(isEquiped(*hero, i32(a[1])), a[2]); }},
    {17, "AssisEquipEnhance", 4, none, [](ConditionArgs a) -> R {
        auto hero = heroAt(a[0]);
        if (!hero) {
            // A missing hero is a known false; an empty result would end the whole condition and
            // log an error.
            return false;
        }
        return enhanceWithin(*hero, a[1], a[2], a[3]); }},
    {18, "BoxIsCanGet", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("campaign boxes", &GuideServices::fieldBoxCanGet, i32(a[0])), a[1]); }},
    {19, "IsPassMulFieldId", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("team instances", &GuideServices::mulLevelIsPass, i32(a[0])), a[1]); }},
    {20, "MulBoxIsCanGet", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("team boxes", &GuideServices::mulBoxCanGet, i32(a[0])), a[1]); }},
    {21, "IsHaveSubmitTask", 1, none, [](ConditionArgs a) -> R { return flag(ask("quests", &GuideServices::getIsSubmit), a[0]); }},
    {22, "IsHaveReadBook", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("library", &GuideServices::isBookRead, i32(a[0])), a[1]); }},
    {23, "IsHaveRankBreak", 1, none, [](ConditionArgs a) -> R {
        return flag(ask("mail", &GuideServices::hasMailOfDetailType, 1004), a[0]); }},
    {24, "IsPassExchange", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("exchange", &GuideServices::exchangeFinished, i32(a[0])), a[1]); }},
    {25, "IsMagicTitle", 2, none, [](ConditionArgs a) -> R {
        return flag(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE) == a[0], a[1]); }},
    {26, "IsGetRaceReward", 2, none, [](ConditionArgs a) -> R {
        const int32_t type = ask("racing", &GuideServices::raceRewardType, i32(a[0]));
        // Flag 0 is not the plain opposite of flag 1: it asks for type 2, and a type other than 1
        // and 2 satisfies neither.
        return (a[1] == 1 && type == 1) || (a[1] == 0 && type == 2); }},
    {27, "IsBeatArena", 1, none, [](ConditionArgs a) -> R { return flag(ask("arena", &GuideServices::isBeatArena), a[0]); }},
    {28, "IsInRacIng", 1, none, [](ConditionArgs a) -> R { return flag(ask("racing", &GuideServices::isInRacing), a[0]); }},
    {29, "IsGetNewGift", 2, none, [](ConditionArgs a) -> R {
        const bool got = ask("login gifts", &GuideServices::newGiftReceived, i32(a[0]));
        if (a[1] == 1) {
            return got;
        }
        // Flag 0 asks for a gift that is still waiting: not received, but ready to be. A gift that
        // cannot be received yet fails with both flags.
        return a[1] == 0 && !got && ask("login gifts", &GuideServices::newGiftCanReceive, i32(a[0])); }},
    {30, "IsLeftPoint", 3, none, [](ConditionArgs a) -> R {
        // The flag is the second argument here and the number compared is the third: 30(1,1,5)
        // holds when exactly 5 points of type 1 are left, and 30(1,0,5) when the number is any
        // other.
        return flag(ask("hero points", &GuideServices::getLeftPointByType, i32(a[0])) == a[2], a[1]); }},
    {31, "IsFirstChangeName", 1, none, [](ConditionArgs a) -> R {
        return flag(ask("lord profile", &GuideServices::isFirstChangeName), a[0]); }},
    {32, "IsHaveHeroAtFieldId", 2, none, [](ConditionArgs a) -> R {
        // Hero id 0 means that the field is empty.
        return flag(ask("line-up", &GuideServices::getHeroIdByfieldId, i32(a[0])) != 0, a[1]); }},
    {33, "IsHavePassPataLevel", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("tower", &GuideServices::pataLevelIsPass, i32(a[0])), a[1]); }},
    {34, "BuildingTypeNums", 2, none, [](ConditionArgs a) -> R {
        // The count must match exactly: 34(2,3) stops holding once a fourth building of type 2
        // stands.
        return ask("buildings", &GuideServices::buildingCountByType, i32(a[0])) == a[1]; }},
    {35, "IsHaveFreeConstructType", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("queues", &GuideServices::hasFreeConstruct, i32(a[0])), a[1]); }},
    {36, "IsTechLevelEqualTo", 2, none, [](ConditionArgs a) -> R {
        // A technology without a level counts as level 0, so 36(7,0) holds for it.
        return ask("technology", &GuideServices::techLevel, i32(a[0])).value_or(0) == a[1]; }},
    {37, "IsCommonPassOutpostId", 2, none, [](ConditionArgs a) -> R { return commonPass(a[0], a[1]); }},
    {38, "IsResCanGain", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("building output", &GuideServices::resCanGain, i32(a[0])), a[1]); }},
    {39, "AssisLevelRange", 3, none, [](ConditionArgs a) -> R {
        auto hero = heroAt(a[0]);
        return hero && within(ask("hero level", &GuideServices::heroLevel, *hero), a[1], a[2]); }},
    {40, "BuilingMaxLevel", 2, none, [](ConditionArgs a) -> R {
        // This goes through the player hooks, not the guide hooks, and also wants an exact level,
        // not a minimum.
        return PlayerHooks::call("building levels", &PlayerServices::getMaxLevelByType, i32(a[0])) == a[1]; }},
    {41, "IsAlchemyCanGain", 1, none, [](ConditionArgs a) -> R {
        return flag(ask("alchemy", &GuideServices::alchemyCanGain), a[0]); }},
    {42, "IsAreaCheck", 2, none, [](ConditionArgs a) -> R {
        return flag(ask("area unlocks", &GuideServices::areaIsChecked, i32(a[0])), a[1]); }},
    {43, "IsInArea", 2, none, [](ConditionArgs a) -> R {
        // Outside the city map its state is not asked for: flag 1 fails there and flag 0 holds.
        // Inside, state 2 alone counts as being in the area.
        if (!ask("city map", &GuideServices::getIsInMapBuildingScene)) {
            return a[1] != 1;
        }
        return flag(ask("city map", &GuideServices::mapBuildingState) == 2, a[1]); }},
    {44, "IsCheckDunGeon", 1, none, [](ConditionArgs a) -> R { return flag(ask("dungeon", &GuideServices::dungeonIsChecked), a[0]); }},
};
// clang-format on

std::string_view trim(std::string_view s) {
    // Only spaces are cut. A tab or line break stays in the text and makes the part fail to parse.
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// Narrow arguments are held to 32 bits here, which is what lets the checks cast them down without
// loss.
std::optional<int64_t> decimal(std::string_view s, bool wide) {
    if (wide) {
        return parseDecimal(s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    }
    return parseDecimal(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

} // namespace

// The table is static, so this view and the pointers from findKind stay valid for the whole run.
std::span<const GuideCondition::Kind> GuideCondition::kinds() {
    return KINDS;
}

// Searches by number, so a row's place in the table carries no meaning. An unknown number gives
// null.
const GuideCondition::Kind* GuideCondition::findKind(int32_t kind) {
    for (const Kind& k : KINDS) {
        if (k.kind == kind) {
            return &k;
        }
    }
    return nullptr;
}

bool GuideCondition::Decide(std::string_view text) const {
    if (trim(text).empty()) {
        return true;
    }
    // The order of these two tests settles mixed texts. "1(1,5)|2(3,1)&4(1,2)" is cut at "&", its
    // first piece then holds a second "(" and is malformed, and the whole condition is false.
    if (text.find('&') != std::string_view::npos) {
        return CheckandExecute(text);
    }
    if (text.find('|') != std::string_view::npos) {
        return CheckorExecute(text);
    }
    return CheckoneExecute(text);
}

bool GuideCondition::CheckandExecute(std::string_view text) const {
    // "And" is settled by the first false piece and "or" by the first true one, which is the only
    // difference between this method and the next.
    return evalAll(text, '&', false).value_or(false);
}

bool GuideCondition::CheckorExecute(std::string_view text) const {
    return evalAll(text, '|', true).value_or(false);
}

// Looks for no joiner: a joined text passed straight to it has a second "(" and is refused as
// malformed.
bool GuideCondition::CheckoneExecute(std::string_view text) const {
    return evalPart(text).value_or(false);
}

// The joined pieces in order until one gives `stopOn`; a malformed one ends the whole evaluation.
std::optional<bool> GuideCondition::evalAll(std::string_view text, char joiner, bool stopOn) const {
    size_t start = 0;
    while (true) {
        const size_t end = text.find(joiner, start);
        // In "1(1,5)&4(2,3)" the joiner is at 6, so the first piece is the 6 characters from 0 and
        // the next starts at 7. The last piece has no joiner after it and takes the rest of the
        // text.
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        const std::optional<bool> r = evalPart(part);
        if (!r) {
            return std::nullopt;
        }
        // Pieces after the deciding one are not looked at, so an error in them is neither logged
        // nor counted.
        if (*r == stopOn) {
            return stopOn;
        }
        // No piece gave stopOn, so the opposite holds for the whole. A text ending in a joiner
        // does not finish here first: it leaves an empty last piece, which evalPart refuses.
        if (end == std::string_view::npos) {
            return !stopOn;
        }
        start = end + 1;
    }
}

std::optional<bool> GuideCondition::evalPart(std::string_view part) const {
    const std::string_view text = trim(part);
    const size_t open = text.find('(');
    // The size test keeps the subtraction for the argument list from going below zero, as it would
    // for "5(". The search for a second "(" catches two parts written without a joiner.
    if (open == std::string_view::npos || text.size() < open + 2 || text.back() != ')' ||
        text.find('(', open + 1) != std::string_view::npos) {
        LoggerHelper::ErrorF("tutorial condition: malformed part \"{}\"", part);
        return std::nullopt;
    }
    const std::optional<int64_t> kindNo = decimal(text.substr(0, open), false);
    if (!kindNo) {
        LoggerHelper::ErrorF("tutorial condition: the kind of \"{}\" is not a number", part);
        return std::nullopt;
    }
    const Kind* kind = findKind(static_cast<int32_t>(*kindNo));
    if (!kind) {
        // An unknown kind is a quiet false, not an error, so evaluation goes on: "99(1)|1(1,5)" is
        // decided by its second part.
        return false;
    }
    std::vector<std::string_view> texts;
    // For "14(100,1,5)" the parenthesis is at 2 and the size is 11, so this takes 7 characters
    // from 3, "100,1,5".
    std::string_view list = text.substr(open + 1, text.size() - open - 2);
    // At least one text always comes out, even of an empty list. "21()" therefore passes the count
    // check with one empty text and fails below as not a number.
    for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        texts.push_back(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Only too few arguments are an error. Extra ones are neither converted nor checked, so
    // 21(1,x) is read as 21(1).
    if (texts.size() < kind->argc) {
        LoggerHelper::ErrorF("tutorial condition: \"{}\" needs {} arguments", part, kind->argc);
        return std::nullopt;
    }
    std::vector<int64_t> args;
    for (size_t i = 0; i < kind->argc; ++i) {
        // An empty wideArg equals no index, so such a kind has all its arguments read as 32-bit
        // numbers.
        const std::optional<int64_t> v = decimal(texts[i], kind->wideArg == i);
        if (!v) {
            LoggerHelper::ErrorF("tutorial condition: argument {} of \"{}\" is not a number", i + 1, part);
            return std::nullopt;
        }
        args.push_back(*v);
    }
    // The check receives exactly argc numbers and can index them without testing the size.
    const std::optional<bool> held = kind->check(args);
    if (!held) {
        // A missing table row is logged here, with the part's text, since the check itself only
        // returns an empty result.
        LoggerHelper::ErrorF("tutorial condition: \"{}\" cannot be decided", part);
    }
    return held;
}

} // namespace kt
