#pragma once
// What table loading needs of the services around it: text assets, one web request, two
// configuration values, the top dialog and a way to restart the game. Each is a hook that the
// owning service installs at set-up; the core's own answers (installCoreTableLoading) are:
//   - text assets come from the asset manager when a bundle holds them, else from the packaged
//     resources folder, delivered on the next frame;
//   - web requests go through the web loader, or fail on the next frame when there is none;
//   - configuration values come from the configuration file parser.
// The dialog comes from the window framework and the restart from the game start.
#include "core/Services.h"

#include <functional>
#include <optional>
#include <string>

namespace kt {

struct RestartDialogRequest {
    std::string info;       // may hold the toolkit's colour markup
    std::string buttonText; // the one, middle button
    std::function<void()> onButton;
};

// Installed as Services<TableLoadServices>.
// Filled by the core wiring.
struct TableLoadServices {
    // The text of the asset, or none when it could not be had. Never runs inside the request.
    using TextDone = std::function<void(std::optional<std::string> text)>;
    using WebDone = std::function<void(bool ok, const std::string& text, const std::string& error)>;

    Hook<void(const std::string& path, TextDone done)> loadText;
    Hook<void(const std::string& path)> releaseAsset;
    Hook<void(const std::string& url, double timeoutSeconds, WebDone done)> webGet;
    Hook<std::string(const std::string& section, const std::string& key)> configValue;
    // True when the dialog was opened (false when a top dialog is already up).
    Hook<bool(const RestartDialogRequest&)> showTopDialog;
    Hook<void()> restartGame;
};

// Installs the core's own text, web and configuration answers, afresh: what they handed out is
// forgotten and their pending deliveries are dropped.
void installCoreTableLoading();

} // namespace kt
