/*
 * Plays seeded random moves against the running game and reports what goes wrong or stays behind.
 * A seed's moves are drawn once, then played in three passes; after each pass the game is settled
 * to an empty scene and counted, and the third count is held against the second. During a pass a
 * move is followed by a frame and by checks of the scene, the layout paths and the time spent.
 * Faults gather in one shared list, and a step that leaves the list filled stops the seed. The
 * held finger and the dropped connection carry over from move to move until settling undoes them.
 */
#include "Dialogs/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "CityScene/CitySceneFixture.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Core/Dialog/BaseDialog.h"
#include "Net/NetControlEvent.h"
#include "Util/WorldIds.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/World/WorldGround.h"
#include "World/WorldFixture.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Clock.h"
#include "base/Ref.h"
#include "common/ReplyFeeder.h"
#include "sprites/SpriteFrameCache.h"
#include "support/SceneWalk.h"
#include "support/WidgetInput.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "ui/Widget.h"

namespace varnhelm::test {
namespace {

// The held finger is a second one: taps and drags keep the first.
constexpr int kHeldFinger = 1;
// Longer than any request waits for its answer, so that every listener has timed out.
constexpr double kSettleSeconds = 30;

// Reads one drawn number as a position on a 720 by 1280 screen, row by row: 1000 gives x 280, y 1.
// Numbers past the last row wrap to the first.
engine::Point pointOf(int value) {
    return engine::Point(static_cast<float>(value % 720), static_cast<float>(value / 720 % 1280));
}

// The player's city, a neighbour's and the county, shire, province and capital around them, all
// in the block the ground shows first.
struct WorldCity {
    // Tile coordinates; feedWorld turns them into the city id as y * 1000 + x, so 30, 205 becomes
    // 205030.
    int x;
    int y;
    int type;
    // 501 marks the player's own city and 900 the neighbour's; the four seats around them carry 0.
    int uid;
};
constexpr WorldCity kWorldCities[] = {{30, 205, 0, 501}, {32, 205, 0, 900}, {31, 203, 1, 0},
                                      {33, 203, 2, 0},   {31, 207, 3, 0},   {33, 207, 4, 0}};
// Tiles tapped: the cities and two wild tiles.
constexpr std::pair<int, int> kTappedTiles[] = {{30, 205}, {32, 205}, {31, 203}, {33, 203},
                                                {31, 207}, {33, 207}, {35, 201}, {38, 208}};

// The fallback for a negative form index, and the answer given to requests while the game settles.
const HostileVariant& soundForm() {
    // The logged-in player's own ids, 1 in every other number: an answer as a server gives it.
    static const HostileVariant sound{"sound", HostileForm::Anchored, Json::Value(1), true, 0, "sound"};
    return sound;
}

// Live objects that neither the scene nor an engine cache holds: the scene's nodes and what the
// caches keep for later screens are not left behind.
std::size_t objectsNotHeld(engine::Node* scene) {
    // The result is a count to compare between two settled moments, not an exact number of leaks:
    // objects outside the scene and these two caches stay in it.
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    std::size_t cached = engine::SpriteFrameCache::getInstance()->getSpriteFrameCount() + walkScene(scene).nodes;
    // A cached texture read from a file keeps its decoded image too.
    for (const std::string& key : textures->getAllKeys()) {
        const engine::Texture2D* texture = textures->textureForKey(key);
        cached += texture && texture->getImage() ? 2 : 1;
    }
    const std::size_t live = engine::Ref::liveCount();
    // The counts are unsigned, so a difference below zero would wrap to a huge number; it is held
    // at 0 instead.
    return live > cached ? live - cached : 0;
}

} // namespace

// The long lists are left out and the rest keep their order. The size of this list goes into
// drawing the moves, so adding or removing a form can change what a seed plays.
const std::vector<HostileVariant>& monkeyForms() {
    static const std::vector<HostileVariant> forms = [] {
        std::vector<HostileVariant> kept;
        for (const HostileVariant& v : hostileVariants())
            if (v.form != HostileForm::LongList && v.form != HostileForm::LongListInText) kept.push_back(v);
        return kept;
    }();
    return forms;
}

void MonkeyFixture::SetUp() {
    DialogSweepFixture::SetUp();
    const auto picture = [this](const std::string& name, int width, int height) { addPicture(name, width, height); };
    prepareCityScenes(picture);
    addWorldFrames(picture);
    // Joins the registered dialogs with their rows by class name. A registered class without a row
    // is passed over, so it is not opened by an Open move.
    std::map<std::string, const DialogRow*> rows;
    for (const DialogRow& row : dialogRows()) rows[row.className] = &row;
    for (const DialogRegistry::Entry& entry : DialogRegistry::entries()) {
        auto row = rows.find(entry.className);
        if (row != rows.end()) dialogs.push_back({entry, *row->second});
    }
    // The hooks capture this fixture and reach its sent requests, its feeding and its frames, so
    // the object must not outlive them.
    m_answers = std::make_unique<RequestAnswers>(RequestAnswers::Hooks{
        [this] { return sent->take(); },
        [this](Json::Value reply, const CatalogueReply& which) { feed(std::move(reply), which); },
        [this] { step(); },
        [this](const std::string& text) { fault(text); },
    });
}

void MonkeyFixture::TearDown() {
    // Goes before the base fixture is torn down, because its hooks use what that fixture holds.
    m_answers.reset();
    dialogs.clear();
    DialogSweepFixture::TearDown();
}

const HostileVariant& MonkeyFixture::form(int index) const {
    // A negative index asks for the sound answer; others wrap round the list, so with 10 forms
    // index 23 takes form 3.
    if (index < 0 || monkeyForms().empty()) return soundForm();
    return monkeyForms()[static_cast<std::size_t>(index) % monkeyForms().size()];
}

// Controls are looked for in the top dialog while one is open, so those beneath it are not picked;
// otherwise the whole scene is searched.
engine::Node* MonkeyFixture::target() {
    BaseDialog* top = ViewController::getInstance()->getTopDialog();
    return top ? static_cast<engine::Node*>(top) : scene();
}

void MonkeyFixture::feed(Json::Value reply, const CatalogueReply& which) {
    for (const std::string& text : feedHostile(std::move(reply), which, logs())) fault(text);
}

void MonkeyFixture::enterScene(int citySceneType) {
    BundleData bundle;
    bundle.addInt(kBundleKeyCitySceneType, citySceneType);
    // A scene that cannot be made is recorded as a fault and play goes on to the next frame; the
    // caller sees it in the fault list.
    if (!gameScene()->forceReplaceScene(SubSceneTypeCity, bundle)) fault("the city scene could not be made");
    step();
    if (citySceneType == CitySceneTypeWorld) feedWorld();
}

// The blocks around the player's city with its neighbours on them: the ground asks for them a
// few frames in.
void MonkeyFixture::feedWorld() {
    // These frames let the ground send its requests before the replies arrive.
    step(15);
    Json::Value grids(Json::arrayValue);
    for (int y = 200; y < 210; ++y)
        for (int x = 30; x < 40; ++x) {
            // The block covers x 30 to 39 and y 200 to 209, which takes in the listed cities and
            // the tapped tiles. A tile added to either list outside that range would have no
            // ground here.
            Json::Value grid;
            grid["wid"] = WorldIds::gridId(x, y);
            grid["type"] = 1;
            grid["ownercid"] = 0;
            grid["level"] = 1;
            grid["state"] = 0;
            grids.append(grid);
        }
    Json::Value cities(Json::arrayValue);
    for (const WorldCity& at : kWorldCities) {
        Json::Value city;
        city["cid"] = at.y * 1000 + at.x;
        city["type"] = at.type;
        city["uid"] = at.uid;
        city["unionId"] = 0;
        city["userName"] = "Bob";
        city["flag"] = 3;
        city["cityLevel"] = 3;
        cities.append(city);
    }
    Json::Value blocks;
    blocks["blocks"] = grids;
    reply("World", "getMapRawBlockData", blocks.toStyledString());
    // The city list also travels under the key "blocks", like the ground before it; the two
    // replies differ in their action.
    Json::Value named;
    named["blocks"] = cities;
    reply("World", "getMapGridCityInfo", named.toStyledString());
    step(40);
}

// A point the slot answers, searched around its centre.
void MonkeyFixture::tapSlot(int index) {
    SceneBaseCity* city = SceneBaseCity::getRunning();
    auto* ground = city ? dynamic_cast<CityGround*>(city->getCurrentGround()) : nullptr;
    if (!ground || ground->getBuildSlots().empty()) return;
    // Slots are keyed by a map, so the drawn index is wrapped over the collected keys rather than
    // used as a key itself.
    std::vector<int> keys;
    for (const auto& slot : ground->getBuildSlots()) keys.push_back(slot.first);
    BuildSlot* slot = ground->getBuildSlotByKey(keys[static_cast<std::size_t>(index) % keys.size()]);
    if (!slot) return;
    const engine::Point centre = slot->convertToWorldSpace(engine::Point(0, 0));
    // Tries 21 by 21 points, 12 apart and up to 120 from the centre on either axis, and taps the
    // first that the slot accepts. If none does, the move passes without a tap.
    for (int dy = -120; dy <= 120; dy += 12)
        for (int dx = -120; dx <= 120; dx += 12) {
            const engine::Point at(centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy));
            if (!slot->isTouched(at)) continue;
            tap(at);
            return;
        }
}

void MonkeyFixture::tapTile(int index) {
    SceneBaseCity* city = SceneBaseCity::getRunning();
    auto* ground = city ? dynamic_cast<WorldGround*>(city->getCurrentGround()) : nullptr;
    if (!ground) return;
    // Wraps over the eight tiles: index 10 taps the third, 31, 203.
    const auto& tile = kTappedTiles[static_cast<std::size_t>(index) % std::size(kTappedTiles)];
    // The tile's point is in the ground's mother node, so it is converted through that node to
    // follow wherever the map stands now.
    tap(ground->getMotherNode()->convertToWorldSpace(WorldIds::tileToMotherPoint(tile.first, tile.second) +
                                                     engine::Point(0, WorldIds::kDiamondCentreOffsetY)));
}

// FingerMove and FingerUp are not counted, so a finger already down can still move and lift after
// the last dialog has closed.
bool MonkeyFixture::isTouch(MoveKind kind) {
    switch (kind) {
    case MoveKind::Press:
    case MoveKind::TapControl:
    case MoveKind::Drag:
    case MoveKind::TapPoint:
    case MoveKind::FingerDown:
    case MoveKind::TapSlot:
    case MoveKind::TapTile:
        return true;
    default:
        return false;
    }
}

void MonkeyFixture::playMove(const Move& move) {
    ViewController* view = ViewController::getInstance();
    if (touchesDialogsOnly && isTouch(move.kind) && !view->getTopDialog()) return;
    // Collected anew for the move, since earlier moves may have closed or rebuilt what was on
    // screen. Kinds that need no control skip the search.
    const std::vector<engine::ui::Widget*> controls =
        move.kind == MoveKind::Press || move.kind == MoveKind::TapControl || move.kind == MoveKind::Drag ||
                move.kind == MoveKind::FingerDown
            ? pressableControls(target())
            : std::vector<engine::ui::Widget*>();
    engine::ui::Widget* control = controls.empty() ? nullptr : controls[static_cast<std::size_t>(move.a) % controls.size()];
    const auto frame = [this] { step(); };
    // Printed before the move, while the control surely still stands: a press may close its
    // dialog.
    if (control) std::printf("  at %s\n", controlKey(target(), control).c_str());
    switch (move.kind) {
    case MoveKind::Open: {
        if (dialogs.empty()) return;
        const Pick& pick = dialogs[static_cast<std::size_t>(move.a) % dialogs.size()];
        std::printf("  opens %s\n", pick.entry.className.c_str());
        // As a player's tap opens it: nothing but the view holds it.
        auto opener = subjectOpeners().find(pick.row.className);
        if (opener != subjectOpeners().end()) {
            opener->second(pick.entry);
            return;
        }
        BundleData args;
        if (pick.row.prepare) pick.row.prepare(args);
        view->openDialog(pick.entry.type, args, pick.entry.className.c_str());
        return;
    }
    case MoveKind::Press:
        if (control) pressControl(control, frame);
        return;
    case MoveKind::TapControl:
        if (control) tap(widgetWorldCenter(control));
        return;
    case MoveKind::Drag:
        // The second number sets both the end and the pace: 1003 ends at 283, 1 in 5 + 3 = 8
        // steps.
        drag(control ? widgetWorldCenter(control) : pointOf(move.a), pointOf(move.b), 5 + move.b % 10);
        return;
    case MoveKind::Confirm:
    case MoveKind::Cancel:
        settleConfirmations(nullptr, move.kind == MoveKind::Confirm, frame);
        return;
    case MoveKind::Back:
        back();
        return;
    case MoveKind::TapPoint:
        tap(pointOf(move.a));
        return;
    case MoveKind::FingerDown:
        // A phone sends no second down for a finger already down.
        if (m_fingerDown)
            this->move(pointOf(move.a), kHeldFinger);
        else
            down(control ? widgetWorldCenter(control) : pointOf(move.a), kHeldFinger);
        m_fingerDown = true;
        return;
    case MoveKind::FingerMove:
        if (m_fingerDown) this->move(pointOf(move.a), kHeldFinger);
        return;
    case MoveKind::FingerUp:
        if (m_fingerDown) up(pointOf(move.a), kHeldFinger);
        m_fingerDown = false;
        return;
    case MoveKind::TapSlot:
        tapSlot(move.a);
        return;
    case MoveKind::TapTile:
        tapTile(move.a);
        return;
    case MoveKind::Answer:
        m_answers->answer(form(move.b));
        return;
    case MoveKind::Push: {
        const std::vector<CatalogueReply>& replies = catalogueReplies();
        const CatalogueReply& which = replies[static_cast<std::size_t>(move.a) % replies.size()];
        feed(hostileReply(which, form(move.b), m_salt++), which);
        return;
    }
    case MoveKind::Frames:
        step(1 + move.a % 30);
        return;
    case MoveKind::Seconds:
        stepFor(1 + move.a % 5, 0.1f);
        return;
    case MoveKind::Hour:
    case MoveKind::Day:
        // The clock counts milliseconds, so an hour adds 3,600,000 at once. The single frame after
        // it meets the whole jump, unlike the Seconds move, which steps through its time.
        engine::ManualClock::advance((move.kind == MoveKind::Hour ? int64_t(3600) : int64_t(86400)) * 1000);
        step();
        return;
    case MoveKind::Scene:
        enterScene(CitySceneTypeInner + move.a % 3);
        return;
    case MoveKind::Drop:
        // A second Drop before a Restore does nothing, so the closing event is not raised twice
        // for one connection.
        if (!m_dropped) GameController::getInstance()->pushNetControlEvent(NetControlClosed);
        m_dropped = true;
        return;
    case MoveKind::Restore:
        if (!m_dropped) return;
        // Connecting and connected each get a frame of their own before the login replies are fed
        // again.
        GameController::getInstance()->pushNetControlEvent(NetControlStartConnect);
        step();
        GameController::getInstance()->pushNetControlEvent(NetControlConnected);
        step();
        feedLoginFixture();
        m_dropped = false;
        return;
    }
}

// Brings the game to a state that can be compared between passes. The order matters: finger and
// connection are put right first, then dialogs and scene go, and the counts are taken last.
MonkeyFixture::Held MonkeyFixture::settle() {
    if (m_fingerDown) up(engine::Point(0, 0), kHeldFinger);
    m_fingerDown = false;
    if (m_dropped) playMove({MoveKind::Restore});
    ViewController::getInstance()->removeAllDialogs();
    step();
    // An empty sub-scene: what a city or world scene holds varies with its time, this holds nothing.
    gameScene()->forceReplaceScene(SubSceneTypeLogon);
    // 300 frames of 0.1 s make the 30 seconds. Requests are answered soundly after each frame,
    // including those sent by the answers themselves.
    for (int i = 0; i < static_cast<int>(kSettleSeconds * 10); ++i) {
        step(1, 0.1f);
        m_answers->answer(soundForm());
    }
    // Answers given while settling may have opened dialogs again.
    ViewController::getInstance()->removeAllDialogs();
    step(3);
    sent->take();
    // Objects still waiting in the pool would count as live and look left behind.
    engine::AutoreleasePool::getInstance().clear();
    return {objectsNotHeld(scene()), director()->getActionManager()->actionCount(), LeaveCounters::take()};
}

std::vector<std::string> MonkeyFixture::leftBehind(const Held& before, const Held& after) {
    std::vector<std::string> left;
    if (after.objects > before.objects)
        left.push_back(std::to_string(after.objects - before.objects) +
                       " objects stay alive that the scene no longer holds (" + std::to_string(before.objects) +
                       " -> " + std::to_string(after.objects) + ", running actions " +
                       std::to_string(before.actions) + " -> " + std::to_string(after.actions) + ")");
    // Listeners that stood before the seed may be served and go; only growth is left behind.
    for (const std::string& moved : LeaveCounters::differences(before.counts, after.counts)) {
        // Reads the two numbers out of the text: in "x 3 -> 5" the arrow is found first, then the
        // space before the 3, and 5 > 3 counts as growth.
        const std::size_t arrow = moved.rfind(" -> ");
        const std::size_t from = moved.rfind(' ', arrow - 1);
        if (std::stoul(moved.substr(arrow + 4)) > std::stoul(moved.substr(from + 1, arrow - from - 1)))
            left.push_back("left behind: " + moved);
    }
    return left;
}

// Returns true when the listed steps all ran without a fault. False means a fault or the game's
// end, and the caller tells them apart by whether the fault list is empty.
bool MonkeyFixture::playSteps(const StepList& list, const std::vector<Move>& moves, const char* pass) {
    enterScene(CitySceneTypeInner);
    // Drops the paths looked up while the scene was being made, so the first step is not blamed
    // for them.
    layoutPaths.take();
    // Steps are numbers into the full draw, so a shortened list still names and plays the same
    // moves.
    for (int n : list.steps) {
        const std::string what = "monkey seed " + std::to_string(list.seed) + " step " + std::to_string(n) + pass +
                                 ": " + describe(moves[static_cast<std::size_t>(n)]);
        std::printf("%s\n", what.c_str());
        // Flushed so that the step's line is already out if the move crashes the process.
        std::fflush(stdout);
        const double start = threadSeconds();
        playMove(moves[static_cast<std::size_t>(n)]);
        step();
        // A press that ends the game ends the seed: nothing runs after it.
        if (director()->isEnded()) {
            std::printf("monkey seed %u: the game ended at step %d\n", list.seed, n);
            return false;
        }
        for (const std::string& odd : walkScene(scene()).faults) fault(odd);
        for (const std::string& path : layoutPaths.take()) fault("missing layout path " + path);
        // The time taken covers the move, its frame and the walk over the scene.
        const std::string slow = pressCostFault("the step", threadSeconds() - start);
        if (!slow.empty()) fault(slow);
        if (m_faults.empty()) continue;
        for (std::string& text : m_faults) text = "monkey fault at " + what + ": " + text;
        return false;
    }
    return true;
}

std::vector<std::string> MonkeyFixture::play(const StepList& list) {
    m_faults.clear();
    // Moves are drawn from the start up to the highest step listed: steps 2 and 7 need 8 moves.
    const int count = list.steps.empty() ? 0 : *std::max_element(list.steps.begin(), list.steps.end()) + 1;
    const std::vector<Move> moves = drawMoves(list.seed, count, static_cast<int>(monkeyForms().size()));
    // What the grounds make once and keep for their next visit is made before any count.
    for (int ground : {CitySceneTypeInner, CitySceneTypeOuter, CitySceneTypeWorld}) enterScene(ground);
    settle();
    for (std::string& text : m_faults) text = "monkey fault at the seed's start: " + text;
    // What the first two passes made once and keep (caches, services, a state the first pass
    // left) stays; what the same moves leave once more is left behind.
    Held first;
    for (const char* pass : {"", " again"}) {
        if (!m_faults.empty() || !playSteps(list, moves, pass)) return m_faults;
        // The second pass overwrites the first one's count, so the baseline is taken after the
        // game has played these moves twice.
        first = settle();
        for (std::string& text : m_faults) text = "monkey fault at the seed's end: " + text;
    }
    if (!m_faults.empty() || !playSteps(list, moves, " once more")) return m_faults;
    const Held again = settle();
    for (std::string& text : m_faults) text = "monkey fault at the seed's end: " + text;
    for (const std::string& left : leftBehind(first, again))
        m_faults.push_back("monkey fault at seed " + std::to_string(list.seed) + "'s end: " + left);
    return m_faults;
}

} // namespace varnhelm::test
