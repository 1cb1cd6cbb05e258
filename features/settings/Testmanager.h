#pragma once
// Developer test code, made only in the package's developer mode and reached by no path of the
// game: a manager that registers no window, a test window with its lists and cells that nothing
// opens, two test behaviours (a pair of tweens and a drag) that nothing attaches, and a reader of
// packed 3-vectors that nothing calls.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIDragDrop.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class TestWnd;

class Testmanager : public BaseManager<Testmanager> {
public:
    // Open and close functions of the window framework's shape; never registered.
    BaseWnd* openLoginWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void closeLoginWnd(const Args& list);

    // Three little-endian 32-bit floats per vector from offset 0; trailing bytes that do not
    // make a whole vector are left unread.
    static std::vector<engine::Vector3> bytesToVector3List(std::span<const uint8_t> bytes);

    engine::Ref<TestWnd> m_testWnd;
};

class TestCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "TestCell"; }
    void _Awake() override;
    void onClockSure();

    engine::Ref<engine::ui::UILabel> m_nameLab;
    engine::Ref<engine::GameObject> m_btnSure;
    engine::Ref<engine::GameObject> m_sprite;
    int32_t index = 0;
};

class TestWnd : public BaseWnd {
public:
    // The cell template, loaded by path for the hand-made cells and the grid list alike.
    static constexpr const char* CELL_PATH = "Prefabs/UI/College/TestCell.prefab";
    static constexpr int32_t GRID_ITEMS = 50;
    static constexpr int32_t HAND_CELLS = 15;

    std::string_view typeName() const override { return "TestWnd"; }
    void _Awake() override;
    void _OnDestroy() override;

    // Loads the cell template, then fills the toolkit grid with hand-made cells.
    void initUI();
    // The toolkit grid's order: the higher index first.
    static bool sortByIndex(engine::GameObject* a, engine::GameObject* b);
    // The window catches no touch of the tutorial's, and its test click does nothing.
    bool onGuideCheck(engine::Vector3 /*world*/) const { return false; }
    void onClickTest() {}

    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::ui::UISprite> m_sprite;
    engine::Ref<engine::ui::UIScrollView> m_scrollView;
    engine::Ref<engine::ui::UIGrid> m_uiGrid;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<QVGridList> m_gridList;
    engine::Ref<engine::GameObject> m_cellTemplate;
    std::vector<engine::Ref<TestCell>> m_cells;

private:
    void onCellTemplate(engine::GameObject* tmpl);
    bool m_templateHeld = false;
};

// Two sprites that slide open and shut together, one button press at a time.
class TestTween : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "TestTween"; }
    void _Awake() override;
    void onClick();

    engine::Ref<engine::ui::TweenPosition> m_topTween;
    engine::Ref<engine::ui::TweenPosition> m_bottomTween;
    engine::Ref<engine::GameObject> m_button;
    bool m_isinit = false;
    bool m_isopen = false;
};

// A drag that lands only on an object tagged as a drop place and otherwise goes back to where it
// started.
class TestDrag : public engine::ui::UIDragDropItem {
public:
    static constexpr const char* CONTAINER_TAG = "DragContainer";

    std::string_view typeName() const override { return "TestDrag"; }

    engine::Vector3 origionpos;

protected:
    void onDragDropStart() override;
    void onDragDropRelease(engine::GameObject* surface) override;
};

// The drop place's own behaviour: told of each drop, it has nothing to do with it.
class TestContainer : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "TestContainer"; }
    void onDropItem(TestDrag& /*item*/) {}
};

class TestVo : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "TestVo"; }
};

} // namespace kt
