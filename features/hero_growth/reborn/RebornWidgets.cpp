/*
 * Supplies the pieces the reborn windows are put together from: a scroll list, a display-only hero
 * cell, the request for the chooser and the cooldown block. The block needs find and setPrice
 * first; after that update sets its state and texts, and tick, called per frame with the seconds
 * left, keeps the texts current.
 */
#include "features/hero_growth/reborn/RebornWidgets.h"

#include "core/util/TimeUtils.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

namespace kt::reborn {

using engine::ui::UILabel;

QVGridList* addScrollList(engine::GameObject* content) {
    if (!content) {
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    // The settings go in before init, which starts the list with them.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .startX = 0,
                      .startY = 0,
                      .changePageDis = 150,
                      .irregularity = true,
                      .dampen = GridSetup::Dampen{15, 70, 50}});
    grid->init();
    return grid;
}

NewBarRoleCell* addRecordCell(engine::GameObject* tmpl, engine::GameObject* pos) {
    if (!tmpl || !pos) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, pos);
    // Whatever scale and offset the template carries, the copy sits exactly on its position node.
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    auto* cell = copy->AddComponent<NewBarRoleCell>();
    cell->p_isshowName = false;
    cell->p_canClick = false;
    return cell;
}

void openChooser(std::vector<World::BaseDataPtr> candidates, int64_t chosenId, int32_t type,
                 std::function<void(std::vector<int64_t>)> chosen) {
    auto data = std::make_shared<RideChooseWndData>();
    data->p_alldatas = std::move(candidates);
    // An id of 0 means nothing is chosen yet, so the chooser opens with no record marked.
    if (chosenId != 0) {
        data->p_hadchooseIds.push_back(chosenId);
    }
    data->p_maxChooseNum = 1;
    data->p_type = type;
    data->p_chooseCall = std::move(chosen);
    Global::use<PopWindowManager>().open(WndNameDefine::RIDE_CHOOSE_WND_NAME, {data});
}

void CooldownBlock::find(engine::GameObject* root, std::string textKey, const std::string& forcedKey) {
    m_textKey = std::move(textKey);
    m_btnLb = UIUtils::componentAt<UILabel>(root, "unpackBtn/unpackBtnLb");
    m_clearCD = root->findChild("unpackBtn/ClearCD");
    m_clearCDLb = UIUtils::componentAt<UILabel>(root, "unpackBtn/ClearCD/clearCDLb");
    m_clearCDCostLb = UIUtils::componentAt<UILabel>(root, "unpackBtn/ClearCD/clearCDCostLb");
    m_cdTimeLb = UIUtils::componentAt<UILabel>(root, "cdTimeLb");
    // The forced caption does not depend on the time left, so it is written once here; the price
    // and the time are left to setTexts.
    setText(m_clearCDLb.get(), UIUtils::lanStr(forcedKey));
}

void CooldownBlock::setPrice(int32_t totalCost, int32_t totalHours) {
    m_totalCost = totalCost;
    m_totalHours = totalHours;
}

void CooldownBlock::update(int32_t left) {
    const bool running = left > 0;
    showLabel(m_btnLb.get(), !running);
    show(m_clearCD.get(), running);
    showLabel(m_cdTimeLb.get(), running);
    setTexts(left);
}

// With a price of 100 for 24 hours and 5400 seconds left, the time reads 01:30:00 and the price is
// 9: two started hours, 100 * 2 / 24, rounded up.
void CooldownBlock::setTexts(int32_t left) {
    setText(m_cdTimeLb.get(), cooldownText(m_textKey, left));
    setText(m_clearCDCostLb.get(), std::to_string(forcedCost(m_totalCost, m_totalHours, left)));
}

// While the cooldown runs this refreshes the texts only. A cooldown that has just begun needs a
// call to update, which swaps the button's label for the forced action.
void CooldownBlock::tick(int32_t left) {
    if (left <= 0) {
        // The change out of the cooldown shows on the first frame after it ends.
        update(left);
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Many frames share one clock second; only the first of them builds the texts again.
    if (now != m_lastTime) {
        setTexts(left);
        m_lastTime = now;
    }
}

} // namespace kt::reborn
