#include "launcher/ClientWiring.h"

#include "core/FeatureSetup.h"
#include "core/log/LoggerHelper.h"
#include "launcher/CoreWiring.h"
#include "launcher/FeatureList.h"
#include "launcher/GameHook.h"
#include "launcher/GameStart.h"
#include "launcher/OptionalHooks.h"

namespace kt {
namespace {

// Managers join the registry's set-up order, and start steps every game start.
class LauncherFeatureSetup final : public FeatureSetup {
public:
    void managerField(GlobalField field, std::function<void()> make) override {
        GameHook::setFiller(field, std::move(make));
    }
    void onGameStart(std::function<void(bool restart)> step) override { GameStart::addStartStep(std::move(step)); }
};

} // namespace

void registerFeatures() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    LauncherFeatureSetup setup;
#define KT_REGISTER_FEATURE(name)                                                                                      \
    setup.setFeature(#name);                                                                                           \
    features::name::registerFeature(setup);
    KT_FOR_EACH_FEATURE(KT_REGISTER_FEATURE)
#undef KT_REGISTER_FEATURE
}

void wireClient() {
    declareOptionalHooks();
    wireCoreServices();
    registerFeatures();
}

} // namespace kt
