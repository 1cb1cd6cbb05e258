#pragma once
// An ordered list of callbacks, as the toolkit's click, change, submit and finish lists are:
// handlers can be added (keeping those already there), removed by the id they were given, or set
// as the only one. Running the list never lets an exception out; each failure is reported and the
// next handler still runs. Handlers added while the list runs wait for the next run; a one-shot
// handler is dropped after its run.
#include <cstdint>
#include <functional>
#include <vector>

namespace kt::engine::ui {

class CallbackList {
public:
    using Fn = std::function<void()>;

    // Appends a handler and returns its id (never 0).
    int add(Fn fn, bool oneShot = false);
    // Removes every handler and adds this one.
    int set(Fn fn, bool oneShot = false);
    bool remove(int id);
    void clear();
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    bool contains(int id) const;

    // Runs the handlers present when the call starts, in order; `where` names the list in reports.
    void execute(const char* where = "callback");

private:
    struct Entry {
        int id;
        Fn fn;
        bool oneShot;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace kt::engine::ui
