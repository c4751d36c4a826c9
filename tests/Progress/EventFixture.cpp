/*
 * Builds what the event tests share: screen strings and pictures, event data as JSON text for
 * replies or as filled records for direct calls, and the steps that open a list or detail dialog.
 * The base fixture is set up first, then strings and pictures are added before a test creates a
 * dialog. Event times are taken from second(), so they stay relative to the clock that the tests
 * step. A test opens a dialog, which sends its request, and then answers with feedList() or a
 * reply of its own.
 */
#include "Progress/EventFixture.h"

#include <cmath>

#include "Core/ViewController.h"
#include "View/Progress/EventBaseDetailDialog.h"
#include "View/Progress/EventDialog.h"

namespace varnhelm::test {

namespace {
constexpr const char* kStrings = R"({
  "union_info_txt_position": ["Member", "Leader", "Vice", "Elder", "Officer"],
  "event_ui_title": "Events",
  "event_ui_event_time_title": "Starts in",
  "event_ui_event_in_progress": "Ends in",
  "event_ui_event_ended": "Ended",
  "event_ui_reward_rank_title_single": "Rank <0>",
  "event_ui_reward_rank_title_range": "Ranks <0> to <1>",
  "event_ui_reward_list_title": "Rewards",
  "event_ui_kill_des": "Kill to climb",
  "event_ui_kill_my_rank": "My rank",
  "event_ui_kill_my_score_title": "My kills",
  "event_ui_kill_union_score_title": "Union kills",
  "event_ui_new_king_des": "Grow fast",
  "event_ui_new_my_rank": "My place",
  "event_ui_gift_title_cost": "Gold spent",
  "event_ui_gift_my_consume_title": "I spent",
  "event_ui_kingdom_reward_score_title": "Points",
  "event_ui_kingdom_road_my_point_title": "My points"
})";
} // namespace

void EventFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    for (const char* picture : {"TarnholtUI/event_ui/event_ui_detail_gift_blank.png",
                                "TarnholtUI/event_ui/event_ui_score_icon_gold.png",
                                "TarnholtUI/event_ui/event_ui_score_icon_kill.png",
                                "TarnholtUI/event_ui/event_ui_score_icon_score.png",
                                "TarnholtUI/common_ui/common_ui_tab_secondary_two.png",
                                "TarnholtUI/common_ui/common_ui_tab_secondary_two_on.png"})
        addPicture(picture, 168, 168);
}

// The fraction is dropped: at 100.9 this gives 100, so an event built to end at second() may
// already be a fraction of a second past its end.
long long EventFixture::second() { return static_cast<long long>(std::floor(now())); }

std::string EventFixture::eventJson(int id, int type, long long start, long long end) {
    return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) + ",\"starttime\":" +
           std::to_string(start) + ",\"endtime\":" + std::to_string(end) + ",\"eventName\":\"Event " +
           std::to_string(id) + "\",\"description\":\"About " + std::to_string(id) +
           "\",\"rules\":\"<font>Rules</font>\"}";
}

// The id is derived from the type, type 3 giving id 30, so two records of one type share an id.
// Use eventJson() where ids must differ.
MemEventItem EventFixture::event(int type, long long start, long long end) {
    MemEventItem item;
    item.id = type * 10;
    item.type = type;
    item.starttime = static_cast<int>(start);
    item.endtime = static_cast<int>(end);
    item.eventName = "Event " + std::to_string(type);
    item.rules = "Rules";
    return item;
}

MemEventItem EventFixture::running(int type) { return event(type, second() - 60, second() + 3600); }

std::string EventFixture::goodsJson(int n) {
    std::string out = "[";
    // Must stay in step with goods(): for n = 2 both give gid 10 with count 1 and gid 11 with
    // count 2. For n = 0 the text is "[]".
    for (int i = 0; i < n; ++i) {
        if (i) out += ",";
        out += "{\"gid\":" + std::to_string(10 + i) + ",\"count\":" + std::to_string(i + 1) + "}";
    }
    return out + "]";
}

std::vector<MemEventGoodInfoItem> EventFixture::goods(int n) {
    std::vector<MemEventGoodInfoItem> out(n);
    for (int i = 0; i < n; ++i) {
        out[i].gid = 10 + i;
        out[i].count = i + 1;
    }
    return out;
}

EventDialog* EventFixture::openList() {
    EventDialog* dialog = EventDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog);
    dialog->prepareShow();
    // The slide-in needs stepped time; the later checks count on it being over.
    stepFor(0.6);
    return dialog;
}

void EventFixture::feedList(const std::vector<std::string>& events) {
    std::string list;
    // A comma goes before each entry but the first, so no events at all still gives a valid empty
    // "eventList".
    for (const std::string& e : events) list += (list.empty() ? "" : ",") + e;
    reply("Event", "getEventList", "{\"eventList\":[" + list + "]}");
}

EventBaseDetailDialog* EventFixture::openDetail(const MemEventItem& event) {
    EventBaseDetailDialog* detail = EventDialog::createDetail(event.type);
    // Types without a detail end here, before anything is shown, and the caller has to check for
    // null.
    if (!detail) return nullptr;
    view()->showDialog(detail);
    detail->prepareShow(event);
    stepFor(0.6);
    return detail;
}

} // namespace varnhelm::test
