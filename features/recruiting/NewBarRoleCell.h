#pragma once
// The small portrait of one hero, of the lord or of one mount, shared by the tavern's windows,
// the mount windows and every window that lists or picks heroes: portrait in a frame of its star
// grade, a row of up to six stars, name, level and advance level, a state marker (in the line-up,
// ridden, the lord), a mount marker, a count and a selection frame. The owner can grey it and
// colour it again. A tap goes to the owner's callback, or by default opens the information window
// of the hero or of the mount.
//
// The record is not owned: it belongs to the hero or mount store, or to the owner that built it;
// the cell keeps it shared so it never dangles. Star counts beyond the six places show six.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleListCell.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <array>
#include <functional>
#include <string_view>

namespace kt {

// The star sprite of a record: "xingxingzi" for a mount awakened and super-awakened,
// "xingxinghong" for a mount with one of the two, "xingxing" otherwise (heroes, the lord, and
// records of no kind).
std::string_view starSpriteNameOf(const World::BaseData& data);

class NewBarRoleCell : public QVBaseCell {
public:
    static constexpr int32_t START_WIDTH = 15;
    static constexpr int32_t STAR_PLACES = 6;

    std::function<void(const World::BaseDataPtr&)> onClick;
    bool p_isshowLevel = false;
    bool p_isshowName = false;
    bool p_isnameegde = true;
    bool p_isshowTag = false;
    bool p_isshowStar = true; // read once, at set-up
    bool p_canClick = true;   // read once, at set-up

    std::string_view typeName() const override { return "NewBarRoleCell"; }

    // Only a hero or mount record is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    void SetData(const World::BaseDataPtr& data);
    GridData GetData() override { return GridData(m_heroData); }
    GridDataId GetDataId() override;

    void SetGray();
    void SetNormal();
    void setSelect(bool select);
    // Called after SetData only.
    void setCount(int32_t count);
    void updateLevel();
    void updateIsAWeak();
    void SetNamePos(int32_t posx, int32_t posy);
    void SetNameFont(int32_t fontSize);
    void setNameoverflowShrinkContentMethod(int32_t width, int32_t height);
    void SetBottomPos(int32_t posx, int32_t posy);
    // The default tap (or the owner's callback).
    void onTap();

    const World::BaseDataPtr& data() const { return m_heroData; }
    bool isReady() const { return is_init && is_havedata; }

    RolePortrait m_portrait;
    engine::Ref<engine::ui::UISprite> m_bottomSp, m_ridetagSp;
    engine::Ref<engine::ui::UILabel> m_countLb, m_nameLb;
    engine::Ref<engine::GameObject> m_bottom, m_starnode;
    RoleStarRow m_stars;

private:
    void init();
    void refresh();
    void colourName(int32_t quality);
    int32_t kind() const;

    World::BaseDataPtr m_heroData;
    bool is_init = false;
    bool is_havedata = false;
};

} // namespace kt
