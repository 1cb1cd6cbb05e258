/*
 * Previews what each advance step of a mount brings, in a window of its own. The window checks its
 * open arguments, keeps the mount and the skill cell layout, builds the grid once and gives it one
 * item per step. An ordinary step shows its effect text from the upgrade table, while the step
 * that unlocks a skill swaps in a second block with the skill's icon, name and effect. The layout
 * has to be stored before the grid makes cells, because each new cell takes it from the window.
 */
#include "features/mounts/RidePreWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/RideDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideOtherAdvancePanel.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "tables/RowLookup.h"
#include "tables/mount.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"

#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using ride_ui::setText;
using ride_ui::show;

namespace {

// Colour of the steps above the mount's current advance.
constexpr engine::Color NOT_REACHED = detail::colorRgb(0x507DB4);

} // namespace

// ---------------------------------------------------------------- a step

void RideAdvancePreCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_changesp = root->findChild("changesp");
    m_advanceLb = UIUtils::componentAt<UILabel>(root, "advanceLb");
    m_normal = root->findChild("normal");
    m_effectLb = UIUtils::componentAt<UILabel>(root, "normal/effectLb");
    m_special = root->findChild("special");
    m_skillpos = root->findChild("special/skillpos");
    m_skillstrLb = UIUtils::componentAt<UILabel>(root, "special/skillstrLb");
    m_skilleffectLb = UIUtils::componentAt<UILabel>(root, "special/skilleffectLb");
    m_skillLb = UIUtils::componentAt<UILabel>(root, "special/skillLb");
    is_init = true;
}

void RideAdvancePreCell::SetData(const GridData& data) {
    auto d = data.as<RideAdvancePreCellData>();
    if (!d || !d->p_ridedata) {
        LoggerHelper::Error("RideAdvancePreCell: a row takes a mount and one of its advance steps; nothing changed");
        return;
    }
    init();
    m_data = std::move(d);
    is_havedata = true;
    const World::BaseData& ride = *m_data->p_ridedata->p_horseData;
    const int32_t proto = ride.getValueInt32(A::ATTR_PROTOID);
    const int32_t step = m_data->p_advancelevel;
    setText(m_advanceLb, UIUtils::lanStr("HERO_UPGRADE_LANGUAGE_ADVANCE_LEVEL_STR", {std::to_string(step)}));
    const bool special = step == RideDefine::RIDE_SKILL_ADVANCEFULL_INDEX_VALUE;
    // Both blocks are switched on each call, so a cell that showed the other kind of step before
    // is put right.
    show(m_changesp, special);
    show(m_normal, !special);
    show(m_special, special);
    if (special) {
        if (m_changesp && m_advanceLb) {
            // The printed width is only valid for the new text once it has been processed. The
            // mark then goes 10 left of that width: a label at x 100 with text 60 wide puts it at
            // 100 - 60 - 10 = 30.
            m_advanceLb->processText();
            const engine::Vector3 at = m_advanceLb->transform()->localPosition();
            const engine::Vector3 own = m_changesp->transform()->localPosition();
            m_changesp->transform()->setLocalPosition(
                engine::Vector3(at.x - static_cast<float>(m_advanceLb->printedWidth()) - 10.0f, own.y, own.z));
        }
        setText(m_skillstrLb, UIUtils::lanStr("HORSEUPGRADE_1006001_6"));
        // The icon is made at most once per cell, and needs setSkillObj to have been called first.
        // Without the layout or the position node the texts still appear.
        if (!m_skillCell && m_skillGo && m_skillpos) {
            engine::GameObject* copy = engine::Instantiate(m_skillGo.get(), m_skillpos.get());
            copy->SetActive(true);
            m_skillCell = copy->AddComponent<BaseRideSkillCell>();
        }
        const int32_t skill =
            RideUtil::getRideSkillId(proto, static_cast<int32_t>(RideDefine::RIDE_SKILL_INDEX_TYPE::ADVANCEFULL));
        // Id 0 means that this kind of mount has no skill for the slot; the name, effect and icon
        // are then left as they are.
        if (skill != 0) {
            // Level 0 is used for the texts and the icon alike, since the preview does not depend
            // on how far the skill has been raised.
            const SkillManager::SkillPtr s = RideUtil::getRideSkillData(skill, 0);
            setText(m_skillLb, s ? s->m_skillname : std::string());
            setText(m_skilleffectLb, s ? s->m_skillEffectDesc : std::string());
            if (m_skillCell) {
                m_skillCell->setRideSkillData(skill, 0);
            }
        }
    } else if (const auto* row = Proto::findRow<Proto::horse_upgrade_proto>(fmt::format("{}_{}", proto, step),
                                                                            "the step shows no effect")) {
        // Prototype 1006001 at step 3 reads row "1006001_3". Without a row the label keeps its
        // former text.
        setText(m_effectLb, UIUtils::lanStr(row->des));
    }
    // The mount's own step counts as reached: at advance 4, step 4 is in the reached colour and
    // step 5 is not.
    const engine::Color color =
        ride.getValueInt32(A::ATTR_UPGRADE_LEVEL) < step ? NOT_REACHED : ColorDefine::FinishConditionColor;
    for (UILabel* lb : {m_advanceLb.get(), m_skillstrLb.get(), m_effectLb.get()}) {
        if (lb) {
            lb->setColor(color);
        }
    }
    // The grid asks each cell for its height, so it is taken from the text actually shown. A text
    // 40 high gives 40 + 141 = 181 in the skill block, but 40 + 27 = 67 in the ordinary one.
    if (special && m_skilleffectLb && m_skilleffectLb->gameObject()->activeSelf()) {
        m_skilleffectLb->processText();
        m_height = m_skilleffectLb->height() + 141;
    } else if (m_effectLb) {
        m_effectLb->processText();
        m_height = m_effectLb->height() + 27;
    }
}

// ---------------------------------------------------------------- the window

void RideAdvancePreWnd::setData(const Args& list) {
    RideWindow::setData(list);
    // The base class has checked the arguments; m_open is not read unless they were valid.
    if (!m_openValid) {
        return;
    }
    // A null layout is accepted: the skill step then appears without its icon.
    setData(m_open.ride, !m_templates.empty() ? m_templates[0].get() : nullptr);
}

void RideAdvancePreWnd::setUp() {
    // Labels, grid and close button are set up once; later calls only bring new items.
    if (templateHasCome()) {
        return;
    }
    engine::GameObject* root = gameObject();
    widget::setText(UIUtils::componentAt<UILabel>(root, "bode/titlesp/titleLb"),
                    UIUtils::lanStr("PROMOTE_WND_PROMOTE_PREVIEW_TF"));
    widget::setText(UIUtils::componentAt<UILabel>(root, "bode/titlebgsp/introceLb"),
                    UIUtils::lanStr("PROMOTE_LANGUAGE_GROUPTH_STR"));
    // The grid keeps this callback, so it holds a Ref to the window and tests it before use.
    engine::Ref<RideAdvancePreWnd> self(this);
    m_grid = makeStepList(
        root->findChild("bode/contentview/content"), root->findChild("bode/AdvanceCell"), 310, -26,
        [self](engine::GameObject* go) {
            if (!self || !go || go->GetComponent<RideAdvancePreCell>()) {
                return;
            }
            // Handed over at creation, since SetData copies the layout when it first draws the
            // skill step.
            go->AddComponent<RideAdvancePreCell>()->setSkillObj(self->m_skillGo.get());
        },
        "RideAdvancePreWnd");
    closeOnRelease(root->findChild("bode/closeBtn"), WndNameDefine::RIDE_PRE_WND_NAME, CloseSound::Back);
    templateCame();
}

void RideAdvancePreWnd::setData(const RideVoPtr& data, engine::GameObject* skillgo) {
    if (!data) {
        LoggerHelper::Error("RideAdvancePreWnd: no mount to preview");
        return;
    }
    m_data = data;
    // Must precede setUp and the grid's data, because cells made by either read it from the
    // window.
    m_skillGo = skillgo;
    setUp();
    GridDataList items;
    // The star count sets the number of rows: a mount with 3 stars lists steps 1, 2 and 3,
    // whatever its current advance.
    const int32_t steps = RideUtil::getMaxUpGrade(*data->p_horseData);
    for (int32_t step = 1; step <= steps; ++step) {
        auto d = std::make_shared<RideAdvancePreCellData>();
        d->p_advancelevel = step;
        d->p_ridedata = data;
        items.emplace_back(std::move(d));
    }
    if (m_grid) {
        m_grid->SetData(std::move(items));
    }
}

} // namespace kt
