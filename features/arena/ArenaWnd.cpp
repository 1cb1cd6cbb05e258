/*
 * Builds the arena's main window once and fills it from ArenaData and the managers. setData stores
 * the data and the templates and hands build to takeData; build makes the skill and rival cells
 * and connects the buttons, and initWnd then fills the parts one after another. The parts have
 * fill methods of their own, so a single change, such as new rivals or a new fight force, redraws
 * just its own area. The buttons mostly send requests or open other windows, while changing rivals
 * uses up groups already held before asking for more.
 */
#include "features/arena/ArenaWnd.h"

#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/EmBattleDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaData.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaServices.h"
#include "features/arena/ArenaSupport.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "tables/RowLookup.h"
#include "tables/arena.h"
#include "ui/effects/UIEffect.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using widget::setText;

// Opening the lineup window, reading the skills and updating a slot share this value, so they work
// on the same lineup.
constexpr int32_t LINEUP_ARENA = static_cast<int32_t>(EmBattleDefine::EMBATTLE_WND_TYPE::ARENA);

} // namespace

// The members are set before takeData because build copies both templates. The data is kept as a
// plain pointer, not owned, and must outlive its use by the window.
void ArenaWnd::setData(ArenaData& data, GameObject* rolecellGo, GameObject* skillcellGo) {
    m_data = &data;
    m_rolecellGo = rolecellGo;
    m_skillGo = skillcellGo;
    takeData(&ArenaWnd::build);
}

void ArenaWnd::build() {
    GameObject* root = gameObject();
    // The badge turns only when the fill asks it to.
    if (GameObject* badge = widget::childAt(root, "rank/badge")) {
        if (auto* anim = badge->GetComponent<QVSpriteAnimation>()) {
            anim->Pause();
        }
    }
    // The shared title bar, counting the money and the gold.
    const WndTitleParts title =
        attachWndTitle(widget::childAt(root, "top"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    setText(title.title, UIUtils::lanStr("CITY_MAIN_BUILDING_jingjichang"));
    // A title bar without a close button is accepted; the handler is then left out.
    if (title.close) {
        widget::onRelease(title.close, this, [](ArenaWnd& s) { s.onClickClose(); });
    }
    // The daily reward lies in no list, so its icons have no drag to pass on: only their tips.
    arenaTipIcon(root, "reward/stoneIcon", ResourceTypeDefine::FUSHI);
    arenaTipIcon(root, "reward/honourIcon", ResourceTypeDefine::HONOR);
    arenaTipIcon(root, "reward/moneyIcon", ResourceTypeDefine::MONEY);

    // The skill slots: one copy of the skill cell template per slot place.
    if (GameObject* content = widget::childAt(root, "skill/content")) {
        for (int32_t j = 0; j < SKILL_SLOTS; ++j) {
            // A missing slot is skipped, so positions in m_skillCells can differ from slot
            // numbers: without "skill_1", the cell in "skill_2" is the second in the list.
            GameObject* slot = content->findChild("skill_" + std::to_string(j));
            if (!slot) {
                continue;
            }
            // Without a template a bare object takes its place, and GetOrAddComponent below gives
            // it the skill cell it lacks, so the list still gets an entry for this slot.
            GameObject* go = m_skillGo ? engine::Instantiate(m_skillGo.get(), slot) : GameObject::Create("skill", slot);
            go->SetActive(true);
            go->transform()->setLocalPosition(engine::Vector3::zero());
            auto* cell = go->GetOrAddComponent<BaseSkillCell>();
            cell->SetIconScale(0.76f);
            m_skillCells.emplace_back(cell);
        }
    }

    // Four rival cards from the window's own card template.
    GameObject* anchor = widget::childAt(root, "rivals");
    GameObject* tmpl = widget::childAt(root, "rivalCellTmpl");
    // If the anchor or the template is lacking, no card is made and the list stays empty, which
    // the fill and the guide lookup both allow for. RIVAL_XS needs an x position for each of the
    // RIVAL_CELLS cards.
    for (int32_t i = 0; i < RIVAL_CELLS && anchor && tmpl; ++i) {
        GameObject* go = engine::Instantiate(tmpl, anchor);
        go->setName("rival_" + std::to_string(i));
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3(RIVAL_XS[static_cast<size_t>(i)], 0, 0));
        auto* cell = go->AddComponent<ArenaChallengeCell>();
        // The card gets its role template here, ahead of the rival that initChallengeRole gives
        // it.
        cell->setRoleCellGo(m_rolecellGo.get());
        m_challengeCells.emplace_back(cell);
    }

    widget::onClick(widget::childAt(root, "buttons/ruleBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(WndNameDefine::ARENA_EXPLAIN_WND_NAME, {}); });
    // The shop, record and top rank buttons send a query and open no window themselves, unlike the
    // rule and skill buttons.
    widget::onClick(widget::childAt(root, "buttons/shopBtn"), this,
                    [](auto&) { Global::use<ArenaManager>().send_arena_mall_query_c2s(); });
    widget::onClick(widget::childAt(root, "buttons/recordBtn"), this,
                    [](auto&) { Global::use<ArenaManager>().send_arena_records_list_c2s(); });
    widget::onClick(widget::childAt(root, "buttons/rankBtn"), this, [](auto&) {
        ArenaHooks::call("the arena ranking", &ArenaServices::send_rank_infos_c2s,
                         static_cast<int32_t>(RankDefine::RankType::ARENA));
    });
    widget::onClick(widget::childAt(root, "buttons/topRankBtn"), this,
                    [](auto&) { Global::use<ArenaManager>().send_arena_query_top_records_c2s(); });
    widget::onClick(widget::childAt(root, "skill/setBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EMBATTLE_WND_NAME, Args{LINEUP_ARENA});
    });
    widget::onClick(widget::childAt(root, "bottom/buyBtn"), this, [](auto&) {
        Global::use<ArenaManager>().buyChallengeTimes(static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
    });
    widget::onClick(widget::childAt(root, "bottom/changeBtn"), this, [](ArenaWnd& s) { s.onClickChangeRivals(); });

    // The watch starts here, once the labels exist, because its callback writes to them without
    // checking for the template.
    if (Global::get<MainCharManager>()) {
        m_fightForceWatch.start(Global::get<MainCharManager>(), AttrKeyDefine::ATTR_FIGHTFORCE,
                                World::AttrListener::of(this, &ArenaWnd::onFightForceChange));
    }

    setText(widget::labelAt(root, "bottom/leftCaptionLb"), UIUtils::lanStr("ARENA_LANGUAGE_LEFT_TIME_STR"));
    setText(widget::labelAt(root, "rank/captionLb"), UIUtils::lanStr("ARENA_LANGUAGE_MY_RANK_SHORT_STR"));
    setText(widget::labelAt(root, "bottom/buyBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_Purchase_BTN_STR"));
    setText(widget::labelAt(root, "reward/captionLb"), UIUtils::lanStr("ARENA_LANGUAGE_DAILY_REWARD_STR"));
    setText(widget::labelAt(root, "skill/tipLb"), UIUtils::lanStr("ARENA_LANGUAGE_CAST_SKILL_TIPS_STR"));
    setText(widget::labelAt(root, "skill/setBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_CAST_SKILL_BTN_STR"));
    setText(widget::labelAt(root, "buttons/ruleBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_RULE_STR"));
    setText(widget::labelAt(root, "buttons/shopBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_SHOP_STR"));
    setText(widget::labelAt(root, "buttons/recordBtn/btnLb"), UIUtils::lanStr("Common_Strategy_Str"));
    setText(widget::labelAt(root, "buttons/rankBtn/btnLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANK_STR"));
}

// Fills the window as a whole and can run again. Without the template or the data it does nothing,
// not even start the badge delay.
void ArenaWnd::initWnd() {
    if (!templateHasCome() || !m_data) {
        return;
    }
    m_badgePlayed = false;
    // The window may be closed before the delay is over, so the call holds a reference it can test
    // instead of a bare this.
    engine::Ref<ArenaWnd> self(this);
    DelayCall(BADGE_DELAY_SEC, [self] {
        if (self) {
            self->playBadge();
        }
    });
    initFightForce();
    initRankValue();
    initBottomLeft();
    initChallengeRole();
    initSkill();
    updateTipVisible();
}

// Turns the badge through its frames once and lets it glow at the end. m_badgePlayed is set at the
// start, so it says that the turn was begun, not that it is finished.
void ArenaWnd::playBadge() {
    m_badgePlayed = true;
    GameObject* badge = widget::childAt(gameObject(), "rank/badge");
    auto* effect = badge ? badge->GetComponent<UIEffect>() : nullptr;
    // The glow can run long after this method returns, so it keeps a reference and tests it, in
    // case the effect has been destroyed meanwhile.
    engine::Ref<UIEffect> effectRef(effect);
    auto glow = [effectRef] {
        if (effectRef) {
            effectRef->play();
        }
    };
    auto* anim = badge ? badge->GetComponent<QVSpriteAnimation>() : nullptr;
    if (!anim || anim->frames() < 2) {
        // Nothing to turn through: the badge glows straight away rather than never.
        glow();
        return;
    }
    // The turn must not loop, since the glow waits for its end. The handler is in place before the
    // restart so that the end of this run finds it.
    anim->setLoop(false);
    anim->onFinished = glow;
    anim->ResetToBeginning();
}

// Shows 0 while there is no main character. The background is adjusted after the text is set,
// because it is given the label with the new number.
void ArenaWnd::initFightForce() {
    GameObject* root = gameObject();
    UILabel* fight = widget::labelAt(root, "fight/fightLb");
    const int64_t force = Global::get<MainCharManager>()
                              ? Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_FIGHTFORCE)
                              : 0;
    setText(fight, std::to_string(force));
    UIUtils::adjustFightLbBg(fight, widget::spriteAt(root, "fight/fightBg"));
}

// Rank 0 means that the player is off the ladder, so a text takes the place of the number. The
// daily reward is worked out separately and is hidden as a block when there is none.
void ArenaWnd::initRankValue() {
    if (!templateHasCome() || !m_data) {
        return;
    }
    GameObject* root = gameObject();
    const bool onLadder = m_data->p_cur_rank != 0;
    UILabel* number = widget::labelAt(root, "rank/rankLb");
    UILabel* off = widget::labelAt(root, "rank/offLb");
    widget::show(number, onLadder);
    widget::show(off, !onLadder);
    if (onLadder) {
        setText(number, std::to_string(m_data->p_cur_rank));
    } else {
        setText(off, UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR"));
    }
    const int32_t rewardId = Global::use<ArenaManager>().getMyArenaDailyRewardId();
    GameObject* reward = widget::childAt(root, "reward");
    // An id of -1 stands for no reward and skips the lookup. An id without a table row ends the
    // same way, with the block hidden.
    const auto* row =
        rewardId == -1 ? nullptr : Proto::findRow<Proto::arena_day_reward_proto>(rewardId, Proto::mayLack);
    widget::show(reward, row != nullptr);
    if (!row) {
        return;
    }
    const int64_t level = Global::get<MainLordManager>()
                              ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                              : 0;
    // Goes by the table, not by the label's name: goldnum is the amount written beside the stone
    // icon.
    setText(widget::labelAt(root, "reward/stoneLb"), std::to_string(row->goldnum));
    setText(widget::labelAt(root, "reward/honourLb"), std::to_string(row->honornum));
    // Money grows with the lord's level: 500 at level 30 shows 15000, and without a lord manager
    // the level, and so the money, is 0. The multiplication is done in 64 bits, so a large product
    // doesn't overflow.
    setText(widget::labelAt(root, "reward/moneyLb"), std::to_string(int64_t{row->moneynum} * level));
}

void ArenaWnd::initBottomLeft() {
    if (!templateHasCome() || !m_data) {
        return;
    }
    setText(widget::labelAt(gameObject(), "bottom/leftLb"), std::to_string(m_data->getLeftCount()));
}

// Puts rival i on card i and hides the cards left over: with 3 rivals the fourth card is hidden,
// and with no group all cards are.
void ArenaWnd::initChallengeRole() {
    if (!templateHasCome() || !m_data) {
        return;
    }
    const ArenaRivalGroup* group = m_data->getShowChallengeInfo();
    for (size_t i = 0; i < m_challengeCells.size(); ++i) {
        ArenaChallengeCell* cell = m_challengeCells[i].get();
        if (!cell) {
            continue;
        }
        const bool has = group && i < group->size();
        widget::show(cell->gameObject(), has);
        if (has) {
            cell->setData((*group)[i]);
        }
    }
}

// Needs no check for the template, as the cell list is empty until build has run. Skills fill the
// cells in list order, cells without a skill are hidden, and skills beyond the last cell are not
// shown.
void ArenaWnd::initSkill() {
    std::vector<EmBattleVo> skills = Global::get<EmBattleManager>()
                                         ? Global::get<EmBattleManager>()->getEmBattleData(LINEUP_ARENA)
                                         : std::vector<EmBattleVo>{};
    for (size_t k = 0; k < m_skillCells.size(); ++k) {
        BaseSkillCell* cell = m_skillCells[k].get();
        if (!cell) {
            continue;
        }
        const bool has = k < skills.size();
        widget::show(cell->gameObject(), has);
        if (has) {
            // The cell gets its own copy, which stays valid after the local list is gone.
            cell->SetData(GridData(std::make_shared<EmBattleVo>(skills[k])));
        }
    }
}

// Sets the marks on two buttons: the record mark from the window's data, where only a tag of 1
// shows it, and the top rank mark from ArenaManager.
void ArenaWnd::updateTipVisible() {
    if (!templateHasCome() || !m_data) {
        return;
    }
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "buttons/recordBtn/tipSp"), m_data->p_video_check_tag == 1);
    widget::show(widget::childAt(root, "buttons/topRankBtn/tipSp"), Global::use<ArenaManager>().getIsHaveNewTopcheck());
}

void ArenaWnd::onChangeEquipSkill(const qz_net::slot_skill& slotskill) {
    for (const auto& ref : m_skillCells) {
        BaseSkillCell* cell = ref.get();
        // The cell is found by the slot in its data, as its position in the list need not match.
        // Cells not yet set up are passed over, since their slot means nothing so far.
        if (cell && cell->is_init && cell->m_data.p_slot == slotskill.slot) {
            cell->updateSlot(slotskill, LINEUP_ARENA);
            return;
        }
    }
}

// The index counts from 1, so 1 gives the first card, and with four cards both 0 and 5 give null.
// The range is checked before the cast, where index 0 would otherwise wrap to a huge position. A
// hidden card gives null too, so the guide isn't pointed at something unseen.
GameObject* ArenaWnd::getGuideWidget(int32_t index) {
    if (index < 1 || index > static_cast<int32_t>(m_challengeCells.size())) {
        return nullptr;
    }
    ArenaChallengeCell* cell = m_challengeCells[static_cast<size_t>(index - 1)].get();
    if (!cell || !cell->gameObject()->activeSelf()) {
        return nullptr;
    }
    return widget::childAt(cell->gameObject(), ArenaChallengeCell::CHALLENGE_BTN);
}

// The base class finishes opening first; only then does the guide go on.
void ArenaWnd::completedOpen() {
    NewBaseWnd::completedOpen();
    if (Global::get<GuideManager>()) {
        Global::use<GuideManager>().resumeGuide();
    }
}

// Closes first, then returns the camera and moves the guide on. The steps after closeWindow use
// global managers and none of the window's members, so they don't depend on the window still being
// there.
void ArenaWnd::onClickClose() {
    closeWindow(ArenaManager::WND);
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->cameraReturn();
    }
    if (Global::get<GuideManager>()) {
        Global::use<GuideManager>().execuitNextGuide();
    }
}

// Drops the group on show and draws the next one if the data holds one, which saves a request. A
// request goes out when none is left.
void ArenaWnd::onClickChangeRivals() {
    if (!m_data) {
        return;
    }
    m_data->removeCurrentInfo();
    if (m_data->getShowChallengeInfo()) {
        // Called just when a group exists, because without one it would hide the cards.
        initChallengeRole();
    } else {
        // The cards keep the old rivals until the new ones arrive.
        Global::use<ArenaManager>().send_arena_refresh_rivals_c2s();
    }
}

// The passed values are ignored; initFightForce reads the force again, so the first fill and later
// changes show it in the same way.
void ArenaWnd::onFightForceChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    initFightForce();
}

void ArenaWnd::_OnDestroy() {
    // Stopped before the base teardown so that no change of fight force reaches a window being
    // destroyed.
    m_fightForceWatch.stop();
    NewBaseWnd::_OnDestroy();
}

} // namespace kt
