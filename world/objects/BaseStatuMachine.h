#pragma once
// Orders and the general order machine of world objects. An order carries only its type; the
// battle unit's orders derive from it. The machine holds integer states, each with a process
// callback (which takes every order arriving in that state and answers the next state, or -1 to
// stay) and optional enter and init callbacks. Orders posted while one is being processed wait
// and are then handled newest first. The machine runs only when an order is posted.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kt::World {

class BaseFsmOrder {
public:
    explicit BaseFsmOrder(int32_t orderType) : OrderType(orderType) {}
    virtual ~BaseFsmOrder() = default;
    int32_t OrderType;
};

using OrderPtr = std::shared_ptr<BaseFsmOrder>;

class BaseStatuMachine {
public:
    static constexpr int32_t STATU_NULL = -1;

    using ProcMethod = std::function<int32_t(const OrderPtr& order)>;
    using OnTrunMethod = std::function<void(const OrderPtr& order, int32_t lastStatu)>;
    using InitMethod = std::function<void(const OrderPtr& order)>;

    // Replaces the process callback of `statu`; the enter and init callbacks only when given.
    void registProc(int32_t statu, ProcMethod actionProc, OnTrunMethod actionTurn = nullptr,
                    InitMethod actionInit = nullptr);
    // Puts the machine into `Statu` at once; runs its init callback when `order` is given.
    void initStatu(int32_t Statu, const OrderPtr& order);
    // Queues the order and, unless an order is being processed, works through the queue.
    void proc(const OrderPtr& order);
    int32_t getStatu() const { return m_statu; }
    bool isStatuChanging() const { return m_isStatuChanging; }
    size_t queuedCount() const { return m_orderList.size(); }

private:
    void proc();

    std::map<int32_t, ProcMethod> m_procDict;
    std::map<int32_t, OnTrunMethod> m_onTrunDict;
    std::map<int32_t, InitMethod> m_onInitDict;
    std::vector<OrderPtr> m_orderList;
    bool m_isStatuChanging = false;
    int32_t m_statu = STATU_NULL;
};

} // namespace kt::World
