/*
 * Draws a friend record into a reusable list row and passes button clicks, with that record, to
 * the panel that holds the list. A row gets its record through SetData and its templates through
 * setBaseCellGo, in either order, and draws once both have come. It first hands the record to the
 * embedded role block, which fills head, badge, name and force, and then drawSide sets what the
 * row's own kind adds. Row and block point at the same record, so a change made to it shows at the
 * next draw.
 */
#include "features/friends/FriendCells.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/FriendDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatManager.h"
#include "features/friends/FriendPanels.h"
#include "features/hero_window/BaseRoleCell.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;
using A = AttrKeyDefine;
using D = FriendDefine;

const engine::Color BLACK(0, 0, 0, 1);
const engine::Color WHITE(1, 1, 1, 1);

// A sprite the template lacks is skipped, so callers pass lookups straight in.
void tint(eui::UISprite* sp, const engine::Color& c) {
    if (sp) {
        sp->setColor(c);
    }
}

// A row button: the click reaches the row's panel with the row's record, if both are still there;
// a drag that starts on the button scrolls the list.
template <class Cell, class F> void onRowButton(Cell* cell, std::string_view path, F fn) {
    // The handler captures no record: it asks the cell for it at click time, so a button bound
    // once still acts on the right role after the grid has given the row another record.
    widget::onRowClick(widget::childAt(cell->gameObject(), path), cell, [fn](Cell& c) {
        if (c.p_parent && c.record()) {
            fn(*c.p_parent.get(), c.record());
        }
    });
}

} // namespace

// ---------------------------------------------------------------- role block

GridDataId FriendBaseCell::GetDataId() {
    // A block without a record answers with a default id instead of reading through a null
    // pointer.
    return m_data ? GridDataId(m_data->p_roleid) : GridDataId();
}

void FriendBaseCell::SetData(const GridData& data) {
    SetData(data.as<FriendVo>());
}

// The record is stored before dataCame, which may draw at once from m_data. A null record is
// stored too; drawWhenReady then returns early and leaves the widgets as they were.
void FriendBaseCell::SetData(const FriendVoPtr& vo) {
    m_data = vo;
    dataCame();
}

void FriendBaseCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
}

void FriendBaseCell::setRoleCellGo(GameObject* rolecellTemplate) {
    init();
    // One head per block: a second call keeps the head already made and does not signal the
    // template again.
    if (m_baseroleCell) {
        return;
    }
    GameObject* pos = widget::childAt(gameObject(), "headPos");
    if (!pos || !rolecellTemplate) {
        LoggerHelper::Error("friend row: no head place or no head template; the row shows no head");
        return;
    }
    GameObject* go = engine::Instantiate(rolecellTemplate, pos);
    go->setName("BaseRoleCell");
    go->SetActive(true);
    go->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    auto* head = go->AddComponent<BaseRoleCell>();
    head->p_ishowLevel = true;
    head->p_isshowName = false;
    // The click action is read here, once, while the head is made. Setting p_chooseFunc after this
    // call has no effect on the head, so rows set it in prepareBlock.
    if (p_chooseFunc) {
        head->onClick = p_chooseFunc;
    }
    // The head is stored before templateCame, because a draw started from there reaches the head
    // through m_baseroleCell and would leave it unfilled otherwise.
    m_baseroleCell = head;
    templateCame();
}

void FriendBaseCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    const FriendVo& vo = *m_data;
    if (m_baseroleCell) {
        // The head takes an attribute bag, not a friend record, so the six values it needs are
        // copied into a new bag under their attribute keys on each draw.
        auto bag = std::make_shared<World::BaseData>();
        bag->baseInit();
        bag->init(A::ATTR_ID, World::AttrValue(vo.p_roleid));
        bag->init(A::ATTR_ICON, World::AttrValue(vo.p_iconId));
        bag->init(A::ATTR_ICON_FRAME, World::AttrValue(vo.p_frameId));
        bag->init(A::ATTR_NAME, World::AttrValue(vo.p_rolename));
        bag->init(A::ATTR_SELF_TITLE, World::AttrValue(vo.p_title));
        bag->init(A::ATTR_LEVEL, World::AttrValue(vo.p_level));
        m_baseroleCell->SetData(bag);
    }
    // The badge's sprite name is the fixed prefix followed by the title number: title 3 gives
    // "1zjm_huizhang3".
    widget::setSprite(widget::spriteAt(gameObject(), "titleSp"), "1zjm_huizhang" + std::to_string(vo.p_title));
    onUpdateName();
    widget::setText(widget::labelAt(gameObject(), "fightLb"), std::to_string(vo.p_fightforce));
}

// Kept apart from the full draw so that a name change can repaint the label alone.
void FriendBaseCell::onUpdateName() {
    if (!m_data) {
        return;
    }
    if (eui::UILabel* name = widget::labelAt(gameObject(), "nameLb")) {
        // Names are chosen by players: shown as written, never read as markup.
        name->setPlayerText(m_data->p_rolename);
        RoleUtil::setRoleNameByTitle(name, m_data->p_title);
    }
}

// Both directions set the same widgets: a block that showed an offline role may show an online one
// next, so whatever the grey branch changes has to be set back by the other. A new greyed widget
// needs a line in each branch.
void FriendBaseCell::setIsGray(bool gray) {
    if (m_baseroleCell) {
        m_baseroleCell->setIsGray(gray);
    }
    GameObject* root = gameObject();
    for (const char* path : {"titleSp", "bgSp", "nameBgSp", "fightIconSp", "fightBgSp"}) {
        tint(widget::spriteAt(root, path), gray ? BLACK : WHITE);
    }
    eui::UILabel* name = widget::labelAt(root, "nameLb");
    eui::UILabel* fight = widget::labelAt(root, "fightLb");
    if (gray) {
        if (name) {
            name->setColor(ColorDefine::GREY);
            name->setEffectColor(BLACK);
        }
        if (fight) {
            // The force label normally wears a two-colour gradient; it goes off together with the
            // grey and comes back on, with its two colours, in the branch below.
            fight->setApplyGradient(false);
            fight->setColor(ColorDefine::GREY);
            fight->setEffectColor(BLACK);
        }
        return;
    }
    // The name has no fixed normal colour: it is worked out from the role's title, so it can be
    // restored only while a record is there.
    if (name && m_data) {
        RoleUtil::setRoleNameByTitle(name, m_data->p_title);
    }
    if (fight) {
        fight->setApplyGradient(true);
        fight->setColor(WHITE);
        fight->setGradientTop(ColorDefine::FIGHTTOPCOLOR);
        fight->setGradientBottom(ColorDefine::FIGHTBOTTOMCOLOR);
        fight->setEffectColor(ColorDefine::FIGHTEFFECTCOLOR);
    }
}

// ---------------------------------------------------------------- rows

GridDataId FriendRowCell::GetDataId() {
    return m_data ? GridDataId(m_data->p_roleid) : GridDataId();
}

void FriendRowCell::SetData(const GridData& data) {
    m_data = data.as<FriendVo>();
    dataCame();
}

// The set-up and the block have separate guards. A call that finds no block template still binds
// the buttons, and a later call with the template can make the block without binding them twice.
void FriendRowCell::setBaseCellGo(GameObject* friendcellTemplate, GameObject* rolecellTemplate) {
    if (!is_init) {
        is_init = true;
        setUp();
    }
    if (!m_basefriendcell) {
        GameObject* pos = widget::childAt(gameObject(), "pos");
        if (!pos || !friendcellTemplate) {
            LoggerHelper::Error("friend row: no block place or no block template; the row shows no role");
        } else {
            GameObject* go = engine::Instantiate(friendcellTemplate, pos);
            go->setName("FriendBaseCell");
            go->SetActive(true);
            go->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
            auto* block = go->AddComponent<FriendBaseCell>();
            // Must come before setRoleCellGo, which copies the block's click action into the head
            // it makes.
            prepareBlock(*block);
            block->setRoleCellGo(rolecellTemplate);
            m_basefriendcell = block;
        }
    }
    // Signalled even when no block could be made, so the row's own texts and buttons are still
    // drawn.
    templateCame();
}

// Callers may ask for a redraw at any time, so readiness is checked here as well. The block goes
// first: filling it recolours the name by title, and the relation row's drawSide then greys the
// block for an offline role. In the opposite order the name would lose its grey.
void FriendRowCell::draw() {
    if (!readyToDraw() || !m_data) {
        return;
    }
    if (m_basefriendcell) {
        m_basefriendcell->SetData(m_data);
    }
    drawSide();
}

// ---------------------------------------------------------------- relation row

void FriendCell::setUp() {
    GameObject* go = gameObject();
    // The effect is configured once, then left paused and hidden until drawButtons finds the gift
    // live. A row without the effect node keeps m_effectAni null, which drawButtons allows for.
    if (GameObject* fx = widget::childAt(go, "giftBtn/effect")) {
        auto* anim = fx->GetOrAddComponent<QVSpriteAnimation>();
        UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::SEND_FOOD), false);
        anim->Pause();
        fx->SetActive(false);
        m_effectAni = anim;
    }
    onRowButton(this, "chatBtn", [](FriendListPanel& p, const FriendVoPtr& vo) { p.onSelectRole(vo); });
    onRowButton(this, "showBtn", [](FriendListPanel& p, const FriendVoPtr& vo) { p.onRowInspect(vo); });
    onRowButton(this, "giftBtn", [](FriendListPanel& p, const FriendVoPtr& vo) { p.onRowGift(vo); });
    onRowButton(this, "addBtn", [](FriendListPanel& p, const FriendVoPtr& vo) { p.onRowAdd(vo); });
}

void FriendCell::prepareBlock(FriendBaseCell& block) {
    // A head click in a relation row selects the role, as the chat button does.
    engine::Ref<FriendCell> self(this);
    // The head's own argument is ignored; the role comes from the row when the click happens. The
    // row is held through a Ref and tested, since the stored function could be called after the
    // row is gone.
    block.p_chooseFunc = [self](const World::BaseDataPtr&) {
        if (self && self->p_parent && self->m_data) {
            self->p_parent->onSelectRole(self->m_data);
        }
    };
}

void FriendCell::drawSide() {
    drawButtons();
    drawOnline();
    updateChatTip();
}

void FriendCell::drawButtons() {
    if (!p_parent || !m_data) {
        return;
    }
    GameObject* go = gameObject();
    // The rules for what shows sit in FriendListPanel::rowLook, worked out from the record and the
    // panel's sub-tab; this method just applies the answer to the widgets.
    const FriendListPanel::RowLook look = FriendListPanel::rowLook(*m_data, p_parent->subTabType(), 0);
    widget::show(widget::childAt(go, "giftBtn"), look.gift);
    widget::show(widget::childAt(go, "addBtn"), look.add);
    tint(widget::spriteAt(go, "giftBtn"), look.giftBlack ? BLACK : WHITE);
    if (m_effectAni) {
        // The object is activated before the animation is rewound and played, so a reused row
        // starts the effect from its beginning. The other branch stops it before hiding it.
        if (look.giftLive) {
            m_effectAni->gameObject()->SetActive(true);
            m_effectAni->ResetToBeginning();
            m_effectAni->Play();
        } else {
            m_effectAni->Pause();
            m_effectAni->gameObject()->SetActive(false);
        }
    }
    // The two buttons shift sideways with the look, while height and depth stay as the template
    // has them: a button at (10, -4, 0) given an x of 60 ends at (60, -4, 0).
    for (const auto& [path, x] : {std::pair{"showBtn", look.inspectX}, std::pair{"chatBtn", look.chatX}}) {
        if (GameObject* btn = widget::childAt(go, path)) {
            const engine::Vector3 at = btn->transform()->localPosition();
            btn->transform()->setLocalPosition(engine::Vector3(x, at.y, at.z));
        }
    }
}

void FriendCell::drawOnline() {
    if (!p_parent || !m_data) {
        return;
    }
    // Online text, its colour and the block's grey come from one look, so they agree with each
    // other.
    const FriendListPanel::RowLook look = FriendListPanel::rowLook(*m_data, p_parent->subTabType(), 0);
    if (m_basefriendcell) {
        m_basefriendcell->setIsGray(look.grey);
    }
    if (eui::UILabel* online = widget::labelAt(gameObject(), "onlineLb")) {
        online->setText(look.onlineText);
        online->setColor(look.onlineColor);
        online->setEffectStyle(eui::UILabel::Effect::Outline8);
        online->setEffectDistance(engine::Vector2(1.2f, 1.2f));
        online->setEffectColor(BLACK);
    }
}

void FriendCell::updateChatTip() {
    // The tip is hidden when there is no record or no chat manager; the checks run left to right,
    // so the manager is asked only when both exist.
    widget::show(widget::childAt(gameObject(), "chatBtn/tipsp"),
                 m_data && Global::get<ChatManager>() &&
                     Global::get<ChatManager>()->getFriendDataHadNewChat(m_data->p_roleid));
}

// Repaints just the part that depends on the changed key. The new value is read from the record,
// so the record must be updated before this is called. A row that is not ready ignores the change,
// as its first full draw reads the record anyway.
void FriendCell::onAttrChange(int32_t key) {
    if (!readyToDraw() || !m_data) {
        return;
    }
    switch (key) {
    // Received and sent tags share one redraw, because rowLook decides the gift button, its tint
    // and its effect together.
    case D::FRIEND_UPDATE_KEY_PHY_REC_TAG:
    case D::FRIEND_UPDATE_KEY_PHY_SEND_TAG:
        drawButtons();
        break;
    case D::FRIEND_UPDATE_KEY_NAME:
        if (m_basefriendcell) {
            m_basefriendcell->onUpdateName();
        }
        break;
    case D::FRIEND_UPDATE_KEY_ONLINE:
        drawOnline();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- add and application rows

void FriendAddCell::setUp() {
    onRowButton(this, "apply/applyBtn", [](FriendAddPanel& p, const FriendVoPtr& vo) { p.onAddRow(vo); });
}

void FriendAddCell::drawSide() {
    if (!p_parent || !m_data) {
        return;
    }
    GameObject* go = gameObject();
    // The same row serves friend and enemy recommendations, so the captions depend on the panel's
    // type and are set at each draw, not once in setUp.
    const bool friends = p_parent->getFriendType() == static_cast<int32_t>(D::FriendType::FRIEND);
    widget::setText(widget::labelAt(go, "apply/applyBtn/btnLb"),
                    UIUtils::lanStr(friends ? "FRIEND_LANGUAGE_TAB_APPLY_STR" : "FRIEND_LANGUAGE_ENEMY_ADD_STR"));
    widget::setText(widget::labelAt(go, "apply/doneLb"), UIUtils::lanStr(friends ? "FRIEND_LANGUAGE_ALREADY_APPLY_STR"
                                                                                 : "FRIEND_LANGUAGE_ENEMY_HADADD_STR"));
    widget::show(widget::childAt(go, "apply"), true);
    widget::show(widget::childAt(go, "opt"), false);
    // Button and "done" label exclude each other through the one flag.
    widget::show(widget::childAt(go, "apply/applyBtn"), !m_data->p_hadapply);
    widget::show(widget::childAt(go, "apply/doneLb"), m_data->p_hadapply);
}

void FriendAddCell::setHadApply() {
    if (m_data) {
        // The mark goes on the record, not on the cell, so it stays with the role when the row is
        // reused for another. The redraw then swaps the button for the label.
        m_data->p_hadapply = true;
        draw();
    }
}

void FriendApplyCell::setUp() {
    GameObject* go = gameObject();
    // These captions do not depend on the record, so setting them once is enough.
    widget::setText(widget::labelAt(go, "opt/agreeBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0003"));
    widget::setText(widget::labelAt(go, "opt/refuseBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0004"));
    // Agree and refuse make the same panel call and differ only in the option code.
    onRowButton(this, "opt/agreeBtn", [](FriendApplyPanel& p, const FriendVoPtr& vo) {
        p.onApplyOpt(vo, static_cast<int32_t>(D::FriendOptType::AGREE));
    });
    onRowButton(this, "opt/refuseBtn", [](FriendApplyPanel& p, const FriendVoPtr& vo) {
        p.onApplyOpt(vo, static_cast<int32_t>(D::FriendOptType::REFUSE));
    });
}

void FriendApplyCell::drawSide() {
    // Application rows are laid out like recommendation rows: only agree and refuse show.
    GameObject* go = gameObject();
    widget::show(widget::childAt(go, "opt"), true);
    widget::show(widget::childAt(go, "apply"), false);
}

} // namespace kt
