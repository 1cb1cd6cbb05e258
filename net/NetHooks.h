#pragma once
// What the transport asks of the layers above it: the loading overlay, the top dialog, language
// texts, the login flow and the player's data, and the game restart. The set-up of those layers
// installs these as Services<NetHooks>, each where its "Filled by" line says; until then each does
// nothing (and answers empty values).
#include "core/Services.h"
#include "defs/LoadingDefine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

using LoadingType = Module::LoadingDefine::LoadingType;

struct TopDialogRequest {
    std::string text;
    std::string rightText;
    std::function<void()> onRight;
    std::string leftText;
    std::function<void()> onLeft;
};

struct NetHooks {
    // Filled by login (features/login/LoginSetup.cpp).
    // Loading overlay: one overlay per type.
    Hook<void(LoadingType)> showLoading;
    Hook<void(LoadingType)> hideLoading;
    // Whether a scene load is under way; unset while there is no loading manager (callers ask
    // `has` first: no loading manager is an answer of its own).
    Hook<bool()> isInSceneLoading;
    // Filled by the core wiring (ui/windows/LowerLayerHooks.cpp).
    // A top dialog with two buttons; false when refused (one is already open).
    Hook<bool(TopDialogRequest)> showTopDialog;
    Hook<void(const std::string& windowName)> hideWindow;
    // Filled by the core wiring (launcher/CoreWiring.cpp).
    Hook<std::string(const std::string& key)> getLanStr;
    // Back to the login scene.
    Hook<void(bool kickedOut)> restartGame;
    // Filled by login (features/login/LoginSetup.cpp).
    // The login flow: mark a server address as failed, and check the servers again.
    Hook<void(const std::string& ip)> serverDiscountHook;
    // Unset: `done` runs at once.
    Hook<void(std::function<void()> done)> checkServerConnected;
    // The player: the account's uid and the role id (0 before a role is chosen).
    Hook<std::string()> accountUid;
    Hook<int64_t()> roleId;
    // Filled by the core wiring (launcher/CoreWiring.cpp).
    // The distribution channel (a platform channel type number).
    Hook<int32_t()> platformChannel;
};

} // namespace kt
