/*
 * Shows a hero's or the lord's talent values and skill texts in a scrollable panel. Setting a
 * record stores it, looks up the widgets on first use and then refreshes the content. The refresh
 * picks the lord's or a hero's table row, writes the skill lines, moves the blocks below by the
 * measured text heights, and sizes the scroll area to fit. The talent values come last, from the
 * talent id found on the way.
 */
#include "features/hero_window/skills/RoleSkillPanel.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleDefine.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "features/hero_window/LabelHeight.h"
#include "features/hero_window/skills/RoleSkillText.h"
#include "features/heroes/SkillData.h"
#include "features/heroes/SkillManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/servant_hero.h"
#include "tables/talent_tech.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using role_skill_text::colonName;
using role_skill_text::skillLine;

namespace {

// The talent rows in order: the widget name and, for rows named by an attribute, its key.
struct TalentRow {
    // Prefix of two label names: "attack" stands for the caption "attackstrLb" and the value
    // "attackLb".
    const char* widget;
    int32_t attrKey; // 0: the row has its own caption text
    // Language key of the caption, used only when attrKey is 0 and null otherwise.
    const char* caption;
};
// A row's index also selects its labels and its entry in talentValues, so both lists must keep the
// same order. Swapping two rows here alone would put values under the wrong captions.
constexpr TalentRow TALENT_ROWS[RoleSkillPanel::TALENTS] = {
    {"attack", 0, "BAR_LANGUAGE_TALENT_ATTR_ATTACK"},
    {"phydefence", 3910, nullptr},
    {"magicdefence", 3914, nullptr},
    {"life", 4004, nullptr},
    {"baoji", 3916, nullptr},
    {"hit", 0, "BAR_LANGUAGE_TALENT_ATTR_HIT"},
    {"shanbi", 3920, nullptr},
    {"dikang", 3924, nullptr},
};

void setY(engine::GameObject* go, float y) {
    if (go) {
        const engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({p.x, y, p.z});
    }
}

using hero_window::detail::heightOf;

// Right-to-left text puts the colon before the name.
std::string namePart(const skills::BaseSkillData* skill, bool arabic) {
    // The two branches differ for a missing skill too: the Arabic one yields just the colon.
    if (!arabic) {
        return colonName(skill);
    }
    return UIUtils::lanStr("Common_EnglishMaohao_STR") + (skill ? skill->m_skillname : std::string());
}

std::string caption(const TalentRow& row, bool arabic) {
    // These texts are used as they are, with no colon added and no change for Arabic.
    if (row.attrKey == 0) {
        return UIUtils::lanStr(row.caption);
    }
    const std::string name = UIUtils::lanStr(AttrKeyDefine::TEXTS.key(row.attrKey));
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    return arabic ? colon + name : name + colon;
}

// The eight values of a talent row; the attack and hit follow the attack type (the lord counts
// as magical).
std::array<int32_t, RoleSkillPanel::TALENTS> talentValues(const Proto::talent_protoItem& t, bool physical) {
    // The order is that of TALENT_ROWS. The attack type changes only the first and the sixth
    // value; the other six are the same for both types.
    return {physical ? t.force_power_p : t.magic_power_p, t.force_defence_p, t.magic_defence_p, t.hp_p, t.critical,
            physical ? t.force_hit : t.magic_hit,         t.dodge,           t.resist};
}

} // namespace

// A null record is refused before anything changes, so the panel keeps what it showed. Otherwise
// init must run before updateContent, which returns early while is_init is false.
void RoleSkillPanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RoleSkillPanel: no hero record; nothing shown");
        return;
    }
    RoleBasePanel::setData(herodata);
    is_havedata = true;
    init();
    updateContent();
}

// Runs its body once per panel, so the grid is added once and the value labels are not moved again
// for the next hero.
void RoleSkillPanel::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    engine::GameObject* node = root->findChild("contentview/content/contentnode");
    if (!node) {
        LoggerHelper::Error("RoleSkillPanel: no \"contentview/content/contentnode\"");
        // The root stands in so that the lookups below have an object to search; labels they do
        // not find are skipped.
        node = root;
    }
    m_introceLb = UIUtils::componentAt<UILabel>(node, "introcebgsp/introceLb");
    const bool arabic = GameLanguageManager::Instance().isArabic();
    for (int32_t i = 0; i < TALENTS; ++i) {
        const std::string base = std::string("introcebgsp/attrnode/") + TALENT_ROWS[i].widget;
        m_attrstrLbs[i] = UIUtils::componentAt<UILabel>(node, base + "strLb");
        m_attrLbs[i] = UIUtils::componentAt<UILabel>(node, base + "Lb");
        // The caption has to be set before its width is read below, as the width depends on the
        // text.
        widget::setText(m_attrstrLbs[i], caption(TALENT_ROWS[i], arabic));
        // The value follows its caption, whatever the caption's length.
        if (m_attrstrLbs[i] && m_attrLbs[i]) {
            const engine::Vector3 c = m_attrstrLbs[i]->transform()->localPosition();
            const engine::Vector3 v = m_attrLbs[i]->transform()->localPosition();
            // A caption at x 10 that is 60 wide puts its value at 10 + 60 + 4 = 74. Height and
            // depth stay as the layout has them.
            m_attrLbs[i]->transform()->setLocalPosition(
                {c.x + static_cast<float>(m_attrstrLbs[i]->width()) + 4.0f, v.y, v.z});
        }
    }
    m_specialdesLb = UIUtils::componentAt<UILabel>(node, "introcebgsp/specialdesLb");
    m_skillbg = node->findChild("skillbgsp");
    m_skillLb = UIUtils::componentAt<UILabel>(node, "skillbgsp/skillLb");
    m_normalLb = UIUtils::componentAt<UILabel>(node, "skillbgsp/skillnode/normal/skillname");
    m_talentnode = node->findChild("skillbgsp/skillnode/talent");
    m_talentLb = UIUtils::componentAt<UILabel>(node, "skillbgsp/skillnode/talent/skillname");
    widget::setText(m_introceLb, UIUtils::lanStr("ROLE_LANGUAGE_SKILL_TALENT_STR"));
    if (engine::GameObject* content = root->findChild("contentview/content")) {
        // The grid gets no data here; it serves to scroll the fixed content, and updateContent
        // sets its container height.
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL, .changePageDis = 50});
        grid->init();
        grid->setContainerSize(460, 436);
        m_grid = grid;
    }
    is_init = true;
}

void RoleSkillPanel::updateContent() {
    if (!is_init || !is_havedata || !p_heroData) {
        return;
    }
    const bool arabic = GameLanguageManager::Instance().isArabic();
    const int64_t proto = p_heroData->getValueInt32(A::ATTR_PROTOID);
    int32_t talentId = 0;
    bool physical = false;
    // The lord's page keeps this base height; only the hero branch adds to it.
    int32_t height = 436;
    if (p_heroData->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD) {
        const auto* row = Proto::findRow<Proto::lord_hero_proto>(proto, "the lord shows no skills");
        talentId = row ? row->talentId : 0;
        // The lord has a single skill, so the second block is hidden; the hero branch shows it
        // again when the panel is reused.
        widget::show(m_talentnode.get(), false);
        const auto skill = Global::use<SkillManager>().getLordSkillData(row ? row->normalskillId : 0, true);
        widget::setText(m_normalLb, skillLine(skill.get(), namePart(skill.get(), arabic), arabic));
        widget::setText(m_skillLb, UIUtils::lanStr("ROLE_LANGUAGE_SKILL_NORMAL_STR"));
    } else {
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, "the hero shows no skills");
        physical = row && row->attack_type == static_cast<int32_t>(RoleDefine::RoleAttackType::PHY_ATTACK);
        int32_t extra = 0;
        // The special text pushes the skill block down and lengthens the page. A text 40 high puts
        // the block at -40 - 11 = -51 and adds 40 + 30 = 70 to the height.
        if (row && row->special_tag != 0) {
            widget::show(m_specialdesLb ? m_specialdesLb->gameObject() : nullptr, true);
            widget::setText(m_specialdesLb, UIUtils::lanStr("HERO_SPEICAL_MIANYI_ALL_STATE_STR"));
            setY(m_skillbg.get(), static_cast<float>(-heightOf(m_specialdesLb) - 11));
            extra = heightOf(m_specialdesLb) + 30;
        } else {
            widget::show(m_specialdesLb ? m_specialdesLb->gameObject() : nullptr, false);
            // Written each time, because an earlier hero with a special tag may have moved the
            // block.
            setY(m_skillbg.get(), 9.0f);
        }
        talentId = row ? row->talent : 0;
        widget::show(m_talentnode.get(), true);
        const int64_t heroId = p_heroData->getValueInt64(A::ATTR_ID);
        // The own skill set first, then an inspected player's, then the table.
        auto pick = [&](int32_t own, int32_t other, int32_t table) {
            // Zero means no skill from that source. With 0, 31 and 12 the result is 31; if all
            // three are 0 the id stays 0.
            return own != 0 ? own : other != 0 ? other : table;
        };
        const int32_t normalId =
            pick(Global::use<SkillManager>().getNormalSkillId(heroId),
                 Global::use<CheckOtherManager>().getNormalSkillIdByHeroId(heroId), row ? row->normal_skill : 0);
        const auto normal = Global::use<SkillManager>().getLordSkillData(normalId, true);
        widget::setText(m_normalLb, skillLine(normal.get(), namePart(normal.get(), arabic), arabic));
        // Measured after the text is set, since the height depends on the wrapped lines.
        const int32_t normalH = heightOf(m_normalLb);
        // Only the part above the allowed height moves the next block. If 80 were allowed and the
        // text took 100, the block would go to 80 - 100 - 59 = -79 and the page would grow by 20.
        if (normalH > m_normalmaxheight) {
            setY(m_talentnode.get(), static_cast<float>(m_normalmaxheight - normalH - 59));
            extra += normalH - m_normalmaxheight;
        } else {
            setY(m_talentnode.get(), -59.0f);
        }
        const int32_t angerId =
            pick(Global::use<SkillManager>().getAngerSkillId(heroId),
                 Global::use<CheckOtherManager>().getAngerSkillIdByHeroId(heroId), row ? row->anger_skill : 0);
        const auto anger = skills::BaseSkillData::createSkillProtoData(angerId);
        widget::setText(m_talentLb, skillLine(anger.get(), namePart(anger.get(), arabic), arabic));
        widget::setText(m_skillLb, UIUtils::lanStr("ROLE_LANGUAGE_SKILL_BATTLE_STR"));
        // The last text has 82 units of room within the base height. At 100 high it adds 18, and a
        // shorter one adds nothing, so the page never drops below 436.
        height = 436 + extra + std::max(0, heightOf(m_talentLb) - 82);
    }
    if (m_grid) {
        m_grid->setContainerSize(460, height);
    }
    // Without a talent row the update ends here, with the skill texts and the page height already
    // set.
    const auto* talent = Proto::findRow<Proto::talent_proto>(talentId, "the talent shows no values");
    if (!talent) {
        return;
    }
    // For the lord physical is still false, which selects the magical attack and hit.
    const auto values = talentValues(*talent, physical);
    for (int32_t i = 0; i < TALENTS; ++i) {
        widget::setText(m_attrLbs[i], RoleUtil::getPercentStr(values[i], arabic, " +"));
    }
}

} // namespace kt
