#pragma once
// The window of one dungeon level: the rival who guards it with the level's model, the rival's
// fight forces, defences, win rate and declaration, a refresh of the rival's data and the
// challenge. The server fights the challenge; the window stays until the fight takes the screen.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/dungeon/DunGeonData.h"
#include "protocol/dungeon.h"
#include "ui/windows/BaseWnd.h"

#include <optional>
#include <string_view>

namespace kt {

class BaseRoleCell;
class RotateModel;

class DunGeonChallengeWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DUNGEON_CHALLENGE_WND_NAME;

    std::string_view typeName() const override { return "DunGeonChallengeWnd"; }
    using NewBaseWnd::setData;
    // A level's rival; none (a wrong argument) leaves the window empty (logged).
    void setData(const std::optional<qz_net::dungeon_rival_info_s2c>& data, engine::GameObject* rolecellgo);
    void initWnd() override;
    void onReFreshData(const qz_net::dungeon_refresh_rival_info_s2c& msg);
    void onClickChallenge();
    void onClickChange();
    void onCloseWnd();

    qz_net::dungeon_rival_info_s2c m_data;
    DunGeonBaseInfoVo m_roleinfo;
    engine::Ref<engine::GameObject> m_baserolecellGo;
    engine::Ref<BaseRoleCell> m_baserolecell;
    engine::Ref<RotateModel> m_roteModel;

private:
    void build();
    void initRoleInfo();
};

} // namespace kt
