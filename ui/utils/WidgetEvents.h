#pragma once
// Input bound to a window that may be gone by the time the input arrives: the handler runs on
// the owner only while the owner lives, so a late tap on a destroyed window's button is dropped.
// The handler is a callable taking the owner (a lambda, or one of the owner's own members); a
// cell's own callbacks (an item or hero cell's click) bind the same way, the handler taking what
// the cell passes after the owner when it asks for it.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/TapRelease.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace kt::widget {

namespace detail {

// `fn(owner)`, or `fn(owner, args...)` when `fn` takes them, while the owner lives.
template <class Owner, class Fn> struct WhileOwnerLives {
    engine::Ref<Owner> self;
    Fn fn;
    template <class... A> void operator()(A&&... args) const {
        Owner* o = self.get();
        if (!o) {
            return;
        }
        if constexpr (std::is_invocable_v<const Fn&, Owner&, A...>) {
            std::invoke(fn, *o, std::forward<A>(args)...);
        } else {
            std::invoke(fn, *o);
        }
    }
};
template <class Owner, class Fn> WhileOwnerLives<Owner, Fn> whileOwnerLives(Owner* owner, Fn fn) {
    return {engine::Ref<Owner>(owner), std::move(fn)};
}

template <class T> struct IsFunction : std::false_type {};
template <class R, class... A> struct IsFunction<std::function<R(A...)>> : std::true_type {};

// A cell whose own callback `onClick` (or `onPress`) is a std::function.
template <class Cell>
concept ClickableCell = IsFunction<std::remove_cvref_t<decltype(std::declval<Cell&>().onClick)>>::value;
template <class Cell>
concept PressableCell = IsFunction<std::remove_cvref_t<decltype(std::declval<Cell&>().onPress)>>::value;

} // namespace detail

// A click on `go` calls `fn(owner)` while the owner lives. A missing node is a no-op.
template <class Owner, class Fn> void onClick(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::ui::UIEventListener::get(go)->onClick =
        [call = detail::whileOwnerLives(owner, std::move(fn))](engine::GameObject*) { call(); };
}

// A cell's own click (in place of its own action) calls `fn(owner)`, or `fn(owner, what the cell
// passes)`, while the owner lives. A missing cell is a no-op.
template <detail::ClickableCell Cell, class Owner, class Fn> void onClick(Cell* cell, Owner* owner, Fn fn) {
    if (cell) {
        cell->onClick = detail::whileOwnerLives(owner, std::move(fn));
    }
}

using engine::ui::onTapRelease;

// The release of a tap on `go` (close buttons act on it) calls `fn(owner)` while the owner lives.
template <class Owner, class Fn> void onRelease(engine::GameObject* go, Owner* owner, Fn fn) {
    onTapRelease(go, [call = detail::whileOwnerLives(owner, std::move(fn))] { call(); });
}

// A press on `go` and its release call `fn(owner, pressed)` while the owner lives (tips shown while
// held, hold-to-talk).
template <class Owner, class Fn> void onPress(engine::GameObject* go, Owner* owner, Fn fn) {
    if (!go) {
        return;
    }
    engine::ui::UIEventListener::get(go)->onPress =
        [call = detail::whileOwnerLives(owner, std::move(fn))](engine::GameObject*, bool pressed) { call(pressed); };
}

// A press on `go` calls `fn(owner, true)` and the release of a tap on it `fn(owner, false)` while the
// owner lives; the release that ends a drag begun on it calls nothing (a model turned by a drag is
// not tapped).
template <class Owner, class Fn> void onPressAndTap(engine::GameObject* go, Owner* owner, Fn fn) {
    engine::ui::onPressAndTapRelease(
        go, [call = detail::whileOwnerLives(owner, std::move(fn))](bool pressed) { call(pressed); });
}

// A cell's own press and release call `fn(owner, what the cell passes)` while the owner lives.
template <detail::PressableCell Cell, class Owner, class Fn> void onPress(Cell* cell, Owner* owner, Fn fn) {
    if (cell) {
        cell->onPress = detail::whileOwnerLives(owner, std::move(fn));
    }
}

} // namespace kt::widget
