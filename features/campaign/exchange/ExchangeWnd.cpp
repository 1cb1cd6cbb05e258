/*
 * Runs the exchange ladder window and the six figure cells it reuses for each page of colleges.
 * Opening copies the stage, sets up nodes and cells, then chooses a college; that choice works out
 * the page, refills the cells when the page changes, and updates selection, bottom panel and
 * light. Cells load their models asynchronously and send touches back to the window, where a drag
 * moves the slide and a plain release chooses a college. The chosen id, page and slide value live
 * in the window and are read by most actions. Figures must go back to the model cache before the
 * stage is destroyed.
 */
#include "features/campaign/exchange/ExchangeWnd.h"
#include "core/sound/SoundManager.h"
#include "defs/SoundDefine.h"
#include "features/campaign/common/FieldResReward.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GuideDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/exchange/ExChangeManager.h"
#include "features/guide/GuideManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/exchange_explain.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/BaseResCell.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/WorldServices.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using engine::GameObject;

// A null node gives a null label, so the result of a failed child lookup can be passed straight
// in.
engine::ui::UILabel* labelOf(GameObject* go) {
    return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
}

// Does nothing when the node or its label is missing, so a layout without one of these nodes
// merely goes without that text.
void setNodeText(GameObject* go, const std::string& text) {
    if (auto* lb = labelOf(go)) {
        lb->setText(text);
    }
}

// Builds the names of numbered nodes and sprites: "title_" with 1 gives "title_1". Node numbers
// start at 1 while the cell indexes start at 0, hence the k + 1 at several callers.
std::string numbered(std::string_view prefix, int32_t n) {
    return std::string(prefix) + std::to_string(n);
}

} // namespace

// The place on the stage.

void NewExChangeCell::setData(int32_t collegeId, GameObject* rolePos, GameObject* finSp) {
    // The id and both anchors must be in place before loadModel, which reads the id at once, and
    // before the build callback, which reads the anchors through placeModel.
    m_collegeId = collegeId;
    m_rolePos = rolePos;
    m_rolefront = rolePos ? rolePos->findChild("front") : nullptr;
    m_roleback = rolePos ? rolePos->findChild("back") : nullptr;
    if (rolePos && (!m_rolefront || !m_roleback)) {
        LoggerHelper::ErrorF("exchange: stage place {} lacks its front or back anchor", rolePos->name());
    }
    // A cell is filled again on each page change, but the mark's resting position is taken only
    // the first time. By a later call updateFinSp may have shifted the mark, and reading it again
    // would add the slide to its base position.
    if (!is_init) {
        is_init = true;
        m_finishform = finSp;
        if (finSp) {
            m_fininitPos = finSp->transform()->localPosition();
            if (auto* lb = finSp->GetComponentInChildren<engine::ui::UILabel>(true)) {
                lb->setText(UIUtils::lanStr("EXCHANGE_LANGUAGE_HAD_PASS_STR"));
            }
        }
    }
    // The beaten mark is shown or hidden on every fill, because the same mark serves a different
    // college on each page.
    loadModel();
    widget::show(m_finishform.get(), Global::use<ExChangeManager>().getFinished(collegeId));
}

// Gives back the previous figure first, so a cell holds at most one model, then starts an
// asynchronous build. A college without a table row, or with protoid 0, leaves the cell without a
// figure; modelNode then returns null and placeModel has nothing to do.
void NewExChangeCell::loadModel() {
    releaseModel();
    const auto* college = Proto::findRow<Proto::exchange_proto>(int64_t{m_collegeId}, "its figure is left out");
    if (!college) {
        return;
    }
    if (college->protoid == 0) {
        return;
    }
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(college->protoid, World::BaseModel::NO_SCALE,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        return;
    }
    auto self = weakSelf(this);
    // The callback holds the model weakly, so a pending build does not by itself keep a released
    // figure alive. The locked pointer inside the callback then keeps it valid for the whole call,
    // even when releaseModel drops the cell's own reference.
    std::weak_ptr<World::BaseModel> weak = m_model;
    const float scale = college->scale;
    const int32_t collegeId = m_collegeId;
    m_model->asyncCreateModel([self, weak, scale, collegeId](bool built) {
        World::BaseModelPtr model = weak.lock();
        // A figure that moved on to another college (or went) takes nothing from an older build.
        if (!self || !model || model != self->m_model) {
            return;
        }
        if (!built) {
            LoggerHelper::ErrorF("exchange: the figure of college {} could not be built; it is left out", collegeId);
            self->releaseModel();
            return;
        }
        // Set before placeModel, because modelNode returns null until this flag is true.
        self->m_loaded = true;
        if (GameObject* node = model->p_ModelNode()) {
            UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), node);
        }
        model->setScale(scale);
        self->placeModel();
    });
}

// Applies the current selection to a built figure and returns early while there is none. A choice
// made during loading is therefore not lost: setSelect only records it, and the build callback
// comes here and reads is_select.
void NewExChangeCell::placeModel() {
    GameObject* node = modelNode();
    if (!node) {
        return;
    }
    m_model->setEffectsShow(is_select);
    const auto* college = Proto::findRow<Proto::exchange_proto>(m_collegeId, Proto::mayLack);
    const auto* config = college ? Proto::findRow<Proto::model_config>(college->protoid, Proto::mayLack) : nullptr;
    if (is_select) {
        setLight(LIGHT_CHOSEN);
        if (m_rolefront) {
            node->setParent(m_rolefront.get());
        }
        // The opening action plays only for the chosen figure, and again each time the figure is
        // placed while chosen.
        if (config && !config->init_action.empty()) {
            m_model->simplePlayAction(config->init_action, false, 1.0f);
        }
    } else {
        setLight(LIGHT_OTHER);
        if (m_roleback) {
            node->setParent(m_roleback.get());
        }
    }
    // Position and angle come after setParent because they are local to the new anchor. A figure
    // without a model_config row faces angle 0.
    node->transform()->setLocalPosition(engine::Vector3::zero());
    node->transform()->setLocalEulerAngles(engine::Vector3(0.0f, config ? config->angle : 0.0f, 0.0f));
}

void NewExChangeCell::setLight(float value) {
    if (engine::Material* mat = m_model ? m_model->createBodyMatrial() : nullptr) {
        mat->properties().setFloat(LIGHT, value);
    }
}

// Asks for m_loaded as well as a model, so a figure still being built reports no value.
std::optional<float> NewExChangeCell::light() const {
    engine::Material* mat = m_model && m_loaded ? m_model->createBodyMatrial() : nullptr;
    return mat ? mat->properties().getFloat(LIGHT) : std::nullopt;
}

// Can be called repeatedly: once m_model is reset, a further call only clears m_loaded again. It
// runs on refill, on a failed build, on destruction and from the window's releaseStage.
void NewExChangeCell::releaseModel() {
    if (m_model) {
        // The dimmed value is undone before the model is handed back, otherwise the next user of
        // the cached model could receive it at LIGHT_OTHER. A model that was never built has had
        // no light set and skips this.
        if (m_loaded) {
            setLight(LIGHT_CHOSEN);
        }
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
    }
    m_loaded = false;
}

void NewExChangeCell::_OnDestroy() {
    releaseModel();
    BaseTouchArea::_OnDestroy();
}

// An unchanged value returns early, so choosing does not replay the action of a figure that was
// already selected. When a page change leaves the same slot selected, the new figure is placed by
// its build callback instead.
void NewExChangeCell::setSelect(bool select) {
    if (select == is_select) {
        return;
    }
    is_select = select;
    placeModel();
}

// The offset is added to the stored resting position and not to the current one, so repeated calls
// do not accumulate. With a resting x of 50 and a slide of -180 the mark stands at -130, and a
// later slide of 0 returns it to 50.
void NewExChangeCell::updateFinSp(float diff) {
    if (m_finishform) {
        engine::Vector3 p = m_fininitPos;
        p.x += diff;
        m_finishform->transform()->setLocalPosition(p);
    }
}

void NewExChangeCell::onTouchBegin() {
    m_isDrag = false;
    m_lastPos = m_callPos;
}

void NewExChangeCell::onTouchMove() {
    // Positions are in units of a 640-high screen, which is also the slide's unit; the threshold
    // is in pixels.
    const engine::Vector2 d{m_callPos.x - m_lastPos.x, m_callPos.y - m_lastPos.y};
    // Updated before the threshold test, so each move is measured from the previous move event and
    // not from where the touch began. At a scale rate of 2, a step of 0.8 units is 1.6 pixels and
    // is ignored, while 1.5 units is 3 pixels and slides the stage.
    m_lastPos = m_callPos;
    if (std::sqrt(d.x * d.x + d.y * d.y) * m_ScaleRate < DRAG_MIN) {
        return;
    }
    // Stays set until the touch ends, so one step over the threshold is enough to stop the release
    // from choosing this college.
    m_isDrag = true;
    if (p_parent) {
        // Only the horizontal part moves the slide, although vertical movement counts towards the
        // threshold.
        p_parent->updateCellPos(d.x);
    }
}

void NewExChangeCell::onTouchEnd() {
    if (!m_isDrag && p_parent) {
        p_parent->onChooseCollegeId(m_collegeId, false);
    }
    m_isDrag = false;
}

// The ladder's order.

std::vector<int32_t> NewExChangeWnd::collegeIds() {
    std::vector<int32_t> ids;
    Proto::exchange_proto::Instance().ListItem([&ids](const Proto::exchange_protoItem& row) {
        // Rows whose id does not give a number are left out of the ladder.
        if (const auto id = Proto::decimalRowId<Proto::exchange_proto>(row.id)) {
            ids.push_back(*id);
        }
    });
    // Sorted as numbers, so 10 follows 9. Page, slot and first unbeaten college are all derived
    // from this order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

int32_t NewExChangeWnd::getFirstCollegeId() {
    const std::vector<int32_t> ids = collegeIds();
    for (int32_t id : ids) {
        if (!Global::use<ExChangeManager>().getFinished(id)) {
            return id;
        }
    }
    // Every college beaten: the last one; an empty ladder has none to choose.
    return ids.empty() ? -1 : ids.back();
}

// An id that is not in the table gives 0, the same as the first college, so callers cannot tell
// the two apart from the result.
int32_t NewExChangeWnd::getTrueIndexByCollegeId(int32_t collegeId) {
    const std::vector<int32_t> ids = collegeIds();
    auto it = std::find(ids.begin(), ids.end(), collegeId);
    return it == ids.end() ? 0 : static_cast<int32_t>(it - ids.begin());
}

std::vector<int32_t> NewExChangeWnd::getShowCollegeIds(int32_t page) {
    const std::vector<int32_t> ids = collegeIds();
    std::vector<int32_t> out;
    // Checked before the cast to size_t, where a negative page would turn into a huge start index.
    if (page < 0) {
        return out;
    }
    // With 8 colleges, page 0 gives indexes 0 to 5 and page 1 starts at 6 and gives only 6 and 7.
    // Page 2 starts at 12, past the end, and gives an empty list.
    const size_t from = static_cast<size_t>(page) * SHOWNUMS;
    for (size_t i = from; i < std::min(from + SHOWNUMS, ids.size()); ++i) {
        out.push_back(ids[i]);
    }
    return out;
}

int32_t NewExChangeWnd::getShowIndexByCollegeId(int32_t collegeId) {
    return getTrueIndexByCollegeId(collegeId) % SHOWNUMS;
}

// Three-way comparison by resource type: 1, -1, or 0 when the types are equal. The amounts play no
// part.
int NewExChangeWnd::compareFun(const FieldResReward& a, const FieldResReward& b) {
    return a.restype > b.restype ? 1 : a.restype < b.restype ? -1 : 0;
}

std::vector<FieldResReward> NewExChangeWnd::getResReward(int32_t collegeId, int32_t outpostId) {
    // The first-clear reward is gone once the college is beaten; the beaten list holds college ids.
    const bool beaten = Global::use<ExChangeManager>().getFinished(collegeId);
    // The predicate is true only for the FIRST reward kind, and only once the college is beaten;
    // every other kind gives false.
    return sumResourceRewards(outpostId, [beaten](int32_t kind) {
        return beaten && kind == static_cast<int32_t>(OutPostDefine::OutPostRewardType::FIRST);
    });
}

// Opening and set-up.

void NewExChangeWnd::setData(GameObject* stage, int32_t firstCollegeId) {
    // -1 asks for the default choice, the first unbeaten college. If it is still -1 afterwards the
    // ladder is empty, and no college is chosen below.
    if (firstCollegeId == -1) {
        firstCollegeId = getFirstCollegeId();
    }
    // The copy must exist before init runs, since initTai and initCells look up their nodes in it.
    // A stage already held is kept, so a second call does not create another.
    if (stage && !m_taiObject) {
        // The stage lives outside the window: its camera draws it into the window's texture.
        m_taiObject = engine::Instantiate(stage, nullptr);
    }
    takeData(&NewExChangeWnd::init);
    if (firstCollegeId == -1) {
        LoggerHelper::Error("exchange: the ladder has no college");
    } else {
        onChooseCollegeId(firstCollegeId, true);
    }
    // Needed here because choosing a college in slots 0 to 3 does not go through setCellPos, which
    // otherwise refreshes the arrows.
    updateRowVisible();
}

GameObject* NewExChangeWnd::bottom(std::string_view path) const {
    return widget::childAt(m_bottom.get(), path);
}

engine::ui::UILabel* NewExChangeWnd::bottomLabel(std::string_view path) const {
    return labelOf(bottom(path));
}

// The order matters: m_slider is found before initCells searches under it, m_bottom before the
// first use of bottom(), and both arrow nodes before registEvent attaches their clicks.
void NewExChangeWnd::init() {
    GameObject* go = gameObject();
    if (GameObject* close = widget::childAt(go, "btnClose")) {
        m_closeBtn = close->GetComponent<engine::ui::UIButton>();
    }
    if (GameObject* slot = widget::childAt(go, "TopRight/BuyTitle");
        slot && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        GameObject* bar = engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), slot);
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    m_slider = widget::childAt(go, "rolecontent/roleSlider");
    initTai();
    initCells();
    m_bottom = widget::childAt(go, "bottom");
    if (GameObject* phy = bottom("costnode/physp")) {
        if (BaseResTipsBase* tip = addResTips(*phy)) {
            tip->setProtoId(ResourceTypeDefine::PHYSICAL, ITEM_TIP_OFFSET_Y, true);
        }
    }
    m_leftRowSp = widget::childAt(go, "leftrowSp");
    m_rightRowSp = widget::childAt(go, "rightrowSp");
    initFixLb();
    registEvent();
    Global::use<SceneManager>().pushRender(engine::Color(0.965f, 0.957f, 0.749f, 1.0f), 0.603f,
                                           engine::Color(0, 0, 0, 1), false, engine::FogMode::Linear, 0, 0, 0);
    // Records that a matching popRender is owed, so releaseStage does not pop settings this window
    // never pushed.
    m_renderPushed = true;
}

void NewExChangeWnd::initTai() {
    m_renderTex = std::make_shared<engine::ui::RenderTexture>(TEXTURE_W, TEXTURE_H, 24);
    m_renderTex->create();
    if (auto* tex = widget::childAt(gameObject(), "rolecontent/rolepanel/roletexture")) {
        if (auto* t = tex->GetComponent<engine::ui::UITexture>()) {
            t->setMainTexture(m_renderTex);
        }
    }
    GameObject* stage = m_taiObject.get();
    if (!stage) {
        LoggerHelper::Error("exchange: the window opened without its stage");
        // Without a stage m_rolePoses stays empty. The cells are then given a null place, and
        // setCellPos leaves the camera alone.
        return;
    }
    if (GameObject* cam = stage->findChild("Camera")) {
        m_taiCamera = cam->GetComponent<engine::Camera>();
    }
    m_taiCameraLeft = stage->findChild("LeftRect");
    m_taiCameraRight = stage->findChild("RightRect");
    m_effectlight = stage->findChild("LightEffect/Effects");
    m_rolePoses.clear();
    for (int32_t k = 1; k <= SHOWNUMS; ++k) {
        // A place that is not found is still added as a null entry, so index k keeps matching node
        // "Pos" k + 1.
        m_rolePoses.emplace_back(stage->findChild(numbered("Poses/Pos", k)));
    }
}

void NewExChangeWnd::initCells() {
    m_cells.clear();
    for (int32_t k = 0; k < SHOWNUMS; ++k) {
        if (m_taiObject) {
            // Keyed from 0 like getShowIndexByCollegeId, so the slot of the chosen college finds
            // its light position directly.
            m_lightPoses[k] = m_taiObject->findChild(numbered("LightEffect/LP", k + 1));
        }
        GameObject* place = widget::childAt(m_slider.get(), numbered("title_", k + 1));
        if (!place) {
            // An empty entry holds the slot, because the index in m_cells also selects the college
            // on the page, the stage place and the beaten mark.
            m_cells.emplace_back();
            continue;
        }
        auto* cell = place->GetOrAddComponent<NewExChangeCell>();
        cell->p_parent = this;
        m_cells.emplace_back(cell);
    }
}

// Sets the texts that do not depend on the chosen college, so once per set-up is enough. The
// values beside them are written by initBottom, updateRecord and initReward.
void NewExChangeWnd::initFixLb() {
    const std::string colon = UIUtils::lanStr("Common_EnglishMaohao_STR");
    setNodeText(widget::childAt(gameObject(), "titlesp/titleLb"), UIUtils::lanStr("EXCHANGE_LANGUAGE_TITLE_STR"));
    setNodeText(bottom("strategybtn/btnLb"), UIUtils::lanStr("Common_Strategy_Str"));
    setNodeText(bottom("challengeBtn/btnLb"), UIUtils::lanStr("Common_Fight_Str"));
    setNodeText(bottom("costnode/costphystrLb"), UIUtils::lanStr("Common_CostPhy_Str") + colon);
    setNodeText(bottom("costnode/leftcountstrLb"), UIUtils::lanStr("Common_LeftTimes_Str") + colon);
    setNodeText(bottom("reward/rewardstrLb"), UIUtils::lanStr("Common_Reward_Str") + colon);
}

void NewExChangeWnd::registEvent() {
    // The close button acts on release and passes false, the one value for which onCloseWnd goes
    // on to close.
    widget::onRelease(widget::childAt(gameObject(), "btnClose"), this, [](NewExChangeWnd& w) { w.onCloseWnd(false); });
    using W = NewExChangeWnd;
    widget::onClick(bottom("strategybtn"), this, [](W& w) { w.onCheckStrate(); });
    widget::onClick(bottom("challengeBtn"), this, [](W& w) { w.onChallenge(); });
    widget::onClick(bottom("costnode/addbtn"), this, [](W& w) { w.onBuyChallenge(); });
    widget::onClick(m_leftRowSp.get(), this, [](W& w) { w.onClickLeft(); });
    widget::onClick(m_rightRowSp.get(), this, [](W& w) { w.onClickRight(); });
}

// Choosing and sliding.

void NewExChangeWnd::onChooseCollegeId(int32_t collegeId, bool) {
    // The college at index 7 lies on page 7 / 6 = 1, in slot 7 % 6 = 1.
    const int32_t page = getTrueIndexByCollegeId(collegeId) / SHOWNUMS;
    // m_index starts at -1, so the first choice always fills the cells. Within the same page the
    // figures are kept and only the selection changes.
    if (page != m_index) {
        m_index = page;
        const std::vector<int32_t> ids = getShowCollegeIds(page);
        for (size_t k = 0; k < m_cells.size(); ++k) {
            NewExChangeCell* cell = m_cells[k].get();
            if (!cell) {
                continue;
            }
            // A short last page leaves its spare places empty rather than showing the page before.
            const bool used = k < ids.size();
            cell->gameObject()->SetActive(used);
            if (used) {
                GameObject* pos = k < m_rolePoses.size() ? m_rolePoses[k].get() : nullptr;
                cell->setData(ids[k], pos,
                              widget::childAt(gameObject(),
                                              numbered("rolecontent/rolepanel/finishsp", static_cast<int32_t>(k) + 1)));
            } else if (cell->m_finishform) {
                cell->m_finishform->SetActive(false);
            }
        }
    }
    if (collegeId == m_selectcollegeId) {
        return;
    }
    // Stored before initBottom and setLightEffectPos, because updateRecord, initReward and the
    // light all read the chosen id from this field.
    m_selectcollegeId = collegeId;
    for (const auto& cell : m_cells) {
        if (cell) {
            // A hidden spare cell keeps the id it was last filled with, so the active check keeps
            // it from being selected.
            cell->setSelect(cell->gameObject()->activeSelf() && cell->getCollegeId() == collegeId);
        }
    }
    const int32_t slot = getShowIndexByCollegeId(collegeId);
    // Slots 4 and 5 are the last two of the page, and choosing one moves the slide fully to that
    // end. The other slots leave the slide where it is.
    if (slot == 4 || slot == 5) {
        setCellPos(SLIDER_MIN);
    }
    initBottom(collegeId);
    setLightEffectPos();
}

// Clamps the slide to -180 to 0: from -170, a drag of -30 would give -200 and stops at -180.
void NewExChangeWnd::updateCellPos(float dx) {
    setCellPos(std::min(std::max(m_sliderValue + dx, SLIDER_MIN), SLIDER_MAX));
}

// Does not clamp, so callers must pass a value within SLIDER_MIN and SLIDER_MAX. The slider node,
// stage camera, beaten marks and arrows all follow from this one value and are updated together to
// stay aligned.
void NewExChangeWnd::setCellPos(float value) {
    m_sliderValue = value;
    if (m_slider) {
        engine::Vector3 p = m_slider->transform()->localPosition();
        p.x = value;
        m_slider->transform()->setLocalPosition(p);
    }
    if (m_taiCamera && m_taiCameraLeft && m_taiCameraRight) {
        // Turns the slide into a fraction of the camera's path: 0 puts it at LeftRect, -90 gives
        // 0.5, halfway, and -180 puts it at RightRect.
        const float t = std::fabs(value) / std::fabs(SLIDER_MIN);
        m_taiCamera->transform()->setPosition(engine::Vector3::Lerp(m_taiCameraLeft->transform()->position(),
                                                                    m_taiCameraRight->transform()->position(), t));
    }
    for (const auto& cell : m_cells) {
        if (cell) {
            // The marks hang under rolepanel and not under the slider node, so they do not move
            // along with it and are shifted here.
            cell->updateFinSp(value);
        }
    }
    updateRowVisible();
}

void NewExChangeWnd::updateRowVisible() {
    if (m_rightRowSp) {
        // On page 0 the right arrow shows only below -160: at -170 it is visible, at exactly -160
        // hidden. On page 1 below that limit neither branch runs and the arrow keeps its state.
        if (m_sliderValue >= SLIDER_SHOW_RIGHT_ROW) {
            m_rightRowSp->SetActive(false);
        } else if (m_index <= 0) {
            m_rightRowSp->SetActive(true);
        }
    }
    // The left arrow needs both a page other than 0 and a slide near its start: on page 1 it shows
    // at -10 and is hidden at -30.
    widget::show(m_leftRowSp.get(), m_sliderValue > SLIDER_SHOW_LEFT_ROW && m_index != 0);
}

void NewExChangeWnd::onClickLeft() {
    if (m_index == 0) {
        return;
    }
    const std::vector<int32_t> ids = getShowCollegeIds(m_index - 1);
    if (!ids.empty()) {
        onChooseCollegeId(ids.front(), false);
        // Comes after the choice so that the arrows are judged with the new m_index, and so that
        // the new page opens at its start, where its first college stands.
        setCellPos(SLIDER_MAX);
    }
}

void NewExChangeWnd::onClickRight() {
    // The right arrow leads no further than page 1.
    if (m_index >= 1) {
        return;
    }
    const std::vector<int32_t> ids = getShowCollegeIds(m_index + 1);
    if (!ids.empty()) {
        onChooseCollegeId(ids.front(), false);
        setCellPos(SLIDER_MAX);
    }
}

void NewExChangeWnd::setLightEffectPos() {
    auto it = m_lightPoses.find(getShowIndexByCollegeId(m_selectcollegeId));
    if (it != m_lightPoses.end() && it->second && m_effectlight) {
        // The light positions and the effect node share the parent LightEffect, so a local
        // position can be copied between them unchanged.
        m_effectlight->transform()->setLocalPosition(it->second->transform()->localPosition());
    }
}

// The bottom.

void NewExChangeWnd::initBottom(int32_t collegeId) {
    const auto* college =
        Proto::findRow<Proto::exchange_proto>(collegeId, "the exchange window's bottom is left as it is");
    const auto* outpost =
        college ? Proto::findRowF<Proto::wild_outpost_proto>(
                      college->outpostid, "the exchange window's bottom for college {} is left as it is", collegeId)
                : nullptr;
    // Both rows are required before anything is written, so the panel never mixes the texts of two
    // colleges.
    if (!college || !outpost) {
        return;
    }
    setNodeText(bottom("nameLb"), std::string(college->finishdes));
    if (auto* sp = widget::childAt(m_bottom.get(), "icon")) {
        if (auto* s = sp->GetComponent<engine::ui::UISprite>()) {
            // The sprite number is one above the college id: id 0 uses "1zjm_huizhang1".
            s->setSpriteName(numbered("1zjm_huizhang", collegeId + 1));
        }
    }
    updateRecord();
    auto* fight = bottomLabel("fightLb");
    if (fight) {
        fight->setText(std::to_string(outpost->battlelevel));
    }
    GameObject* fightBg = bottom("fightbgsp");
    UIUtils::adjustFightLbBg(fight, fightBg ? fightBg->GetComponent<engine::ui::UISprite>() : nullptr);
    setNodeText(bottom("costnode/costphyLb"), std::to_string(outpost->cost));
    initReward(college->outpostid);
}

void NewExChangeWnd::updateRecord() {
    // The id is -1 until a college is chosen, so an early refresh leaves the label alone.
    if (m_selectcollegeId >= 0) {
        setNodeText(bottom("costnode/leftcountLb"),
                    std::to_string(Global::use<ExChangeManager>().getLeftCount(m_selectcollegeId)));
    }
}

void NewExChangeWnd::initReward(int32_t outpostId) {
    GameObject* slots[] = {bottom("reward/money"), bottom("reward/exp")};
    // Both slots are hidden first, so a college with fewer rewards does not keep showing those of
    // the one before.
    for (GameObject* s : slots) {
        widget::show(s, false);
    }
    const std::vector<FieldResReward> rewards = getResReward(m_selectcollegeId, outpostId);
    // At most two rewards are shown, taken in the order getResReward returns them. The node names
    // do not decide the content: a lone reward goes into "reward/money" whatever its type, with
    // the icon set from restype.
    for (size_t i = 0; i < std::min<size_t>(2, rewards.size()); ++i) {
        GameObject* slot = slots[i];
        if (!slot) {
            continue;
        }
        slot->SetActive(true);
        if (GameObject* icon = slot->findChild("rewardsp")) {
            if (auto* s = icon->GetComponent<engine::ui::UISprite>()) {
                s->setSpriteName(ResourceTypeDefine::getRespath(rewards[i].restype));
            }
            if (BaseResTipsBase* tip = addResTips(*icon)) {
                tip->setProtoId(rewards[i].restype, ITEM_TIP_OFFSET_Y, true);
            }
        }
        setNodeText(slot->findChild("rewardLb"), std::to_string(rewards[i].resvalue));
    }
}

// Actions.

void NewExChangeWnd::onChallenge() {
    const auto* college = Proto::findRow<Proto::exchange_proto>(m_selectcollegeId, "the college is not challenged");
    const auto* outpost = college ? Proto::findRowF<Proto::wild_outpost_proto>(
                                        college->outpostid, "college {} is not challenged", m_selectcollegeId)
                                  : nullptr;
    if (!outpost) {
        return;
    }
    const MainCharManager& lord = Global::use<MainCharManager>();
    // The checks run in a fixed order, and the first to fail ends the attempt without sending a
    // request: stamina, then challenges left, then title. Equal values pass, so stamina 6 against
    // a cost of 6 goes on while 5 opens the stamina purchase.
    if (lord.getAttrValueInt32(AttrKeyDefine::ATTR_SELF_PHYSICAL) < outpost->cost) {
        Services<FlyWordHooks>::call("buy stamina", &FlyWordHooks::openBuyPhysicalWnd, false);
        return;
    }
    if (Global::use<ExChangeManager>().getLeftCount(m_selectcollegeId) < 1) {
        // Running out during a challenge uses the BEAUTO mode, while the buy button uses AUTO.
        openBuyWnd(OutPostDefine::OutPostBuyLeftType::BEAUTO);
        return;
    }
    if (lord.getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE) < college->education) {
        const auto* title = Proto::findRow<Proto::title_contrast_proto>(college->education, Proto::mayLack);
        // A title without a table row still gives the tip, with an empty name in it.
        Global::use<FlyWordManager>().showSystemTips(
            UIUtils::lanStr("PROMOTE_LANGUAGE_CANNOTBEAT_TIP", {title ? std::string(title->name) : std::string()}));
        return;
    }
    Global::use<ExChangeManager>().send_exchange_challenge_c2s(m_selectcollegeId);
}

void NewExChangeWnd::onBuyChallenge() {
    openBuyWnd(OutPostDefine::OutPostBuyLeftType::AUTO);
}

void NewExChangeWnd::openBuyWnd(OutPostDefine::OutPostBuyLeftType mode) {
    OutPostManager::openBuyTimesWnd(*this, Global::use<ExChangeManager>().getDataBuyTimesByLevelId(m_selectcollegeId),
                                    mode, OutPostDefine::BUY_TIMES_TYPE::EXCHANGE, &NewExChangeWnd::callbackBuyTimes);
}

void NewExChangeWnd::callbackBuyTimes(int32_t times) {
    // Uses the college chosen at the moment of the callback, not one remembered from when the
    // purchase window was opened.
    Global::use<ExChangeManager>().send_exchange_buy_times_c2s(m_selectcollegeId, times);
}

void NewExChangeWnd::onCheckStrate() {
    Global::use<ExChangeManager>().send_exchange_hint_list_c2s(m_selectcollegeId);
}

void NewExChangeWnd::onCloseWnd(bool pressed) {
    if (pressed) {
        return;
    }
    closeWindow(WndNameDefine::EXCHANGE_WND_NAME);
    // The guide manager may be absent, so it is tested first. The guide moves on only after the
    // window has been told to close.
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

void NewExChangeWnd::completedOpen() {
    NewBaseWnd::completedOpen();
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->TriggerEvent(Module::GuideDefine::GuideTriggerType::OpenWnd,
                                                  Args{std::string(WndNameDefine::EXCHANGE_WND_NAME)});
    }
}

void NewExChangeWnd::toDestory() {
    // Runs before the base class teardown, while the cells and the stage are still at hand.
    // _OnDestroy does the same, so the stage is released whichever of the two comes first.
    releaseStage();
    NewBaseWnd::toDestory();
}

void NewExChangeWnd::_OnDestroy() {
    releaseStage();
    NewBaseWnd::_OnDestroy();
}

// Each part is guarded by its own state, which is cleared once handled, so a second call finds
// nothing left to release.
void NewExChangeWnd::releaseStage() {
    // The figures stand on the stage: back to the cache before the stage goes.
    for (const auto& cell : m_cells) {
        if (cell) {
            cell->releaseModel();
        }
    }
    if (m_renderPushed) {
        m_renderPushed = false;
        Global::use<SceneManager>().popRender();
    }
    if (m_taiObject) {
        engine::Object::Destroy(m_taiObject.get());
        m_taiObject = {};
    }
    if (m_renderTex) {
        m_renderTex->release();
        m_renderTex.reset();
    }
}

} // namespace kt
