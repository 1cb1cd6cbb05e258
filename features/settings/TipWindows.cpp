/*
 * Turns an id into a filled tip along one path. setData stores the id and calls dataCame(), the
 * load hook finds the nodes and calls templateCame(), and drawWhenReady() reads the row or record
 * and writes the labels. RideInfoTips has no load hook and hands its node lookup to dataCame()
 * instead. Text is always set before it is measured, because the background or scroll height is
 * derived from it. When a row or record is missing, the draw returns early and the remaining
 * widgets keep what they showed before.
 */
#include "features/settings/TipWindows.h"

#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainLordManager.h"
#include "features/settings/TipsServices.h"
#include "tables/RowLookup.h"
#include "tables/exchange_explain.h"
#include "tables/item.h"
#include "tables/lord_level.h"
#include "tables/resource_model.h"
#include "tables/skill_college.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {
namespace {

using engine::ui::UILabel;
using engine::ui::UISprite;

// Accepts null, so a layout without a background sprite still gets its text.
void setHeight(UISprite* sp, int32_t height) {
    if (sp) {
        sp->setHeight(height);
    }
}

} // namespace

int32_t laidOutTextHeight(UILabel* label) {
    if (!label) {
        return 0;
    }
    // Lays the text out now, so that height() answers for the text just set and not for the
    // previous one.
    label->processText();
    return label->height();
}

// ---- item and resource tip

void ItemTips::onLoadFin() {
    engine::GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(go, "bgsp");
    m_nameLb = UIUtils::componentAt<UILabel>(go, "bgsp/itemnameLb");
    m_desLb = UIUtils::componentAt<UILabel>(go, "bgsp/itemdesLb");
    m_countLb = UIUtils::componentAt<UILabel>(go, "bgsp/itemcountLb");
    // Must follow the lookups: if the data is already there, the tip draws from here and needs the
    // labels.
    templateCame();
}

// The id is stored before dataCame(), which may draw at once and reads it; the other setData
// methods keep the same order.
void ItemTips::setData(int32_t itemId) {
    m_itemId = itemId;
    dataCame();
}

void ItemTips::drawWhenReady() {
    // Reset before any early return, so a countdown left from the previous item does not go on in
    // Update when the new id has no row.
    m_iscounttime = false;
    bool boost = false;
    // Resource types lie below the bound of their numbers; items at or above it.
    if (m_itemId < ResourceTypeDefine::MAXVALUE) {
        const auto* row = Proto::findRow<Proto::res_type_proto>(m_itemId, "the tip stays empty");
        if (!row) {
            return;
        }
        widget::setText(m_nameLb.get(), row->des);
        widget::setText(m_desLb.get(), row->showdes);
        TipsHooks::call("item quality colour", &TipsServices::setEquipQualityCorol, m_nameLb.get(), row->quality);
    } else {
        const auto* row = Proto::findRow<Proto::item_proto>(m_itemId, "the tip stays empty");
        if (!row) {
            return;
        }
        widget::setText(m_nameLb.get(), row->name);
        TipsHooks::call("item quality colour", &TipsServices::setEquipQualityCorol, m_nameLb.get(), row->quality);
        boost = TipsHooks::call("attribute boost items", &TipsServices::getIsAttrAddItem, m_itemId);
        if (boost) {
            // A boost item shows both texts, the short one first and the full one in brackets, as
            // in "short(full)".
            widget::setText(m_desLb.get(),
                            UtilsGame::GetOrigionStr(row->simple_des) + "(" + UtilsGame::GetOrigionStr(row->des) + ")");
        } else {
            widget::setText(m_desLb.get(), UtilsGame::GetOrigionStr(row->simple_des));
        }
    }
    // The 46 is the room around the description and 120 the least height: a text of 60 gives 106
    // and so 120, a text of 100 gives 146. The name label does not count.
    setHeight(m_bgSp.get(), std::max(120, laidOutTextHeight(m_desLb.get()) + 46));
    // The same tip can be given another item, so the count line is hidden explicitly for anything
    // that is not a boost.
    if (boost) {
        updateAttrAddLeftTime();
    } else if (m_countLb) {
        m_countLb->gameObject()->SetActive(false);
    }
}

// Shows the time left and keeps the countdown running, or hides the line and stops it when the
// service has no time for the item. The test is for a missing value, so a time of 0 would still be
// shown. Runs once from the draw and then from Update.
void ItemTips::updateAttrAddLeftTime() {
    const auto left = TipsHooks::call("timed boosts", &TipsServices::getAttrAddLeftTime, m_itemId);
    if (!left) {
        m_iscounttime = false;
        if (m_countLb) {
            m_countLb->gameObject()->SetActive(false);
        }
        return;
    }
    if (m_countLb) {
        m_countLb->gameObject()->SetActive(true);
        m_countLb->setText(ServerDataTimeManager::getHaveDayInfoTime(*left));
    }
    m_iscounttime = true;
}

// Rewrites the line on each update until updateAttrAddLeftTime finds no time left and clears the
// flag itself.
void ItemTips::Update() {
    // The time line counts down while the tip is held.
    if (readyToDraw() && m_iscounttime) {
        updateAttrAddLeftTime();
    }
}

// ---- skill tip

void SchoolSkillInfoTips::onLoadFin() {
    engine::GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(go, "bgsp");
    m_nameLb = UIUtils::componentAt<UILabel>(go, "bgsp/skillnameLb");
    m_desLb = UIUtils::componentAt<UILabel>(go, "bgsp/skillleffectLb");
    templateCame();
}

void SchoolSkillInfoTips::setData(int32_t skillId, bool isself) {
    m_skillId = skillId;
    m_isself = isself;
    dataCame();
}

void SchoolSkillInfoTips::drawWhenReady() {
    // The same skill id is looked up among the lord's own skills or the inspected player's, as
    // m_isself says, so setData must be given the matching flag.
    const auto record = m_isself ? TipsHooks::call("lord skills", &TipsServices::getLordSkillData, m_skillId)
                                 : TipsHooks::call("inspected skills", &TipsServices::getOtherSkillData, m_skillId);
    if (!record) {
        return;
    }
    widget::setText(m_desLb.get(), UtilsGame::GetOrigionStr(record->effectDesc));
    widget::setText(m_nameLb.get(), record->name);
    // Texts up to 70 high stay at the minimum of 120; a text of 90 gives 140.
    setHeight(m_bgSp.get(), std::max(laidOutTextHeight(m_desLb.get()) + 50, 120));
}

// ---- library book tip

void LibraryTips::onLoadFin() {
    engine::GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(go, "bgsp");
    m_nameLb = UIUtils::componentAt<UILabel>(go, "bgsp/skillnameLb");
    m_desLb = UIUtils::componentAt<UILabel>(go, "bgsp/skillleffectLb");
    templateCame();
}

void LibraryTips::setData(int32_t bookId) {
    m_bookId = bookId;
    dataCame();
}

void LibraryTips::drawWhenReady() {
    const auto* row = Proto::findRow<Proto::library_proto>(m_bookId, "the tip stays empty");
    if (!row) {
        return;
    }
    widget::setText(m_desLb.get(), row->introduce);
    widget::setText(m_nameLb.get(), row->name);
    // Measured after the description is set; only that label decides the height.
    setHeight(m_bgSp.get(), std::max(laidOutTextHeight(m_desLb.get()) + 50, 120));
}

// ---- mount skill tip

void RideInfoTips::findNodes() {
    engine::GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(go, "bgsp");
    m_currentform = go->findChild("bgsp/current");
    m_currentLevelLb = UIUtils::componentAt<UILabel>(go, "bgsp/current/skilllevelLb");
    m_currentDesLb = UIUtils::componentAt<UILabel>(go, "bgsp/current/skillleffectLb");
    m_nextform = go->findChild("bgsp/next");
    m_nextLevelLb = UIUtils::componentAt<UILabel>(go, "bgsp/next/skilllevelLb");
    m_nextDesLb = UIUtils::componentAt<UILabel>(go, "bgsp/next/skillleffectLb");
}

// The lookup travels with the data, so one call supplies both halves the draw waits for, and
// getHeight() can be read once it returns.
void RideInfoTips::setData(int32_t skillId, int32_t skillLevel) {
    m_skillId = skillId;
    m_skillLevel = skillLevel;
    dataCame([this] { findNodes(); });
}

// The first check keeps the sprite from being read before findNodes has run; a layout without a
// background also gives 0.
int32_t RideInfoTips::getHeight() const {
    return templateHasCome() && m_bgSp ? m_bgSp->height() : 0;
}

// Draws the current level and, below it, the next one. The height of the current text drives both
// the place of the next block and the size of the background, so it is measured before either is
// set.
void RideInfoTips::drawWhenReady() {
    const auto effectAt = [this](int32_t level) {
        return TipsHooks::call("mount skills", &TipsServices::getRideSkillEffect, m_skillId, level);
    };
    const auto current = effectAt(m_skillLevel);
    widget::setText(m_currentLevelLb.get(), UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(m_skillLevel)}));
    // A level without an effect leaves the label blank instead of keeping the text of the skill
    // shown before.
    widget::setText(m_currentDesLb.get(), current.value_or(std::string()));
    const int32_t currentH = laidOutTextHeight(m_currentDesLb.get());
    const int32_t maxLevel = TipsHooks::call("mount skills", &TipsServices::getRideMaxSkillLevel);
    // At the top level, or above it, there is no next level to show: the block is hidden and the
    // background fits the current text alone, at least 120 high.
    if (m_skillLevel >= maxLevel) {
        if (m_nextform) {
            m_nextform->SetActive(false);
        }
        setHeight(m_bgSp.get(), std::max(currentH + 50, 120));
        return;
    }
    if (m_nextform) {
        // An earlier draw at the top level may have hidden the block, so it is switched on again.
        m_nextform->SetActive(true);
        engine::Transform* t = m_nextform->transform();
        const engine::Vector3 p = t->localPosition();
        // Moves the next block down by the height of the current text and keeps x and z. A current
        // text 40 high puts it at y -90.
        t->setLocalPosition({p.x, static_cast<float>(-50 - currentH), p.z});
    }
    widget::setText(m_nextLevelLb.get(), UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(m_skillLevel + 1)}));
    widget::setText(m_nextDesLb.get(), effectAt(m_skillLevel + 1).value_or(std::string()));
    // Both texts plus 100 for the two level lines and margins: 30 for the next and 40 for the
    // current text give 170. The minimum of 120 is not applied in this branch.
    setHeight(m_bgSp.get(), laidOutTextHeight(m_nextDesLb.get()) + currentH + 100);
}

// ---- explanation tip

void ExplainTips::onLoadFin() {
    engine::GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(go, "bgsp");
    m_titleLb = UIUtils::componentAt<UILabel>(go, "bgsp/explaintitleLb");
    m_explainLb = UIUtils::componentAt<UILabel>(go, "bgsp/explainLb");
    templateCame();
}

void ExplainTips::setData(int32_t itemId) {
    m_explainId = itemId;
    dataCame();
}

void ExplainTips::drawWhenReady() {
    // The title does not depend on the row, so it is set even when the explanation is not found.
    widget::setText(m_titleLb.get(), UIUtils::lanStr("Common_Explain_STR"));
    const auto* row = Proto::findRow<Proto::explain_proto>(m_explainId, "the tip stays empty");
    if (!row) {
        return;
    }
    widget::setText(m_explainLb.get(), row->des);
    setHeight(m_bgSp.get(), std::max(120, laidOutTextHeight(m_explainLb.get()) + 46));
}

// ---- explanation window

void ExplainWnd::_Awake() {
    BaseWnd::_Awake();
    engine::GameObject* go = gameObject();
    m_closeBtn = go->findChild("btnClose");
    m_titleLb = UIUtils::componentAt<UILabel>(go, "titleLb");
    m_contentWd = go->findChild("contentview/content");
    m_desLb = UIUtils::componentAt<UILabel>(go, "contentview/content/explainLb");
    if (m_contentWd) {
        // Reuses a grid already on the node and adds one only if there is none.
        QVGridList* grid = m_contentWd->GetOrAddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL, .riskDis = 30, .changePageDis = 50});
        grid->init();
        m_grid = grid;
    }
    closeOnRelease(m_closeBtn.get(), WndNameDefine::EXPLAIN_WND, CloseSound::Back);
    // Called after the grid is set up, because the draw it may start sizes the grid's container.
    templateCame();
}

void ExplainWnd::setData(int32_t explainId) {
    m_explainId = explainId;
    dataCame();
}

void ExplainWnd::drawWhenReady() {
    // Only the ADDPOINT explanation has a title of its own; any other id gets the task title.
    const bool addPoint = m_explainId == static_cast<int32_t>(ExplainDefine::ExplainType::ADDPOINT);
    widget::setText(m_titleLb.get(),
                    UIUtils::lanStr(addPoint ? "EXPLAIN_TITLE_ADDPOINT_STR" : "EXPLAIN_TITLE_TASK_STR"));
    const auto* row = Proto::findRow<Proto::explain_proto>(m_explainId, "the tip stays empty");
    if (!row) {
        return;
    }
    widget::setText(m_desLb.get(), row->des);
    // The window keeps its size and the scrolled container grows instead: a text 400 high makes it
    // 540 by 460. The grid is absent when the content node was not found.
    if (m_grid) {
        // A long text scrolls.
        m_grid->setContainerSize(540, laidOutTextHeight(m_desLb.get()) + 60);
    }
}

// ---- unreached skill tip

void MagicInfoTips::onLoadFin() {
    engine::GameObject* go = gameObject();
    m_nameLb = UIUtils::componentAt<UILabel>(go, "bgSp/nameLb");
    m_desLb = UIUtils::componentAt<UILabel>(go, "bgSp/desLb");
    m_islearnLb = UIUtils::componentAt<UILabel>(go, "bgSp/isLearnLb");
    templateCame();
}

void MagicInfoTips::setData(int32_t skillId) {
    m_skillId = skillId;
    dataCame();
}

// Fills the name and description from the skill's row, then asks whether the current lord has
// learnt it. No background is resized here.
void MagicInfoTips::drawWhenReady() {
    const auto* row = Proto::findRow<Proto::skill_proto>(m_skillId, "the tip stays empty");
    if (!row) {
        return;
    }
    widget::setText(m_nameLb.get(), row->name);
    widget::setText(m_desLb.get(), row->desc);
    const int64_t lordId = Global::use<MainLordManager>().getAttrValueInt64(AttrKeyDefine::ATTR_ID);
    const bool learnt = TipsHooks::call("learnt skills", &TipsServices::IsLearnSkill, lordId, m_skillId);
    if (m_islearnLb) {
        // Set both ways, so a redraw for a learnt skill hides the notice left by an unlearnt one;
        // the text is needed only while it shows.
        m_islearnLb->gameObject()->SetActive(!learnt);
        if (!learnt) {
            m_islearnLb->setText(UIUtils::lanStr("COLLEGE_SKILL_UNLEARNED"));
        }
    }
}

} // namespace kt
