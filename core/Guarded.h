#pragma once
// Runs `f` at a boundary that an exception must not cross (a job, a listener, a callback): a
// throw is logged at EXCEPT, naming the boundary, and the caller goes on.
#include "core/log/LoggerHelper.h"

#include <stdexcept>

namespace kt {

template <class F>
void guardedCall(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, where);
    } catch (...) {
        LoggerHelper::Except(std::runtime_error("unknown exception"), where);
    }
}

} // namespace kt
