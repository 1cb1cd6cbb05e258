#pragma once
// What a feature brings to the running client, declared by the feature's own set-up entry:
//
//     namespace kt::features::notice_board {
//     void registerFeature(FeatureSetup& setup) {
//         setup.manager<NoticeBoardManager>();                 // made and cleaned with the registry
//         setup.windows([] { installNoticeBoardWindows(); }); // with each start's window manager
//         setup.provides([] { ItemHooks::get().openNotices = ...; });
//     }
//     }
//
// The launcher calls every feature's entry once, in the build order of features/CMakeLists.txt,
// after the core services are in; an entry may rely on everything its earlier features declared.
#include "core/Global.h"

#include <functional>
#include <string>
#include <string_view>

namespace kt {

class FeatureSetup {
public:
    virtual ~FeatureSetup() = default;

    // A registry manager, made at its field's place in the set-up order and listed for the
    // restart's clean-up.
    template <class M> void manager() {
        managerField(Global::fieldOf<M>(), [] { Global::install<M>(); });
    }
    // A registry field filled by `make` at its place in the order (a manager made on a condition,
    // a behaviour on the start node).
    virtual void managerField(GlobalField field, std::function<void()> make) = 0;
    // Run by every game start, in the order the entries declared them; `restart` is false at the
    // first start.
    virtual void onGameStart(std::function<void(bool restart)> step) = 0;
    // The windows the feature opens by name, registered with each start's window manager.
    void windows(std::function<void()> registerWindows) {
        onGameStart([r = std::move(registerWindows)](bool) { r(); });
    }
    // The hooks this feature answers for the layers and features built before it. They are
    // installed at once, so that a later feature's entry may call them. A hook has one owner: the
    // launcher notes which entry installed or replaces each hook, and the composition check fails
    // on a hook that a second entry changes. Where several features answer one call, each for its
    // own key, the call is a keyed registry that each of them joins.
    void provides(const std::function<void()>& install) { install(); }

    // The feature whose entry is running (for the set-up's log lines).
    const std::string& feature() const { return m_feature; }
    void setFeature(std::string_view name) { m_feature = name; }

private:
    std::string m_feature;
};

} // namespace kt
