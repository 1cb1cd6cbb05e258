#pragma once
// Tells a single tap from a double tap: a second tap on the same object within 0.3 s of the
// first makes it a double; the handler hears of it once, from a scheduler job 300 ms after the
// tap that started the pending decision.
#include "core/ScheduledJob.h"
#include "engine/GameObject.h"

#include <cstdint>
#include <functional>

namespace kt {

class DoubleClickUtils {
public:
    static constexpr float DOUBLE_CLICK_SECONDS = 0.3f;
    static constexpr int32_t DECISION_MS = 300;
    using Handler = std::function<void(engine::GameObject* obj, bool isDouble)>;

    explicit DoubleClickUtils(Handler handler) : m_handler(std::move(handler)) {}
    DoubleClickUtils(const DoubleClickUtils&) = delete;
    DoubleClickUtils& operator=(const DoubleClickUtils&) = delete;

    void onClick(engine::GameObject* obj);

    bool isPending() const { return m_job.handle() != 0; }

private:
    void decide();

    float m_clickTime = 0.0f;
    bool m_isDouble = false;
    engine::Ref<engine::GameObject> m_clickObj;
    Handler m_handler;
    // The pending decision; it goes with the utility.
    ScheduledJob m_job;
};

} // namespace kt
