#pragma once
// Three small windows of the main city: the main tower window "MainTowerWnd", the lord
// information window "LordInfoWnd" opened from it, and the building detail window
// "BuildingDetailWnd", for which the manager also builds the per-level detail record. The detail
// window itself, the building widgets embedded in the tower window and the building rules belong
// to the city's buildings, reached through SimpleWndServices.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/Services.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "net/ManagerPacket.h"
#include "tables/FixedRows.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

// The building record these windows are given, as they read it: the city's buildings hand over
// their own record, which carries at least these.
class BuildingBriefVo {
public:
    virtual ~BuildingBriefVo() = default;
    int32_t p_locationID = 0;
    int32_t p_type = 0;
    int32_t p_level = 0;
};

// One row of a building's detail table: the level first, then a text per column.
struct BuildingDetailCellVo {
    // The building's current level (0 without a building); the same in every row.
    int32_t p_curLevel = 0;
    // The row has a free-text column, so its height follows its text.
    bool p_needResize = false;
    std::vector<std::string> p_contentStrList;
};

struct BuildingDetailVo {
    int32_t p_locationID = 0;
    int32_t p_type = 0;
    std::string p_name;
    std::optional<std::string> p_tips;
    std::optional<std::vector<std::string>> p_titleStrArr;
    std::optional<std::vector<BuildingDetailCellVo>> p_contentVoList;
};

// The widgets of the tower window, each bound to the building record.
enum class BuildingWidgetKind : int32_t { LEVEL_UP = 1, LEFT = 2, INFO = 3 };

struct SimpleWndServices {
    // Filled by city.
    // The city's buildings: a type's name and highest level, the detail rows of a location up to
    // a level for the column ids, and the text of a building effect row (its effect and first parameter).
    Hook<std::string(int32_t type)> getBuildingName;
    Hook<int32_t(int32_t type)> getBuildingMaxLevel;
    Hook<std::vector<BuildingDetailCellVo>(int32_t locationId, int32_t type, int32_t maxLevel,
                                           const std::vector<int32_t>& columnIds)>
        getBuildingDetailInfo;
    Hook<std::string(const Proto::FixedRow<Proto::building_effect_show_proto>& effect)> getSlgEffectStr;
    // The brief of a building record of the city's own kind, handed to a building window.
    Hook<std::shared_ptr<BuildingBriefVo>(const std::any& record)> buildingBriefOf;
    // The detail window on its layout copy, and a building widget on its template copy.
    Hook<BaseWnd*(engine::GameObject& go, std::shared_ptr<BuildingDetailVo> data)> makeBuildingDetailWnd;
    Hook<void(BuildingWidgetKind kind, engine::GameObject& go, std::shared_ptr<BuildingBriefVo> data)>
        showBuildingWidget;
    // The resource buildings: the hourly output of a resource (none without a record) and its
    // storage capacity.
    Hook<std::optional<int64_t>(int32_t resType)> getResHourOutput;
    Hook<int64_t(int32_t resType)> getResTotalCapacityByResType;
    // Filled by items.
    // The item display rules: a resource's icon.
    Hook<std::string(int32_t resType)> getIconPath;
    // Filled by guild.
    // The guild and the VIP level.
    Hook<bool()> GetIsHaveGuild;
    Hook<std::string()> GetMyGuildName;
    // Filled by vip.
    Hook<int32_t()> getVipLevel;
};

using SimpleWndHooks = Services<SimpleWndServices>;

class MainTowerWnd;
class LordInfoWnd;
class MainCharManager;
class SimpleWndManager;

// The request of the loading progress, which nothing sends.
class SimpleWndPacket : public ManagerPacket<SimpleWndManager> {
public:
    explicit SimpleWndPacket(SimpleWndManager* mgr) : ManagerPacket(mgr) {}
    void send_update_loading_c2s(uint8_t percent);
};

class SimpleWndData {};

class SimpleWndManager : public BaseManager<SimpleWndManager>, public engine::Anchored {
public:
    SimpleWndManager();
    ~SimpleWndManager() override;

    // Builds the building's detail record and opens "BuildingDetailWnd" with it.
    void onShowBuildingDetail(const std::shared_ptr<BuildingBriefVo>& building);
    // The detail record of a building (public for the tests).
    static std::shared_ptr<BuildingDetailVo> buildDetail(const BuildingBriefVo& building);

    BaseWnd* OpenMainTowerWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseMainTowerWnd(const Args& list);
    BaseWnd* OpenLordInfoWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseLordInfoWnd(const Args& list);
    BaseWnd* OpenBuidlingDetailWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseBuidlingDetailWnd(const Args& list);

    SimpleWndPacket m_packet;
    SimpleWndData m_data;
    engine::Ref<MainTowerWnd> m_maintowerwnd;
    engine::Ref<LordInfoWnd> m_lordinfownd;
    engine::Ref<BaseWnd> m_buildingDetailWnd;
};

class MainTowerWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "MainTowerWnd"; }
    // The record and the three widget templates; the first call builds the window from them, later
    // calls only keep them.
    void setData(std::shared_ptr<BuildingBriefVo> data, engine::GameObject* levelUpNodeGo,
                 engine::GameObject* leftNodeGo, engine::GameObject* infoNodeGo);
    void onLibrary();
    void onMagicHouse();
    void onLordInfo();
    void onClose(bool pressed);
    void onHeroUnpack();
    void onHeroTransfer();

    engine::Ref<BaseWndTitle> m_basewndtitle;
    engine::Ref<engine::GameObject> m_wndtitleform;
    engine::Ref<engine::GameObject> m_topTitleGo;
    engine::Ref<engine::GameObject> m_levelUpNodeGo, m_leftNodeGo;
    engine::Ref<engine::GameObject> m_levelUpNode, m_leftNode;
    engine::Ref<engine::GameObject> m_infoNodePosGo;
    engine::Ref<engine::GameObject> m_infoNodeGo;
    engine::Ref<engine::GameObject> m_infoNode;
    engine::Ref<engine::ui::UILabel> m_tipsLb;
    engine::Ref<engine::GameObject> m_lordInfoBtn;
    engine::Ref<engine::ui::UILabel> m_lordInfoBtnbtnLb;
    engine::Ref<engine::GameObject> m_magicHouseBtn;
    engine::Ref<engine::ui::UILabel> m_magicHoseBtnLb;
    engine::Ref<engine::GameObject> m_libraryBtn;
    engine::Ref<engine::ui::UILabel> m_libraryBtnLb;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn;
    std::shared_ptr<BuildingBriefVo> m_data;

private:
    void build();
    // Everything the window shows is drawn while it builds.
    void drawWhenReady() override {}
};

class LordInfoCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LordInfoCell"; }
    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_cellData; }

    engine::Ref<engine::ui::UISprite> m_infoSp;
    engine::Ref<engine::ui::UILabel> m_curHaveHintLb, m_curHaveLb, m_totalLb, m_totalHintLb, m_perHourEarnHintLb,
        m_perHourEarnLb;
    int32_t m_resType = 0;

private:
    GridData m_cellData;
};

class LordInfoWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LordInfoWnd"; }
    void onLoadFin() override;
    void _OnDestroy() override;
    // Fills the grid with the six building resources (once the window has its widgets).
    void SetData();
    void onClickChangeFrame();

protected:
    void drawWhenReady() override;

public:
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::GameObject> m_changenameBtn;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::ui::UISprite> m_levelLbBgSp;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UISprite> m_titleSp;
    engine::Ref<engine::ui::UILabel> m_guildLb, m_vipLevelLb;
    engine::Ref<engine::GameObject> m_changeiconBtn;
    engine::Ref<engine::ui::UILabel> m_wndtitleLb, m_guildstrLb;
    engine::Ref<engine::GameObject> m_lordInfoCell;
    engine::Ref<QVGridList> m_grid;

    void onIconChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void onNameChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);

private:
    void drawIcon();
    void drawName();
    engine::Connections m_subs;
    std::weak_ptr<MainCharManager> m_listenedStore;
};

} // namespace kt
