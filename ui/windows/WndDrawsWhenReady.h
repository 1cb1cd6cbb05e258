#pragma once
// The window's side of drawing from templates and data that arrive apart.
#include "ui/windows/DrawsWhenReady.h"

#include <utility>

namespace kt {

// A window or panel that draws from its templates (the layouts its opener hands it, or its own
// widgets once bound) and from its data. Most bind their templates on their first data: the
// binding runs once, with the data already counted as come, and the draw follows; data given again
// only redraws (or, through firstDataCame, draws nothing). A window that binds its templates apart
// (on waking) reports that with templateCame() and draws then if its data came first. Lists' cells
// take DrawsWhenReady itself.
class WndDrawsWhenReady : public DrawsWhenReady {
protected:
    using DrawsWhenReady::dataCame;
    template <class Bind> void dataCame(Bind&& bind) {
        if (templateHasCome()) {
            dataCame();
            return;
        }
        dataCame(); // marks the data only: the templates have not come
        bind();
        templateCame();
    }
    // For a window that shows only its first data: the binding and the draw run once, and data
    // given again draws nothing (the window may keep it for its own later use). True when this was
    // the first data.
    template <class Bind> bool firstDataCame(Bind&& bind) {
        if (dataHasCome()) {
            return false;
        }
        dataCame(std::forward<Bind>(bind));
        return true;
    }
};

} // namespace kt
