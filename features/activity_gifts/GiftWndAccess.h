#pragma once
// Lookups the gift windows of this folder share: each window's live instance, and the recruiting bar.
#include "core/Global.h"
#include "engine/Ref.h"
#include "features/recruiting/NewBarManager.h"

namespace kt::gift_wnds::detail {

// The one live instance of window W, which its registration fills and clears.
template <class W> engine::Ref<W>& slotOf() {
    static engine::Ref<W> wnd;
    return wnd;
}

// The recruiting bar's manager; none before the game has made it.
inline NewBarManager* bar() {
    return Global::get<NewBarManager>() ? &Global::use<NewBarManager>() : nullptr;
}

} // namespace kt::gift_wnds::detail
