#pragma once
// Loads every configuration table at start-up and holds the table objects by name. A load runs
// the main file of every table in registry order, then the language check, then the overlay of
// every table that has one for the current language; progress runs 0 to 0.5 over the first
// phase and on to 1 over the second, and the completion callback runs once after the last
// overlay. Tables parse their texts on first use, not here.
//
// A file that cannot be loaded is logged, the restart dialog is offered (once), and the phase
// ends as failed once every other file has answered, with one error naming the failed files;
// the completion callback is not called for that load.
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "core/tables/Iproto.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

// Anchored: late deliveries and the tables' lookup hook watch its lifetime.
class GameProtoManager : public BaseManager<GameProtoManager>, public engine::Anchored {
public:
    using LoadedCall = std::function<void()>;
    using ProgressCall = std::function<void(float)>;

    // Installs getProtoByTableName as the tables' lookup hook, replacing any earlier one.
    GameProtoManager();
    ~GameProtoManager() override;

    // The object held under the name, or none.
    Proto::Iproto* getProtoByTableName(const std::string& tbName) const;
    // Starts a whole load and returns at once. Without `onLoaded` the load stops after the main files.
    void initAllTables(LoadedCall onLoaded, ProgressCall progress);
    bool isInitComplete() const { return m_init; }
    // A phase ended with files that could not be loaded.
    bool isLoadFailed() const { return m_failed; }
    // The files of the current load that could not be loaded, in the order they failed.
    const std::vector<std::string>& failedFileNames() const { return m_failedNames; }
    // Runs the overlay phase again for the current language, with the callbacks of the last load.
    void afterSwitchLan();
    // Shows the restart dialog, at most once in the manager's life.
    void showRestartDlg();
    // Drops every held table's cached instance (the restart path, before the managers go).
    void doDestory();
    // The language a language-check answer names: its "lan" when its "result" is "ok"; none for
    // any other answer.
    static std::optional<int32_t> readLanguageAnswer(const std::string& text);

    size_t tableCount() const { return protos.size(); }

private:
    enum class Phase { Idle, Main, LanguageCheck, Overlay, Done };

    void onMainFile(const std::string& name, std::optional<std::string> text);
    void onOverlayFile(const std::string& name, const std::string& path, std::optional<std::string> text);
    void checkLanByIp();
    void onLanguageAnswer(bool ok, const std::string& text, const std::string& error);
    void loadLanguageData();
    void countFailure(const std::string& what, const std::string& reason);
    void checkMainComplete();
    void checkOverlayComplete();
    void reportProgress(float value);
    void callLoaded();
    void failPhase(const char* phase);

    OrderedMap<std::string, std::unique_ptr<Proto::Iproto>> protos;
    int32_t m_Count = 1;
    int32_t m_CurNum = 0;
    bool m_init = false;
    bool m_showRestartDlg = false;
    bool m_failed = false;
    LoadedCall m_onLoaded;
    ProgressCall m_progress;

    Phase m_phase = Phase::Idle;
    std::vector<std::string> m_failedFiles;
    std::vector<std::string> m_failedNames;
};

} // namespace kt
