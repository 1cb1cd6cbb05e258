/*
 * Lists a mount's advance steps in the hero window, for reading only. The panel turns the mount
 * record into one item per step and gives the items to a grid, whose cells draw themselves from
 * them. Building the grid, making the items and drawing a step are free functions, and the advance
 * preview window builds its own grid with the same makeStepList. Panel and cell look up their
 * children once, on the first valid data, and refuse bad data before touching anything.
 */
#include "features/mounts/RideOtherAdvancePanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UILabel.h"
#include "features/mounts/RideUtil.h"
#include "tables/RowLookup.h"
#include "tables/mount.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;

bool drawAdvanceStep(const RideAdcanceData& d, UILabel* levelLb, UILabel* effectLb) {
    if (!d.p_herodata) {
        return false;
    }
    const World::BaseData& ride = *d.p_herodata;
    const int32_t step = d.p_gradeLevel;
    // The row key joins prototype and step: prototype 1006001 at step 6 reads row "1006001_6".
    const auto* row = Proto::findRow<Proto::horse_upgrade_proto>(
        fmt::format("{}_{}", ride.getValueInt32(A::ATTR_PROTOID), step), "the advance step is not drawn");
    if (!row) {
        return false;
    }
    // A mount at advance 3 gets the reached colour on steps 1, 2 and 3, and the plain one from
    // step 4 on.
    const engine::Color color = ride.getValueInt32(A::ATTR_UPGRADE_LEVEL) < step ? ColorDefine::NORMALDESCOLORVEC
                                                                                 : ColorDefine::FinishConditionColor;
    if (levelLb) {
        levelLb->setText(UIUtils::lanStr("HERO_UPGRADE_LANGUAGE_ADVANCE_LEVEL_STR", {std::to_string(step)}));
        levelLb->setColor(color);
    }
    if (effectLb) {
        engine::Transform* t = effectLb->transform();
        // Only y is kept from the template; x and z are overwritten on each draw.
        t->setLocalPosition({72, t->localPosition().y, 0});
        effectLb->setWidth(280);
        effectLb->setText(UIUtils::lanStr(row->des));
        effectLb->setColor(color);
        // Comes after the width and the text, because the cell reads the label's height next and
        // needs the one that belongs to this text.
        effectLb->processText();
    }
    return true;
}

QVGridList* makeStepList(engine::GameObject* content, engine::GameObject* tmpl, int startX, int startY,
                         std::function<void(engine::GameObject*)> onCell, std::string_view owner) {
    if (!content || !tmpl) {
        LoggerHelper::ErrorF("{}: no step list or step template", owner);
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .startX = startX,
                      .startY = startY,
                      .riskDis = -10,
                      .changePageDis = 50,
                      .totaladd = true,
                      .irregularity = true,
                      .cellPrefabObj = tmpl});
    // Added before init and before the list gets data, so that no cell is made without its
    // component.
    grid->OnCreateCell.add(std::move(onCell));
    grid->init();
    grid->UpdateComponentSize(460, 370);
    return grid;
}

GridDataList advanceStepItems(const World::BaseDataPtr& ride) {
    GridDataList items;
    // A null mount counts as zero steps, which gives an empty list instead of a failure.
    const int32_t steps = ride ? RideUtil::getMaxUpGrade(*ride) : 0;
    for (int32_t step = 1; step <= steps; ++step) {
        items.emplace_back(std::make_shared<RideAdcanceData>(ride, step));
    }
    return items;
}

void RideOtherAdvanceCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_levelLb = UIUtils::componentAt<UILabel>(root, "advancelevelLb");
    m_effectLb = UIUtils::componentAt<UILabel>(root, "advanceeffectLb");
    // Found but left as the template has it.
    m_skillForm = root->findChild("skillform");
    is_init = true;
}

void RideOtherAdvanceCell::SetData(const GridData& data) {
    auto d = data.as<RideAdcanceData>();
    if (!d || !d->p_herodata) {
        LoggerHelper::Error("RideOtherAdvanceCell: a row takes a mount and one of its advance steps; nothing changed");
        return;
    }
    init();
    m_data = std::move(d);
    is_havedata = true;
    // The height is renewed only when the step was drawn. An effect text 40 high gives 40 + 27 =
    // 67 here; a subclass can return another amount from drawBelowEffect.
    if (drawAdvanceStep(*m_data, m_levelLb.get(), m_effectLb.get())) {
        m_height = (m_effectLb ? m_effectLb->height() : 0) + drawBelowEffect(*m_data);
    }
}

void RideOtherAdvancePanel::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    if (auto* title = UIUtils::componentAt<UILabel>(root, "titlebgsp/introceLb")) {
        title->setText(UIUtils::lanStr("RIDE_ADVANCE_OTHER_TITLE_STR"));
    }
    m_grid = makeStepList(
        root->findChild("contentview/content"), root->findChild("AdvanceCell"), 90, -19,
        [](engine::GameObject* go) {
            // An object that already has the cell keeps it, so a second call adds no second one.
            if (go && !go->GetComponent<RideOtherAdvanceCell>()) {
                go->AddComponent<RideOtherAdvanceCell>();
            }
        },
        "RideOtherAdvancePanel");
    is_init = true;
}

void RideOtherAdvancePanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RideOtherAdvancePanel: no mount record to show; nothing changed");
        return;
    }
    RoleBasePanel::setData(herodata);
    init();
    is_havedata = true;
    // Without the content node or the template no grid was made, which makeStepList has logged;
    // the panel then stays without rows.
    if (m_grid) {
        m_grid->SetData(advanceStepItems(herodata));
    }
}

} // namespace kt
