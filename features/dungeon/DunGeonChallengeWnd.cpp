/*
 * Shows the rival of one dungeon level and sends the challenge and refresh requests. setData
 * stores the server's data and passes build to takeData; build finds the parts, sets the fixed
 * captions and binds the buttons, and initWnd fills in the values. m_data keeps the raw message,
 * whose role id the requests use, while m_roleinfo is the display form made from it, so the two
 * must change together. A refresh replaces both and runs initRoleInfo alone.
 */
#include "features/dungeon/DunGeonChallengeWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ModelDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/data/BaseData.h"
#include "world/model/UIModelShow.h"

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

constexpr int32_t FRAMING = static_cast<int32_t>(ModelDefine::ModelShowRateType::NORMAL);

} // namespace

void DunGeonChallengeWnd::setData(const std::optional<qz_net::dungeon_rival_info_s2c>& data, GameObject* rolecellgo) {
    // Returns before takeData, so build is not handed over and no field changes.
    if (!data) {
        LoggerHelper::Error("dungeon: the level window was opened without its rival; it stays empty");
        return;
    }
    m_data = *data;
    m_baserolecellGo = rolecellgo;
    m_roleinfo = DunGeonBaseInfoVo(m_data.rival_info);
    // Comes last because build and initWnd read the fields set above.
    takeData(&DunGeonChallengeWnd::build);
}

void DunGeonChallengeWnd::build() {
    GameObject* root = gameObject();
    if (GameObject* tex = widget::childAt(root, "modelTexture")) {
        m_roteModel = tex->GetOrAddComponent<RotateModel>();
    }
    // Without the place or the cell template m_baserolecell stays null, and initRoleInfo then
    // skips the role cell and still fills the texts.
    if (GameObject* pos = widget::childAt(root, "info/rolePos"); pos && m_baserolecellGo) {
        GameObject* go = engine::Instantiate(m_baserolecellGo.get(), pos);
        // Switched on explicitly, so the copy shows even when the template itself is kept
        // inactive.
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3::zero());
        auto* cell = go->GetOrAddComponent<BaseRoleCell>();
        // The display flags are set here, ahead of the SetData call in initRoleInfo that fills the
        // cell.
        cell->p_isshowName = false;
        cell->p_ishowLevel = true;
        m_baserolecell = cell;
    }
    setText(widget::labelAt(root, "info/titleLb"), UIUtils::lanStr("DUNGEON_CHALLENGE_PLAYER_INFO_TITLE_STR"));
    setText(widget::labelAt(root, "info/highCaptionLb"), UIUtils::lanStr("DUNGEON_CHALLENGE_HIGHT_FIGHT_STR"));
    setText(widget::labelAt(root, "info/curCaptionLb"), UIUtils::lanStr("DUNGEON_CHALLENGE_CURRENT_FIGHT_STR"));
    setText(widget::labelAt(root, "info/defendCaptionLb"), UIUtils::lanStr("DUNGEON_CHALLENGE_DEFAULT_ROLE_STR"));
    setText(widget::labelAt(root, "info/winCaptionLb"), UIUtils::lanStr("DUNGEON_CHALLENGE_WIN_RATE_STR"));
    setText(widget::labelAt(root, "sign/captionLb"), UIUtils::lanStr("DUNGEON_CHALLENGE_SING_STR"));
    setText(widget::labelAt(root, "challengeBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_STR"));
    widget::onClick(widget::childAt(root, "challengeBtn"), this, [](DunGeonChallengeWnd& s) { s.onClickChallenge(); });
    widget::onClick(widget::childAt(root, "info/refreshBtn"), this, [](DunGeonChallengeWnd& s) { s.onClickChange(); });
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](DunGeonChallengeWnd& s) { s.onCloseWnd(); });
}

void DunGeonChallengeWnd::initWnd() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"),
            UIUtils::lanStr("DUNGEON_LEVEL_INDEX_STR", {std::to_string(m_data.index)}));
    // Null when the layout has no modelTexture node; the rest of the window is still drawn.
    if (m_roteModel) {
        m_roteModel->setDataWithRateType(dungeon::levelModelId(m_data.index), FRAMING, nullptr, 0, nullptr);
    }
    initRoleInfo();
    // The mark is shown for a tag of exactly 1 and hidden for every other value.
    widget::show(widget::childAt(root, "enemySp"), m_data.rival_info.former_enemy_tag == 1);
}

// Runs for the first draw and again after each refresh, so it only overwrites existing widgets and
// reuses the one role cell; creating parts here would pile up copies.
void DunGeonChallengeWnd::initRoleInfo() {
    GameObject* root = gameObject();
    auto* name = widget::labelAt(root, "nameLb");
    setText(name, m_roleinfo.getShowName());
    RoleUtil::setRoleNameByTitle(name, m_roleinfo.p_role.role_title);
    RoleUtil::setRoleTitleTagByTitle(widget::spriteAt(root, "titleTagSp"), m_roleinfo.p_role.role_title);
    if (m_baserolecell) {
        m_baserolecell->SetData(std::make_shared<World::BaseData>(m_roleinfo.p_role));
    }
    setText(widget::labelAt(root, "info/highLb"), std::to_string(m_roleinfo.p_fightforce_max));
    setText(widget::labelAt(root, "info/curLb"), std::to_string(m_roleinfo.p_fightforce));
    // The value is already a percentage and is not scaled: 55 is shown as "55%".
    setText(widget::labelAt(root, "info/winLb"), std::to_string(m_roleinfo.p_win_percent) + "%");
    setText(widget::labelAt(root, "info/defendLb"), std::to_string(m_roleinfo.p_stuck_count));
    // Another player's text: shown as written, never as markup.
    widget::setPlayerText(widget::labelAt(root, "sign/signLb"), m_roleinfo.p_declaration);
}

void DunGeonChallengeWnd::onReFreshData(const qz_net::dungeon_refresh_rival_info_s2c& msg) {
    // An answer that comes before the template is dropped whole, leaving m_data and m_roleinfo as
    // setData left them.
    if (!templateHasCome()) {
        return;
    }
    m_data.index = msg.index;
    m_data.rival_info = msg.rival_info;
    // Has to be rebuilt here, since initRoleInfo reads only m_roleinfo and would otherwise draw
    // the previous rival again.
    m_roleinfo = DunGeonBaseInfoVo(m_data.rival_info);
    initRoleInfo();
}

void DunGeonChallengeWnd::onClickChallenge() {
    // Until data has come, m_data holds no rival, so a click sends nothing.
    if (dataHasCome()) {
        // The id is read at the click, so after a refresh the challenge goes to the new rival.
        Global::use<DunGeonManager>().send_dungeon_start_battle_c2s(m_data.rival_info.role.roleid);
    }
}

void DunGeonChallengeWnd::onClickChange() {
    if (dataHasCome()) {
        // Sends the id of the rival now shown; the window itself changes only when onReFreshData
        // receives the new one.
        Global::use<DunGeonManager>().send_dungeon_refresh_rival_info_c2s(m_data.rival_info.role.roleid);
    }
}

void DunGeonChallengeWnd::onCloseWnd() {
    closeWindow(NAME);
}

} // namespace kt
