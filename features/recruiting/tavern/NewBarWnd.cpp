/*
 * Runs the tavern scene behind the recruit, recycle and discount windows: it turns the world
 * camera onto the building, puts the card model and two character titles in place, and flies the
 * camera to a chosen point before opening the window for it. Open data, templates and the end of
 * the opening may come in any order; trigger() builds once when all three are in. After that
 * m_statu steers everything: a pick is accepted only in NULL_, openDetail() and onCloseDetailWnd()
 * branch on it, and flyBack() clears it on arrival. The camera pose saved in onCameraArrived() is
 * the one each return flight ends at.
 */
#include "features/recruiting/tavern/NewBarWnd.h"

#include "core/EventCenterManager.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/NewBarDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/ScoreTableDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/guide/GuideManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/UICenterManager.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarServices.h"
#include "features/recruiting/tavern/NewBarWidgets.h"
#include "ui/tween/TransformTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/action/ActionController.h"

namespace kt {

using engine::ui::UILabel;
using Tip = NewBarDefine::NewBarTipUpdateType;

using newbar::setText;

namespace {

// Gives null when no camera is to be had. Callers test for that and finish their step without a
// flight, so the window's flow never waits on a camera that is not there.
engine::Behaviour* worldCamera() {
    return Services<UIServices>::callOr("world camera", &UIServices::GetWorldCamera,
                                        static_cast<engine::Behaviour*>(nullptr));
}

// A null object is passed over, so callers can hand in the result of a child lookup without
// testing it first.
void setLayer(engine::GameObject* go, std::string_view layer) {
    if (go) {
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer(layer), go);
    }
}

// The action controller of a model or character, made on it (bound to its animator) when it has
// none. A copy of an object does not carry its animator's controller; the original's is taken.
ActionController* controllerOf(engine::GameObject* go, const engine::GameObject* original = nullptr) {
    if (!go) {
        return nullptr;
    }
    // A controller already on the object is returned as it is, so a character that stays in the
    // building between visits is not given a second one or initialised again.
    if (auto* c = go->GetComponent<ActionController>()) {
        return c;
    }
    auto* animator = go->GetComponentInChildren<engine::Animator>(true);
    // The original's controller is used only when the copy's animator has none. The card passes
    // its template for this; the waiter and the other character are found in the scene, not copied
    // here, and pass no original.
    if (animator && !animator->runtimeAnimatorController() && original) {
        if (auto* from = original->GetComponentInChildren<engine::Animator>(true)) {
            animator->setRuntimeAnimatorController(from->runtimeAnimatorController());
        }
    }
    auto* c = go->AddComponent<ActionController>();
    c->init(animator, nullptr);
    return c;
}

// A finish that acts once, although the controller calls it on every update past its point.
ActionController::FinCall once(std::function<void()> fn) {
    // The flag lives in shared storage because the returned callable can be copied: every copy
    // then sees the same flag, and fn runs once across all of them.
    auto done = std::make_shared<bool>(false);
    return [done, fn = std::move(fn)](const std::string&) {
        // The flag is raised before fn runs. The functions passed here set further actions, so a
        // call that comes back in during fn already finds the work done.
        if (!*done) {
            *done = true;
            fn();
        }
    };
}

} // namespace

// --- NewBarWndScoreTableNode ---------------------------------------------------------------------

void NewBarWndScoreTableNode::_Awake() {
    engine::GameObject* root = gameObject();
    m_nodeform = root->findChild("node");
    m_explainLb = UIUtils::componentAt<UILabel>(root, "node/scoretipLb");
    m_infoBtn = root->findChild("node/detailBtn");
    m_infoBtnLb = UIUtils::componentAt<UILabel>(root, "node/detailBtn/btnLb");
    widget::onClick(m_infoBtn.get(), this, [](auto&) {
        NewBarHooks::call("score table", &NewBarServices::onOpenScoreTableSeqWnd,
                          static_cast<int32_t>(ScoreTableDefine::SCORE_SEQ_OPEN_FROM_TYPE::FROM_BAR));
    });
    // The handler keeps a Ref and tests it at the time of the event, because the event centre can
    // outlive this node.
    engine::Ref<NewBarWndScoreTableNode> self(this);
    m_scoretablehandler = Global::use<EventCenterManager>().connect(
        EventCenterDefine::EventCenterType::SCORE_TABLE_INACTIVITY_CHANGE, [self](const Args&) {
            if (self) {
                self->updateShow();
            }
        });
    setText(m_explainLb.get(), UIUtils::lanStr("NEWBAR_SCORE_TABLE_EXPLAIN_STR"));
    setText(m_infoBtnLb.get(), UIUtils::lanStr("ROLE_LANGUAGE_INFO_BTN_STR"));
    // Reported last, once the widgets are found and labelled, so that whatever the template's
    // arrival sets off finds them filled in.
    templateCame();
}

// The node takes no data from its maker, so its data is reported as present straight away.
void NewBarWndScoreTableNode::Init() {
    dataCame();
}

// Switches the inner "node" object and not the object that carries this component. If no service
// answers, the fallback false keeps the tip hidden.
void NewBarWndScoreTableNode::updateShow() {
    widget::show(m_nodeform.get(), NewBarHooks::callOr("score table", &NewBarServices::getScoreTableInActivity, false));
}

// --- NewBarWnd -----------------------------------------------------------------------------------

void NewBarWnd::setData(const Args& list) {
    NewBarWindow::setData(list);
    // Invalid open data leaves m_dataInit untouched, so this call cannot lead to a build with a
    // wrong index.
    if (!m_openValid) {
        return;
    }
    m_index = m_open.index;
    m_needresumeguide = m_open.flag;
    m_nextindex = m_open.nextIndex;
    // Set after the three fields above it: trigger() may build on the spot, and build() reads
    // m_index and m_needresumeguide.
    m_dataInit = true;
    trigger();
}

// Finds the widgets once; later calls return at the flag. Each parent is tested before its
// children are looked up, so a layout without one of these groups leaves its members null.
void NewBarWnd::lookUp() {
    if (m_lookedUp) {
        return;
    }
    m_lookedUp = true;
    engine::GameObject* root = gameObject();
    m_topcenter = root->findChild("TopCenter");
    m_closeform = root->findChild("closebgsp");
    m_closeBtnGo = root->findChild("closebgsp/btnClose");
    m_rightTop = root->findChild("RightTop");
    if (m_rightTop) {
        engine::GameObject* r = m_rightTop.get();
        m_showBtn = r->findChild("showBtn");
        m_showBtnLb = UIUtils::componentAt<UILabel>(r, "showBtn/btnLb");
        m_showTipsp = r->findChild("showBtn/tipsp");
        m_heroRebornBtn = r->findChild("HeroRebornBtn");
        m_heroRebornBtnLb = UIUtils::componentAt<UILabel>(r, "HeroRebornBtn/btnLb");
        m_discountBtn = r->findChild("discountBtn");
        m_discountBtnLb = UIUtils::componentAt<UILabel>(r, "discountBtn/btnLb");
        m_discountTipSp = r->findChild("discountBtn/tipsp");
        m_rideshowBtn = r->findChild("rideshowBtn");
        m_rideshowBtnLb = UIUtils::componentAt<UILabel>(r, "rideshowBtn/btnLb");
        m_rideshowTipsp = r->findChild("rideshowBtn/tipsp");
    }
    m_titleWaiter = root->findChild(WAITER_TITLE);
    if (m_titleWaiter) {
        m_witerLb = UIUtils::componentAt<UILabel>(m_titleWaiter.get(), "Label");
        m_activitySp = m_titleWaiter->findChild("activitySp");
        m_activityLb = UIUtils::componentAt<UILabel>(m_titleWaiter.get(), "activitySp/activityLb");
        m_freeTipSp = m_titleWaiter->findChild("tipsp");
    }
    m_titleHuishou = root->findChild(WAITER_HUISHOU);
    if (m_titleHuishou) {
        m_HuishouLb = UIUtils::componentAt<UILabel>(m_titleHuishou.get(), "Label");
    }
    // The score table node exists only where the layout has a "ScoreTableTip" under the top
    // centre; otherwise m_scoretablenode stays unset.
    if (engine::GameObject* tip = m_topcenter ? m_topcenter->findChild("ScoreTableTip") : nullptr) {
        m_scoretablenode = tip->AddComponent<NewBarWndScoreTableNode>();
        m_scoretablenode->Init();
    }
}

void NewBarWnd::onLoadFin() {
    lookUp();
    // The window's direct children stay hidden while the camera turns to the tavern.
    // onCameraArrived() switches them on again.
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        gameObject()->child(i)->SetActive(false);
    }
    Global::use<GuideManager>().HideCurGuideShow();
    // The camera turn can end after the window has gone, so the callback tests its Ref before it
    // touches the window.
    engine::Ref<NewBarWnd> self(this);
    auto arrived = [self] {
        if (self) {
            self->onCameraArrived();
        }
    };
    if (NewBarHooks::has(&NewBarServices::setShowBuilding)) {
        NewBarHooks::get().setShowBuilding(PUB_CAMERA, arrived);
    } else {
        // The arrival step has to run without the service too: it shows the hidden children and
        // reports the template, and without it trigger() would not get to build.
        LoggerHelper::WarningF("BarWnd: the world manager cannot turn the camera onto the tavern; shown where it is");
        arrived();
    }
}

void NewBarWnd::onCameraArrived() {
    // Activates all direct children, with no memory of which were inactive before onLoadFin(). A
    // child meant to be hidden must be hidden after this point.
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        gameObject()->child(i)->SetActive(true);
    }
    // Comes before the trigger() at the end, which tests templateHasCome().
    templateCame();
    if (engine::Behaviour* camera = worldCamera()) {
        // This is the home pose that flyBack() returns to. It has to be read here, after the turn
        // onto the tavern and before the first flight; read during a flight, it would bring the
        // camera back to some point along the way.
        p_cameraStartPos = camera->transform()->position();
        p_cameraStartRot = camera->transform()->localEulerAngles();
    }
    setText(m_showBtnLb.get(), UIUtils::lanStr("BAR_COLLECT_TITLE"));
    setText(m_rideshowBtnLb.get(), UIUtils::lanStr("RIDE_LANGUAGE_COLLECT_BTN_STR"));
    setText(m_discountBtnLb.get(), UIUtils::lanStr("BAR_DISCOUNT_BTN_STR"));
    setText(m_HuishouLb.get(), UIUtils::lanStr("BAR_SELL_TITLE"));
    setText(m_witerLb.get(), UIUtils::lanStr("BAR_RECUIT_TITLE"));
    setText(m_heroRebornBtnLb.get(), UIUtils::lanStr("HERO_REBORN_ICON_TIPS"));
    setText(m_activityLb.get(), UIUtils::lanStr("COMMON_DISCOUNT_SALE_STR"));
    trigger();
}

void NewBarWnd::completedOpen() {
    NewBarWindow::completedOpen();
    m_iscomplete = true;
    trigger();
}

// Each of the three arrivals calls this, and only the last one passes. For example, after
// setData() and onCameraArrived() m_iscomplete is still false, so completedOpen() starts the
// build. m_built is set before build() so that a call from inside it cannot start a second one.
void NewBarWnd::trigger() {
    if (m_dataInit && templateHasCome() && m_iscomplete && !m_built) {
        m_built = true;
        build();
    }
}

void NewBarWnd::build() {
    // Must come first: it finds the camera points and controllers that onChooseIndex(), at the end
    // of the build, may use at once.
    initHero();
    for (engine::GameObject* title : {m_titleWaiter.get(), m_titleHuishou.get()}) {
        if (title) {
            // Both titles share one handler, which passes on the tapped object; onClickTitle()
            // tells them apart by name. The Ref covers a title destroyed before the tap.
            engine::Ref<engine::GameObject> t(title);
            widget::onClick(title, this, [t](NewBarWnd& w) {
                if (t) {
                    w.onClickTitle(t.get());
                }
            });
        }
    }
    widget::onRelease(m_closeBtnGo.get(), this, [](NewBarWnd& w) { w.onClose(); });
    widget::onClick(m_showBtn.get(), this, [](NewBarWnd& w) { w.onShow(); });
    widget::onClick(m_rideshowBtn.get(), this, [](NewBarWnd& w) { w.onRideShow(); });
    widget::onClick(m_discountBtn.get(), this, [](NewBarWnd& w) { w.onClickDiscount(); });
    widget::onClick(m_heroRebornBtn.get(), this, [](NewBarWnd& w) { w.onHeroReborn(); });
    // The templates go by position: 0 is the title bar made here, 1 is the draw card used in
    // initHero().
    if (m_topcenter && !m_templates.empty() && m_templates[0]) {
        m_titleBar = engine::Instantiate(m_templates[0].get(), m_topcenter.get());
        if (auto* bar = Services<UIFactories>::callOr("title bar", &UIFactories::topTitle,
                                                      static_cast<TopTitleBase*>(nullptr), *m_titleBar)) {
            bar->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
        }
    }
    updateActivityStateChange();
    for (Tip kind : {Tip::NEW_HERO, Tip::NEW_RIDE, Tip::FREE_RECRUIT, Tip::HAVE_DISCOUNT}) {
        updateTipVisible(static_cast<int32_t>(kind));
    }
    // The guide is resumed before the opening choice is made, because a choice that starts a
    // flight hides the current guide display; in the other order the guide could come up during
    // the flight.
    if (m_needresumeguide) {
        Global::use<GuideManager>().resumeGuide();
    }
    // An index outside 1 to 4 does nothing, and the tavern then waits for a tap.
    onChooseIndex(m_index);
}

engine::GameObject* NewBarWnd::building() const {
    return NewBarHooks::callOr("tavern building", &NewBarServices::getBuilding, nullptr, PUB_CAMERA);
}

void NewBarWnd::initHero() {
    // A missing building is logged but does not end the method: the card is still made, and the
    // guide is still moved on at the end.
    engine::GameObject* b = building();
    if (!b) {
        LoggerHelper::ErrorF("BarWnd: no tavern building; no models are placed");
    }
    engine::GameObject* d3 = b ? b->findChild("3DUI") : nullptr;
    p_camera3DUI = d3;
    if (d3) {
        if (auto* camera = d3->GetComponentInChildren<engine::Camera>(true)) {
            // A narrow screen shows the table from further left.
            if (2 * getScreenW() < 3 * getScreenH()) {
                // The test holds for screens narrower than 3:2. At 1024 by 768 it compares 2048
                // with 2304 and shifts the camera; at 1920 by 1080 it compares 3840 with 3240 and
                // leaves it alone.
                engine::Vector3 p = camera->transform()->localPosition();
                p.x += NARROW_SHIFT;
                camera->transform()->setLocalPosition(p);
            }
        }
    }
    // The size is checked before indexing, so a template list with only the title bar gives null
    // and takes the error branch below.
    engine::GameObject* cardTemplate = m_templates.size() > 1 ? m_templates[1].get() : nullptr;
    if (cardTemplate) {
        p_card = engine::Instantiate(cardTemplate, d3);
        p_cardGold = p_card->findChild("jiuguan_zika");
        p_cardNormal = p_card->findChild("jiuguan_lanka");
        // The template goes along as the original because the fresh copy's animator may have no
        // runtime controller, and without one the card's actions would have nothing to play.
        p_cardControl = controllerOf(p_card.get(), cardTemplate);
    } else {
        LoggerHelper::ErrorF("BarWnd: no draw-card template");
    }
    if (b) {
        m_waiter = b->findChild("jiuguan/jiuguanlaobanPrefab");
        setLayer(m_waiter.get(), "Character");
        m_waiterController = controllerOf(m_waiter.get());
        p_cameraWantWaiter = b->findChild("CamePullPointWaiter");
        // Needs the waiter found above: the title is placed from its head position. A missing
        // title or character makes the call do nothing.
        placeTitle(m_titleWaiter.get(), m_waiter.get(), WAITER_HEAD_RAISE, WAITER_TITLE_DROP);
        m_huishou = b->findChild("jiuguan/yingxionghuishouPrefab");
        setLayer(m_huishou.get(), "Character");
        m_huishouController = controllerOf(m_huishou.get());
        // Arabic uses a camera point of its own for this character; the waiter and discount points
        // are the same in every language.
        p_cameraWantHuishou = b->findChild(
            GameLanguageManager::Instance().isArabic() ? "ArabicCamera/CamePullPointHuiShou" : "CamePullPointHuiShou");
        placeTitle(m_titleHuishou.get(), m_huishou.get(), 0.0f, HUISHOU_TITLE_DROP);
        m_cameraWantTeHui = b->findChild("CamePullPointTeHui");
    }
    Global::use<GuideManager>().execuitNextGuide();
}

void NewBarWnd::placeTitle(engine::GameObject* title, engine::GameObject* character, float raise, float drop) {
    engine::GameObject* head = character ? character->findChild("HeadPos") : nullptr;
    if (!title || !head) {
        return;
    }
    // The two offsets work in different spaces. The raise is added in the world before projection,
    // so its size on screen depends on the camera; the drop is taken off afterwards in the title's
    // local units.
    engine::Vector3 w = head->transform()->position();
    w.y += raise;
    const auto ui =
        MainUIHooks::callOr("world to interface", &MainUIServices::worldToUI, std::optional<engine::Vector3>(), w);
    // With no interface position the title stays where the layout put it.
    if (!ui) {
        return;
    }
    engine::Transform* t = title->transform();
    // The position is set first and the local one read back after it, so the drop is measured from
    // the projected point. If that point gives a local y of 120, a drop of 30 leaves the title at
    // 90.
    t->setPosition(*ui);
    engine::Vector3 local = t->localPosition();
    local.y -= drop;
    t->setLocalPosition(local);
}

// Choices 1, 2 and 4 run the same methods as a tap, so they are bound by the same m_statu check
// and do nothing while another pick is under way.
void NewBarWnd::onChooseIndex(int32_t index) {
    switch (index) {
    case 1:
        onClickTitle(m_titleWaiter.get());
        break;
    case 2:
        onClickTitle(m_titleHuishou.get());
        break;
    case 3:
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_SHOW_WND_NAME, {});
        break;
    case 4:
        onClickDiscount();
        break;
    default:
        break;
    }
}

void NewBarWnd::onClickTitle(engine::GameObject* title) {
    // Only one pick at a time: from the tap until the return flight has ended, further taps are
    // ignored. A null title is turned away here too, before m_statu changes, so the window cannot
    // get stuck in a state with no flight to end it.
    if (m_statu != Statu::NULL_ || !title) {
        return;
    }
    // Any title not named WAITER_TITLE counts as the other character.
    const bool waiter = title->name() == WAITER_TITLE;
    m_statu = waiter ? Statu::WAITER : Statu::HUISHOU;
    engine::Ref<NewBarWnd> self(this);
    if (waiter) {
        // The waiter hands over the cards: the card table turns at 0.3 of the waiter's move, comes
        // onto the interface layer at 0.3 of its own and then rests in its idle pose, the sign the
        // recruit window waits for (the stand-in animator follows no transitions of its own).
        if (m_waiterController) {
            // Each step is wrapped in once() because the controller goes on calling a finish past
            // its point; unwrapped, the card's move would be set again on every update. The window
            // and card are looked up afresh in each step, as the window may close between them.
            m_waiterController->setAction("play", once([self] {
                                              NewBarWnd* w = self.get();
                                              ActionController* card = w ? w->p_cardControl.get() : nullptr;
                                              if (!card) {
                                                  return;
                                              }
                                              card->setAction("play", once([self] {
                                                                  NewBarWnd* w2 = self.get();
                                                                  if (!w2 || !w2->p_cardControl) {
                                                                      return;
                                                                  }
                                                                  // onCloseDetailWnd() puts the card back on the
                                                                  // "Default" layer.
                                                                  setLayer(w2->p_card.get(), "UI");
                                                                  // Sets the same action again, now with its finish at
                                                                  // 1.0 in place of 0.3, so the idle pose is asked for
                                                                  // at the end of the card's move.
                                                                  w2->p_cardControl->setAction(
                                                                      "play", once([self] {
                                                                          if (self && self->p_cardControl) {
                                                                              self->p_cardControl->setAction(
                                                                                  "idle_02", nullptr, 1.0f, false,
                                                                                  ActionController::NO_DURATION, 1.0f);
                                                                          }
                                                                      }),
                                                                      1.0f, false, ActionController::NO_DURATION, 1.0f);
                                                              }),
                                                              0.3f, false, ActionController::NO_DURATION, 1.0f);
                                          }),
                                          0.3f, false, ActionController::NO_DURATION, 1.0f);
        }
    } else if (m_huishouController) {
        // No finish is needed here: the recycle window opens on the camera's arrival, whatever
        // point this animation has reached.
        m_huishouController->setAction("play", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
    }
    widget::playSound(SoundDefine::JIUGUANNV);
    setTitleShow(false);
    Global::use<GuideManager>().HideCurGuideShow();
    // The flight and the card's animation run side by side, and openDetail() waits only for the
    // flight. The recruit window may therefore open before the card rests, and does its own
    // waiting for the pose.
    flyTo(waiter ? p_cameraWantWaiter.get() : p_cameraWantHuishou.get(), PULL_TIME, [self] {
        if (self) {
            self->openDetail();
        }
    });
}

void NewBarWnd::openDetail() {
    if (m_statu == Statu::WAITER) {
        // The other character is out of sight while the cards are shown; onCloseDetailWnd() brings
        // it back.
        widget::show(m_huishou.get(), false);
        // The next index is used once, with -1 meaning none. Opened with 2, the first visit to the
        // waiter passes {2} and resets the member, so a second visit in the same window passes an
        // empty list.
        if (m_nextindex != -1) {
            const int32_t next = m_nextindex;
            m_nextindex = -1;
            Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_RECRUIT_WND_NAME, {next});
        } else {
            Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_RECRUIT_WND_NAME, {});
        }
    } else if (m_statu == Statu::HUISHOU) {
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_RECYCLE_WND_NAME, {});
    } else if (m_statu == Statu::TEHUI) {
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_TEHUI_WND_NAME, {});
    }
}

void NewBarWnd::onClickDiscount() {
    if (m_statu != Statu::NULL_) {
        return;
    }
    // Follows the same course as a title tap, but no character or card is animated; the state
    // alone makes openDetail() open the discount window.
    m_statu = Statu::TEHUI;
    widget::playSound(SoundDefine::JIUGUANNV);
    setTitleShow(false);
    Global::use<GuideManager>().HideCurGuideShow();
    engine::Ref<NewBarWnd> self(this);
    flyTo(m_cameraWantTeHui.get(), PULL_TIME, [self] {
        if (self) {
            self->openDetail();
        }
    });
}

void NewBarWnd::flyTo(engine::GameObject* point, float time, std::function<void()> arrived) {
    engine::Behaviour* camera = worldCamera();
    if (!camera || !point) {
        LoggerHelper::WarningF("BarWnd: no world camera or camera point; the camera stays");
        // The callback runs at once when there is nothing to fly with. Skipping it would leave
        // m_statu set and the titles hidden, with no detail window whose closing could undo that.
        arrived();
        return;
    }
    m_flight = StartTween(std::make_shared<CameraTargetMoveTween>(camera, point->transform()->position(),
                                                                  point->transform()->localEulerAngles(), time,
                                                                  std::move(arrived), nullptr));
}

// Undoes what the pick changed, then flies back. m_statu is left set here, so taps made during the
// return flight are still refused.
void NewBarWnd::onCloseDetailWnd() {
    if (m_statu == Statu::HUISHOU) {
        if (m_huishouController) {
            m_huishouController->setAction("back", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
        }
    } else {
        // This branch serves the discount window as well as the waiter. After a discount visit the
        // other character was never hidden and the card never left its layer, so those steps only
        // confirm what is already so.
        if (p_cardControl) {
            p_cardControl->resumeAction();
        }
        setLayer(p_card.get(), "Default");
        widget::show(m_huishou.get(), true);
        if (p_cardControl) {
            p_cardControl->setAction("idle_03", nullptr, 1.0f, false, ActionController::NO_DURATION, 1.0f);
        }
    }
    flyBack();
}

void NewBarWnd::flyBack() {
    engine::Ref<NewBarWnd> self(this);
    // The state is freed and the titles return in the same step, on arrival, so a title that can
    // be seen can also be tapped.
    auto back = [self] {
        if (self) {
            self->m_statu = Statu::NULL_;
            self->setTitleShow(true);
        }
    };
    engine::Behaviour* camera = worldCamera();
    if (!camera) {
        back();
        return;
    }
    m_flight = StartTween(std::make_shared<CameraTargetMoveTween>(camera, p_cameraStartPos, p_cameraStartRot,
                                                                  PULLBACK_TIME, back, nullptr));
}

void NewBarWnd::setTitleShow(bool show) {
    for (engine::GameObject* go :
         {m_titleHuishou.get(), m_titleWaiter.get(), m_topcenter.get(), m_closeform.get(), m_rightTop.get()}) {
        widget::show(go, show);
    }
    // The background collider follows the titles, so it is off during a flight and while a detail
    // window is up.
    setBgCooliderEnbale(show);
}

// Refreshes the one marker named by kind from the current state, so it can be called at any time
// and more than once. A kind not listed here is ignored.
void NewBarWnd::updateTipVisible(int32_t kind) {
    const NewBarManager& m = Global::use<NewBarManager>();
    switch (static_cast<Tip>(kind)) {
    case Tip::FREE_RECRUIT:
        widget::show(m_freeTipSp.get(), m.getIsHaveFreeChance());
        break;
    case Tip::NEW_HERO:
        widget::show(m_showTipsp.get(), m.data().GetIsHaveNewHero());
        break;
    case Tip::HAVE_DISCOUNT:
        widget::show(m_discountTipSp.get(), m.getIsHaveDiscountHero());
        break;
    case Tip::NEW_RIDE:
        widget::show(m_rideshowTipsp.get(), NewBarHooks::callOr("mounts", &NewBarServices::getIsHaveNewRide, false));
        break;
    default:
        break;
    }
}

void NewBarWnd::updateActivityStateChange() {
    const NewBarManager& m = Global::use<NewBarManager>();
    // Any one of the three sources is enough to show the marker; a missing activity hub counts as
    // false.
    const bool show = m.getIsInActivity() || m.data().getIsInFree10DrawActivity() ||
                      NewBarHooks::callOr("activity hub", &NewBarServices::getScoreTableTipsVisible, false);
    engine::GameObject* sp = m_activitySp.get();
    widget::show(sp, show);
    if (!show || !sp) {
        return;
    }
    // The bob starts from where the marker rests, so a refresh during a bob does not lift it.
    if (!m_activityRestSet) {
        // Read only the first time the marker is shown. With a rest y of 40, a refresh that comes
        // while the marker is at 46 still starts the bob from 40.
        m_activityRest = sp->transform()->localPosition();
        m_activityRestSet = true;
    }
    newbar::bob(sp, m_activityRest, 10.0f);
}

void NewBarWnd::onScoreTableDrawStateChange() {
    // A change that comes before the template can be dropped, since build() reads the current
    // state itself.
    if (templateHasCome()) {
        updateActivityStateChange();
    }
}

void NewBarWnd::onClose() {
    StopAllCoroutines();
    // Resetting the Ref along with the destroy lets _OnDestroy() find it empty, so the card is not
    // destroyed a second time.
    if (p_card) {
        engine::Object::Destroy(p_card.get());
        p_card.reset();
    }
    NewBarHooks::call("world manager", &NewBarServices::backToMainCity, false);
    Global::use<UICenterManager>().cameraReturn();
    closeWindow(WndNameDefine::NEWBAR_WND_NAME);
    Global::use<GuideManager>().execuitNextGuide();
}

void NewBarWnd::_OnDestroy() {
    // However the window goes, the draw-card model it made leaves the tavern's table with it.
    if (p_card) {
        // The card was made under the building's "3DUI" object, outside this window's own tree, so
        // destroying the window does not take the card along.
        engine::Object::Destroy(p_card.get());
        p_card.reset();
    }
    NewBarWindow::_OnDestroy();
}

void NewBarWnd::onShow() {
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_SHOW_WND_NAME, {});
    // The titles go, but m_statu stays NULL_ and the camera does not move: this window opens over
    // the tavern view without a flight.
    setTitleShow(false);
}

void NewBarWnd::onRideShow() {
    Global::use<PopWindowManager>().open(WndNameDefine::RIDE_COLLECT_WND_NAME, {});
    setTitleShow(false);
}

void NewBarWnd::onHeroReborn() {
    // Unlike the two methods above, this leaves the titles and buttons showing.
    Global::use<PopWindowManager>().open(WndNameDefine::HERO_REBORN_WND, {});
}

} // namespace kt
