/*
 * Shows one hero prototype with its model, stars, attributes, talents, skills and collection
 * bonus, and lets the player step to its neighbours. The opening arguments and the loaded layout
 * may come in either order; whichever is second calls `fillWnd`, which runs once. From then on
 * `refresh` redraws everything for `p_selectId`, and `browse` calls it again after changing that
 * id. The right-hand sections are stacked by `refreshAttrs`, with `m_height` as the running depth
 * that `placeSkill` and `scrollLimit` also read.
 */
#include "features/recruiting/HeroInfoWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/SkillData.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemPopupSupport.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarManager.h"
#include "features/settings/TipsManager.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "tables/servant_hero.h"
#include "tables/talent_tech.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kt {

using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// Size of the scrolling view on the right. The height is also the least content height that
// `scrollLimit` reports.
constexpr float GRID_W = 680.0f;
constexpr float GRID_H = 410.0f;

bool arabic() {
    return GameLanguageManager::Instance().isArabic();
}

// Measures the text as it stands now, so callers set the text first. A missing label counts as 0
// wide, which lets the layout sums go on without it.
float printedWidth(const UILabel* l) {
    return l ? l->printedSize().x : 0.0f;
}

float printedHeight(const UILabel* l) {
    return l ? l->printedSize().y : 0.0f;
}

// The label stands `gap` right of the end of `after`, at its own height.
void placeAfter(UILabel* label, const UILabel* after, float gap) {
    // Works on local positions, so both labels need the same parent frame. With `after` at x 10,
    // printed 60 wide, and a gap of 4, the label lands at x 74.
    if (!label || !after) {
        return;
    }
    engine::Vector3 p = label->transform()->localPosition();
    p.x = after->transform()->localPosition().x + printedWidth(after) + gap;
    label->transform()->setLocalPosition(p);
}

void moveTo(engine::GameObject* go, float x, float y) {
    if (go) {
        go->transform()->setLocalPosition(engine::Vector3(x, y, go->transform()->localPosition().z));
    }
}

// The skill data of a skill id; none (logged) without a row.
skills::BaseSkillDataPtr skillOf(int32_t skillId) {
    // Callers must expect null: they show empty texts for it and still lay out their section.
    skills::BaseSkillDataPtr s = skills::BaseSkillData::createSkillProtoData(skillId);
    if (!s) {
        LoggerHelper::ErrorF("NewBarInfoWnd: no skill data for {}", skillId);
    }
    return s;
}

// Builds the key of the advanced-attribute table: prototype 1203 at grade 2 gives "1203_2".
std::string pairKey(int32_t protoId, int32_t level) {
    return std::to_string(protoId) + "_" + std::to_string(level);
}

} // namespace

// ---------------------------------------------------------------- a special skill

void BarHeroSpecialCell::setSpecialInfo(int32_t skilldid, int32_t upgradelevel, int32_t currentgradelevel) {
    if (!m_isinit) {
        p_specialLb = UIUtils::componentAt<UILabel>(gameObject(), "specialLb");
        p_conditionLb = UIUtils::componentAt<UILabel>(gameObject(), "conditionLb");
        m_isinit = true;
    }
    // The height is worked out again on each call, and the window stacks the next cell by it, so
    // `getContentHeight` is meaningful only after this method has run.
    m_height = 0;
    skills::BaseSkillDataPtr s = skillOf(skilldid);
    const std::string name = UIUtils::lanStr("COMMON_MAOHAO_STR", {s ? s->m_skillname : std::string()});
    const std::string desc = s ? s->m_skillEffectDesc : std::string();
    widget::setText(p_specialLb, arabic() ? desc + "  " + name : name + "  " + desc);
    // Read after the text is set, since a longer description wraps to more lines and pushes the
    // condition label down.
    const int32_t skillH = static_cast<int32_t>(printedHeight(p_specialLb.get()));
    // The unlock level itself counts as reached: grade 3 unlocks a skill of level 3. The condition
    // line is then hidden and adds no height, so a skill text 40 high makes a cell of 50.
    if (currentgradelevel >= upgradelevel) {
        if (p_conditionLb) {
            p_conditionLb->gameObject()->SetActive(false);
        }
        m_height = skillH + 10;
        return;
    }
    if (p_conditionLb) {
        engine::GameObject* go = p_conditionLb->gameObject();
        go->SetActive(true);
        const float y = p_specialLb ? p_specialLb->transform()->localPosition().y : 0.0f;
        // Hangs the condition 6 below the end of the skill text, whatever number of lines that
        // text took.
        moveTo(go, go->transform()->localPosition().x, y - static_cast<float>(skillH) - 6.0f);
        p_conditionLb->setText(UIUtils::lanStr("ROLE_SPECIAL_SKILL_CONDITION_STR", {std::to_string(upgradelevel)}));
    }
    // A locked skill reserves room for both texts: 40 for the skill and 20 for the condition give
    // 84.
    m_height = skillH + static_cast<int32_t>(printedHeight(p_conditionLb.get())) + 24;
}

// ---------------------------------------------------------------- the window

std::array<int32_t, NewBarInfoWnd::STAR_PLACES> NewBarInfoWnd::starXs(int32_t star) {
    // More stars than places count as a full row and a negative grade as none, which keeps the
    // left margin from going negative.
    const int32_t shown = std::clamp(star, 0, STAR_PLACES);
    // Floating point, truncated toward zero.
    const auto first = static_cast<int32_t>(START_WIDTH * (STAR_PLACES - shown) * 0.5);
    // The margin is half the width of the unused places, which centres the visible stars. A full
    // row starts at 0, and each star fewer shifts the start right by half of `START_WIDTH`. Hidden
    // places get a position too, continuing to the right.
    std::array<int32_t, STAR_PLACES> xs{};
    for (int32_t i = 0; i < STAR_PLACES; ++i) {
        xs[static_cast<size_t>(i)] = first + START_WIDTH * i;
    }
    return xs;
}

// Counts two talents to a line. Integer division makes 0, 1 and 2 rows one line, 3 and 4 two lines
// and 5 three, so 5 rows take `TITLEHEIGHT` plus three times `HEIGHT`. The minimum of 56 applies
// where the lines come to less.
int32_t NewBarInfoWnd::talentHeight(int32_t rows) {
    return TITLEHEIGHT + std::max(56, ((rows - 1) / 2) * HEIGHT + HEIGHT);
}

void NewBarInfoWnd::setData(const Args& list) {
    NewBarWindow::setData(list);
    if (!m_openValid) {
        return;
    }
    // The stage is built once, as soon as its template is there, even if the layout has not loaded
    // yet.
    if (m_templates.size() > 0 && m_templates[0] && !m_modelPlat) {
        prepareStage();
    }
    m_isonly = m_open.flag;
    p_selectId = m_open.protoId;
    p_advanceId = m_open.advance;
    // Before the layout has loaded there are no widgets to fill; `onLoadFin` then does the filling
    // from the values stored just above.
    if (templateHasCome()) {
        fillWnd();
    }
}

void NewBarInfoWnd::prepareStage() {
    if (makeStage(m_templates[0].get(), "NewBarInfoWnd")) {
        m_modelPlatCamera->transform()->setLocalPosition(engine::Vector3(0.0f, -0.12f, -2.59f));
    }
    // `m_roleTexture` is still null when the arguments come before the layout, which is why
    // `onLoadFin` calls this again after the lookup.
    showStageOn(m_roleTexture.get());
}

void NewBarInfoWnd::lookUp() {
    engine::GameObject* root = gameObject();
    const std::string title = "content/rolenode/taisp/title/";
    m_nameLb = UIUtils::componentAt<UILabel>(root, title + "nameLb");
    m_addlevel = root->findChild(title + "addlevel");
    m_addlevelLb = UIUtils::componentAt<UILabel>(root, title + "addlevel/addlevelLb");
    m_fromLb = UIUtils::componentAt<UILabel>(root, title + "fromvipLb");
    // Only the first star is taken from the layout; `onLoadFin` copies the others from it.
    m_stars[0] = UIUtils::componentAt<UISprite>(root, title + "starnode/star1");
    m_roleTexture = root->findChild("content/rolenode/taisp/roletexture");
    m_attackSp = UIUtils::componentAt<UISprite>(root, "content/rolenode/taisp/attackSp");
    m_attackLb = UIUtils::componentAt<UILabel>(root, "content/rolenode/taisp/attackLb");
    m_preBtn = root->findChild("content/rolenode/preBtn");
    m_leftBtn = root->findChild("content/rolenode/leftBtn");
    m_rightBtn = root->findChild("content/rolenode/rightBtn");
    m_activeLb = UIUtils::componentAt<UILabel>(root, "content/rolenode/activenode/activeLb");
    m_content = root->findChild("content/right/contentview/content");
    m_collectLb = UIUtils::componentAt<UILabel>(root, "content/right/bottom/attrbgsp/attrLb");
    m_scrollArrow = root->findChild("toppanel/clipNode/rowsp");
    m_tip = root->findChild("toppanel/Introduce");
    // The tip may sit in the top panel or directly under the root, and the first place wins.
    if (!m_tip) {
        m_tip = root->findChild("Introduce");
    }
    m_tipLb = m_tip ? UIUtils::componentAt<UILabel>(m_tip.get(), "bgsp/skillleffectLb") : nullptr;
    engine::GameObject* c = m_content.get();
    // The paths below are relative to the scrolled content. Without that node each lookup gives
    // null, and the code that fills the labels tolerates it.
    auto lb = [c](const char* path) { return c ? UIUtils::componentAt<UILabel>(c, path) : nullptr; };
    m_powerLb = lb("attrnode/powerLb");
    m_zhihuiLb = lb("attrnode/zhihuiLb");
    m_nailiLb = lb("attrnode/nailiLb");
    m_attackTimeLb = lb("attrnode/attacttimeLb");
    m_specialnode = c ? c->findChild("specialnode") : nullptr;
    m_normalNameLb = lb("normalnode/normalnameLb");
    m_normalDesLb = lb("normalnode/normaldesLb");
    m_angerNameLb = lb("angernode/angernameLb");
    m_angerDesLb = lb("angernode/angerdesLb");
}

void NewBarInfoWnd::onLoadFin() {
    NewBarWindow::onLoadFin();
    // A second load notice must stop here, or the stars would be copied and the handlers connected
    // twice.
    if (templateHasCome()) {
        return;
    }
    lookUp();
    engine::GameObject* root = gameObject();
    engine::GameObject* starnode = root->findChild("content/rolenode/taisp/title/starnode");
    // Starts at 1 because place 0 holds the original. Without an original or its parent node the
    // other places stay null, and `refresh` skips them.
    for (size_t i = 1; i < m_stars.size() && m_stars[0] && starnode; ++i) {
        engine::GameObject* copy = engine::Instantiate(m_stars[0]->gameObject(), starnode);
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        m_stars[i] = copy->GetComponent<UISprite>();
    }
    if (m_content) {
        // The grid serves as a plain scroller here: it gets no cells, only a container size, which
        // `refreshAttrs` enlarges once the content height is known.
        auto* g = m_content->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL, .changePageDis = 50});
        g->init();
        g->setContainerSize(static_cast<int>(GRID_W), static_cast<int>(GRID_H));
        engine::Ref<NewBarInfoWnd> self(this);
        m_subs += g->OnDragGrid.connect(*this, [self](engine::Vector3 pos) {
            if (self && self->m_scrollArrow) {
                self->m_scrollArrow->SetActive(pos.y > static_cast<float>(self->scrollLimit()) - 420.0f);
            }
        });
        m_grid = g;
    }
    if (m_tip) {
        m_tip->SetActive(false);
    }
    pushStageLight();

    // Fixed texts.
    engine::GameObject* c = m_content.get();
    auto lb = [c](const std::string& path) { return c ? UIUtils::componentAt<UILabel>(c, path) : nullptr; };
    widget::setText(lb("attrnode/attrstrLb"), UIUtils::lanStr("Common_Attr_Str"));
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    // `titles` and `values` are paired by index, so they must keep the same order and length. The
    // attributes that have an explanation must be the first three, because the press handler below
    // goes by the index.
    const std::pair<const char*, int32_t> titles[] = {
        {"powerstrLb", 3902}, {"zhihuistrLb", 3904}, {"nailistrLb", 3906}, {"attacktimestrLb", 3928}};
    const engine::Ref<UILabel> values[] = {m_powerLb, m_zhihuiLb, m_nailiLb, m_attackTimeLb};
    for (size_t i = 0; i < std::size(titles); ++i) {
        UILabel* t = lb(std::string("attrnode/") + titles[i].first);
        const std::string name = UIUtils::lanStr(AttrKeyDefine::TEXTS.key(titles[i].second));
        widget::setText(t, arabic() ? colon + name : name + colon);
        // Follows the title's text, because the value's place depends on how wide the translated
        // title prints.
        placeAfter(values[i].get(), t, 4.0f);
        if (t && i < 3) {
            engine::Ref<engine::GameObject> node(t->gameObject());
            // Counts from 1, to match the range 1 to 3 of `ATTR_TITLE_TIPS`.
            const auto which = static_cast<int32_t>(i + 1);
            widget::onPress(t->gameObject(), this, [node, which](NewBarInfoWnd& w, bool pressed) {
                w.onAttrTitlePress(which, node.get(), pressed);
            });
        }
    }
    widget::setText(lb("normalnode/normalstrLb"), UIUtils::lanStr("NEW_BAR_ATTR_NORMAL_SKILL_STR"));
    widget::setText(lb("angernode/angerstrLb"), UIUtils::lanStr("NEW_BAR_ATTR_ANGER_SKILL_STR"));
    widget::setText(lb("talennode/talentstrLb"), UIUtils::lanStr("NEW_BAR_ATTR_TALENT_SKILL_STR"));
    widget::setText(UIUtils::componentAt<UILabel>(root, "content/right/bottom/attrbgsp/attrstrLb"),
                    UIUtils::lanStr("NEW_BAR_COLLECT_ADD_ATTR_STR"));
    widget::setText(lb("specialnode/specialstrLb"), UIUtils::lanStr("ROLE_SPECIAL_SKILL_TITLE_STR"));
    widget::setText(UIUtils::componentAt<UILabel>(root, "content/rolenode/preBtn/btnLb"),
                    UIUtils::lanStr("HERO_UPGRADE_LANGUAGE_PRE_BTN_STR"));

    // Controls.
    widget::onRelease(root->findChild("closebgsp/btnClose"), this, [](NewBarInfoWnd& w) { w.onClose(); });
    widget::onClick(m_leftBtn.get(), this, [](NewBarInfoWnd& w) { w.browse(false); });
    widget::onClick(m_rightBtn.get(), this, [](NewBarInfoWnd& w) { w.browse(true); });
    widget::onClick(m_preBtn.get(), this, [](NewBarInfoWnd& w) { w.onPreview(); });
    widget::onClick(root->findChild("toppanel/clipNode"), this, [](NewBarInfoWnd& w) { w.onScrollArrow(); });
    if (m_roleTexture) {
        bindModelTouch(m_roleTexture.get(), liveStage());
        showStageOn(m_roleTexture.get());
    }
    // From here on `templateHasCome` lets a later `setData` fill the window by itself. It has to
    // follow `lookUp`, since filling uses the widgets found there.
    templateCame();
    if (m_openValid) {
        fillWnd();
    }
}

void NewBarInfoWnd::fillWnd() {
    // Both entry points can lead here, and a second pass would add another title bar.
    if (m_filled) {
        return;
    }
    m_filled = true;
    // The arrows are hidden once here; `setArrows` leaves them alone in this mode, so nothing
    // shows them again.
    if (m_isonly) {
        widget::show(m_leftBtn.get(), false);
        widget::show(m_rightBtn.get(), false);
    }
    hero_collection::addTitleBar(m_templates.size() > 1 ? m_templates[1].get() : nullptr,
                                 gameObject()->findChild("content/right/top/BuyTitle"), ResourceTypeDefine::MONEY,
                                 ResourceTypeDefine::GOLD, 54);
    refresh();
    setArrows();
}

void NewBarInfoWnd::refresh() {
    // A missing row does not stop the refresh: the name is emptied and no stars are shown, so the
    // previous hero's heading does not linger while browsing.
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{p_selectId}, "nothing to show");
    // Heading.
    if (m_nameLb) {
        // The natural width can be measured only while the label resizes freely, and the previous
        // hero may have left it shrinking. A name printing 300 wide is then fitted into 250 by 50,
        // while one of 180 keeps its size.
        m_nameLb->setOverflowMethod(UILabel::Overflow::ResizeFreely);
        m_nameLb->setText(row ? std::string(row->name) : std::string());
        if (printedWidth(m_nameLb.get()) > 250.0f) {
            m_nameLb->setOverflowMethod(UILabel::Overflow::ShrinkContent);
            m_nameLb->setDimensions(250, 50);
        }
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), row ? row->quality : 0);
    }
    if (m_fromLb) {
        const int32_t from = row ? row->fromtype : 0;
        m_fromLb->gameObject()->SetActive(from == 1 || from == 2);
        if (from == 1 || from == 2) {
            m_fromLb->setText(
                UIUtils::lanStr(from == 1 ? "NEW_BAR_HERO_FROM_VIP_STR" : "NEW_BAR_HERO_FROM_SCORETABLE_STR"));
        }
    }
    // The grade badge appears from grade 1 and stands 4 right of the printed name, so the name
    // must already have its text and final size. Grade 3 reads "+3", or "3+" in Arabic.
    widget::show(m_addlevel.get(), p_advanceId >= 1);
    if (p_advanceId >= 1) {
        widget::setText(m_addlevelLb, arabic() ? std::to_string(p_advanceId) + "+" : "+" + std::to_string(p_advanceId));
        if (m_addlevel && m_nameLb) {
            engine::Vector3 p = m_addlevel->transform()->localPosition();
            p.x = m_nameLb->transform()->localPosition().x + printedWidth(m_nameLb.get()) + 4.0f;
            m_addlevel->transform()->setLocalPosition(p);
        }
    }
    itempanel::fillAttackType(m_attackLb.get(), m_attackSp.get(), row);
    const int32_t star = row ? row->star : 0;
    const auto xs = starXs(star);
    for (size_t i = 0; i < m_stars.size(); ++i) {
        if (!m_stars[i]) {
            continue;
        }
        engine::GameObject* go = m_stars[i]->gameObject();
        go->SetActive(static_cast<int32_t>(i) < star);
        go->transform()->setLocalPosition(engine::Vector3(static_cast<float>(xs[i]), 0, 0));
    }
    setModel();
    // Only heroes above four stars advance.
    widget::show(m_preBtn.get(), star > 4);

    // Has to precede any scrolling, as it sets both the section positions and the content height.
    refreshAttrs();

    // Collection bonus.
    if (row) {
        widget::setText(m_collectLb, hero_collection::bonusText(row->attr_type, row->attr_value, arabic()));
    }
    widget::setText(m_activeLb, UIUtils::lanStr(Global::use<NewBarManager>().GetIsHadCollected(p_selectId)
                                                    ? "NEW_BAR_ATTR_HAD_ACTIVE_STR"
                                                    : "NEW_BAR_ATTR_UN_ACTIVE_STR"));
    widget::show(m_scrollArrow.get(), true);
}

// Puts a section at the current depth `m_height` below the talent node and fills it. It does not
// advance the depth: the caller does that after measuring the description.
void NewBarInfoWnd::placeSkill(engine::GameObject* node, UILabel* nameLb, UILabel* desLb, int32_t skillId) {
    const float yT = m_content && m_content->findChild("talennode")
                         ? m_content->findChild("talennode")->transform()->localPosition().y
                         : 0.0f;
    if (node) {
        moveTo(node, node->transform()->localPosition().x, yT - static_cast<float>(m_height));
    }
    skills::BaseSkillDataPtr s = skillOf(skillId);
    if (nameLb) {
        nameLb->setText(UIUtils::lanStr("NEW_BAR_ATTR_HAD_SKILLNAME_STR", {s ? s->m_skillname : std::string()}));
    }
    if (desLb) {
        desLb->setText(s ? s->m_skillEffectDesc : std::string());
        // The description gets what the name leaves of `MAXWIDTH`, so the name is set first. At
        // least 1 remains, so a very long name cannot lead to a zero or negative width. In Arabic
        // only the width changes, and the description stays at its layout position.
        desLb->setWidth(std::max(1, MAXWIDTH - static_cast<int32_t>(printedWidth(nameLb))));
        if (!arabic()) {
            placeAfter(desLb, nameLb, 1.0f);
        }
    }
}

// Lays the sections out from top to bottom: talents, special skills, normal skill, anger skill.
// `m_height` is the depth used so far, measured down from the talent node, which itself never
// moves. Each section is placed at the present depth and then adds its own height, so swapping a
// placement with its addition would overlap sections or leave gaps.
void NewBarInfoWnd::refreshAttrs() {
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(p_selectId, Proto::mayLack);
    engine::GameObject* c = m_content.get();
    engine::GameObject* talent = c ? c->findChild("talennode") : nullptr;
    const float yT = talent ? talent->transform()->localPosition().y : 0.0f;
    auto place = [&](engine::GameObject* go) {
        if (go) {
            moveTo(go, go->transform()->localPosition().x, yT - static_cast<float>(m_height));
        }
    };

    // Talent rows, afresh.
    engine::GameObject* rowParent = talent ? talent->findChild("attrpos") : nullptr;
    engine::GameObject* rowTmpl = talent ? talent->findChild("attrnode") : nullptr;
    if (rowParent) {
        // Goes from the last child to the first, so the remaining indexes stay valid whether a
        // child leaves the list at once or later.
        for (size_t i = rowParent->childCount(); i > 0; --i) {
            engine::Object::Destroy(rowParent->child(i - 1));
        }
    }
    m_talentattrNum = 0;
    m_height = 0;

    int32_t force = row ? row->force : 0;
    int32_t magic = row ? row->magic : 0;
    int32_t endurance = row ? row->endurance : 0;
    int32_t attackCd = row ? row->attack_cd : 0;
    int32_t anger = row ? row->anger_skill : 0;
    // An advanced hero takes its attributes and anger skill from the record of its grade. Where
    // that record is lacking the base row's values stay; the normal skill comes from the base row
    // in either case.
    if (p_advanceId > 0) {
        if (const auto* pre =
                Proto::findRow<Proto::hero_pre_attr_proto>(pairKey(p_selectId, p_advanceId), Proto::mayLack)) {
            force = pre->force;
            magic = pre->magic;
            endurance = pre->endurance;
            attackCd = pre->attack_cd;
            anger = pre->anger_skill;
        }
    }
    widget::setText(m_powerLb, std::to_string(force));
    widget::setText(m_zhihuiLb, std::to_string(magic));
    widget::setText(m_nailiLb, std::to_string(endurance));
    // The table holds thousandths of a second: 1500 shows as 1.5 before the unit. Dividing by
    // 1000.0 keeps the fraction.
    widget::setText(m_attackTimeLb, fmt::format("{}", attackCd / 1000.0) + UIUtils::lanStr("ROLE_LANGUAGE_SECOND_STR"));

    const auto* t =
        row ? Proto::findRow<Proto::talent_proto>(row->talent, "NewBarInfoWnd shows no talent rows") : nullptr;
    if (t && rowParent && rowTmpl) {
        // The attack type picks the attack and hit bonuses that matter to this hero, so the
        // physical and magical values are not both listed.
        const bool physical = row->attack_type == static_cast<int32_t>(RoleDefine::RoleAttackType::PHY_ATTACK);
        const std::pair<const char*, int32_t> bonuses[] = {
            {"BAR_LANGUAGE_TALENT_ATTR_ATTACK", physical ? t->force_power_p : t->magic_power_p},
            {"BAR_LANGUAGE_TALENT_ATTR_PHYDEFENCE", t->force_defence_p},
            {"BAR_LANGUAGE_TALENT_ATTR_MAGICDEFENCE", t->magic_defence_p},
            {"BAR_LANGUAGE_TALENT_ATTR_LIFE", t->hp_p},
            {"BAR_LANGUAGE_TALENT_ATTR_CRITICAL", t->critical},
            {"BAR_LANGUAGE_TALENT_ATTR_DODGE", t->dodge},
            {"BAR_LANGUAGE_TALENT_ATTR_RESIST", t->resist},
            {"BAR_LANGUAGE_TALENT_ATTR_HIT", physical ? t->force_hit : t->magic_hit},
            {"BAR_LANGUAGE_TALENT_ATTR_CRT_DMG", t->critical_damage},
        };
        for (const auto& [key, value] : bonuses) {
            // Bonuses of zero take no place. `m_talentattrNum` advances only for rows really made,
            // so the visible ones close up without gaps.
            if (value == 0) {
                continue;
            }
            engine::GameObject* r = engine::Instantiate(rowTmpl, rowParent);
            r->SetActive(true);
            r->transform()->setLocalScale(engine::Vector3(1, 1, 1));
            const int32_t n = m_talentattrNum++;
            // The remainder gives the column and the quotient the line: row 0 stands at the
            // origin, and row number `ROWNUM` starts the second line. Lines go down, hence the
            // negative height.
            r->transform()->setLocalPosition(engine::Vector3(static_cast<float>((n % ROWNUM) * WIDTH),
                                                             static_cast<float>((n / ROWNUM) * -HEIGHT), 0));
            UILabel* title = UIUtils::componentAt<UILabel>(r, "attrstrLb");
            UILabel* val = UIUtils::componentAt<UILabel>(r, "attrLb");
            widget::setText(title, UIUtils::lanStr(key));
            widget::setText(val, RoleUtil::getPercentStr(value, arabic()));
            placeAfter(val, title, 4.0f);
        }
    }
    // Added even when no talent row was made, because the title and a minimum height remain.
    m_height += talentHeight(m_talentattrNum);

    // Special skills by unlock level.
    for (const auto& cell : m_specialcells) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    // The references are dropped with the objects they named, so that the list holds just the
    // cells made below.
    m_specialcells.clear();
    const OrderedMap<int32_t, int32_t> specials = RoleUtil::getHeroSpecialSkills(p_selectId);
    // A hero without special skills gives the section no height, and the normal skill moves up
    // into its place.
    if (specials.empty()) {
        widget::show(m_specialnode.get(), false);
    } else if (m_specialnode) {
        m_specialnode->SetActive(true);
        place(m_specialnode.get());
        engine::GameObject* tmpl = m_specialnode->findChild("specialNode");
        engine::GameObject* form = m_specialnode->findChild("specialform");
        int32_t sum = 0;
        specials.forEach([&](int32_t level, int32_t skillId) {
            if (!tmpl || !form) {
                return;
            }
            engine::GameObject* go = engine::Instantiate(tmpl, form);
            go->SetActive(true);
            go->transform()->setLocalScale(engine::Vector3(1, 1, 1));
            go->transform()->setLocalPosition(engine::Vector3(0, static_cast<float>(-sum), 0));
            auto* cell = go->AddComponent<BarHeroSpecialCell>();
            // Must run before the height is read, because the texts decide it. A cell unlocks by
            // comparing its map key, the level, with the advance grade of this window.
            cell->setSpecialInfo(skillId, level, p_advanceId);
            sum += cell->getContentHeight();
            m_specialcells.emplace_back(cell);
        });
        // The cells hang from the section's own origin by `sum`: heights of 50 and 84 put the
        // second at -50 and make the sum 134, and with the 70 for the rest of the section the
        // depth grows by 204.
        m_height += sum + 70;
    }

    // Normal and anger skills.
    placeSkill(c ? c->findChild("normalnode") : nullptr, m_normalNameLb.get(), m_normalDesLb.get(),
               row ? row->normal_skill : 0);
    // Measured after `placeSkill` has set both text and width, since the width decides the
    // wrapping. A description 40 high still reserves 64, one of 100 reserves 100, plus the title.
    m_height += TITLEHEIGHT + std::max(64, static_cast<int32_t>(printedHeight(m_normalDesLb.get())));
    placeSkill(c ? c->findChild("angernode") : nullptr, m_angerNameLb.get(), m_angerDesLb.get(), anger);
    m_height += TITLEHEIGHT + std::max(64, static_cast<int32_t>(printedHeight(m_angerDesLb.get())));
    if (m_grid) {
        m_grid->setContainerSize(static_cast<int>(GRID_W), scrollLimit());
    }
}

// Content height with 130 to spare, but never below the view: a depth of 200 gives 410, one of 600
// gives 730.
int32_t NewBarInfoWnd::scrollLimit() const {
    return std::max(static_cast<int32_t>(GRID_H), m_height + 130);
}

void NewBarInfoWnd::setArrows() {
    if (m_isonly) {
        return;
    }
    // A next id of 0 means there is no neighbour on that side, so its arrow is hidden. `browse`
    // tests for 0 as well and then keeps the present hero.
    widget::show(m_leftBtn.get(), NewBarManager::getNextProtoId(p_selectId, false, CreatureDefine::HEROTYPE_HERO) != 0);
    widget::show(m_rightBtn.get(), NewBarManager::getNextProtoId(p_selectId, true, CreatureDefine::HEROTYPE_HERO) != 0);
}

void NewBarInfoWnd::browse(bool forward) {
    if (m_isonly) {
        return;
    }
    const int32_t next = NewBarManager::getNextProtoId(p_selectId, forward, CreatureDefine::HEROTYPE_HERO);
    if (next == 0) {
        return;
    }
    p_selectId = next;
    refresh();
    setArrows();
}

InfoModelStage::CurrentStage NewBarInfoWnd::liveStage() {
    // The callback holds a reference, not a bare pointer, and yields null once the window is
    // destroyed, so code that calls it later can tell that the stage is gone.
    engine::Ref<NewBarInfoWnd> self(this);
    return [self]() -> InfoModelStage* { return self && !self->IsDestory() ? self.get() : nullptr; };
}

void NewBarInfoWnd::setModel() {
    // The model depends on the advance grade as well as the prototype, so both are passed.
    showModel(RoleUtil::getHeroOrRideModelId(p_selectId, p_advanceId), liveStage(), "NewBarInfoWnd");
}

// What each of the first three attribute titles (force, magic, endurance) explains while held.
const TextFamily ATTR_TITLE_TIPS{"BAR_LANGUAGE_INTRODUCE_", 1, 3};

void NewBarInfoWnd::onAttrTitlePress(int32_t which, engine::GameObject* title, bool pressed) {
    if (!m_tip) {
        return;
    }
    // The tip is visible only while the title is held; the release hides it whatever `which` is.
    if (!pressed) {
        m_tip->SetActive(false);
        return;
    }
    widget::setText(m_tipLb, UIUtils::lanStr(ATTR_TITLE_TIPS.key(which)));
    if (auto* bg = UIUtils::componentAt<UISprite>(m_tip.get(), "bgsp")) {
        // The background follows the text just set, 40 wider than it prints: a text of 200 gets
        // 240.
        bg->setWidth(static_cast<int>(printedWidth(m_tipLb.get())) + 40);
    }
    m_tip->SetActive(true);
    if (title) {
        // Uses world positions because the tip and the title have different parents. The screen
        // limit comes after this, as it corrects the position set here.
        m_tip->transform()->setPosition(title->transform()->position());
        Global::use<TipsManager>().doLimitInScreen(m_tip.get(), title, 50.0f, 0.0f, 0);
    }
}

void NewBarInfoWnd::onScrollArrow() {
    if (m_grid) {
        // Asks for a move by the whole content height, not by one page.
        m_grid->MoveRelative(static_cast<float>(scrollLimit()));
    }
}

void NewBarInfoWnd::onClose() {
    closeWindow(WndNameDefine::NEWBAR_INFO_WND_NAME);
    // The tutorial is told only on this path, when the player closes the window with its button,
    // not when the window is destroyed in another way.
    Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
}

void NewBarInfoWnd::onPreview() {
    // Passes the grade along with the prototype, so the preview opens for the hero as shown here.
    Global::use<PopWindowManager>().open(WndNameDefine::HEROADVANCE_PRE_WND_NAME, {p_selectId, p_advanceId});
}

void NewBarInfoWnd::_OnDestroy() {
    NewBarWindow::_OnDestroy();
    // The stage goes last, after the base class has finished its own clean-up.
    tearDownStage();
}

} // namespace kt
