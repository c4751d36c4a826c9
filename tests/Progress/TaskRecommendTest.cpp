// The recommended task outside the task dialog: the top bar's strip follows the task rules over
// the stored list, and the launch connects the rules' battle-guide call to the guide.

#include <algorithm>

#include "Base/Hook.h"
#include "Progress/TaskFixture.h"
#include "View/City/Bar/CityTopBar.h"
#include "common/GameFixture.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using TaskRecommendTest = TaskFixture;

TEST_F(TaskRecommendTest, TheTopBarStripShowsTheRecommendedTaskOfTheStore) {
    CityTopBar* bar = addTopBar();
    ASSERT_NE(bar, nullptr);
    engine::ui::Widget* strip = bar->getWidget("btn_task/img_recommend_back");
    ASSERT_NE(strip, nullptr);
    // The login list recommends task 10 of group 1, which is finished: no strip.
    stepFor(1.0);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(bar->getShownRecommendTaskId(), 0);

    feedTaskList({groupJson(1, {taskJson(30, 2, 0), taskJson(31, 8, 0)}), groupJson(4, {taskJson(45, 99, 0)}),
                  groupJson(2, {taskJson(32, 5, 0)})});
    stepFor(1.0);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(bar->getShownRecommendTaskId(), 31) << "the best first task outside the donation group";
    auto* content = dynamic_cast<engine::ui::Text*>(bar->getWidget("btn_task/img_recommend_back/lbl_content"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getPlainText(), "Do 31");
}

class TaskGuideHookTest : public GameFixture {};

TEST_F(TaskGuideHookTest, TheLaunchConnectsTheBattleGuideOfTheRecommendedTask) {
    provideStringFile("Strings/en_us.json", R"({"hello":"Hello"})");
    launch();
    const std::vector<std::string> installed = HookRegistry::installedNames();
    EXPECT_NE(std::find(installed.begin(), installed.end(), "TaskUtil::guideShower"), installed.end());
}

} // namespace
} // namespace varnhelm::test
