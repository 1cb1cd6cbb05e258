#pragma once
// What table loading needs of the services around it: text assets, one web request, two
// configuration values, the top dialog and a way to restart the game. Each is a hook that the
// owning service installs at set-up; until it does, a plain stand-in serves:
//   - text assets come from the asset manager when a bundle holds them, else from the packaged
//     resources folder, delivered on the next frame;
//   - web requests go through the web loader, or fail on the next frame when there is none;
//   - configuration values come from the configuration file parser;
//   - the dialog is not shown (logged);
//   - a restart quits the application so that its host can start it again.
#include <functional>
#include <optional>
#include <string>

namespace kt {

struct RestartDialogRequest {
    std::string info;       // may hold the toolkit's colour markup
    std::string buttonText; // the one, middle button
    std::function<void()> onButton;
};

class TableLoadServices {
public:
    TableLoadServices() = delete;

    // The text of the asset, or none when it could not be had. Never runs inside the request.
    using TextDone = std::function<void(std::optional<std::string> text)>;
    using WebDone = std::function<void(bool ok, const std::string& text, const std::string& error)>;

    struct Hooks {
        std::function<void(const std::string& path, TextDone done)> loadText;
        std::function<void(const std::string& path)> releaseAsset;
        std::function<void(const std::string& url, double timeoutSeconds, WebDone done)> webGet;
        std::function<std::string(const std::string& section, const std::string& key)> configValue;
        // True when the dialog was opened (false when a top dialog is already up).
        std::function<bool(const RestartDialogRequest&)> showTopDialog;
        std::function<void()> restartGame;
    };

    static void loadText(const std::string& path, TextDone done);
    static void releaseAsset(const std::string& path);
    static void webGet(const std::string& url, double timeoutSeconds, WebDone done);
    static std::string configValue(const std::string& section, const std::string& key);
    static bool showTopDialog(const RestartDialogRequest& request);
    static void restartGame();

    // Installs the hooks that are set; the others keep what they had.
    static void setHooks(Hooks hooks);
    // Every hook back to its stand-in, pending stand-in deliveries dropped (tests).
    static void reset();
};

} // namespace kt
