/*
 * Runs a state machine in which a posted order goes to the process callback of the current state,
 * whose answer picks the next state. Callbacks may post further orders: these only join the list,
 * and the loop already running takes them up once the callback returns.
 */
#include "world/objects/BaseStatuMachine.h"

#include <algorithm>

namespace kt::World {

void BaseStatuMachine::registProc(int32_t statu, ProcMethod actionProc, OnTrunMethod actionTurn,
                                  InitMethod actionInit) {
    m_procDict[statu] = std::move(actionProc);
    if (actionTurn) {
        m_onTrunDict[statu] = std::move(actionTurn);
    }
    if (actionInit) {
        m_onInitDict[statu] = std::move(actionInit);
    }
}

void BaseStatuMachine::initStatu(int32_t Statu, const OrderPtr& order) {
    m_statu = Statu;
    if (!order) {
        return;
    }
    auto it = m_onInitDict.find(Statu);
    if (it != m_onInitDict.end() && it->second) {
        InitMethod init = it->second;
        init(order);
    }
}

void BaseStatuMachine::proc(const OrderPtr& order) {
    m_orderList.push_back(order);
    if (!m_isStatuChanging) {
        proc();
    }
}

void BaseStatuMachine::proc() {
    while (!m_orderList.empty()) {
        m_isStatuChanging = true;
        // A callback that fails leaves the machine usable: the mark comes off and the orders
        // still queued stay queued for the next post.
        struct ChangeEnd {
            bool& flag;
            ~ChangeEnd() { flag = false; }
        } changeEnd{m_isStatuChanging};
        // Newest first: if the callback for A posts B and then C, C is processed before B, in
        // whatever state A left behind.
        OrderPtr order = m_orderList.back();
        // Removed by identity, the first entry that is this very order.
        auto first = std::find(m_orderList.begin(), m_orderList.end(), order);
        m_orderList.erase(first);
        auto pit = m_procDict.find(m_statu);
        if (pit != m_procDict.end() && pit->second) {
            // Run from a copy, so a callback that replaces its own registration does not destroy
            // itself midway.
            ProcMethod process = pit->second;
            int32_t next = process(order);
            if (next != STATU_NULL) {
                int32_t lastStatu = m_statu;
                // Set before the enter callback runs, so getStatu() there gives the new state.
                // Answering the current state's own number runs its enter callback again.
                m_statu = next;
                auto tit = m_onTrunDict.find(next);
                if (tit != m_onTrunDict.end() && tit->second) {
                    OnTrunMethod turn = tit->second;
                    turn(order, lastStatu);
                }
            }
        }
    }
}

} // namespace kt::World
