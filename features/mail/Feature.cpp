#include "features/mail/Feature.h"

#include "core/FeatureSetup.h"
#include "features/guide/GuideServices.h"
#include "features/mail/FoeLetterManager.h"
#include "features/mail/MailManager.h"

namespace kt::features::mail {

void registerFeature(FeatureSetup& setup) {
    setup.manager<MailManager>();
    setup.manager<FoeLetterManager>();
    setup.windows([] {
        registerMailWindows();
        registerFoeLetterWindows();
    });
    // The tutorial's question whether a mail of a kind is held.
    setup.provides([] {
        GuideHooks::get().hasMailOfDetailType = [](int32_t detailType) {
            return !mailManager().getMailDataByDetailType(detailType).empty();
        };
    });
}

} // namespace kt::features::mail
