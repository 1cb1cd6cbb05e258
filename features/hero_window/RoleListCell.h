#pragma once
// The hero cells of the hero window's strip (`RoleCell`: portrait, level, advance, stars,
// selection frame, red dot, and a caption for the lord and a mount or the line-up button for a
// hero) and of the hero selection window (`RoleSelectCell`: portrait, line-up tag, level, stars,
// attack and fight values). The record is shared with its store, never owned here.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Proto {
struct lord_hero_protoItem;
struct servant_hero_protoItem;
} // namespace Proto

namespace kt {

class RoleWnd;
class QVGridList;

// The strip of record cells along the bottom of the hero and mount windows: one row of 110 × 120
// cells scrolling sideways in an 820 × 160 view, with the windows' dampened drag. The caller sets
// the cell template and its cell hook, then initialises the grid.
QVGridList* addRecordStripGrid(engine::GameObject& go);

// A row of six stars: the first under its node, five copies beside it. The hero and mount cells,
// the mount panels and the tavern's hero cell each show one.
struct RoleStarRow {
    static constexpr int32_t PLACES = 6;
    std::array<engine::Ref<engine::ui::UISprite>, PLACES> stars;

    const engine::Ref<engine::ui::UISprite>& operator[](size_t i) const { return stars[i]; }
    auto begin() const { return stars.begin(); }
    auto end() const { return stars.end(); }
    static constexpr size_t size() { return PLACES; }

    // Builds the row from the star sprite at `firstStar` under `root` (copies go to its parent).
    void build(engine::GameObject* root, std::string_view firstStar);
    // Shows the first `count` stars (bounded by the six places), centred on six places `width` apart.
    void place(int32_t count, int32_t width);
    void setSprite(const std::string& name);
};

// The portrait block of the hero and mount cells' templates, found under the cell's root: the
// frame "bgSp" holding the portrait, the state marker, the selection frame and the level plate with
// its label, and the advance level beside the frame. Each of those cells holds one, so every cell
// finds the same nodes.
struct RolePortrait {
    engine::Ref<engine::ui::UISprite> frame, icon, tag, select, levelPlate;
    engine::Ref<engine::ui::UILabel> level, advance;

    void find(engine::GameObject* root);
};

// A hero's or mount's head icon in the frame of its star grade; returns the star count of the row.
int32_t showHeroPortrait(engine::ui::UISprite* frame, engine::ui::UISprite* icon,
                         const Proto::servant_hero_protoItem& row);
// The lord's frame, and the lord's icon when its row is known.
void showLordPortrait(engine::ui::UISprite* frame, engine::ui::UISprite* icon, const Proto::lord_hero_protoItem* lord);
// The level on its plate; the plate widens from level 100 to hold three digits.
void showRoleLevel(engine::ui::UILabel* label, engine::ui::UISprite* plate, int32_t level);
// "+n" for an advanced record; the label is hidden at advance 0.
void showAdvance(engine::ui::UILabel* label, int32_t advance);

// A cell that shows one hero record: the record kept shared, found by its id, drawn once the
// cell's widgets are found.
class RoleRecordCell : public QVBaseCell {
public:
    void _Awake() override;
    // Only a hero record is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    void SetData(const World::BaseDataPtr& record);
    GridData GetData() override { return GridData(p_heroData); }
    GridDataId GetDataId() override;
    const World::BaseDataPtr& data() const { return p_heroData; }

    World::BaseDataPtr p_heroData;
    bool is_init = false;
    bool is_havedata = false;

protected:
    virtual void build() = 0;
    virtual void updateUI() = 0;
    void ensureBuilt();
};

class RoleCell : public RoleRecordCell {
public:
    static constexpr const char* HEROINBATTLENORMAL = "jiugongge_xiaoanniu_huang";
    static constexpr const char* HEROINBATTLEPRESS = "jiugongge_xiaoanniu_huang";
    static constexpr const char* HERONOTINBATTLENORMAL = "jiugongge_xiaoanniu_lan";
    static constexpr const char* HERONOTINBATTLEPRESS = "jiugongge_xiaoanniu_lan";
    static constexpr int32_t START_WIDTH = 14;

    std::string_view typeName() const override { return "RoleCell"; }

    void OnChooseCell(bool isclick);
    void setSelected(bool flag);
    void updateFieldTag();
    void updateLevel();
    void updateTipVisible();
    void setTipVisible(bool flag);
    void onChooseGoBtn();

    // Read back (the window and tests).
    bool selected() const;
    bool tipShown() const;

    engine::Ref<RoleWnd> p_parent;

    RolePortrait m_portrait;
    engine::Ref<engine::ui::UISprite> m_tipSp, m_goBtnSp;
    engine::Ref<engine::ui::UILabel> m_leaderLb;
    engine::Ref<engine::GameObject> m_bottom, m_starnode, m_mainbottom, m_assistantbottom, m_goBtn;
    RoleStarRow m_starsps;

private:
    void build() override;
    void updateUI() override;
    bool isSelf() const;
};

class RoleSelectCell : public RoleRecordCell {
public:
    static constexpr int32_t START_WIDTH = 18;

    std::string_view typeName() const override { return "RoleSelectCell"; }

    engine::Ref<engine::GameObject> p_parent;

    engine::Ref<engine::ui::UISprite> m_iconbgSp, m_iconSp, m_tagSp;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_attackLb, m_fightLb;
    engine::Ref<engine::GameObject> m_chooseBtn;
    RoleStarRow m_starsps;

private:
    void build() override;
    void updateUI() override;
};

} // namespace kt
