/*
 * Shows the lord's current title and model, the next title with its condition and cost, and a
 * preview of what a promotion changes. setData copies the stage and, through dataCame, runs init;
 * drawWhenReady fills the window from the lord's current step by way of initModel and initBottom.
 * The promote button just sends a request, and updateWnd redraws for the new step. toDestory gives
 * back what the window took on, such as the model and the pushed render settings. The preview
 * window walks the steps of lord_graduate_proto and compares a step with its successor.
 */
#include "features/lord/PromoteWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CollegeDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/LordServices.h"
#include "features/lord/LordUtil.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "protocol/kvobject.h"
#include "tables/RowLookup.h"
#include "tables/creature_skill.h"
#include "tables/exchange_explain.h"
#include "tables/lord_level.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "tables/talent_tech.h"
#include "tables/wild_map.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "world/WorldServices.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <cmath>

namespace kt {

using engine::GameObject;
namespace eui = engine::ui;

namespace {

constexpr const char* CELEBRATION = "zhaomubaokai_jinse_UI";

// Sprite name of a title's badge: the shared path with the title number appended, so title 3 ends
// in "3". The number is not checked against the title table.
std::string badge(int32_t title) {
    return std::string(CollegeDefine::TITLE_PATH) + std::to_string(title);
}

void setColor(eui::UILabel* l, engine::Color c) {
    if (l) {
        l->setColor(c);
    }
}

// May answer null for an unknown step; callers here test the row and fall back to empty text,
// title 0 or no lines.
const Proto::lord_hero_protoItem* lordRow(int32_t id) {
    const auto* r = Proto::findRow<Proto::lord_hero_proto>(id);
    return r;
}

} // namespace

// ---------------------------------------------------------------- promotion window

void PromoteWnd::_Awake() {
    GameObject* go = gameObject();
    lord::setLan(lord::at<eui::UILabel>(go, "titleLb"), "CITY_MAIN_BUILDING_shengxuebu");
    lord::setLan(lord::at<eui::UILabel>(go, "rightbottom/prenode/nextCaption"), "PROMOTE_WND_NEXT_TITLE_STR");
    lord::setLan(lord::at<eui::UILabel>(go, "rightbottom/prenode/conditionCaption"),
                 "PROMOTE_WND_PROMOTE_CONDITION_STR");
    BaseWnd::_Awake();
}

// The stage is copied once, so a second call keeps the first copy. The copy belongs to this window
// and is destroyed in toDestory, while the object passed in stays with the caller. The render
// texture is made after init and is released in toDestory too.
void PromoteWnd::setData(GameObject* stage) {
    if (stage && !m_stage) {
        m_stage = engine::Instantiate(stage, nullptr);
        m_stageCamera = m_stage ? m_stage->findChild("CameraPos/Camera") : nullptr;
    }
    dataCame([this] {
        init();
        m_renderTexture = std::make_shared<eui::RenderTexture>(1704, 960, 24);
        m_renderTexture->create();
        if (auto* tex = lord::at<eui::UITexture>(gameObject(), "roletexture")) {
            tex->setMainTexture(m_renderTexture);
        }
    });
}

// Pushes the window's own render settings before anything else and notes it in m_renderPushed,
// because toDestory may pop only what was pushed here. A window destroyed before init ran must
// leave the settings of the scene below alone.
void PromoteWnd::init() {
    Global::use<SceneManager>().pushRender(engine::Color(152.0f / 255.0f, 182.0f / 255.0f, 1.0f, 1.0f), 1.0f,
                                           engine::Color(0, 0, 0, 1), false, engine::FogMode::Linear, 0, 0, 0);
    m_renderPushed = true;
    GameObject* go = gameObject();
    GameObject* close =
        lord::showResources(go, ResourceTypeDefine::FUSHI, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD);
    struct Btn {
        const char* path;
        const char* label;
        std::function<void()> act;
    };
    // The table lives only as long as init, so each click handler below copies its action and does
    // not refer to the entry. The promote action sends the request and changes nothing on screen;
    // the new step is drawn when updateWnd is called.
    const Btn buttons[] = {
        {"rightbottom/goBtn", "PROMOTE_WND_GO_TF",
         [] { Global::use<PopWindowManager>().open(WndNameDefine::EXCHANGE_WND_NAME, {}); }},
        {"rightbottom/previewBtn", "PROMOTE_WND_PROMOTE_PREVIEW_TF",
         [] { Global::use<PopWindowManager>().open(WndNameDefine::PROMOTE_PREVIEW_WND, {}); }},
        {"rightbottom/promoteBtn", "PROMOTE_WND_PROMOTE_TF",
         [] { Global::use<CollegeManager>().send_school_graduate_c2s(); }},
    };
    for (const Btn& b : buttons) {
        GameObject* btn = go->findChild(b.path);
        lord::setLan(lord::at<eui::UILabel>(btn, "btnLb"), b.label);
        widget::onClick(btn, this, [fn = b.act](auto&) { fn(); });
    }
    widget::onRelease(close, this, [](PromoteWnd& s) { s.onCloseWnd(false); });
}

// Places the stage camera, then draws both halves from the same step id. Passing true to initModel
// marks the first drawing, which leaves out the victory action.
void PromoteWnd::drawWhenReady() {
    if (m_stageCamera) {
        m_stageCamera->transform()->setLocalPosition({0.0f, -0.05f, -2.81f});
        m_stageCamera->transform()->setLocalEulerAngles({-8.68f, 0.0f, 0.0f});
    }
    const int32_t step = Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_PROTOID);
    initModel(step, true);
    initBottom(step);
    lord::setLan(lord::at<eui::UILabel>(gameObject(), "tipLb"), "PROMOTE_LANGUAGE_TIP_STR");
}

// Draws the title and badge for a step and swaps the model if the step uses another one. Text and
// badge are updated even when the model stays the same. Without a row for the step the title is
// emptied and the model already on show is kept.
void PromoteWnd::initModel(int32_t protoId, bool isFirst) {
    const auto* row = lordRow(protoId);
    auto* titleLb = lord::at<eui::UILabel>(gameObject(), "left/titleLb");
    widget::setText(titleLb, row ? row->title.str() : std::string());
    auto* badgeSp = lord::at<eui::UISprite>(gameObject(), "left/titlesp");
    widget::setSprite(badgeSp, badge(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE)));
    // Puts the badge to the right of the title, treating the title as centred on its position.
    // With the title at x 0, a printed width of 100 and a badge 60 wide, the badge goes to 0 + 50
    // + 30 + 26 = 106. The text must be set first, since its printed width is measured here.
    if (titleLb && badgeSp) {
        auto p = badgeSp->gameObject()->transform()->localPosition();
        p.x = titleLb->gameObject()->transform()->localPosition().x + static_cast<float>(titleLb->printedWidth() / 2) +
              static_cast<float>(badgeSp->width() / 2) + 26.0f;
        badgeSp->gameObject()->transform()->setLocalPosition(p);
    }
    if (!row) {
        return;
    }
    const int32_t modelId = row->res_id;
    // Two steps may share a model. Then nothing is reloaded, and the victory action is not played
    // either, because it starts in the load callback below.
    if (m_model && m_modelId == modelId) {
        return;
    }
    if (m_model) {
        Global::use<ModelCacheManager>().release(m_model);
    }
    m_modelId = modelId;
    m_model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, World::BaseModel::NO_SCALE,
                                                                     World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_model) {
        return;
    }
    // The model is built asynchronously, so the callback may run after the window has closed or
    // has moved on to another model. It holds the model weakly so as not to keep it alive, and
    // places it only while it is still the one in m_model.
    auto self = engine::Ref<PromoteWnd>(this);
    std::weak_ptr<World::BaseModel> weak = m_model;
    m_model->asyncCreateModel([self, weak, protoId, isFirst, modelId](bool built) {
        auto model = weak.lock();
        if (!model) {
            return;
        }
        if (!self || self->m_model != model) {
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        // Clears m_model and m_modelId as well, so a later initModel for the same id tries again
        // and does not stop at the check for an unchanged model.
        if (!built) {
            LoggerHelper::ErrorF("promotion: the lord's model {} could not be built; it is left out", modelId);
            self->m_model.reset();
            self->m_modelId = 0;
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        GameObject* node = model->p_Node();
        if (!node) {
            return;
        }
        // The node and its children move to the "UIModel" layer, apart from the scene's own
        // objects.
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("UIModel"), node);
        model->setScale(1.3f);
        // Position and angles are local to the parent, so they are set after setParent. Odd step
        // ids stand at the centre of "ModelPos" and even ones at the fixed offset: step 3 at zero,
        // step 4 at x -0.17, z 0.33.
        node->setParent(self->m_stage ? self->m_stage->findChild("ModelPos") : nullptr);
        node->transform()->setLocalPosition(protoId % 2 != 0 ? engine::Vector3::zero()
                                                             : engine::Vector3{-0.17f, 0.0f, 0.33f});
        // A model may lack a row here; it then faces angle 0.
        const auto* cfg = Proto::findRow<Proto::model_config>(modelId, Proto::mayLack);
        node->transform()->setLocalEulerAngles({0.0f, cfg ? cfg->angle : 0.0f, 0.0f});
        if (!isFirst) {
            model->simplePlayAction("win", false, 1.0f);
        }
    });
}

// A row in lord_graduate_proto means the step can still be promoted, so the next title, condition
// and cost are shown. A step without a row is the top one, and the panel with the grade name and
// the "had max" text takes their place. Both nodes are switched each time because updateWnd can
// move the window from one state to the other.
void PromoteWnd::initBottom(int32_t protoId) {
    GameObject* pre = gameObject()->findChild("rightbottom/prenode");
    GameObject* max = gameObject()->findChild("rightbottom/maxnode");
    if (Proto::findRow<Proto::lord_graduate_proto>(protoId, Proto::mayLack)) {
        widget::show(pre, true);
        widget::show(max, false);
        setText(protoId);
        return;
    }
    widget::show(pre, false);
    widget::show(max, true);
    const auto* row = lordRow(protoId);
    widget::setText(lord::at<eui::UILabel>(max, "schoolLb"), row ? row->grade.str() : std::string());
    lord::setLan(lord::at<eui::UILabel>(max, "textLb"), "PROMOTE_LANGUAGE_HAD_MAX_STR");
}

// Fills the panel for the next title from the step's promotion row. Nothing is drawn without that
// row, which initBottom has already tested for.
void PromoteWnd::setText(int32_t protoId) {
    const auto* g = Proto::findRow<Proto::lord_graduate_proto>(protoId, Proto::mayLack);
    if (!g) {
        return;
    }
    GameObject* pre = gameObject()->findChild("rightbottom/prenode");
    const auto* next = lordRow(g->nextId);
    widget::setText(lord::at<eui::UILabel>(pre, "nextTitleLb"), next ? next->title.str() : std::string());
    // The next badge is the player's current title number plus one, while the name beside it comes
    // from the row of nextId. The two agree as long as each promotion raises the title by exactly
    // one.
    widget::setSprite(lord::at<eui::UISprite>(pre, "nextTitlesp"),
                      badge(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE) + 1));
    GameObject* cost = pre ? pre->findChild("cost") : nullptr;
    widget::setText(lord::at<eui::UILabel>(cost, "typeLb"), ItemUtil::getItemName(g->cost_type));
    auto* numLb = lord::at<eui::UILabel>(cost, "numLb");
    widget::setText(numLb, std::to_string(g->cost));
    if (auto* icon = lord::at<eui::UISprite>(cost, "iconSp")) {
        icon->setSpriteName(ResourceTypeDefine::getRespath(g->cost_type));
        icon->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(g->cost_type, ITEM_TIP_OFFSET_Y, true);
    }

    // The condition is an exchange level id. The name shown is found in two steps, from the level
    // to its outpost and from the outpost to its name; if either row is missing, the caption
    // stands alone.
    const auto* ex = Proto::findRow<Proto::exchange_proto>(g->condition, "the promotion condition names no level");
    const auto* outpost =
        ex ? Proto::findRowF<Proto::wild_outpost_proto>(
                 ex->outpostid, "the promotion condition (challenge level {}) names no level", g->condition)
           : nullptr;
    auto* condLb = lord::at<eui::UILabel>(pre, "conditionLb");
    widget::setText(condLb, lord::lan("PROMOTE_CONDITION_TF") + (outpost ? outpost->name.str() : std::string()));
    // The same level id is put to the exchange ladder. The fallback is false, so the condition is
    // drawn as unfinished while no ladder has been installed.
    const bool beaten = LordHooks::callOr("exchange ladder", &LordServices::exchangeFinished, false, g->condition);
    setColor(condLb, beaten ? ColorDefine::NORMALDESCOLORVEC : ColorDefine::UnFinishConditionColor);
    // A cost of 0 or less hides the cost line and sets the condition at -211; with a cost it sits
    // lower, at -228. Both branches set the visibility and the height, because the same nodes are
    // drawn again after a promotion.
    if (g->cost < 1) {
        widget::show(cost, false);
        lord::setLocalY(condLb ? condLb->gameObject() : nullptr, -211.0f);
        return;
    }
    widget::show(cost, true);
    lord::setLocalY(condLb ? condLb->gameObject() : nullptr, -228.0f);
    // An amount equal to the cost is enough: with a cost of 500, 499 gives the unfinished colour
    // and 500 gives orange.
    setColor(numLb,
             lord::playerResource(g->cost_type) < g->cost ? ColorDefine::UnFinishConditionColor : ColorDefine::ORANGE);
}

// Redraws the window for the step just reached. Passing false to initModel lets a newly loaded
// model play its victory action. The tutorial moves on last, when the new panel and the tips are
// already in place.
void PromoteWnd::updateWnd(int32_t newPorto, const std::vector<qz_net::kvobject>& changeattr) {
    // Key 0 stands for no effect. An effect still held from an earlier promotion is removed first,
    // since its key would be overwritten below and could no longer be removed.
    if (m_effectKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_effectKey);
        m_effectKey = 0;
    }
    m_effectKey = Global::use<UIParticleEffectManager>().addUIParticleFX(
        std::string(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME), "", CELEBRATION,
        gameObject()->findChild("effectbgsp"), 0, 0, 0, 0, true, nullptr, nullptr, 1, 1.0f, false, false);
    initModel(newPorto, false);
    initBottom(newPorto);
    for (const auto& kv : changeattr) {
        // A change whose value is not a number is skipped, and the remaining ones still get their
        // tips.
        if (auto v = lord::kvNumber(kv)) {
            Global::use<FlyWordManager>().showAttrTips(static_cast<int32_t>(kv.key), *v, 0, 0, true);
        }
    }
    lord::guideNext();
}

void PromoteWnd::onPreSetVisible(bool visible) {
    widget::show(gameObject()->findChild("rightbottom"), visible);
}

// Switches the stage camera along with the window, so it does not stay active behind a hidden one.
void PromoteWnd::onSetWndVisible(bool visible) {
    widget::show(m_stageCamera.get(), visible);
}

// Acts only when `pressed` is false, which is what the close button's release handler passes. The
// camera goes back before the window closes, and the tutorial advances after that.
void PromoteWnd::onCloseWnd(bool pressed) {
    if (pressed) {
        return;
    }
    Global::use<UICenterManager>().cameraReturn();
    closeWindow(WndNameDefine::PROMOTE_WND);
    lord::guideNext();
}

// Each resource is tested before it is given back, since the window may go before setData or init
// has run. Clearing the keys, pointers and the pushed flag keeps a second call from giving back
// the same thing twice. The base class is torn down last, after the window's own objects.
void PromoteWnd::toDestory() {
    if (m_effectKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_effectKey);
        m_effectKey = 0;
    }
    if (m_model) {
        Global::use<ModelCacheManager>().release(m_model);
        m_model.reset();
    }
    if (m_stage) {
        engine::Object::Destroy(m_stage.get());
    }
    if (m_renderTexture) {
        m_renderTexture->release();
        m_renderTexture.reset();
    }
    if (m_renderPushed) {
        Global::use<SceneManager>().popRender();
        m_renderPushed = false;
    }
    BaseWnd::toDestory();
}

// ---------------------------------------------------------------- preview

std::vector<int32_t> PromotepreviewWnd::getAllProtoId(int32_t protoId) {
    const auto& table = Proto::lord_graduate_proto::Instance();
    // Limits both walks so that a loop in the table cannot hang the window. A table of N rows can
    // chain at most N + 1 ids, and the forward walk may take N + 2 turns, so a chain that ends
    // always returns before the error below.
    const size_t bound = table.table().size() + 1;
    int32_t first = protoId;
    for (size_t n = 0; n < bound; ++n) {
        const auto* row = Proto::findRow<Proto::lord_graduate_proto>(first, Proto::mayLack);
        if (!row || row->preId == 0) {
            break;
        }
        first = row->preId;
    }
    std::vector<int32_t> out;
    int32_t id = first;
    for (size_t n = 0; n <= bound; ++n) {
        // The id is added before its row is looked up, because the top step has no row of its own
        // and must still be listed.
        out.push_back(id);
        const auto* row = Proto::findRow<Proto::lord_graduate_proto>(id, Proto::mayLack);
        if (!row) {
            return out;
        }
        id = row->nextId;
    }
    LoggerHelper::ErrorF("promotion: the chain from {} does not end; lord_graduate_proto loops", protoId);
    return out;
}

// Builds one line for each value that differs between the step and its successor, with the table's
// own texts addStr1 and addStr2 placed between the groups. The order of the calls is the order on
// screen. A top step gives the single "had max" line, and a missing lord row on either side gives
// no lines.
std::vector<std::string> PromotepreviewWnd::previewLines(int32_t protoId) {
    const auto* g = Proto::findRow<Proto::lord_graduate_proto>(protoId, Proto::mayLack);
    if (!g) {
        return {lord::lan("PROMOTE_LANGUAGE_HAD_MAX_STR")};
    }
    const auto* c = lordRow(protoId);
    const auto* n = lordRow(g->nextId);
    if (!c || !n) {
        return {};
    }
    std::vector<std::string> out;
    // Drops a change of zero, so values that stay the same take up no line.
    auto add = [&out](const char* key, int64_t d, bool shown, std::string arg) {
        if (shown && d != 0) {
            out.push_back(lord::lan(key, {std::move(arg)}));
        }
    };
    auto whole = [&add](const char* key, int64_t d) { add(key, d, true, std::to_string(d)); };
    // Talent values are stored in tenths and shown as whole numbers, cut towards zero: 25 is shown
    // as 2. With atLeastTen set, changes from -9 to 9 are left out, since they would be shown as
    // 0.
    auto tenth = [&add](const char* key, int64_t d, bool atLeastTen) {
        add(key, d, !atLeastTen || d <= -10 || d >= 10, std::to_string(d / 10));
    };
    // One side is widened to 64 bits before subtracting, so the difference of two 32-bit values
    // cannot overflow.
    whole("PROMOTE_PREVIEW_FORCE", int64_t{n->force} - c->force);
    whole("PROMOTE_PREVIEW_MAGIC", int64_t{n->magic} - c->magic);
    whole("PROMOTE_PREVIEW_ENDURANCE", int64_t{n->endurance} - c->endurance);
    const auto* cs = Proto::findRow<Proto::active_skill_proto>(c->normalskillId, Proto::mayLack);
    const auto* ns = Proto::findRow<Proto::active_skill_proto>(n->normalskillId, Proto::mayLack);
    // Skill damage is compared only when both steps have a skill row; otherwise the line is left
    // out and the rest go on.
    if (cs && ns) {
        whole("PROMOTE_PREVIEW_NORMALSKILL", int64_t{ns->damage_rate} - cs->damage_rate);
    }
    if (!g->addStr1.empty()) {
        out.push_back(g->addStr1.str());
    }
    const auto* ct = Proto::findRow<Proto::talent_proto>(c->talentId, Proto::mayLack);
    const auto* nt = Proto::findRow<Proto::talent_proto>(n->talentId, Proto::mayLack);
    if (ct && nt) {
        tenth("PROMOTE_PREVIEW_ATTACK", int64_t{nt->force_power_p} - ct->force_power_p, true);
        tenth("PROMOTE_PREVIEW_FORCEDEFENCE", int64_t{nt->force_defence_p} - ct->force_defence_p, true);
        tenth("PROMOTE_PREVIEW_MAGICDEFENCE", int64_t{nt->magic_defence_p} - ct->magic_defence_p, true);
        tenth("PROMOTE_PREVIEW_LEFEDEFENCE", int64_t{nt->hp_p} - ct->hp_p, true);
        const int64_t crit = int64_t{nt->critical} - ct->critical;
        if (crit != 0) {
            // One decimal place: the change is in tenths.
            const std::string sign = crit < 0 ? "-" : "";
            // The sign is kept apart from the digits because -5 / 10 is 0 and would lose it. So -5
            // becomes "-0.5", 25 becomes "2.5" and 30 becomes "3", without a decimal.
            const int64_t a = crit < 0 ? -crit : crit;
            std::string text = sign + std::to_string(a / 10);
            if (a % 10 != 0) {
                text += "." + std::to_string(a % 10);
            }
            out.push_back(lord::lan("PROMOTE_PREVIEW_CRITICALDEFENCE", {text}));
        }
        tenth("PROMOTE_PREVIEW_DODGEDEFENCE", int64_t{nt->dodge} - ct->dodge, false);
        tenth("PROMOTE_PREVIEW_RESISTDEFENCE", int64_t{nt->resist} - ct->resist, false);
        tenth("PROMOTE_PREVIEW_FORCEHITDEFENCE", int64_t{nt->force_hit} - ct->force_hit, false);
        tenth("PROMOTE_PREVIEW_MAGICHITDEFENCE", int64_t{nt->magic_hit} - ct->magic_hit, false);
        tenth("PROMOTE_PREVIEW_CRITICALDAMAGEEFENCE", int64_t{nt->critical_damage} - ct->critical_damage, false);
    }
    if (!g->addStr2.empty()) {
        out.push_back(g->addStr2.str());
    }
    return out;
}

void PromotepreviewWnd::_Awake() {
    BaseWnd::_Awake();
}

// Builds the list of steps on the left, binds the close button and then writes the lines on the
// right. If the list's content node is missing, the other parts are still set up.
void PromotepreviewWnd::onLoadFin() {
    GameObject* go = gameObject();
    GameObject* close =
        lord::showResources(go, ResourceTypeDefine::FUSHI, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD);
    lord::setLan(lord::at<eui::UILabel>(go, "titleLb"), "PROMOTE_LANGUAGE_TITLE_STR");
    lord::setLan(lord::at<eui::UILabel>(go, "middle/captionLb"), "PROMOTE_LANGUAGE_GROUPTH_STR");
    if (GameObject* content = go->findChild("left/content")) {
        auto* grid = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 220,
                          .cellH = 75,
                          .colNum = 1,
                          .startX = 126,
                          .startY = -29,
                          .cellPrefabObj = go->findChild("left/cell"),
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        // Connected before init and SetData, so cells made by either already carry the component
        // that draws them. The subscription is kept in m_subs.
        m_subs += grid->OnCreateCell.connect(*this, [](GameObject* cell) { cell->AddComponent<PromotepreviewCell>(); });
        grid->init();
        GridDataList data;
        for (int32_t id :
             getAllProtoId(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_PROTOID))) {
            data.emplace_back(id);
        }
        grid->SetData(data);
    }
    closeOnRelease(close, WndNameDefine::PROMOTE_PREVIEW_WND, CloseSound::Back);
    initRight();
}

// Copies the template line once for each text and stacks the copies downwards from the anchor. The
// template itself stays as it is; each copy is switched on explicitly.
void PromotepreviewWnd::initRight() {
    GameObject* anchor = gameObject()->findChild("middle/anchor");
    GameObject* tpl = gameObject()->findChild("middle/line");
    if (!anchor || !tpl) {
        return;
    }
    float y = 0.0f;
    for (const std::string& text :
         previewLines(Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_PROTOID))) {
        GameObject* line = engine::Instantiate(tpl, anchor);
        line->SetActive(true);
        line->transform()->setLocalPosition({0.0f, y, 0.0f});
        auto* lb = line->GetOrAddComponent<eui::UILabel>();
        lb->setText(text);
        y -= static_cast<float>(lb->height()) + 15.0f;
    }
}

// Draws one step of the list; data that is not a number counts as step 0. The name is reached
// through the lord row's titleId, so a step without a row ends up with title 0. Colours and
// sprites are set for both cases, so a cell given new data keeps nothing from the old.
void PromotepreviewCell::SetData(const GridData& data) {
    m_protoId = static_cast<int32_t>(data.asNumber().value_or(0));
    m_built = true;
    GameObject* go = gameObject();
    const auto* row = lordRow(m_protoId);
    const int32_t titleId = row ? row->titleId : 0;
    const auto* title = Proto::findRow<Proto::title_contrast_proto>(titleId, Proto::mayLack);
    auto* nameLb = lord::at<eui::UILabel>(go, "node/nameLb");
    widget::setText(nameLb, title ? title->name.str() : std::string());
    auto* badgeSp = lord::at<eui::UISprite>(go, "node/titlesp");
    widget::setSprite(badgeSp, badge(titleId));
    // Steps are compared by id, which relies on ids growing along the promotion chain. The current
    // step itself counts as reached: at step 5, step 5 is drawn in gold and step 6 in grey with a
    // black badge.
    const bool ahead = Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_PROTOID) < m_protoId;
    setColor(nameLb, ahead ? engine::Color(169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1)
                           : engine::Color(235 / 255.0f, 213 / 255.0f, 123 / 255.0f, 1));
    if (badgeSp) {
        badgeSp->setColor(ahead ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    }
    auto* arrow = lord::at<eui::UISprite>(go, "rowsp");
    widget::setSprite(arrow, ahead ? "zhuangbei_jiantou_zhihui" : "zhuangbei_jiantou");
    // The arrow points on to the next title, so the last one goes without. With a title table of 8
    // rows, title 7 shows the arrow and title 8 hides it, which relies on titles being numbered
    // from 1 without gaps.
    widget::show(arrow ? arrow->gameObject() : nullptr,
                 titleId < static_cast<int32_t>(Proto::title_contrast_proto::Instance().table().size()));
}

} // namespace kt
