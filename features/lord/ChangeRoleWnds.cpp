/*
 * Runs the windows in which the lord's icon, frame, name and gender are changed. Frame lists are
 * filled from the frame table and icon lists from the free rows of the icon table, and each cell
 * draws its own state from the managers and the player's attributes. A tap or confirmation only
 * sends a request; marks are redrawn when the frame reply or the icon attribute change arrives.
 * The gender window shows a male and a female model side by side, highlights the chosen one, and
 * checks the name and, in one mode, the change cards before sending.
 */
#include "features/lord/ChangeRoleWnds.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Renderer.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/lord/BuyIconManager.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/frame_fashion.h"
#include "tables/growth_misc.h"
#include "tables/resource_model.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/TypedText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/model/BaseModel.h"
#include "world/model/UIModelShow.h"

namespace kt {

using engine::GameObject;
namespace eui = engine::ui;
using A = AttrKeyDefine;

namespace {

// Turns a failed conversion into 0, so an attribute listener can carry on without handling
// exceptions itself.
int32_t asInt(const World::AttrValue& v) {
    try {
        return v.toInt32();
    } catch (const std::exception&) {
        return 0;
    }
}

// What the profile's icon and frame lists share: one row a page, a small border, a page turned
// after 100 units and the usual coasting; each list gives its columns, cells, start and view.
GridShape profileGrid() {
    GridShape s;
    s.rows = 1;
    s.riskDis = -10;
    s.changePageDis = 100;
    s.dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f};
    return s;
}

} // namespace

// ---------------------------------------------------------------- frame cell and list

void ChangeRoleFrameCell::_Awake() {
    GameObject* go = gameObject();
    m_frameSp = lord::at<eui::UISprite>(go, "iconbgsp");
    m_markSp = lord::at<eui::UISprite>(go, "lockSp");
    m_desLb = lord::at<eui::UILabel>(go, "desLb");
    // A drag that starts on the frame scrolls the list; a tap changes the frame.
    widget::onRowClick(m_frameSp ? m_frameSp->gameObject() : go, this, [](ChangeRoleFrameCell& s) {
        // Id 0 means the cell has not been given a frame, so there is nothing to wear.
        if (s.m_frameId == 0) {
            return;
        }
        // Also the frame worn: the server answers and the marks follow its reply.
        if (Global::use<ChangeRoleFrameManager>().getFrameIsHave(s.m_frameId)) {
            Global::use<ChangeRoleFrameManager>().send_frame_update_c2s(s.m_frameId);
        } else {
            lord::flyTipKey("ROLEINFO_LANGUAGE_FRAME_CHANGE_FAIL_TIP_STR");
        }
    });
    // Waking and receiving data can happen in either order; the later of the two draws the cell,
    // once both the widgets and the id are known.
    is_init = true;
    if (is_havedata) {
        updateUI();
    }
}

void ChangeRoleFrameCell::SetData(const GridData& data) {
    // Data without a number becomes id 0, which the tap handler ignores.
    m_frameId = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    if (is_init) {
        updateUI();
    }
}

void ChangeRoleFrameCell::updateUI() {
    if (m_frameSp) {
        RoleUtil::setRoleIconFrameSp(m_frameSp.get(), m_frameId);
    }
    // A frame has one of three looks: worn, with the select mark; owned but not worn, with the
    // mark hidden; and not owned, with the lock and the table's description. Ownership is tested
    // first, so the lock never covers an owned frame, even one that the table lacks.
    if (Global::use<ChangeRoleFrameManager>().getFrameIsHave(m_frameId)) {
        const bool worn = m_frameId == Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON_FRAME);
        widget::show(m_markSp, worn);
        widget::setSprite(m_markSp.get(), worn ? m_selectPath : "");
        lord::setLan(m_desLb.get(), "ROLEINFO_LANGUAGE_FRAME_HAD_HAVE_STR");
        return;
    }
    const auto* row = Proto::findRow<Proto::frame_proto>(m_frameId, Proto::mayLack);
    widget::show(m_markSp, true);
    widget::setSprite(m_markSp.get(), m_lockPath);
    // A frame missing from the table still gets its lock, only with no description.
    widget::setText(m_desLb.get(), row ? row->des.str() : std::string());
}

void FrameList::setUp(engine::Anchored& owner, GameObject* content, GameObject* tmpl, Shape shape) {
    GridShape s = profileGrid();
    s.cols = shape.cols;
    s.cellW = shape.cellW;
    s.cellH = shape.cellH;
    s.startX = shape.startX;
    s.startY = shape.startY;
    widget::show(tmpl, false);
    (void)owner;
    // The callback gives each cell object its cell component. Reusing one that is already there
    // avoids a second component, and with it a second tap handler, on the same object.
    m_grid = makeVerticalGrid(content, s, tmpl, [](GameObject* go) {
        if (go) {
            go->GetOrAddComponent<ChangeRoleFrameCell>();
        }
    });
}

// Every table row with a decimal id is listed, owned or not, so that players also see the frames
// they can still get. The remembered worn frame is read again here, which gives onChangeSuccess
// the right cell to clear next time.
void FrameList::rebuild() {
    GridDataList data;
    for (const auto& row : Proto::frame_proto::Instance().table()) {
        if (const auto id = Proto::decimalRowId<Proto::frame_proto>(row.id)) {
            data.emplace_back(*id);
        }
    }
    normalselectId = Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON_FRAME);
    if (m_grid) {
        m_grid->SetData(data);
    }
}

void FrameList::refresh(int32_t frameId) {
    if (!m_grid) {
        return;
    }
    // The grid may have no cell for this id, for example when the worn frame is not in the table;
    // the cast then yields null and nothing is redrawn.
    if (auto* cell = dynamic_cast<ChangeRoleFrameCell*>(m_grid->GetCellById(GridDataId(int64_t{frameId})))) {
        cell->updateUI();
    }
}

void FrameList::onChangeSuccess(int32_t frameId) {
    // The order matters: the old cell is redrawn before its id is overwritten. Going from frame 3
    // to 7 redraws 3, remembers 7, then redraws 7. Both cells take their mark from the player's
    // attribute and not from the argument, so the attribute must hold 7 by then for the mark to
    // move.
    refresh(normalselectId);
    normalselectId = frameId;
    refresh(frameId);
}

void ChangeRoleFramePanel::setData(ChangeRoleFrameData* data) {
    m_data = data;
    dataCame([this] {
        m_list.setUp(*this, gameObject()->findChild("contentview/content"), gameObject()->findChild("framecell"),
                     {2, 330, 106, 78, -55});
    });
}

void ChangeRoleFrameWnd::setData(ChangeRoleFrameData* data) {
    m_data = data;
    dataCame([this] {
        closeOnRelease(gameObject()->findChild("node/toppanel/closebtn"), WndNameDefine::CHANGEROLEFRAME_WND_NAME,
                       CloseSound::Back);
        m_list.setUp(*this, gameObject()->findChild("node/contentview/content"), gameObject()->findChild("framecell"),
                     {1, 90, 113, 103, -51});
    });
}

// ---------------------------------------------------------------- icon panel

void ChangeRoleIconPanel::initPanel() {
    dataCame([this] { bind(); });
}

void ChangeRoleIconPanel::bind() {
    GridShape s = profileGrid();
    s.cols = 6;
    s.cellW = 110;
    s.cellH = 108;
    s.startX = 72;
    s.startY = -60;
    // The free icons can be many: the cells in view are reused as the list scrolls.
    s.reuse = true;
    GameObject* tmpl = gameObject()->findChild("iconcell");
    widget::show(tmpl, false);
    m_grid = makeVerticalGrid(gameObject()->findChild("contentview/content"), s, tmpl, [](GameObject* go) {
        if (go) {
            go->GetOrAddComponent<ChangeRoleIconCell>();
        }
    });
    // The id is remembered before the listener is registered, because iconChange needs it to find
    // the cell that loses the mark.
    m_currenticonId = Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_ICON);
    Global::use<MainCharManager>().registerPropertyFunc(
        A::ATTR_ICON, World::AttrListener::of(this, &ChangeRoleIconPanel::iconChange));
}

void ChangeRoleIconPanel::drawWhenReady() {
    const int32_t gender = Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_GENDER);
    GridDataList data;
    for (const auto& row : Proto::icon_proto::Instance().table()) {
        // isOffered accepts paid rows too, so they are excluded here first. What remains is the
        // free icons for the player's gender and those for both genders.
        if (row.is_charge != 0 || !BuyIconManager::isOffered(row, gender)) {
            continue;
        }
        if (const auto id = Proto::decimalRowId<Proto::icon_proto>(row.id)) {
            data.emplace_back(*id);
        }
    }
    if (m_grid) {
        m_grid->SetData(data);
    }
}

void ChangeRoleIconPanel::iconChange(int32_t, const World::AttrValue&, const World::AttrValue& n) {
    const int32_t now = asInt(n);
    if (m_grid) {
        // The old and the new icon are the only cells whose mark can change. An id for which the
        // grid has no cell is skipped; such a cell draws its mark anyway when it is next given
        // data.
        for (int32_t id : {m_currenticonId, now}) {
            if (auto* cell = dynamic_cast<BuyIconCell*>(m_grid->GetCellById(GridDataId(int64_t{id})))) {
                cell->updateIsCurrent();
            }
        }
    }
    // Updated last, since the loop above still needs the previous id.
    m_currenticonId = now;
}

void ChangeRoleIconPanel::_OnDestroy() {
    // The listener is registered in bind, which runs through dataCame, so a panel that never got
    // its data has nothing to remove.
    if (dataHasCome()) {
        lord::unregisterPlayerAttr(A::ATTR_ICON, World::AttrListener::of(this, &ChangeRoleIconPanel::iconChange));
    }
    KetravoBehaviour::_OnDestroy();
}

// ---------------------------------------------------------------- icon and frame window

void ChangeRoleIconAndFrameWnd::_Awake() {
    GameObject* go = gameObject();
    closeOnRelease(go->findChild("closebtn"), WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, CloseSound::Back);
    // Either panel may be absent from the layout. Its reference then stays null, and onSelectTab
    // checks for that before using it.
    if (GameObject* f = go->findChild("frame")) {
        m_framepanel = f->GetOrAddComponent<ChangeRoleFramePanel>();
    }
    if (GameObject* i = go->findChild("icon")) {
        m_iconpanel = i->GetOrAddComponent<ChangeRoleIconPanel>();
    }
    const char* tabs[2] = {"top/iconBtn", "top/frameBtn"};
    const char* keys[2] = {"CHANGE_ROLE_ICON_BTN_BAR_STR", "CHANGE_ROLE_FRAME_BTN_BAR_STR"};
    for (int32_t i = 0; i < 2; ++i) {
        GameObject* tab = go->findChild(tabs[i]);
        lord::setLan(lord::at<eui::UILabel>(tab, "btnLb"), keys[i]);
        // The chosen tab stays tappable: tapping it rebuilds its panel.
        widget::onClick(tab, this, [i](ChangeRoleIconAndFrameWnd& s) { s.onSelectTab(i); });
    }
    lord::setLan(lord::at<eui::UILabel>(go, "titleLb"), "ROLEINFO_LANGUAGE_CHANGE_ICON_STR");
    BaseWnd::_Awake();
    // Selecting the first tab comes last because it needs both panel references set above.
    onSelectTab(ICONINDEX);
}

void ChangeRoleIconAndFrameWnd::onSelectTab(int32_t index) {
    m_currentTab = index;
    const char* tabs[2] = {"top/iconBtn", "top/frameBtn"};
    // Both tabs are repainted on every call, so the one chosen before loses its highlight without
    // having to be remembered.
    for (int32_t i = 0; i < 2; ++i) {
        GameObject* tab = gameObject()->findChild(tabs[i]);
        widget::setSprite(lord::at<eui::UISprite>(tab, "bg"),
                          i == index ? "jiugongge_shangyeqian_dq" : "jiugongge_shangyeqian_ct");
        if (auto* lb = lord::at<eui::UILabel>(tab, "btnLb")) {
            lb->setColor(i == index ? ColorDefine::TopTabSelectColor : ColorDefine::TopTabNormalColor);
        }
    }
    const bool icons = index == ICONINDEX;
    widget::show(m_framepanel, !icons);
    widget::show(m_iconpanel, icons);
    // The chosen panel gets its data on each selection, not just the first, so a list that was
    // hidden catches up with changes made in the meantime.
    if (icons && m_iconpanel) {
        m_iconpanel->initPanel();
    } else if (!icons && m_framepanel) {
        m_framepanel->setData(&Global::use<ChangeRoleFrameManager>().getFrameData());
    }
}

void ChangeRoleIconAndFrameWnd::onChangeSuccess(int32_t frameId) {
    // The reply is passed on only while the frame tab is open. On the icon tab it can be dropped,
    // because choosing the frame tab sets the panel's data again.
    if (m_currentTab == FRAMEINDEX && m_framepanel) {
        m_framepanel->onChangeSuccess(frameId);
    }
}

void ChangeRoleIconAndFrameWnd::setDepth(int32_t depth) {
    // The base call comes first so that the depths set below are the ones that last. For a depth
    // of 10 the window's own panel gets 11, the icon list 12 and the frame list 13, which keeps
    // both lists above the window.
    BaseWnd::setDepth(depth);
    auto panelAt = [this](const char* path) { return lord::at<eui::UIPanel>(gameObject(), path); };
    if (auto* p = gameObject()->GetComponent<eui::UIPanel>()) {
        p->setDepth(depth + 1);
    }
    if (auto* p = panelAt("icon/contentview")) {
        p->setDepth(depth + 2);
    }
    if (auto* p = panelAt("frame/contentview")) {
        p->setDepth(depth + 3);
    }
}

// ---------------------------------------------------------------- name and gender window

void ChangeRoleGenderWnd::setData(int32_t cardMode) {
    // The mode is stored before init can run, because init picks the title by it and _initCardNum
    // decides by it whether the card form is shown.
    m_isneedshowcard = cardMode;
    firstDataCame([this] { init(); });
}

void ChangeRoleGenderWnd::init() {
    GameObject* go = gameObject();
    // Model loading can finish after the window is gone. The callback therefore holds this
    // reference and tests it before touching any member.
    auto self = engine::Ref<ChangeRoleGenderWnd>(this);
    auto choose = [this](GameObject* button, int32_t gender) {
        widget::onClick(button, this, [gender](ChangeRoleGenderWnd& s) { s.onSelectGender(gender); });
    };
    // Ties one half of the window to its gender value, its display model and the member that
    // receives its view. The second loop needs only the path and the gender, so it leaves the
    // other two blank.
    struct Side {
        const char* path;
        int32_t gender;
        int32_t model;
        engine::Ref<RotateModel>* slot;
    };
    for (const Side& side : {Side{"content/left", 1, DISPLAY_ID_MALE, &m_leftModel},
                             Side{"content/right", 0, DISPLAY_ID_FEMALE, &m_rightModel}}) {
        GameObject* part = go->findChild(side.path);
        GameObject* texture = part ? part->findChild("roletexture") : nullptr;
        choose(part ? part->findChild("chooseBtn") : nullptr, side.gender);
        // Without a texture node the side's view stays null; the loading loop and applyLook both
        // skip a null view.
        if (texture) {
            auto* view = texture->GetOrAddComponent<RotateModel>();
            view->p_needaction = false;
            view->p_drag = false;
            *side.slot = view;
        }
    }
    // The textures take the taps after the views are made (a view keeps its own press handler).
    for (const Side& side : {Side{"content/left", 1, 0, nullptr}, Side{"content/right", 0, 0, nullptr}}) {
        choose(go->findChild(std::string(side.path) + "/roletexture"), side.gender);
    }
    m_input = lord::at<eui::UIInput>(go, "content/Input");
    widget::onClick(go->findChild("content/sureBtn"), this, [](ChangeRoleGenderWnd& s) { s.onConfirm(); });
    closeOnRelease(go->findChild("content/cardform/btnClose"), WndNameDefine::CHANGEROLEGENDER_WND_NAME,
                   CloseSound::Back);
    lord::setLan(lord::at<eui::UILabel>(go, "content/inputstrLb"), "CHANGE_ROLE_INPUT_NAME_STR");
    lord::setLan(lord::at<eui::UILabel>(go, "content/sureBtn/btnLb"), "Common_notice_text_0001");

    // The gender is chosen before the models are requested, because the loading callback reads
    // m_selectgender to decide which side to highlight. The looks applied by this call itself have
    // no effect on a model that isn't loaded yet.
    onSelectGender(Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_GENDER));
    for (auto [view, model] :
         {std::pair{m_leftModel.get(), DISPLAY_ID_MALE}, std::pair{m_rightModel.get(), DISPLAY_ID_FEMALE}}) {
        if (!view) {
            continue;
        }
        view->setData(
            model,
            [self](bool shown) {
                if (self && shown) {
                    // Each finished load styles both sides, whichever comes first. A side still
                    // without its model is skipped by applyLook and gets its look when its own
                    // load is reported.
                    self->applyLook(self->m_leftModel.get(), self->m_selectgender == 1);
                    self->applyLook(self->m_rightModel.get(), self->m_selectgender != 1);
                }
            },
            0, nullptr, 2);
    }
    if (m_input) {
        // The field starts with the current name, so a player who only wants to change gender can
        // confirm without typing.
        m_input->setValue(Global::use<MainCharManager>().getAttrValue(A::ATTR_NAME).toString());
    }
    _initCardNum();
    lord::setLan(lord::at<eui::UILabel>(go, "content/titleLb"), m_isneedshowcard == CHANGE_ROLE_GENDER_UNSHOWCARD
                                                                    ? "CHANGE_ROLE_TITLE_STR"
                                                                    : "CHANGE_NAME_AND_GENDER_TIP_STR");
}

void ChangeRoleGenderWnd::_initCardNum() {
    GameObject* card = gameObject()->findChild("content/cardform");
    if (m_isneedshowcard == CHANGE_ROLE_GENDER_UNSHOWCARD) {
        widget::show(card, false);
        return;
    }
    widget::show(card, true);
    lord::setLan(lord::at<eui::UILabel>(card, "cardStrLb"), "CHANGE_NAMT_CARD_NUM_INPUT_STR");
    // With two card entries in the bag the label reads x2, however many cards each entry holds.
    widget::setText(lord::at<eui::UILabel>(card, "numLb"),
                    "x" + std::to_string(ChangeRoleFrameManager::changeCardNum()));
}

void ChangeRoleGenderWnd::onSelectGender(int32_t gender) {
    // Tapping the gender already chosen does nothing, which keeps the chosen model from restarting
    // its action on every tap.
    if (gender == m_selectgender) {
        return;
    }
    m_selectgender = gender;
    // Any value other than 1 is treated as female, the same split that the manager applies when it
    // sends the gender.
    const bool male = gender == 1;
    widget::setSprite(lord::at<eui::UISprite>(gameObject(), "content/left/chooseBtn"),
                      male ? SELECT_MALE_PATH : NORMAL_MALE_PATH);
    widget::setSprite(lord::at<eui::UISprite>(gameObject(), "content/right/chooseBtn"),
                      male ? NORMAL_FEMALE_PATH : SELECT_FEMALE_PATH);
    applyLook(m_leftModel.get(), male);
    applyLook(m_rightModel.get(), !male);
}

// Highlights or dims one side: effects on or off, body light 2 or 1, and the model's opening
// action for the chosen side alone. It can be called at any time, since it returns early while the
// view, its model or the model's node is missing.
void ChangeRoleGenderWnd::applyLook(RotateModel* view, bool chosen) {
    const World::BaseModelPtr model = view ? view->model() : nullptr;
    if (!model || !model->p_Node()) {
        return;
    }
    model->setEffectsShow(chosen);
    // A model may have either kind of body renderer; the first is preferred when present. The
    // casts bring both to the common base type that the conditional expression needs, and the
    // result can still be null, hence the check below.
    engine::Renderer* body = model->m_bodyRender ? static_cast<engine::Renderer*>(model->m_bodyRender.get())
                                                 : static_cast<engine::Renderer*>(model->m_bodyMeshRender.get());
    if (body && body->material()) {
        body->material()->properties().setFloat("_Light", chosen ? 2.0f : 1.0f);
    }
    if (!chosen) {
        return;
    }
    // The view doesn't say which model it shows, so the id is worked out from which side it is:
    // the left one is male, any other female.
    const int32_t modelId = view == m_leftModel.get() ? DISPLAY_ID_MALE : DISPLAY_ID_FEMALE;
    const auto* cfg = Proto::findRow<Proto::model_config>(modelId, Proto::mayLack);
    // A model without a table row or an opening action keeps its highlight and simply plays
    // nothing.
    if (cfg && !cfg->init_action.empty()) {
        model->simplePlayAction(cfg->init_action.str(), false, 1.0f);
    }
}

void ChangeRoleGenderWnd::onConfirm() {
    // Markup symbols never reach the server; the name otherwise goes as typed (right-to-left
    // shaping is for display only).
    const std::string name = TypedText::of(m_input.get());
    // The test is made on the text after markup has been taken out, so input consisting only of
    // markup counts as empty too.
    if (name.empty()) {
        lord::flyTipKey("CHANGE_ROLE_INPUT_NAME_EMPTY_TIP_STR");
        return;
    }
    // The mode without the card form sends the request with no card check. In the other mode at
    // least one card entry must be in the bag, and the short-circuit means that the bag is counted
    // only then.
    if (m_isneedshowcard == CHANGE_ROLE_GENDER_UNSHOWCARD || ChangeRoleFrameManager::changeCardNum() >= 1) {
        // The window stays open after sending; the manager hides it when the success reply
        // arrives, so the typed name is still there if the server refuses.
        Global::use<ChangeRoleFrameManager>().send_modify_name_gender_c2s(name, m_selectgender);
        return;
    }
    // With no card, the tip window opens and nothing is sent. This window isn't closed, so the
    // name and gender chosen remain.
    Global::use<PopWindowManager>().open(WndNameDefine::CHANGE_NAME_TIP_WND_NAME, {});
}

} // namespace kt
