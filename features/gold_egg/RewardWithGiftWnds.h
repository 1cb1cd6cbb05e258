#pragma once
// The milestone reward windows with gifts, shared by the gold egg's target rewards and the score
// table's turn-count boxes: the reward window lists what the player receives, offers the claim (or
// says why not), and, when the milestone also leaves gifts for other players, how many packs and a
// link to them; the gift window lists those gifts. Neither keeps reward state: each draw asks the
// owning event.
#include "core/Services.h"
#include "engine/Ref.h"
#include "protocol/records.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;

struct CommonRewardWithGIftWndData {
    int32_t p_rewardId = 0;
    // RewardGetDefine::BoxWithGiftRewardType: 1 a gold-egg target reward, 2 a score-table box.
    int32_t p_fromtype = 0;
};
using CommonRewardWithGIftWndDataPtr = std::shared_ptr<const CommonRewardWithGIftWndData>;

// A score-table turn-count box as the windows show it.
struct ScoreTableGiftBox {
    std::vector<qz_net::rw> p_normal_rewards;
    std::vector<qz_net::rw> p_gift_rewards;
    int32_t p_gift_count = 0;
    int32_t p_turn_times = 0;
};

// What the windows ask of the score table, which comes later in the build order and installs these
// at set-up as Services<RewardWithGiftServices>. Until installed, a box is unknown, neither
// received nor receivable, and its claim does nothing (logged once).
// Filled by score_table.
struct RewardWithGiftServices {
    Hook<std::optional<ScoreTableGiftBox>(int32_t boxId)> getScoreTableBox;
    Hook<bool(int32_t boxId)> getScoreTableBoxIsGet;
    Hook<bool(int32_t boxId)> getScoreTableBoxIsCanRecved;
    Hook<void(int32_t boxId)> send_score_table_recv_times_box_c2s;
};
using RewardWithGiftHooks = Services<RewardWithGiftServices>;

// Everything a milestone shows, from its kind's source.
struct RewardWithGiftContent {
    std::vector<std::pair<int32_t, int32_t>> self;  // proto id, count
    std::vector<std::pair<int32_t, int32_t>> gifts; // proto id, count
    int32_t giftNum = 0;
    std::string condition;
    bool got = false;
    bool canGet = false;
};
RewardWithGiftContent rewardWithGiftContent(const CommonRewardWithGIftWndData& data);

// What both milestone reward windows hold: the milestone, the item cell they copy and the copies.
class RewardWithGiftWndBase : public BaseWnd, public WndDrawsWhenReady {
public:
    // A missing data object is refused (logged).
    void setData(CommonRewardWithGIftWndDataPtr data, engine::GameObject* itemcellgo);
    const std::vector<engine::Ref<BaseItem>>& cells() const { return m_cells; }
    const CommonRewardWithGIftWndDataPtr& data() const { return m_data; }

protected:
    // Once, before the first drawing.
    virtual void _init() = 0;
    virtual void initWnd() = 0;

    engine::Ref<engine::GameObject> m_itemcellGo;
    CommonRewardWithGIftWndDataPtr m_data;
    std::vector<engine::Ref<BaseItem>> m_cells;

private:
    void drawWhenReady() override { initWnd(); }
};

class CommonRewardWithGIftWnd : public RewardWithGiftWndBase {
public:
    std::string_view typeName() const override { return "CommonRewardWithGIftWnd"; }
    // The claim of this milestone went through: the bottom row is drawn again.
    void onGetRewardSuccess(int32_t rewardId, int32_t fromtype);
    void onClickGetReward();
    void onClickOtherReward();

    static int32_t getItemCellStartX(int32_t num, bool hasGifts);
    static int32_t getItemCellWidth(int32_t num, bool hasGifts);
    // How many rewards a line holds: as far as the gift block, or the window's right edge without
    // one; the rest go on in lines below.
    static int32_t getItemCellsPerLine(int32_t num, bool hasGifts);
    // The last place of a line, from the rewards' first place.
    static constexpr int32_t LINE_END_WITH_GIFTS = 354;
    static constexpr int32_t LINE_END = 592;

private:
    void _init() override;
    void initWnd() override;
    void updateBottom();
};

class CommonGiftRewardWnd : public RewardWithGiftWndBase {
public:
    std::string_view typeName() const override { return "CommonGiftRewardWnd"; }
    static int32_t getItemCellStartX(int32_t num);
    static int32_t getItemCellWidth(int32_t num);
    // How many gifts a line holds inside the window; the rest go on in lines below.
    static int32_t getItemCellsPerLine(int32_t num);
    static constexpr int32_t LINE_END = 364;

private:
    void _init() override;
    void initWnd() override;
};

// A further line of rewards stands this much below the one before it.
inline constexpr int32_t REWARD_LINE_STEP = 105;

// Both windows, registered by the gold egg with each start's window manager.
void registerRewardWithGiftWindows();

} // namespace kt
