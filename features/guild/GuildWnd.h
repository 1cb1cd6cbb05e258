#pragma once
// The guild as a member sees it: an interface over the guild hall of the main city, whose three
// characters stand for the store, the activities and the functions. It shows the badge, name and
// level, members against the level's limit, the notice, a warning while the guild is small enough
// to be dissolved with its countdown, the guild chat strip, and the entries' red dots.
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace kt {

class GuildData;
class GuildFalgCell;
class ActionController;

class GuildWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr float PULL_TIME = 1.0f;
    static constexpr float PULLBACK_TIME = 0.5f;
    // Seconds of game time the window waits for the guild hall before it shows without it.
    static constexpr float HALL_WAIT_SEC = 3.0f;
    static constexpr std::array<int32_t, 3> m_order{1, 2, 3};
    static constexpr std::array<const char*, 3> m_titlePath{"Shoper", "Manager", "Funcer"};
    static constexpr std::array<const char*, 3> m_camerawantPath{"shopercamerapos", "managercamerapos",
                                                                 "funcercamerepos"};
    static constexpr std::array<const char*, 3> m_rolegoPath{"shoper", "manager", "funcer"};

    std::string_view typeName() const override { return "GuildWnd"; }

    // A missing guild is refused (logged).
    void setData(GuildData* data, engine::GameObject* chatLayout, int32_t firstindex);
    void onAttrChange(int32_t key);
    void updateTipVisible(int32_t type);
    void requestOpenDetail(int32_t index);
    void onCloseDetailWnd();
    void doClean();

    bool isBuilt() const { return templateHasCome(); }
    int32_t chooseIndex() const { return m_chooseIndex; }
    bool isCounting() const { return m_iscounttime; }
    GuildFalgCell* badge() const { return m_flagcell.get(); }
    engine::GameObject* node(std::string_view path) const;

    void Update() override;

private:
    void init();
    void onBuildingReady();
    void placeCharacters();
    void hookControls();
    void drawWhenReady() override { initWnd(); }
    void initWnd();
    void initDisTip();
    void fillDisTip();
    void updateGuildNameLb();
    void updateGuildNum();
    void setDetailHidden(bool hidden);

    GuildData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_chatLayout;
    engine::Ref<GuildFalgCell> m_flagcell;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::ui::UILabel> m_numLb;
    engine::Ref<engine::ui::UILabel> m_noticeLb;
    engine::Ref<engine::GameObject> m_distipGo;
    engine::Ref<engine::ui::UILabel> m_distipLb;
    engine::Ref<engine::GameObject> m_battleTip;
    engine::Ref<engine::GameObject> m_memberTip;
    std::vector<engine::Ref<engine::GameObject>> m_roleTitle;
    std::map<int32_t, engine::Ref<engine::GameObject>> m_titleTips;
    std::map<int32_t, engine::Ref<engine::GameObject>> m_cameraWant;
    std::vector<engine::Ref<engine::GameObject>> m_role;
    std::vector<engine::Ref<ActionController>> m_Controller;
    int32_t m_chooseIndex = 0;
    engine::Vector3 p_cameraStartPos{};
    engine::Vector3 p_cameraStartRot{};
    bool m_iscounttime = false;
    int32_t m_lasttime = 0;
    bool m_building = false;
    int32_t m_firstIndex = -1;
    engine::Coroutine m_flight;
};

} // namespace kt
