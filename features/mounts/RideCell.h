#pragma once
// The cell of one owned mount in the mount window's row: portrait in its star frame, level plate,
// advance level, stars coloured by awakening, the ridden marker with its glow and the ride button,
// and the selection frame. A tap selects the mount in the window; the ride button asks the server
// to ride or dismount it, and the cell waits for the answer to redraw.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleListCell.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class QVSpriteAnimation;
class RideWnd;

class RideCell : public QVBaseCell {
public:
    static constexpr int32_t START_WIDTH = 14;
    static constexpr int32_t STAR_PLACES = 6;
    static constexpr std::string_view HEROINBATTLENORMAL = "jiugongge_xiaoanniu_huang";
    static constexpr std::string_view HEROINBATTLEPRESS = "jiugongge_xiaoanniu_huang";
    static constexpr std::string_view HERONOTINBATTLENORMAL = "jiugongge_xiaoanniu_lan";
    static constexpr std::string_view HERONOTINBATTLEPRESS = "jiugongge_xiaoanniu_lan";

    std::string_view typeName() const override { return "RideCell"; }

    // A record of another kind is refused (logged) and the cell keeps what it showed.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(p_heroData); }
    GridDataId GetDataId() override;

    void OnChooseCell(bool isclick);
    void setSelected(bool selected);
    void updateRideOnTag();
    void updateRideUpgrade();
    void updateIsAWeak() { updateStarSprites(); }
    void updateIsSuperAWeak() { updateStarSprites(); }
    void updateLevel();
    void setTipVisible(bool visible);
    void updateTipVisible() { setTipVisible(false); }
    // The ride button's action: dismount a ridden mount, else ride it.
    void onClickRide();

    int64_t rideId() const;

    World::BaseDataPtr p_heroData;
    engine::Ref<RideWnd> p_parent;

    RolePortrait m_portrait;
    engine::Ref<engine::ui::UISprite> m_iconeffectSp, m_tipSp, m_btnSp;
    engine::Ref<engine::ui::UIButton> m_goBtn;
    engine::Ref<QVSpriteAnimation> m_effectAni;
    RoleStarRow m_starsps;

private:
    void init();
    void refresh();
    void updateStarSprites();
    void updateStarRow();

    bool is_init = false;
    bool is_havedata = false;
};

} // namespace kt
