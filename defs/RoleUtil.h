#pragma once
// The rules that turn the numbers of a role (the lord, a hero, a mount or another player) into
// what the screens show: name colours and styles by quality, title and star; portrait pictures
// and frames that keep the widget's on-screen size; the badges beside a name; model ids and
// special skills by upgrade level; attribute value texts; and what recycling or unpacking a hero
// or a mount gives back. Nothing is kept between calls.
//
// Rows that the tables lack (an id from the server the client does not know) never stop a
// call: colours and styles fall back to quality 1, pictures stay as they were, model ids are 0,
// and a missing row adds nothing to a sum. Level walks are bounded by the rows of their table,
// and the 32-bit sums wrap as 32-bit integers do.
#include "core/OrderedMap.h"
#include "core/Services.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// A hero's or mount's attributes by key; an absent key reads as 0 (none for text).
class IAttrBag {
public:
    virtual ~IAttrBag() = default;
    virtual int32_t getValueInt32(int32_t key) const = 0;
    virtual int64_t getValueInt64(int32_t key) const = 0;
    virtual std::optional<std::string> getValueString(int32_t key) const = 0;
};

class RoleUtil {
public:
    RoleUtil() = delete;

    // One skill of an owned mount: its slot (1..5) and level.
    struct RideSkill {
        int32_t p_index = 0;
        int32_t p_level = 0;
    };

    // Portraits.
    static void setRoleIconSp(engine::ui::UISprite* sprite, int32_t iconId);
    static void setRoleIconBgSp(engine::ui::UISprite* sprite, int32_t iconId);
    static void setRoleIconFrameSp(engine::ui::UISprite* sprite, int32_t frameId);
    static void setHeroIconBgSp(engine::ui::UISprite* sprite, int32_t star);

    // Name colours and styles.
    static std::string getRoleNameColorByTitle(int32_t titleId);
    static std::string getRoleNameByTitleWithHtml(const std::string& name, int32_t titleId);
    static std::string getHeroNameColorByProto(int32_t protoId);
    static void setRoleNameByTitle(engine::ui::UILabel* label, int32_t titleId);
    static std::string getRoleNameByQuality(int32_t quality);
    static void setRoleNameByQuality(engine::ui::UILabel* label, int32_t quality);
    static void setRoleNameTwoColorByStar(engine::ui::UILabel* label, int32_t star, float effectDistance);

    // Badges: shown with their picture, or hidden with the picture left.
    static void setRoleTitleTagByTitle(engine::ui::UISprite* sprite, int32_t titleId);
    static void setRoleLegend(engine::ui::UISprite* sprite, int32_t grade);
    static void setRoleLikeTag(engine::ui::UISprite* sprite, int32_t grade);
    static void setRoleHateTag(engine::ui::UISprite* sprite, int32_t grade);
    static void setRoleMainLandPosTag(engine::ui::UISprite* sprite, int32_t pos);
    static void setRoleForcePosTag(engine::ui::UISprite* sprite, int32_t pos);
    static void setRoleGuildKingTag(engine::ui::UISprite* sprite, int32_t flag);

    // Recycling, unpacking and mount levels.
    static int32_t getHeroOrRideCostStone(const IAttrBag& data);
    static int32_t getRideLevelUpCostHeroNums(const IAttrBag& mount);
    // The gains of levels ATTR_LEVEL + 1 .. ATTR_LEVEL + n under the keys 3902, 3904, 3906, 3950.
    static OrderedMap<int32_t, int32_t> getRideLevelUpAddAttrs(const IAttrBag& mount, int32_t n);
    static int32_t getRideLevelUpCostStone(const std::vector<RideSkill>& skills);
    // `costUpCards`: the levels bought with an upgrade card; none when the hero's bag has no list.
    static void getHeroUpgradeCostNum(const IAttrBag& data, const std::vector<int16_t>* costUpCards, int32_t& stones,
                                      int32_t& cards, int32_t& upgradeCards);
    static void getRideUpgradeCostNum(const IAttrBag& data, int32_t& stones, int32_t& cards, int32_t& upgradeCards);
    static bool getRideIsCanUnPack(const IAttrBag& data);

    // Models and skills.
    static int32_t getHeroOrRideModelId(int32_t protoId, int32_t upgradeLevel);
    // Upgrade level -> skill id of the special skills, by ascending level.
    static OrderedMap<int32_t, int32_t> getHeroSpecialSkills(int32_t protoId);
    static std::string getHeroBloodPath(int32_t upgradeLevel);

    // Attribute value texts.
    static std::string getFinalAttrStr(int64_t num, int32_t key);
    // A value in tenths of a percent: "+", the value / 10 in its shortest decimal form, then "%"
    // ("+15.5%"); right to left the number, "%" and then `rtlSign` ("15.5%+"). A negative value
    // carries only its own minus ("-0.5%") either way.
    static std::string getPercentStr(int64_t tenths, bool arabic = false, std::string_view rtlSign = "+");
    static bool getAttrIsNeedShowAdd(int32_t key);

    // The stand-ins' rules (the mounts and heroes features give the same answers).
    static int32_t unpackLimitLevelFromTable(const std::string& protoId);
    static int32_t rideResIdFromTables(int32_t protoId, int32_t upgradeLevel);
};

// What the rules ask of the mounts and heroes features, installed by them at set-up as
// Services<RoleServices>: the player's mounts and a mount's model id (the mounts), the unpack
// limit (the heroes).
struct RoleServices {
    // Filled by mounts.
    // The skills of the player's mount with that instance id; none when the player has none.
    Hook<std::optional<std::vector<RoleUtil::RideSkill>>(int64_t rideId)> getOneRideData;
    // Filled by heroes.
    // The upgrade level an unpacked hero of that prototype keeps (0: no limit).
    Hook<int32_t(const std::string& protoId)> getUnpackLimitLevel;
    // Filled by mounts.
    // The model id of a mount (or any prototype that is not a hero) at an upgrade level.
    Hook<int32_t(int32_t protoId, int32_t upgradeLevel)> getRideResId;
};

} // namespace kt
