/*
 * Scripts one play-through as a list of named steps, each with a condition to wait for and, where
 * needed, a watcher, a line of report and the player's next action. Conditions look either at the
 * journal of requests that reached the peers or at the scene and dialog now on screen, so both
 * sides of the game are observed. Steps pass findings on through shared values and MainRoadState.
 * After the play, checkMainRoad judges the journal and the stored login data as a whole, using the
 * passport that the login-a step recorded.
 */
#include "road/MainRoad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "Base/LocalStoreManager.h"
#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingKindTable.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "Service/AccountManager.h"
#include "View/Login/MainSettingDialog.h"
#include "View/Login/SceneCreateRole.h"
#include "View/Login/SceneLoading.h"
#include "View/Login/SelectServerDialog.h"
#include "View/Login/ServerSelectItem.h"
#include "Core/Dialog/BaseDialog.h"
#include "road/RoadCity.h"
#include "road/RoadDriver.h"
#include "road/RoadPeers.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/TextField.h"

namespace road {

namespace {

// Bounds for a step to come, generous for a loaded CI machine: a step normally takes well under
// a second, a loading scene about ten (its bar moves on half-second ticks of the frame clock).
constexpr double kStepSeconds = 20;
constexpr double kLoadingSeconds = 60;

// How many requests of the server and name reached the peers so far.
int received(const RoadPeers& peers, const std::string& server, const std::string& name) {
    // The count covers the whole journal and is not reset between steps, so a condition such as ">
    // 0" stays true once the request has come.
    const auto& journal = peers.journal();
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const PeerRequest& request) {
        return request.server == server && request.name == name;
    }));
}

// Seconds from the first to the last request of that name.
double secondsBetween(const RoadPeers& peers, const std::string& server, const std::string& name) {
    // Negative marks "none seen yet". Requests at 41.2 s and 44.3 s give 3.1; a single request, or
    // none, gives 0.
    double first = -1, last = -1;
    for (const PeerRequest& request : peers.journal()) {
        if (request.server != server || request.name != name) continue;
        if (first < 0) first = request.seconds;
        last = request.seconds;
    }
    return first < 0 ? 0 : last - first;
}

// Searches from the newest entry backwards and points at the journal's own entry rather than a
// copy. Null when no such request came, so callers either wait for the request first or test the
// result.
const PeerRequest* lastReceived(const RoadPeers& peers, const std::string& server, const std::string& name) {
    const auto& journal = peers.journal();
    for (auto it = journal.rbegin(); it != journal.rend(); ++it)
        if (it->server == server && it->name == name) return &*it;
    return nullptr;
}

// A bar of -1% in the report means that the loading scene or its bar was not there to read, which
// keeps it apart from a real 0%.
std::string loadingReport() {
    auto* loading = dynamic_cast<SceneLoading*>(ViewController::getInstance()->getCurrentSubScene());
    engine::ui::LoadingBar* bar = loading ? loading->getBar() : nullptr;
    return "sub-scene loading, bar " + std::to_string(bar ? static_cast<int>(std::lround(bar->getPercent())) : -1) +
           "%";
}

// The percent the bar is sent to at each of the scene's half-second ticks.
std::function<void()> loadingWatch(RoadReporter& reporter) {
    // The last value lives behind a shared pointer so that it outlasts this function and is common
    // to every copy of the returned watcher.
    auto last = std::make_shared<int>(-1);
    return [&reporter, last] {
        auto* loading = dynamic_cast<SceneLoading*>(ViewController::getInstance()->getCurrentSubScene());
        // Leaving the loading scene forgets the last value, so a later loading scene reports its
        // first percent even if it equals the old one.
        if (!loading) {
            *last = -1;
            return;
        }
        // Rounded down, so 0.299 is told as 29%. The watcher may look far more often than the bar
        // moves; an unchanged whole percent is not told again.
        const int percent = static_cast<int>(std::floor(100.f * loading->getCurrentLoadPercent()));
        if (percent == *last) return;
        *last = percent;
        reporter.detail("loading", "bar to " + std::to_string(percent) + "%");
    };
}

// Collects the row widgets actually built in the dialog, which is a different thing from the
// dialog's list of servers: the list can be filled before its rows exist.
std::vector<ServerSelectItem*> serverRows(SelectServerDialog* dialog) {
    std::vector<ServerSelectItem*> rows;
    if (dialog) collect<ServerSelectItem>(dialog, rows);
    return rows;
}

std::string serverListReport(SelectServerDialog* dialog) {
    const std::vector<ServerItem>& servers = dialog->getListedServers();
    std::string listed;
    for (const ServerItem& server : servers)
        listed += (listed.empty() ? "" : ", ") + server.name + " (" + server.serverId + ")";
    // rfind with position 0 matches only at the start of the name, so this is a "starts with"
    // test. A server carrying the hidden prefix should not be listed, and the report calls it out
    // if one is.
    const bool testListed = std::any_of(servers.begin(), servers.end(), [](const ServerItem& server) {
        return server.name.rfind(SelectServerDialog::kHiddenNamePrefix, 0) == 0;
    });
    std::vector<ServerSelectItem*> current;
    collect<ServerSelectItem>(dialog->getCurrentServerPanel(), current);
    const std::string currentName = current.empty() ? "none" : current.front()->getServerItem().name;
    return "dialog SelectServerDialog, servers listed: " + listed + (testListed ? " (A TEST SERVER SHOWS)" : "") +
           "; current server: " + currentName;
}

// A point of a picture's trimmed rectangle in world coordinates, (0, 0) its bottom left and
// (1, 1) its top right: where a player's finger lands on what the picture shows.
engine::Point pictureLocation(const engine::Sprite* picture, float u, float v) {
    // Without a picture the point lies just off the screen's bottom left corner, so callers need
    // no null test of their own.
    if (!picture) return engine::Point(-1.f, -1.f);
    // The trimmed rectangle sits at an offset inside the sprite's full frame, so the offset is
    // added before converting. With an offset of 10 and a trimmed width of 80, u = 0.5 gives a
    // local x of 50.
    const engine::Point origin = picture->getOffsetPosition();
    const engine::Size size = picture->getTextureRect().size;
    return picture->convertToWorldSpace(engine::Point(origin.x + u * size.width, origin.y + v * size.height));
}

engine::ui::Button* upgradeButton() {
    return dynamic_cast<engine::ui::Button*>(findNamed(topDialogOf<BuildingFunctionDialog>(), "btn_upgrade"));
}

} // namespace

const char* const kMainRoadPlan =
    "a new player's first start on server A with a new role, a change to server B from the settings, and a "
    "farmland's upgrade through its queue";

// Queues the steps in the order they are to be played. The lambdas run after this function has
// returned: values shared between steps are therefore held by shared pointers captured by value,
// while driver, peers, state and the reporter are captured by reference and must outlive the play.
void addMainRoadSteps(RoadDriver& driver, RoadPeers& peers, MainRoadState& state) {
    RoadReporter& reporter = driver.reporter();
    // Set by the outer-city-b step, and read by the later steps to find the same building by id.
    auto upgraded = std::make_shared<int>(0); // the farmland's building id
    auto lastCountDown = std::make_shared<std::string>();
    auto missOpened = std::make_shared<int>(-1); // what a tap on a transparent pixel opened: -1 not yet tapped
    // Looks the record up afresh at each call instead of keeping a pointer, so the steps see the
    // data as it stands at that moment.
    auto farmland = [upgraded] { return DataManager::getInstance()->getBuilding(*upgraded); };
    auto queued = [upgraded] { return DataManager::getInstance()->getBuildingQueue(*upgraded) != nullptr; };

    // --- First start on server A ---
    driver.add(RoadStep("default-server", kStepSeconds)
                   .when([&peers] { return received(peers, "account", "/server!one.action") > 0; })
                   .tells([] { return "asked the account server for the default server; " + RoadReporter::screen(); }));
    driver.add(RoadStep("version-check-a", kStepSeconds)
                   .when([&peers] { return received(peers, "A", "getServerVersion") > 0; })
                   .tells([] { return "getServerVersion sent to server A; " + RoadReporter::screen(); }));
    driver.add(RoadStep("login-a", kStepSeconds)
                   .when([&peers] { return received(peers, "A", "doLogin") > 0; })
                   .tells([&peers, &state] {
                       // The condition above has already required a doLogin on A, so there is an
                       // entry to dereference. The passport kept here is what login-b and
                       // checkMainRoad compare against.
                       state.passport = lastReceived(peers, "A", "doLogin")->fields["passport"].asString();
                       return std::string("doLogin on server A with a new passport") +
                              (state.passport.empty() ? " (EMPTY)" : "") + "; " + RoadReporter::screen();
                   }));
    driver.add(RoadStep("loading-a", kStepSeconds)
                   .when([] { return subSceneType() == SubSceneTypeLoading; })
                   .tells(loadingReport));
    driver.add(
        RoadStep("create-role", kLoadingSeconds)
            .when([] { return subSceneType() == SubSceneTypeCreateRole; })
            .watching(loadingWatch(reporter))
            .tells([] {
                const auto texts = visibleTexts(ViewController::getInstance()->getCurrentSubScene(), 6);
                return "sub-scene create-role, " + (texts.empty() ? std::string("the form empty") : quoted(texts));
            })
            .then([&driver] {
                // The scene is fetched again when the action runs, because nothing of it existed
                // when the steps were queued.
                auto* scene = dynamic_cast<SceneCreateRole*>(ViewController::getInstance()->getCurrentSubScene());
                if (!scene) return;
                driver.type(scene->getFlagField(), "V");
                driver.type(scene->getPlayerNameField(), "Vera");
                driver.type(scene->getCityNameField(), "Holt");
                // Reads the texts back from the form before confirming, so the log shows what the
                // fields took and not merely what was typed at them.
                driver.reporter().detail("create-role", "typed " + quoted(visibleTexts(scene, 6)));
                driver.tap(scene->getConfirmButton());
            }));
    // Needs both signs: the request alone says nothing about an answer, and a loading scene alone
    // was also seen before the role was made.
    driver.add(
        RoadStep("create-role-reply", kStepSeconds)
            .when([&peers] { return received(peers, "A", "createRole") > 0 && subSceneType() == SubSceneTypeLoading; })
            .tells([] { return "createRole answered; " + loadingReport(); }));
    // Given the longer bound because the whole loading scene runs between the role's creation and
    // the city.
    driver.add(RoadStep("city-a", kLoadingSeconds)
                   .when(cityShowsItsBuildings)
                   .watching(loadingWatch(reporter))
                   .tells([] { return cityReport("A"); })
                   .then([&driver] {
                       MainBottomBar* bar = bottomBar();
                       engine::Node* settings = bar ? findNamed(bar, "btn_btm_setting") : nullptr;
                       // The settings button may lie outside the visible part of the bar, so it is
                       // brought into view before the tap.
                       driver.bringIntoView(settings, true);
                       driver.tap(settings);
                   }));

    // --- Server choice ---
    driver.add(RoadStep("settings", kStepSeconds)
                   .when([] { return topDialogOf<MainSettingDialog>() != nullptr; })
                   .then([&driver] { driver.tap(findNamed(topDialogOf<MainSettingDialog>(), "btn_change_server")); }));
    driver.add(RoadStep("server-list", kStepSeconds)
                   .when([] {
                       // The dialog, its server data and its row widgets can appear at different
                       // moments. Tapping needs the rows and the report needs the data, so the
                       // step waits for all three.
                       auto* dialog = topDialogOf<SelectServerDialog>();
                       return dialog && !dialog->getListedServers().empty() && !serverRows(dialog).empty();
                   })
                   .tells([] { return serverListReport(topDialogOf<SelectServerDialog>()); })
                   .then([&driver, &peers] {
                       // The rows slide in; a tap on a row still moving can miss it.
                       driver.runFor(1.0);
                       // The rows are collected after the wait, not before it, so the loop walks
                       // the widgets present now. B is recognised by its game port, whatever its
                       // displayed name, and the row of the current server is passed over.
                       for (ServerSelectItem* row : serverRows(topDialogOf<SelectServerDialog>()))
                           if (row->getServerItem().port == peers.gamePort("B") && !row->isCurrentServer()) {
                               // Returns straight after the tap, so no row pointer is used once
                               // the tap may have changed the dialog.
                               driver.tap(row);
                               return;
                           }
                   }));
    driver.add(RoadStep("change-server", kStepSeconds)
                   .when([&peers] { return received(peers, "B", "getServerVersion") > 0; })
                   .tells([&peers] {
                       // Changing servers has to drop the old connection as well as open a new
                       // one. A connection still open is written in capitals in the report and
                       // does not stop the road.
                       const bool closed = !peers.game("A")->clientConnected();
                       return std::string(closed ? "server A's connection closed, " : "server A STILL CONNECTED, ") +
                              "getServerVersion sent to server B; " + RoadReporter::screen();
                   }));
    driver.add(RoadStep("login-b", kStepSeconds)
                   .when([&peers] { return received(peers, "B", "doLogin") > 0; })
                   .tells([&peers, &state] {
                       // The same account must carry over to B, so the passport sent now is
                       // compared with the one recorded at login-a.
                       const std::string sent = lastReceived(peers, "B", "doLogin")->fields["passport"].asString();
                       return std::string("doLogin on server B with ") +
                              (sent == state.passport ? "the cached passport" : "ANOTHER passport") + "; " +
                              RoadReporter::screen();
                   }));
    driver.add(RoadStep("loading-b", kStepSeconds)
                   .when([] { return subSceneType() == SubSceneTypeLoading; })
                   .tells(loadingReport));
    // No role step comes between loading-b and this one: the road expects B to lead from loading
    // directly to a city.
    driver.add(RoadStep("city-b", kLoadingSeconds)
                   .when(cityShowsItsBuildings)
                   .watching(loadingWatch(reporter))
                   .tells([] { return cityReport("B"); })
                   .then([&driver] {
                       MainBottomBar* bar = bottomBar();
                       driver.tap(bar ? bar->getSwitchButton() : nullptr);
                   }));
    // Waits for a level 1 farmland on the outer ground, since the upgrade's end is later
    // recognised by level 2.
    driver.add(RoadStep("outer-city-b", kStepSeconds)
                   .when([] { return isOuterGround() && buildingOfKind(BuildingType::Farmland, 1) != nullptr; })
                   .tells([] { return "switched to the outer city: " + cityReport("B"); })
                   .then([&driver, upgraded, missOpened] {
                       // The level 1 search works only before the upgrade, so the id is kept for
                       // the steps that follow. Id 0 stands for "no farmland found".
                       BaseBuilding* building = buildingOfKind(BuildingType::Farmland, 1);
                       *upgraded = building ? building->getBuildingId() : 0;
                       engine::Sprite* picture = building ? building->getBuildingImage() : nullptr;
                       driver.bringIntoView(picture, false);
                       // A transparent corner of the picture, inside its frame's rectangle, opens
                       // nothing; its opaque middle opens the building.
                       driver.finger().tap(pictureLocation(picture, 0.08f, 0.92f));
                       // Gives a dialog half a second to open before deciding that the first tap
                       // opened nothing.
                       driver.runFor(0.5);
                       *missOpened = ViewController::getInstance()->getTopDialog() != nullptr ? 1 : 0;
                       // A dialog here means that the transparent corner reacted. The second tap
                       // is left out, and the value 1 keeps the building-dialog step from being
                       // met.
                       if (*missOpened) return;
                       driver.finger().tap(pictureLocation(picture, 0.5f, 0.5f));
                       driver.runFor(0.15);
                   }));

    // --- A farmland's upgrade through its queue ---
    driver.add(RoadStep("building-dialog", kStepSeconds)
                   .when([missOpened] { return *missOpened == 0 && isReady(upgradeButton()); })
                   .tells([] {
                       return "a tap on a transparent corner of the farmland's picture opened nothing, one on its "
                              "opaque middle opened " + RoadReporter::screen();
                   })
                   .then([&driver] { driver.tap(upgradeButton()); }));
    // The request on its own shows just that the tap worked. The queue in the data and a visible
    // count-down over the building show that the answer was taken in and drawn.
    driver.add(RoadStep("upgrade", kStepSeconds)
                   .when([&peers, upgraded, farmland, queued] {
                       return received(peers, "B", "upgrade") > 0 && farmland() && queued() &&
                              !countDownText(buildingById(*upgraded)).empty();
                   })
                   .tells([upgraded] {
                       const BaseBuilding* building = buildingById(*upgraded);
                       // The hammer is told in the report but is not part of the condition, so its
                       // absence does not hold the step up.
                       const bool hammer = building && building->getHammer() && building->getHammer()->isVisible();
                       return std::string("(\"Building\",\"upgrade\") answered: farmland in the construct state") +
                              (hammer ? " (hammer at work)" : "") + ", count-down " + countDownText(building) + "; " +
                              RoadReporter::screen();
                   }));
    driver.add(
        RoadStep("queue-check", kStepSeconds)
            .when([&peers] { return received(peers, "B", "checkAQueue") >= 1; })
            .watching([&reporter, upgraded, lastCountDown] {
                // The watcher may see the same text many times in a second. Empty and repeated
                // texts are dropped, so each change of the count-down gives one line.
                const std::string text = countDownText(buildingById(*upgraded));
                if (text.empty() || text == *lastCountDown) return;
                *lastCountDown = text;
                reporter.detail("count-down", text);
            })
            .tells([] { return std::string("the count-down ran out: checkAQueue sent; the server answers needTry"); }));
    // The second checkAQueue is not enough by itself: the queue must be gone from the data, the
    // level raised from 1 to 2 and the count-down no longer shown, which together mean that the
    // completed upgrade reached both model and view.
    driver.add(RoadStep("queue-retry", kStepSeconds)
                   .when([&peers, upgraded, farmland, queued] {
                       return received(peers, "B", "checkAQueue") >= 2 && farmland() && !queued() &&
                              farmland()->level == 2 && countDownText(buildingById(*upgraded)).empty();
                   })
                   .tells([&peers, farmland] {
                       char after[48];
                       // Measured from the first to the last checkAQueue, so with exactly two
                       // requests it is the wait before the retry.
                       std::snprintf(after, sizeof after, "%.1f s", secondsBetween(peers, "B", "checkAQueue"));
                       return std::string("checkAQueue retried ") + after +
                              " later completed the queue: farmland back to normal at level " +
                              std::to_string(farmland() ? farmland()->level : -1) + "; " + cityReport("B");
                   }));
}

// Runs every check even after one has failed, so a single play reports all that went wrong; the
// result is true only if none failed.
bool checkMainRoad(RoadReporter& reporter, const RoadPeers& peers, const MainRoadState& state) {
    // Entries read "server name" with a space between. checkAQueue stands twice because the first
    // is answered with needTry and the second completes the queue.
    static const std::vector<std::string> order = {
        "account /server!one.action", "A getServerVersion", "A doLogin", "A createRole",  "account /server!list.action",
        "B getServerVersion",         "B doLogin",          "B upgrade", "B checkAQueue", "B checkAQueue"};
    bool ok = true;
    auto fail = [&](const std::string& what) {
        reporter.failed(what);
        ok = false;
    };
    std::string missing;
    if (peers.receivedInOrder(order, &missing))
        reporter.check("the peers received the road's requests in order: " + peers.journalText());
    else
        fail("request " + missing + " missing or out of order");
    // The order check asks for two of these requests at least in sequence; this one also rejects a
    // third, which would mean a retry too many.
    if (received(peers, "B", "checkAQueue") == 2)
        reporter.check("checkAQueue asked exactly twice");
    else
        fail("checkAQueue was not asked exactly twice");

    // Both logins must be in the journal, a passport must have been recorded, and B's login and
    // the local store must each hold that same value. Any one of these missing fails the check.
    const PeerRequest* first = lastReceived(peers, "A", "doLogin");
    const PeerRequest* second = lastReceived(peers, "B", "doLogin");
    const std::string cached = LocalStoreManager::getInstance()->getSecureString(StoreKey::CACHED_PASSPORT, "");
    if (state.passport.empty() || !first || !second || second->fields["passport"].asString() != state.passport ||
        cached != state.passport)
        fail("the passport made on the first start is not the one cached and sent to B");
    else
        reporter.check("one passport: made on the first start, cached, sent again to B");

    std::string host, serverId;
    int port = 0;
    // Fills the three variables from the stored login. The port alone decides, as it did when
    // picking B's row; the server id serves only the message.
    AccountManager::getInstance()->getLastServerLogined(host, port, serverId);
    if (port == peers.gamePort("B"))
        reporter.check("the last server stored is B (" + serverId + ")");
    else
        fail("the last server stored is " + serverId + " on port " + std::to_string(port) + ", not B");
    return ok;
}

} // namespace road
