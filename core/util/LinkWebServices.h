#pragma once
// What the store links need of the web loader, which sits above these utilities: a GET that ends
// in one callback on a later frame, the release of a finished request, and a pause before a retry. The loader installs
// them when it wakes; `load` answers false while no loader is running, and the link then opens
// directly.
#include "core/Hook.h"
#include "engine/WebRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace kt {

// Filled by the core wiring.
struct LinkWebServices {
    Hook<bool(const std::string& url, std::function<void(const std::shared_ptr<engine::WWW>&)> onSuccess,
              std::function<void(const std::string& error)> onError, float waitTime)>
        load;
    Hook<void(const std::string& url)> dispose;
    // Runs `next` after `seconds` of game time on a later frame; false while no loader runs.
    Hook<bool(float seconds, std::function<void()> next)> after;
};

} // namespace kt
