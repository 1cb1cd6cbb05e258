/*
 * Turns the numbers of a role, hero or mount into what windows show, and adds up what its levels
 * have cost. A typical call takes an id, star or level, finds the table row for it, and then
 * either changes the widget it was given or returns a value; a missing row leads to a neutral
 * result such as 0, a hidden badge or an untouched sprite. The cost methods walk level rows up to
 * a bound taken from the table and add with wrapping arithmetic. Mount skills, the unpack limit
 * and mount models come through the RoleServices hooks, which must be installed first. The only
 * state kept between calls is a label's original look, stored in a component on the label's own
 * object.
 */
#include "defs/RoleUtil.h"

#include "core/Global.h"
#include "core/lang/LanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/field_outpost.h"
#include "tables/frame_fashion.h"
#include "tables/growth_misc.h"
#include "tables/hero_growth.h"
#include "tables/mount.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace kt {
namespace {

using engine::ui::UILabel;
using engine::ui::UISprite;
using A = AttrKeyDefine;

// 32-bit sums and products wrap, as the rules' integers do.
int32_t add32(int32_t a, int64_t b) {
    // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and cast
    // back: 2147483647 plus 1 gives -2147483648. Only the low 32 bits of b take part.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Builds the id of rows keyed by two numbers, such as star and level: 5 and 12 give "5_12".
std::string pairKey(int64_t a, int64_t b) {
    return fmt::format("{}_{}", a, b);
}

// The highest level with a row whose id is `prefix` followed by that level in decimal; 0 without
// one. Level walks stop there, so a level from the server cannot make them run for ever.
template <class T> int64_t highestLevel(const T& table, const std::string& prefix) {
    // Scans the whole table, so callers fetch the result once before their loop. It is the highest
    // level present, not a promise that all lower ones exist, which is why the walks still skip
    // missing rows.
    int64_t best = 0;
    for (const auto& row : table.table()) {
        const std::string& id = row.id;
        if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        int64_t level = 0;
        const char* b = id.data() + prefix.size();
        const char* e = id.data() + id.size();
        auto r = std::from_chars(b, e, level);
        // The rest of the id must be a number to its last character, and must print back to the
        // same id. With prefix "5_", the id "5_12" gives 12, while "5_012" is refused because a
        // key built from the number 12 would not find it. With an empty prefix, "5_12" is refused
        // at the underscore.
        if (r.ec == std::errc() && r.ptr == e && prefix + std::to_string(level) == id) {
            best = std::max(best, level);
        }
    }
    return best;
}

const Proto::servant_hero_protoItem* heroRow(std::string_view protoId) {
    return Proto::findRow<Proto::servant_hero_proto>(protoId, "the hero or mount is shown without it");
}

// The look a name label had before a title first coloured it. Copies of the label leave it out
// (it has no type name), so a copy keeps the look it was made with.
class RoleNameOwnLook final : public engine::Component {
public:
    // Saves the same four properties that setRoleNameByQuality overwrites; if that method starts
    // to change another one, it has to be added here and in restore.
    void keep(const UILabel& label) {
        m_color = label.color();
        m_effect = label.effectStyle();
        m_effectDistance = label.effectDistance();
        m_effectColor = label.effectColor();
    }
    void restore(UILabel& label) const {
        label.setColor(m_color);
        label.setEffectStyle(m_effect);
        label.setEffectDistance(m_effectDistance);
        label.setEffectColor(m_effectColor);
    }

private:
    engine::Color m_color;
    UILabel::Effect m_effect = UILabel::Effect::None;
    engine::Vector2 m_effectDistance;
    engine::Color m_effectColor;
};

std::string protoOf(const IAttrBag& data) {
    return data.getValueString(A::ATTR_PROTOID).value_or(std::string());
}

int32_t titleQuality(int32_t titleId) {
    // Title 0 is a role that holds none: it takes the plain colour, and no row is missing.
    if (titleId == 0) {
        return 0;
    }
    const auto* row = Proto::findRow<Proto::title_contrast_proto>(int64_t{titleId}, "the name takes the plain colour");
    if (!row) {
        // A missing row gives the same 0 as no title, which getRoleNameByQuality turns into the
        // first colour.
        return 0;
    }
    return row->quality;
}

std::string lanStr(std::string_view key) {
    if (Global::get<LanguageManager>()) {
        return Global::get<LanguageManager>()->getLanStr(key);
    }
    return Global::use<LanguageManager>().getLanStr(key);
}

// Seven significant digits at most, no trailing zeros, as the single-precision value prints.
std::string generalFloat(float v) {
    return fmt::format("{:.7G}", v);
}

void show(UISprite* sprite, const std::string& picture) {
    sprite->gameObject()->SetActive(true);
    sprite->setSpriteName(picture);
}

void hide(UISprite* sprite) {
    sprite->gameObject()->SetActive(false);
}

// Swaps the picture keeping the widget's on-screen width: the new picture is shown at its
// natural size scaled by how the old one was scaled.
void swapKeepingScale(UISprite* sprite, const std::string& picture) {
    // The width must be read first, because makePixelPerfect overwrites it. The aspect ratio is
    // set free so that the call can give the widget the old picture's natural size, whose width
    // becomes p.
    const int w = sprite->width();
    sprite->setType(UISprite::Type::Simple);
    sprite->setKeepAspectRatio(UISprite::AspectRatioSource::Free);
    sprite->makePixelPerfect();
    const int p = sprite->width();
    sprite->setSpriteName(picture);
    sprite->makePixelPerfect();
    sprite->setKeepAspectRatio(UISprite::AspectRatioSource::BasedOnWidth);
    if (p <= 0) {
        // The old picture had no size to scale by: the widget keeps its width.
        sprite->setWidth(w);
        return;
    }
    // Example: a widget 50 wide showing a picture 100 wide is at half scale, so a new picture 120
    // wide gets 50 * 120 / 100 = 60. Fractions round up. The aspect ratio was tied to the width
    // just before, so the height follows this call.
    const float scaled = static_cast<float>(w) * static_cast<float>(sprite->width()) / static_cast<float>(p);
    sprite->setWidth(engine::ui::toIntSafe(std::ceil(scaled)));
}

int32_t rideSkillStones(const IAttrBag& data) {
    // The skill list is fetched by the mount's own ATTR_ID, not by its prototype. Without a list
    // the mount counts as having no stones in its skills.
    std::optional<std::vector<RoleUtil::RideSkill>> skills =
        Services<RoleServices>::call("mounts", &RoleServices::getOneRideData, data.getValueInt64(A::ATTR_ID));
    return skills ? RoleUtil::getRideLevelUpCostStone(*skills) : 0;
}

} // namespace

// Portraits

void RoleUtil::setRoleIconSp(UISprite* sprite, int32_t iconId) {
    const auto* row = Proto::findRow<Proto::icon_proto>(int64_t{iconId}, "the portrait stays as it was");
    if (sprite && row) {
        sprite->setSpriteName(row->headicon);
    }
}

void RoleUtil::setRoleIconBgSp(UISprite* sprite, int32_t iconId) {
    const auto* row = Proto::findRow<Proto::icon_proto>(int64_t{iconId}, "the portrait's frame stays as it was");
    if (!row) {
        return;
    }
    if (sprite) {
        swapKeepingScale(sprite, row->frame);
    }
}

void RoleUtil::setRoleIconFrameSp(UISprite* sprite, int32_t frameId) {
    const auto* row = Proto::findRow<Proto::frame_proto>(int64_t{frameId}, "the head frame stays as it was");
    if (!row) {
        return;
    }
    if (sprite) {
        swapKeepingScale(sprite, row->path);
    }
}

void RoleUtil::setHeroIconBgSp(UISprite* sprite, int32_t star) {
    if (!sprite) {
        return;
    }
    // Star 2 keeps this first frame, and so does a star outside 2 to 6, including the 0 that
    // stands for an unknown hero.
    std::string_view name = RoleDefine::ROLEQUALITYKUANG_1;
    switch (star) {
    case 3:
        name = RoleDefine::ROLEQUALITYKUANG_2;
        break;
    case 4:
        name = RoleDefine::ROLEQUALITYKUANG_3;
        break;
    case 5:
        name = RoleDefine::ROLEQUALITYKUANG_4;
        break;
    case 6:
        name = RoleDefine::ROLEQUALITYKUANG_5;
        break;
    default:
        break;
    }
    sprite->setSpriteName(std::string(name));
}

// Name colours and styles

std::string RoleUtil::getRoleNameByQuality(int32_t quality) {
    // The result is a colour code, not a name. Quality counts from 1 and the list from 0, so
    // quality 6 reads entry 5; anything outside 1 to 6 takes entry 0.
    if (quality >= 1 && quality <= 6) {
        return std::string(ColorDefine::QUALTYS[static_cast<size_t>(quality - 1)]);
    }
    return std::string(ColorDefine::QUALTYS[0]);
}

std::string RoleUtil::getRoleNameColorByTitle(int32_t titleId) {
    return getRoleNameByQuality(titleQuality(titleId));
}

std::string RoleUtil::getRoleNameByTitleWithHtml(const std::string& name, int32_t titleId) {
    // The colour code in brackets opens a coloured stretch in the label's markup and "[-]" closes
    // it, so text appended afterwards keeps its own colour.
    return "[" + getRoleNameColorByTitle(titleId) + "]" + name + "[-]";
}

std::string RoleUtil::getHeroNameColorByProto(int32_t protoId) {
    const auto* row = heroRow(std::to_string(protoId));
    const int32_t star = row ? row->star : 0;
    // Stars start at 2, so the offset differs from the one for qualities: star 2 reads entry 0 and
    // star 6 reads entry 4, the colour that quality 5 has.
    if (star >= 2 && star <= 6) {
        return std::string(ColorDefine::QUALTYS[static_cast<size_t>(star - 2)]);
    }
    return std::string(ColorDefine::QUALTYS[0]);
}

void RoleUtil::setRoleNameByQuality(UILabel* label, int32_t quality) {
    if (!label) {
        return;
    }
    label->setEffectStyle(UILabel::Effect::Outline8);
    label->setEffectDistance({1.0f, 1.0f});
    label->setEffectColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    label->setColor(ColorDefine::getQualityColorColor(quality));
}

void RoleUtil::setRoleNameByTitle(UILabel* label, int32_t titleId) {
    if (!label) {
        return;
    }
    engine::GameObject* go = label->gameObject();
    // The saved look is found on the label's own object, so each label remembers its own and
    // nothing has to be passed in.
    auto* own = go ? go->findComponent<RoleNameOwnLook>() : nullptr;
    if (titleId == 0) {
        // No title shows the label's own look: a label reused from a titled name gets it back.
        if (own) {
            own->restore(*label);
        }
        return;
    }
    // The look is saved only once, before the first title is painted. Saving again on a later
    // title would store the titled colours as the original, and title 0 could no longer bring the
    // old look back.
    if (!own && go) {
        go->AddComponent<RoleNameOwnLook>()->keep(*label);
    }
    setRoleNameByQuality(label, titleQuality(titleId));
}

void RoleUtil::setRoleNameTwoColorByStar(UILabel* label, int32_t star, float d) {
    if (!label) {
        return;
    }
    // White over light grey is the base for stars without a case below. Stars 3 to 5 change only
    // the bottom colour; star 6 changes both ends.
    uint32_t top = 0xFFFFFF;
    uint32_t bottom = 0xD9D9D9;
    switch (star) {
    case 3:
        bottom = 0x46FF38;
        break;
    case 4:
        bottom = 0x38ADFF;
        break;
    case 5:
        bottom = 0xF338FF;
        break;
    case 6:
        top = 0xFFF071;
        bottom = 0xFFBA00;
        break;
    default:
        break;
    }
    label->setEffectStyle(UILabel::Effect::Outline8);
    label->setEffectDistance({d, d});
    label->setEffectColor(detail::colorRgb(0x00093C));
    label->setApplyGradient(true);
    label->setGradientTop(detail::colorRgb(top));
    label->setGradientBottom(detail::colorRgb(bottom));
}

// Badges

void RoleUtil::setRoleTitleTagByTitle(UISprite* sprite, int32_t titleId) {
    // Title 0 leaves the sprite exactly as it was, neither cleared nor hidden, so a caller that
    // reuses the sprite has to hide it itself.
    if (titleId == 0 || !sprite) {
        return;
    }
    sprite->setSpriteName("1zjm_huizhang" + std::to_string(titleId));
}

namespace {

// Shared by the three badge setters below, which differ only in their pictures. Grades 1 to 3
// switch the object on again as well as setting the picture, so a sprite hidden earlier by another
// grade reappears when it is reused.
void gradeBadge(UISprite* sprite, int32_t grade, const char* g1, const char* g2, const char* g3) {
    if (!sprite) {
        return;
    }
    switch (grade) {
    case 1:
        show(sprite, g1);
        break;
    case 2:
        show(sprite, g2);
        break;
    case 3:
        show(sprite, g3);
        break;
    default:
        hide(sprite);
        break;
    }
}

} // namespace

void RoleUtil::setRoleLegend(UISprite* sprite, int32_t grade) {
    gradeBadge(sprite, grade, "touxiangguajian", "yinhuangguan", "tonghuangguan");
}

void RoleUtil::setRoleLikeTag(UISprite* sprite, int32_t grade) {
    gradeBadge(sprite, grade, "dianzan_jin", "dianzan_yin", "dianzan_tong");
}

void RoleUtil::setRoleHateTag(UISprite* sprite, int32_t grade) {
    gradeBadge(sprite, grade, "xiaogui_jin", "xiaogui_yin", "xiaogui_tong");
}

void RoleUtil::setRoleMainLandPosTag(UISprite* sprite, int32_t pos) {
    if (!sprite) {
        return;
    }
    // A position without a row (no rank on the mainland) shows no badge.
    const auto* row = Proto::findRow<Proto::mainland_pos_proto>(int64_t{pos}, Proto::mayLack);
    // Position 13 is hidden even when it has a row.
    if (!row || pos == 13) {
        hide(sprite);
        return;
    }
    show(sprite, row->tag_icon);
}

void RoleUtil::setRoleForcePosTag(UISprite* sprite, int32_t pos) {
    if (!sprite) {
        return;
    }
    // A position without a row (no rank in the camp) shows no badge.
    const auto* row = Proto::findRow<Proto::force_pos_proto>(int64_t{pos}, Proto::mayLack);
    // Here position 5 is the one hidden despite having a row; the number is separate from the
    // mainland one.
    if (!row || pos == 5) {
        hide(sprite);
        return;
    }
    show(sprite, row->tag_icon);
}

void RoleUtil::setRoleGuildKingTag(UISprite* sprite, int32_t flag) {
    if (!sprite) {
        return;
    }
    // Only the exact value 1 shows the tag; other non-zero flags hide it.
    sprite->gameObject()->SetActive(flag == 1);
}

// Mount levels

int32_t RoleUtil::getRideLevelUpCostStone(const std::vector<RideSkill>& skills) {
    // Adds the stones spent on all skills since level 1. Each skill's slot picks the cost column:
    // a skill in slot 2 at level 3 adds cost_2 of rows 1, 2 and 3.
    const auto& table = Proto::horse_skill_cost_proto::Instance();
    const int64_t top = highestLevel(table, "");
    int32_t stones = 0;
    for (const RideSkill& s : skills) {
        // Capping at the table's top level changes no sum, since higher levels have no row, but it
        // keeps the loop short for a huge p_level. A level of 0 or less adds nothing.
        const int64_t last = std::min<int64_t>(s.p_level, top);
        for (int64_t level = 1; level <= last; ++level) {
            const auto* row = table.Find(level);
            if (!row) {
                continue;
            }
            switch (s.p_index) {
            case 1:
                stones = add32(stones, row->cost_1);
                break;
            case 2:
                stones = add32(stones, row->cost_2);
                break;
            case 3:
                stones = add32(stones, row->cost_3);
                break;
            case 4:
                stones = add32(stones, row->cost_4);
                break;
            // Slot 5 and any unlisted slot use the fifth column.
            default:
                stones = add32(stones, row->cost_5);
                break;
            }
        }
    }
    return stones;
}

int32_t RoleUtil::getRideLevelUpCostHeroNums(const IAttrBag& mount) {
    const auto* hero = heroRow(protoOf(mount));
    const int32_t star = hero ? hero->star : 0;
    const auto& table = Proto::horse_level_proto::Instance();
    // Level rows are keyed by star and level, so the bound must be looked up for this star alone;
    // another star may have more levels.
    const std::string prefix = std::to_string(star) + "_";
    const int64_t last = std::min<int64_t>(mount.getValueInt32(A::ATTR_LEVEL), highestLevel(table, prefix));
    int32_t heroes = 0;
    for (int64_t level = 1; level <= last; ++level) {
        if (const auto* row = table.Find(pairKey(star, level))) {
            heroes = add32(heroes, row->neednum);
        }
    }
    return heroes;
}

OrderedMap<int32_t, int32_t> RoleUtil::getRideLevelUpAddAttrs(const IAttrBag& mount, int32_t n) {
    OrderedMap<int32_t, int32_t> gains;
    // All four keys are entered first, so callers find them even when nothing is gained, and the
    // find results dereferenced in the loop below are never null.
    for (int32_t key : {A::ATTR_FORCE, A::ATTR_MAGIC, A::ATTR_ENDURANCE, A::ATTR_ARMOR}) {
        gains.put(key, 0);
    }
    if (n <= 0) {
        return gains;
    }
    const auto* hero = heroRow(protoOf(mount));
    const int32_t star = hero ? hero->star : 0;
    const auto& table = Proto::horse_level_proto::Instance();
    // Counts the levels still to come, in 64 bits so that the plus one cannot overflow. A mount at
    // level 3 with n = 2 sums rows 4 and 5; near the top the range shrinks to the levels that
    // exist.
    const int64_t from = static_cast<int64_t>(mount.getValueInt32(A::ATTR_LEVEL)) + 1;
    const int64_t to = std::min<int64_t>(from - 1 + n, highestLevel(table, std::to_string(star) + "_"));
    for (int64_t level = from; level <= to; ++level) {
        const auto* row = table.Find(pairKey(star, level));
        if (!row) {
            continue;
        }
        *gains.find(A::ATTR_FORCE) = add32(*gains.find(A::ATTR_FORCE), row->power);
        *gains.find(A::ATTR_MAGIC) = add32(*gains.find(A::ATTR_MAGIC), row->magic);
        *gains.find(A::ATTR_ENDURANCE) = add32(*gains.find(A::ATTR_ENDURANCE), row->endurance);
        *gains.find(A::ATTR_ARMOR) = add32(*gains.find(A::ATTR_ARMOR), row->armor);
    }
    return gains;
}

// Recycling and unpacking

int32_t RoleUtil::getHeroOrRideCostStone(const IAttrBag& data) {
    const auto* hero = heroRow(protoOf(data));
    const int32_t star = hero ? hero->star : 0;
    const int32_t price = hero ? hero->sell_price : 0;
    const int32_t upgrade = data.getValueInt32(A::ATTR_UPGRADE_LEVEL);

    // A hero's kind is read from its own data here, while getHeroOrRideModelId reads it from the
    // prototype row.
    if (data.getValueInt32(A::ATTR_HERO_TYPE) != CreatureDefine::HEROTYPE_RIDE) {
        int32_t cards = 0;
        int32_t stones = 0;
        // Other stars have no upgrade cost to return and are worth the sell price alone. Star 5
        // reads the columns ending in _4 and star 6 those ending in _5.
        if (star == 5 || star == 6) {
            const auto& table = Proto::hero_upgrade_cost_proto::Instance();
            const int64_t last = std::min<int64_t>(upgrade, highestLevel(table, ""));
            for (int64_t level = 1; level <= last; ++level) {
                const auto* row = table.Find(level);
                if (!row) {
                    continue;
                }
                stones = add32(stones, star == 6 ? row->stonecost_5 : row->stonecost_4);
                cards = add32(cards, star == 6 ? row->cardcost_5 : row->cardcost_4);
            }
        }
        // The added 1 is the hero itself, next to the cards spent on it. With price 10, 4 cards
        // and 30 stones the result is 10 * (4 + 1) + 30 = 80.
        return add32(mul32(price, add32(cards, 1)), stones);
    }

    // Counts the mount in units of its sell price: 1 for itself, or 3 when ATTR_WEAK is 1, plus
    // one per upgrade level, plus 5 when ATTR_SUPER_WEAK is 1. Upgrade 2 with both flags set gives
    // 2 + 3 + 5 = 10.
    int32_t c = add32(upgrade, data.getValueInt32(A::ATTR_WEAK) == 1 ? 3 : 1);
    if (data.getValueInt32(A::ATTR_SUPER_WEAK) == 1) {
        c = add32(c, 5);
    }
    int32_t stones = mul32(price, c);
    stones = add32(stones, rideSkillStones(data));
    const auto* growup =
        Proto::findRow<Proto::horse_level_growup_proto>(int64_t{star}, "the fed heroes are worth no stones");
    const int32_t perHero = growup ? growup->tostone : 0;
    // ATTR_SELF_EXP is added to the heroes used for past levels, as progress not yet turned into a
    // level. With 7 heroes, 2 experience and 4 stones per hero, this part is worth 36.
    const int32_t fed = add32(getRideLevelUpCostHeroNums(data), data.getValueInt32(A::ATTR_SELF_EXP));
    return add32(stones, mul32(fed, perHero));
}

void RoleUtil::getHeroUpgradeCostNum(const IAttrBag& data, const std::vector<int16_t>* costUpCards, int32_t& stones,
                                     int32_t& cards, int32_t& upgradeCards) {
    // The outputs are cleared before the star check, so a caller reads zeros, not old values, for
    // a hero whose star returns nothing.
    stones = 0;
    cards = 0;
    upgradeCards = 0;
    const std::string protoId = protoOf(data);
    const auto* hero = heroRow(protoId);
    const int32_t star = hero ? hero->star : 0;
    if (star != 5 && star != 6) {
        return;
    }
    const int64_t limit = Services<RoleServices>::call("heroes", &RoleServices::getUnpackLimitLevel, protoId);
    const int64_t upgrade = data.getValueInt32(A::ATTR_UPGRADE_LEVEL);
    // A hero without the list bought no level with an upgrade card.
    std::set<int64_t> byCard;
    if (costUpCards) {
        byCard.insert(costUpCards->begin(), costUpCards->end());
    }
    const auto& table = Proto::hero_upgrade_cost_proto::Instance();
    const int64_t top = highestLevel(table, "");
    // Levels up to the limit stay with the hero and give nothing back. With limit 2, upgrade 6 and
    // level 4 bought by card, levels 3, 5 and 6 return cards and stones, and level 4 returns one
    // upgrade card.
    const int64_t first = std::max<int64_t>(1, limit + 1);
    for (int64_t level = first; level <= std::min(upgrade, top); ++level) {
        if (byCard.count(level)) {
            continue;
        }
        const auto* row = table.Find(level);
        if (!row) {
            continue;
        }
        cards = add32(cards, star == 6 ? row->cardcost_5 : row->cardcost_4);
        stones = add32(stones, star == 6 ? row->stonecost_5 : row->stonecost_4);
    }
    for (int64_t level : byCard) {
        // This range ends at the hero's level, not at the table's top, so a level bought by card
        // counts even without a cost row.
        if (level >= first && level <= upgrade) {
            upgradeCards = add32(upgradeCards, 1);
        }
    }
}

void RoleUtil::getRideUpgradeCostNum(const IAttrBag& data, int32_t& stones, int32_t& cards, int32_t& upgradeCards) {
    stones = rideSkillStones(data);
    // A mount returns one card per upgrade level, with no cost table and no unpack limit involved.
    cards = data.getValueInt32(A::ATTR_UPGRADE_LEVEL);
    upgradeCards = 0;
}

bool RoleUtil::getRideIsCanUnPack(const IAttrBag& data) {
    // Unpacking needs something to give back: an upgrade level or at least one skill stone. The
    // level is tested first because it spares the skill lookup and the table walk.
    if (data.getValueInt32(A::ATTR_UPGRADE_LEVEL) >= 1) {
        return true;
    }
    return rideSkillStones(data) >= 1;
}

// Models and skills

int32_t RoleUtil::getHeroOrRideModelId(int32_t protoId, int32_t upgradeLevel) {
    const auto* hero = heroRow(std::to_string(protoId));
    if (!hero) {
        return 0;
    }
    // Anything that is not a hero is treated as a mount, and its model comes from the mount
    // service.
    if (hero->herotype != CreatureDefine::HEROTYPE_HERO) {
        return Services<RoleServices>::call("mounts", &RoleServices::getRideResId, protoId, upgradeLevel);
    }
    if (upgradeLevel == 0) {
        return hero->resId;
    }
    const auto* row = Proto::findRow<Proto::hero_upgrade_attr_proto>(pairKey(protoId, upgradeLevel), "no model");
    if (!row) {
        // An upgraded hero without its row yields 0 and does not fall back to the base model, so
        // callers must handle 0 as "no model".
        return 0;
    }
    return row->model_Id;
}

OrderedMap<int32_t, int32_t> RoleUtil::getHeroSpecialSkills(int32_t protoId) {
    OrderedMap<int32_t, int32_t> skills;
    const auto& table = Proto::hero_upgrade_attr_proto::Instance();
    // Each level needs a row of its own, so the walk ends within the table.
    const size_t rows = table.table().size();
    // Starts at level 0 and stops at the first gap, so rows after a missing level are not seen.
    // The result maps the level to the skill it adds.
    for (size_t level = 0; level <= rows; ++level) {
        const auto* row = table.Find(pairKey(protoId, static_cast<int64_t>(level)));
        if (!row) {
            break;
        }
        if (row->add_skillId != 0 && row->isspecial != 0) {
            skills.put(static_cast<int32_t>(level), row->add_skillId);
        }
    }
    return skills;
}

std::string RoleUtil::getHeroBloodPath(int32_t /*upgradeLevel*/) {
    return {};
}

// Attribute value texts

std::string RoleUtil::getFinalAttrStr(int64_t num, int32_t key) {
    if (key == A::ATTR_ATTACK_CD) {
        // The cooldown is stored in thousandths of a second: 1500 becomes "1.5" followed by the
        // translated unit.
        return generalFloat(static_cast<float>(num) / 1000.0f) + lanStr("ROLE_LANGUAGE_SECOND_STR");
    }
    if (std::find(A::ATTRS_PERCENT_KEYS.begin(), A::ATTRS_PERCENT_KEYS.end(), key) != A::ATTRS_PERCENT_KEYS.end()) {
        return getPercentStr(num);
    }
    return std::to_string(num);
}

std::string RoleUtil::getPercentStr(int64_t tenths, bool arabic, std::string_view rtlSign) {
    // Values are tenths of a percent: 125 gives "+12.5%" and -125 gives "-12.5%". The minus comes
    // from the number itself, while the plus has to be added. In the Arabic form the caller's sign
    // goes after the percent sign, and zero is treated as positive.
    const std::string number = fmt::format("{}", static_cast<double>(tenths) / 10.0);
    if (tenths < 0) {
        return number + "%";
    }
    return arabic ? number + "%" + std::string(rtlSign) : "+" + number + "%";
}

bool RoleUtil::getAttrIsNeedShowAdd(int32_t key) {
    return key == A::ATTR_FORCE || key == A::ATTR_MAGIC || key == A::ATTR_ENDURANCE;
}

// Stand-ins

int32_t RoleUtil::unpackLimitLevelFromTable(const std::string& protoId) {
    // A prototype without a row keeps no level when unpacked.
    const auto* row = Proto::findRow<Proto::hero_unpack_proto>(protoId, Proto::mayLack);
    // A limit of 0 makes getHeroUpgradeCostNum count from level 1.
    return row ? row->grade : 0;
}

int32_t RoleUtil::rideResIdFromTables(int32_t protoId, int32_t upgradeLevel) {
    if (protoId == 0) {
        return 0;
    }
    if (upgradeLevel != 0) {
        // Without a row for this upgrade level the search falls through to the prototype's base
        // model, unlike a hero's, so only an unknown mount ends at 0.
        if (const auto* row = Proto::findRow<Proto::horse_upgrade_proto>(pairKey(protoId, upgradeLevel),
                                                                         "the mount shows its first model")) {
            return row->modelid;
        }
    }
    const auto* hero = heroRow(std::to_string(protoId));
    return hero ? hero->resId : 0;
}

} // namespace kt
