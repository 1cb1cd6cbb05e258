#pragma once
// The small windows of the daily list: the meals that restore stamina, the one-time download gift,
// the fans pages and the store page favour. The last two send the player out of the game, to web
// addresses only (UtilsGame::linkAllowed).
#include "defs/WndNameDefine.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <string>
#include <string_view>

namespace kt {

class QVGridList;

class ActivityFoodWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_FOODSHOP_WND_NAME;
    std::string_view typeName() const override { return "ActivityFoodWnd"; }

    void setData();
    void onFoodTypeChange();
    void onFoodEatSuccess();

private:
    void drawWhenReady() override { updateWnd(); }
    void init();
    void updateWnd();
};

class DownLoadGiftWnd : public BaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DOWNLOAD_GIFT_WND_NAME;
    std::string_view typeName() const override { return "DownLoadGiftWnd"; }
    void onLoadFin() override;
    void onGetReward();
};

class ActivityFacepageCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ActivityFacepageCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_facepageId); }
    GridDataId GetDataId() override { return int64_t{m_facepageId}; }
    void onGotoFacePage();

private:
    int32_t m_facepageId = 0;
    bool is_init = false;
    bool is_havedata = false;
};

class ActivityFacepagePanel : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::FANS_PAGE_WND_NAME;
    std::string_view typeName() const override { return "ActivityFacepagePanel"; }

    void setData();
    QVGridList* grid() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();

    engine::Ref<QVGridList> m_grid;
};

class ActivityGooglePanel : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_GOOGLE_WND_NAME;
    std::string_view typeName() const override { return "ActivityGooglePanel"; }

    void setData();
    void onGoGoogle();

private:
    // The page shows fixed texts: its set-up is its whole draw.
    void drawWhenReady() override {}
    void init();
};

void installFoodWnd();
void installDownLoadGiftWnd();
void installFacePageWnd();
void installGoogleWnd();
ActivityFoodWnd* openFoodWnd();

} // namespace kt
