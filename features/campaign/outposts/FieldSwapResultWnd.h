#pragma once
// The results of a sweep: one entry per fight, added one after another (title, experience and
// gold, then its items one by one or a line that none dropped), then a closing entry with the
// success text and a sound. A tap shows everything at once; a tap after that closes the window.
#include "core/KetravoBehaviour.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "protocol/campaign_outpost.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

class FieldSwapResultWnd;

// One entry of the list: a sweep's position from 0 and its rewards, or −1 for the closing entry.
struct FieldSwapData {
    int32_t index = -1;
    std::optional<qz_net::oreward> reward;
};

class QVGridList;

class FieldSwapResultCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr float STEP_WAIT_SEC = 0.15f;
    static constexpr int32_t innerwidth = 100;
    std::string_view typeName() const override { return "FieldSwapResultCell"; }

    void initScript(engine::GameObject* itemCell);
    void SetData(const GridData& data) override;
    void SetData(const FieldSwapData& data);
    GridData GetData() override { return GridData(m_entry); }
    // 0 before data, the closing entry's height or a sweep entry's: the list stacks them by it.
    int GetContentHeight() override;
    void Update() override;

    // What a sweep's experience and gold read: the experience shown with its bonus (the lord's
    // or the first line-up hero's permille), its resource type, and the gold.
    struct Gains {
        int64_t exp = 0;
        int32_t expType = 0;
        int64_t gold = 0;
    };
    static Gains gainsOf(const std::vector<qz_net::rw>& rewards, int32_t lordRate, int32_t heroRate);

    FieldSwapData m_data;
    std::shared_ptr<FieldSwapData> m_entry;
    engine::Ref<FieldSwapResultWnd> p_parent;
    engine::Ref<engine::GameObject> m_rewardgo;
    int32_t rewardnum = 0;
    int32_t rewardaddnum = 0;
    int32_t m_step = -1;
    float m_delaytime = 0.0f;
    // The entry reported its end once; a second show of the same data reports nothing more.
    bool m_reported = false;
    std::vector<engine::Ref<engine::GameObject>> p_items;

private:
    void drawWhenReady() override;
    bool waited();
    void showNextItem();
    void endEntry();
};

class FieldSwapResultWnd : public CampaignWnd {
public:
    static constexpr int32_t FINISH_HEIGHT = 200;
    static constexpr int32_t ENTRY_HEIGHT = 180;
    std::string_view typeName() const override { return "FieldSwapResultWnd"; }

    void setData(engine::GameObject* itemCell, std::vector<qz_net::oreward> rewards);
    void addNextCell();
    // An entry's sequence ended (its sweep's position).
    void onEntryEnd(int32_t index);
    void stopPlay();
    void addFinishCell();
    void onClickTap();
    void onClose();

    std::vector<qz_net::oreward> p_rewards;
    int32_t m_index = 0;
    bool m_quick = false;
    bool m_isfinish = false;
    std::vector<engine::Ref<FieldSwapResultCell>> p_cells;
    // The entries the list holds, in order.
    std::vector<std::shared_ptr<FieldSwapData>> p_entries;
    engine::Ref<QVGridList> m_grid;

private:
    void start();
    void initList();
    // Adds an entry to the list, jumping to it or not; its cell, when the list made one.
    FieldSwapResultCell* append(FieldSwapData data, bool jump);
    engine::Ref<engine::GameObject> m_itemcellgo;
};

} // namespace kt
