/*
 * Shows how a battle ended and leads the player out of it. setData stores the result and
 * templates, has the widgets set up and calls startShow, which picks the win or lose view and the
 * first step. Update then advances m_step by real time: after a win come the role cells, then the
 * rewards one at a time, while a loss goes straight to its buttons and hints. A role that gains a
 * level holds the steps back until its cell calls onRoleLevelUpEnd. ONLINE3V1 battles show a team
 * panel with damage shares and members' rewards instead. The buttons for hero, equipment and skill
 * windows queue the next window first and then leave the battle.
 */
#include "features/campaign/outposts/FieldResultWnd.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "features/campaign/OutPostManager.h"
#include "features/chat/ChatServices.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/BaseItem.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "features/settings/TipsManager.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVBar.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

namespace {

using A = AttrKeyDefine;
using Leave = BattleFlowDefine::BattleLevelType;

// Battle types arrive as plain numbers in the result data, so the enum values are cast for the
// comparison.
bool typeIn(int32_t type, std::initializer_list<BattleType> types) {
    for (BattleType t : types) {
        if (type == static_cast<int32_t>(t)) {
            return true;
        }
    }
    return false;
}

// A role's current record: the hero store holds the lord too; the lord's own store answers when
// the roster has no record of it.
World::BaseDataPtr roleData(int64_t id, bool isLord) {
    World::BaseDataPtr d =
        Global::get<HeroInfoManager>() ? Global::get<HeroInfoManager>()->getHeroDataById(id) : nullptr;
    // The result can still be null, and the role cell then falls back on the record from before
    // the battle.
    if (!d && isLord && Global::get<MainLordManager>()) {
        d = Global::get<MainLordManager>()->getMainLordData();
    }
    return d;
}

// Pressing the item's icon shows its tip beside `at`; releasing hides it. The icon keeps its own
// collider, the one a finger meets, and the item its own actions off.
void itemTipOnPress(BaseItem* item, engine::GameObject* at, int32_t protoId) {
    if (!item) {
        return;
    }
    item->is_needAction = false;
    item->setTouchEnable(true);
    // The tip is placed beside `at`: with it gone there is nothing to show the tip beside.
    engine::Ref<engine::GameObject> beside(at);
    item->onPress = [beside, protoId](const ItemVoPtr&, bool pressed) {
        if (!Global::get<TipsManager>()) {
            return;
        }
        // Opening needs the object beside which the tip stands, but closing does not. A release
        // therefore still hides the tip when that object went away while the finger was down.
        if (pressed && beside) {
            Global::get<TipsManager>()->DirectOpenItemTip(protoId, beside.get(), ITEM_TIP_OFFSET_Y);
        } else if (!pressed) {
            Global::get<TipsManager>()->DirectCloseItemTip();
        }
    };
}

// A like (1) or hate (2) button for a role, made from its asset under `parent`.
engine::GameObject* evaluateButton(engine::GameObject* asset, engine::GameObject* parent, int64_t roleId,
                                   int32_t type) {
    // Null means no button was made. setLeaveButtonShow keeps this result and tries again on its
    // next call if it is null.
    if (!asset || !parent) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(asset, parent);
    go->SetActive(true);
    ChatHooks::call("the like button", &ChatServices::setEvaluateData, go, roleId, type, 0, false, true);
    return go;
}

// A reward cell's item, made anew from `itemCell` at the cell's "itemAnchor" (else its root) in
// place of the one it showed; its tip shows beside `tipAt` while the item is held.
void showRewardItem(engine::Ref<engine::GameObject>& shown, engine::GameObject* root, engine::GameObject* itemCell,
                    int32_t protoId, int32_t count, engine::GameObject* tipAt) {
    // Grid cells can be given data more than once, so the old item goes first. Otherwise two items
    // would lie on top of each other at the same anchor.
    if (shown) {
        engine::Object::Destroy(shown.get());
    }
    engine::GameObject* anchor = widget::childAt(root, "itemAnchor");
    BaseItem* item = makeRewardItemCell(itemCell, anchor ? anchor : root, protoId, count);
    shown = item->gameObject();
    itemTipOnPress(item, tipAt, protoId);
}

// Each exit through here reports the battle as finished. Only `how` differs, and it says which
// button was pressed.
void leaveBattle(Leave how) {
    if (Global::get<BattleManager>()) {
        Global::get<BattleManager>()->onLeaveBattle(BattleFlowDefine::BattleIsFinish::FINISH, how);
    } else {
        LoggerHelper::Error("result window: no battle manager; the battle is not left");
    }
}

} // namespace

// The team panel.

std::string FieldResultTeamDamageCell::shareText(float value) {
    // Takes a fraction, not a per mille value: 0.345 becomes 34.5%.
    return fmt::format("{:.1f}%", static_cast<double>(value) * 100.0);
}

// Fills one ranking row: head, name, like button, damage bar and the member's random rewards. It
// adds components and objects without clearing earlier ones, so it is meant to run once per row,
// and playDamage builds new rows each time.
void FieldResultTeamDamageCell::setData(const qz_net::g_outpost_damage& data, engine::GameObject* roleCell,
                                        engine::GameObject* itemCell, engine::GameObject* evaluate,
                                        engine::GameObject* rewardTmpl) {
    m_data = data;
    engine::GameObject* root = gameObject();
    // The member's head, from the role cell template, without a name of its own.
    if (engine::GameObject* anchor = widget::childAt(root, "head"); anchor && roleCell) {
        engine::GameObject* head = engine::Instantiate(roleCell, anchor);
        head->SetActive(true);
        head->transform()->setLocalPosition(engine::Vector3::zero());
        auto* cell = head->GetOrAddComponent<BaseRoleCell>();
        // Set before SetData, so the head is filled with its name already switched off.
        cell->p_isshowName = false;
        cell->SetData(std::make_shared<World::BaseData>(data.role));
        m_head = cell;
    }
    auto* name = widget::labelAt(root, "nameLb");
    widget::setPlayerText(name, data.role.rolename);
    RoleUtil::setRoleNameByTitle(name, data.role.role_title);
    // Players get no like button for themselves, and the holder of the button is hidden along with
    // it.
    const bool self = PlayerIds::isSelf(RoleId(data.role.roleid));
    widget::show(widget::childAt(root, "evaluate"), !self);
    if (!self) {
        evaluateButton(evaluate, widget::childAt(root, "evaluate"), data.role.roleid, 1);
    }
    auto* lb = widget::labelAt(root, "barLb");
    widget::setText(lb, "0.0%");
    // The bar works with a fraction from 0 to 1, so 345 per mille becomes 0.345.
    const float share = static_cast<float>(data.permillage) / 1000.0f;
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "bar")) {
        auto* qv = root->AddComponent<QVBar>();
        qv->setTargetBar(bar);
        engine::Ref<engine::ui::UILabel> label(lb);
        const int32_t permille = data.permillage;
        // While the bar grows, the label follows its float value. The closing text is made from
        // the integer per mille instead, so 345 ends as exactly 34.5% whatever the float rounding.
        // Both callbacks test the label, which may be destroyed before the bar is done.
        qv->play(
            0, 0.0f, share,
            [label, permille] {
                if (label) {
                    label->setText(fmt::format("{:.1f}%", static_cast<double>(permille) / 10.0));
                }
            },
            nullptr,
            [label](float v) {
                if (label) {
                    label->setText(shareText(v));
                }
            });
    } else {
        // With no bar to animate, the final share is written at once in place of the 0.0% set
        // above.
        widget::setText(lb, fmt::format("{:.1f}%", static_cast<double>(data.permillage) / 10.0));
    }
    // The random rewards, a cell each along the row's reward list.
    QVGridList* grid = addGrid(widget::childAt(root, "rewards/content"), rewardTmpl,
                               {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                                .cellW = REWARD_W,
                                .cellH = FieldResultTeam::ROW_HEIGHT - 1,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = REWARD_W / 2,
                                .startY = -(FieldResultTeam::ROW_HEIGHT - 1) / 2,
                                .totaladd = true});
    if (!grid) {
        LoggerHelper::Error("team result: a ranking row has no reward list or template; its rewards are not shown");
        return;
    }
    engine::Ref<FieldResultTeamDamageCell> owner(this);
    engine::Ref<engine::GameObject> itemTmpl(itemCell);
    // Added before init, so that cells made from then on carry the component. The check for an
    // existing one keeps a cell from getting it twice if the handler sees it again.
    grid->OnCreateCell.add([owner, itemTmpl](engine::GameObject* go) {
        if (go && owner && !go->GetComponent<FieldResultTeamDamageRewardCell>()) {
            auto* cell = go->AddComponent<FieldResultTeamDamageRewardCell>();
            cell->p_itemcellgo = itemTmpl;
            cell->p_row = owner->gameObject();
        }
    });
    grid->init();
    m_rewardGrid = grid;
    std::vector<std::shared_ptr<qz_net::rw>> rewards;
    for (const auto& r : data.random_rewards) {
        rewards.push_back(std::make_shared<qz_net::rw>(r));
    }
    grid->SetData(toGridData(rewards), 0, true, true);
    for (size_t j = 0; j < rewards.size(); ++j) {
        // The grid may have no cell for an index, in which case the cast gives null and nothing is
        // stored for that reward.
        if (auto* c = dynamic_cast<FieldResultTeamDamageRewardCell*>(grid->GetCellByIndex(static_cast<int>(j)))) {
            m_rewards.emplace_back(c->gameObject());
        }
    }
}

void FieldResultTeamDamageRewardCell::SetData(const GridData& data) {
    auto d = data.as<qz_net::rw>();
    if (!d) {
        LoggerHelper::Error("team result: a ranking row's reward cell was given no reward; it is left as it was");
        return;
    }
    m_data = std::move(d);
    engine::GameObject* root = gameObject();
    // The tip stands beside the whole ranking row when there is one, and beside the cell
    // otherwise.
    showRewardItem(m_item, root, p_itemcellgo.get(), m_data->protoid, m_data->count, p_row ? p_row.get() : root);
}

// For the player's own resource rewards the label is a percentage that grows with the team: 3
// members give 2 × 100 = 200, and a single member gives 0. Other rewards, and those of other
// members, show the owner's name.
std::string FieldResultTeam::rewardLabel(const FieldResultTeamRewardData& d, bool isSelf) {
    if (d.p_reward.protoid <= ResourceTypeDefine::MAXVALUE && isSelf) {
        return UIUtils::lanStr("COMMON_LANGUAGE_ADD_PERSENT_STR",
                               {std::to_string(std::max(0, d.p_teamrolenum - 1) * 100)});
    }
    return PlayerText::literal(d.p_role.rolename);
}

// Runs once, guarded by is_init in both setdata and playDamage. A second run would add another
// grid and register the page buttons again.
void FieldResultTeam::init() {
    is_init = true;
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("FIELD_TEAM_DAMAGE_RANK_TITLE_STR"));
    // The rewards run along one row, a cell per page; the page buttons turn the pages.
    QVGridList* grid = addGrid(widget::childAt(root, "rewardGrid/content"), widget::childAt(root, "rewardTmpl"),
                               {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                                .cellW = CELL_W,
                                .cellH = 160,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 48,
                                .startY = -37,
                                .riskDis = 2,
                                .totaladd = true,
                                .dampen = GridSetup::Dampen{15.0f, 100.0f, 60.0f}});
    if (!grid) {
        LoggerHelper::Error("team result: the layout has no reward grid or template; the rewards are not shown");
    } else {
        engine::Ref<FieldResultTeam> self(this);
        grid->OnCreateCell.add([self](engine::GameObject* go) {
            if (!go || !self) {
                return;
            }
            if (!go->GetComponent<FieldResultTeamRewardCell>()) {
                // The item template is copied when the cell is created, so setdata has to store
                // m_itemGo before it calls init.
                go->AddComponent<FieldResultTeamRewardCell>()->p_itemcellgo = self->m_itemGo;
            }
        });
        grid->init();
        // The list starts empty, and playReward then appends the rewards one by one.
        grid->SetData(GridDataList{});
        m_grid = grid;
    }
    widget::onClick(widget::childAt(root, "leftBtn"), this, [](FieldResultTeam& t) { t.onClickLeft(); });
    widget::onClick(widget::childAt(root, "rightBtn"), this, [](FieldResultTeam& t) { t.onClickRight(); });
}

void FieldResultTeam::onClickLeft() {
    if (m_grid) {
        m_grid->TweentoPage(m_grid->CrtPage() - 1, 0.15f, false, 0.1f, 2.0f);
    }
}

void FieldResultTeam::onClickRight() {
    if (m_grid) {
        m_grid->TweentoPage(m_grid->CrtPage() + 1, 0.15f, false, 0.1f, 2.0f);
    }
}

std::vector<FieldResultTeamRewardCell*> FieldResultTeam::rewardCells() const {
    std::vector<FieldResultTeamRewardCell*> out;
    if (!m_grid) {
        return out;
    }
    // playReward appends to m_shown and to the grid together, so the same index finds a reward's
    // cell in both. Rewards without a cell are left out, which means the result can be shorter
    // than m_shown.
    for (size_t i = 0; i < m_shown.size(); ++i) {
        if (auto* c = dynamic_cast<FieldResultTeamRewardCell*>(m_grid->GetCellByIndex(static_cast<int>(i)))) {
            out.push_back(c);
        }
    }
    return out;
}

void FieldResultTeamRewardCell::SetData(const GridData& data) {
    auto d = data.as<FieldResultTeamRewardData>();
    if (!d) {
        LoggerHelper::Error("team result: a reward cell was given no reward; it is left as it was");
        return;
    }
    m_data = std::move(d);
    engine::GameObject* root = gameObject();
    showRewardItem(m_item, root, p_itemcellgo.get(), m_data->p_reward.protoid, m_data->p_reward.count, root);
    const bool self =
        Global::get<MainCharManager>() && Global::get<MainCharManager>()->getIsSelf(m_data->p_role.roleid);
    auto* lb = widget::labelAt(root, "nameLb");
    widget::setText(lb, FieldResultTeam::rewardLabel(*m_data, self));
    // The title styling comes after the text and also applies when the label holds the percentage
    // instead of a name.
    RoleUtil::setRoleNameByTitle(lb, m_data->p_role.role_title);
}

void FieldResultTeam::setdata(const FieldResultData& data, engine::GameObject* roleCell, engine::GameObject* itemCell,
                              engine::GameObject* evaluate) {
    m_data = data;
    m_rolecellGo = roleCell;
    m_itemGo = itemCell;
    m_evaluateGo = evaluate;
    m_rewarddatas.clear();
    m_index = 0;
    // The team size is taken from the damage list, not from the reward list, so a member without
    // rewards still counts towards the percentage in rewardLabel.
    const int32_t members = static_cast<int32_t>(data.damageList.size());
    // Flattens the members' rewards into one list, with each entry keeping its owner. Two members
    // with 2 and 1 rewards give three entries, in the members' order.
    for (const auto& member : data.rewardList) {
        for (const auto& r : member.rewards) {
            m_rewarddatas.push_back(FieldResultTeamRewardData{member.role, r, members});
        }
    }
    if (!is_init) {
        init();
    }
    // The page buttons follow the rewards that are expected, because the grid itself is filled
    // only later by playReward.
    const bool paged = !m_rewarddatas.empty();
    widget::show(widget::childAt(gameObject(), "leftBtn"), paged);
    widget::show(widget::childAt(gameObject(), "rightBtn"), paged);
}

void FieldResultTeam::playDamage() {
    if (!is_init) {
        init();
    }
    // Rows from an earlier call are destroyed first, so calling this again replaces the ranking
    // and does not stack a second one over it.
    for (auto& c : m_damagecells) {
        if (c) {
            engine::Object::Destroy(c->gameObject());
        }
    }
    m_damagecells.clear();
    engine::GameObject* root = gameObject();
    engine::GameObject* rows = widget::childAt(root, "damageRows");
    engine::GameObject* tmpl = widget::childAt(root, "damageTmpl");
    engine::GameObject* rewardTmpl = widget::childAt(root, "damageRewardTmpl");
    for (size_t j = 0; j < m_data.damageList.size(); ++j) {
        engine::GameObject* parent = rows ? rows : root;
        engine::GameObject* go = tmpl ? engine::Instantiate(tmpl, parent) : engine::GameObject::Create("row", parent);
        go->SetActive(true);
        // Rows hang downwards from the parent: the first at 0, the second one ROW_HEIGHT lower,
        // the third two.
        go->transform()->setLocalPosition({0.0f, -static_cast<float>(ROW_HEIGHT) * static_cast<float>(j), 0.0f});
        auto* cell = go->AddComponent<FieldResultTeamDamageCell>();
        cell->setData(m_data.damageList[j], m_rolecellGo.get(), m_itemGo.get(), m_evaluateGo.get(), rewardTmpl);
        m_damagecells.emplace_back(cell);
    }
}

// Adds one reward per call, and the window calls it again after each short pause. Once all have
// been handed out, the call does nothing.
void FieldResultTeam::playReward() {
    if (getIsItemRewardEnd()) {
        return;
    }
    auto d = std::make_shared<FieldResultTeamRewardData>(m_rewarddatas[static_cast<size_t>(m_index)]);
    // The index moves on even when there is no grid. The window repeats its step until
    // getIsItemRewardEnd reports the end, so a missing grid must not hold the count still.
    ++m_index;
    if (!m_grid) {
        return;
    }
    m_shown.push_back(d);
    m_grid->AddData(GridData(d));
}

// The role cell.

int64_t FieldResultRoleCell::shownExp(int64_t gained, int32_t permille) {
    // The bonus is in per mille and its fraction is dropped: 205 gained with 150 gives 205 + 30 =
    // 235, since 30.75 is cut to 30. The sum is done in 64 bits.
    return gained + gained * permille / 1000;
}

std::string FieldResultRoleCell::bonusText(int32_t permille) {
    if (permille == 0) {
        return {};
    }
    // Per mille is turned into whole per cent, rounded down, so 125 reads EXP+12%. A bonus of 0
    // gives an empty text, and setdata then hides the label.
    return "EXP+" + std::to_string(static_cast<int64_t>(std::floor(permille / 1000.0 * 100.0))) + "%";
}

// Animates a role from the record taken before the battle to the data held now. The start of the
// bar and the first level label come from the record, the end of the bar and the levels gained
// from the current data. Without current data the level is taken as unchanged and the bar ends
// where it starts.
void FieldResultRoleCell::setdata(const LordExpInfo& record, int32_t gained, bool isLord) {
    m_rolechange = record;
    p_isLord = isLord;
    World::BaseDataPtr now = roleData(record.p_heroId, isLord);
    if (isLord) {
        // The lord's bonus is read from the lord manager, while a hero's comes from the current
        // record. Either counts as 0 when its source is absent.
        addExtattrValue =
            Global::get<MainLordManager>() ? Global::get<MainLordManager>()->getAttrValueInt32(A::ATTR_SELF_EXPADD) : 0;
    } else {
        addExtattrValue = now ? now->getValueInt32(A::ATTR_SELF_EXPADD) : 0;
    }
    addExpValue = shownExp(gained, addExtattrValue);
    engine::GameObject* root = gameObject();
    auto* expLb = widget::labelAt(root, "expLb");
    widget::setText(expLb, "EXP+0");
    widget::setText(widget::labelAt(root, "levelLb"), std::to_string(record.p_level));
    const std::string bonus = bonusText(addExtattrValue);
    widget::show(widget::childAt(root, "addLb"), !bonus.empty());
    widget::setText(widget::labelAt(root, "addLb"), bonus);
    widget::show(widget::childAt(root, "levelUpSp"), false);
    if (isLord && Global::get<MainCharManager>()) {
        RoleUtil::setRoleIconSp(widget::spriteAt(root, "icon"),
                                Global::get<MainCharManager>()->getAttrValueInt32(A::ATTR_ICON));
        RoleUtil::setRoleIconFrameSp(widget::spriteAt(root, "iconFrame"),
                                     Global::get<MainCharManager>()->getAttrValueInt32(A::ATTR_ICON_FRAME));
    } else if (now) {
        const int32_t proto = now->getValueInt32(A::ATTR_PROTOID);
        if (const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{proto}, "the hero shows no icon")) {
            widget::setSprite(widget::spriteAt(root, "icon"), std::string(row->headicon));
            RoleUtil::setHeroIconBgSp(widget::spriteAt(root, "iconFrame"), row->star);
        }
    }
    const int32_t levelNow = now ? now->getValueInt32(A::ATTR_LEVEL) : record.p_level;
    addlevel = levelNow - record.p_level;
    const auto frac = [](int64_t v, int64_t max) {
        // A maximum of 0 gives an empty bar instead of a division by zero.
        return max > 0 ? static_cast<float>(static_cast<double>(v) / static_cast<double>(max)) : 0.0f;
    };
    const float from = frac(record.p_expvalue, record.p_expmaxvalue);
    // Before and after are measured against different maxima. A role that goes from 60 of 200 to
    // 40 of 160 on the next level moves from 0.3 to 0.25, so the bar also has to be told about the
    // level gained.
    const float to = now ? frac(now->getValueInt64(A::ATTR_SELF_EXP), now->getValueInt64(A::ATTR_SELF_UPEXP)) : from;
    if (addlevel > 0 && p_parent) {
        // This flag stops Update from showing the next role until onceLevelUp reports back. It is
        // raised before the bar starts to play.
        p_parent->p_ishavelevelup = true;
    }
    auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "expBar");
    auto* qv = root->AddComponent<QVBar>();
    p_bar = qv;
    qv->setTargetBar(bar, expLb, 0, addExpValue);
    engine::Ref<FieldResultRoleCell> self(this);
    // The bar is told 1 for a level-up, however many levels were gained. onceLevelUp then writes
    // the final level in one go.
    qv->play(
        addlevel > 0 ? 1 : 0, from, to, nullptr,
        [self] {
            if (self) {
                self->onceLevelUp();
            }
        },
        nullptr);
}

// Runs from the bar's callback. It prints the level reached, then opens the level-up window for
// the lord or shows the cell's own sign for a hero, and finally lets the result window go on.
void FieldResultRoleCell::onceLevelUp() {
    World::BaseDataPtr now = roleData(m_rolechange.p_heroId, p_isLord);
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "levelLb"),
                    std::to_string(now ? now->getValueInt32(A::ATTR_LEVEL) : m_rolechange.p_level + addlevel));
    if (p_isLord) {
        const int32_t phy = Global::get<MainCharManager>()
                                ? Global::get<MainCharManager>()->getAttrValueInt32(A::ATTR_SELF_PHYSICAL)
                                : 0;
        Global::use<PopWindowManager>().open(WndNameDefine::ROLE_LEVEL_UP_WND, Args{addlevel, phy});
    } else if (engine::GameObject* up = widget::childAt(root, "levelUpSp")) {
        up->SetActive(true);
        UIUtils::addpositionTween(up, 0, 0.0f, UIUtils::Method::EaseOut, 0.3f, 20.0f, 0.0f);
    }
    if (p_parent) {
        // Without this call the flag raised in setdata would stay up and Update would show no
        // further role or reward.
        p_parent->onRoleLevelUpEnd();
    }
}

// The reward cell.

std::string FiledResultCell::bonusText(int32_t addPercent) {
    if (addPercent > 0) {
        return UIUtils::lanStr("COMMON_LANGUAGE_ADD_PERSENT_STR", {std::to_string(addPercent)});
    }
    if (addPercent < 0) {
        // The text for a reduction gets the number without its sign, so -20 passes 20. Widening
        // before the negation matters for the smallest int32_t, whose positive value does not fit
        // in 32 bits.
        return UIUtils::lanStr("COMMON_LANGUAGE_DUCE_PERSENT_STR", {std::to_string(-int64_t{addPercent})});
    }
    return {};
}

void FiledResultCell::SetData(const GridData& data) {
    auto d = data.as<qz_net::rw_add>();
    if (!d) {
        LoggerHelper::Error("result window: a reward cell was given no reward; it is left as it was");
        return;
    }
    // The shared data is kept in m_shown, and setData also copies its content into m_data.
    m_shown = std::move(d);
    setData(*m_shown, p_itemcellgo.get());
}

void FiledResultCell::setData(const qz_net::rw_add& data, engine::GameObject* itemCell) {
    m_data = data;
    engine::GameObject* root = gameObject();
    showRewardItem(m_item, root, itemCell, data.reward.protoid, data.reward.count, root);
    auto* lb = widget::labelAt(root, "addLb");
    const std::string text = bonusText(data.add_percent);
    widget::show(widget::childAt(root, "addLb"), !text.empty());
    widget::setText(lb, text);
    // A percentage of 0 has an empty, hidden label, so its colour is left alone.
    if (lb && data.add_percent != 0) {
        lb->setColor(data.add_percent > 0 ? ColorDefine::FinishConditionColor : ColorDefine::UnFinishConditionColor);
    }
}

// The window.

std::string FieldResultWnd::starEffect(int32_t stars) {
    switch (stars) {
    case 1:
        return "huodexingxing_1xing_FX";
    case 2:
        return "huodexingxing_2xing_FX";
    case 5:
        return "huodexingxing_5xing_FX";
    // Counts without a case of their own, 0 among them, share the effect used for 3.
    default:
        return "huodexingxing_3xing_FX";
    }
}

// General experience counts for everyone, the other two kinds only for the lord or only for the
// followers. With 100 EXPRES, 50 MAIN_EXP and 30 FOLLOWER_EXPRES the lord gains 150 and each
// follower 130.
int64_t FieldResultWnd::gainedExp(const std::vector<qz_net::rw_add>& rewards, bool isLord) {
    int64_t sum = 0;
    for (const auto& r : rewards) {
        const int32_t id = r.reward.protoid;
        if (id == ResourceTypeDefine::EXPRES ||
            id == (isLord ? ResourceTypeDefine::MAIN_EXP : ResourceTypeDefine::FOLLOWER_EXPRES)) {
            sum += r.reward.count;
        }
    }
    return sum;
}

// Gives 2 for a hate button, 1 for a like button and 0 for none. Only a won battle can have one,
// and watchType must match the battle type: a watchType of 2 in a PATA battle gives 0.
int32_t FieldResultWnd::evaluateType(const FieldResultData& d) {
    if (d.result != 1) {
        return 0;
    }
    using T = BattleType;
    if (d.watchType == 2 && typeIn(d.battleType, {T::ROBMINE, T::TREASURE_ROB, T::GUILD_SCROT})) {
        return 2;
    }
    if (d.watchType == 3 && typeIn(d.battleType, {T::FEILD_1V1, T::EXCHANGE_1V1, T::PATA, T::TREASURE_OUTPOST})) {
        return 1;
    }
    return 0;
}

void FieldResultWnd::setData(const FieldResultData& data, engine::GameObject* loseModel, engine::GameObject* itemCell,
                             engine::GameObject* roleCell, engine::GameObject* evaluate) {
    // Data and templates are stored before the widgets are built and the show begins, since cells
    // and startShow read them from these members.
    p_data = data;
    m_loseModelGo = loseModel;
    m_itemcellGo = itemCell;
    m_rolecellGo = roleCell;
    m_evaluateGo = evaluate;
    takeData(&FieldResultWnd::initWidgets);
    startShow();
}

void FieldResultWnd::initWidgets() {
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "bottom/sureBtn/btnLb"), UIUtils::lanStr("BATTLE_RESULT_SURE_BTN_STR"));
    widget::setText(widget::labelAt(root, "bottom/againBtn/btnLb"), UIUtils::lanStr("BATTLE_RESULT_AGAIN_BTN_STR"));
    widget::setText(widget::labelAt(root, "lose/tipLb"), UIUtils::lanStr("BATTLE_RESULT_GO_TO_ENHANCE_STR"));
    widget::setText(widget::labelAt(root, "lose/btns/levelUpBtn/btnLb"),
                    UIUtils::lanStr("BATTLE_RESULT_RECRUIT_HERO_STR"));
    widget::setText(widget::labelAt(root, "lose/btns/riseBtn/btnLb"),
                    UIUtils::lanStr("BATTLE_RESULT_ENHANCE_EQUIP_STR"));
    widget::setText(widget::labelAt(root, "lose/btns/advanceBtn/btnLb"),
                    UIUtils::lanStr("BATTLE_RESULT_LEARN_SKILL_STR"));
    if (engine::GameObject* team = widget::childAt(root, "team")) {
        m_teamresult = team->AddComponent<FieldResultTeam>();
        // The panel stays hidden until startShow finds an ONLINE3V1 battle. Its component is added
        // here so that m_teamresult exists by then.
        team->SetActive(false);
    }
    // The rewards run along one row under the heroes, a cell each.
    QVGridList* grid = addGrid(widget::childAt(root, "rewardGrid/content"), widget::childAt(root, "rewardCellTmpl"),
                               {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                                .cellW = REWARD_CELL_W,
                                .cellH = REWARD_CELL_H,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = REWARD_CELL_W / 2,
                                .startY = -REWARD_CELL_H / 2,
                                .totaladd = true});
    if (!grid) {
        LoggerHelper::Error("result window: the layout has no reward list or template; the rewards are not shown");
    } else {
        engine::Ref<FieldResultWnd> self(this);
        grid->OnCreateCell.add([self](engine::GameObject* go) {
            if (go && self && !go->GetComponent<FiledResultCell>()) {
                // The cell takes the item template at creation, which is why setData fills
                // m_itemcellGo first.
                go->AddComponent<FiledResultCell>()->p_itemcellgo = self->m_itemcellGo;
            }
        });
        grid->init();
        grid->SetData(GridDataList{});
        m_rewardGrid = grid;
    }
    // The leave buttons stay away until setLeaveButtonShow, so the window is not closed through
    // them before its first step has passed.
    widget::show(widget::childAt(root, "bottom"), false);
    // Wraps a member function in the callable form that onClick takes, so that each button line
    // only names its handler.
    auto act = [](void (FieldResultWnd::*fn)()) { return [fn](FieldResultWnd& w) { (w.*fn)(); }; };
    widget::onClick(widget::childAt(root, "bottom/sureBtn"), this, act(&FieldResultWnd::onClickSure));
    widget::onClick(widget::childAt(root, "bottom/againBtn"), this, act(&FieldResultWnd::onClickAgain));
    widget::onClick(widget::childAt(root, "lose/btns/levelUpBtn"), this, act(&FieldResultWnd::onClickLevelUp));
    widget::onClick(widget::childAt(root, "lose/btns/riseBtn"), this, act(&FieldResultWnd::onClickRise));
    widget::onClick(widget::childAt(root, "lose/btns/advanceBtn"), this, act(&FieldResultWnd::onClickAdvance));
}

// Starts the clock of a step anew, even if the step is the same. Update relies on this: entering
// SHOW_STEP_PLAYITEM again gives the pause of a tenth of a second before the next reward.
void FieldResultWnd::enterStep(int32_t step) {
    m_step = step;
    m_stepTime = engine::Time::realtimeSinceStartup();
}

// Sets up the view for the outcome and chooses the first step; what follows is left to Update. A
// result of 1 is a win, and any other value shows the lose view.
void FieldResultWnd::startShow() {
    engine::GameObject* root = gameObject();
    engine::GameObject* win = widget::childAt(root, "win");
    engine::GameObject* lose = widget::childAt(root, "lose");
    const bool replay =
        Global::get<BattleManager>() && Global::get<BattleManager>()->p_replayType != ReplayType::NULL_TYPE;
    const int32_t type = p_data.battleType;
    if (p_data.result == 1) {
        widget::show(win, true);
        widget::show(widget::childAt(root, "win/lineSp"), false);
        widget::show(lose, false);
        if (engine::GameObject* anchor = widget::childAt(root, "win/effectAnchor")) {
            Global::use<UIParticleEffectManager>().addUIParticleFX(std::string(WndNameDefine::FIELD_RESULT_WND), "",
                                                                   starEffect(p_data.stars), anchor, 0, 0.0f, -5.0f,
                                                                   0.0f, true, nullptr, nullptr, 1, 1.0f, false, false);
        }
        if (replay && win) {
            engine::Vector3 p = win->transform()->localPosition();
            // In a replay the win view sits 45 lower than the layout puts it, so a y of 100
            // becomes 55.
            win->transform()->setLocalPosition({p.x, p.y - 45.0f, p.z});
        }
        enterStep(SHOW_STEP_AFTER_ACTION);
    } else {
        widget::show(win, false);
        widget::show(lose, true);
        widget::show(widget::childAt(root, "lose/tipLb"), false);
        widget::show(widget::childAt(root, "lose/btns"), false);
        if (engine::GameObject* view = widget::childAt(root, "lose/modelView"); view && m_loseModelGo) {
            engine::Instantiate(m_loseModelGo.get(), view)->SetActive(true);
        }
        widget::playSound(SoundDefine::BATTLE_LOSE);
        enterStep(SHOW_STEP_AFTER_LOSE_ACTION);
    }
    if (typeIn(type, {BattleType::ONLINE3V1, BattleType::GUILD_SCROT})) {
        if (p_data.result != 1 && lose) {
            engine::Vector3 p = lose->transform()->localPosition();
            lose->transform()->setLocalPosition({p.x, p.y - 45.0f, p.z});
        }
        // These battle types offer no second try, whether won or lost.
        widget::show(widget::childAt(root, "bottom/againBtn"), false);
    }
    // Narrower than the lose view above: the guide event needs a result of exactly 2, along with
    // the guide flag.
    if (p_data.guideFlag && p_data.result == 2 && Global::get<GuideManager>()) {
        Global::get<GuideManager>()->TriggerEvent(Module::GuideDefine::GuideTriggerType::Field1v1Fail,
                                                  Args{std::string("1")});
    }
    if (type == static_cast<int32_t>(BattleType::ONLINE3V1) && m_teamresult) {
        // Done last, after the outcome's view has been set up, because the places copied below
        // replace the positions of single controls within it.
        m_teamresult->gameObject()->SetActive(true);
        m_teamresult->setdata(p_data, m_rolecellGo.get(), m_itemcellGo.get(), m_evaluateGo.get());
        // The team's state of the layout: each moved control onto its team place. The team's panel
        // lists the members' rewards, so the window's own reward row, which no reward fills then,
        // stays away with its touch area.
        const auto toTeamPlace = [root](const char* control, const char* place) {
            engine::GameObject* c = widget::childAt(root, control);
            const engine::GameObject* p = widget::childAt(root, place);
            if (c && p) {
                c->transform()->setLocalPosition(p->transform()->localPosition());
                c->transform()->setLocalScale(p->transform()->localScale());
            }
        };
        toTeamPlace("win/effectAnchor", "win/teamEffectPlace");
        toTeamPlace("lose/modelView", "lose/teamModelPlace");
        toTeamPlace("bottom/sureBtn", "bottom/teamSurePlace");
        widget::show(widget::childAt(root, "rewardGrid"), false);
    }
}

void FieldResultWnd::Update() {
    // Comes before the check for finished steps. The hints begin just as the losing side's steps
    // end with -1, so they would never rotate if the return came first.
    rotateHints();
    if (m_step == -1) {
        return;
    }
    const double e = engine::Time::realtimeSinceStartup() - m_stepTime;
    const int32_t type = p_data.battleType;
    const bool team = type == static_cast<int32_t>(BattleType::ONLINE3V1);
    switch (m_step) {
    case SHOW_STEP_AFTER_ACTION:
        if (e > 1.0) {
            // A replay shows no experience and no rewards. It offers the leave buttons after one
            // second and stops there.
            if (Global::get<BattleManager>() && Global::get<BattleManager>()->p_replayType != ReplayType::NULL_TYPE) {
                setLeaveButtonShow(true);
                enterStep(-1);
                m_step = -1;
            } else {
                enterStep(SHOW_STEP_PLAYROLE);
                // The values from before the battle are fetched once, when the role step begins,
                // and playrole looks each role up in them.
                m_roledata = Global::use<OutPostManager>().getAllFollowerBeforeExpData();
                widget::show(widget::childAt(gameObject(), "win/lineSp"), true);
                m_roleindex = 0;
            }
        }
        break;
    case SHOW_STEP_AFTER_LOSE_ACTION:
        if (e > 1.0) {
            using T = BattleType;
            // The listed battle types get no advice on growing stronger, so neither the three
            // buttons nor their hints appear for them.
            if (!typeIn(type, {T::ONLINE3V1, T::GUILD_SCROT, T::ROBMINE, T::GUILDBATTLE_SINGLE, T::LEAGUE_WAR})) {
                widget::show(widget::childAt(gameObject(), "lose/tipLb"), true);
                widget::show(widget::childAt(gameObject(), "lose/btns"), true);
                startHints();
            }
            setLeaveButtonShow(false);
            if (engine::GameObject* lose = widget::childAt(gameObject(), "lose")) {
                UIUtils::addAlphaTween(lose, 0, 0.0f, 1.0f, 0.0f, 1.0f);
            }
            if (team && m_teamresult) {
                m_teamresult->playDamage();
            }
            m_step = -1;
        }
        break;
    case SHOW_STEP_PLAYROLE:
        // While a level-up is being shown this step does nothing, however much time has passed.
        // onRoleLevelUpEnd starts it again.
        if (!p_ishavelevelup && e > 0.1) {
            if (team) {
                enterStep(SHOW_STEP_PLAYITEM);
                setLeaveButtonShow(true);
                if (m_teamresult) {
                    m_teamresult->playDamage();
                }
            } else if (!p_data.rewards.empty()) {
                // The clock is restarted before playrole, not after it, because playrole may
                // itself move on to SHOW_STEP_PLAYITEM and that choice must not be overwritten.
                enterStep(SHOW_STEP_PLAYROLE);
                playrole();
            } else {
                // Without rewards there is no experience to show either, so the role cells are
                // passed over and the show ends.
                setLeaveButtonShow(true);
                m_step = -1;
            }
        }
        break;
    case SHOW_STEP_PLAYITEM:
        if (e > 0.1) {
            if (team) {
                if (m_teamresult) {
                    m_teamresult->playReward();
                }
                // A missing panel also ends the step, as there would be nothing to report the end.
                if (!m_teamresult || m_teamresult->getIsItemRewardEnd()) {
                    m_step = -1;
                } else {
                    enterStep(SHOW_STEP_PLAYITEM);
                }
            } else {
                enterStep(SHOW_STEP_PLAYITEM);
                playreward();
            }
        }
        break;
    default:
        break;
    }
}

// Shows one role per call: index 0 is the lord and index i is hero i - 1 of the lineup. When no
// role is left it switches to the rewards.
void FieldResultWnd::playrole() {
    // Index 1 means the lord has had his turn. From then on the player may leave without waiting
    // for the heroes.
    if (m_roleindex == 1) {
        setLeaveButtonShow(true);
    }
    const int32_t roles = static_cast<int32_t>(m_roledata.size());
    std::vector<qz_net::field> lineup;
    if (Global::get<EmBattleManager>()) {
        lineup = Global::get<EmBattleManager>()->getAllEmRoleData();
    }
    const int32_t heroes = static_cast<int32_t>(lineup.size());
    const bool exchange = p_data.battleType == static_cast<int32_t>(BattleType::EXCHANGE_1V1);
    // With 4 records and 3 heroes in the lineup, indices 0 to 3 pass and 4 ends the step. The
    // second test also keeps the lineup access below within range. In an EXCHANGE_1V1 battle only
    // the lord is shown.
    if (m_roleindex < roles && m_roleindex <= heroes && (!exchange || m_roleindex == 0)) {
        const bool isLord = m_roleindex == 0;
        const int64_t id =
            isLord
                ? (Global::get<MainLordManager>() ? Global::get<MainLordManager>()->getAttrValueInt64(A::ATTR_ID) : 0)
                : lineup[static_cast<size_t>(m_roleindex - 1)].heroid;
        if (auto it = m_roledata.find(id); it != m_roledata.end()) {
            engine::GameObject* root = gameObject();
            engine::GameObject* grid = widget::childAt(root, "roleGrid");
            engine::GameObject* tmpl = widget::childAt(root, "roleCellTmpl");
            engine::GameObject* parent = grid ? grid : root;
            engine::GameObject* go =
                tmpl ? engine::Instantiate(tmpl, parent) : engine::GameObject::Create("roleCell", parent);
            go->SetActive(true);
            go->transform()->setLocalScale(engine::Vector3::one());
            // Placed by the number of cells made, not by the role index, so a role without a
            // record leaves no gap. The third cell stands at x = 260.
            go->transform()->setLocalPosition({130.0f * static_cast<float>(p_roleCells.size()), 0.0f, 0.0f});
            auto* cell = go->AddComponent<FieldResultRoleCell>();
            // The parent has to be set before setdata, which raises the level-up flag through it.
            cell->p_parent = this;
            p_roleCells.emplace_back(cell);
            cell->setdata(it->second, static_cast<int32_t>(gainedExp(p_data.rewards, isLord)), isLord);
        } else {
            LoggerHelper::WarningF("result window: role {} has no record from before the battle", id);
        }
        // Moves on even when the role was not found, so a missing record cannot stop the show at
        // the same index.
        ++m_roleindex;
        return;
    }
    enterStep(SHOW_STEP_PLAYITEM);
    m_rewardindex = 0;
}

// Adds at most one item per call and passes over experience, which the role cells already show.
// For experience, item A and item B, the first call skips one entry and adds A, and the second
// adds B.
void FieldResultWnd::playreward() {
    while (m_rewardindex < static_cast<int32_t>(p_data.rewards.size())) {
        const qz_net::rw_add& r = p_data.rewards[static_cast<size_t>(m_rewardindex)];
        ++m_rewardindex;
        const int32_t id = r.reward.protoid;
        if (id == ResourceTypeDefine::EXPRES || id == ResourceTypeDefine::FOLLOWER_EXPRES ||
            id == ResourceTypeDefine::MAIN_EXP) {
            continue;
        }
        if (!m_rewardGrid) {
            return;
        }
        // The list scrolls to the new reward.
        m_rewardGrid->AddData(GridData(std::make_shared<qz_net::rw_add>(r)), true);
        // The list is filled only from here, so the new cell's index equals the number of cells
        // kept so far, provided each earlier one was found.
        const int last = static_cast<int>(p_rewardCells.size());
        if (auto* cell = dynamic_cast<FiledResultCell*>(m_rewardGrid->GetCellByIndex(last))) {
            p_rewardCells.emplace_back(cell);
        }
        return;
    }
}

// Clears the hold, restarts the clock and shows the next role at once, without the usual pause.
// The order matters: playrole may change the step that enterStep has just set.
void FieldResultWnd::onRoleLevelUpEnd() {
    p_ishavelevelup = false;
    enterStep(SHOW_STEP_PLAYROLE);
    playrole();
}

void FieldResultWnd::setLeaveButtonShow(bool fade) {
    engine::GameObject* root = gameObject();
    engine::GameObject* bottom = widget::childAt(root, "bottom");
    // Several steps can call this method. The flag keeps the buttons from fading in again, and the
    // test on m_evaluateBtn further down keeps a second like or hate button from being made.
    if (!p_bottomShown) {
        p_bottomShown = true;
        widget::show(bottom, true);
        if (bottom && fade) {
            UIUtils::addAlphaTween(bottom, 0, 0.0f, 1.0f, 0.0f, 1.0f);
        }
    }
    p_evaluate = evaluateType(p_data);
    // The choice is worked out from the stored result and also hides the whole area when there is
    // nothing to rate.
    widget::show(widget::childAt(root, "evaluate"), p_evaluate != 0);
    if (p_evaluate != 0) {
        widget::setText(widget::labelAt(root, "evaluate/tipLb"),
                        UIUtils::lanStr(p_evaluate == 2 ? "EVALUATE_LANGUAGE_HATE_SOMEONE_STR"
                                                        : "EVALUATE_LANGUAGE_LIKE_SOMEONE_STR"));
        if (!m_evaluateBtn) {
            m_evaluateBtn = evaluateButton(m_evaluateGo.get(), widget::childAt(root, "evaluate/anchor"),
                                           p_data.otherRoleId, p_evaluate);
        }
    }
}

void FieldResultWnd::startHints() {
    engine::GameObject* root = gameObject();
    for (const char* path : {"lose/btns/levelUpBtn", "lose/btns/advanceBtn", "lose/btns/riseBtn"}) {
        if (engine::GameObject* btn = widget::childAt(root, path)) {
            m_loseeffectkeys.push_back(Global::use<UIParticleEffectManager>().addUIParticleFX(
                std::string(WndNameDefine::FIELD_RESULT_WND), "", "yindaoxiaoshou_UI", btn, 0, 0.0f, 2.0f, 0.0f, true,
                nullptr, nullptr, 1, 1.0f, false, false));
        }
    }
    // If none of the buttons exists there are no keys and the hints stay off. That also protects
    // rotateHints, which takes a remainder by the number of keys.
    m_isshoweffect = !m_loseeffectkeys.empty();
    // A time of 0 means no hint has been shown yet, so the next Update shows the first one without
    // waiting.
    m_lasteffecttime = 0;
    m_showindex = 0;
}

// Runs every Update but acts only when more than HINT_SWITCH_MS has passed since the last change.
// It shows one effect, hides the others and steps on, so three hints go 0, 1, 2 and back to 0.
void FieldResultWnd::rotateHints() {
    if (!m_isshoweffect) {
        return;
    }
    // Microseconds are turned into milliseconds, the unit of HINT_SWITCH_MS.
    const int64_t now = engine::Time::realtimeMicros() / 1000;
    if (m_lasteffecttime != 0 && now - m_lasteffecttime <= HINT_SWITCH_MS) {
        return;
    }
    m_lasteffecttime = now;
    for (size_t i = 0; i < m_loseeffectkeys.size(); ++i) {
        if (static_cast<int32_t>(i) == m_showindex) {
            Global::use<UIParticleEffectManager>().showByKey(m_loseeffectkeys[i]);
        } else {
            Global::use<UIParticleEffectManager>().hideByKey(m_loseeffectkeys[i]);
        }
    }
    m_showindex = (m_showindex + 1) % static_cast<int32_t>(m_loseeffectkeys.size());
}

void FieldResultWnd::onClickSure() {
    leaveBattle(Leave::NORMAL);
}

void FieldResultWnd::onClickAgain() {
    if (Global::get<BattleManager>()) {
        Global::get<BattleManager>()->createBattleReply();
    }
}

void FieldResultWnd::onClickLevelUp() {
    const bool guide = p_data.guideFlag;
    if (guide && Global::get<GuideManager>()) {
        // The guide is paused before the battle is left, and the window opened afterwards gets
        // arguments that it receives only in the guided case.
        Global::get<GuideManager>()->pauseGuide();
    }
    // The window is queued before leaveBattle, because it is opened by a callback on the scene
    // change that leaving brings about. Registered afterwards, it could miss that change.
    openBehindBuilding(MainCityCameraType::Guild, std::string(WndNameDefine::NEWBAR_WND_NAME),
                       guide ? Args{int32_t{0}, true} : Args{});
    leaveBattle(Leave::CLICKLEVELUP);
}

void FieldResultWnd::onClickRise() {
    // This window belongs to no building, so it needs only a plain callback after the scene
    // change, without the preloading in openBehindBuilding.
    PlayerHooks::call(
        "scene change", &PlayerServices::addSceneChangedFunc,
        [] { Global::use<PopWindowManager>().open(WndNameDefine::ROLE_WND_NAME, {}); }, SceneCallPriority::CLICK_WND);
    leaveBattle(Leave::CLICKEHANCE);
}

void FieldResultWnd::onClickAdvance() {
    openBehindBuilding(MainCityCameraType::School, std::string(WndNameDefine::COLLEGE_WND), {});
    leaveBattle(Leave::CLICKLEARNSKILL);
}

void FieldResultWnd::openBehindBuilding(MainCityCameraType view, const std::string& wnd, const Args& args) {
    // Without a world manager only the follow-up window is lost. The caller goes on and still
    // leaves the battle.
    if (!Global::get<WorldManager>()) {
        LoggerHelper::ErrorF("result window: no world manager; {} is not opened after the battle", wnd);
        return;
    }
    // The window opens over its building, so the building is loaded while the scene change's
    // loading overlay is still up, and the overlay comes down with the window.
    Global::use<WorldManager>().addSceneChangedFunc(
        [view, wnd, args](const Args&) {
            auto open = [wnd, args] {
                Global::use<PopWindowManager>().open(wnd, args);
                if (Global::get<LoadingManager>()) {
                    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
                }
            };
            // The manager is fetched again here, since this runs later than the check at the top
            // of the method.
            WorldCityBuilding* building =
                Global::get<WorldManager>() ? Global::get<WorldManager>()->getBuilding(view) : nullptr;
            if (!building) {
                LoggerHelper::WarningF("result window: the city has no view {}; {} opens without it",
                                       static_cast<int32_t>(view), wnd);
                // Opening directly keeps the sequence complete: the same function also takes down
                // the loading overlay, which would otherwise stay over the city.
                open();
                return;
            }
            building->preLoad(open, {}, true);
        },
        {}, SceneCallPriority::GUIDE_HIGH, {}, true);
}

// Removes effects by window name, which covers the star effect of a win as well as the hints. The
// keys are dropped and the flag cleared so that rotateHints neither uses removed effects nor
// divides by an empty list's size.
void FieldResultWnd::removeEffects() {
    Global::use<UIParticleEffectManager>().removeAllByWndName(std::string(WndNameDefine::FIELD_RESULT_WND), "");
    m_loseeffectkeys.clear();
    m_isshoweffect = false;
}

// Both this and _OnDestroy clean up before passing on to the base class, so the effects go
// whichever of the two is reached first. Running the cleanup twice finds no keys the second time.
void FieldResultWnd::toDestory() {
    removeEffects();
    CampaignWnd::toDestory();
}

void FieldResultWnd::_OnDestroy() {
    removeEffects();
    CampaignWnd::_OnDestroy();
}

void FieldResultWnd::setDepth(int32_t depth) {
    // The base class sets the window's own depth first. At a depth of 10 the team's reward panel
    // then gets 11, and it has to be moved along whenever the window's depth changes.
    CampaignWnd::setDepth(depth);
    // The team rewards scroll in their own panel, just above the window.
    if (auto* grid = UIUtils::componentAt<engine::ui::UIPanel>(gameObject(), "team/rewardGrid")) {
        grid->setDepth(depth + 1);
    }
}

} // namespace kt
