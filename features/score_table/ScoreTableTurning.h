#pragma once
// The turning of the prize ring after a turn result: a highlight runs round the ring with a
// quadratic ease and stops on each prize won in turn, pausing after each stop. The first run makes
// three full rounds; each later run goes forward to the next prize, a full round when it is the
// same slot. Times are seconds on any steady clock; the window feeds its frames in.
#include <cstdint>
#include <functional>
#include <vector>

namespace kt {

class ScoreTableTurning {
public:
    static constexpr float FIRSTTURNDURATION = 4.6F;
    static constexpr float NEXTTURNDURATION = 0.6F;
    static constexpr float PAUSE = 0.3F;
    static constexpr int32_t FIRSTCIRCLES = 3;

    // The highlight on `slot` (1..ring size); `previous` is the slot it left, which fades.
    std::function<void(int32_t slot, int32_t previous)> onSelect;
    // Result entry `entry` reached: the highlight rests on the prize of that entry.
    std::function<void(int32_t entry)> onStop;
    // Every entry played (or nothing to play on an empty ring or an empty result).
    std::function<void()> onFinish;

    // Starts over with a new result, also while one is playing; one frame is advanced at once.
    void start(int32_t ringSize, std::vector<int32_t> indexList, float now);
    void update(float now);

    bool isPlaying() const { return m_playing; }
    bool isMoving() const { return m_moving; }
    int32_t runStart() const { return m_startPos; }
    int32_t runEnd() const { return m_endPos; }
    float runDuration() const { return m_duration; }

    // The eased unrolled position at `x` seconds into a run from b by c over d, halves to even.
    static int32_t easedPosition(float x, float b, float c, float d);

private:
    void startRun(float now);
    void stopRun(float now);
    void finish();
    void select(int32_t slot);

    int32_t m_ring = 0;
    std::vector<int32_t> m_list;
    bool m_playing = false;
    bool m_moving = false;
    size_t m_entry = 0;
    float m_runStart = 0;
    float m_pauseStart = 0;
    float m_duration = 3;
    int32_t m_startPos = 0;
    int32_t m_endPos = 0;
    int32_t m_current = 0;
};

} // namespace kt
