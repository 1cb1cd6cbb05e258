#pragma once
// The mount album: every mount prototype the tables list for display, by star grade on six tabs,
// in colour once collected and grey before. Mounts new to the collection carry a bobbing marker and
// the star tabs holding one a red dot (never the tab of all). A header sums the bonus the collected
// mounts give and a bar shows the progress. A tap opens the mount's information window. When the
// window goes while new mounts are still prompted, the server is told they were seen; the prompts
// stay until it answers.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
class UIProgressBar;
} // namespace engine::ui

class NewBarRoleCell;
class RideCollectWnd;

class RideCollectCell : public QVBaseCell {
public:
    // The grey of a mount not yet collected, and the bonus colour of a collected one.
    static constexpr float GREY = 0.6862745f;
    static constexpr engine::Color COLLECTED = engine::Color(0.93333334f, 0.76862746f, 0.49411765f, 1.0f);

    std::string_view typeName() const override { return "RideCollectCell"; }
    // Only a prototype id is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_protoId); }
    GridDataId GetDataId() override;
    void onTap();

    engine::Ref<RideCollectWnd> p_parent;
    int32_t m_protoId = 0;
    engine::Ref<NewBarRoleCell> m_herocell;
    engine::Ref<engine::ui::UILabel> m_attrLb;
    engine::Ref<engine::ui::UISprite> m_newSp, m_formvipSp;
    engine::Ref<engine::GameObject> m_bgSp;

private:
    void init();

    engine::Vector3 m_newSpPos;
    bool is_init = false;
    bool is_havedata = false;
};

class RideCollectWnd : public RideWindow {
public:
    static constexpr int32_t TABS = 6;

    std::string_view typeName() const override { return "RideCollectWnd"; }

    // The open arguments are none; the layouts after the window's own are the hero cell and the
    // title bar.
    void setData(const Args& list) override;
    void SetGos(engine::GameObject* herocell, engine::GameObject* buygo);
    void setChooseTab(int32_t index);
    void onSelectTab(int32_t index);
    void _OnDestroy() override;

    // The prototypes a tab lists: shown mounts of its star grade (every grade for the first tab),
    // more stars first, then the larger id.
    static std::vector<int32_t> protosOfTab(int32_t starFilter);

    engine::GameObject* heroCellTemplate() const { return p_baseHeroGo.get(); }
    int32_t currentTab() const { return m_frame.currentTab(); }
    engine::GameObject* tipOfTab(int32_t index) const { return m_frame.tipOfTab(index); }
    const std::vector<engine::Ref<engine::GameObject>>& attrRows() const { return m_frame.attrRows(); }

    engine::Ref<engine::ui::UIProgressBar> m_expBar;
    engine::Ref<engine::ui::UILabel> m_expLb;

private:
    void setUp();
    void fill();

    hero_collection::AlbumFrame m_frame;
    engine::Ref<engine::GameObject> p_baseHeroGo;
    engine::Ref<engine::GameObject> m_buygo;
    bool m_ishaveGo = false;
};

} // namespace kt
