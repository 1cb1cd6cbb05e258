/*
 * Shows two neighbouring VIP levels side by side and lets the player page through them. setData
 * stores the left level and hands init to dataCame; init creates the drag area and connects the
 * buttons, and initWnd draws the header and both columns once readyToDraw allows it. The left
 * level is the only paging state: the right column is always that level plus one, and the arrows
 * change it and redraw the columns alone. All figures and privilege texts come from VIPManager.
 */
#include "features/vip/VIPEffectWnd.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/vip/VIPManager.h"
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

using engine::GameObject;

// The text and the bar treat surplus experience differently: expLb prints the raw numbers, while
// the bar's fraction is clamped. With 700 experience at a top level whose row asks for 600, the
// label reads "700/600", the bar is full and nextLb is hidden.
void drawVipHeader(GameObject* root) {
    const VIPManager& vip = Global::use<VIPManager>();
    const int32_t level = vip.getVipLevel();
    widget::setText(widget::labelAt(root, "currentLb"), VIPManager::getVipString(level));
    GameObject* next = widget::childAt(root, "nextLb");
    if (vip.getIsVipFill()) {
        widget::show(next, false);
    } else {
        widget::show(next, true);
        widget::setText(widget::labelAt(root, "nextLb"), VIPManager::getVipString(level + 1));
    }
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "expBar")) {
        bar->setValue(vip.getExpFraction());
    }
    widget::setText(widget::labelAt(root, "expLb"),
                    std::to_string(vip.getCurrency()) + "/" + std::to_string(vip.getNeedCurrency()));
}

QVGridList* vipDragArea(GameObject* content, const GridSetup& setup) {
    if (!content) {
        return nullptr;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, setup);
    grid->init(nullptr, nullptr);
    return grid;
}

void fitDragArea(QVGridList* grid, int32_t width, std::initializer_list<engine::ui::UILabel*> labels) {
    if (!grid) {
        return;
    }
    // Stays 0 when no label is usable. Null labels are skipped, and the largest height wins: 300
    // and 520 give 520.
    int32_t height = 0;
    for (engine::ui::UILabel* l : labels) {
        if (l) {
            // Must come before height() is read, so that the measure follows the label's present
            // text.
            l->processText();
            height = std::max(height, l->height());
        }
    }
    grid->setContainerSize(width, height);
}

void VIPEffectWnd::setData(int32_t vipLevel) {
    // The -1 is swapped for a real level before init is handed over, so the paging and the level +
    // 1 of the right column never work with it.
    m_currentvipLevel = vipLevel == -1 ? Global::use<VIPManager>().getVipLevel() : vipLevel;
    dataCame([this] { init(); });
}

void VIPEffectWnd::init() {
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("VIP_EFFECT_BTN_STR"));
    m_grid = vipDragArea(widget::childAt(root, "scroll/content"), {.direction = QVGridList::ScrollDirection::VERTICAL,
                                                                   .cellW = 974,
                                                                   .cellH = 440,
                                                                   .colNum = 1,
                                                                   .rowNum = 1,
                                                                   .startX = 160,
                                                                   .startY = -207,
                                                                   .riskDis = 2,
                                                                   .changePageDis = 100,
                                                                   .totaladd = false,
                                                                   .dampen = GridSetup::Dampen{15, 70, 50}});
    closeOnRelease(widget::childAt(root, "closeBtn"), VIPManager::EFFECT_WND, CloseSound::Back);
    widget::onClick(widget::childAt(root, "leftBtn"), this, [](VIPEffectWnd& s) { s.onLeft(); });
    widget::onClick(widget::childAt(root, "rightBtn"), this, [](VIPEffectWnd& s) { s.onRight(); });
}

void VIPEffectWnd::initWnd() {
    if (!readyToDraw()) {
        return;
    }
    drawVipHeader(widget::childAt(gameObject(), "header"));
    initVIPEffect();
}

void VIPEffectWnd::initVIPEffect() {
    GameObject* root = gameObject();
    const int32_t c = m_currentvipLevel;
    widget::setText(widget::labelAt(root, "leftTitleLb"),
                    UIUtils::lanStr("COMMOM_VIP_WITH_PARAMES_STR", {std::to_string(c)}));
    widget::setText(widget::labelAt(root, "rightTitleLb"),
                    UIUtils::lanStr("COMMOM_VIP_WITH_PARAMES_STR", {std::to_string(c + 1)}));
    // A level past the table (the right column at the top level) shows no lines.
    auto* left = widget::labelAt(root, "scroll/content/leftLb");
    auto* right = widget::labelAt(root, "scroll/content/rightLb");
    widget::setText(left, VIPManager::privilegeText(c));
    widget::setText(right, VIPManager::privilegeText(c + 1));
    // Comes after both setText calls because it measures the labels. The 974 repeats the cellW
    // that init gives the grid, so the two have to change together.
    fitDragArea(m_grid.get(), 974, {left, right});
}

void VIPEffectWnd::onLeft() {
    if (m_currentvipLevel > 0) {
        --m_currentvipLevel;
        initVIPEffect();
    }
}

void VIPEffectWnd::onRight() {
    // Stops one short of the top so that paging never moves the right column past it: with a top
    // level of 3 the left column goes up to 2. A window opened at level 3 starts beyond that
    // limit, and only the left arrow moves it.
    if (m_currentvipLevel < VIPManager::getMaxVipLevel() - 1) {
        ++m_currentvipLevel;
        initVIPEffect();
    }
}

} // namespace kt
