/*
 * Runs a table of dialog openings through one shared loop: count, open, close everything, count
 * again. Each closure brings its dialog to the point where it has registered with the event
 * system, and the loop then compares listeners, subscriptions, warning holders and leave counters
 * with their state before the opening. A new dialog needs just a new row in the table.
 */
#include "CityDialog/CityDialogFixture.h"

#include <functional>

#include "View/Dialog/BuildingBoostDialog.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/City/Dialog/ConstructDialog.h"
#include "View/Dialog/DestroyDialog.h"
#include "View/Dialog/LevelDetailDialog.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "common/LeaveCounters.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

using DialogCleanup = CityDialogFixture;

// Every dialog of the building screens, opened with what it registers, then closed: nothing
// may still aim at it.
TEST_F(DialogCleanup, LeavingLeavesNoListenerSubscriptionOrWarning) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"frame",
         [this] {
             BuildingFunctionDialog* frame = BuildingFunctionDialog::create();
             showAndOpen(frame);
             frame->prepareShow(12, true);
         }},
        {"list", [] { ConstructDialog::openForSlot(1, 4, 6, false); }},
        {"wall detail", [] { ConstructDialog::openForSlot(1, 7, 7, true); }},
        {"boost with stop warning",
         [this] {
             BuildingBoostDialog* boost = BuildingBoostDialog::open(*building(13), "Hotel", 1);
             step(40);
             // The handler is called directly, so the stop warning stands on top of the boost
             // dialog and the holder count below has something to see released.
             boost->onButtonClick(dynamic_cast<engine::ui::Button*>(find(boost, "root/img_back/btn_stop")),
                                  engine::ui::TouchEventType::ENDED);
         }},
        {"destroy",
         [this] {
             DestroyDialog* destroy = DestroyDialog::create();
             view()->showDialog(destroy);
             destroy->prepareShow(building(11), "Farmland", 30);
         }},
        {"level detail",
         [this] {
             LevelDetailDialog* detail = LevelDetailDialog::create();
             detail->prepareShow(1, 2, false, false);
             showAndOpen(detail);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Baselines are taken per case, so whatever one case leaves behind is not charged to the
        // next.
        const LeaveCounts before = LeaveCounters::take();
        const std::size_t listeners = listenerCount();
        const std::size_t subscriptions = subscriptionCount();
        c.open();
        step(40);
        // Proves that the case registered something; otherwise the equalities after closing would
        // hold without testing anything. The sum lets either kind of registration count.
        EXPECT_GT(listenerCount() + subscriptionCount(), listeners + subscriptions);
        view()->removeAllDialogs();
        // One more step runs before counting, so work put off to the next frame is done.
        step();
        EXPECT_EQ(listenerCount(), listeners);
        EXPECT_EQ(subscriptionCount(), subscriptions);
        EXPECT_EQ(WarningDialogManager::getInstance()->getHolderCount(), 0u);
        for (const std::string& left : LeaveCounters::differences(before, LeaveCounters::take()))
            ADD_FAILURE() << "left behind: " << left;
    }
}

} // namespace
} // namespace varnhelm::test
