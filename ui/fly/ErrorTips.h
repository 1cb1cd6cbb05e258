#pragma once
// Most error messages are answered by their code's tip and nothing else (the purchase window of a
// shortfall, else the code's text: FlyWordManager::showSystemError). A feature lists those
// messages in one registration instead of writing a handler that only forwards the code.
#include "engine/Signal.h"
#include "net/NetMsgDispatch.h"

#include <cstdint>

namespace kt {

// The tip of a server error code.
void showErrorTip(int32_t code);

// showErrorTip(err_no) as the handler of each listed message, in the order listed, held by `into`
// and bound to the owner's lifetime as the owner's own handlers are.
template <class... Msgs, class Owner> void onErrorTips(Owner* owner, engine::Connections& into) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    ((into += d->on<Msgs>(owner, [](const Msgs& m) { showErrorTip(m.err_no); })), ...);
}

} // namespace kt
