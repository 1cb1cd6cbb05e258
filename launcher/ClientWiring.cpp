#include "launcher/ClientWiring.h"

#include "core/FeatureSetup.h"
#include "core/ServiceCatalog.h"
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

// Runs one owner's set-up under its name: every hook and key it installs is noted as that owner's.
template <class Fn> void asOwner(const char* owner, Fn&& run) {
    const ServiceCatalog::OwnerScope scope(owner);
    run();
}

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
    asOwner(#name, [&] { features::name::registerFeature(setup); });
    KT_FOR_EACH_FEATURE(KT_REGISTER_FEATURE)
#undef KT_REGISTER_FEATURE
}

void wireClient() {
    declareOptionalHooks();
    asOwner("the core wiring", [] { wireCoreServices(); });
    registerFeatures();
}

} // namespace kt
