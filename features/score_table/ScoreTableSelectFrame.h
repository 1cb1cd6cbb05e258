#pragma once
// The selection frame of a prize on the ring: lit, hidden, fading from the moment it was last lit,
// or blinking in four phases after a short delay when a turn lands on it. Only the frame's alpha
// and visibility; the prize cell applies them to its sprite every frame. Times are seconds on any
// steady clock.
#include <cstdint>

namespace kt {

class ScoreTableSelectFrame {
public:
    static constexpr float DISAPPEARDURATION = 0.4F;
    static constexpr float DISAPPEARSTARTALPHA = 0.8F;
    static constexpr float CHOOSEDELAY = 0.1F;
    static constexpr int32_t BLINKPHASES = 4;

    // Lit at once (selected), hidden at once (direct), or fading out from when it was last lit.
    void setSelect(bool isselected, bool isdirect, float now);
    void setChoose(float duration, float now);
    void playChooseEnd() { m_playchoose = false; }
    void playDisAppearEnd();
    void update(float now);

    float alpha() const { return m_alpha; }
    bool visible() const { return m_visible; }
    bool isBlinking() const { return m_playchoose; }
    bool isFading() const { return m_playdisappear; }

private:
    void setVisible(bool visible);
    void setFadeAlpha(float t);

    float m_alpha = 0;
    bool m_visible = false;
    bool m_playdisappear = false;
    float m_disappearstart = 0;
    bool m_playchoose = false;
    int32_t m_chooseindex = 0;
    float m_chooseduration = 0;
    float m_choosestart = 0;
    float m_selecttime = 0;
};

} // namespace kt
