/*
 * Draws one advance grade as a list cell and builds the grid that holds such cells. The grid gives
 * each created object the cell component; SetData then checks the row, looks the widgets up on
 * first use and redraws. updateUI writes the texts first and measures the effect label afterwards,
 * because the preview block's place and the height reported to the grid both follow from that
 * label.
 */
#include "features/heroes/RoleAdvanceCell.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/HeroAdvanceDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroOrder.h"
#include "features/items/ItemPopupSupport.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
using A = AttrKeyDefine;

void RoleAdvanceCell::build() {
    GameObject* go = gameObject();
    m_skilltagSp = UIUtils::componentAt<engine::ui::UISprite>(go, "skilltagSp");
    m_levelLb = widget::labelAt(go, "advancelevelLb");
    m_effectLb = widget::labelAt(go, "advanceeffectLb");
    m_preview = go->findChild("preview");
    m_previewLb = widget::labelAt(go, "preview/previewLb");
    m_previewBtn = go->findChild("preview/previewBtn");
    widget::setText(widget::labelAt(go, "preview/previewBtn/btnLb"), lan("HERO_CHANGE_MODEL_PRE_VIEW_BTN_STR"));
    widget::onRowClick(m_previewBtn.get(), this, [](RoleAdvanceCell& c) { c.onPreview(); });
    is_init = true;
}

// Wrong or incomplete data returns before anything is stored, so updateUI, which dereferences both
// the row and its hero, is not reached with either missing.
void RoleAdvanceCell::SetData(const GridData& data) {
    auto row = data.as<RoleAdcanceData>();
    if (!row || !row->p_herodata) {
        LoggerHelper::Error("RoleAdvanceCell: given no advance grade; the cell keeps its content");
        return;
    }
    m_data = std::move(row);
    is_havedata = true;
    // The widgets are looked up and the tap is registered only once; a reused cell just redraws,
    // so the tap handler is not added twice.
    if (!is_init) {
        build();
    }
    updateUI();
}

void RoleAdvanceCell::updateUI() {
    const World::BaseData& hero = *m_data->p_herodata;
    const int32_t proto = static_cast<int32_t>(roleAttr(hero, A::ATTR_PROTOID));
    const int32_t grade = m_data->p_gradeLevel;
    // The table is keyed by text: kind 1001 at grade 5 reads the row 1001_5.
    const std::string key = std::to_string(proto) + "_" + std::to_string(grade);
    const auto* row = Proto::findRow<Proto::hero_upgrade_attr_proto>(std::string_view(key));
    // Without a row the texts, colours and m_height stay as the last draw left them.
    if (!row) {
        return;
    }
    if (m_levelLb) {
        m_levelLb->setText(lan("HERO_UPGRADE_LANGUAGE_ADVANCE_LEVEL_STR", {std::to_string(grade)}));
        m_levelLb->processText();
    }
    const std::string des(row->des);
    // A leading # or & is a marker for the tag sprite, not text; it is cut off before the label is
    // filled. An empty text has no marker.
    const bool tagged = !des.empty() && (des[0] == '#' || des[0] == '&');
    GameObject* tag = m_skilltagSp ? m_skilltagSp->gameObject() : nullptr;
    widget::show(tag, tagged);
    if (m_effectLb) {
        engine::Transform* t = m_effectLb->gameObject()->transform();
        const engine::Vector3 at = t->localPosition();
        if (tagged) {
            m_skilltagSp->setSpriteName(des[0] == '#' ? "putong" : "nu");
            const engine::Vector3 tagAt = tag->transform()->localPosition();
            tag->transform()->setLocalPosition({88.0f, tagAt.y, 0.0f});
            t->setLocalPosition({110.0f, at.y, 0.0f});
            m_effectLb->setWidth(240);
            m_effectLb->setText(des.substr(1));
        } else {
            // Cells are reused, so the untagged layout is set in full; otherwise a cell last drawn
            // with a tag would keep the narrower, shifted label.
            t->setLocalPosition({72.0f, at.y, 0.0f});
            m_effectLb->setWidth(280);
            m_effectLb->setText(des);
        }
        m_effectLb->processText();
    }
    // A hero at grade 5 has reached grade 5, so only 6 and above take the ahead colour.
    const bool ahead = roleAttr(hero, A::ATTR_UPGRADE_LEVEL) < grade;
    const engine::Color colour = ahead ? AHEAD_COLOR : ColorDefine::FinishConditionColor;
    for (engine::ui::UILabel* lb : {m_levelLb.get(), m_effectLb.get(), m_previewLb.get()}) {
        if (lb) {
            lb->setColor(colour);
        }
    }
    // Read after the width, text and processText, since the height depends on how the text wraps.
    // A height of 40 gives a cell of 67, or 167 with the preview block.
    const int32_t effectHeight = m_effectLb ? m_effectLb->height() : 0;
    m_height = effectHeight + 27;
    const bool preview = grade == HeroAdvanceDefine::HEROCHANGEVIEW_LEVEL && protoStar(hero) == 6;
    widget::show(m_preview.get(), preview);
    if (preview && m_preview) {
        const engine::Vector3 at = m_preview->transform()->localPosition();
        const float effectY = m_effectLb ? m_effectLb->gameObject()->transform()->localPosition().y : 0.0f;
        // The block goes the label's height plus 20 units below the label's position: with y at
        // -10 and a height of 40 it lands at -70.
        m_preview->transform()->setLocalPosition({at.x, effectY - static_cast<float>(effectHeight) - 20.0f, 0.0f});
        m_height += 100;
        widget::setText(m_previewLb.get(), lan("HERO_CHANGE_MODEL_PRE_VIEW_STR"));
    }
}

void RoleAdvanceCell::onPreview() {
    if (!m_data || !m_data->p_herodata) {
        return;
    }
    const int32_t proto = static_cast<int32_t>(roleAttr(*m_data->p_herodata, A::ATTR_PROTOID));
    Global::use<PopWindowManager>().open(WndNameDefine::HERO_ADVANCE_MODELPRE_WND_NAME, {proto});
}

QVGridList* makeAdvanceStepGrid(GameObject* content, GameObject* tmpl, int32_t x, int32_t y) {
    widget::show(tmpl, false);
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .startX = x,
                      .startY = y,
                      .riskDis = -10,
                      .changePageDis = 50,
                      .totaladd = true,
                      .irregularity = true,
                      .cellPrefabObj = tmpl});
    grid->OnCreateCell.add([](GameObject* go) {
        if (!go->GetComponent<RoleAdvanceCell>()) {
            go->AddComponent<RoleAdvanceCell>();
        }
    });
    grid->init();
    return grid;
}

} // namespace kt
