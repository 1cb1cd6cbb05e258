/*
 * Keeps the ids of the read books in step with the server and answers whether a book can be read.
 * The packet member subscribes the manager's two receive methods and sends read requests, and the
 * constructor ties both windows to the references the manager keeps. A successful read goes into
 * the data first and then to the open shelf window.
 */
#include "features/lord/LibraryManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "features/heroes/SkillManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "protocol/lord_profile.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

bool LibraryData::getBookIsRead(int32_t bookid) const {
    return std::find(m_books.begin(), m_books.end(), bookid) != m_books.end();
}

LibraryPacket::LibraryPacket(LibraryManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::library_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &LibraryManager::recv_library_init_s2c);
    m_subs += d->on(m_mgr, &LibraryManager::recv_library_read_success_s2c);
}

void LibraryPacket::send_library_read_c2s(int32_t bookid, int32_t cardslot) {
    sendRequest(qz_net::library_read_c2s(bookid, cardslot));
}

LibraryManager::LibraryManager() : m_packet(this) {
    WindowCalls<LibraryWnd> room;
    registerWindow<LibraryWnd>(WndNameDefine::LIBRARY_WND_NAME, WindowLayer::Wnd, &LibraryManager::p_wnd,
                               std::move(room));
    WindowCalls<LibraryInfoWnd> shelf;
    // The first open argument is the shelf number that initBooksData later matches against
    // book_race.
    shelf.opened = [](LibraryInfoWnd& wnd, const Args& list) { wnd.setData(argAt<int32_t>(list, 0, 0)); };
    registerWindow<LibraryInfoWnd>(WndNameDefine::LIBRARY_ONE_WND_NAME, WindowLayer::Wnd, &LibraryManager::m_infownd,
                                   std::move(shelf));
}

bool LibraryManager::getIsCanRead(int32_t bookid) const {
    const auto* book = Proto::findRow<Proto::library_proto>(bookid);
    if (!book) {
        return false;
    }
    // A preId of 0 means that no earlier book is needed.
    if (book->preId != 0 && !getBookIsRead(book->preId)) {
        return false;
    }
    if (book->magicId != 0) {
        // A lord id of 0 counts as not having learnt the skill, so the skill manager is not asked.
        const int64_t lordId = lord::lordHeroId();
        if (lordId == 0 || !Global::use<SkillManager>().IsLearnSkill(lordId, book->magicId)) {
            return false;
        }
    }
    // An equal rank passes: with educationId 4, rank 3 fails and rank 4 goes on to the price.
    if (Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE) < book->educationId) {
        return false;
    }
    return lord::playerResource(book->costtype) >= book->costnum;
}

void LibraryManager::openSepecialLibraryInfoWnd() {
    Global::use<PopWindowManager>().open(WndNameDefine::LIBRARY_ONE_WND_NAME, {SPECIAL_SHELF});
}

void LibraryManager::updateWnd(int32_t bookId, const std::vector<qz_net::kvobject>& changeAttr) {
    if (m_infownd) {
        m_infownd->updateRight(bookId, changeAttr);
    }
}

void LibraryManager::recv_library_init_s2c(const qz_net::library_init_s2c& msg) {
    m_data.initBooks(msg.bookids);
}

void LibraryManager::recv_library_read_success_s2c(const qz_net::library_read_success_s2c& msg) {
    // The book must be recorded before updateWnd, because the window asks getBookIsRead again when
    // it recolours the conditions.
    m_data.addBookData(msg.bookid);
    updateWnd(msg.bookid, msg.change_attrs);
    Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CARD_USE_WND, {});
    lord::guideNext();
}

} // namespace kt
