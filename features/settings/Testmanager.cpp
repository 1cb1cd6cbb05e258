/*
 * Shows two kinds of list in a test window, both from one cell prefab, beside small behaviours for
 * a tween pair and a drag. TestWnd::_Awake finds the nodes, feeds a QVGridList with named items,
 * then requests the cell template; the load callback passes it to onCellTemplate, which clones it
 * into a UIGrid. A template the window kept is released in _OnDestroy, while one that arrives
 * after the window is gone is released in the callback. Testmanager holds the window between
 * opening and closing.
 */
#include "features/settings/Testmanager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "world/data/BaseData.h"

#include <bit>

namespace kt {

using engine::GameObject;

BaseWnd* Testmanager::openLoginWnd(const std::vector<GameObject*>& objs, const Args& /*list*/) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, WndNameDefine::TEST_WND);
    if (!go) {
        return nullptr;
    }
    m_testWnd = go->AddComponent<TestWnd>();
    return m_testWnd.get();
}

// The reference is dropped right after the destroy request, so a second close finds nothing and
// does nothing.
void Testmanager::closeLoginWnd(const Args& /*list*/) {
    if (m_testWnd) {
        m_testWnd->toDestory();
    }
    m_testWnd.reset();
}

// For example, 25 bytes give two vectors and leave one byte over; fewer than 12 give an empty
// list.
std::vector<engine::Vector3> Testmanager::bytesToVector3List(std::span<const uint8_t> bytes) {
    constexpr size_t STRIDE = 12;
    std::vector<engine::Vector3> out;
    out.reserve(bytes.size() / STRIDE);
    auto floatAt = [&](size_t offset) {
        uint32_t bits = 0;
        for (size_t i = 0; i < 4; ++i) {
            // Building the value by shifts makes the result independent of the host's byte order
            // and of alignment: 00 00 80 3F becomes 0x3F800000, which is 1.0. The cast keeps the
            // top byte from being shifted into the sign bit of an int.
            bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        }
        return std::bit_cast<float>(bits);
    };
    // Adding the stride to the offset, rather than subtracting it from the size, avoids an
    // unsigned wrap when the span is shorter than one vector.
    for (size_t offset = 0; offset + STRIDE <= bytes.size(); offset += STRIDE) {
        out.push_back({floatAt(offset), floatAt(offset + 4), floatAt(offset + 8)});
    }
    return out;
}

// ---------------------------------------------------------------- cell

void TestCell::_Awake() {
    KetravoBehaviour::_Awake();
    GameObject* go = gameObject();
    m_nameLab = UIUtils::componentAt<engine::ui::UILabel>(go, "nameLab");
    m_btnSure = go->findChild("btnSure");
    m_sprite = go->findChild("Sprite");
    if (m_btnSure) {
        widget::onClick(m_btnSure.get(), this, [](TestCell& s) { s.onClockSure(); });
    }
}

// Logs the index that onCellTemplate assigns after the component is added; it is 0 until then.
void TestCell::onClockSure() {
    LoggerHelper::DebugF("---->onClockSure{}", index);
}

// ---------------------------------------------------------------- window

void TestWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* root = gameObject();
    m_closeBtn = root->findChild("closeBtn");
    if (m_closeBtn) {
        closeOnRelease(m_closeBtn.get(), WndNameDefine::TEST_WND, CloseSound::None);
    }
    m_sprite = UIUtils::componentAt<engine::ui::UISprite>(root, "bgSp");
    m_scrollView = UIUtils::componentAt<engine::ui::UIScrollView>(root, "contentScrollView");
    m_uiGrid = UIUtils::componentAt<engine::ui::UIGrid>(root, "contentScrollView/Grid");
    m_content = root->findChild("Panel/contentGrid");
    if (m_content) {
        auto* grid = m_content->AddComponent<QVGridList>();
        // The order matters here: the layout settings go in first, then init(), then the data.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 150,
                          .cellH = 110,
                          .colNum = 1,
                          .rowNum = 1,
                          .changePageDis = 50,
                          .cellPrefab = std::string(CELL_PATH)});
        grid->init();
        GridDataList items;
        // The names run from name0 to name49, one BaseData per item, each carrying only the name
        // attribute set here.
        for (int32_t i = 0; i < GRID_ITEMS; ++i) {
            auto item = std::make_shared<World::BaseData>();
            item->init(AttrKeyDefine::ATTR_NAME, World::AttrValue("name" + std::to_string(i)));
            items.emplace_back(std::move(item));
        }
        grid->SetData(std::move(items));
        m_gridList = grid;
    }
    // Comes last so that the scroll view and the grid are already looked up when the template
    // callback uses them.
    initUI();
}

void TestWnd::initUI() {
    // The callback holds this reference instead of a bare pointer, because the window may be
    // destroyed before the load finishes.
    engine::Ref<TestWnd> self(this);
    const std::string path = CELL_PATH;
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, path, [self, path](const AssetObject& obj) {
        TestWnd* wnd = self.get();
        if (!wnd) {
            // With the window gone, m_templateHeld can no longer be set and _OnDestroy will not
            // release the asset, so it is released here. An empty result has nothing to release.
            if (obj) {
                Services<UIAssets>::call("interface assets", &UIAssets::release, path);
            }
            return;
        }
        // Casting a null pointer gives null, so a failed load and an asset of another type both
        // end in the error branch.
        auto* tmpl = dynamic_cast<GameObject*>(obj.get());
        if (!tmpl) {
            LoggerHelper::ErrorF("test window: the cell template {} did not load", path);
            return;
        }
        // Set before the cells are built, so the template is still released on destroy when
        // onCellTemplate returns early for want of a grid.
        wnd->m_templateHeld = true;
        wnd->onCellTemplate(tmpl);
    });
}

void TestWnd::onCellTemplate(GameObject* tmpl) {
    m_cellTemplate = tmpl;
    if (!m_uiGrid) {
        return;
    }
    GameObject* gridGo = m_uiGrid->gameObject();
    for (int32_t i = 0; i < HAND_CELLS; ++i) {
        GameObject* go = engine::Instantiate(tmpl, gridGo);
        go->SetActive(true);
        auto* cell = go->AddComponent<TestCell>();
        cell->index = i;
        // m_nameLab is filled in TestCell::_Awake, so this line relies on that having run by the
        // time AddComponent returns.
        widget::setText(cell->m_nameLab.get(), "name" + std::to_string(i));
        go->GetOrAddComponent<engine::ui::UIDragScrollView>()->setScrollView(m_scrollView.get());
        m_cells.emplace_back(cell);
    }
    // The sorting mode and the comparison must be in place before reposition(), which lays the
    // cells out by them.
    m_uiGrid->sorting = engine::ui::UIGrid::Sorting::Custom;
    m_uiGrid->onCustomSort = &TestWnd::sortByIndex;
    m_uiGrid->reposition();
    if (m_scrollView) {
        m_scrollView->moveRelative(engine::Vector3(0.0f, 200.0f, 0.0f));
    }
}

// True puts a before b: indexes 14 and 3 give true, so name14 leads and name0 comes last. The
// strict comparison returns false for equal indexes, as a sort requires. An object without a
// TestCell counts as index 0.
bool TestWnd::sortByIndex(GameObject* a, GameObject* b) {
    const auto* ca = a ? a->findComponent<TestCell>() : nullptr;
    const auto* cb = b ? b->findComponent<TestCell>() : nullptr;
    return (ca ? ca->index : 0) > (cb ? cb->index : 0);
}

void TestWnd::_OnDestroy() {
    if (m_templateHeld) {
        // Clearing the flag along with the release keeps a repeated call from releasing the
        // template twice.
        m_templateHeld = false;
        Services<UIAssets>::call("interface assets", &UIAssets::release, std::string(CELL_PATH));
    }
    BaseWnd::_OnDestroy();
}

// ---------------------------------------------------------------- tween

void TestTween::_Awake() {
    KetravoBehaviour::_Awake();
    GameObject* root = gameObject();
    m_topTween = UIUtils::componentAt<engine::ui::TweenPosition>(root, "topSp");
    m_bottomTween = UIUtils::componentAt<engine::ui::TweenPosition>(root, "bottomSp");
    m_button = root->findChild("contentpanel/content/Sprite");
    if (m_button) {
        widget::onClick(m_button.get(), this, [](TestTween& t) { t.onClick(); });
    }
    m_isinit = true;
}

// The first click plays both tweens forward, the next plays them back. The flag flips once, after
// the loop, so both get the same direction, and a missing tween does not stop the other.
void TestTween::onClick() {
    for (auto* tween : {m_topTween.get(), m_bottomTween.get()}) {
        if (tween) {
            tween->play(!m_isopen);
        }
    }
    m_isopen = !m_isopen;
}

// ---------------------------------------------------------------- drag

void TestDrag::onDragDropStart() {
    // Saved before the toolkit starts the drag, while the item is still under its own parent,
    // since a local position has meaning only against that parent.
    origionpos = transform()->localPosition();
    engine::ui::UIDragDropRoot::setRoot(Global::get<UIManager>() ? Global::get<UIManager>()->msgLayer.get() : nullptr);
    UIDragDropItem::onDragDropStart();
}

void TestDrag::onDragDropRelease(GameObject* surface) {
    // The toolkit's release gives the collider back and returns the item under the object it
    // left; from there it lands on the drop place or goes back where it started.
    UIDragDropItem::onDragDropRelease(surface);
    // The surface is null when the item is let go over nothing; that case falls through to the
    // return home below.
    if (surface && surface->tag() == CONTAINER_TAG) {
        gameObject()->setParent(surface);
        // Zeroed after the parent changes, so the item sits at the drop place's own origin.
        transform()->setLocalPosition(engine::Vector3());
        if (auto* container = surface->findComponent<TestContainer>()) {
            container->onDropItem(*this);
        }
        return;
    }
    // The base call has already put the item back under its first parent, so the saved local
    // position fits again.
    transform()->setLocalPosition(origionpos);
}

} // namespace kt
