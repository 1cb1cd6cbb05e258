/*
 * Fills a scrolling tab with three stacked blocks: attributes, skills and special skills. The
 * first fill looks up the layout and creates the attribute rows; every fill then runs the three
 * updates in a fixed order, because they share m_contentHeight. The attribute step resets it, the
 * skill step adds its block, and the special step uses it as its own top edge before adding to it
 * and passing the total to the grid. Later changes to a single attribute redraw one row without
 * touching the layout.
 */
#include "features/hero_window/attributes/RoleAttrPanel.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleDefine.h"
#include "defs/RoleUtil.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/LabelHeight.h"
#include "features/hero_window/skills/RoleSkillText.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/SkillData.h"
#include "features/heroes/SkillManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/servant_hero.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::GameObject;

namespace {

// Moves an object in x and y only; its z is read back and kept, so its depth does not change.
void setPos(GameObject* go, float x, float y) {
    if (go) {
        go->transform()->setLocalPosition({x, y, go->transform()->localPosition().z});
    }
}

float posX(GameObject* go) {
    return go ? go->transform()->localPosition().x : 0.0f;
}

using hero_window::detail::heightOf;

GameObject* goOf(const engine::Ref<engine::ui::UILabel>& label) {
    return label ? label->gameObject() : nullptr;
}

void setHeight(engine::ui::UISprite* sp, int32_t h) {
    if (sp) {
        sp->setHeight(h);
    }
}

using role_skill_text::colonName;
using role_skill_text::skillLine;

} // namespace

// ---------------------------------------------------------------- special skill entry

void RoleSpecialCell::setSpecialInfo(int32_t skillId, int32_t upgradeLevel, const World::BaseData& herodata,
                                     bool /*isself*/) {
    dataCame([this] {
        p_specialLb = widget::labelAt(gameObject(), "specialLb");
        p_conditionLb = widget::labelAt(gameObject(), "conditionLb");
    });
    // The result may be null for an id without data; the name is then an empty string inside the
    // colon pattern.
    const auto skill = skills::BaseSkillData::createSkillProtoData(skillId);
    const std::string name = lan("COMMON_MAOHAO_STR", {skill ? skill->m_skillname : std::string()});
    widget::setText(p_specialLb.get(), skillLine(skill.get(), name, GameLanguageManager::Instance().isArabic()));
    // Reaching the level exactly is enough: at advance 2 a skill needing 2 shows no condition,
    // while one needing 4 does. Only the text is then counted, plus 10.
    if (roleAttr(herodata, A::ATTR_UPGRADE_LEVEL) >= upgradeLevel) {
        widget::show(goOf(p_conditionLb), false);
        m_height = heightOf(p_specialLb) + 10;
        return;
    }
    widget::show(goOf(p_conditionLb), true);
    const float skillY = p_specialLb ? p_specialLb->gameObject()->transform()->localPosition().y : 0.0f;
    // The condition hangs 6 below the skill text, so the text must be set before its height is
    // read. With the skill at y 0 and a height of 30, the condition lands at -36.
    setPos(goOf(p_conditionLb), posX(goOf(p_conditionLb)), skillY - static_cast<float>(heightOf(p_specialLb)) - 6.0f);
    widget::setText(p_conditionLb.get(), lan("ROLE_SPECIAL_SKILL_CONDITION_STR", {std::to_string(upgradeLevel)}));
    m_height = heightOf(p_specialLb) + heightOf(p_conditionLb) + 24;
}

// ---------------------------------------------------------------- panel

void RoleAttrPanel::setData(const World::BaseDataPtr& herodata) {
    // A null hero leaves whatever was drawn before untouched, and is_havedata as it was.
    if (!herodata) {
        LoggerHelper::Error("RoleAttrPanel: given no hero; nothing shown");
        return;
    }
    // Comes before the updates, which dereference p_heroData without a check.
    RoleBasePanel::setData(herodata);
    is_havedata = true;
    // Building twice would instantiate a second set of rows and add a second grid component, so it
    // is done once per panel, on the first fill.
    if (!is_init) {
        build();
    }
    updateAttr();
    updateSkill();
    updateSpecial();
}

void RoleAttrPanel::build() {
    GameObject* root = gameObject();
    m_attrnode = root->findChild("node/contentview/content/attrnode");
    m_skillnode = root->findChild("node/contentview/content/skillnode");
    m_specialnode = root->findChild("node/contentview/content/specialnode");
    if (!m_attrnode || !m_skillnode || !m_specialnode) {
        LoggerHelper::Error("RoleAttrPanel: a block of \"node/contentview/content\" is missing; it stays empty");
    }
    GameObject* attr = m_attrnode.get();
    m_attrbg = UIUtils::componentAt<engine::ui::UISprite>(attr, "bgsp");
    m_attrtitle = widget::labelAt(attr, "arrtbgsp/titleLb");
    m_attrform = attr ? attr->findChild("attrform") : nullptr;
    m_attrNodeTmpl = attr ? attr->findChild("attrNode") : nullptr;
    m_specialdes = attr ? attr->findChild("specialdesLb") : nullptr;

    GameObject* skill = m_skillnode.get();
    m_skillbg = UIUtils::componentAt<engine::ui::UISprite>(skill, "bgsp");
    m_skilltitle = widget::labelAt(skill, "arrtbgsp/titleLb");
    m_normalLb = widget::labelAt(skill, "normal/skillname");
    m_talentnode = skill ? skill->findChild("talent") : nullptr;
    m_talentLb = widget::labelAt(skill, "talent/skillname");

    GameObject* special = m_specialnode.get();
    m_specialbg = UIUtils::componentAt<engine::ui::UISprite>(special, "bgsp");
    m_specialtitle = widget::labelAt(special, "arrtbgsp/titleLb");
    m_specialform = special ? special->findChild("specialform") : nullptr;
    m_specialNodeTmpl = special ? special->findChild("specialNode") : nullptr;

    // The list has its full size even when no row objects can be made, so an index into attrorder
    // is also valid here. Rows left unbound simply hold empty references.
    m_attrcells.assign(ATTR_COUNT, RoleAttrCell{});
    if (m_attrform && m_attrNodeTmpl) {
        for (size_t j = 0; j < ATTR_COUNT; ++j) {
            GameObject* go = engine::Instantiate(m_attrNodeTmpl.get(), m_attrform.get());
            go->SetActive(true);
            // Integer division picks the row and the remainder the column, filling left to right:
            // j = 5 gives column 1, row 2, so x 215 and y -62.
            setPos(go, 215.0f * static_cast<float>(j % 2), -31.0f * static_cast<float>(j / 2));
            m_attrcells[j].setCellGo(go);
        }
    } else {
        LoggerHelper::Error("RoleAttrPanel: no \"attrform\" or \"attrNode\"; the attributes are not shown");
    }

    if (GameObject* content = root->findChild("node/contentview/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(
            *grid,
            {.direction = QVGridList::ScrollDirection::VERTICAL, .startX = 60, .startY = -40, .changePageDis = 50});
        grid->init();
        // Stays empty when the content object is missing, which is why the last step of each fill
        // tests it.
        m_grid = grid;
    }
    widget::setText(m_specialtitle.get(), lan("ROLE_SPECIAL_SKILL_TITLE_STR"));
    is_init = true;
}

bool RoleAttrPanel::isLord() const {
    return roleAttr(*p_heroData, A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD;
}

void RoleAttrPanel::updateAttr() {
    // The lord uses magic without a table lookup. A hero without a table row stays on the force
    // keys.
    bool magic = isLord();
    if (!magic) {
        const auto proto = roleAttr(*p_heroData, A::ATTR_PROTOID);
        if (const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, "the hero shows the force attributes")) {
            magic = row->attack_type != static_cast<int32_t>(RoleDefine::RoleAttackType::PHY_ATTACK);
        }
    }
    // Both variants are written on each fill, because the panel is reused: after a magical hero,
    // place 9 must go back from 3938 to 3934 for a physical one.
    for (const auto& [place, magicKey] : MAGIC_PLACES) {
        attrorder[place] = magic ? magicKey : FORCE_ORDER[place];
    }
    // Cell i always shows attrorder[i], so the keys have to be settled before this loop runs.
    for (size_t i = 0; i < m_attrcells.size(); ++i) {
        widget::show(m_attrcells[i].p_cellgo.get(), true);
        m_attrcells[i].setAttrType(attrorder[i], *p_heroData, p_isselffromparent);
    }
    widget::setText(m_attrtitle.get(), lan(isLord() ? "ROLE_LANGUAGE_MAIN_ATTR_STR" : "ROLE_LANGUAGE_HERO_ATTR_STR"));
    // Assigned, not added, so refilling does not make the content grow. The two later updates
    // count on starting from this value.
    m_contentHeight = 370;
}

void RoleAttrPanel::updateSkill() {
    const bool arabic = GameLanguageManager::Instance().isArabic();
    const int64_t proto = roleAttr(*p_heroData, A::ATTR_PROTOID);
    int32_t h = 0;
    if (isLord()) {
        widget::show(m_talentnode.get(), false);
        widget::show(m_specialdes.get(), false);
        int32_t normalId = 0;
        // The lord's prototype id is looked up in lord_hero_proto, while heroes use
        // servant_hero_proto. Without a row the skill id stays 0.
        if (const auto* row = Proto::findRow<Proto::lord_hero_proto>(proto, "the lord shows no normal skill")) {
            normalId = row->normalskillId;
        }
        const auto skill = Global::use<SkillManager>().getLordSkillData(normalId, true);
        widget::setText(m_normalLb.get(), skillLine(skill.get(), colonName(skill.get()), arabic));
        widget::setText(m_skilltitle.get(), lan("ROLE_LANGUAGE_SKILL_NORMAL_STR"));
        // Short texts are counted as 52 high, so a 40 high line gives 122 and an 80 high line
        // gives 150.
        h = std::max(m_normalmaxheight, heightOf(m_normalLb)) + 70;
    } else {
        widget::show(m_talentnode.get(), true);
        const int64_t heroId = p_heroData->getValueInt64(A::ATTR_ID);
        int32_t normalId = 0;
        int32_t angerId = 0;
        // Own heroes take their skills from the player's skill data, inspected ones from the
        // inspection data; both are asked by the hero's own id, not by its prototype.
        if (p_isselffromparent) {
            normalId = Global::use<SkillManager>().getNormalSkillId(heroId);
            angerId = Global::use<SkillManager>().getAngerSkillId(heroId);
        } else {
            normalId = Global::use<CheckOtherManager>().getNormalSkillIdByHeroId(heroId);
            angerId = Global::use<CheckOtherManager>().getAngerSkillIdByHeroId(heroId);
        }
        // An id of 0 means not known. Each id is replaced on its own, so a known normal skill is
        // kept when only the active one has to come from the table.
        if (normalId == 0 || angerId == 0) {
            if (const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, "unknown skills stay unnamed")) {
                normalId = normalId != 0 ? normalId : row->normal_skill;
                angerId = angerId != 0 ? angerId : row->anger_skill;
            }
        }
        const auto normal = Global::use<SkillManager>().getLordSkillData(normalId, true);
        widget::setText(m_normalLb.get(), skillLine(normal.get(), colonName(normal.get()), arabic));
        // Read after the text is set, since wrapping decides the height. At 80 the active skill
        // moves to 52 - 80 - 128 = -156, which is 28 lower than usual; at 52 or less it stays at
        // -128.
        const int32_t normalH = heightOf(m_normalLb);
        // A long normal-skill text pushes the active skill down by its extra height.
        const float talentY =
            normalH > m_normalmaxheight ? static_cast<float>(m_normalmaxheight - normalH - 128) : -128.0f;
        setPos(m_talentnode.get(), posX(m_talentnode.get()), talentY);
        // A long text adds its full height to the 120, so 80 gives 200; a short one is already
        // covered by the 120. The active skill then adds at least 60 more.
        h = normalH > m_normalmaxheight ? std::max(m_normalmaxheight, normalH) + 120 : 120;
        const auto anger = skills::BaseSkillData::createSkillProtoData(angerId);
        // The fixed false keeps the name in front of the description in every language, unlike the
        // normal skill above.
        widget::setText(m_talentLb.get(), skillLine(anger.get(), colonName(anger.get()), false));
        widget::setText(m_skilltitle.get(), lan("ROLE_LANGUAGE_SKILL_BATTLE_STR"));
        h += std::max(60, heightOf(m_talentLb));
    }
    setHeight(m_skillbg.get(), h);
    // Two short lines give h = 180, so the running height becomes 370 + 180 + 76 = 626 and the
    // special block starts at -626.
    m_contentHeight += h + 76;
}

void RoleAttrPanel::updateSpecial() {
    // The old entries are destroyed as objects first; clearing the list alone would drop the
    // references and leave the objects in the form.
    for (auto& cell : m_specialcells) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    m_specialcells.clear();
    OrderedMap<int32_t, int32_t> specials;
    // The lord's prototype id belongs to another table, so it is not used to look up hero skills;
    // the empty map then hides the block.
    if (!isLord()) {
        specials = RoleUtil::getHeroSpecialSkills(static_cast<int32_t>(roleAttr(*p_heroData, A::ATTR_PROTOID)));
    }
    if (specials.empty()) {
        widget::show(m_specialnode.get(), false);
    } else {
        widget::show(m_specialnode.get(), true);
        // The block's top is the height gathered so far, so this must come before the entries are
        // added to that height.
        setPos(m_specialnode.get(), posX(m_specialnode.get()), -static_cast<float>(m_contentHeight));
        int32_t y = 0;
        specials.forEach([&](const int32_t& level, const int32_t& skillId) {
            if (!m_specialNodeTmpl || !m_specialform) {
                return;
            }
            GameObject* go = engine::Instantiate(m_specialNodeTmpl.get(), m_specialform.get());
            go->SetActive(true);
            auto* cell = go->AddComponent<RoleSpecialCell>();
            // Must run before getContentHeight, as it is what measures the entry; until then the
            // height is 0.
            cell->setSpecialInfo(skillId, level, *p_heroData, false);
            setPos(go, 0.0f, -static_cast<float>(y));
            // Each entry is placed at the sum of the heights before it. Heights of 40 and 70 put
            // the entries at 0 and -40, make the background 130 high and add 180 to the content.
            y += cell->getContentHeight();
            m_specialcells.emplace_back(cell);
        });
        setHeight(m_specialbg.get(), y + 20);
        m_contentHeight += y + 70;
    }
    // Done last, and also when the block is hidden, so that the scroll range shrinks again after a
    // hero with longer content.
    if (m_grid) {
        m_grid->setContainerSize(480, m_contentHeight);
    }
}

// Answers for the variant now shown: 3912 is listed for a magical hero or the lord, but not for a
// physical hero.
bool RoleAttrPanel::getIsHaveAttrInDetail(int32_t attrkey) const {
    return std::find(attrorder.begin(), attrorder.end(), attrkey) != attrorder.end();
}

// Since 0 is also the place of a listed key, callers need getIsHaveAttrInDetail to tell the two
// cases apart.
int32_t RoleAttrPanel::getAttrDetainIndexByAttrKey(int32_t attrkey) const {
    const auto it = std::find(attrorder.begin(), attrorder.end(), attrkey);
    return it == attrorder.end() ? 0 : static_cast<int32_t>(it - attrorder.begin());
}

// The passed values are not used; the row is read again from p_heroData, so the record must
// already hold the new value. A call before the first fill returns at once because there is no
// hero.
void RoleAttrPanel::undateAttr(int32_t attrkey, const World::AttrValue& /*value*/, const World::AttrValue& /*old*/) {
    if (!p_heroData || !getIsHaveAttrInDetail(attrkey)) {
        return;
    }
    const auto index = static_cast<size_t>(getAttrDetainIndexByAttrKey(attrkey));
    if (index < m_attrcells.size()) {
        m_attrcells[index].setAttrType(attrkey, *p_heroData, p_isselffromparent);
    }
}

} // namespace kt
