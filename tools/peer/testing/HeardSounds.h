#pragma once
// The interface sounds a booted client asks for, heard by the test: every one goes through the
// interface's sound step (widget::playSound), whose wired hook still plays it, and the fixture's
// recording services log it too ("sound <file>").
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/UIServices.h"

#include <memory>
#include <string>

namespace kt::testing {

// For a harness `addSetUp` step: over the wired services, which each boot puts back. The log
// outlives no test, so a sound asked for after the fixture dropped it is only played.
inline void hearUISounds(const std::shared_ptr<RecordingServices>& heard) {
    auto& ui = Services<UIServices>::get();
    ui.playUIEffectSound = [log = std::weak_ptr<RecordingServices>(heard), wired = ui.playUIEffectSound](
                               const std::string& file, bool loop, engine::AudioSource* source) {
        if (auto services = log.lock()) {
            services->playUIEffectSound(file, loop);
        }
        if (wired) {
            wired(file, loop, source);
        }
    };
}

} // namespace kt::testing
