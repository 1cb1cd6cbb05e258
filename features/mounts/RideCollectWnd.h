#pragma once
// The mount album: every mount prototype the tables list for display, by star grade on six tabs,
// in colour once collected and grey before. Mounts new to the collection carry a bobbing marker and
// the star tabs holding one a red dot (never the tab of all). A header sums the bonus the collected
// mounts give and a bar shows the progress. A tap opens the mount's information window. When the
// window goes while new mounts are still prompted, the server is told they were seen; the prompts
// stay until it answers.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/album/AlbumWindow.h"

#include <cstdint>
#include <vector>

namespace kt {

class RideCollectWnd;

class RideCollectCell : public AlbumCellOf<RideCollectWnd> {
public:
    // The grey of a mount not yet collected, and the bonus colour of a collected one.
    static constexpr float GREY = 0.6862745f;
    static constexpr engine::Color COLLECTED = engine::Color(0.93333334f, 0.76862746f, 0.49411765f, 1.0f);

    std::string_view typeName() const override { return "RideCollectCell"; }

    // The source marker under the name the mount code knows it by.
    engine::Ref<engine::ui::UISprite>& m_formvipSp = m_vipSp;

protected:
    int32_t albumType() const override;
    bool isNewProto(int32_t proto) const override;
    bool isCollected(int32_t proto) const override;
    void showCollected(engine::ui::UILabel& label, bool collected) override;
    void openEntry() override;
};

class RideCollectWnd : public AlbumWindow<RideWindow, RideCollectWnd, RideCollectCell> {
public:
    std::string_view typeName() const override { return "RideCollectWnd"; }

    void setChooseTab(int32_t index);
    // Another tab than the one shown.
    void onSelectTab(int32_t index) override;
    void _OnDestroy() override;

    // The prototypes a tab lists: shown mounts of its star grade (every grade for the first tab),
    // more stars first, then the larger id.
    static std::vector<int32_t> protosOfTab(int32_t starFilter);

protected:
    std::string titleKey() const override { return "RIDE_LANGUAGE_COLLECT_BTN_STR"; }
    bool reuseCells() const override { return true; }
    std::string closeName() const override;
    void fill() override;
};

} // namespace kt
