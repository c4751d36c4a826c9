/*
 * Prepares the texts, pictures and hooks the task and target tests share, builds the JSON they
 * feed as server replies, and opens the dialogs. The builders nest: rewards go into tasks, tasks
 * into groups and groups into a list reply, while goals and generated rewards go into a detail
 * reply. Guide signals and toast texts are collected through hooks installed during set-up; a test
 * empties the signals before the step it wants to observe.
 */
#include "Progress/TaskFixture.h"

#include "Service/HandlerHooks.h"
#include "Service/ServiceHooks.h"
#include "View/Progress/TargetDialog.h"
#include "View/Progress/TaskDialog.h"

namespace varnhelm::test {

namespace {
// The tests compare labels, button titles and toasts with these texts, so a change here has to be
// made in the expectations too.
constexpr const char* kStrings = R"({
  "task_txt_title": "Tasks",
  "task_detail_txt_title": "Task",
  "task_complete_group_name": "Finished",
  "task_donate_txt": "Donate",
  "task_prize_btn_prize": "Claim",
  "task_ui_task_empty": "No tasks",
  "toast_message_task_reward_success": "Rewards",
  "target_ui_lbl_have_gift": "Open it",
  "target_ui_lbl_no_gift": "Finish first",
  "target_ui_no_target": "No targets",
  "toast_get_goods_start": "You got ",
  "toast_get_goods_none": "Nothing"
})";

// Joins with commas and puts none in front of the first item. An empty list gives an empty string,
// which the callers' brackets turn into a valid empty array.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}
} // namespace

// The base set-up runs first; strings, pictures and hooks must be in place before a test creates a
// dialog.
void TaskFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    for (const char* picture :
         {"task_ui/task_ui_group_icon_0.png", "task_ui/task_ui_group_icon_1.png", "task_ui/task_ui_group_icon_2.png",
          "task_ui/task_ui_group_icon_3.png", "task_ui/task_ui_group_icon_4.png",
          "task_ui/task_ui_group_icon_complete.png", "task_ui/task_ui_reward_preview_box.png",
          "task_ui/task_ui_reward_preview_gold.png", "task_ui/task_ui_reward_preview_good.png",
          "common_ui/common_icon_valid.png", "common_ui/common_icon_invalid.png",
          "target_ui/target_ui_unfinish_mark.png", "target_ui/target_ui_bright_back.png",
          "target_ui/target_ui_dark_back.png", "target_ui/target_ui_spread_odd.png",
          "target_ui/target_ui_spread_plus.png"})
        addPicture(std::string("TarnholtUI/") + picture, 40, 40);
    // Both hooks capture this and append to the fixture's own lists, in the order of the calls.
    HandlerHooks::guideSignal.install([this](const std::string& signal) { m_signals.push_back(signal); });
    ServiceHooks::toastSink.install([this](int, const std::string& text) { toasts.push_back(text); });
}

// The name goes in without escaping, so a quote or backslash in it would break the JSON. The other
// builders insert their parts in the same way.
std::string TaskFixture::rewardJson(int sort, int type, int count, const std::string& name) {
    return "{\"sort\":" + std::to_string(sort) + ",\"type\":" + std::to_string(type) + ",\"count\":" +
           std::to_string(count) + ",\"name\":\"" + name + "\"}";
}

std::string TaskFixture::taskJson(int tid, int score, int state, const std::vector<std::string>& rewards) {
    return "{\"tid\":" + std::to_string(tid) + ",\"score\":" + std::to_string(score) + ",\"state\":" +
           std::to_string(state) + ",\"name\":\"Task " + std::to_string(tid) + "\",\"summary\":\"Do " +
           std::to_string(tid) + "\",\"rewardList\":[" + joined(rewards) + "]}";
}

// The id and name sit inside "taskGroup", while the tasks are its sibling.
std::string TaskFixture::groupJson(int id, const std::vector<std::string>& tasks) {
    return "{\"taskGroup\":{\"id\":" + std::to_string(id) + ",\"name\":\"Group " + std::to_string(id) +
           "\"},\"taskDetailList\":[" + joined(tasks) + "]}";
}

std::string TaskFixture::groupsJson(const std::vector<std::string>& groups) { return "[" + joined(groups) + "]"; }

// state tells whether the goal is met and reduce whether claiming consumes its goods.
std::string TaskFixture::goalJson(int state, int reduce, int count, int sort, int type) {
    return "{\"state\":" + std::to_string(state) + ",\"reduce\":" + std::to_string(reduce) + ",\"count\":" +
           std::to_string(count) + ",\"sort\":" + std::to_string(sort) + ",\"type\":" + std::to_string(type) +
           ",\"content\":\"Goal\"}";
}

std::string TaskFixture::detailJson(int tid, int group, const std::vector<std::string>& goals, int rewards) {
    std::vector<std::string> list;
    // Generated rewards differ from each other: the third has type 12, count 3 and the name G2.
    for (int i = 0; i < rewards; ++i) list.push_back(rewardJson(2, 10 + i, i + 1, "G" + std::to_string(i)));
    return "{\"taskDetail\":{\"cfgTask\":{\"id\":" + std::to_string(tid) + ",\"group\":" + std::to_string(group) +
           ",\"name\":\"Task " + std::to_string(tid) + "\",\"content\":\"About\",\"todo\":\"Do it\"},\"goalList\":[" +
           joined(goals) + "],\"rewardList\":[" + joined(list) + "]}}";
}

// Stepping 0.6 seconds lets the dialog slide in and send its list request; the list itself has to
// be fed afterwards.
TaskDialog* TaskFixture::openTasks() {
    TaskDialog* dialog = TaskDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog);
    stepFor(0.6);
    return dialog;
}

void TaskFixture::feedTaskList(const std::vector<std::string>& groups) {
    reply("Task", "getTaskInfoList", "{\"taskInfos\":" + groupsJson(groups) + "}");
}

// Unlike the task dialog, this one gets an explicit prepareShow after it is shown.
TargetDialog* TaskFixture::openTargets() {
    TargetDialog* dialog = TargetDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog);
    dialog->prepareShow();
    stepFor(0.6);
    return dialog;
}

// Swapping hands over the signals and leaves the member empty, so the next call returns only what
// came in between.
std::vector<std::string> TaskFixture::takeSignals() {
    std::vector<std::string> taken;
    taken.swap(m_signals);
    return taken;
}

} // namespace varnhelm::test
