#pragma once
// The left side of the mount window: the selected mount's turning model (its prototype's base
// model), its name, advance tag, stars coloured by awakening and its attack type, with a short
// celebration when that mount advances, awakens or super-awakens.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleListCell.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class RotateModel;

class RideInfoPanel : public KetravoBehaviour {
public:
    static constexpr int32_t START_WIDTH = 31;
    static constexpr int32_t STAR_PLACES = 6;
    static constexpr std::string_view CELEBRATION_FX = "zhaomubaokai_jinse_UI";

    std::string_view typeName() const override { return "RideInfoPanel"; }

    void setRideData(const World::BaseDataPtr& ridedata);
    void playWin();
    // Each acts only for the mount shown.
    void onAdvanceLevel(int64_t rideId);
    void onUpdateAwake(int64_t rideId);
    void onUpdateSuperAwake(int64_t rideId);

    void _OnDestroy() override;

    World::BaseDataPtr m_rideData;
    engine::Ref<RotateModel> m_rotateModel;
    RoleStarRow m_starsps;
    int32_t m_effectShowKey = 0;
    bool isdestroy = false;

    engine::Ref<engine::GameObject> m_modelGo, m_tagnode;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_addlevelLb, m_roletypeLb;
    engine::Ref<engine::ui::UISprite> m_roletypeSp;

private:
    void init();
    void refresh();
    void updateAdvanceTag();
    void updateStarSprites();
    bool shows(int64_t rideId) const;
    void celebrate();

    bool is_init = false;
    bool is_havedata = false;
};

} // namespace kt
