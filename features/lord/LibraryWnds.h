#pragma once
// The library's two windows: the room, where five books (one per shelf) fly in and a tap opens a
// shelf; and one shelf, its active and passive books on two tabs, the chosen book's effect,
// price and conditions, and the read button.
#include "defs/LibraryDefine.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/touch/BaseTouchArea.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/AttrValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qz_net {
class kvobject;
}

namespace kt {

class ItemVo;
class LibraryInfoWnd;
class LibraryWnd;
class QVGridList;

class LibraryTouch : public BaseTouchArea {
public:
    void onTouchBegin() override;
    void onTouchEnd() override;
    void onTouchCollider(engine::GameObject* co);
    void onClickCollider(engine::GameObject* go);

    engine::Ref<LibraryWnd> m_wnd;
    std::vector<engine::Ref<engine::GameObject>> m_books;
    engine::Ref<engine::GameObject> m_touchGo;
    int32_t m_index = -1;
};

class LibraryWnd : public BaseWnd {
public:
    static constexpr int32_t BOOK_NUM = 5;

    void onLoadFin() override;
    void initWnd();
    void initTop();
    void setBookBgShow(int32_t bookIndex);
    void openBook(int32_t bookIndex);
    void onCloseWnd();
    // The books' fly-in; touch is enabled once it has ended.
    void startShow();
    void onShowEnd();

    std::array<engine::Ref<engine::GameObject>, BOOK_NUM> m_books;
    std::array<engine::Ref<engine::ui::UILabel>, BOOK_NUM> m_bookNames;
    std::array<engine::Ref<engine::GameObject>, BOOK_NUM> m_bookHighlights;
    engine::Ref<LibraryTouch> m_touch;
    // The title bar's close button, the window's own.
    engine::Ref<engine::GameObject> m_closeBtn;
    bool m_isShowEnd = false;
};

class LibraryCell : public QVBaseCell {
public:
    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_bookid); }
    void OnCellClick() override;
    void updateUI();
    void setSelected(bool isselect);
    void setTagVisible(bool visible);

    int32_t m_bookid = 0;
    bool is_init = false;
    engine::Ref<LibraryInfoWnd> p_parent;

private:
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::GameObject> m_readTag;
    engine::Ref<engine::GameObject> m_selectSp;
    engine::Ref<engine::ui::UISprite> m_bookSp;
    engine::Ref<engine::ui::UISprite> m_tagSp;
};

class LibraryInfoWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t AUTO_TAG = static_cast<int32_t>(LibraryDefine::LIBRARY_BOOK_TAG_TYPE::ACTIVE);
    static constexpr int32_t BEAUTO_TAG = static_cast<int32_t>(LibraryDefine::LIBRARY_BOOK_TAG_TYPE::BEACTIVE);
    using ConditionState = int32_t; // a LibraryDefine::LIBRARY_CONDITION_STATE

    void onLoadFin() override;
    void _OnDestroy() override;

    void setData(int32_t graduate);
    void onSelectTab(int32_t index);
    void initBooksData();
    void onCellClick(LibraryCell* cell);
    void updateLeftPanel(int32_t bookid);
    void setConditionColor(int32_t bookid);
    void onReadBook();
    void onPressCloseWnd();
    void updateRight(int32_t bookId, const std::vector<qz_net::kvobject>& changeattr);
    engine::GameObject* getGuideWidget(int32_t bookId);
    // The reading card for a book: by its shelf, a normal card first for a credit price.
    static std::shared_ptr<ItemVo> getCard(int32_t bookId);
    // The card detail types of a shelf (normal, super); none for a shelf without cards.
    static std::optional<std::pair<int32_t, int32_t>> cardTypes(int32_t shelf);

    int32_t m_selectgraduate = 0;
    int32_t m_currentTab = AUTO_TAG;
    int32_t p_selectBookId = 0;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_cellTmpl;
    std::array<engine::Ref<engine::GameObject>, 2> m_tabs;
    engine::Ref<engine::GameObject> m_readBtn;
    engine::Ref<engine::GameObject> m_readMark;
    engine::Ref<engine::GameObject> m_leftPanel;
    engine::Ref<engine::GameObject> m_emptyLb;

private:
    void drawWhenReady() override;
    void onCreditChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    void onFushiChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);
    LibraryCell* cellOf(int32_t bookId) const;

    bool m_listening = false;
    engine::Connections m_subs;
};

} // namespace kt
