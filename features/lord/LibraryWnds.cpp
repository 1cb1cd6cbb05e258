/*
 * Draws the room and the shelf window and turns taps into read requests. In the room, LibraryTouch
 * finds the touched book and passes its index to LibraryWnd, which opens the shelf numbered one
 * higher. The shelf window filters the book table by shelf and tab, fills a grid of LibraryCell
 * and shows the selected book on the left. Cells and window share p_selectBookId, while the read
 * state comes from LibraryManager. Reading goes through the card window when a card is found and
 * straight to the server otherwise, and the reply comes back through updateRight.
 */
#include "features/lord/LibraryWnds.h"

#include "core/lang/GameLanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CollegeDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/ItemDefine.h"
#include "defs/LibraryDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/SkillManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "protocol/kvobject.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"
#include "world/model/UIModelShow.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
namespace eui = engine::ui;
using A = AttrKeyDefine;

namespace {

constexpr int32_t READ = static_cast<int32_t>(LibraryDefine::LIBRARY_CONDITION_STATE::HAD_GET);
constexpr int32_t MET = static_cast<int32_t>(LibraryDefine::LIBRARY_CONDITION_STATE::HAD_FINISH);
constexpr int32_t NOT_MET = static_cast<int32_t>(LibraryDefine::LIBRARY_CONDITION_STATE::UN_FINISH);

const Proto::library_protoItem* bookRow(int32_t id) {
    const auto* r = Proto::findRow<Proto::library_proto>(id);
    return r;
}

// Only NOT_MET gives red; MET and READ share the green, so a book already read shows all its
// conditions in green. The channels are written as parts of 255 because Color takes them from 0 to
// 1.
void colour(eui::UILabel* l, int32_t state) {
    if (l) {
        l->setColor(state == NOT_MET ? engine::Color(193 / 255.0f, 27 / 255.0f, 27 / 255.0f, 1)
                                     : engine::Color(0, 86 / 255.0f, 32 / 255.0f, 1));
    }
}

} // namespace

// ---------------------------------------------------------------- room

void LibraryTouch::onTouchBegin() {
    // Clearing the last touch first means that a touch which meets no book leaves m_touchGo empty,
    // and onTouchEnd then opens nothing.
    m_touchGo.reset();
    m_index = -1;
    engine::Camera* cam = Global::use<CameraManager>().GetUIRootCamera();
    const auto* ui = cam ? cam->gameObject()->GetComponent<eui::UICamera>() : nullptr;
    if (!ui) {
        return;
    }
    // The interface camera is orthographic: its ray through the touch point runs straight into
    // the screen, so it meets the book whose collider holds that point. The area itself lies over
    // the books (it takes their touches), so the books are asked, not the nearest collider.
    const engine::Vector3 at = ui->screenToWorldPoint(m_touchScreenPos);
    for (const auto& book : m_books) {
        const auto* collider = book ? book->GetComponent<eui::BoxCollider>() : nullptr;
        if (collider && collider->isActive() && collider->containsWorldPoint(at)) {
            onTouchCollider(book.get());
            return;
        }
    }
}

// Turns the object into its place in m_books, which is also the index of its highlight in the
// window. An object that is not in the list leaves m_index at -1 and m_touchGo unset, so nothing
// lights up.
void LibraryTouch::onTouchCollider(GameObject* co) {
    m_index = -1;
    for (size_t i = 0; i < m_books.size(); ++i) {
        if (m_books[i].get() == co) {
            m_index = static_cast<int32_t>(i);
        }
    }
    if (m_index >= 0) {
        m_touchGo = co;
        if (m_wnd) {
            m_wnd->setBookBgShow(m_index);
        }
    }
}

void LibraryTouch::onTouchEnd() {
    // The book the touch began on opens, wherever the finger went.
    if (m_touchGo) {
        onClickCollider(m_touchGo.get());
    }
}

void LibraryTouch::onClickCollider(GameObject*) {
    widget::playSound(SoundDefine::CLICKSOUND);
    if (m_wnd) {
        // No book has index -1, so this turns every highlight off before the shelf opens.
        m_wnd->setBookBgShow(-1);
        m_wnd->openBook(m_index);
    }
}

// The library's shelves, one book each.
const TextFamily BOOK_NAMES{"LIBRARY_BOOKNAME_", 1, LibraryWnd::BOOK_NUM};

void LibraryWnd::onLoadFin() {
    GameObject* go = gameObject();
    // The arrays count from 0 while the child names and text keys count from 1: n = 2 finds Book3,
    // stores it at index 2 and asks for key 3. A missing book leaves an empty reference in its
    // slot, and the later loops allow for that.
    for (int32_t n = 0; n < BOOK_NUM; ++n) {
        GameObject* book = go->findChild("Book" + std::to_string(n + 1));
        m_books[static_cast<size_t>(n)] = book;
        m_bookNames[static_cast<size_t>(n)] = lord::at<eui::UILabel>(book, "nameLb");
        m_bookHighlights[static_cast<size_t>(n)] = book ? book->findChild("lightsp") : nullptr;
        lord::setLan(m_bookNames[static_cast<size_t>(n)].get(), BOOK_NAMES.key(n + 1));
        widget::show(m_bookHighlights[static_cast<size_t>(n)].get(), false);
    }
    if (GameObject* area = go->findChild("TouchArea")) {
        m_touch = area->GetOrAddComponent<LibraryTouch>();
        m_touch->m_wnd = this;
        // Empty references are copied too, so an index found by the touch area names the same book
        // in the window's own arrays.
        for (const auto& b : m_books) {
            m_touch->m_books.push_back(b);
        }
    }
    if (GameObject* view = go->findChild("fashi/modelview")) {
        auto* rotate = view->GetOrAddComponent<RotateModel>();
        rotate->p_needInitAction = false;
        rotate->setData(GameValueDefine::MODEL_ID_LIBRARY_MODEL, nullptr, 0, nullptr, 0);
        rotate->setModelPosition({-0.01f, -1.4f, 5.49f});
    }
    m_closeBtn = lord::showResources(go, ResourceTypeDefine::FUSHI, ResourceTypeDefine::CREDIT, 0);
    lord::setLan(lord::at<eui::UILabel>(go, "titleLb"), "CITY_MAIN_BUILDING_tushuguan");
    widget::setText(lord::at<eui::UILabel>(go, "top/captionLb"),
                    lord::lan("Common_Title_Str") + lord::lan("Common_ChineseMaohao_STR"));
    initWnd();
}

// Touches are ignored and the names hidden before startShow, because onShowEnd undoes both. With
// the order reversed, a room without books would end its show at once and then be locked again
// here.
void LibraryWnd::initWnd() {
    widget::onRelease(m_closeBtn.get(), this, [](LibraryWnd& s) { s.onCloseWnd(); });
    if (m_touch) {
        m_touch->setTouchIgnor(true);
    }
    for (auto& l : m_bookNames) {
        widget::show(l, false);
    }
    initTop();
    lord::guideHideCurrent();
    startShow();
    Global::use<PopWindowManager>().hide(WndNameDefine::MAINTOWERWND_WND_NAME, {});
}

// A rank without a row gives an empty name, while the sprite name is still built from the number:
// rank 3 gives TITLE_PATH followed by 3.
void LibraryWnd::initTop() {
    const int32_t rank = Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_TITLE);
    const auto* row = Proto::findRow<Proto::title_contrast_proto>(rank, Proto::mayLack);
    widget::setText(lord::at<eui::UILabel>(gameObject(), "top/titleLb"), row ? row->name.str() : std::string());
    widget::setSprite(lord::at<eui::UISprite>(gameObject(), "top/titlesp"),
                      std::string(CollegeDefine::TITLE_PATH) + std::to_string(rank));
}

void LibraryWnd::startShow() {
    auto self = engine::Ref<LibraryWnd>(this);
    if (GameObject* figure = gameObject()->findChild("fashi")) {
        // The position from the layout is the resting place. The figure starts 800 units to its
        // left and the books 800 to their right, so they come in from opposite sides.
        const auto end = figure->transform()->localPosition();
        UIUtils::addpositionTween(figure, end + engine::Vector3{-800, 0, 0}, end, 0, 0.0f, UIUtils::Method::EaseOut,
                                  0.5f);
    }
    eui::TweenScale* last = nullptr;
    for (int32_t j = 0; j < BOOK_NUM; ++j) {
        GameObject* book = m_books[static_cast<size_t>(j)].get();
        if (!book) {
            continue;
        }
        // Each book starts a tenth of a second after the one before: index 0 waits 0.5 seconds and
        // index 4 waits 0.9. The delay follows the index, so a missing book leaves a gap in the
        // rhythm.
        const float delay = 0.5f + 0.1f * static_cast<float>(j);
        const auto end = book->transform()->localPosition();
        UIUtils::addpositionTween(book, end + engine::Vector3{800, 0, 0}, end, 0, delay, UIUtils::Method::EaseOut,
                                  0.5f);
        // After the loop this holds the tween of the last book present, the one with the longest
        // delay, so its end can stand for the end of the whole show.
        last = UIUtils::addScaleTween(book, 0, 0.5f, delay, 1.4f, 1.0f, UIUtils::Method::EaseOut);
    }
    if (last) {
        last->setOnFinished([self] {
            if (self) {
                self->onShowEnd();
            }
        });
    } else {
        // With no book there is no tween to wait for, and the room would keep ignoring touches if
        // the end were not called directly.
        onShowEnd();
    }
}

void LibraryWnd::onShowEnd() {
    m_isShowEnd = true;
    if (m_touch) {
        m_touch->setTouchIgnor(false);
    }
    for (auto& l : m_bookNames) {
        widget::show(l, true);
    }
    lord::guideNext();
}

void LibraryWnd::setBookBgShow(int32_t bookIndex) {
    for (int32_t i = 0; i < BOOK_NUM; ++i) {
        widget::show(m_bookHighlights[static_cast<size_t>(i)].get(), i == bookIndex);
    }
}

// The room's index becomes a shelf number: index 0 opens shelf 1 and index 4 opens shelf 5. The -1
// of a touch without a book is dropped.
void LibraryWnd::openBook(int32_t bookIndex) {
    if (bookIndex >= 0) {
        Global::use<PopWindowManager>().open(WndNameDefine::LIBRARY_ONE_WND_NAME, {bookIndex + 1});
    }
}

void LibraryWnd::onCloseWnd() {
    closeWindow(WndNameDefine::LIBRARY_WND_NAME);
    lord::guideNext();
}

// ---------------------------------------------------------------- shelf cell

void LibraryCell::_Awake() {
    GameObject* go = gameObject();
    m_nameLb = lord::at<eui::UILabel>(go, "nameLb");
    m_readTag = go->findChild("readTag");
    m_selectSp = go->findChild("selectSp");
    m_bookSp = lord::at<eui::UISprite>(go, "iconbgsp/bookSp");
    m_tagSp = lord::at<eui::UISprite>(go, "iconbgsp/tagSp");
    // The icon button drags the list; its tap selects the book.
    widget::onRowClick(go->findChild("iconbgsp"), this, [](LibraryCell& s) {
        // The parent is looked up at the tap and not when the handler is set, since the window
        // assigns p_parent to the cell from outside, once the component exists.
        if (s.p_parent) {
            s.p_parent->onCellClick(&s);
            lord::guideNext();
        }
    });
    // _Awake and SetData work in either order. If the id came first, SetData only stored it and
    // the cell is drawn here; if not, m_bookid is still 0 and the later SetData draws it.
    is_init = true;
    if (m_bookid != 0) {
        updateUI();
    }
}

void LibraryCell::SetData(const GridData& data) {
    m_bookid = static_cast<int32_t>(data.asNumber().value_or(0));
    if (is_init) {
        updateUI();
    }
}

void LibraryCell::OnCellClick() {
    if (p_parent) {
        p_parent->onCellClick(this);
    }
}

// The read tag and the selection are worked out afresh along with the texts, so a cell that is
// given another book keeps no mark of the former one. An id without a row blanks the name and
// sprites.
void LibraryCell::updateUI() {
    const auto* row = bookRow(m_bookid);
    widget::setText(m_nameLb.get(), row ? row->name.str() : std::string());
    widget::setSprite(m_bookSp.get(), row ? row->icon.str() : std::string());
    widget::setSprite(m_tagSp.get(), row ? row->tagicoon.str() : std::string());
    setTagVisible(Global::use<LibraryManager>().getBookIsRead(m_bookid));
    setSelected(p_parent && p_parent->p_selectBookId == m_bookid);
}

void LibraryCell::setSelected(bool isselect) {
    widget::show(m_selectSp.get(), isselect);
}

void LibraryCell::setTagVisible(bool visible) {
    widget::show(m_readTag.get(), visible);
}

// ---------------------------------------------------------------- shelf

void LibraryInfoWnd::onLoadFin() {
    GameObject* go = gameObject();
    m_readBtn = go->findChild("left/readBtn");
    m_readMark = go->findChild("left/readMark");
    m_leftPanel = go->findChild("left");
    m_emptyLb = go->findChild("right/emptyLb");
    m_tabs = {go->findChild("right/tabs/autoBtn"), go->findChild("right/tabs/beautoBtn")};
    widget::show(m_readMark.get(), false);
    m_cellTmpl = go->findChild("LibraryCell");
    widget::show(m_cellTmpl.get(), false);
    // Comes last because drawWhenReady uses the widgets and the cell template gathered above. It
    // also needs the shelf number, which setData stores before it calls dataCame.
    templateCame();
}

void LibraryInfoWnd::setData(int32_t graduate) {
    m_selectgraduate = graduate;
    dataCame();
}

void LibraryInfoWnd::drawWhenReady() {
    GameObject* go = gameObject();
    lord::setLan(lord::at<eui::UILabel>(go, "left/effectCaption"), "Common_Attr_Str");
    lord::setLan(lord::at<eui::UILabel>(go, "left/titleCaption"), "LIBRARY_LANGUAGE_NEED_GRADUATE_STR");
    lord::setLan(lord::at<eui::UILabel>(go, "left/preCaption"), "LIBRARY_LANGUAGE_NEED_BOOK_STR");
    lord::setLan(lord::at<eui::UILabel>(m_tabs[0].get(), "btnLb"), "LIBRARY_LANGUAGE_AUTOBTN_STR");
    lord::setLan(lord::at<eui::UILabel>(m_tabs[1].get(), "btnLb"), "LIBRARY_LANGUAGE_BEAUTOBTN_STR");
    lord::setLan(lord::at<eui::UILabel>(m_readMark.get(), "lb"), "LIBRARY_LANGUAGE_BTN_IS_READED");
    const std::string colon = lord::lan("Common_EnglishMaohao_STR");
    widget::setText(lord::at<eui::UILabel>(go, "top/fushiCaption"),
                    ItemUtil::getItemName(ResourceTypeDefine::FUSHI) + colon);
    widget::setText(lord::at<eui::UILabel>(go, "top/creditCaption"),
                    ItemUtil::getItemName(ResourceTypeDefine::CREDIT) + colon);
    for (int32_t i = 0; i < 2; ++i) {
        // The tab's index is passed on as the tag type that initBooksData compares with tagtype,
        // so the order of m_tabs has to follow the values of AUTO_TAG and BEAUTO_TAG.
        widget::onClick(m_tabs[static_cast<size_t>(i)].get(), this, [i](LibraryInfoWnd& s) { s.onSelectTab(i); });
    }
    widget::onClick(m_readBtn.get(), this, [](LibraryInfoWnd& s) { s.onReadBook(); });
    widget::onRelease(go->findChild("closeBtn"), this, [](LibraryInfoWnd& s) { s.onPressCloseWnd(); });
    // The flag keeps a second draw from registering the two listeners again, and it tells
    // _OnDestroy whether there is anything to take back.
    if (!m_listening) {
        m_listening = true;
        Global::use<MainCharManager>().registerPropertyFunc(
            A::ATTR_SELF_CREDIT, World::AttrListener::of(this, &LibraryInfoWnd::onCreditChange));
        Global::use<MainCharManager>().registerPropertyFunc(
            A::ATTR_SELF_FUSHI, World::AttrListener::of(this, &LibraryInfoWnd::onFushiChange));
    }
    // The grid is built once and later draws only give it new data. In its single column the start
    // of -55 is half the cell height of 110.
    if (!m_grid) {
        auto self = engine::Ref<LibraryInfoWnd>(this);
        GridShape shape;
        shape.cols = 1;
        shape.cellW = 300;
        shape.cellH = 110;
        shape.startX = 0;
        shape.startY = -55;
        m_grid = makeVerticalGrid(go->findChild("right/contentview/content"), shape, m_cellTmpl.get(),
                                  [self](GameObject* cellGo) {
                                      if (self && cellGo) {
                                          // Without its parent a cell could neither report a tap
                                          // nor tell whether it is the selected book.
                                          cellGo->GetOrAddComponent<LibraryCell>()->p_parent = self.get();
                                      }
                                  });
    }
    // The listeners report changes only from now on, so the present amounts are written once by
    // hand.
    widget::setText(lord::at<eui::UILabel>(go, "top/creditLb"),
                    std::to_string(Global::use<MainCharManager>().getAttrValueInt64(A::ATTR_SELF_CREDIT)));
    widget::setText(lord::at<eui::UILabel>(go, "top/fushiLb"),
                    std::to_string(Global::use<MainCharManager>().getAttrValueInt64(A::ATTR_SELF_FUSHI)));
    // Must follow the building of the grid: selecting a tab loads its books, and initBooksData
    // skips a grid that does not exist yet.
    onSelectTab(AUTO_TAG);
}

void LibraryInfoWnd::onCreditChange(int32_t, const World::AttrValue&, const World::AttrValue& n) {
    widget::setText(lord::at<eui::UILabel>(gameObject(), "top/creditLb"), n.toString());
}

void LibraryInfoWnd::onFushiChange(int32_t, const World::AttrValue&, const World::AttrValue& n) {
    widget::setText(lord::at<eui::UILabel>(gameObject(), "top/fushiLb"), n.toString());
}

void LibraryInfoWnd::_OnDestroy() {
    // A window destroyed before its first draw never registered, so there is nothing to remove.
    // Otherwise the keys and methods must be the same pairs that drawWhenReady registered.
    if (m_listening) {
        lord::unregisterPlayerAttr(A::ATTR_SELF_CREDIT, World::AttrListener::of(this, &LibraryInfoWnd::onCreditChange));
        lord::unregisterPlayerAttr(A::ATTR_SELF_FUSHI, World::AttrListener::of(this, &LibraryInfoWnd::onFushiChange));
        m_listening = false;
    }
    BaseWnd::_OnDestroy();
}

void LibraryInfoWnd::onSelectTab(int32_t index) {
    m_currentTab = index;
    for (int32_t i = 0; i < 2; ++i) {
        GameObject* tab = m_tabs[static_cast<size_t>(i)].get();
        const bool on = i == index;
        widget::setSprite(lord::at<eui::UISprite>(tab, "bg"),
                          std::string(on ? LibraryDefine::ACTIVE_SELECT_ICON : LibraryDefine::ACTIVE_NORMAL_ICON));
        if (auto* lb = lord::at<eui::UILabel>(tab, "btnLb")) {
            lb->setColor(on ? engine::Color(1, 203 / 255.0f, 58 / 255.0f, 1)
                            : engine::Color(140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1));
        }
    }
    initBooksData();
    if (index == BEAUTO_TAG) {
        lord::guideNext();
    }
}

void LibraryInfoWnd::initBooksData() {
    std::vector<const Proto::library_protoItem*> books;
    for (const auto& row : Proto::library_proto::Instance().table()) {
        if (row.book_race == m_selectgraduate && row.tagtype == m_currentTab) {
            books.push_back(&row);
        }
    }
    // Books with an equal order value keep their order from the table, because the sort is stable.
    std::stable_sort(books.begin(), books.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    GridDataList data;
    for (const auto* b : books) {
        // A row whose id yields no number is left out of the list, so the emptiness tests below
        // look at data and not at books.
        if (const auto id = Proto::decimalRowId<Proto::library_proto>(b->id)) {
            data.emplace_back(*id);
        }
    }
    // Cleared before the grid gets its data, so that cells drawn during SetData do not compare
    // themselves with the former tab's book. On an empty tab it stays 0, which makes onReadBook do
    // nothing.
    p_selectBookId = 0;
    if (m_grid) {
        m_grid->SetData(data, 0, false, false);
    }
    widget::show(m_emptyLb.get(), data.empty());
    widget::show(m_leftPanel.get(), !data.empty());
    if (!data.empty()) {
        if (LibraryCell* first = cellOf(static_cast<int32_t>(data.front().asNumber().value_or(0)))) {
            onCellClick(first);
        } else {
            // When the grid has no cell for the first book yet, the id is stored all the same; the
            // cell finds itself selected when updateUI draws it.
            p_selectBookId = static_cast<int32_t>(data.front().asNumber().value_or(0));
            updateLeftPanel(p_selectBookId);
        }
    }
}

// The result is null without a grid, when the grid gives no cell for the id, or when the cell is
// of another type, so callers have to test it.
LibraryCell* LibraryInfoWnd::cellOf(int32_t bookId) const {
    return m_grid ? dynamic_cast<LibraryCell*>(m_grid->GetCellById(GridDataId(int64_t{bookId}))) : nullptr;
}

void LibraryInfoWnd::onCellClick(LibraryCell* cell) {
    if (!cell) {
        return;
    }
    // The old mark goes before the new one is set, so a tap on the book already selected leaves it
    // marked. The former book may have no cell, and then there is nothing to clear.
    if (LibraryCell* prev = cellOf(p_selectBookId)) {
        prev->setSelected(false);
    }
    cell->setSelected(true);
    p_selectBookId = cell->m_bookid;
    updateLeftPanel(p_selectBookId);
}

void LibraryInfoWnd::updateLeftPanel(int32_t bookid) {
    const auto* row = bookRow(bookid);
    // An unknown id leaves the panel as it was.
    if (!row) {
        return;
    }
    GameObject* left = m_leftPanel.get();
    widget::setText(lord::at<eui::UILabel>(left, "nameLb"), row->name.str());
    widget::setSprite(lord::at<eui::UISprite>(left, "bookSp"), row->icon.str());
    widget::setSprite(lord::at<eui::UISprite>(left, "tagSp"), row->tagicoon.str());
    widget::setText(lord::at<eui::UILabel>(left, "effectLb"), row->introduce.str());
    const auto* res = Proto::findRow<Proto::res_type_proto>(row->costtype, Proto::mayLack);
    const std::string des = res ? res->des.str() : std::string();
    widget::setText(lord::at<eui::UILabel>(left, "priceCaption"),
                    GameLanguageManager::Instance().isArabic() ? " :" + des : des + "：");
    widget::setSprite(lord::at<eui::UISprite>(left, "priceIcon"), res ? res->smallicon.str() : std::string());
    widget::setText(lord::at<eui::UILabel>(left, "priceLb"), std::to_string(row->costnum));
    const auto* title = Proto::findRow<Proto::title_contrast_proto>(row->educationId, Proto::mayLack);
    widget::setText(lord::at<eui::UILabel>(left, "titleLb"), title ? title->name.str() : std::string());
    // This text stays when preId is 0. Otherwise the earlier book's name replaces it, or an empty
    // text if that book has no row.
    std::string pre = lord::lan("LIBRARY_NOT_HAVE_PRE_BOOK");
    if (row->preId != 0) {
        const auto* p = bookRow(row->preId);
        pre = p ? p->name.str() : std::string();
    }
    widget::setText(lord::at<eui::UILabel>(left, "preLb"), pre);
    const bool read = Global::use<LibraryManager>().getBookIsRead(bookid);
    widget::show(m_readBtn.get(), !read);
    widget::show(m_readMark.get(), read);
    if (!read) {
        lord::setLan(lord::at<eui::UILabel>(m_readBtn.get(), "btnLb"), "LIBRARY_LANGUAGE_BTN_IS_UNREADED");
        if (auto* btn = m_readBtn ? m_readBtn->GetComponent<eui::UIButton>() : nullptr) {
            btn->setIsEnabled(true);
        }
    }
    setConditionColor(bookid);
}

void LibraryInfoWnd::setConditionColor(int32_t bookid) {
    const auto* row = bookRow(bookid);
    if (!row) {
        return;
    }
    GameObject* left = m_leftPanel.get();
    // READ is the starting value for all three, so a book already read skips the tests and keeps
    // its green even if the player could no longer pay for it.
    int32_t price = READ;
    int32_t title = READ;
    int32_t pre = READ;
    if (!Global::use<LibraryManager>().getBookIsRead(bookid)) {
        // Having exactly the price is enough: 100 against a costnum of 100 is MET, and 99 is
        // NOT_MET.
        price = lord::playerResource(row->costtype) < row->costnum ? NOT_MET : MET;
        title = Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_TITLE) < row->educationId ? NOT_MET : MET;
        // The or binds tighter than the question mark, so MET is chosen if there is no earlier
        // book or if it has been read.
        pre = row->preId == 0 || Global::use<LibraryManager>().getBookIsRead(row->preId) ? MET : NOT_MET;
    }
    colour(lord::at<eui::UILabel>(left, "priceLb"), price);
    colour(lord::at<eui::UILabel>(left, "titleLb"), title);
    colour(lord::at<eui::UILabel>(left, "preLb"), pre);
}

std::optional<std::pair<int32_t, int32_t>> LibraryInfoWnd::cardTypes(int32_t shelf) {
    switch (shelf) {
    case 1:
        return std::pair{31, 41};
    case 2:
        return std::pair{32, 42};
    case 3:
        return std::pair{33, 43};
    case 4:
        return std::pair{34, 44};
    case 5:
        return std::pair{45, 45};
    default:
        return std::nullopt;
    }
}

// The shelf picks the pair of card types and the price picks where to start. On shelf 3 a credit
// price looks for type 33 and then 43, while another price looks for 43 alone. The first item
// found is taken, and the result is null for an unknown book, a shelf outside 1 to 5, or when no
// card is held.
std::shared_ptr<ItemVo> LibraryInfoWnd::getCard(int32_t bookId) {
    const auto* row = bookRow(bookId);
    auto types = row ? cardTypes(row->book_race) : std::nullopt;
    if (!types) {
        return nullptr;
    }
    if (row->costtype == ResourceTypeDefine::CREDIT) {
        auto normal = lord::costItems(types->first);
        if (!normal.empty()) {
            return normal.front();
        }
    }
    auto super = lord::costItems(types->second);
    return super.empty() ? nullptr : super.front();
}

void LibraryInfoWnd::onReadBook() {
    if (p_selectBookId == 0) {
        return;
    }
    const int32_t book = p_selectBookId;
    const auto* row = bookRow(book);
    if (!row) {
        return;
    }
    auto card = getCard(book);
    // The rank is tested ahead of both ways of reading, and failing it also stops the guide.
    if (Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_TITLE) < row->educationId) {
        lord::flyTipKey("COLLEGE_LANGUAGE_CONDITION_GRADE_TIPS");
        lord::guideStop();
        return;
    }
    if (!card) {
        // Without a card the request goes out at once with card slot 0. That is the path for shelf
        // 6, which has no card types.
        Global::use<LibraryManager>().send_library_read_c2s(book, 0);
        return;
    }
    if (row->magicId != 0) {
        const int64_t lordId = lord::lordHeroId();
        if (lordId == 0 || !Global::use<SkillManager>().IsLearnSkill(lordId, row->magicId)) {
            lord::flyTipKey("Error_10524");
            return;
        }
    }
    // Nothing is sent from here when there is a card; the card window receives the source, the
    // card and the book id.
    Global::use<PopWindowManager>().open(WndNameDefine::ITEM_CARD_USE_WND,
                                         {static_cast<int32_t>(ItemDefine::ITEM_CARD_FROM_TYPE::LIBRARY), card, book});
}

void LibraryInfoWnd::onPressCloseWnd() {
    closeWindow(WndNameDefine::LIBRARY_ONE_WND_NAME);
    lord::guideNext();
}

// Runs once the manager has recorded the book, so setConditionColor finds it read and turns its
// conditions green. Changed attributes without a number are passed over, and the tag is set only
// if the book has a cell in the grid.
void LibraryInfoWnd::updateRight(int32_t bookId, const std::vector<qz_net::kvobject>& changeattr) {
    for (const auto& kv : changeattr) {
        if (auto v = lord::kvNumber(kv)) {
            Global::use<FlyWordManager>().showAttrTips(static_cast<int32_t>(kv.key), *v, 0, 0, true);
        }
    }
    widget::show(m_readBtn.get(), false);
    widget::show(m_readMark.get(), true);
    if (LibraryCell* cell = cellOf(bookId)) {
        cell->setTagVisible(true);
    }
    setConditionColor(bookId);
    widget::playSound(SoundDefine::EQUIP_ENCHANCE_SUCCESE);
}

GameObject* LibraryInfoWnd::getGuideWidget(int32_t bookId) {
    const GridDataList* data = m_grid ? m_grid->getDatas() : nullptr;
    if (!data) {
        return nullptr;
    }
    for (size_t i = 0; i < data->size(); ++i) {
        if ((*data)[i].asNumber().value_or(0) == bookId) {
            // The list is moved to the book before its cell is asked for, since a book out of view
            // may have no cell. The widget returned is the icon that takes the tap and moves the
            // guide on; it is null if there is still no cell.
            m_grid->DirectToIndex(static_cast<int>(i));
            LibraryCell* cell = cellOf(bookId);
            return cell ? cell->gameObject()->findChild("iconbgsp") : nullptr;
        }
    }
    return nullptr;
}

} // namespace kt
