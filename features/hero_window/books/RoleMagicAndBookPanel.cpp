/*
 * Runs the two sub-tabs and fills the page behind the chosen one. Choosing a sub-tab reaches
 * onSelectMainTab through the tab bar's signal, which shows one page, hides the other and passes
 * on the own-player flag. The page sets up its grid on first use and gives it one number per
 * group; the grid creates the group cells, and addGroupCell equips each with its icon template and
 * flag. That has to happen before the cell receives its number, because a group cell fills itself
 * only once.
 */
#include "features/hero_window/books/RoleMagicAndBookPanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/hero_window/books/RoleBookCells.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/QVTab.h"

namespace kt {

using engine::GameObject;
using engine::ui::UIButton;
using engine::ui::UILabel;

namespace {

struct TabButton {
    const char* button;
    const char* label;
    const char* text;
};
// The order matters: a button's position becomes its tab index, and onSelectMainTab takes index 0
// as the skill page.
constexpr TabButton TABS[] = {
    {"top/btn1", "top/btn1/btnLb", "ROLE_LANGUAGE_MAIN_TAG_BTN_STR_3"},
    {"top/btn2", "top/btn2/btnLb", "ROLE_LANGUAGE_MAIN_TAG_BTN_STR_4"},
};

} // namespace

// ---------------------------------------------------------------- a page

void RoleBookPage::init() {
    const Names n = names();
    GameObject* root = gameObject();
    m_bigGo = root->findChild(n.bigCell);
    m_cellGo = root->findChild(n.itemCell);
    GameObject* gridGo = root->findChild(n.grid);
    // The item template is not checked here; a group that has icons to show logs its absence
    // itself.
    if (!gridGo || !m_bigGo) {
        LoggerHelper::ErrorF("{}: the layout lacks '{}'; the page stays empty", typeName(),
                             gridGo ? n.bigCell : n.grid);
        // Marked as set up even on failure, so the layout is searched and the error logged once.
        // From then on the null m_grid makes setData return early.
        isinit = true;
        return;
    }
    auto* grid = gridGo->AddComponent<QVGridList>();
    setUpGrid(*grid, {.colNum = 1, .rowNum = 1, .startX = GRID_START_X, .startY = GRID_START_Y});
    // One cell per group, each as tall as its icons: a group cell is filled once, for the group it
    // was made for, which holds only while cells are never reused.
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .riskDis = 0,
                      .changePageDis = GRID_CHANGE_PAGE_DIS,
                      .totaladd = true,
                      .irregularity = true,
                      .cellPrefabObj = m_bigGo.get()});
    const engine::Ref<RoleBookPage> self(this);
    // Added before grid->init() so that no cell can be created without it. The flag is read when a
    // cell is created, which is why setData stores it before anything else.
    grid->OnCreateCell.add([self](GameObject* go) {
        if (self && go) {
            self->addGroupCell(go, self->m_cellGo.get(), self->m_isself);
        }
    });
    grid->init();
    m_grid = grid;
    isinit = true;
}

void RoleBookPage::setData(bool isself) {
    m_isself = isself;
    if (!isinit) {
        init();
    }
    if (!m_grid) {
        return;
    }
    GridDataList groups;
    // Group numbers start at 1 and include the last: 1 to 5 for skills, 1 to 6 for books. Each
    // number becomes the group cell's level, which is matched against the table rows.
    for (int32_t g = 1; g <= names().groups; ++g) {
        groups.emplace_back(g);
    }
    m_grid->SetData(std::move(groups));
}

void RoleMagicPanel::addGroupCell(GameObject* go, GameObject* itemTmpl, bool isself) {
    auto* cell = go->GetComponent<RoleMagicBigCell>();
    if (!cell) {
        cell = go->AddComponent<RoleMagicBigCell>();
    }
    // Plain assignments made on every call, so a component already present on the prefab is
    // equipped just like a new one.
    cell->p_magiccellgo = itemTmpl;
    cell->p_isself = isself;
}

void RoleLibraryPanel::addGroupCell(GameObject* go, GameObject* itemTmpl, bool isself) {
    auto* cell = go->GetComponent<RoleLibraryBigCell>();
    if (!cell) {
        cell = go->AddComponent<RoleLibraryBigCell>();
    }
    cell->p_bookcellgo = itemTmpl;
    cell->p_isself = isself;
}

// ---------------------------------------------------------------- the tab

RoleMagicAndBookPanel::RoleMagicAndBookPanel() = default;
// Defaulted here rather than in the header because the unique_ptr member needs the complete QVTab
// type to delete it, and the header only declares the class.
RoleMagicAndBookPanel::~RoleMagicAndBookPanel() = default;

void RoleMagicAndBookPanel::init() {
    GameObject* root = gameObject();
    m_tabbar = std::make_unique<QVTab>();
    // The shown sub-tab can be chosen again: it refills its page.
    m_tabbar->isSetEnabled = false;
    for (const TabButton& t : TABS) {
        auto* btn = UIUtils::componentAt<UIButton>(root, t.button);
        if (!btn) {
            LoggerHelper::ErrorF("RoleMagicAndBookPanel: the layout has no button '{}'", t.button);
            // A missing button is logged and skipped, so the rest of the bar still works.
            continue;
        }
        if (auto* lb = UIUtils::componentAt<UILabel>(root, t.label)) {
            lb->setText(UIUtils::lanStr(t.text));
        }
        m_tabbar->addBtn(btn);
    }
    // The connection is kept in m_subs, and the listener is in place before setData makes the
    // first selection.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectMainTab(index); });
    if (GameObject* magic = root->findChild("magic")) {
        m_magicpanel = magic->AddComponent<RoleMagicPanel>();
    }
    if (GameObject* book = root->findChild("book")) {
        m_bookpanel = book->AddComponent<RoleLibraryPanel>();
    }
    // One missing page does not stop the panel: onSelectMainTab tests each page before using it.
    if (!m_magicpanel || !m_bookpanel) {
        LoggerHelper::Error("RoleMagicAndBookPanel: the layout lacks its 'magic' or 'book' page");
    }
    isinit = true;
}

void RoleMagicAndBookPanel::setData(const World::BaseDataPtr& herodata) {
    RoleBasePanel::setData(herodata);
    if (!isinit) {
        init();
    }
    // Each call returns to the default sub-tab, and the page is filled by way of the change
    // listener. p_isselffromparent must therefore be set before this point.
    m_tabbar->SetCrtTabIndex(m_defaultindex);
}

void RoleMagicAndBookPanel::onSelectMainTab(int32_t index) {
    m_currentIndex = index;
    // Any index other than 0 counts as the book page, so exactly one of the two pages is meant to
    // be visible.
    const bool magic = index == 0;
    if (m_magicpanel) {
        widget::show(m_magicpanel->gameObject(), magic);
    }
    if (m_bookpanel) {
        widget::show(m_bookpanel->gameObject(), !magic);
    }
    // Only the page being shown is filled, so the other one does not build its grid until it is
    // first chosen.
    if (magic && m_magicpanel) {
        m_magicpanel->setData(p_isselffromparent);
    } else if (!magic && m_bookpanel) {
        m_bookpanel->setData(p_isselffromparent);
    }
    m_tabbar->OnSetSelected(index, TAB_SELECTED_SP, TAB_NORMAL_SP);
    const auto& tabs = m_tabbar->getAllBtn();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) {
            continue;
        }
        // The label is looked up relative to its button here, whereas TABS gives the path from the
        // panel's root.
        if (auto* lb = UIUtils::componentAt<UILabel>(tabs[i]->gameObject(), "btnLb")) {
            lb->setColor(static_cast<int32_t>(i) == index ? ColorDefine::TopTabSelectColor
                                                          : ColorDefine::TopTabNormalColor);
        }
    }
}

} // namespace kt
