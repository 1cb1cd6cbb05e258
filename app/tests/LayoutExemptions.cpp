// The one table of the layout check's exemptions (see LayoutExemptions.h): one entry a line, its
// reason first.
#include "app/tests/LayoutExemptions.h"

#include "app/tests/LayoutCheck.h"
#include "defs/WndNameDefine.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kt::testing {
namespace {

using W = WndNameDefine;
using F = LayoutFault;
using exempt::AtNode;
using exempt::InRow;
using exempt::OfKind;
using exempt::OfPair;
using exempt::WholeWindow;

// Where two things meet: what one lies over, covers or takes the taps of.
const std::vector<Lifted> MEETING = {F::ForeignInView, F::TouchArea,     F::FaceUnreached, F::Overlap,
                                     F::PictureOver,   F::CellMarksMeet, F::DrawnOver,     F::TextOver,
                                     F::TextOnPicture};
// Everything the check judges a node by, and showing it.
std::vector<Lifted> everything() {
    // The fault kinds are read from the check's own list, so a kind added there is lifted by these
    // entries without a change here. An entry that should lift only some kinds has to name them
    // itself.
    std::vector<Lifted> out;
    for (const LayoutFaultKind& k : LAYOUT_FAULT_KINDS) {
        out.emplace_back(k.kind);
    }
    // ShowPart is a step of the check and not a fault, so the loop above can't supply it. The
    // other steps this table names, LookAt and FillList, are left out: a node excused from
    // everything here is still looked at, and a list there must still be filled.
    out.emplace_back(LayoutStep::ShowPart);
    return out;
}
// What a background under a whole page is judged by: it spreads under what it holds on purpose.
const std::vector<Lifted> UNDER_THE_PAGE = {
    F::ForeignInView, F::TouchArea, F::FaceUnreached, F::DrawsNothing,  F::Overlap,
    F::PictureOver,   F::DrawnOver, F::TextOver,      F::TextOnPicture, F::OffScreen};

// Strips one "(Clone)" and only at the very end: "Cell(Clone)" gives "Cell", "Cell(Clone)(Clone)"
// gives "Cell(Clone)", and a name without it comes back unchanged. The result is a view into the
// caller's string and must not outlive it.
std::string_view withoutClone(std::string_view name) {
    if (name.ends_with("(Clone)")) {
        name.remove_suffix(std::string_view("(Clone)").size());
    }
    return name;
}
// True for the part itself and for whatever hangs under it, with the match ending on a whole
// segment. For the part "node", the path "node/list" leaves "/list" and passes, while "nodes/list"
// leaves "s/list" and fails. The comparison is literal, so a "(Clone)" in the path must stand in
// the part as well. An empty part matches only an empty path, not every path.
bool below(std::string_view path, std::string_view part) {
    return path == part || (path.starts_with(part) && path.substr(part.size()).starts_with("/"));
}
// Whether a segment of the path names the row and what follows it lies in the part.
bool inRow(std::string_view path, std::string_view row, std::string_view part) {
    // Walks the path one segment at a time. With row "NewChatCell" and part "evaluate", the path
    // "list/NewChatCell(Clone)/evaluate/icon" fails on "list" (0 to 4), then matches on the
    // segment from 5 to 23, because what follows it, "evaluate/icon", lies below "evaluate". When
    // a row name matches but its rest doesn't, the walk goes on, so a row of the same name deeper
    // down still gets its turn.
    for (size_t at = 0; at <= path.size();) {
        // The last segment has no slash after it, so find gives npos and the minimum brings the
        // end back to the path's length.
        const size_t end = std::min(path.find('/', at), path.size());
        // The test for end comes first because the last segment has nothing after it, and taking
        // the rest from one past the length would throw. The clone suffix is dropped from the
        // path's segment only: an entry must give its row without the suffix, but its part exactly
        // as the path spells it.
        if (end < path.size() && withoutClone(path.substr(at, end - at)) == row && below(path.substr(end + 1), part)) {
            return true;
        }
        // After the last segment this lands one past the path's length, which is what ends the
        // loop. An empty path goes round once, matches nothing and leaves the same way.
        at = end + 1;
    }
    return false;
}

// A texture its window fills with a picture of its own (a portrait, a model camera's view, a map,
// a logo) from art the package does not ship: headless it shows nothing where a player sees that
// picture, which is no fault of its layout.
Exemption pictured(std::string_view window, std::string_view node, std::string_view picture) {
    // Only ShowsNothing is lifted, so the texture's place, overlaps and taps are judged like any
    // other node's. Being an AtNode, the entry also covers whatever lies below the texture.
    return {"The window fills this texture with " + std::string(picture) +
                " from art the package does not ship: headless it shows nothing where a player sees that picture.",
            {F::ShowsNothing}, AtNode{std::string(window), std::string(node)}};
}

// Builds the table in three steps: the entries written out in full, those repeated for several
// windows, and the pictured textures. The lookup takes the first entry that holds, so where
// several would answer the same question, their order here decides which reason is given.
std::vector<Exemption> makeTable() {
    // Each entry gives its reason, what it lifts, where it holds and, for some, a text that the
    // fault's account must contain. That last text narrows an entry to one case: the quest
    // window's list is excused its view size only while the account says "it shows 480 x 380", so
    // at another size the fault is reported again. An empty window name in an InRow means any
    // window.
    std::vector<Exemption> table = {
        // ---- whole windows ----
        {"A window class registered under no window name, which no code opens.", {LayoutStep::LookAt},
         WholeWindow{"GoldEgg1Wnd"}},

        // ---- by node ----
        {"A chat message's evaluation anchor: the message cell hides it at every refresh.", everything(),
         InRow{"", "NewChatCell", "evaluate"}},
        {"The battle screen's own copies of the templates it makes its side panel from: the screen keeps them put "
         "away and shows only their copies.",
         everything(), InRow{"", "helperTemplates", "MutilContainer(Clone)"}},
        // A list's empty note is asked for at the list's own path.
        {"The reward window sets its list up for the rewards it is opened with, and the client never opens it with "
         "none: the list is laid through the window's opener, at every count, and its empty state is none a player "
         "meets.",
         {LayoutStep::FillList, F::ShowsNothing},
         AtNode{std::string(W::BOX_REWARD_SUCCESS_WND), "node/contentview/content"}},
        {"The server gift's reward window sets its list up for the rewards it is opened with, and the client never "
         "opens it with none.",
         {LayoutStep::FillList, F::ShowsNothing},
         AtNode{std::string(W::SERVERGIFT_ROB_SUCCESS_WND), "node/contentview/content"}},
        {"The titled reward window sets its list up for the rewards it is opened with, and the client never opens "
         "it with none.",
         {LayoutStep::FillList, F::ShowsNothing},
         AtNode{std::string(W::BOX_REWARD_SUCCESS_WITH_TITLE_WND), "node/contentview/content"}},
        // Lists that list only rows of a kind the shipped tables hold none of: no state a player of
        // this content meets fills them.
        {"The shipped boxes hold no box of the team instances, the only ones it lists.", {LayoutStep::FillList},
         AtNode{std::string(W::ACTIVITY_TEAM_REWARD_WND_NAME), "scroll/content"}},
        {"No shipped item supplies the camp's action or energy, the only items it lists.", {LayoutStep::FillList},
         AtNode{std::string(W::CAMP_SUPPLEMENTENOUGTH_WND), "Node/contentview/content"}},
        {"The shipped charges hold no daily, weekly or monthly pack, the only packs the chest page lists.",
         {LayoutStep::FillList}, AtNode{std::string(W::CHARGE_WND_NAME), "chestForm/content"}, "tab tabForm/btn2"},
        {"The shipped heroes hold no six-star hero for the exchange, and the shipped items no hero card or choice "
         "box, whose choices it lists.",
         {LayoutStep::FillList}, AtNode{std::string(W::ITEM_CHOOSE_WND), "scroll/content"}},
        {"No shipped hero has the shipped mount's stars, the only heroes a mount may eat.", {LayoutStep::FillList},
         AtNode{std::string(W::RIDE_CHOOSE_WND_NAME), "contentview/content"}},
        {"The outposts of the shipped fields show no drops.", {LayoutStep::FillList},
         AtNode{std::string(W::MUTILPLAYER_INSTANCE_SHOW_WND_NAME), "dropView/content"}},
        {"The fate cards are models of the scene, which show where their tap areas are laid.", {F::DrawsNothing},
         AtNode{std::string(W::DUNGEON_FATE_WND_NAME), "choose/card1"}},
        {"The fate cards are models of the scene, which show where their tap areas are laid.", {F::DrawsNothing},
         AtNode{std::string(W::DUNGEON_FATE_WND_NAME), "choose/card2"}},
        {"The fate cards are models of the scene, which show where their tap areas are laid.", {F::DrawsNothing},
         AtNode{std::string(W::DUNGEON_FATE_WND_NAME), "choose/card3"}},
        {"The role creation's lord, a model of the scene, turns under a drag of this area, and shows where it is "
         "laid.",
         {F::DrawsNothing}, AtNode{std::string(W::CREATE_ROLE), "Bottom/touchArea"}},
        {"The throne's holder stands in the king's scene where its tap area lies, and shows where it is laid.",
         {F::DrawsNothing}, AtNode{std::string(W::LEAGUEWAR_KINGUI_WND), "kingstand"}},
        {"The like button shows only for a server gift, and the window then moves it past the end of the giver's "
         "line: where the layout leaves it, no player sees it.",
         {LayoutStep::ShowPart}, AtNode{std::string(W::BOX_REWARD_SUCCESS_WND), "node/toppanel/evaluatepos"}},
        {"The college's purchase strip shows the newest purchases and stands at its last line; the full feed, a tap "
         "away, shows the older ones.",
         {F::ListEnd}, AtNode{std::string(W::BLACKMARKET_COLLEGESHOP_WND), "left/smallform/list/content"}},
        {"The rank's change keeps four blanks after its opening bracket for the arrow, which the window stands in "
         "them: the arrow lies over no character of it.",
         {F::TextOnPicture}, AtNode{std::string(W::ARENA_BREAK_WND_NAME), "changeLb"}},
        {"The window keeps its card template hidden and shows the button's glow and dot on the cards it copies "
         "from it.",
         {LayoutStep::ShowPart}, AtNode{std::string(W::ACTIVITY_CARD_WND_NAME), "cardCell"}},
        {"The window keeps its ring cell template hidden and shows the highlight on the cells it copies from it "
         "at the ring's places.",
         {LayoutStep::ShowPart}, AtNode{std::string(W::SCORETABLEWND_WND_NAME), "left/ring/rewardcell"}},
        {"The quest window's dispatch tabs list under a view 64 shorter than the other tabs' (the layout's, which "
         "the window opens with): a shorter list of the same rows on the same background.",
         {F::ViewSize}, AtNode{std::string(W::GUILD_TASK_WND_NAME), "left/listpanel/content"}, "it shows 480 x 380"},
        {"The bounty detail of a task not under way has its action row under it, and its view stops short of the row "
         "(the layout's view, which the window opens with, is an ongoing bounty's, which has none).",
         {F::ViewSize}, AtNode{std::string(W::GUILDDISSUASION_WND_NAME), "right/info/scroll/content"},
         "it shows 520 x 350"},
        {"The college's purchase strip keeps its older lines before its start on purpose.", {F::RowOutside},
         AtNode{std::string(W::BLACKMARKET_COLLEGESHOP_WND), "left/smallform/list/content"}, "past the view's start"},
        {"The gathering's slot list grows from the size its layout gives it by the state it shows: 94 taller "
         "where another's gathering shows no purchase area and 60 shorter under the king city's purchase area, "
         "its background with it.",
         {F::ViewSize}, AtNode{std::string(W::LEAGUEWAR_CHECKSINGLETEAM_WND), "contentview/content"}},
        {"The building detail window lists its rows from the template of its building's kind and puts that one "
         "away; the templates of the other kinds wait beside it, and nobody shows them.",
         {LayoutStep::ShowPart}, AtNode{std::string(W::BUILDING_DETAIL_WND), "cellNodeGo"}},
        {"The construction list's idle row hides its action button: only a queue's row shows one, with its caption "
         "or its icon.",
         {LayoutStep::ShowPart},
         AtNode{std::string(W::MAIN_UI), "TopLeft/Construct/constructemptypos/freecell/actionBtn"}},
        {"The speed-up list's free button shows its lock until the queue may finish free and its caption once it "
         "may, never both.",
         {F::TextOnPicture},
         InRow{std::string(W::CONSTRUCT_SPEEDUP_WND_NAME), "speedupcell", "freetime/freeBtn/freeLb"},
         "freetime/freeBtn/lucksp"},
        {"The technology window shows its empty queue's note only while no research runs, and the research's bar "
         "only while one does.",
         {F::TextOnPicture}, AtNode{std::string(W::TECHBUILDINGWND_WND_NAME), "emptyqueue/tipsLb"},
         "queue/Constructqueue(Clone)"},
        {"The lord's level plate is sized by the window to the level it holds: it is the level's ground, not an icon "
         "the number hides.",
         {F::TextOnPicture}, AtNode{std::string(W::LORDINFOWND_WND_NAME), "rolebgsp/roleiconbg/levelLb"},
         "rolebgsp/roleiconbg/levelLbBgSp"},

        // ---- by what a node is ----
        {"The window's box that takes the taps around the window spreads under the whole window.", UNDER_THE_PAGE,
         OfKind{[](const LayoutLook* look, const engine::GameObject& g, const ScreenRect&) {
             // Compares addresses, so only the collider's own object is lifted and not its
             // children. The look, and the window it holds, may each be null, and then the entry
             // doesn't apply.
             return look && look->wnd() && look->wnd()->bgCollider.get() == &g;
         }}},
        {"A backdrop over the whole screen lies under everything on it.", UNDER_THE_PAGE,
         OfKind{[](const LayoutLook*, const engine::GameObject&, const ScreenRect& at) {
             // Goes by the rectangle alone, so any node that covers the screen counts as a
             // backdrop, whatever components it carries.
             return LayoutLook::coversScreen(at);
         }}},
        {"A touch area over a scene (the map, the city) takes what lands on nothing else; a control it covers is "
         "found by the hit test on that control's face.",
         UNDER_THE_PAGE, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // QVDragScrollView is a BaseTouchArea too and has to be taken out by the cast.
             // Without that, a scroll view's drag area would get the whole wide set of lifts meant
             // for a map or a city.
             const auto* area = g.findComponent<BaseTouchArea>();
             return area && !dynamic_cast<const QVDragScrollView*>(area);
         }}},
        {"A surface beside a scroll view that hands its drags to that view (the map under its buttons) is the "
         "background of what the view shows.",
         UNDER_THE_PAGE, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // The surface must point to a view and lie outside it. A drag surface held by the
             // view itself, such as one on a row, doesn't pass, so it is still judged against its
             // neighbours.
             const auto* surface = g.findComponent<engine::ui::UIDragScrollView>();
             return surface && surface->scrollView() && !holds(surface->scrollView()->gameObject(), &g);
         }}},
        {"A list's touch area lies under its own rows: it takes the drags that start between them, and a row there "
         "takes its own taps.",
         {F::TouchArea, F::FaceUnreached, F::DrawsNothing, F::Overlap, F::PictureOver, F::DrawnOver, F::TextOver},
         OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // A narrower set than for a page's background: ForeignInView, TextOnPicture and
             // OffScreen are not lifted, so a list's touch area that leaves the screen is still
             // reported.
             return LayoutLook::touchWidget(g);
         }}},
        {"A bare touch area that turns a model (a press and a drag bound to it) has the model, drawn by the model's "
         "own camera, for its picture.",
         {F::DrawsNothing}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // Lifts only the missing picture. What other things lie over such an area is the
             // business of the next entry, whose test is a wider one.
             return LayoutLook::turnsModel(g);
         }}},
        {"A touch area that turns a model lies over the stage the model stands on: what the page lays over the "
         "stage (the model's name, its stars, its kind) lies beside the model, and a drag there still turns it.",
         {F::PictureOver}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // Both handlers must be bound, as a press alone makes it a button and not something
             // to turn. Besides the areas known to turn a model, a texture with both handlers on
             // the same object passes, which the entry above doesn't accept by that alone.
             const auto* l = g.findComponent<engine::ui::UIEventListener>();
             return l && l->onPress && l->onDrag &&
                    (LayoutLook::turnsModel(g) || g.findComponent<engine::ui::UITexture>());
         }}},
        {"A scene's touch area, a scroll view, a drag surface and a texture show what they take taps on by what "
         "they move or show, not by a picture of their own.",
         {F::DrawsNothing}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // Any one of the four components is enough. Unlike the entry for scenes, this one
             // keeps QVDragScrollView in, since the only thing lifted is having no picture.
             return g.findComponent<BaseTouchArea>() || g.findComponent<engine::ui::UIScrollView>() ||
                    g.findComponent<engine::ui::UIDragScrollView>() || g.findComponent<engine::ui::UITexture>();
         }}},
        {"A part shown for the look may be bound only when its window shows it.", {F::DeadControl},
         OfKind{[](const LayoutLook* look, const engine::GameObject& g, const ScreenRect&) {
             // Only a look knows which parts it switched on itself, so a question asked without
             // one gets no excuse here and an unbound control counts as a fault.
             return look && look->shownForTheLook(g);
         }}},
        {"Scroll bars that only show where their lines stand: a tap on the mini chat opens the chat, and the "
         "announcements scroll by their text.",
         {F::NoCollider}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             return ScreenCheck::showOnlyBar(g);
         }}},
        {"A row template beside the view of a list its panel has not set up yet: the list copies it once it is set "
         "up, and nobody shows the template itself.",
         {LayoutStep::ShowPart}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             return rowTemplateBesideView(g);
         }}},
        {"A part under a side its page has faded out shows nothing; the page shows it once the side is back.",
         {LayoutStep::ShowPart}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             return underFadedSide(g);
         }}},

        {"A window's own backdrop takes the taps beside the window, under all of it; a scroll bar that only shows "
         "where its lines stand takes none of its own.",
         {F::FaceUnreached}, OfKind{[](const LayoutLook*, const engine::GameObject& g, const ScreenRect&) {
             // Asks with no second node, for a face judged on its own. The last entry of this list
             // puts the same question about a pair, but a pair entry can't answer when the
             // question names no second node, so both are needed.
             return ScreenCheck::coveredOnPurpose(g, nullptr);
         }}},

        // ---- by how two nodes stand (the node judged, then what it meets) ----
        {"A layer of its own the page shows over itself (a choice, a form on its own panel) covers what lies under "
         "it on purpose while it shows.",
         MEETING,
         OfPair{[](const LayoutLook& look, const engine::GameObject& a, const ScreenRect& ra,
                   const engine::GameObject& b, const ScreenRect& rb) { return look.onOwnLayer(a, ra, b, rb); }}},
        {"A part of the page shown where the page had put it away, over a list's view, is what the page shows in "
         "the list's stead (its empty form, a panel of another tab).",
         MEETING,
         OfPair{[](const LayoutLook& look, const engine::GameObject& a, const ScreenRect&, const engine::GameObject& b,
                   const ScreenRect&) { return look.inListsStead(a, b); }}},
        {"What a node switched on for a shown part holds shows as the page left it when it put the node away: the "
         "state where the page shows the node judges it.",
         MEETING,
         OfPair{[](const LayoutLook& look, const engine::GameObject& a, const ScreenRect&, const engine::GameObject& b,
                   const ScreenRect&) { return look.switchedOnTogether(a, b); }}},
        {"A shown part of a row and the rest of its row are the row's alternatives, not a state of it.", MEETING,
         OfPair{[](const LayoutLook& look, const engine::GameObject& a, const ScreenRect&, const engine::GameObject& b,
                   const ScreenRect&) { return look.rowAlternatives(a, b); }}},
        {"A part shown for the look on the very place of one of its siblings is the sibling's second state.",
         {F::FaceUnreached, F::Overlap, F::PictureOver, F::CellMarksMeet, F::TextOver, F::TextOnPicture},
         OfPair{[](const LayoutLook& look, const engine::GameObject& a, const ScreenRect& ra,
                   const engine::GameObject& b, const ScreenRect& rb) { return look.swappedPair(a, ra, b, rb); }}},
        {"A window's background box, a list's touch area under its rows and the mini chat's background under its "
         "lines lie under what they hold on purpose: a tap on what lies over them is that thing's, and a tap on the "
         "mini chat's background opens the chat as one on its lines does.",
         {F::FaceUnreached, F::Overlap},
         OfPair{[](const LayoutLook&, const engine::GameObject& a, const ScreenRect&, const engine::GameObject& b,
                   const ScreenRect&) { return ScreenCheck::coveredOnPurpose(a, &b); }}},
    };
    // One entry for each window, alike but for the name. The row is given as "BaseRoleCell", which
    // also finds its copies: "list/BaseRoleCell(Clone)/rolenameLb" matches, wherever in the window
    // the head stands.
    for (const std::string_view window :
         {W::HEROEXCHANGE_WND_NAME, W::HERO_TRANSFER_WND, W::HERO_UNPACK_WND, W::ITEM_TRANSFER_CARD_WND}) {
        table.push_back({"The heroes' heads in this window show no name: the window turns it off before it gives the "
                         "head its hero.",
                         everything(), InRow{std::string(window), "BaseRoleCell", "rolenameLb"}});
    }
    // These windows are excused a different label of the same head, "nameLb" and not "rolenameLb".
    // A window that leaves both off would need an entry in each loop.
    for (const std::string_view window :
         {W::ARENA_RECORD_WND_NAME, W::FRIEND_WND_NAME, W::FIELD_RESULT_WND, W::GOLDEGG_RANK_WND_NAME,
          W::GEM_ROB_NAME}) {
        table.push_back({"A head shows its name only where its owner asks for it: this window's rows leave it off and "
                         "name the role on a line of their own.",
                         everything(), InRow{std::string(window), "BaseRoleCell", "nameLb"}});
    }
    // ---- pictures the windows fill from art the package does not ship ----
    for (const auto& [window, node, picture] : std::initializer_list<std::array<std::string_view, 3>>{
             {"ActivityAccTenDrawWnd", "roleTexture", "the hero on offer"},
             {"ActivityRecomendWnd", "logtexture", "the offer's logo"},
             {"MonthActivityWnd", "heroform/roleTexture", "the hero on offer"},
             {"CampInfoWnd", "node/maptexture", "the camp's map"},
             {"ChangeRoleGenderWnd", "content/left/roletexture", "the lord of one gender"},
             {"ChangeRoleGenderWnd", "content/right/roletexture", "the lord of the other"},
             {"DunGeonLevelWnd", "modelTexture", "the level's boss"},
             {"EmBattleWnd", "content/emRole/roleTextureNode/roletexture", "the line-up's heroes"},
             {"ExChangeRewardWnd", "modelView", "the reward's hero"},
             {"FieldRewardWnd", "modelView", "the reward's hero"},
             {"MutilPlayerJoinWnd", "modelView", "the instance's boss"},
             {"MutilPlayerInstanceWnd", "Left/rolemodel", "the team's heroes"},
             {"GuideWnd", "wordnode/Container/leftnode/leftroletexture", "the guide's speaker"},
             {"GuildBossInfoWnd", "modelTex", "the boss"},
             {"LoginBg", "logotexture", "the game's logo"},
             {"LimitPacketWnd", "gridview/gridwd/LimitPacketCell(Clone)/node/rolepanel/roletexture", "the pack's hero"},
             {"NewLimitChargeWnd", "list/content/ChargeCell(Clone)/roletexture", "the offer's hero"},
             {"RideWnd", "Left/roleInfo/rolemodel", "the mount"},
             {"RoleWnd", "Left/roleInfo/rolemodel", "the hero"},
             {"RobMineWnd", "node/modelnode/modeltexture", "the mine's keeper"},
         }) {
        // These become AtNode entries, whose paths are compared as written from the window's root.
        // That is why the rows that point into a list's cell spell out "(Clone)", and why moving a
        // texture in its layout means changing its path here.
        table.push_back(pictured(window, node, picture));
    }
    return table;
}

} // namespace

// The table is built on the first call and never changes afterwards. The index below and the
// lookup's callers hold pointers to its entries, so it must stay one fixed vector for the whole
// run: returning a copy or adding entries later would leave those pointers dangling.
const std::vector<Exemption>& layoutExemptions() {
    static const std::vector<Exemption> table = makeTable();
    return table;
}

// Gives the name and reason of every whole-window entry, in table order. It doesn't look at what
// the entry lifts, so a whole-window entry that lifted only one kind of fault would be listed here
// as well.
std::vector<std::pair<std::string, std::string>> windowsLeftOut() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Exemption& e : layoutExemptions()) {
        // The other ways of saying where an entry holds give null here and are passed over, even
        // if they name a window.
        if (const auto* w = std::get_if<WholeWindow>(&e.where)) {
            out.emplace_back(w->window, e.reason);
        }
    }
    return out;
}

namespace {
// The entries by what they lift, so that a question goes through those that may answer it.
constexpr size_t KINDS_OF_LIFTED = 64;
// Gives each liftable thing a slot of its own: the variant's alternative picks a block of 64 and
// the enum's value the place in it. Value 3 of the first alternative is slot 3, and of the second
// 64 + 3 = 67, so a fault and a step with the same number stay apart. This holds while each enum's
// values are below 64: 64 would wrap round to slot 0 and share its entries, and the lookup doesn't
// check the kind again.
size_t slotOf(const Lifted& what) {
    return what.index() * KINDS_OF_LIFTED +
           std::visit([](auto v) { return static_cast<size_t>(v); }, what) % KINDS_OF_LIFTED;
}
const std::vector<const Exemption*>& entriesLifting(const Lifted& what) {
    // Built once, on the first question, and made of pointers into the fixed table.
    static const std::vector<std::vector<const Exemption*>> bySlot = [] {
        // Two blocks, one for each alternative a Lifted can hold. A third alternative would need a
        // third block, or its slots would run past the end.
        std::vector<std::vector<const Exemption*>> out(2 * KINDS_OF_LIFTED);
        for (const Exemption& e : layoutExemptions()) {
            // An entry goes into one slot for each thing it lifts, so one that lifts MEETING
            // stands in nine. As the outer loop follows the table, each slot keeps the table's
            // order, which the lookup relies on for its first match.
            for (const Lifted& l : e.lifts) {
                out[slotOf(l)].push_back(&e);
            }
        }
        return out;
    }();
    // A slot no entry lifts holds an empty list, so a question about it ends at once with no
    // exemption.
    return bySlot[slotOf(what)];
}
} // namespace

// Finds the first entry that lifts the thing asked about and holds at the place asked about, or
// null when the fault stands. The entry returned belongs to the table, so the caller may keep the
// pointer but doesn't own it.
const Exemption* exemptionFor(const ExemptionAsk& ask) {
    for (const Exemption* entry : entriesLifting(ask.what)) {
        const Exemption& e = *entry;
        // The condition is a plain search for the text within the account, and an entry without
        // one passes straight on. The account's wording is therefore part of the match: rephrasing
        // it where the check writes it would silently stop these entries from applying.
        if (!e.onlyWhen.empty() && ask.account.find(e.onlyWhen) == std::string_view::npos) {
            continue;
        }
        // The branches are chosen at compile time because each kind of place has members the
        // others lack, and an ordinary if would not compile.
        const bool holdsHere = std::visit(
            [&](const auto& where) {
                using T = std::decay_t<decltype(where)>;
                if constexpr (std::is_same_v<T, WholeWindow>) {
                    // An empty name is no wildcard here, unlike in the two branches below: a
                    // whole-window entry must name its window.
                    return where.window == ask.window;
                } else if constexpr (std::is_same_v<T, AtNode>) {
                    // The node named and its whole subtree are covered, so an entry for a list's
                    // content also answers for the rows in it.
                    return (where.window.empty() || where.window == ask.window) && below(ask.node, where.node);
                } else if constexpr (std::is_same_v<T, InRow>) {
                    return (where.window.empty() || where.window == ask.window) &&
                           inRow(ask.node, where.row, where.part);
                } else if constexpr (std::is_same_v<T, OfKind>) {
                    // The look is handed on as it is, null included, so a test that uses it has to
                    // check it first. The node is needed, and a question without one doesn't
                    // match.
                    return ask.a && where.is(ask.look, *ask.a, ask.ra);
                } else {
                    // What is left are the pair entries, whose tests take references, so the look
                    // and both nodes must be there before any is called. The pair is tried only in
                    // the order given: the node judged comes first, and a caller who swaps the two
                    // may get a different answer.
                    return ask.look && ask.a && ask.b && where.are(*ask.look, *ask.a, ask.ra, *ask.b, ask.rb);
                }
            },
            e.where);
        if (holdsHere) {
            return &e;
        }
    }
    // No entry holds, so nothing excuses the fault or the step.
    return nullptr;
}

} // namespace kt::testing
