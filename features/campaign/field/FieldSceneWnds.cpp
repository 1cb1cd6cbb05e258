/*
 * Builds two windows whose cells are made at run time from table rows. The world window needs both
 * its _Awake and a world id before it draws, in either order; draw loads the cell prefab once, and
 * makeCells then lists the scenes and makes their buttons. The progress window stores a field id,
 * rebuilds its row of boxes in order of threshold, and fills in the title, bar and finish mark.
 * Both windows keep references to their cells and destroy the old ones before building new ones.
 */
#include "features/campaign/field/FieldSceneWnds.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;

using campaign::detail::outposts;

} // namespace

// World window.

void FieldWorldCell::setData(const FieldSceneVo& vo) {
    // May be called again with another scene: the click handler is added only the first time and
    // reads m_data at the moment of the tap.
    m_data = vo;
    GameObject* root = gameObject();
    if (!is_init) {
        is_init = true;
        widget::onRowClick(widget::childAt(root, "btn"), this, [](FieldWorldCell& s) { s.onClick(); });
    }
    if (auto* sp = widget::spriteAt(root, "btn")) {
        sp->setSpriteName(BUTTON_SP);
    }
    widget::setText(widget::labelAt(root, "btn/nameLb"), m_data.m_name);
}

void FieldWorldCell::onClick() {
    if (m_data.m_isopen) {
        Global::use<FiledManager>().showField(m_data.m_Id, 0);
    } else {
        Global::use<FlyWordManager>().showSystemTips(NOT_OPEN_TIP);
    }
}

void FieldWorldWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
    m_setUp = true;
    // An id given before this point was only stored, because m_setUp was still false; it is drawn
    // now. An id given later is drawn by setWorldMaoId itself. Id 0 means no world is chosen.
    if (m_worldmapId != 0) {
        draw();
    }
}

void FieldWorldWnd::setWorldMaoId(int32_t id) {
    m_worldmapId = id;
    if (m_worldmapId != 0 && m_setUp) {
        draw();
    }
}

void FieldWorldWnd::draw() {
    GameObject* root = gameObject();
    closeOnRelease(widget::childAt(root, "closeBtn"), WndNameDefine::OUTPOST_WND_NAME, CloseSound::None);
    if (GameObject* area = widget::childAt(root, AREA)) {
        area->transform()->setLocalPosition(engine::Vector3::zero());
    }
    // With the prefab already held the cells are rebuilt at once, and no second load is started.
    if (m_cellAsset) {
        makeCells();
        return;
    }
    // A load under way will call makeCells itself, which reads m_worldmapId at that time. If world
    // 1 starts the load and world 2 is set before it ends, the cells built are those of world 2.
    if (m_loading) {
        return;
    }
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        LoggerHelper::ErrorF("{}: no asset manager; no scene is listed", WndNameDefine::OUTPOST_WND_NAME);
        return;
    }
    m_loading = true;
    // The load may finish after the window is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<FieldWorldWnd> self(this);
    assets->getResource(
        CELL_ASSET,
        [self](const AssetObject& loaded) {
            if (!self) {
                // The window went while its cell loaded: the cell goes too.
                if (loaded && AssetManager::Instance()) {
                    AssetManager::Instance()->release(loaded.get());
                }
                return;
            }
            // Cleared before the result is checked, so that after a failed load a later draw can
            // try again.
            self->m_loading = false;
            if (!loaded) {
                LoggerHelper::ErrorF("{}: {} did not load; no scene is listed", WndNameDefine::OUTPOST_WND_NAME,
                                     CELL_ASSET);
                return;
            }
            self->m_cellAsset = loaded;
            self->makeCells();
        },
        {}, false);
}

void FieldWorldWnd::makeCells() {
    p_scenes.clear();
    Proto::out_scene_proto::Instance().ListItem([&](const Proto::out_scene_protoItem& r) {
        if (r.worldid != m_worldmapId) {
            return;
        }
        OutPostManager* m = outposts();
        // A scene with no prerequisite level (0) is open from the start. Any other needs the
        // outpost manager to report that level open, and without a manager it stays locked.
        const bool open = r.prelevelid == 0 || (m && m->getLevelIsOpen(r.prelevelid));
        if (const auto id = Proto::decimalRowId<Proto::out_scene_proto>(r.id)) {
            p_scenes.push_back({*id, r.name.str(), open});
        }
    });
    // The old buttons go before the area is looked up, so a missing area leaves an empty list, not
    // the buttons of the previous world.
    for (auto& c : p_cells) {
        if (c) {
            engine::Object::DestroyImmediate(c->gameObject());
        }
    }
    p_cells.clear();
    GameObject* area = widget::childAt(gameObject(), AREA);
    if (!area) {
        return;
    }
    for (size_t i = 0; i < p_scenes.size(); ++i) {
        GameObject* go = engine::Instantiate(m_cellAsset.get(), area);
        if (!go) {
            continue;
        }
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        // Each button sits 200 right and 100 up from the one before: index 0 at (0, 0), index 2 at
        // (400, 200). The index is that of the scene, so a failed copy leaves a gap and the others
        // keep their places.
        go->transform()->setLocalPosition({200.0f * static_cast<float>(i), 100.0f * static_cast<float>(i), 0.0f});
        auto* cell = go->AddComponent<FieldWorldCell>();
        cell->setData(p_scenes[i]);
        p_cells.emplace_back(cell);
    }
}

// Gives back the prefab held since the load. A load that ends after the window is gone is released
// by its own callback instead.
void FieldWorldWnd::_OnDestroy() {
    if (m_cellAsset && AssetManager::Instance()) {
        AssetManager::Instance()->release(m_cellAsset.get());
    }
    m_cellAsset = {};
    CampaignWnd::_OnDestroy();
}

// Progress window.

void FieldProgressCell::SetData(const GridData& data) {
    // The number goes on to the int32_t overload of the base class, which the using declaration in
    // the class keeps visible beside this one.
    if (const auto id = data.asNumber()) {
        SetData(static_cast<int32_t>(*id));
        return;
    }
    LoggerHelper::Error("FieldProgressCell: data that is not a box id; the cell is left as it was");
}

std::string FieldProgressCell::thresholdText(int32_t process) const {
    return UIUtils::lanStr("CHANGJINGZHENGFUDU_LAANGUAGE_ZHENGFU_STR", {std::to_string(process)});
}

// The id is stored first because initWnd and initBox take no parameter and read m_fieldId.
void FieldProgressWnd::setData(int32_t fieldId) {
    m_fieldId = fieldId;
    takeData(&FieldProgressWnd::setUp);
}

void FieldProgressWnd::setUp() {
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "finishNode/finishLb"),
                    UIUtils::lanStr("CHANGJINGZHENGFUDU_LAANGUAGE_FINISH_STR"));
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](FieldProgressWnd& w) { w.onClickClose(); });
}

void FieldProgressWnd::initWnd() {
    initBox();
    GameObject* root = gameObject();
    const auto* scene =
        Proto::findRowF<Proto::out_scene_proto>(m_fieldId, "{} shows no field name", WndNameDefine::FIELD_PROGRESS_WND);
    widget::setText(widget::labelAt(root, "titleLb"), scene ? scene->name.str() : std::string());
    const int32_t progress = outposts() ? outposts()->getFieldProgress(m_fieldId) : 0;
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "progressBar")) {
        // The bar takes a fraction of COMPLETE: progress 45 gives 0.45. The casts keep the
        // division from being done in whole numbers.
        bar->setValue(static_cast<float>(progress) / static_cast<float>(COMPLETE));
    }
    widget::setText(widget::labelAt(root, "progressLb"),
                    UIUtils::lanStr("FIELD_LANGUAGE_CURRENT_PROGRESS_STR", {std::to_string(progress)}));
    // A scene without a small picture leaves the sprite as the prefab has it or as it was last
    // set.
    if (scene && !scene->small_pic.empty()) {
        if (auto* pic = widget::spriteAt(root, "picSp")) {
            pic->setSpriteName(scene->small_pic.str());
        }
    }
    if (progress == COMPLETE) {
        widget::show(widget::childAt(root, "finishNode"), true);
    }
}

// Destroys the former cells before anything else, so a field without boxes ends with an empty row.
// The rows of this field are then collected, sorted and copied from the "boxCell" template.
void FieldProgressWnd::initBox() {
    for (auto& c : m_cells) {
        if (c) {
            engine::Object::DestroyImmediate(c->gameObject());
        }
    }
    m_cells.clear();
    struct Box {
        int32_t id;
        int32_t process;
    };
    std::vector<Box> boxes;
    Proto::wild_box_proto::Instance().ListItem([&](const Proto::wild_box_protoItem& r) {
        if (r.sceneid == m_fieldId) {
            if (const auto id = Proto::decimalRowId<Proto::wild_box_proto>(r.id)) {
                boxes.push_back({*id, r.process});
            }
        }
    });
    // Also keeps the division by the number of boxes below from dividing by zero.
    if (boxes.empty()) {
        return;
    }
    // A strict order with table order kept among equal thresholds.
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.process < b.process; });
    GameObject* root = gameObject();
    GameObject* anchor = widget::childAt(root, "boxRow");
    GameObject* tmpl = widget::childAt(root, "boxCell");
    if (!anchor || !tmpl) {
        return;
    }
    // Whole-number division drops the remainder: four boxes give 590 / 4 = 147 and stand at 0,
    // 147, 294 and 441. The last box stands one step short of the row's end.
    const int32_t step = ROW_WIDTH / static_cast<int32_t>(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        GameObject* go = engine::Instantiate(tmpl, anchor);
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition({static_cast<float>(static_cast<int32_t>(i) * step), 0.0f, 0.0f});
        auto* cell = go->AddComponent<FieldProgressCell>();
        cell->SetData(boxes[i].id);
        m_cells.emplace_back(cell);
    }
}

// Redraws the picture and glow of the matching cell; the threshold text and its colour are left
// alone. An id that is not in the row does nothing.
void FieldProgressWnd::onUpdateState(int32_t boxId) {
    for (auto& c : m_cells) {
        if (c && c->m_boxId == boxId) {
            c->onUpdateState();
        }
    }
}

// Returns the box picture inside the cell, not the cell itself. The result is null when the box is
// not in the current row, so callers must check it.
GameObject* FieldProgressWnd::getGuideWidget(int32_t boxId) const {
    for (const auto& c : m_cells) {
        if (c && c->m_boxId == boxId) {
            return widget::childAt(c->gameObject(), "boxSp");
        }
    }
    return nullptr;
}

// The window is told to close before the guide moves on, and no member of the window is used after
// that call.
void FieldProgressWnd::onClickClose() {
    closeWindow(WndNameDefine::FIELD_PROGRESS_WND);
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

} // namespace kt
