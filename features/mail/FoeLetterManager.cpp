/*
 * Receives foe letters from the server, holds them in one list and shows them one at a time in a
 * window. The message handlers fill and trim that list, and the main screen's message button reads
 * its visibility from it. The window takes the newest letter, copies it, then has the manager
 * report it as read and drop it, so its buttons work from the copy. Going to the place a letter is
 * about may first mean a return to the main city, with the rest done on arrival.
 */
#include "features/mail/FoeLetterManager.h"
#include "defs/WndNameDefine.h"
#include "features/mail/MailServices.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/FoeLetterDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SceneDefine.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/campaign/mines/MineManager.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/guild/GuildManager.h"
#include "features/items/ItemUtil.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/TipSources.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/WorldManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "ui/fly/ErrorTips.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
// The letter kinds as the server's letters carry them.
constexpr int32_t LETTER_MINE = static_cast<int32_t>(FoeLetterDefine::FoeLetterType::FROMMINE);
constexpr int32_t LETTER_ESCORT = static_cast<int32_t>(FoeLetterDefine::FoeLetterType::ESCORT);
constexpr int32_t LETTER_TREASURE = static_cast<int32_t>(FoeLetterDefine::FoeLetterType::TREASURE);

// Joins the count and name of each entry with nothing between them: 3 of "Ore" and 2 of "Gem" give
// "3Ore2Gem". No lost goods give an empty string.
std::string lostGoods(const FoeLetterVo& vo) {
    std::string out;
    for (const auto& r : vo.p_lost_res) {
        out += std::to_string(r.count) + ItemUtil::getItemName(r.protoid);
    }
    return out;
}

// Runs `action` in the main city: at once there, else on arrival after going back.
void inMainCity(std::function<void()> action) {
    if (Global::use<SceneManager>().SceneId() == SceneDefine::SCENE_ID_MAINCITY) {
        action();
        return;
    }
    if (!Global::get<WorldManager>()) {
        LoggerHelper::Error("foe letters: no world manager; the way there is not taken");
        return;
    }
    // Registered before the journey starts, so that the arrival cannot be missed. The callback
    // holds its own copy of `action`, as this function may have returned by then.
    Global::use<WorldManager>().addSceneChangedFunc([action](const Args&) { action(); }, {},
                                                    SceneCallPriority::BACK_WND);
    Global::use<WorldManager>().backToMainCity(true);
}

} // namespace

FoeLetterVo::FoeLetterVo(const qz_net::fl& l)
    : p_id(l.id), p_type(l.type), p_foe(l.foe), p_timestamp(l.timestamp), p_record_id(l.record_id),
      p_lost_res(l.lost_res), p_lost_res_percent(l.lost_res_percent) {}

std::string FoeLetterVo::getShowTime() const {
    return "[ffffff]" + TimeUtils::formatTime("yyyy/MM/dd", p_timestamp) + "[-] [ffffff]" +
           TimeUtils::formatTime("HH:mm:ss", p_timestamp) + "[-]";
}

// Escort letters state the loss as a percentage, the other two kinds as goods. An unknown kind
// gives an empty line, not an error.
std::string foeLetterLine(const FoeLetterVo& vo) {
    const std::string link = PlayerText::roleLink(vo.p_foe.roleid, vo.p_foe.rolename, vo.p_foe.role_title);
    switch (vo.p_type) {
    case LETTER_MINE:
        return UIUtils::lanStr("FOELETTER_LANGUAGE_FOE_MINE_INFO_STR", {link, lostGoods(vo)});
    case LETTER_ESCORT:
        return UIUtils::lanStr("FOELETTER_LANGUAGE_FOE_ESCORT_INFO_STR", {link, std::to_string(vo.p_lost_res_percent)});
    case LETTER_TREASURE:
        return UIUtils::lanStr("FOE_TREASURE_ROB_TIP_STR", {link, lostGoods(vo)});
    default:
        return {};
    }
}

FoeLetterManager::FoeLetterManager() {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    using M = FoeLetterManager;
    onErrorTips<qz_net::foe_letter_error_s2c>(this, m_subs);
    m_subs += d->on(this, &M::recv_foe_letter_init_s2c);
    m_subs += d->on(this, &M::recv_foe_letter_update_s2c);
    m_subs += d->on(this, &M::recv_foe_letter_add_s2c);
    m_subs += d->on(this, &M::recv_foe_letter_delete_s2c);
    // The tip is worked out from the held list whenever it is asked for, so there is no separate
    // flag to keep in step.
    m_tips += TipSources::add(MainUITipKeys::button(MainUIDefine::MSGBTN),
                              [] { return Global::use<FoeLetterManager>().getTipsVisible(); });
}

void FoeLetterManager::send_foe_letter_read_c2s(int32_t id) {
    sendRequest(qz_net::foe_letter_read_c2s(id), false);
}

// Sorts the held list itself on each call, because new letters are appended in order of arrival.
// Timestamps 50, 90, 70 become 90, 70, 50, and the letter of 90 is returned. The pointer goes into
// the vector, so it holds only until the list next changes.
const FoeLetterVo* FoeLetterManager::getCurrentData() {
    if (m_foedatas.empty()) {
        return nullptr;
    }
    std::stable_sort(m_foedatas.begin(), m_foedatas.end(),
                     [](const FoeLetterVo& a, const FoeLetterVo& b) { return a.p_timestamp > b.p_timestamp; });
    return &m_foedatas.front();
}

// An id that is not held changes nothing and leaves the button alone, so a server deletion for a
// letter the window has already dropped has no effect.
void FoeLetterManager::deleteData(int32_t id) {
    auto it = std::find_if(m_foedatas.begin(), m_foedatas.end(), [&](const FoeLetterVo& v) { return v.p_id == id; });
    if (it == m_foedatas.end()) {
        return;
    }
    m_foedatas.erase(it);
    updateButton();
}

void FoeLetterManager::updateButton() {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdateBtnVisible(std::string(MainUIDefine::MSGBTN));
    }
}

void FoeLetterManager::recv_foe_letter_init_s2c(const qz_net::foe_letter_init_s2c& msg) {
    m_foedatas.clear();
    for (const auto& l : msg.letters) {
        m_foedatas.emplace_back(l);
    }
}

// The message brings the whole list, so a held letter that is missing from it disappears.
void FoeLetterManager::recv_foe_letter_update_s2c(const qz_net::foe_letter_update_s2c& msg) {
    m_foedatas.clear();
    for (const auto& l : msg.letters) {
        m_foedatas.emplace_back(l);
    }
    updateButton();
}

void FoeLetterManager::recv_foe_letter_add_s2c(const qz_net::foe_letter_add_s2c& msg) {
    m_foedatas.emplace_back(msg.letter);
    updateButton();
}

void FoeLetterManager::recv_foe_letter_delete_s2c(const qz_net::foe_letter_delete_s2c& msg) {
    deleteData(msg.id);
}

void registerFoeLetterWindows() {
    LayoutWindowCalls<FoeLetterWnd> calls;
    // The window's further template is the thumb.
    calls.opened = [](FoeLetterWnd& wnd, const std::vector<GameObject*>& objs, const Args&) {
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<FoeLetterWnd>(FoeLetterManager::WND, WindowLayer::Wnd, &FoeLetterManager::m_wnd, std::move(calls));
}

// ---------------------------------------------------------------- window

void FoeLetterWnd::setData(GameObject* evaluateGo) {
    if (evaluateGo) {
        m_evaluateGo = evaluateGo;
    }
    if (!templateHasCome()) {
        build();
    }
    showLetter();
}

void FoeLetterWnd::build() {
    templateCame();
    GameObject* root = gameObject();
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::None);
    widget::onRelease(widget::childAt(root, "checkBtn"), this, [](FoeLetterWnd& w) { w.onCheck(); });
    widget::onRelease(widget::childAt(root, "goBtn"), this, [](FoeLetterWnd& w) { w.onGo(); });
    widget::onRelease(widget::childAt(root, "nextBtn"), this, [](FoeLetterWnd& w) { w.onNext(); });
    // Without this area m_richText stays null, which showLetter and _OnDestroy test for; the
    // window's buttons work all the same.
    if (GameObject* area = widget::childAt(root, "message/content")) {
        m_richText = std::make_unique<RichTextView>(area, widget::childAt(root, "message/ChatLabel"), nullptr);
        m_richText->setStartPos(0, 0);
        if (auto* w = area->GetComponent<engine::ui::UIWidget>()) {
            m_richText->cellWidth(w->width());
        }
        m_richText->p_minWidth = 100;
    } else {
        LoggerHelper::Error("foe letter: the layout has no message area; letters show no text");
    }
    GameObject* thumbPos = widget::childAt(root, "thumb/pos");
    // Both the place and the template are needed. Otherwise m_thumb stays unset and showLetter
    // skips the evaluation.
    if (thumbPos && m_evaluateGo) {
        GameObject* thumb = engine::Instantiate(m_evaluateGo.get(), thumbPos);
        thumb->SetActive(true);
        // The thumb's icon at the letter's size, whatever the template's.
        if (auto* icon = widget::spriteAt(thumb, "btn")) {
            icon->setType(engine::ui::UISprite::Type::Simple);
            // The ratio is freed before the size is set, so that neither 58 nor 72 is adjusted to
            // fit the other.
            icon->setKeepAspectRatio(engine::ui::UIWidget::AspectRatioSource::Free);
            icon->setDimensions(58, 72);
        }
        m_thumb = thumb;
    } else {
        LoggerHelper::Error("foe letter: no thumb place or no thumb template; letters show no dislike thumb");
    }
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("FOELETTER_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(root, "checkBtn/btnLb"), UIUtils::lanStr("FOELETTER_LANGUAGE_CHECK_BTN_STR"));
    widget::setText(widget::labelAt(root, "thumb/thumbLb"), UIUtils::lanStr("EVALUATE_LANGUAGE_HATE_SOMEONE_STR"));
}

// Shows one letter and uses it up. With two held, the first call labels the button as "next" and
// leaves one; the second sees a count of 1, labels it as "close" and leaves none, so the following
// onNext hides the window.
void FoeLetterWnd::showLetter() {
    auto& mgr = Global::use<FoeLetterManager>();
    GameObject* root = gameObject();
    // The count still includes the letter about to be shown, hence the limit of 2 and not 1.
    widget::setText(widget::labelAt(root, "nextBtn/btnLb"),
                    UIUtils::lanStr(mgr.getFoeDataCount() < 2 ? "FOELETTER_LANGUAGE_NEXT_CLOSE_BTN_STR"
                                                              : "FOELETTER_LANGUAGE_NEXT_BTN_STR"));
    const FoeLetterVo* vo = mgr.getCurrentData();
    // With nothing held, the letter shown before stays on screen and in m_foevo.
    if (!vo) {
        return;
    }
    // Copied before deleteData below erases the entry that `vo` points to. The check and go
    // buttons read this copy later.
    m_foevo = *vo;
    m_hasLetter = true;
    const char* go = m_foevo.p_type == LETTER_TREASURE ? "FOELETTER_LANGUAGE_GOTREASURE_BTN_STR"
                     : m_foevo.p_type == LETTER_ESCORT ? "FOELETTER_LANGUAGE_GOESCORT_BTN_STR"
                     : m_foevo.p_type == LETTER_MINE   ? "FOELETTER_LANGUAGE_GOMINE_BTN_STR"
                                                       : nullptr;
    // A kind outside the three leaves the button's text as it was.
    if (go) {
        widget::setText(widget::labelAt(root, "goBtn/btnLb"), UIUtils::lanStr(go));
    }
    if (m_richText) {
        // The attacker's name is a link; the rest is plain white text.
        RichLine line;
        HtmlUtils::getRichlineContent(foeLetterLine(m_foevo), line, "ffffff");
        m_richText->setRichLine(line);
    }
    mgr.send_foe_letter_read_c2s(m_foevo.p_id);
    // From here on the letter exists only as the window's copy. The call also refreshes the
    // message button, which has no more reason to show after the last letter.
    mgr.deleteData(m_foevo.p_id);
    widget::setText(widget::labelAt(root, "timeLb"), m_foevo.getShowTime());
    // The attacker's dislike thumb, without its count.
    if (m_thumb) {
        ChatHooks::call("like and dislike", &ChatServices::setEvaluateData, m_thumb.get(), m_foevo.p_foe.roleid, 2, 0,
                        false, true);
    }
}

void FoeLetterWnd::_OnDestroy() {
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    NewBaseWnd::_OnDestroy();
}

// Asks for the details of the event by p_record_id, not by the letter's own p_id. Each kind has
// its own service, and an unknown kind does nothing.
void FoeLetterWnd::onCheck() {
    if (!m_hasLetter) {
        return;
    }
    switch (m_foevo.p_type) {
    case LETTER_MINE:
        Global::use<RobMineManager>().send_seize_hint_c2s(m_foevo.p_record_id);
        break;
    case LETTER_ESCORT:
        MailHooks::call("escort replay", &MailServices::escortReplay, m_foevo.p_record_id);
        break;
    case LETTER_TREASURE:
        Global::use<GemManager>().send_treasure_chip_hint_c2s(m_foevo.p_record_id);
        break;
    default:
        break;
    }
}

// Each known kind must first pass the check that its function is open; a failed check ends the
// method before any travel starts.
void FoeLetterWnd::onGo() {
    if (!m_hasLetter) {
        return;
    }
    auto& open = Global::use<FunctionOpenManager>();
    switch (m_foevo.p_type) {
    case LETTER_TREASURE: {
        if (!open.checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_TREASURE)) {
            return;
        }
        if (m_foevo.p_lost_res.empty()) {
            // Nothing was lost, so there is no fragment to go to.
            LoggerHelper::Warning("foe letters: a treasure letter without lost goods; nowhere to go");
            return;
        }
        // Only the first lost item decides which fragment is opened. Both values are copied now
        // because the action may run after a scene change, when this window may show another
        // letter or be gone.
        const int32_t item = m_foevo.p_lost_res.front().protoid;
        const int64_t foe = m_foevo.p_foe.roleid;
        inMainCity([item, foe] {
            Global::use<PopWindowManager>().open(WndNameDefine::GEM_FRAGMENT_NAME,
                                                 Args{ItemUtil::getTreasureClipTargetId(item), foe, item});
        });
        break;
    }
    case LETTER_ESCORT:
        if (!open.checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_GUILD)) {
            return;
        }
        inMainCity([] {
            Global::use<PopWindowManager>().hide(NAME, {});
            Global::use<GuildManager>().openGuildWnd(2);
        });
        break;
    case LETTER_MINE:
        if (!open.checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_MIJING)) {
            return;
        }
        inMainCity([] {
            Global::use<PopWindowManager>().hide(NAME, {});
            Global::use<RobMineManager>().send_seize_join_map_c2s();
        });
        break;
    default:
        break;
    }
}

// The letter on screen is no longer counted, as showLetter has deleted it, so a count of 0 means
// that nothing is left to show.
void FoeLetterWnd::onNext() {
    if (Global::use<FoeLetterManager>().getFoeDataCount() > 0) {
        showLetter();
    } else {
        Global::use<PopWindowManager>().hide(NAME, {});
    }
}

} // namespace kt
