#include "Dialogs/HostileSweep.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "Core/Dialog/BaseDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Dialogs/SweepPlay.h"
#include "Dispatch/NetMessageController.h"
#include "Service/LogicMessageController.h"
#include "base/Director.h"
#include "common/LeaveCounters.h"
#include "common/ReplyFeeder.h"
#include "support/SceneWalk.h"
#include "ui/Widget.h"

namespace varnhelm::test {
namespace {

// Records every game event raised while it listens.
class AllEvents {
public:
    explicit AllEvents(LogicMessageController* bus) : m_bus(bus) {
        std::size_t count = 0;
        const int32_t* ids = getLogicTriggerEventIds(&count);
        for (std::size_t i = 0; i < count; ++i)
            bus->regTrigger(static_cast<LogicTriggerEvent>(ids[i]), this, &AllEvents::onTriggerEvent);
    }
    ~AllEvents() { m_bus->removeTriggers(this); }
    AllEvents(const AllEvents&) = delete;
    AllEvents& operator=(const AllEvents&) = delete;

    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) { m_raised.insert(event); }
    std::set<int> take() { return std::exchange(m_raised, {}); }

private:
    LogicMessageController* m_bus;
    std::set<int> m_raised;
};

bool isLongForm(HostileForm form) { return form == HostileForm::LongList || form == HostileForm::LongListInText; }

// Long lists cost the most, in decoding and storing them, the same for every dialog. Each meets
// the long-list form of the replies its listeners wait for and of those raising events it
// subscribes to; any other reply's long-list form goes to one dialog of each feature (the rows
// sharing a suite): the first that lists the reply's module, or every one
// when none of them lists it.
bool meetsLongListsOf(const DialogRow& row, const std::string& module) {
    for (const DialogRow& other : dialogRows()) {
        if (std::strcmp(other.suite, row.suite) != 0) continue;
        const std::vector<std::string> modules = modulesOf(other);
        if (std::find(modules.begin(), modules.end(), module) != modules.end()) return &other == &row;
    }
    return true;
}

std::multiset<std::string> listenerPairs() {
    std::multiset<std::string> pairs;
    GameController::getInstance()->getNetMessageController()->forEachListenerPair(
        [&](const std::string& type, const std::string& action) { pairs.insert(type + "." + action); });
    return pairs;
}

// Presses beyond these in one pass are left out: no screen of the game shows more controls.
constexpr int kMaxPresses = 120;

// A control that selects every row ("btn_select_all", "chk_all", "btn_claim_all").
bool isSelectAll(engine::ui::Widget* control) {
    std::string name = control->getName();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("all") != std::string::npos;
}

} // namespace

void HostileSweepFixture::SetUp() {
    DialogSweepFixture::SetUp();
    m_answers = std::make_unique<RequestAnswers>(RequestAnswers::Hooks{
        [this] { return sent->take(); },
        [this](Json::Value reply, const CatalogueReply& which) { feed(std::move(reply), which); },
        [this] { step(); },
        [this](const std::string& text) { fault(text); },
    });
}

void HostileSweepFixture::TearDown() {
    m_answers.reset();
    DialogSweepFixture::TearDown();
}

// Fed once plainly and once with -1 in every field; each reply is fed for this only once per
// process and only when a dialog asks.
std::map<std::size_t, std::set<int>> HostileSweepFixture::eventsRaisedBy(const std::vector<std::size_t>& which) {
    static std::map<std::size_t, std::set<int>> known;
    std::vector<std::size_t> unknown;
    for (std::size_t i : which)
        if (!known.count(i)) unknown.push_back(i);
    if (!unknown.empty()) {
        const std::vector<CatalogueReply>& replies = catalogueReplies();
        const HostileVariant* minusOne = nullptr;
        for (const HostileVariant& v : hostileVariants())
            if (v.form == HostileForm::Negative && !minusOne) minusOne = &v;
        const std::string was = std::exchange(m_variant, "finding the events replies raise");
        AllEvents events(bus());
        for (std::size_t i : unknown) {
            for (const Json::Value& reply : {plainReply(replies[i]), hostileReply(replies[i], *minusOne)})
                feed(reply, replies[i]);
            step();
            known[i] = events.take();
        }
        ViewController::getInstance()->removeAllDialogs();
        step();
        for (const std::string& path : layoutPaths.take()) fault("missing layout path " + path);
        m_variant = was;
    }
    std::map<std::size_t, std::set<int>> raised;
    for (std::size_t i : which) raised[i] = known[i];
    return raised;
}

BaseDialog* HostileSweepFixture::openEntry(const DialogRegistry::Entry& entry, const DialogRow& row) {
    BaseDialog* dialog = nullptr;
    auto opener = subjectOpeners().find(row.className);
    if (opener != subjectOpeners().end()) {
        dialog = opener->second(entry);
    } else {
        BundleData args;
        if (row.prepare) row.prepare(args);
        dialog = ViewController::getInstance()->openDialog(entry.type, args, entry.className.c_str());
    }
    // No reference of the sweep's own: as after a player's tap, the stack holds the dialog, and
    // one its own handler frees is gone. Only its address is compared from here on.
    return dialog;
}

void HostileSweepFixture::close(BaseDialog* dialog) {
    if (!closeDialog(dialog, 0.6, 0.1f)) fault("still on the stack");
    ViewController::getInstance()->removeAllDialogs();
    step();
}

Interest HostileSweepFixture::probe(const DialogRegistry::Entry& entry, const DialogRow& row) {
    Interest interest;
    const std::multiset<std::string> listenedBefore = listenerPairs();
    const LeaveCounts before = LeaveCounters::take();
    sent->take();
    BaseDialog* dialog = openEntry(entry, row);
    if (!dialog) {
        fault("not made");
        return interest;
    }
    step(3);
    for (const std::string& request : sent->take()) interest.modules.insert(request.substr(0, request.find('.')));
    std::multiset<std::string> listened = listenerPairs();
    for (const std::string& pair : listenedBefore) {
        auto it = listened.find(pair);
        if (it != listened.end()) listened.erase(it);
    }
    for (const std::string& pair : listened) {
        interest.listened.insert(pair);
        interest.modules.insert(pair.substr(0, pair.find('.')));
    }
    const LeaveCounts open = LeaveCounters::take();
    for (const auto& event : open.events) {
        auto was = before.events.find(event.first);
        if (was == before.events.end() || was->second < event.second) interest.events.insert(event.first);
    }
    close(dialog);
    return interest;
}

// The replies to feed, the ones a listener waits for first: every reply and notification of
// the row's modules, the replies of the modules it showed interest in and every reply raising
// an event it subscribes to. direct gets those a listener waits for or raising such an event.
std::vector<std::size_t> HostileSweepFixture::chosen(const Interest& interest, const std::set<std::string>& rowModules,
                                                     std::set<std::size_t>& direct) {
    const std::vector<CatalogueReply>& replies = catalogueReplies();
    std::set<std::size_t> picked;
    for (std::size_t i = 0; i < replies.size(); ++i)
        if (rowModules.count(replies[i].module) ||
            (replies[i].notifyType == 0 && interest.modules.count(replies[i].module)))
            picked.insert(i);
    if (!interest.events.empty()) {
        std::vector<std::size_t> all;
        for (std::size_t i = 0; i < replies.size(); ++i) all.push_back(i);
        for (const auto& reply : eventsRaisedBy(all))
            for (int event : reply.second)
                if (interest.events.count(event)) {
                    picked.insert(reply.first);
                    direct.insert(reply.first);
                }
    }
    std::vector<std::size_t> order;
    for (std::size_t i : picked)
        if (interest.listened.count(replies[i].type + "." + replies[i].action)) {
            order.push_back(i);
            direct.insert(i);
        }
    for (std::size_t i : picked)
        if (!interest.listened.count(replies[i].type + "." + replies[i].action)) order.push_back(i);
    return order;
}

void HostileSweepFixture::feed(Json::Value reply, const CatalogueReply& which) {
    for (const std::string& text : feedHostile(std::move(reply), which, logs())) fault(text);
}

void HostileSweepFixture::fault(const std::string& text) {
    m_faults.push_back(m_variant.empty() ? text : text + " (" + m_variant + ")");
}

void HostileSweepFixture::closeAbove(BaseDialog* dialog) {
    ViewController* view = ViewController::getInstance();
    for (int guard = 0; guard < 8; ++guard) {
        BaseDialog* top = view->getTopDialog();
        if (!top || top == dialog) return;
        if (!onStack(dialog)) {
            view->removeAllDialogs();
            step();
            return;
        }
        if (!closeDialog(top, 0.2, 0.1f)) {
            fault("a dialog a press opened stays on the stack");
            return;
        }
    }
}

bool HostileSweepFixture::pressOnce(BaseDialog* dialog, engine::ui::Widget* control, const std::string& key,
                                    const HostileVariant& variant, bool confirm, PlayedCase& played) {
    sent->take();
    const double start = threadSeconds();
    pressControl(control, [this] { step(); });
    step();
    ++played.presses;
    m_answers->answer(variant);
    const bool confirmation = settleConfirmations(dialog, confirm, [&] {
        step();
        m_answers->answer(variant);
    });
    closeAbove(dialog);
    m_answers->answer(variant);
    const double spent = threadSeconds() - start;
    played.slowestPress = std::max(played.slowestPress, spent);
    // VARNHELM_SWEEP_TRACE=1 prints every press with its cost, to see what a case pressed.
    if (std::getenv("VARNHELM_SWEEP_TRACE"))
        std::printf("  press %-60s %s %.3f s (%s)\n", key.c_str(), confirm ? "confirm" : "cancel", spent,
                    m_variant.c_str());
    const std::string slow = pressCostFault("pressing " + key, spent);
    if (!slow.empty()) fault(slow);
    return confirmation;
}

bool HostileSweepFixture::reopenIfGone(BaseDialog*& dialog, const DialogRegistry::Entry& entry, const DialogRow& row,
                                       const HostileVariant& variant, const std::string& after) {
    if (onStack(dialog)) return true;
    close(dialog);
    dialog = nullptr;
    // A press that ends the game ends the case: nothing runs after it.
    if (engine::Director::getInstance()->isEnded()) {
        m_ended = after;
        return false;
    }
    dialog = openEntry(entry, row);
    if (!dialog) {
        fault("not made again after " + after);
        return false;
    }
    step();
    m_answers->answer(variant);
    return true;
}

void HostileSweepFixture::letTimePass(const HostileVariant& variant) {
    varnhelm::test::letTimePass([this](float dt) { step(1, dt); }, [&] { m_answers->answer(variant); });
}

void HostileSweepFixture::play(BaseDialog*& dialog, const DialogRegistry::Entry& entry, const DialogRow& row,
                               const HostileVariant& variant, PlayedCase& played) {
    const bool listsOnly = variant.play == HostilePlay::ListControls;
    std::set<std::string> lists;
    std::set<std::string> atStart;
    if (listsOnly) {
        for (engine::ui::Widget* control : pressableControls(dialog, true)) lists.insert(controlKey(dialog, control));
        for (engine::ui::Widget* control : pressableControls(dialog)) atStart.insert(controlKey(dialog, control));
    }
    std::set<std::string> pressed;
    std::vector<std::string> confirmed;
    for (int presses = 0; presses < kMaxPresses; ++presses) {
        engine::ui::Widget* next = nullptr;
        std::string key;
        for (engine::ui::Widget* control : pressableControls(dialog)) {
            std::string at = controlKey(dialog, control);
            // The long-list forms press the lists, check boxes and select-alls, and what a press
            // of them enabled.
            if (pressed.count(at) || (listsOnly && !lists.count(at) && !isSelectAll(control) && atStart.count(at)))
                continue;
            next = control;
            key = std::move(at);
            break;
        }
        if (!next) break;
        pressed.insert(key);
        // What a select-all enables stands beside it: those controls are pressed (again) after it.
        std::vector<std::string> beside;
        if (isSelectAll(next))
            for (engine::ui::Widget* control : pressableControls(dialog))
                if (control->getParent() == next->getParent() && !isSelectAll(control))
                    beside.push_back(controlKey(dialog, control));
        if (pressOnce(dialog, next, key, variant, true, played)) confirmed.push_back(key);
        for (const std::string& enabled : beside) {
            pressed.erase(enabled);
            lists.insert(enabled);
        }
        if (!reopenIfGone(dialog, entry, row, variant, "pressing " + key)) return;
    }
    // The second pass: every confirmation a press opened is cancelled.
    for (const std::string& key : confirmed) {
        engine::ui::Widget* control = nullptr;
        for (engine::ui::Widget* candidate : pressableControls(dialog))
            if (controlKey(dialog, candidate) == key) control = candidate;
        if (!control) continue;
        pressOnce(dialog, control, key, variant, false, played);
        if (!reopenIfGone(dialog, entry, row, variant, "cancelling " + key)) return;
    }
    letTimePass(variant);
}

std::vector<std::string> HostileSweepFixture::sweepGroup(const DialogRegistry::Entry& entry, const DialogRow& row,
                                                         const std::string& group, PlayedCase& played) {
    m_faults.clear();
    m_ended.clear();
    feedLoginFixture();
    step();
    played.interest = probe(entry, row);
    const std::vector<std::string> listedModules = modulesOf(row);
    const std::set<std::string> rowModules(listedModules.begin(), listedModules.end());
    std::set<std::size_t> direct;
    const std::vector<std::size_t> order = chosen(played.interest, rowModules, direct);
    const std::vector<CatalogueReply>& replies = catalogueReplies();
    for (std::size_t i : order) played.notifications += replies[i].notifyType > 0;
    played.replies = order.size() - static_cast<std::size_t>(played.notifications);

    for (const HostileVariant& v : hostileVariants()) {
        if (group != v.group) continue;
        m_variant = v.name;
        const int form = static_cast<int>(&v - hostileVariants().data());
        feedLoginFixture();
        step();
        for (const std::string& path : layoutPaths.take()) fault("missing layout path " + path);
        const LeaveCounts before = LeaveCounters::take();
        sent->take();
        BaseDialog* dialog = openEntry(entry, row);
        if (!dialog) {
            fault("not made");
            break;
        }
        step();
        // What the opening asked for is answered in the form.
        m_answers->answer(v);
        // Each form's replies meet another tab first (a dialog that closed itself on opening has none).
        if (onStack(dialog)) showTab(dialog, form);
        step();
        int salt = 0;
        for (std::size_t i : order) {
            if (isLongForm(v.form) && !direct.count(i) && !meetsLongListsOf(row, replies[i].module)) continue;
            feed(hostileReply(replies[i], v, salt++), replies[i]);
            ++played.fed;
            // Long lists stay as they were, one frame after the last reply: a frame over lists
            // of 50,001 rows after every reply would multiply the sweep's longest cases.
            if (!isLongForm(v.form)) step();
            if (onStack(dialog)) continue;
            // A reply that changes the scene (a new role, say) takes every dialog down: the
            // replies after it meet the dialog opened again on the logged-in store.
            close(dialog);
            feedLoginFixture();
            step();
            if (!(dialog = openEntry(entry, row))) {
                fault("not made again after " + replies[i].label());
                break;
            }
            step();
        }
        if (!dialog) break;
        // Every tab shows what the form left in the store.
        if (onStack(dialog)) played.tabs = std::max(played.tabs, showEveryTab(dialog, [&] { step(); }));
        // What the replies asked for again is the server's to answer, not the player's.
        sent->take();
        if (v.play != HostilePlay::None && onStack(dialog)) play(dialog, entry, row, v, played);
        if (!dialog) {
            played.ended = m_ended;
            break;
        }
        step(12, 0.1f);
        for (const std::string& odd : walkScene(engine::Director::getInstance()->getRunningScene()).faults)
            fault(odd);
        close(dialog);
        // Replies also serve listeners that stood before the dialog opened; only growth is left behind.
        const LeaveCounts after = LeaveCounters::take();
        for (const std::string& left : LeaveCounters::differences(before, after)) {
            const std::size_t arrow = left.rfind(" -> ");
            const std::size_t from = left.rfind(' ', arrow - 1);
            if (std::stoul(left.substr(arrow + 4)) > std::stoul(left.substr(from + 1, arrow - from - 1)))
                fault("left behind: " + left);
        }
        for (const std::string& path : layoutPaths.take()) fault("missing layout path " + path);
    }
    m_variant.clear();
    played.answered = m_answers->answered();
    return m_faults;
}

} // namespace varnhelm::test
