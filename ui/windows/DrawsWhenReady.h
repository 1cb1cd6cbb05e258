#pragma once
// Drawing from a template and data that arrive apart, for list cells and windows alike.

namespace kt {

// A cell that draws from a template its list hands it as well as from its data reports each
// arrival here; drawWhenReady() runs once both have come, and again on every later arrival. Only
// such cells take it beside their cell base, and each of them says how it draws (windows take it
// through WndDrawsWhenReady).
class DrawsWhenReady {
public:
    virtual ~DrawsWhenReady() = default;

protected:
    void templateCame() {
        m_templateCame = true;
        if (m_dataCame) {
            drawWhenReady();
        }
    }
    void dataCame() {
        m_dataCame = true;
        if (m_templateCame) {
            drawWhenReady();
        }
    }
    bool readyToDraw() const { return m_templateCame && m_dataCame; }
    // A template is handed once: a cell that builds its parts from it ignores a second one.
    bool templateHasCome() const { return m_templateCame; }
    bool dataHasCome() const { return m_dataCame; }
    virtual void drawWhenReady() = 0;

private:
    bool m_templateCame = false;
    bool m_dataCame = false;
};

} // namespace kt
