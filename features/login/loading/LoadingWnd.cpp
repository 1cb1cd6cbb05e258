/*
 * Presents what it is told: setShow switches the touch blocker, setType chooses between a full
 * background and a busy sprite, and setPercent drives the bar and the tip. m_isUsingBg records
 * that the background is up, which makes setType ignore a further scene change. The battle
 * background's texture comes through a callback, and m_pvpBgAsked tells hideBg whether there is
 * one to give back. Update matches the busy sprite to the wanted state and the asset loader's
 * status.
 */
#include "features/login/loading/LoadingWnd.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/lang/CompositeFormat.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tables/RowLookup.h"
#include "tables/language.h"
#include "tables/map_scene.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/UIServices.h"

#include <fmt/format.h>

namespace kt {
namespace {

using engine::GameObject;

// A scene-change job's first argument, the map id, as text.
std::optional<std::string> mapIdOf(const Args& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    const std::any& a = args[0];
    if (const auto* s = std::any_cast<std::string>(&a)) {
        return *s;
    }
    // any_cast needs the exact stored type, so both integer widths are tried: an int32_t 1001
    // gives "1001". Any other type, const char* included, ends in nullopt.
    if (const auto* v = std::any_cast<int32_t>(&a)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<int64_t>(&a)) {
        return std::to_string(*v);
    }
    return std::nullopt;
}

std::string mib(uint32_t bytes) {
    // 1572864 bytes give "1.50".
    return fmt::format("{:.2f}", static_cast<double>(bytes) / 1048576.0);
}

int32_t loaderStatus() {
    AssetManager* m = Global::get<AssetManager>();
    // Without an asset manager the status is 0, for which setPercent shows the job's own tip.
    return m ? m->getLoadStatu() : 0;
}

} // namespace

void LoadingWnd::_Awake() {
    GameObject* go = gameObject();
    m_transform = go->transform();
    m_bgTex = UIUtils::componentAt<engine::ui::UITexture>(go, "BgSp");
    m_pvpBgTex = UIUtils::componentAt<engine::ui::UITexture>(go, "pvpBgSp");
    m_msgSp = UIUtils::componentAt<engine::ui::UISprite>(go, "msgsp");
    m_bottom = go->findChild("bottom");
    m_tipLb = UIUtils::componentAt<engine::ui::UILabel>(go, "bottom/LoadingTextLable");
    m_par = go->findChild("bottom/par");
    // This path and the next are relative to m_par, which must therefore be found first.
    m_parBar = UIUtils::componentAt<engine::ui::UIProgressBar>(m_par.get(), "parSp");
    m_parLb = UIUtils::componentAt<engine::ui::UILabel>(m_par.get(), "parTf");
    m_collider = go->findChild("collider");

    if (m_bottom) {
        m_bottom->SetActive(false);
    }
    if (m_par) {
        m_par->SetActive(false);
    }
    if (m_tipLb) {
        m_tipLb->gameObject()->SetActive(false);
    }
    // Runs last because it works on the widgets found above; it leaves the busy sprite wanted
    // until setShow or showBg takes it off.
    hideBg();
}

void LoadingWnd::_OnDestroy() {
    is_destroy = true;
}

void LoadingWnd::setShow(bool show) {
    // hideBg switches the busy sprite on, so it must run before the setMsgSpShow(false) below. The
    // window's own object stays active, which lets Update show the sprite for a download while no
    // job is pending.
    if (!show && m_isUsingBg) {
        hideBg();
    }
    if (m_collider) {
        m_collider->SetActive(show);
    }
    m_isShow = show;
    setMsgSpShow(false);
}

// The loading kinds with a tip of their own: a scene change.
const TextFamily LOADING_KIND_TIPS{
    "Loading_type_", std::vector<int64_t>{static_cast<int64_t>(Module::LoadingDefine::LoadingType::CHANGE_SCENE)}};

void LoadingWnd::setType(LoadingType type, const Args& args) {
    switch (type) {
    case LoadingType::CHANGE_SCENE: {
        // The manager calls setType again when its list changes; without this return a repeated
        // call would draw another tip and set the bar back to 0.
        if (m_isUsingBg) {
            return;
        }
        bool battle = false;
        std::string tip;
        if (!args.empty()) {
            std::optional<std::string> mapId = mapIdOf(args);
            const auto* row =
                mapId ? Proto::findRow<Proto::map_proto>(*mapId, "the scene change shows no tip") : nullptr;
            if (!row) {
                // No map row: the normal background with no tip.
                if (!mapId) {
                    LoggerHelper::Error("the scene change names no map id; it shows no tip");
                }
            } else {
                battle = row->pvepvptype == 2;
                if (!row->loadwords.empty()) {
                    const int32_t lo = row->loadwords[0];
                    const int32_t hi = row->loadwords.size() > 1 ? row->loadwords[1] : lo;
                    // loadwords {12, 20} draws from that range; {12} and {12, 5} both give 12.
                    const int32_t n = hi > lo ? engine::Random::Range(lo, hi) : lo;
                    if (const auto* word =
                            Proto::findRowF<Proto::noteword>(static_cast<int64_t>(n), "(tip of map {})", *mapId)) {
                        tip = word->word;
                    }
                }
            }
        } else {
            tip = UIUtils::lanStr(LOADING_KIND_TIPS.key(static_cast<int32_t>(type)));
        }
        // Reset before showBg, whose setPercent(0) compares it with the loader's status: at status
        // 0 the tip set here stays, at -1 the retry message replaces it at once.
        m_textStatu = 0;
        m_textshow = tip;
        setTipText(tip);
        showBg(battle);
        return;
    }
    case LoadingType::OPEN_WND:
    case LoadingType::WIAIACTION:
        // These kinds add no picture of their own; the touch blocker that setShow switched on does
        // the work.
        return;
    default:
        // While the background is up it already shows the wait, so only TCP_CONNECT puts the busy
        // sprite over it.
        if (type == LoadingType::TCP_CONNECT || !m_isUsingBg) {
            setMsgSpShow(true);
        }
        return;
    }
}

void LoadingWnd::showBg(bool battle) {
    m_isUsingBg = true;
    if (m_bottom) {
        m_bottom->SetActive(true);
    }
    showPar(true);
    if (battle) {
        if (m_pvpBgTex) {
            m_pvpBgTex->gameObject()->SetActive(true);
            // Set before the request, so that a callback running within the call does not take the
            // texture for unwanted.
            m_pvpBgAsked = true;
            engine::Ref<LoadingWnd> self(this);
            UIUtils::setLoginBgByTexturePath(m_pvpBgTex.get(), PVP_BG_TEXTURE, [self](engine::ui::TexturePtr tex) {
                if (!self || self->is_destroy || !self->m_pvpBgAsked) {
                    // Nothing to show it on any more (or the background came down first): give the
                    // asset back at once.
                    Services<UIAssets>::call("interface assets", &UIAssets::release,
                                             PathManager::getTexturePath(PVP_BG_TEXTURE));
                    return;
                }
                if (self->m_pvpBgTex && tex) {
                    self->m_pvpBgTex->setMainTexture(std::move(tex));
                }
            });
        }
    } else if (m_bgTex) {
        m_bgTex->gameObject()->SetActive(true);
    }
    if (m_tipLb) {
        m_tipLb->gameObject()->SetActive(true);
    }
    setMsgSpShow(false);
    setPercent(0);
}

void LoadingWnd::hideBg() {
    m_isUsingBg = false;
    if (m_par) {
        m_par->SetActive(false);
    }
    if (m_bgTex) {
        m_bgTex->gameObject()->SetActive(false);
    }
    if (m_pvpBgTex) {
        m_pvpBgTex->gameObject()->SetActive(false);
        // The widget gets the normal picture back, so it no longer holds the battle texture when
        // that is released below.
        m_pvpBgTex->setMainTexture(m_bgTex ? m_bgTex->mainTexture() : nullptr);
    }
    if (m_pvpBgAsked) {
        // Cleared here so that a second hideBg does not release the texture again.
        m_pvpBgAsked = false;
        Services<UIAssets>::call("interface assets", &UIAssets::release, PathManager::getTexturePath(PVP_BG_TEXTURE));
    }
    if (m_bottom) {
        m_bottom->SetActive(false);
    }
    if (m_tipLb) {
        m_tipLb->gameObject()->SetActive(false);
    }
    setMsgSpShow(true);
    if (Global::get<SoundManager>()) {
        Global::get<SoundManager>()->playSceneSound();
    }
}

void LoadingWnd::setMsgSpShow(bool show) {
    m_isMsgSpShow = show;
    if (m_msgSp) {
        m_msgSp->gameObject()->SetActive(show);
    }
}

// m_isUsingBg and m_pvpBgAsked keep their values, so a later setShow(false) still goes through
// hideBg and releases the battle texture.
void LoadingWnd::showWndLoading() {
    for (GameObject* go : {m_bottom.get(), m_par.get()}) {
        if (go) {
            go->SetActive(false);
        }
    }
    if (m_bgTex) {
        m_bgTex->gameObject()->SetActive(false);
    }
    if (m_pvpBgTex) {
        m_pvpBgTex->gameObject()->SetActive(false);
    }
    if (m_tipLb) {
        m_tipLb->gameObject()->SetActive(false);
    }
    setMsgSpShow(false);
}

void LoadingWnd::showPar(bool show) {
    if (m_par) {
        m_par->SetActive(show);
    }
    if (show && m_parLb) {
        m_parLb->setText("0 %");
    }
}

void LoadingWnd::setPercent(int32_t percent) {
    if (m_parBar) {
        m_parBar->setValue(static_cast<float>(percent) / 100.0f);
    }
    if (m_parLb) {
        m_parLb->setText(std::to_string(percent) + " %");
    }
    const int32_t status = loaderStatus();
    // The text follows changes of status, except at 1, where the byte counts move on between
    // calls. Going from 1 to 0 restores m_textshow; a further 0 leaves the label alone.
    if (status != 1 && status == m_textStatu) {
        return;
    }
    m_textStatu = status;
    ConfigFileParser& config = ConfigFileParser::Instance();
    switch (status) {
    case -2:
        setTipText(config.getValue("MESSAGE", "VERSION_MSG_VERSION_FILE_NO_SAVE"));
        break;
    case -1:
        setTipText(config.getValue("MESSAGE", "VERSION_MSG_VERSION_LOADING_RETRY"));
        break;
    case 0:
        setTipText(m_textshow);
        break;
    case 1: {
        uint32_t done = 0;
        uint32_t total = 0;
        if (AssetManager* m = Global::get<AssetManager>()) {
            m->getWebLoadDetail(done, total);
        }
        // While the total is still 0 the previous text stays, instead of a line reading 0.00 of
        // 0.00.
        if (total != 0) {
            setTipText(CompositeFormat::format(config.getValue("MESSAGE", "VERSION_MSG_VERSION_LOADING"),
                                               {mib(done), mib(total)}));
        }
        break;
    }
    default:
        break;
    }
}

void LoadingWnd::Update() {
    // Outside GAMING the sprite stays as setMsgSpShow left it.
    if (Global::gameState != GameState::GAMING || !m_msgSp) {
        return;
    }
    // A download under way shows the busy sprite even with no job pending (touches stay free).
    const bool show = (loaderStatus() == 1 && !m_isUsingBg) || m_isMsgSpShow;
    // m_isMsgSpShow is not changed here, so once a download ends the sprite returns to what was
    // last asked for.
    if (m_msgSp->gameObject()->activeSelf() != show) {
        m_msgSp->gameObject()->SetActive(show);
    }
}

void LoadingWnd::setTipText(const std::string& text) {
    if (m_tipLb) {
        m_tipLb->setText(text);
    }
}

} // namespace kt
