#pragma once
// The scrolling list of cells most windows use. An owner gives it an array of data objects; the
// grid makes cell objects from one template, hands each cell one data object through its
// QVBaseCell hooks, lays the cells out in lines and scrolls them inside a clipped view.
//
// Two ways of holding cells: one cell per item (`totaladd`, the default), all made at once; or a
// reused pool of (lines in view + 1) x cells per line whatever the data length, where only the
// lines that enter the view are given new data while the content scrolls.
//
// Motion: touches arrive through the drag scroll view on the grid's touch widget as Press and
// Drag; a quick release coasts along a quadratic ease-out, the content is held within its
// borders (with an allowance of `changePageDis`) and springs back in 0.15 s, `smoothDrag`
// snaps to pages, and owners move by pages or items with or without animation. Positions are
// the content object's local position inside the clipping panel: a horizontal grid moves left
// (page k starts at x = -(k - 1) x P), a vertical one moves up (page k at y = (k - 1) x P).
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/GridData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVBaseCell;
class QVGridTag;

class QVGridList : public KetravoBehaviour {
public:
    enum class ScrollDirection : int32_t { HORIZONTAL = 0, VERTICAL = 1 };
    enum class DragDirection : int32_t { None = 0, Left = 1, Rgiht = 2, Up = 3, Down = 4 };

    // Settings, set by the owner before init.
    int cellW = 1;
    int cellH = 1;
    int colNum = 1;
    int rowNum = 1;
    ScrollDirection direction = ScrollDirection::HORIZONTAL;
    int changePageDis = 0;
    int m_startX = 10;
    int m_startY = -10;
    int m_riskdis = 0;
    bool smoothDrag = false;
    bool onlyGrid = false;
    bool totaladd = true;
    bool irregularity = false;
    bool canDrag = true;
    bool istitlecell = false;
    std::string cellPrefab;
    engine::Ref<engine::GameObject> cellPrefabObj;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float minMomentum = 0.05f;
    float dampenSpeed = 20.0f;
    float maxMomentum = 60.0f;
    float momentumAmount = 40.0f;
    float Velocity = 0.0f;

    // The select index and move flag of the last SetData.
    int m_firstSelectIndex = 0;
    bool m_firstSelectneedmove = false;

    // Raised once per new cell object, right after the template is copied; the subscriber adds
    // its cell component. With no subscriber (or none that added one) a plain QVBaseCell is added.
    engine::Signal<engine::GameObject*> OnCreateCell;
    // A page move or page jump ended.
    engine::Signal<> OnPageChangeed;
    // After every drag step and every coast step, with the content's local position.
    engine::Signal<engine::Vector3> OnDragGrid;

    // Set-up.
    void init(QVGridList* othergrid = nullptr, QVGridTag* showtag = nullptr);
    void setDampenMove(float dampenSpeed, float maxMomentum, float momentumAmount);
    void UpdateComponentSize(int width, int height);
    // Gives the view the size of `frame`, a widget its page's layout lays for the view's size in
    // another state of the page; none gives back the view the holder's layout gave. Every size the
    // view takes this way stands in the layout.
    void showViewOf(const engine::GameObject* frame);
    void setContainerSize(int width, int height);

    // Data. An absent array (nullopt) clears the cells and stops; an empty one shows nothing.
    void SetData(std::optional<GridDataList> data) { SetData(std::move(data), 0, true, true); }
    void SetData(std::optional<GridDataList> data, int index, bool needmove, bool needchangepos);
    void AddData(const GridData& onedata, bool isfollow = false, const GridDataLess& onSortFun = nullptr);
    void RemoveCellByData(const GridData& onedata);
    void RemoveChildCellByIndex(int index);
    void ReOrderCells(const GridDataLess& onSortFun = nullptr);
    void ClearCells();
    // The current data array; none when absent.
    const GridDataList* getDatas() const { return m_data ? &*m_data : nullptr; }
    void UpdateCellPos();

    // Look-ups.
    QVBaseCell* GetCellById(const GridDataId& id) const;
    QVBaseCell* GetCellByIndex(int index) const;
    // The cells active in the hierarchy that hold data, in pool order.
    std::vector<QVBaseCell*> GetAllCells() const;
    const std::vector<engine::Ref<engine::GameObject>>& getAllCells() const { return m_cells; }
    int getCellsNum() const { return static_cast<int>(m_cells.size()); }
    engine::Vector3 getContainerPos() const;
    engine::Transform* getContainer() const;

    // Touch entry points (from the drag scroll view).
    virtual void Press(bool pressed, float noMoveTime);
    virtual void Drag(engine::Vector2 delta);

    // Page moves.
    void TweentoPage(int page, float durationtime, bool needback, float backtiem, float backvalue);
    void DirectSetPage(int page);
    void DirectToIndex(int index);
    void MoveRelative(float targetpos);
    void Docheckanddobound();
    void ClearInertiaMove(bool isneedreinitpage);
    int CrtPage() const { return m_crtPage; }
    int MaxPage() const { return m_maxPage; }

    // View queries.
    bool getCellIsInView(int index) const;
    bool getCellIsInView(const engine::GameObject* cell) const;
    int getInViewIndex(int index) const;
    bool getIsLeftToEnd() const;
    bool getIsRightToEnd() const;

    // State for owners and tests.
    bool isInit() const { return m_isInit; }
    bool isLoadingPrefab() const { return m_isLoadingPrefab; }
    bool isTweening() const { return m_isTweening; }
    bool isCoasting() const { return m_isintarmove; }
    engine::Vector3 momentum() const { return m_mMomentum; }
    void setMomentum(engine::Vector3 m) { m_mMomentum = m; }
    int maxRow() const { return m_maxRow; }
    int maxCol() const { return m_maxCol; }
    std::array<int, 2> viewRow() const { return m_viewRow; }
    std::array<int, 2> viewCol() const { return m_viewCol; }
    engine::Vector2 tweenTargetPos() const { return m_tweenTargetPos; }
    engine::ui::UIWidget* container() const;
    engine::GameObject* touchcontainer() const { return m_touchcontainer.get(); }
    float uiScale() const { return m_uiScale; }
    // Where the grid's regular placement puts the cell of data index `index` in its content
    // (irregular lists place by their cells' sizes instead).
    engine::Vector3 cellPositionOf(int index) const;
    // What is wrong with the view the layout gave this list, as the list found it on its first
    // set-up (before it placed the view itself): empty when the holder's clip region is where the
    // list shows it (the view's top-left corner at the holder), else a sentence saying what the
    // layout gave and where the list shows it.
    const std::string& layoutViewFault() const { return m_layoutViewFault; }
    // The size of the view the layout gave this list, as the list found it on its first set-up;
    // none where the layout gave it no clip.
    std::optional<engine::Vector2> layoutViewSize() const { return m_layoutViewSize; }
    // The sizes the layout gives the view in the page's other states, as the list took them from
    // their frames (`showViewOf`).
    const std::vector<engine::Vector2>& layoutFrameSizes() const { return m_layoutFrameSizes; }

    void LateUpdate() override;
    void _OnDestroy() override;

private:
    // Set-up and layout.
    void InitUiComponent(QVGridList* othergrid);
    void loadcellPrefab();
    void onCellPrefabLoaded(const std::vector<AssetObject>& objects);
    int getNeedCells() const;
    void CreateCells();
    engine::GameObject* CreateOneCell();
    bool CalcViewCell();
    void InitCellDatas();
    void InitCellPos(bool isfirst, int newadd);
    void UpdateContainerSize();
    void UpdateCellInView(bool isForce);
    void onDataNumsChange();
    void computeCounts();
    void destroyCell(engine::GameObject* go);

    // Motion.
    void OnTouchPress(bool pressed, float noMoveTime);
    void OnDrag(engine::Vector2 delta);
    void startInertiaMove();
    void InertiaMoveUpdate();
    bool checkanddobeyondborderX(float x, bool iswithchangedis);
    bool checkanddobeyondborderY(float y, bool iswithchangedis);
    bool checkanddobound();
    void reinitcurrentpage();
    int LimitX(int page);
    int LimitY(int page);
    int pageLimit(int page);
    void MoveToAlign();
    void DragEndTween(float time, bool needback, float backtiem, float backvalue);
    void stopTween();
    void OnTweenEnd();
    bool getIsLess() const;
    float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) const;

    // Helpers.
    bool isVertical() const { return direction == ScrollDirection::VERTICAL; }
    int pitchW() const { return cellW > 0 ? cellW : 1; }
    int pitchH() const { return cellH > 0 ? cellH : 1; }
    int cols() const { return colNum > 0 ? colNum : 1; }
    int rows() const { return rowNum > 0 ? rowNum : 1; }
    int perLine() const { return isVertical() ? cols() : rows(); }
    // The page length along the axis, never 0.
    float pageLength() const;
    int dataLength() const { return m_data ? static_cast<int>(m_data->size()) : 0; }
    // The cell object and component for data index i (pool or one cell per item); none when absent.
    engine::GameObject* cellObjectFor(int64_t i) const;
    QVBaseCell* cellFor(int i) const;
    static QVBaseCell* cellOf(const engine::GameObject* go);
    engine::Vector3 regularPos(int line, int place) const;
    void placeCell(engine::GameObject* go, engine::Vector3 pos) const;
    void giveData(engine::GameObject* go, int64_t i) const;
    engine::Vector3 position() const;
    void setPosition(engine::Vector3 p) const;
    // The x of a column's left edge in the content, without 32-bit overflow.
    double columnEdge(int64_t column) const;
    float containerW() const;
    float containerH() const;
    void setContentSize(double w, double h);
    void raiseDragGrid();

    std::optional<GridDataList> m_data;
    std::vector<engine::Ref<engine::GameObject>> m_cells;
    engine::Ref<engine::ui::UIWidget> m_container;
    // The content size the grid laid out, and the (bounded) sides it gave the container widget.
    double m_contentW = 0.0;
    double m_contentH = 0.0;
    int m_containerSetW = 0;
    int m_containerSetH = 0;
    engine::Ref<engine::ui::UIPanel> m_panel;
    engine::Ref<engine::GameObject> m_touchcontainer;
    engine::Ref<QVGridTag> m_showtag;
    int m_maxPage = 0;
    int m_crtPage = 0;
    int m_maxRow = 0;
    int m_maxCol = 0;
    std::array<int, 2> m_viewRow{-1, -1};
    std::array<int, 2> m_viewCol{-1, -1};
    int m_lastIndex = 0;
    float m_uiScale = 1.0f;
    bool m_isInit = false;
    bool m_needUpdate = false;
    bool m_isLoadingPrefab = false;
    // The template loaded by name, held while the grid lives.
    AssetObject m_loadedPrefab;
    std::string m_loadedPrefabName;
    // The name whose load gave nothing; SetData does not ask for it again on its own.
    std::string m_failedPrefabName;
    std::string m_layoutViewFault;
    std::optional<engine::Vector2> m_layoutViewSize;
    std::vector<engine::Vector2> m_layoutFrameSizes;

    engine::Vector2 m_tweenTargetPos;
    engine::Vector2 m_dragStartPos;
    bool m_isTweening = false;
    bool m_isintarmove = false;
    engine::Vector3 m_mMomentum;
    float m_dampenTime = 0.0f;
    engine::Vector3 m_dampenStartPos;
    float m_dampenDis = 0.0f;
    engine::Ref<engine::ui::TweenPosition> m_tween;
};

} // namespace kt
