/*
 * Passes a handler's exception to the engine, named "signal" when no name is given.
 */
#include "engine/Signal.h"

#include "engine/Engine.h"

#include <string>

namespace kt::engine {

void reportHandlerException(const std::exception& e, const char* where) {
    Engine::instance().reportException(e, where ? std::string(where) : std::string("signal"));
}

} // namespace kt::engine
