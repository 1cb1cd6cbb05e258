/*
 * Builds the strip of recent chat lines, one ChatMiniCell for each message a ChatMiniPanel
 * accepts. The panel registers with ChatManager once it has both woken and been given its
 * settings, and from then on lines arrive through addChatInfo. Sizes settle late: a cell's text
 * view reports a layout, the cell refits its box a frame later and tells the panel, the panel asks
 * the grid to restack, and the grid's callback puts the scroll position right. Cells are owned by
 * the panel's list and have to leave the grid before they are destroyed.
 */
#include "features/chat/ChatMiniPanel.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatLine.h"
#include "features/chat/ChatUtils.h"
#include "features/mainui/MainUIServices.h"
#include "ui/grid/ChatGrid.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <fmt/format.h>

namespace kt {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr std::string_view kLineColor = "FFE5C6"; // ColorDefine.NORMALYELLOWWHITE_COLOR

bool inLeagueWarScene() {
    return ChatItemHooks::callOr("league-war scene", &ChatItemServices::isInLeagueWarScene, false);
}

std::string channelText(ChatChannelType type) {
    return ChatUtils::channelName(type);
}

} // namespace

// ---- cell

void ChatMiniCell::SetData(const GridData& data) {
    m_data = data.as<ChatVo>();
    // With no message the cell draws nothing new, and message() returns null.
    if (m_data) {
        dataCame();
    }
}

int ChatMiniCell::GetContentHeight() {
    // The 2 is added to the widget's height; before the first layout there is no widget, and the
    // result is just 2.
    return (m_widget ? m_widget->height() : 0) + 2;
}

void ChatMiniCell::_Awake() {
    QVBaseCell::_Awake();
    // Counterpart of dataCame in SetData. Waking and data may come in either order, and the layout
    // waits for both.
    templateCame();
}

RichLine ChatMiniCell::getRichLine(const ChatVo& vo) {
    RichLine line;
    const std::string color(kLineColor);
    line.addLineItem(LineItem::create(ChatInfoType::TEXT, ChatUtils::addBracket(channelText(vo.type)), color));
    if (vo.type != ChatChannelType::SYSTEM) {
        // Names are the players' own: escaped before they sit inside the line's colour.
        const std::string name = PlayerText::literal(vo.rolename);
        std::string part;
        if (vo.type == ChatChannelType::PRIVATE) {
            // A private line takes its wording from the direction it went, with the other player's
            // name filled in by the language text.
            part = ChatUtils::lan(vo.isSelf ? "CHAT_LANGUAGE_YOUTOOTHER" : "CHAT_LANGUAGE_OTHERTOYOU", {name});
        } else if (vo.isSelf) {
            part = ChatUtils::lan("CHAT_LANGUAGE_YOUSPEAK_STR");
        } else {
            // For a player called Ann this gives "Ann:", or ":Ann" in Arabic.
            part = GameLanguageManager::Instance().isArabic() ? ":" + name : name + ":";
        }
        line.addLineItem(LineItem::create(ChatInfoType::TEXT, part, color));
    }
    addVoiceTag(line, vo);
    // Links are removed from every text, since a tap on the strip opens the chat window. Only a
    // player's text is also escaped; a system text brings markup of its own.
    std::string text = HtmlUtils::getWidgetEventTextWithoutEvent(vo.content);
    if (!vo.issystem) {
        text = PlayerText::literal(text);
    }
    line.addLineItem(LineItem::create(ChatInfoType::TEXT, std::move(text), color));
    return line;
}

void ChatMiniCell::layout() {
    GameObject* go = gameObject();
    if (!go || !m_data) {
        return;
    }
    // The child widgets are looked up and the text view is built on the first layout only; later
    // messages reuse them. If the content widget is not found, nothing is kept as built and the
    // next message tries again.
    if (!m_richText) {
        GameObject* back = go->findChild("back");
        GameObject* content = go->findChild("content");
        m_back = back ? back->GetComponent<engine::ui::UIWidget>() : nullptr;
        m_widget = content ? content->GetComponent<engine::ui::UIWidget>() : nullptr;
        m_textGo = go->findChild("textTmpl");
        if (!m_widget) {
            return;
        }
        // The width has to be set before the text view is made, because the line width below is
        // taken from it. 0 keeps the template's own width.
        if (ChatWidth != 0) {
            m_widget->setWidth(ChatWidth);
        }
        m_richText = std::make_unique<RichTextView>(m_widget->gameObject(), m_textGo.get(), nullptr);
        // Copied once, when the view is built, so the owner has to set p_omit and ChatWidth before
        // the first message.
        m_richText->p_omit = p_omit;
        if (GameLanguageManager::Instance().isArabic()) {
            m_richText->setStartPos(20, 5);
            m_richText->p_isreverse = true;
        } else {
            m_richText->setStartPos(2, 5);
        }
        // A widget 300 wide leaves 274 for the text.
        m_richText->cellWidth(m_widget->width() - 26);
        m_richText->cellHeight(23);
        // A layout that comes during the countdown starts it again at 2.
        m_richSub = m_richText->onUpdate.connect([this] { m_updateFrames = 2; });
        // A finger on the line meets its background's box: the tap is taken there.
        widget::onRowClick(back ? back : go, this, [](ChatMiniCell& c) {
            if (c.onClick) {
                c.onClick(&c);
            }
        });
    }
    m_richText->setRichLine(getRichLine(*m_data));
}

void ChatMiniCell::Update() {
    // After a layout the counter goes from 2 to 1 in the first Update, which does the work, and
    // from 1 to 0 in the second, which does nothing more.
    if (m_updateFrames <= 0) {
        return;
    }
    // One frame after the layout the sizes are settled: refit, tell the panel; one more frame ends it.
    if (--m_updateFrames == 1) {
        if (m_back) {
            engine::ui::BoxCollider::updateWidgetCollider(m_back->gameObject());
        }
        if (onUpdate) {
            onUpdate(this);
        }
    }
}

void ChatMiniCell::_OnDestroy() {
    // Disconnected before the view goes, because the handler captures this cell.
    m_richSub.disconnect();
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

// ---- panel

void ChatMiniPanel::_Awake() {
    KetravoBehaviour::_Awake();
    GameObject* go = gameObject();
    CellPrefabObj = go->findChild("scroll/cell");
    GameObject* scroll = go->findChild("scroll");
    m_scrollView = scroll ? scroll->GetComponent<engine::ui::UIScrollView>() : nullptr;
    m_clippingPanel = scroll ? scroll->GetComponent<engine::ui::UIPanel>() : nullptr;
    // Only the main screen's mini chat has a scroll bar of its own.
    GameObject* bar = go->findChildExact("scrollbar");
    m_scrollBar = bar ? bar->GetComponent<engine::ui::UIProgressBar>() : nullptr;
    if (GameObject* gridGo = go->findChild("scroll/grid")) {
        // The callback is set before any cell exists, so the first restack already corrects the
        // scroll position.
        m_grid = gridGo->GetOrAddComponent<ChatGrid>();
        m_grid->onReposition = [this] { onGridReposition(); };
    }
    m_chatbgsp = go->findChild("bgsp");
    GameObject* tip = go->findChild("tipsp");
    m_tipSp = tip ? tip->GetComponent<engine::ui::UISprite>() : nullptr;
    if (CellPrefabObj) {
        // The template itself stays hidden; addChatInfo switches on each copy.
        CellPrefabObj->SetActive(false);
    }
    m_isAwake = true;
    build();
}

void ChatMiniPanel::init(float height, float width, ChatChannelType channel, bool isShowBg) {
    m_isinit = true;
    // Both sizes must be non-zero to count. With 0 for either one the strip keeps the size it was
    // laid out with, and its cells keep theirs.
    if (height != 0 && width != 0) {
        m_height = height;
        m_width = width;
        m_isModifySize = true;
    }
    m_channel = channel;
    m_isShowBg = isShowBg;
    build();
}

void ChatMiniPanel::build() {
    // Called from both _Awake and init, in whichever order they come; the later one does the work,
    // and m_built keeps a repeated init from adding a second tap handler or registering again.
    if (!m_isAwake || !m_isinit || m_built) {
        return;
    }
    m_built = true;
    if (m_chatbgsp) {
        widget::onClick(m_chatbgsp.get(), this, [](ChatMiniPanel& p) { p.onClickBg(); });
        auto* bg = m_chatbgsp->GetComponent<engine::ui::UISprite>();
        if (bg && !m_isShowBg) {
            // Only the sprite is switched off; the tap handler set above stays on the object.
            bg->setEnabled(false);
        }
        if (bg && m_isModifySize) {
            bg->setHeight(static_cast<int>(m_height));
            bg->setWidth(static_cast<int>(m_width));
        }
    }
    if (m_clippingPanel && m_isModifySize) {
        const engine::ui::Vector4 r = m_clippingPanel->baseClipRegion();
        // The region keeps its first two values and takes only the new width and height.
        m_clippingPanel->setBaseClipRegion(engine::ui::Vector4{r.x, r.y, m_width, m_height});
    }
    raiseOverHolder();
    m_registered = true;
    // Comes last because registering fills the panel at once, through addChatInfo, and those cells
    // need the final channel and width.
    Global::use<ChatManager>().registListener(this);
}

void ChatMiniPanel::raiseOverHolder() {
    // The lines draw on the strip's own clipping panel, laid into the panel of whatever screen
    // holds the strip (the main screen, a battle screen, a war map): a step above that panel, so
    // that the strip's background, drawn on the holder's panel, lies under the lines and leaves
    // them their taps.
    widget::raiseOverHolder(m_clippingPanel.get());
}

bool ChatMiniPanel::accepts(ChatChannelType panel, const ChatVo& vo, bool leagueWar) {
    const bool mainland = ChatManager::getIsInMainLandChannel(vo.type);
    // The message's kind must match the scene before the panel's channel is looked at, so no panel
    // shows league-war lines away from the map or other lines on it.
    if (mainland != leagueWar) {
        return false;
    }
    if (panel == ChatChannelType::WORLD) {
        // A WORLD panel gathers every channel of the present scene set except TEAM; panels of
        // other channels take only their own.
        return vo.type != ChatChannelType::TEAM;
    }
    if (vo.type != panel) {
        return false;
    }
    // A team line must also ask to be shown.
    return panel != ChatChannelType::TEAM || vo.getTeamChatIsNeedShow();
}

void ChatMiniPanel::addChatInfo(const ChatVoPtr& vo) {
    if (!CellPrefabObj || !vo || !accepts(m_channel, *vo, inLeagueWarScene())) {
        return;
    }
    // Room is made before the new cell is added: at a maximum of 2, the third message removes the
    // first. A maximum of 0 or less sets no limit.
    if (MaxShowNum > 0 && static_cast<int32_t>(m_cells.size()) >= MaxShowNum) {
        engine::Ref<GameObject> oldest = m_cells.front();
        m_cells.erase(m_cells.begin());
        if (oldest) {
            if (m_grid) {
                // Taken out of the grid first, so that the grid does not hold a destroyed child.
                m_grid->RemoveChild(oldest.get());
            }
            engine::Object::DestroyImmediate(oldest.get());
        }
    }
    GameObject* home = CellPrefabObj->parent() ? CellPrefabObj->parent() : gameObject();
    GameObject* cellGo = engine::Instantiate(CellPrefabObj.get(), home);
    if (!cellGo) {
        return;
    }
    m_cells.emplace_back(cellGo);
    if (m_grid) {
        m_grid->AddChild(cellGo);
    }
    cellGo->SetActive(true);
    cellGo->transform()->setLocalScale(Vector3(1, 1, 1));
    auto* cell = cellGo->GetOrAddComponent<ChatMiniCell>();
    // The settings and callbacks go on before SetData, which may lay the cell out at once.
    cell->p_omit = p_omit;
    if (m_isModifySize) {
        cell->ChatWidth = static_cast<int32_t>(m_width);
    }
    widget::onClick(cell, this, &ChatMiniPanel::onCellClick);
    cell->onUpdate = [this](ChatMiniCell* c) { onCellUpdate(c); };
    cell->SetData(vo);
    // Only other members' guild lines can change the dot here; the player's own are not news.
    if (vo->type == ChatChannelType::GUILD && !vo->isSelf) {
        updateTips();
    }
}

void ChatMiniPanel::updateTips() {
    // Does nothing until the panel has woken and has its settings. An owner that wants no dot
    // clears m_needTip.
    if (!m_isAwake || !m_isinit || !m_needTip || !m_tipSp) {
        return;
    }
    const bool on = Global::use<ChatManager>().getGuildHadNewChat() && !ChatManager::getIsInMainLandChannel(m_channel);
    m_tipSp->gameObject()->SetActive(on);
}

bool ChatMiniPanel::tipShown() const {
    return m_tipSp && m_tipSp->gameObject()->activeSelf();
}

void ChatMiniPanel::removeAll() {
    // Cells leave the grid in one pass and are destroyed in the next, so the grid never holds a
    // mix of live and dead children.
    if (m_grid) {
        for (auto& c : m_cells) {
            if (c) {
                m_grid->RemoveChild(c.get());
            }
        }
    }
    for (auto& c : m_cells) {
        if (c) {
            engine::Object::DestroyImmediate(c.get());
        }
    }
    m_cells.clear();
}

void ChatMiniPanel::clearChatInfo(ChatChannelType resetChannel) {
    // NULL_ only empties the strip and keeps the channel, so new lines still come in. The channel
    // already shown changes nothing. Any other channel replaces the lines.
    if (resetChannel == ChatChannelType::NULL_) {
        removeAll();
        return;
    }
    if (resetChannel == m_channel) {
        return;
    }
    removeAll();
    m_channel = resetChannel;
    // Read back from the store after the channel has changed, because addChatInfo checks each line
    // against m_channel and may still refuse some.
    for (const ChatVoPtr& vo : Global::use<ChatManager>().getLastMainUIData(m_channel, MaxShowNum)) {
        addChatInfo(vo);
    }
}

void ChatMiniPanel::onClickBg() {
    Global::use<PopWindowManager>().open(WndNameDefine::CHAT_WND, {m_channel});
}

void ChatMiniPanel::onCellClick(ChatMiniCell* cell) {
    if (cell && cell->message()) {
        // A WORLD strip mixes channels, so a tap on a line opens the window on that line's
        // channel, while a tap on the background uses the strip's own.
        Global::use<PopWindowManager>().open(WndNameDefine::CHAT_WND, {cell->message()->type});
    }
}

void ChatMiniPanel::onCellUpdate(ChatMiniCell*) {
    if (m_grid) {
        // Only marks the grid, so several cells that settle in one frame can share a restack.
        m_grid->setRepositionNow(true);
    }
}

void ChatMiniPanel::onGridReposition() {
    if (!m_scrollView) {
        return;
    }
    m_scrollView->resetPosition();
    if (m_scrollBar) {
        engine::Vector2 min, max;
        // If the bounds cannot be read the height counts as 0, which is treated as short content.
        const float height = m_scrollView->bounds(min, max) ? max.y - min.y : 0.0f;
        // With ContentHeight at 83, content 60 high stays at the start, while content 120 high
        // moves the bar to its end, where the newest line is.
        if (height < static_cast<float>(ContentHeight)) {
            m_scrollView->resetPosition();
        } else {
            m_scrollBar->setValue(1.0f);
        }
    }
}

void ChatMiniPanel::_OnDestroy() {
    if (m_registered) {
        // The manager may already be gone at shutdown, so it is asked for without being required.
        // While it lives, the panel must leave its list, which holds raw pointers.
        if (auto chat = Global::get<ChatManager>()) {
            chat->unRegistListener(this);
        }
        m_registered = false;
    }
    CellPrefabObj = nullptr;
    KetravoBehaviour::_OnDestroy();
}

void installChatMiniPanelHooks() {
    auto& h = MainUIHooks::get();
    h.attachMiniChat = [](GameObject& node) -> engine::Behaviour* {
        auto* panel = node.GetOrAddComponent<ChatMiniPanel>();
        // Both settings come before init, since init may register the panel and build its first
        // cells straight away.
        panel->MaxShowNum = 2;
        panel->p_omit = true;
        panel->init(0, 0, ChatChannelType::WORLD, true);
        panel->updateTips();
        return panel;
    };
    h.miniChatClearChatInfo = [](engine::Behaviour* panel, int32_t channel) {
        // The hook carries a general Behaviour; one that is no ChatMiniPanel, or null, is ignored.
        if (auto* p = dynamic_cast<ChatMiniPanel*>(panel)) {
            p->clearChatInfo(static_cast<ChatChannelType>(channel));
        }
    };
}

} // namespace kt
