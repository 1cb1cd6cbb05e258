/*
 * Draws the advance tab from a mount record and sends the request that spends a spare mount.
 * setData hands the record to the base class, lets init find the children and wire the buttons
 * once, and then has initWnd redraw everything from the record. initWnd compares the current step
 * with the highest one and shows either the next step with its cost or the notice that the mount
 * is at its limit. onGoAdvance takes the material from RideManager and sends both ids, and the
 * reply comes back through OnRideUpgradeSuccess, which redraws from the same record.
 */
#include "features/mounts/RideAdvancePanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/RideDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "protocol/mount.h"
#include "tables/RowLookup.h"
#include "tables/mount.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using ride_ui::setText;
using ride_ui::show;

namespace {

constexpr int32_t SKILL_TIP_X = -150;
constexpr int32_t SKILL_TIP_Y = 60;
constexpr engine::Color SHORT_COLOR = detail::colorRgb(0xF61C1C);
constexpr engine::Color ENOUGH_COLOR = detail::colorRgb(0x4DD517);

// Rows are keyed by text made of prototype and step, so prototype 12 at step 4 is looked up as
// "12_4". The result is null when there is no such row, and callers have to test it.
const Proto::horse_upgrade_protoItem* stepRow(int32_t protoId, int32_t step) {
    return Proto::findRow<Proto::horse_upgrade_proto>(fmt::format("{}_{}", protoId, step), Proto::mayLack);
}

} // namespace

bool showFourthSkill(engine::GameObject* skillform, int32_t protoId) {
    const int32_t skill =
        RideUtil::getRideSkillId(protoId, static_cast<int32_t>(RideDefine::RIDE_SKILL_INDEX_TYPE::ADVANCEFULL));
    // Both failures leave before a skill cell is attached to the block, so the caller can use the
    // result to decide whether the block is shown.
    if (!skillform || skill == 0) {
        return false;
    }
    // Redraws come here repeatedly with the same block, and GetOrAddComponent keeps one skill cell
    // on it instead of adding another each time.
    skillform->GetOrAddComponent<BaseRideSkillCell>()->setRideSkillData(skill, 0, SKILL_TIP_X, SKILL_TIP_Y);
    return true;
}

// ---------------------------------------------------------------- a step of the list

int RideAdvanceCell::drawBelowEffect(const RideAdcanceData& d) {
    const bool skill = d.p_gradeLevel >= RideDefine::RIDE_SKILL_ADVANCEFULL_INDEX_VALUE;
    // The block is switched off as well as on, so a cell redrawn for a lower step does not keep
    // the skill of an earlier one.
    show(m_skillForm, skill);
    if (skill) {
        showFourthSkill(m_skillForm.get(), d.p_herodata->getValueInt32(A::ATTR_PROTOID));
    }
    return skill ? 150 : 27;
}

// ---------------------------------------------------------------- the tab

void RideAdvancePanel::init() {
    // A second pass would wire the buttons and build the step list again.
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_node1 = root->findChild("node1");
    m_node2 = root->findChild("node2");
    engine::GameObject* n1 = m_node1.get();
    engine::GameObject* n2 = m_node2.get();
    if (n1) {
        m_top = n1->findChild("Top");
        m_cosform = n1->findChild("cosform");
        m_bottom = n1->findChild("Bottom");
        m_maxform = n1->findChild("maxform");
        m_nowLb = UIUtils::componentAt<UILabel>(n1, "Top/levelform/attrnowLb");
        m_afterLb = UIUtils::componentAt<UILabel>(n1, "Top/levelform/attrafterLb");
        m_effectStrLb = UIUtils::componentAt<UILabel>(n1, "Top/effectform/attrstrLb");
        m_effectLb = UIUtils::componentAt<UILabel>(n1, "Top/effectform/attrLb");
        m_skillform = n1->findChild("Top/skillform");
        m_costBgSp = UIUtils::componentAt<UISprite>(n1, "cosform/costride/bgsp");
        m_costIconSp = UIUtils::componentAt<UISprite>(n1, "cosform/costride/bgsp/iconsp");
        m_costLb = UIUtils::componentAt<UILabel>(n1, "cosform/costride/costLb");
        // These captions do not depend on the mount, so they are set once here and initWnd leaves
        // them alone. Each pair is a label path below node1 and its language key.
        const std::pair<const char*, const char*> texts[] = {
            {"Top/levelform/attrstrLb", "HERO_UPGRADE_LANGUAGE_LEVEL_STR"},
            {"Top/effectform/attrstrLb", "HERO_UPGRADE_LANGUAGE_EFFECT_STR"},
            {"Bottom/previewbtn/infoLb", "HERO_UPGRADE_LANGUAGE_PRE_BTN_STR"},
            {"Bottom/advancebtn/infoLb", "HERO_UPGRADE_LANGUAGE_PROMOTE_BTN_STR"},
            {"Bottom/tipLb", "RIDE_LANGUAGE_ADVANCE_COST_TIP_STR"},
            {"maxform/maxLb", "RIDE_LANGUAGE_ADVANCE_LEVEL_UP_MAX_STR"},
            {"advanceaddbtn/btnLb", "RIDE_ADVANCE_ADD_BTN_STR"},
        };
        for (const auto& [path, key] : texts) {
            widget::setText(UIUtils::componentAt<UILabel>(n1, path), UIUtils::lanStr(key));
        }
        widget::onClick(n1->findChild("Bottom/previewbtn"), this, [](RideAdvancePanel& p) { p.onPreview(); });
        widget::onClick(n1->findChild("Bottom/advancebtn"), this, [](RideAdvancePanel& p) { p.onGoAdvance(); });
        widget::onClick(n1->findChild("advanceaddbtn"), this, [](RideAdvancePanel& p) { p.showStepList(true); });
    }
    if (n2) {
        widget::setText(UIUtils::componentAt<UILabel>(n2, "backbtn/btnLb"),
                        UIUtils::lanStr("ROLE_LANGUAGE_BACK_BTN_STR"));
        widget::onClick(n2->findChild("backbtn"), this, [](RideAdvancePanel& p) { p.showStepList(false); });
        m_grid = makeStepList(
            n2->findChild("contentview/content"), n2->findChild("AdvanceCell"), 90, -20,
            [](engine::GameObject* go) {
                // A row object that already carries its cell is left as it is, since a second
                // component would draw the same row twice.
                if (go && !go->GetComponent<RideAdvanceCell>()) {
                    go->AddComponent<RideAdvanceCell>();
                }
            },
            "RideAdvancePanel");
    }
    // Set even when node1 or node2 was not found, so missing parts are not searched for again on
    // later calls.
    is_init = true;
}

void RideAdvancePanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RideAdvancePanel: no mount record to show; nothing changed");
        return;
    }
    // initWnd dereferences p_heroData without a test, so the base class must receive the record
    // first, and init must have found the labels before they are filled.
    RoleBasePanel::setData(herodata);
    init();
    is_havedata = true;
    initWnd();
}

void RideAdvancePanel::initWnd() {
    const World::BaseData& ride = *p_heroData;
    const int32_t proto = ride.getValueInt32(A::ATTR_PROTOID);
    // The value serves twice: as the highest step the mount can reach and as the star that picks
    // the background of the cost icon.
    const int32_t star = RideUtil::getMaxUpGrade(ride);
    const int32_t step = ride.getValueInt32(A::ATTR_UPGRADE_LEVEL);
    // With a limit of 5, a mount at step 3 shows "+3" and "+4", and one at step 5 falls to the
    // other branch. Inside this branch step + 1 therefore never passes the limit.
    if (step < star) {
        show(m_maxform, false);
        show(m_cosform, true);
        show(m_top, true);
        show(m_bottom, true);
        setText(m_nowLb, "+" + std::to_string(step));
        setText(m_afterLb, "+" + std::to_string(step + 1));
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, Proto::mayLack);
        if (m_costBgSp) {
            RoleUtil::setHeroIconBgSp(m_costBgSp.get(), star);
        }
        if (m_costIconSp && row) {
            m_costIconSp->setSpriteName(row->headicon);
        }
        const int32_t spare = Global::use<RideManager>().getCanAdvanceCount(ride);
        if (m_costLb) {
            m_costLb->setText(std::to_string(spare) + "/" + std::to_string(RideDefine::RIDE_ADVANCE_COST_NUM_VALUE));
            m_costLb->setColor(spare < RideDefine::RIDE_ADVANCE_COST_NUM_VALUE ? SHORT_COLOR : ENOUGH_COLOR);
        }
        // The comparison runs first, so the block is filled only when the next step lies past the
        // threshold. A prototype without a fourth skill then makes showFourthSkill return false,
        // which hides the block.
        show(m_skillform,
             step + 1 > RideDefine::RIDE_SKILL_LEVELUP_INDEX_VALUE && showFourthSkill(m_skillform.get(), proto));
        const auto* next = stepRow(proto, step + 1);
        if (!next) {
            LoggerHelper::ErrorF("horse_upgrade_proto: no row {}_{}", proto, step + 1);
        }
        if (m_effectLb) {
            // A missing row clears the text, so the effect of a mount shown earlier does not stay
            // on screen.
            m_effectLb->setText(next ? UIUtils::lanStr(next->des) : std::string());
            // Right at the caption's end.
            if (m_effectStrLb) {
                // The caption is laid out first so that printedWidth matches its current text. A
                // caption at x = -100 that prints 60 wide puts the effect at x = -40, while y and
                // z stay the effect label's own. This fits a caption that starts at its own
                // position and runs to the right.
                m_effectStrLb->processText();
                const engine::Vector3 at = m_effectStrLb->transform()->localPosition();
                const engine::Vector3 own = m_effectLb->transform()->localPosition();
                m_effectLb->transform()->setLocalPosition(
                    engine::Vector3(at.x + static_cast<float>(m_effectStrLb->printedWidth()), own.y, own.z));
            }
        }
    } else {
        show(m_maxform, true);
        show(m_cosform, false);
        show(m_top, false);
        show(m_bottom, false);
    }
    // This has to follow the branch above, which may just have switched these two parts on.
    if (p_isonleshowfromparent) {
        show(m_cosform, false);
        show(m_bottom, false);
    }
    // The list is refreshed whichever view is open, so an advance shows in it without reopening
    // it.
    if (m_grid) {
        m_grid->SetData(advanceStepItems(p_heroData));
    }
}

void RideAdvancePanel::showStepList(bool on) {
    show(m_node1, !on);
    show(m_node2, on);
    if (on && m_grid && p_heroData) {
        m_grid->SetData(advanceStepItems(p_heroData));
    }
}

void RideAdvancePanel::onPreview() {
    if (!p_heroData) {
        return;
    }
    // The tab holds only the attribute record, so the full mount is fetched by id for the preview.
    // If the manager does not find it, no window opens.
    if (RideVoPtr vo = Global::use<RideManager>().getOneRideData(p_heroData->getValueInt64(A::ATTR_ID))) {
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_PRE_WND_NAME, {vo});
    }
}

void RideAdvancePanel::onGoAdvance() {
    // Display-only is tested here as well as in initWnd, so the action stays closed even if it is
    // called without the button.
    if (!p_heroData || p_isonleshowfromparent) {
        return;
    }
    // The player does not pick the material: the manager names one mount, and null means there is
    // none to spend.
    const World::BaseDataPtr cost = Global::use<RideManager>().getAdvanceCostData(*p_heroData);
    if (!cost) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("RIDE_GRADEUP_UNENOUGH_COST_STR"));
        return;
    }
    // Both ids are copied out as plain numbers, so the dialog's callback depends neither on this
    // panel nor on the record shown by the time it runs.
    const int64_t horseid = p_heroData->getValueInt64(A::ATTR_ID);
    const int64_t costid = cost->getValueInt64(A::ATTR_ID);
    const int32_t stones = RideUtil::getRideAsCostTurnBackStone(*cost);
    // With no stones to return there is nothing to tell the player, and the request goes out
    // without a dialog.
    if (stones <= 0) {
        Global::use<RideManager>().send_horse_upgrade_c2s(horseid, costid);
        return;
    }
    // The confirmation spends the material chosen at the click.
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("RIDE_GRADEUP_COST_BACKSTONE_STR", {std::to_string(stones)}),
        [horseid, costid](MessageResult) { Global::use<RideManager>().send_horse_upgrade_c2s(horseid, costid); },
        nullptr);
}

void RideAdvancePanel::OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& /*msg*/) {
    if (!is_init || !p_heroData) {
        return;
    }
    // The message is not read, so the record must already carry the new step when this is called.
    // Otherwise the old step is drawn again and its text floats up.
    initWnd();
    const int32_t step = p_heroData->getValueInt32(A::ATTR_UPGRADE_LEVEL);
    if (step < 1) {
        return;
    }
    // The tip describes the step just reached, not the next one: a mount that is now at step 3
    // floats the text of its row for step 3.
    if (const auto* row = stepRow(p_heroData->getValueInt32(A::ATTR_PROTOID), step)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(row->des));
    }
}

} // namespace kt
