#pragma once
// The camps' entry window (the four camp shops and the camp ranking with its join button) and the
// camp information window that pages through the camps and joins or changes camp.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/camp/CampData.h"
#include "protocol/camp.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;

// A row of the camp ranking.
class CampListCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "CampListCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    const std::shared_ptr<ForceRankVo>& data() const { return m_data; }

private:
    void init();
    bool m_isinit = false;
    std::shared_ptr<ForceRankVo> m_data;
};

class CampListPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // A camp's row hangs from its point 557 in from the view's left edge and 125 below its band's
    // top, the bands 60 apart.
    static constexpr ListPlace CAMP_LIST{.startX = 557, .startY = -125, .cellW = 420, .cellH = 60};

    std::string_view typeName() const override { return "CampListPanel"; }
    void SetData(const std::shared_ptr<const qz_net::force_rank_s2c>& data);
    QVGridList* grid() const { return m_grid.get(); }
    engine::GameObject* emptyTip() const { return m_emptytipLb.get(); }

private:
    void init();
    void drawWhenReady() override;
    std::shared_ptr<const qz_net::force_rank_s2c> m_data;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_emptytipLb;
};

// One camp shop of the shop tab.
class CampShopCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "CampShopCell"; }
    void SetData(int32_t shopType);
    int32_t GetData() const { return m_type; }
    void PlayChooseAction();
    int32_t chooseActions() const { return m_chooseActions; }
    bool isPlayingChooseAction() const { return is_playaction; }
    void Update() override;

private:
    int32_t m_type = 0;
    int32_t m_chooseActions = 0;
    bool is_playaction = false;
    int32_t m_lasttime = 0;
    int32_t m_playindex = 0;
    int32_t m_duration = 100;
};

class CampShopPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampShopPanel"; }
    // Only the first call shows the shops and marks the chosen one (-1: none).
    void initPanel(int32_t firstShopType);
    const std::vector<engine::Ref<CampShopCell>>& cells() const { return m_shopcells; }

private:
    void bind();
    void drawWhenReady() override;

    std::vector<engine::Ref<CampShopCell>> m_shopcells;
    int32_t m_firstshoptype = -1;
};

class CampJoinWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t FIRST_SHOP_TAG = 0;
    static constexpr int32_t SECOND_CAMP_TAG = 1;

    std::string_view typeName() const override { return "CampJoinWnd"; }
    // `choosedata`: a ranking for tab 1, a shop type for tab 0, or nothing.
    void setData(int32_t choosetag, const Args& choosedata);
    void initWnd(int32_t firstchoosetag);
    void onSelectTab(int32_t index);
    void updateShowPanel(int32_t index);
    void onReceiveRankList(const std::shared_ptr<const qz_net::force_rank_s2c>& msg);
    bool getIsReady() const { return readyToDraw(); }

    int32_t currentTab() const { return m_currentTab; }
    CampListPanel* listPanel() const { return m_listpanel.get(); }
    CampShopPanel* shopPanel() const { return m_shoppanel.get(); }
    bool holdsRanking() const { return m_ranklistdata != nullptr; }

private:
    void init();
    void drawWhenReady() override { initWnd(m_firstTab); }
    // The tab the last opening asked for.
    int32_t m_firstTab = FIRST_SHOP_TAG;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    engine::Ref<CampListPanel> m_listpanel;
    engine::Ref<CampShopPanel> m_shoppanel;
    int32_t m_currentTab = -1;
    std::shared_ptr<const qz_net::force_rank_s2c> m_ranklistdata;
    int32_t m_chooseshoptype = -1;
    engine::Connections m_subs;
};

class CampInfoWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampInfoWnd"; }
    void setData(const std::shared_ptr<const qz_net::force_info_s2c>& msg);
    void initWnd();
    // The neighbouring camp in paging order (wrapping); the camp itself when it is not listed.
    int32_t getNextOrBeforeForceId(bool isnext) const;
    bool getIsReady() const { return readyToDraw(); }
    void onClickAction();
    void page(bool isnext);

    int32_t currentForce() const { return m_currentforceId; }

protected:
    void Update() override;
    void _OnDestroy() override;

private:
    void init();
    void drawWhenReady() override { initWnd(); }
    void updateAction();
    void updateJoinCd();
    bool isFull(int32_t force) const;

    bool m_is_destroy = false;
    std::vector<ForceInfoVo> m_infos;
    int32_t m_currentforceId = 0;
    int32_t m_lasttime = 0;
    engine::Ref<engine::GameObject> m_node;
    engine::Ref<engine::ui::UITexture> m_maptexture;
};

} // namespace kt
