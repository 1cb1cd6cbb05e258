#pragma once
// The server gifts' windows: the pop-up that offers the oldest open gift with a button that asks
// the server for it, and the reward window of a taken gift, which reveals the rewards one by one
// and names the player they came from.
#include "features/campaign/CampaignWindows.h"
#include "features/gold_egg/ServerGiftManager.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <optional>
#include <string_view>

namespace kt {

class ServerGiftRobWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "ServerGiftRobWnd"; }
    // A missing gift is refused (logged).
    void setData(std::optional<ServerGiftVo> giftdata);
    // A gift left the list: the window moves on to the new oldest one, or closes when none is left.
    void onFinishGiftId();
    void onClickReward();

    const ServerGiftVo& gift() const { return m_giftdata; }
    bool isInit() const { return templateHasCome(); }

private:
    void _init();
    void initWnd();
    void initRewardLb();
    void playShowAction();
    ServerGiftVo m_giftdata;

    void drawWhenReady() override { initWnd(); }
};

// The shared reward window's reveal under its own name: its confirm button closes this name, and
// its closing tells the reward's source (a taken gift announces the next one).
class ServerGiftRobSuccessWnd : public BoxSuccessWnd {
public:
    std::string_view typeName() const override { return "ServerGiftRobSuccessWnd"; }
    void setData(engine::GameObject* itemCell, engine::GameObject* likeBtn, engine::GameObject* heroCell,
                 std::vector<BoxSucCellVo> rewards, int32_t type, Args typeparams);
};

// The reward list of the reward window's open arguments: heroes first, then the rewards; the rare
// flags by position.
std::vector<BoxSucCellVo> serverGiftRewardCells(const Args& list);

// The two windows, with each start's window manager.
void registerServerGiftWindows();

} // namespace kt
