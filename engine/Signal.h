#pragma once
// One event with any number of handlers, used for every subscription of the client: widget
// events, frame hooks, the event bus, message handlers and scheduler jobs.
//
// `connect` gives a Connection that cuts the handler when it is destroyed, so a subscriber that
// keeps its connections (one `Connections` member) can never be called after it is gone. A
// handler can also be bound to an owner's lifetime, or kept for the signal's whole life and
// removed by its id (the toolkit's add/remove/set lists).
//
// Emitting runs, in connection order, the handlers connected when the emit began and still
// connected when their turn comes. Handlers connected during an emit (also from a nested one)
// first run in the next emit. A one-shot handler is cut before it runs, so a handler that
// connects itself again is kept. A handler that throws is reported, naming the signal, and the
// next one still runs. A handler may destroy the signal it was called from.
#include "engine/Ref.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kt::engine {

// Something a Connection can cut: a signal, or a service with handles of its own.
class ConnectionTarget {
public:
    virtual ~ConnectionTarget() = default;
    virtual void disconnectSlot(uint64_t id) = 0;
    virtual bool isSlotConnected(uint64_t id) const = 0;
};

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionTarget> target, uint64_t id) : m_target(std::move(target)), m_id(id) {}
    ~Connection() { disconnect(); }
    Connection(Connection&& o) noexcept : m_target(std::move(o.m_target)), m_id(std::exchange(o.m_id, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            m_target = std::move(o.m_target);
            m_id = std::exchange(o.m_id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void disconnect() {
        if (auto t = m_target.lock(); t && m_id != 0) {
            t->disconnectSlot(m_id);
        }
        m_target.reset();
        m_id = 0;
    }
    bool connected() const {
        auto t = m_target.lock();
        return t && m_id != 0 && t->isSlotConnected(m_id);
    }
    // Stops managing the handler, which stays connected for the source's life; gives its id.
    uint64_t release() {
        m_target.reset();
        return std::exchange(m_id, 0);
    }
    uint64_t id() const { return m_id; }

private:
    std::weak_ptr<ConnectionTarget> m_target;
    uint64_t m_id = 0;
};

// The connections of one owner, all cut when it goes.
class Connections {
public:
    Connections() = default;
    Connections(Connections&&) noexcept = default;
    Connections& operator=(Connections&&) noexcept = default;

    void add(Connection c) {
        if (c.id() != 0) {
            m_list.push_back(std::move(c));
        }
    }
    Connections& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    // Cuts every connection now.
    void clear() { m_list.clear(); }
    size_t size() const { return m_list.size(); }
    bool empty() const { return m_list.empty(); }

private:
    std::vector<Connection> m_list;
};

// Where a throwing handler is reported (the engine's exception handler).
void reportHandlerException(const std::exception& e, const char* where);

template <class... A> class Signal {
public:
    using Fn = std::function<void(A...)>;

    explicit Signal(const char* name = "signal") : m_name(name) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // Connections keep pointing at the signal's handlers, which move with it.
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    // An empty handler connects nothing (the connection is empty).
    Connection connect(Fn fn, bool oneShot = false) { return Connection(m_coreOrMake(), addSlot(std::move(fn), nullptr, oneShot)); }
    // Runs only while `owner` lives; the handler is dropped once the owner is gone.
    Connection connect(const Anchored& owner, Fn fn, bool oneShot = false) {
        return Connection(m_coreOrMake(), addSlot(std::move(fn), owner.anchor(), oneShot));
    }

    // The id-based form: the handler stays until removed, replaced or cleared. Ids are never 0;
    // an empty handler gives 0 and adds nothing.
    uint64_t add(Fn fn, bool oneShot = false) { return addSlot(std::move(fn), nullptr, oneShot); }
    // Removes every handler and adds this one.
    uint64_t set(Fn fn, bool oneShot = false) {
        clear();
        return add(std::move(fn), oneShot);
    }
    bool remove(uint64_t id) {
        if (!m_core || !m_core->isSlotConnected(id)) {
            return false;
        }
        // Held: the handler's captures, destroyed here, may own the signal itself.
        std::shared_ptr<Core> core = m_core;
        core->disconnectSlot(id);
        return true;
    }
    bool contains(uint64_t id) const { return m_core && m_core->isSlotConnected(id); }
    void clear() {
        if (m_core) {
            std::shared_ptr<Core> core = m_core;
            core->cutAll();
        }
    }
    size_t size() const { return m_core ? m_core->liveCount() : 0; }
    bool empty() const { return size() == 0; }

    void emit(A... args) { emitAs(m_name, args...); }
    // `where` names the event in reports of a throwing handler.
    void emitAs(const char* where, A... args) {
        if (!m_core) {
            return;
        }
        // Held for the whole emit: a handler may destroy the signal.
        std::shared_ptr<Core> core = m_core;
        core->run(where, args...);
    }

private:
    struct Slot {
        uint64_t id;
        Fn fn;
        std::shared_ptr<Anchor> owner; // none: no owner to watch
        bool oneShot;
        bool live = true;
        bool pending = false;    // connected during an emit: waits for the next one
        uint64_t firedInEmit = 0; // a one-shot cut by this emit still runs in it
    };

    struct Core final : ConnectionTarget {
        // A deque: handlers connected during an emit never move the one running.
        std::deque<Slot> slots;
        uint64_t nextId = 1;
        uint64_t emitSerial = 0;
        int depth = 0;
        bool dirty = false;
        size_t live = 0;

        Slot* find(uint64_t id) {
            for (auto& s : slots) {
                if (s.id == id) {
                    return &s;
                }
            }
            return nullptr;
        }
        void cut(Slot& s) {
            if (s.live) {
                s.live = false;
                --live;
                dirty = true;
            }
        }
        void disconnectSlot(uint64_t id) override {
            if (Slot* s = find(id)) {
                cut(*s);
                compact();
            }
        }
        bool isSlotConnected(uint64_t id) const override {
            for (const auto& s : slots) {
                if (s.id == id) {
                    return s.live && (!s.owner || s.owner->alive);
                }
            }
            return false;
        }
        void cutAll() {
            for (auto& s : slots) {
                cut(s);
            }
            compact();
        }
        size_t liveCount() const {
            size_t n = 0;
            for (const auto& s : slots) {
                n += (s.live && (!s.owner || s.owner->alive)) ? 1 : 0;
            }
            return n;
        }
        // Drops cut handlers once no emit is walking the list. They are destroyed only after the
        // list is whole again: a handler's captures may own connections to this very signal.
        void compact() {
            if (depth > 0 || !dirty) {
                return;
            }
            std::deque<Slot> kept;
            std::deque<Slot> dead;
            for (auto& s : slots) {
                s.pending = false;
                (s.live ? kept : dead).push_back(std::move(s));
            }
            slots.swap(kept);
            dirty = false;
        }
        void run(const char* where, A&... args) {
            const size_t n = slots.size();
            const uint64_t serial = ++emitSerial;
            for (size_t i = 0; i < n; ++i) {
                Slot& s = slots[i];
                if (s.live && !s.pending && s.oneShot) {
                    cut(s);
                    s.firedInEmit = serial;
                }
            }
            ++depth;
            for (size_t i = 0; i < n; ++i) {
                Slot& s = slots[i];
                const bool due = (s.live && !s.pending) || s.firedInEmit == serial;
                if (!due) {
                    continue;
                }
                if (s.owner && !s.owner->alive) {
                    cut(s);
                    continue;
                }
                try {
                    s.fn(args...);
                } catch (const std::exception& e) {
                    reportHandlerException(e, where);
                } catch (...) {
                    reportHandlerException(std::runtime_error("unknown exception"), where);
                }
            }
            --depth;
            if (depth == 0) {
                for (auto& s : slots) {
                    if (s.pending) {
                        s.pending = false;
                    }
                }
                compact();
            }
        }
    };

    std::shared_ptr<Core>& m_coreOrMake() {
        if (!m_core) {
            m_core = std::make_shared<Core>();
        }
        return m_core;
    }
    uint64_t addSlot(Fn fn, std::shared_ptr<Anchor> owner, bool oneShot) {
        if (!fn) {
            return 0;
        }
        Core& c = *m_coreOrMake();
        const uint64_t id = c.nextId++;
        c.slots.push_back(Slot{id, std::move(fn), std::move(owner), oneShot});
        c.slots.back().pending = c.depth > 0;
        ++c.live;
        return id;
    }

    const char* m_name;
    std::shared_ptr<Core> m_core;
};

} // namespace kt::engine
