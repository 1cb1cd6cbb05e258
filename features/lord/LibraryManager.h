#pragma once
// The city library: the books the lord has read, the read request and its replies, the can-read
// rule, and the two library windows it registers and keeps while they are open.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
class kvobject;
struct library_error_s2c;
struct library_init_s2c;
struct library_read_success_s2c;
} // namespace qz_net

namespace kt {

class LibraryManager;
class LibraryWnd;
class LibraryInfoWnd;

class LibraryData {
public:
    void initBooks(const std::vector<int32_t>& books) { m_books = books; }
    void addBookData(int32_t bookid) { m_books.push_back(bookid); }
    bool getBookIsRead(int32_t bookid) const;
    const std::vector<int32_t>& books() const { return m_books; }

private:
    std::vector<int32_t> m_books;
};

class LibraryPacket : public ManagerPacket<LibraryManager> {
public:
    explicit LibraryPacket(LibraryManager* mgr);
    void send_library_read_c2s(int32_t bookid, int32_t cardslot);
};

class LibraryManager : public BaseManager<LibraryManager> {
public:
    // The shelf a field scene's library object opens.
    static constexpr int32_t SPECIAL_SHELF = 6;

    LibraryManager();

    bool getBookIsRead(int32_t bookid) const { return m_data.getBookIsRead(bookid); }
    // Previous book read, skill learnt, title rank and price: the first test that fails answers false.
    bool getIsCanRead(int32_t bookid) const;
    void send_library_read_c2s(int32_t bookid, int32_t cardslot) { m_packet.send_library_read_c2s(bookid, cardslot); }
    void openSepecialLibraryInfoWnd();
    void updateWnd(int32_t bookId, const std::vector<qz_net::kvobject>& changeAttr);
    LibraryData& data() { return m_data; }

    void recv_library_init_s2c(const qz_net::library_init_s2c& msg);
    void recv_library_read_success_s2c(const qz_net::library_read_success_s2c& msg);

    engine::Ref<LibraryWnd> p_wnd;
    engine::Ref<LibraryInfoWnd> m_infownd;

private:
    LibraryPacket m_packet;
    LibraryData m_data;
};

} // namespace kt
