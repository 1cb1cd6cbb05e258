/*
 * Plugs chat into the client's set-up: it registers the two managers, then hands over callbacks
 * that put the voice input on the game-start node, fill the chat cell and mini-panel hooks, and
 * install the chat windows.
 */
#include "features/chat/Feature.h"

#include "battle/flow/ui/BattleScreenView.h"
#include "core/FeatureSetup.h"
#include "core/Global.h"
#include "features/chat/BroadCastManager.h"
#include "features/chat/ChatCell.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/chat/ChatWnd.h"
#include "features/chat/VoiceChatInput.h"
#include "ui/windows/UIServices.h"

namespace kt::features::chat {

void registerFeature(FeatureSetup& setup) {
    setup.manager<ChatManager>();
    setup.manager<BroadCastManager>();
    // The one voice input lives on the game-start node.
    setup.managerField(Global::fieldOf<VoiceChatInput>(), [] {
        KetravoBehaviour* start = Services<UIFactories>::callOr("game start", &UIFactories::gameStart, nullptr);
        if (start) {
            // A null start node skips this, so this callback then installs no voice input.
            Global::install(start->gameObject()->GetOrAddComponent<VoiceChatInput>());
        }
    });
    setup.provides([] {
        registerChatCell();
        installChatMiniPanelHooks();
        BattleScreenHooks::get().attachMiniChat = [](engine::GameObject& node, int32_t channel) {
            // Calling the hook again for the same node reuses its panel and initialises it again
            // with the new channel.
            auto* panel = node.GetOrAddComponent<ChatMiniPanel>();
            panel->init(0, 0, static_cast<ChatChannelType>(channel), true);
        };
    });
    setup.windows([] { installChatWindows(); });
}

} // namespace kt::features::chat
