#pragma once
// Frame-driven tweens, as the behaviour base runs them: onUpdate, then isEnd, once per frame, and
// onFininsh once after the end.
namespace kt {

class BaseTween {
public:
    virtual ~BaseTween() = default;
    virtual bool isEnd() = 0;
    virtual void onUpdate() = 0;
    virtual void onFininsh() = 0;
};

} // namespace kt
