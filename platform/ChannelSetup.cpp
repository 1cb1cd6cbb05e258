/*
 * Puts the channel's manager on the bridge object, then decides from that manager whether the
 * customer-service chat starts. initPF has to run first because the decision reads its result
 * through PF().
 */
#include "platform/ChannelSetup.h"

#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "platform/ElvaChat.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/StoreChannelManagers.h"

namespace kt {

void attachChannelManagers(engine::GameObject* bridge) {
    if (!bridge) {
        LoggerHelper::Error("channel set-up: no bridge object");
        return;
    }
    PlatformBaseManager::Instance().initPF(bridge);
    switch (PlatformManager::Instance().curPlatform().channelType) {
    case PlatformChannelType::Android_Dastor_YYB:
        // Looking for the component first keeps a second call from adding the same manager twice.
        if (!bridge->GetComponent<PlatformYYBMgr>()) {
            PlatformYYBMgr::addToScene(bridge);
        }
        break;
    case PlatformChannelType::Android_Oblin:
        if (!bridge->GetComponent<PlatformOblinMgr>()) {
            PlatformOblinMgr::addToScene(bridge);
        }
        break;
    default:
        break;
    }
    auto* pf = PlatformBaseManager::Instance().PF();
    // The chat also starts when there is no manager to ask.
    if (!pf || pf->supportCS()) {
        ElvaChatUtil::init();
    }
}

} // namespace kt
