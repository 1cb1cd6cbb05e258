/*
 * Draws the invitation-code panel and runs the check of a code typed by the player. The reward
 * cells are built once from the gift table and later redrawn from the friend manager, which holds
 * the count, the taken tiers and the submit state. A typed code travels from the input into a web
 * request, its answer is parsed, a found owner is shown in a dialog, and the dialog leads to the
 * manager's submit request. Loading is shown while the request runs, and both of its outcomes must
 * hide it again.
 */
#include "features/friends/FriendInventPanel.h"

#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "core/web/WWWLoader.h"
#include "defs/ColorDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "engine/WebRequest.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/friends/FriendManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/FunctionOpenManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/friend.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/text/TypedText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <charconv>
#include <stdexcept>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;
using LoadingType = Module::LoadingDefine::LoadingType;

// A member shown as text whether the service sent it as a number or a string.
std::string memberText(const engine::JsonValue& obj, std::string_view key) {
    const engine::JsonValue* v = obj.get(key);
    if (!v) {
        return {};
    }
    if (v->isString()) {
        return v->asString();
    }
    // Numbers are written as integers. Any other type, such as null, a boolean or a nested object,
    // falls through to the same empty text as a missing member.
    if (v->isNumber()) {
        return std::to_string(v->asInt());
    }
    return {};
}

} // namespace

std::string inviteCheckUrl(std::string_view configured, std::string_view code) {
    // Only the code is encoded, since the configured part is already an address. A typed "a&b"
    // becomes "&code=a%26b", so its ampersand cannot start another parameter.
    return std::string(configured) + "&code=" + engine::text::percentEncode(code);
}

InviteCheckAnswer readInviteCheckAnswer(std::string_view body) {
    InviteCheckAnswer out;
    // The comparison is exact and comes before parsing, because an array would otherwise fail the
    // object test below and count as Malformed.
    if (body == "[]") {
        out.kind = InviteCheckAnswer::Kind::Nothing;
        return out;
    }
    auto parsed = engine::parseJson(body);
    if (!parsed || !parsed->isObject()) {
        // The kind is still its default, Malformed, so the early returns here need not set it.
        return out;
    }
    const engine::JsonValue* result = parsed->get("result");
    if (!result) {
        return out;
    }
    // The type is tested before the text is read. A result that is a number or any string other
    // than "ok" ends as NotFound.
    if (result->isString() && result->asString() == "ok") {
        out.kind = InviteCheckAnswer::Kind::Found;
        // Kept as the service wrote them; they are escaped where they are shown.
        out.serverid = memberText(*parsed, "serverid");
        out.rolename = memberText(*parsed, "rolename");
        return out;
    }
    out.kind = InviteCheckAnswer::Kind::NotFound;
    return out;
}

FriendInventPanel::TierState FriendInventPanel::tierState(int32_t tierId) {
    auto& mgr = Global::use<FriendManager>();
    // Taken is tested first, so a tier already claimed is reported as Taken whatever the
    // invitation count says.
    if (mgr.getGiftIsHadGet(tierId)) {
        return TierState::Taken;
    }
    return mgr.getGiftIsCanget(tierId) ? TierState::CanTake : TierState::BelowCount;
}

void FriendInventPanel::setData() {
    // The children are built on the first call, so a host may call setData each time it shows the
    // panel.
    if (!m_isinit) {
        build();
    }
    GameObject* root = gameObject();
    auto& mgr = Global::use<FriendManager>();
    // The fixed texts, the player's code and the shown reward are written on the first call only;
    // the count and the submit part further down are written on every call.
    if (m_isfirst) {
        widget::setText(widget::labelAt(root, "code/titleLb"), UIUtils::lanStr("FRIEND_LANGUAGE_MY_INVENT_STR"));
        widget::setText(widget::labelAt(root, "count/titleLb"), UIUtils::lanStr("FRIEND_LANGUAGE_HAD_INVENT_STR"));
        widget::setText(widget::labelAt(root, "tipLb"), UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_TIP_STR"));
        widget::setText(widget::labelAt(root, "submit/rewardTitleLb"),
                        UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_REWARD_STR"));
        widget::setText(widget::labelAt(root, "code/codeLb"), mgr.getInventCode());
        // Without the settings row the reward icon and number keep what the layout gave them.
        if (const auto* common = Proto::fixed_rows::FRIEND_SETTINGS.find("no code reward shown")) {
            if (GameObject* icon = widget::childAt(root, "submit/rewardIcon")) {
                widget::setSprite(widget::spriteAt(root, "submit/rewardIcon"),
                                  ResourceTypeDefine::getRespath(common->reward_type));
                icon->GetOrAddComponent<BaseResTips>()->setProtoId(common->reward_type, ITEM_TIP_OFFSET_Y, true);
            }
            widget::setText(widget::labelAt(root, "submit/rewardNumLb"), std::to_string(common->reward_num));
        }
    } else {
        // The first call needs no such pass, since build has just drawn every cell through
        // setProtoId. Later calls bring the states up to date.
        for (const auto& cell : m_rewards) {
            if (cell) {
                cell->undateState();
            }
        }
    }
    widget::setText(widget::labelAt(root, "count/countLb"), std::to_string(mgr.getInventCount()));
    drawSubmit();
    m_isfirst = false;
}

void FriendInventPanel::build() {
    // Set before the work, so the release handler is attached and the cells are made only once.
    m_isinit = true;
    GameObject* root = gameObject();
    if (GameObject* field = widget::childAt(root, "submit/input/inputField")) {
        auto* input = field->GetOrAddComponent<eui::UIInput>();
        input->setDefaultText(UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_DEFAULT_STR"));
        m_input = input;
    }
    widget::setText(widget::labelAt(root, "submit/done/titleLb"),
                    UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_YOU_INVENT_STR"));
    widget::onRelease(widget::childAt(root, "submit/input/confirmBtn"), this,
                      [](FriendInventPanel& s) { s.onConfirm(); });
    GameObject* container = widget::childAt(root, "rewards");
    GameObject* tmpl = widget::childAt(root, "tierTmpl");
    // The template stays hidden in the panel and serves only as the source of the copies.
    widget::show(tmpl, false);
    Proto::friend_invite_gift_proto::Instance().ListItem([&](const Proto::friend_invite_gift_protoItem& row) {
        // Table rows carry their id as text; a row whose id is not a decimal number gets no cell.
        const auto number = Proto::decimalRowId<Proto::friend_invite_gift_proto>(row.id);
        if (!number) {
            return;
        }
        const int32_t id = *number;
        // The index counts the cells made so far, not the table rows, so a skipped row leaves no
        // gap in the line.
        const size_t i = m_rewards.size();
        // Tested for each row, so the error is logged once per tier that cannot be shown.
        if (!container || !tmpl) {
            LoggerHelper::Error("invitation: the panel has no tier place or template; the tier is not shown");
            return;
        }
        GameObject* go = engine::Instantiate(tmpl, container);
        go->setName("tier" + std::to_string(i));
        // The copy comes from a hidden template and has to be switched on itself.
        go->SetActive(true);
        go->transform()->setLocalScale(engine::Vector3::one());
        // Cells stand 172 units apart: index 0 is at x 0, index 1 at 172 and index 2 at 344.
        go->transform()->setLocalPosition(engine::Vector3(172.0f * static_cast<float>(i), 0, 0));
        auto* cell = go->AddComponent<FriendInventRewardCell>();
        // This call also attaches the cell's handlers and draws its first state, so the cell is
        // complete when it joins the list.
        cell->setProtoId(id);
        m_rewards.emplace_back(cell);
    });
}

std::vector<int32_t> FriendInventPanel::tiers() const {
    std::vector<int32_t> out;
    for (const auto& cell : m_rewards) {
        // References are tested because a cell's object can be gone while its entry remains; such
        // entries are left out of the result.
        if (cell) {
            out.push_back(cell->getProtoData());
        }
    }
    return out;
}

void FriendInventRewardCell::init() {
    // setProtoId may run again for another tier; the flag keeps the handlers from being attached a
    // second time.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "getBtn/btnLb"), UIUtils::lanStr("FRIEND_LANGUAGE_CELL_GET_STR"));
    widget::onRelease(widget::childAt(go, "icon"), this, [](FriendInventRewardCell& s) {
        // The id is read from the cell at the click, not captured when the handler is attached, so
        // a cell given another tier opens the window of the new one.
        Global::use<PopWindowManager>().open(FriendManager::GIFT_WND, Args{s.m_protoId});
    });
    widget::onRelease(widget::childAt(go, "getBtn"), this,
                      [](FriendInventRewardCell& s) { FriendInventPanel::onTake(s.m_protoId); });
}

void FriendInventRewardCell::setProtoId(int32_t tierId) {
    m_protoId = tierId;
    // Must be set before undateState below, which does nothing while the cell has no data.
    is_havedata = true;
    init();
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), std::to_string(tierId));
    // The row is allowed to be missing; the icon then stays as it is, and the title and state are
    // still drawn.
    if (const auto* row = Proto::findRow<Proto::friend_invite_gift_proto>(tierId, Proto::mayLack)) {
        widget::setSprite(widget::spriteAt(go, "icon"), std::string(row->giftIcon));
    }
    undateState();
}

void FriendInventRewardCell::undateState() {
    if (!is_havedata) {
        return;
    }
    GameObject* go = gameObject();
    // The state is asked for anew on each redraw and not stored, so the cell cannot keep an
    // outdated one.
    const auto state = FriendInventPanel::tierState(m_protoId);
    using TierState = FriendInventPanel::TierState;
    if (eui::UILabel* title = widget::labelAt(go, "titleLb")) {
        // Taken and CanTake share the finished colour; only BelowCount gets the unfinished one.
        title->setColor(state == TierState::BelowCount ? ColorDefine::UnFinishConditionColor
                                                       : ColorDefine::FinishConditionColor);
    }
    // At most one group is visible: Taken shows its mark, CanTake shows the button with its
    // highlight, and BelowCount hides all three.
    widget::show(widget::childAt(go, "takenSp"), state == TierState::Taken);
    widget::show(widget::childAt(go, "getBtn"), state == TierState::CanTake);
    widget::show(widget::childAt(go, "canSp"), state == TierState::CanTake);
}

void FriendInventPanel::drawSubmit() {
    GameObject* root = gameObject();
    auto& mgr = Global::use<FriendManager>();
    // Once a code has been submitted, the owner's name takes the place of the input, and the
    // function's open state no longer matters.
    if (mgr.getIsSubmit()) {
        widget::show(widget::childAt(root, "submit/input"), false);
        widget::show(widget::childAt(root, "submit/done"), true);
        widget::setPlayerText(widget::labelAt(root, "submit/done/nameLb"), mgr.getInventRoleName());
        return;
    }
    // Both parts are set in each branch, so a redraw is right whichever one was visible before.
    widget::show(widget::childAt(root, "submit/input"), true);
    widget::show(widget::childAt(root, "submit/done"), false);
    const int32_t func = FunctionOpenDefine::FUNCTION_OPEN_ID_FRIENDINVENT;
    const bool open = Global::use<FunctionOpenManager>().getFuncIsopen(func);
    if (auto* btn = UIUtils::componentAt<eui::UIButton>(root, "submit/input/confirmBtn")) {
        // While the function is closed the button is disabled, and its label below names the level
        // that opens it.
        btn->setIsEnabled(open);
    }
    widget::setText(widget::labelAt(root, "submit/input/confirmBtn/btnLb"),
                    open
                        ? UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_SURE_STR")
                        : UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_OPEN_STR",
                                          {std::to_string(Global::use<FunctionOpenManager>().getFuncopenLevel(func))}));
}

void FriendInventPanel::onInvitecountChange() {
    widget::setText(widget::labelAt(gameObject(), "count/countLb"),
                    std::to_string(Global::use<FriendManager>().getInventCount()));
    // One new count can move several tiers across their limit, so every cell is redrawn, not just
    // the next one.
    for (const auto& cell : m_rewards) {
        if (cell) {
            cell->undateState();
        }
    }
}

void FriendInventPanel::onInviteRewardChange(int32_t tierId) {
    for (const auto& cell : m_rewards) {
        // Only the cell of this tier changes. The search ends at the first match, and an id
        // without a cell changes nothing.
        if (cell && cell->getProtoData() == tierId) {
            cell->undateState();
            return;
        }
    }
}

void FriendInventPanel::onTake(int32_t tierId) {
    // The condition is tested again at the click, because the state may have changed since the
    // button was drawn.
    if (Global::use<FriendManager>().getGiftIsCanget(tierId)) {
        Global::use<FriendManager>().send_friend_invite_reward_c2s(tierId);
    } else {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_NOT_ARRIVE_COUNT_STR"));
    }
}

void FriendInventPanel::onConfirm() {
    const std::string code = TypedText::of(m_input.get());
    if (code.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FRIEND_LANGUAGE_PLEASE_INPUT_STR"));
        return;
    }
    WWWLoader* loader = WWWLoader::Instance();
    if (!loader) {
        LoggerHelper::Error("invitation: no web loader; the code is not checked");
        return;
    }
    const std::string url = inviteCheckUrl(ConfigFileParser::Instance().getValue(URL_SECTION, URL_KEY), code);
    // Shown only after the early returns above, which have no callback that would hide it again.
    Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    // The panel may be destroyed while the request runs. The reference is tested in the callback,
    // where a captured plain pointer could dangle.
    engine::Ref<FriendInventPanel> self(this);
    loader->load(
        url,
        [self, code, url](const std::shared_ptr<engine::WWW>& www) {
            Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            const auto& bytes = www->bytes();
            // Copies one byte more than the limit at most, so onAnswer can tell a full answer from
            // one that is too long. With the limit of 16384, a body of 16384 bytes passes, while
            // one of 20000 is cut to 16385 and refused.
            const std::string body(bytes.begin(),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), MAX_ANSWER + 1)));
            if (WWWLoader* l = WWWLoader::Instance()) {
                // The body was copied above because bytes refers to data of the request, which is
                // given up here.
                l->dispose(url);
            }
            if (self) {
                self->onAnswer(code, body);
            }
        },
        [](const std::string&) {
            // This path uses nothing of the panel, so it needs no reference to it and works after
            // the panel is gone.
            Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("Login_server_error_tips"));
        },
        CHECK_WAIT_SECONDS);
}

void FriendInventPanel::onAnswer(const std::string& code, std::string_view body) {
    // Tested before parsing, so a cut-off body never reaches the JSON reader.
    if (body.size() > MAX_ANSWER) {
        LoggerHelper::Except(std::runtime_error("invitation check: the answer is too large"));
        return;
    }
    const InviteCheckAnswer answer = readInviteCheckAnswer(body);
    switch (answer.kind) {
    case InviteCheckAnswer::Kind::Nothing:
        return;
    case InviteCheckAnswer::Kind::NotFound:
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_NOFFIND_TIP_STR"));
        return;
    case InviteCheckAnswer::Kind::Malformed:
        LoggerHelper::Except(std::runtime_error("invitation check: the answer is not an object with a result"));
        return;
    case InviteCheckAnswer::Kind::Found:
        // Both texts come from the outside service, so they go through PlayerText::literal before
        // they enter the message. The callback holds its own copy of the code, since the reference
        // ends with this call; text typed while the dialog is open does not change what is
        // submitted.
        Global::use<DialogManager>().showDialog(
            UIUtils::lanStr("FRIEND_LANGUAGE_INVENT_SURE_TIP_STR",
                            {PlayerText::literal(answer.serverid), PlayerText::literal(answer.rolename)}),
            [code](MessageResult) { Global::use<FriendManager>().send_friend_invite_submit_c2s(code); }, nullptr);
        return;
    }
}

} // namespace kt
