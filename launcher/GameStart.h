#pragma once
// The game-start behaviour: it starts the scheduler, sets up the registry and, on a restart,
// takes everything down and starts again.
#include "core/KetravoBehaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt {

class GameStart : public KetravoBehaviour {
public:
    static GameStart* Instance() { return s_instance.get(); }

    // Adds (or reuses) the scheduler and the HTTP client on this object, starts the scheduler,
    // sets up every manager and enters LOADING.
    void StartGame(bool restart);
    // Stops the scheduler and this behaviour's routines, loads the login scene and, once it is
    // loaded, drops the scheduler, cleans the registry and starts the game again.
    void restartGame(bool kickedOut);

    // Steps of the later start-up (fonts, shaders, the interface root, tables) join here.
    using StartStep = std::function<void(bool restart)>;
    static void addStartStep(StartStep step);
    static void clearStartSteps();

    // The game's attribution events go through here.
    static void appsflyer_log_once(const std::string& eventName);
    static void appsflyer_log_repeate(const std::string& eventName);

    void _Awake() override;
    std::string_view typeName() const override { return "GameStart"; }
    void _OnDestroy() override;

    int startCount() const { return m_startCount; }

private:
    static inline engine::Ref<GameStart> s_instance;
    int m_startCount = 0;
    bool m_restarting = false;
};

} // namespace kt
