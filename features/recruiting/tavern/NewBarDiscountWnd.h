#pragma once
// The tavern's hero discount shop: up to three offers of a hero or a mount at a fixed price per
// star grade, each a cell floating over a model that stands at one of the tavern scene's three
// stands, with the purchases left and a buy button; a countdown to the next refresh of the offers.
// A tap on a cell opens the information window of the hero or of the mount; the buy button asks
// the server at once, which answers with a new offer list.
//
// The window has three cells: offers beyond the third have no place and are left out (logged),
// and a cell a shorter list no longer fills is emptied (hidden, its model given back, taps
// ignored), so no sold offer stays on show.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/recruiting/NewBarData.h"
#include "features/recruiting/NewBarWindows.h"
#include "world/model/BaseModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kt {

class NewBarDiscountCell : public KetravoBehaviour {
public:
    static constexpr int32_t START_WIDTH = 46;
    static constexpr int32_t STAR_PLACES = 6;
    // The model stands this much larger than its configured scale.
    static constexpr float MODEL_SCALE = 1.44f;
    // Interface units the cell floats above its stand's screen point.
    static constexpr float RAISE = 140.0f;

    // Shows the offer over its stand (the stand may be missing: the cell then stays where it is
    // and no model is placed).
    void setData(const NewBarDiscount& data, engine::GameObject* stand);
    // Empties the cell: hidden, its model given back, taps ignored.
    void clear();
    const std::optional<NewBarDiscount>& getData() const { return m_data; }

    // The x of each shown star for a star count (stars beyond the six places show six).
    static std::array<int32_t, STAR_PLACES> starXs(int32_t star);

    void onTap();
    void onBuy();
    void _OnDestroy() override;

    const World::BaseModelPtr& model() const { return p_Model; }

    engine::Ref<engine::ui::UILabel> m_nameLb, m_buyleftLb, m_priceLb, m_hadbuyLb;
    engine::Ref<engine::GameObject> m_starnode, m_buyBtn;
    std::array<engine::Ref<engine::ui::UISprite>, STAR_PLACES> m_starsps;

private:
    void init();
    void place(engine::GameObject* stand);
    void setStarPos(int32_t star);
    void setModel(int32_t modelId);
    void releaseModel();

    std::optional<NewBarDiscount> m_data;
    engine::Ref<engine::GameObject> m_rolepos;
    World::BaseModelPtr p_Model;
    int32_t m_modelId = 0;
    bool p_isDestroy = false;
    bool is_init = false;
    bool is_havedata = false;
};

class NewBarDiscountWnd : public NewBarWindow, public DiscountWndCalls {
public:
    static constexpr int32_t CELLS = 3;
    static constexpr int32_t PUB_CAMERA = 3;

    std::string_view typeName() const override { return "NewBarDiscountWnd"; }

    void setData(const Args& list) override;
    void initHero() override;
    void onRefresh() { initHero(); }
    void updateTipVisible(int32_t kind) override;
    void setTitleShow(bool show) override;
    void Update() override;

    void onCloseWnd();
    void onShowCollection();

    NewBarDiscountCell* cell(size_t i) const { return i < m_discountCells.size() ? m_discountCells[i].get() : nullptr; }
    engine::Ref<engine::ui::UILabel> m_refreshtimeLb;
    engine::Ref<engine::GameObject> m_topcenter, m_closeBtn, m_showBtn, m_showTipSp, m_titleBar;

private:
    void build();
    void initWnd() override;
    void writeCountdown();

    const NewBarData* m_data = nullptr;
    std::array<engine::Ref<NewBarDiscountCell>, CELLS> m_discountCells;
    std::array<engine::Ref<engine::GameObject>, CELLS> m_heropos;
    bool m_dataInit = false;
    bool m_titleShown = true;
    int32_t m_lasttime = 0;
};

} // namespace kt
