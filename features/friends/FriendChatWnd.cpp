/*
 * Runs two pop-up windows, a private conversation with one role and an invitation reward tier. In
 * both, setData stores its arguments and hands build to takeData, build sets fixed texts and click
 * handlers, and initWnd fills in what depends on the data once template and data have both come.
 * The chat window keeps its messages twice, in m_shown and in the grid, and changes them together.
 * Sending does not touch that list: a message appears when it arrives through addChatCell. The
 * gift window remakes its reward cells at each fill.
 */
#include "features/friends/FriendChatWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ChatDefine.h"
#include "defs/FriendDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/chat/ChatManager.h"
#include "features/chat/NewChatCell.h"
#include "features/friends/FriendManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/RowLookup.h"
#include "tables/friend.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/TypedText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;

// Gives the pair as "first/second": {12, 50} becomes "12/50". A list with fewer than two numbers
// gives an empty text instead of an out-of-range read.
std::string countText(const std::vector<int32_t>& pair) {
    return pair.size() < 2 ? std::string() : std::to_string(pair[0]) + "/" + std::to_string(pair[1]);
}

} // namespace

// ---------------------------------------------------------------- private chat

void FriendChatWnd::setData(const FriendVoPtr& vo, GameObject* chatCell, GameObject* evaluate) {
    // A null role is refused before anything is stored, so a conversation already set stays as it
    // is.
    if (!vo) {
        LoggerHelper::Error("friend chat: opened without a role; nothing shown");
        return;
    }
    // The templates may be left out, as their defaults are null; the ones given earlier are then
    // kept.
    if (chatCell) {
        m_chatCellGo = chatCell;
    }
    if (evaluate) {
        m_evaluateGo = evaluate;
    }
    m_selectData = vo;
    // The header follows this copy, taken when the role is set, and not the record's p_type as it
    // may be later.
    m_type = vo->p_type;
    // Comes last, since build needs the templates and initWnd reads the selected role without a
    // null check of its own.
    takeData(&FriendChatWnd::build);
}

void FriendChatWnd::build() {
    GameObject* root = gameObject();
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
    widget::setText(widget::labelAt(root, "top/friend/titleLb"), UIUtils::lanStr("FRIEND_LANGUAGE_FRIENDS_NUMS_STR"));
    widget::setText(widget::labelAt(root, "top/stranger/titleLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_STRANGER_TIPS_STR"));
    widget::setText(widget::labelAt(root, "top/stranger/addBtn/btnLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_ADD_FRIEND_FROM_STRANGER_STR"));
    widget::setText(widget::labelAt(root, "top/enemy/titleLb"), UIUtils::lanStr("FRIEND_LANGUAGE_REMOVE_BLACK_STR"));
    // The role is looked up at click time, so this one handler also serves a role set later. The
    // request names the role by its name, not its id.
    widget::onRelease(widget::childAt(root, "top/stranger/addBtn"), this, [](FriendChatWnd& s) {
        if (s.m_selectData) {
            Global::use<FriendManager>().send_add_friend_c2s(static_cast<int32_t>(FriendDefine::FriendType::FRIEND),
                                                             s.m_selectData->p_rolename);
        }
    });
    if (GameObject* field = widget::childAt(root, "input/inputField")) {
        auto* input = field->GetOrAddComponent<eui::UIInput>();
        input->setCharacterLimit(ChatDefine::MAX_INPUT_NUM);
        input->setDefaultText(UIUtils::lanStr("CHAT_LANGUAGE_INPUT_DUFAULT_VALUE"));
        m_input = input;
    }
    widget::setText(widget::labelAt(root, "input/sendBtn/btnLb"), UIUtils::lanStr("CHAT_LANGUAGE_SEND"));
    widget::onRelease(widget::childAt(root, "input/sendBtn"), this, [](FriendChatWnd& s) { s.onSend(); });
    // The cell template has to be known by now, because the grid is given it while being set up.
    buildGrid();
}

void FriendChatWnd::buildGrid() {
    GameObject* content = widget::childAt(gameObject(), "content/scroll/content");
    // Without the list node or the cell template the rest of the window still works: m_contentgrid
    // stays null and its users test for that.
    if (!content || !m_chatCellGo) {
        LoggerHelper::ErrorF("friend chat: no {}; the messages are not shown",
                             content ? "message cell template" : "message list");
        return;
    }
    // One cell per message, each as tall as its bubble.
    QVGridList* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 980,
                      .cellH = 100,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 75,
                      .startY = -90,
                      // The message cell's bubble hangs 81 below its origin and the list starts
                      // its first cell 90 down: the end margin keeps the last bubble whole in the
                      // view when the list stops, as the main chat's does for the same cell.
                      .riskDis = -49,
                      .changePageDis = 250,
                      .totaladd = true,
                      .irregularity = true,
                      .cellPrefabObj = m_chatCellGo,
                      .dampen = GridSetup::Dampen{15.0f, 100.0f, 60.0f}});
    // The callback holds the grid and the window through Refs, because cells can be created long
    // after this method has returned.
    engine::Ref<QVGridList> gridRef(grid);
    engine::Ref<FriendChatWnd> self(this);
    grid->OnCreateCell.add([gridRef, self](GameObject* go) {
        if (!go) {
            return;
        }
        // A template that already carries the message component keeps it; otherwise one is added.
        auto* cell = go->GetOrAddComponent<NewChatCell>();
        cell->p_needshowChannel = false;
        cell->p_parent = gridRef;
        // Should the window be gone, the cell is told there is no thumb template.
        cell->setCellGo(self ? self->m_evaluateGo.get() : nullptr);
    });
    // Follows the settings and the callback, so that cells the grid makes from here on are
    // prepared by it.
    grid->init();
    m_contentgrid = grid;
}

void FriendChatWnd::initWnd() {
    // May be reached with just one of the two present; it does nothing until both are.
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    GameObject* root = gameObject();
    // The time starts hidden and empty. A role without history would otherwise show the time of
    // the conversation before it.
    widget::show(widget::childAt(root, "content/time"), false);
    widget::setText(widget::labelAt(root, "content/time/timeLb"), "");
    const bool isFriend = m_type == static_cast<int32_t>(FriendDefine::FriendType::FRIEND);
    const bool isStranger = m_type == static_cast<int32_t>(FriendDefine::FriendType::STRANGE);
    widget::show(widget::childAt(root, "top/friend"), isFriend);
    widget::show(widget::childAt(root, "top/stranger"), isStranger);
    // The enemy header is the remaining case: it shows for any type that is neither friend nor
    // stranger.
    widget::show(widget::childAt(root, "top/enemy"), !isFriend && !isStranger);
    if (isFriend) {
        widget::setText(widget::labelAt(root, "top/friend/countLb"),
                        countText(Global::use<FriendManager>().getFriendTotalAndMaxNum()));
    } else if (!isStranger) {
        widget::setText(widget::labelAt(root, "top/enemy/countLb"),
                        countText(Global::use<FriendManager>().getEnemyTotalAndMaxNum()));
    }
    // Emptied first, so that without a chat manager the list is blank and does not keep another
    // role's messages.
    m_shown.clear();
    if (Global::get<ChatManager>()) {
        ChatList history = Global::get<ChatManager>()->getChatDataByRoleId(m_selectData->p_roleid);
        // The chat keeps one more than a conversation shows; the newest are the ones shown.
        const size_t skip = history.size() > MAX_SHOWN ? history.size() - MAX_SHOWN : 0;
        // Drops the oldest messages from the front. Were the limit 50, a history of 51 would skip
        // 1 and show 50, and a history of 20 would skip none; the size test above keeps the
        // unsigned subtraction from wrapping in that case.
        m_shown.assign(history.begin() + static_cast<std::ptrdiff_t>(skip), history.end());
    }
    if (!m_shown.empty()) {
        setTime(m_shown.front());
    }
    if (m_contentgrid) {
        // Handed over even when empty, which replaces what the grid showed for an earlier role.
        m_contentgrid->SetData(toGridData(m_shown));
        if (!m_shown.empty()) {
            // Jumps to the newest message: with 12 shown that is index 11. The test above keeps an
            // empty list from asking for index -1.
            m_contentgrid->DirectToIndex(static_cast<int>(m_shown.size()) - 1);
        }
    }
}

// Undoes the hiding done by initWnd. The caller must pass a message that exists, as its timestamp
// is read unchecked.
void FriendChatWnd::setTime(const ChatVoPtr& first) {
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "content/time"), true);
    widget::setText(widget::labelAt(root, "content/time/timeLb"),
                    TimeUtils::formatTime("MM-dd HH:mm", first->timestamp));
}

void FriendChatWnd::addChatCell(const ChatVoPtr& chat) {
    // Messages of other conversations are dropped here, so the caller may pass on whatever private
    // message arrives. The comparison is by role id.
    if (!dataHasCome() || !chat || !m_selectData || chat->roleid != m_selectData->p_roleid) {
        return;
    }
    // Room is made before the new message is added, so the limit is not exceeded even for a
    // moment. The vector and the grid both lose their index 0, which keeps their indexes matching.
    if (m_shown.size() >= MAX_SHOWN) {
        m_shown.erase(m_shown.begin());
        if (m_contentgrid) {
            m_contentgrid->RemoveChildCellByIndex(0);
        }
    }
    // The first message of a conversation without history brings up the time label.
    if (m_shown.empty()) {
        setTime(chat);
    }
    m_shown.push_back(chat);
    if (m_contentgrid) {
        m_contentgrid->AddData(GridData(chat), true);
    }
}

void FriendChatWnd::onSend() {
    // Sent as typed, markup stripped: shaping is for display only.
    const std::string text = TypedText::of(m_input.get());
    if (text.empty() || !m_selectData) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHAT_LANGUAGE_PLEASE_INPUT_ROLENAME"));
        return;
    }
    // Both refusals return before the input is cleared, so the player's text stays in the field.
    if (!Global::get<ChatManager>()) {
        LoggerHelper::Error("friend chat: no chat manager; the message is not sent");
        return;
    }
    // The message is addressed by the role's name; no role id is filled in here.
    ChatVo vo;
    vo.type = ChatChannelType::PRIVATE;
    vo.content = text;
    vo.rolename = m_selectData->p_rolename;
    Global::get<ChatManager>()->send_chat_c2s(vo);
    if (m_input) {
        m_input->setValue("");
    }
}

// ---------------------------------------------------------------- invitation gift

FriendGiftWnd::RewardRow FriendGiftWnd::rewardRow(size_t count) {
    // Gives the row's start and spacing for a reward count. Three start at -140 with step 140 and
    // land at -140, 0 and 140; four land at -180, -60, 60 and 180.
    switch (count) {
    case 1:
        return {0, 110, true};
    case 2:
        return {-95, 200, true};
    case 3:
        return {-140, 140, true};
    case 4:
        return {-180, 120, true};
    // No rewards, or more than four: the node is left where it stands and cells are laid 110 apart
    // from there.
    default:
        return {0, 110, false};
    }
}

void FriendGiftWnd::setData(int32_t giftId, GameObject* itemCell) {
    m_protoId = giftId;
    m_itemcellGo = itemCell;
    // The id and the item template are stored before this, because the fill that may follow uses
    // both.
    takeData(&FriendGiftWnd::build);
}

void FriendGiftWnd::build() {
    GameObject* root = gameObject();
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
    // Reads the id when clicked, so the button asks for the tier now shown.
    widget::onRelease(widget::childAt(root, "getBtn"), this, [](FriendGiftWnd& s) {
        Global::use<FriendManager>().send_friend_invite_reward_c2s(s.m_protoId);
    });
    widget::setText(widget::labelAt(root, "getBtn/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_CELL_GET_STR"));
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("FRIEND_LANGUAGE_GIFT_TITLE_STR"));
}

void FriendGiftWnd::initWnd() {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    GameObject* root = gameObject();
    auto& mgr = Global::use<FriendManager>();
    eui::UILabel* tipLb = widget::labelAt(root, "tipLb");
    // Three states, tested in this order: already taken, condition not met, ready to take. The
    // take button shows only in the last, where the tip is hidden.
    if (mgr.getGiftIsHadGet(m_protoId)) {
        widget::setText(tipLb, UIUtils::lanStr("FRIEND_LANGUAGE_REWARD_HAD_GET_STR"));
        if (tipLb) {
            tipLb->setFontSize(30);
        }
        widget::show(tipLb, true);
        widget::show(widget::childAt(root, "getBtn"), false);
    } else if (!mgr.getGiftIsCanget(m_protoId)) {
        // The gift id doubles as the number inserted into the condition text.
        widget::setText(tipLb, UIUtils::lanStr("FRIEND_LANGUAGE_GET_CONDITION_STR", {std::to_string(m_protoId)}));
        widget::show(tipLb, true);
        widget::show(widget::childAt(root, "getBtn"), false);
    } else {
        widget::show(tipLb, false);
        widget::show(widget::childAt(root, "getBtn"), true);
    }
    // Old cells go before the early returns below, so a gift without a table row shows no rewards
    // instead of the previous tier's. A Ref may already be empty if its object was destroyed
    // elsewhere.
    for (auto& item : m_items) {
        if (item) {
            GameObject::DestroyImmediate(item.get());
        }
    }
    m_items.clear();
    const auto* row = Proto::findRow<Proto::friend_invite_gift_proto>(int64_t{m_protoId}, "no rewards shown");
    if (!row) {
        return;
    }
    GameObject* pos = widget::childAt(root, "itemPos");
    if (!pos) {
        return;
    }
    // Entries are checked before the layout is chosen, so the spacing fits what is really shown:
    // three entries with one malformed use the layout for two.
    std::vector<std::pair<int32_t, int32_t>> rewards;
    for (const auto& pair : row->rewards) {
        if (pair && pair->size() >= 2) {
            rewards.emplace_back(pair->at(0), pair->at(1));
        } else {
            LoggerHelper::ErrorF("friend gift: a reward of gift {} is not an id and a count; skipped", m_protoId);
        }
    }
    const RewardRow layout = rewardRow(rewards.size());
    if (layout.moved) {
        pos->transform()->setLocalPosition(engine::Vector3(layout.startX, 38, 0));
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Without an item template a bare object takes the slot, and BaseItem is added to it
        // below.
        GameObject* go = m_itemcellGo ? engine::Instantiate(m_itemcellGo.get(), pos) : GameObject::Create("item", pos);
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition(engine::Vector3(layout.step * static_cast<float>(i), 0, 0));
        auto item = std::make_shared<ItemVo>();
        // When the item data cannot be made, the slot stays without an item, and the others keep
        // their places.
        if (item->initDataByProtoId(rewards[i].first, rewards[i].second, 0)) {
            go->GetOrAddComponent<BaseItem>()->SetData(item);
        }
        // Recorded whether or not it was filled, so that the next fill destroys it too.
        m_items.emplace_back(go);
    }
}

} // namespace kt
