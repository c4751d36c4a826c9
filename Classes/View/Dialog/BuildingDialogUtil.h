#pragma once
// What the building dialogs share: the maximum level rule, the all-queues-busy road, the bar
// percentage, the requirement rows of a level, the guide signals by kind and request sending.

#include <initializer_list>
#include <list>
#include <memory>
#include <string>

#include "Model/MemBuilding.h"
#include "View/Widget/THNeedItem.h"
#include "View/Widget/WidgetLookup.h"

class AppMessage;

namespace BuildingDialogUtil {

// The goods that adds a building queue.
constexpr int kBuildingQueueGoodsId = 56;

constexpr int64_t kReplyTimeoutMillis = 20000;
// Below this many seconds left a queue can no longer ask for union help.
constexpr int kUnionHelpMinSeconds = 180;
// The wait of a help button dimmed after asking (View/Widget/ReplyWait).
constexpr const char* kUnionHelpWait = "union_help";

// 10, except kinds 1 to 4, whose maximum follows the city type (1 → 12, 2 → 15, 3 → 18,
// 4 → 20, other → 10).
int maxLevel(int kind, int cityType);
// The same for the shown city.
int maxLevel(int kind);

// The queued building finishing first; on a tie the smaller building id. Null without queues.
const MemBuilding* earliestBuildingQueue();
// When the building queues in use reach the player's limit: opens the boost dialog of the
// queue finishing first and answers true; the caller then sends nothing.
bool openBoostWhenQueuesBusy();

// 100 − remaining × 100 / (originalEnd − start), at least 1; a divisor ≤ 0 gives 100.
float queueBarPercent(long long start, long long end, long long originalEnd, double nowSeconds);
// Seconds of the game clock.
double nowSeconds();

// The requirement rows of a level, in the fixed order food, wood, stone, iron, gold, people,
// each only when its need is above 0, with the city's amounts as owned.
std::list<MemTHNeedItem> requirementItems(const BuildingInfo& next);
// One row per condition of the level, met or not.
std::list<MemTHNeedItem2> conditionItems(const BuildingInfo& next);

// The configured name of a kind ("" when not configured).
std::string kindName(int kind);
std::string kindDescription(int kind);
std::string text(const char* key);
// "|" marks a line break in server texts.
std::string withLineBreaks(std::string text);

// Guide signals by kind; empty for kinds without one.
std::string infoLoadedSignal(int kind);
std::string itemTouchedSignal(int kind);
void triggerGuideSignal(const std::string& name);

void send(std::shared_ptr<AppMessage> request);
// The five slot requests ("upgrade", "upgradeImmediately", "stopUpgrade", "destroy",
// "stopDestroy") for a building of the store.
template <class Request> void sendSlotRequest(const MemBuilding& building) {
    send(std::make_shared<Request>(building.cid, building.x, building.y, building.bid, building.inner));
}
// Asks the union to help the building's running upgrade (1) or destruction (2).
void askUnionHelp(const MemBuilding& building);
// Opens the gold and goods boost of the building's running queue.
void openProgressBoost(const MemBuilding& building);

} // namespace BuildingDialogUtil

class CommonWarningDialog;
class THNeedPanel;

namespace engine {
class Node;
namespace ui {
class Button;
class LoadingBar;
class Text;
class Widget;
}
} // namespace engine

namespace BuildingDialogUtil {

// The widget at the path under root when it is a T; null (and a log line naming the layout)
// otherwise.
engine::ui::Widget* childAt(engine::ui::Widget* root, const std::string& path);
template <class T> T* widgetAt(engine::ui::Widget* root, const std::string& path) {
    return dynamic_cast<T*>(childAt(root, path));
}
// Loads the layout file and adds it to the dialog; null when it cannot be read.
engine::ui::Widget* addLayout(engine::Node* dialog, const std::string& file);
// True when every widget was found; otherwise logs "<owner>: layout <file> lacks its widgets".
bool foundAll(const char* owner, const char* file, std::initializer_list<const void*> widgets);
// Hides the topmost building dialog on the stack (the frame or a dialog derived from it).
void hideBuildingFrame();
// Enabled and shown, or disabled and hidden.
void setActive(engine::ui::Widget* widget, bool active);
using WidgetLookup::setLit;

// The queue's bar percentage and its time left (never below 0).
void showQueueProgress(engine::ui::LoadingBar* bar, engine::ui::Text* timeLabel, const MemBuilding& queued);
// The boost button as "help" or "speed up", with the images of its kind; the textures are
// loaded only when they change.
void showHelpOrSpeedUp(engine::ui::Button* button, engine::ui::Text* label, bool help, const char* helpImage,
                       const char* speedUpImage);
// True when no row of the panel's list is unmet (also when it has none).
bool everyNeedRowMet(const THNeedPanel* panel);
// Shows the warning before calling off a running upgrade or destruction; null when it cannot be
// made. The caller sets its answer.
CommonWarningDialog* openStopWarning(bool upgrading);

} // namespace BuildingDialogUtil
