/*
 * Formats the error argAt logs before it returns its fallback; index counts from zero.
 */
#include "core/Args.h"

#include "core/log/LoggerHelper.h"

namespace kt::detail {

void logBadArg(size_t index, size_t count, const char* wanted, const char* held) {
    LoggerHelper::ErrorF("argument {} of {} is not a {} (holds {})", index, count, wanted, held);
}

} // namespace kt::detail
