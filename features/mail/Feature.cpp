/*
 * Plugs the mail and foe letter managers and their windows into the client, and answers the
 * guide's two questions about mail: whether one of a detail type is held, and which widget to
 * point at.
 */
#include "features/mail/Feature.h"

#include "core/FeatureSetup.h"
#include "features/guide/GuideServices.h"
#include "features/mail/FoeLetterManager.h"
#include "features/mail/MailManager.h"
#include "features/mail/MailWnd.h"
#include "features/player/TipSources.h"

#include <charconv>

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
            return !Global::use<MailManager>().getMailDataByDetailType(detailType).empty();
        };
        // Static, so that the handle outlives the call of this set-up lambda.
        static engine::Connection pointer;
        pointer =
            GuideTargets::add(GuideTargets::AreaType::EMAIL_TYPE, [](const std::string& p) -> engine::GameObject* {
                int32_t detail = 0;
                // The parameter is text: "12" asks for detail type 12, while text without a
                // leading number, or one too large for int32_t, gives no target.
                if (std::from_chars(p.data(), p.data() + p.size(), detail).ec != std::errc()) {
                    return nullptr;
                }
                auto& wnd = Global::use<MailManager>().m_wnd;
                return wnd ? wnd->getGuideWidget(detail) : nullptr;
            });
    });
}

} // namespace kt::features::mail
