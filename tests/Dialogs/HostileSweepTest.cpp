// Every registered dialog, opened from the logged-in store, meets the replies it can react to in
// every hostile form (numbers past every range, wrong JSON types, negative values, lists of
// 50,001 entries, arrays 20 deep, in-range extremes and table edges, the player's own ids beside
// extremes, error replies, absent members and hostile texts), through the factory, the handlers
// and its listeners, with a frame stepped after each reply; it then closes. Nothing may crash,
// throw, overflow (the sanitizers halt on it), look up a layout path in vain, place or scale a
// node by a value that is not finite, make nodes without bound or leave a listener, a
// subscription or a timer behind. One case per dialog and group of forms, so CTest runs them in
// parallel.
//
// The replies a dialog can react to: every reply and notification of its row's modules (its
// feature's), every reply of the modules of the requests it sends and of the listeners it
// registers while open, and every reply or notification whose handler raises a game event the
// dialog subscribes to (found by feeding each reply once, plainly).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <climits>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Dialogs/DialogSweep.h"
#include "Dialogs/HostileReplies.h"
#include "Dispatch/NetMessageController.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"
#include "Service/LogicMessageController.h"
#include "base/Director.h"
#include "common/LeaveCounters.h"
#include "common/ReplyFeeder.h"
#include "support/CaseName.h"
#include "support/SceneWalk.h"

namespace varnhelm::test {
namespace {

// Totals over the dialogs swept in this process, printed when the run ends.
struct Totals {
    int dialogs = 0;
    int failed = 0;
    long long fed = 0;
};
Totals& totals() {
    static Totals t;
    return t;
}

class HostileTotals : public ::testing::Environment {
public:
    void TearDown() override {
        if (totals().dialogs)
            std::printf("hostile sweep: dialogs %d, failed %d, replies fed %lld\n", totals().dialogs,
                        totals().failed, totals().fed);
    }
};
::testing::Environment* const g_totals = ::testing::AddGlobalTestEnvironment(new HostileTotals);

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

struct SweepCase {
    std::string className;
    std::string group;
    std::string name;
};

std::vector<SweepCase> sweptCases() {
    std::vector<SweepCase> cases;
    for (const DialogRow& row : dialogRows())
        for (const std::string& group : hostileGroups())
            cases.push_back({row.className, group, std::string(row.className) + " " + group});
    return cases;
}

const DialogRow* rowOf(const std::string& className) {
    for (const DialogRow& row : dialogRows())
        if (className == row.className) return &row;
    return nullptr;
}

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

// What a dialog showed interest in while open.
struct Interest {
    std::set<std::string> modules;
    std::set<std::string> listened;
    std::set<int> events;
};

class HostileSweep : public DialogSweepFixture, public ::testing::WithParamInterface<SweepCase> {
protected:
    // The game events each of these replies raises, fed once plainly and once with -1 in every
    // field; each reply is fed for this only once per process and only when a dialog asks.
    std::map<std::size_t, std::set<int>> eventsRaisedBy(const std::vector<std::size_t>& which) {
        static std::map<std::size_t, std::set<int>> known;
        std::vector<std::size_t> unknown;
        for (std::size_t i : which)
            if (!known.count(i)) unknown.push_back(i);
        if (!unknown.empty()) {
            const std::vector<CatalogueReply>& replies = catalogueReplies();
            const HostileVariant* minusOne = nullptr;
            for (const HostileVariant& v : hostileVariants())
                if (v.form == HostileForm::Negative && !minusOne) minusOne = &v;
            const std::string was = std::exchange(variant, "finding the events replies raise");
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
            variant = was;
        }
        std::map<std::size_t, std::set<int>> raised;
        for (std::size_t i : which) raised[i] = known[i];
        return raised;
    }

    BaseDialog* openEntry(const DialogRegistry::Entry& entry, const DialogRow& row) {
        BaseDialog* dialog = nullptr;
        auto opener = subjectOpeners().find(row.className);
        if (opener != subjectOpeners().end()) {
            dialog = opener->second(entry);
        } else {
            BundleData args;
            if (row.prepare) row.prepare(args);
            dialog = ViewController::getInstance()->openDialog(entry.type, args, entry.className.c_str());
        }
        if (dialog) dialog->retain();
        return dialog;
    }

    void close(BaseDialog* dialog) {
        if (!closeDialog(dialog, 0.6, 0.1f)) fault("still on the stack");
        dialog->release();
        ViewController::getInstance()->removeAllDialogs();
        step();
    }

    Interest probe(const DialogRegistry::Entry& entry, const DialogRow& row) {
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
    std::vector<std::size_t> chosen(const Interest& interest, const std::set<std::string>& rowModules,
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

    void feed(Json::Value reply, const CatalogueReply& which) {
        for (const std::string& text : feedHostile(std::move(reply), which, logs())) fault(text);
    }

    void fault(const std::string& text) {
        if (!variant.empty())
            faults.push_back(text + " (" + variant + ")");
        else
            faults.push_back(text);
    }

    std::vector<std::string> faults;
    std::string variant;
};

TEST_P(HostileSweep, SurvivesEveryHostileReply) {
    const DialogRow* row = rowOf(GetParam().className);
    ASSERT_NE(row, nullptr);
    const DialogRegistry::Entry* entry = nullptr;
    for (const DialogRegistry::Entry& e : DialogRegistry::entries())
        if (e.className == row->className) entry = &e;
    ASSERT_NE(entry, nullptr) << "not registered";
    if (omittedDialogs().count(row->className)) GTEST_SKIP() << omittedDialogs().at(row->className);

    feedLoginFixture();
    step();
    const Interest interest = probe(*entry, *row);
    const std::vector<std::string> listedModules = modulesOf(*row);
    const std::set<std::string> rowModules(listedModules.begin(), listedModules.end());
    std::set<std::size_t> direct;
    const std::vector<std::size_t> order = chosen(interest, rowModules, direct);
    const std::vector<CatalogueReply>& replies = catalogueReplies();
    int notifications = 0;
    for (std::size_t i : order) notifications += replies[i].notifyType > 0;

    long long fed = 0;
    int tabs = 0;
    for (const HostileVariant& v : hostileVariants()) {
        if (GetParam().group != v.group) continue;
        variant = v.name;
        const int form = static_cast<int>(&v - hostileVariants().data());
        feedLoginFixture();
        step();
        for (const std::string& path : layoutPaths.take()) fault("missing layout path " + path);
        const LeaveCounts before = LeaveCounters::take();
        BaseDialog* dialog = openEntry(*entry, *row);
        if (!dialog) {
            fault("not made");
            break;
        }
        step();
        // Each form's replies meet another tab first.
        showTab(dialog, form);
        step();
        for (std::size_t i : order) {
            if (v.form == HostileForm::LongList && !direct.count(i) && !meetsLongListsOf(*row, replies[i].module))
                continue;
            feed(hostileReply(replies[i], v), replies[i]);
            ++fed;
            // Long lists stay as they were, one frame after the last reply: a frame over lists
            // of 50,001 rows after every reply would multiply the sweep's longest cases.
            if (v.form != HostileForm::LongList) step();
            if (onStack(dialog)) continue;
            // A reply that changes the scene (a new role, say) takes every dialog down: the
            // replies after it meet the dialog opened again on the logged-in store.
            close(dialog);
            feedLoginFixture();
            step();
            if (!(dialog = openEntry(*entry, *row))) {
                fault("not made again after " + replies[i].label());
                break;
            }
            step();
        }
        if (!dialog) break;
        // Every tab shows what the form left in the store.
        if (onStack(dialog)) tabs = std::max(tabs, showEveryTab(dialog, [&] { step(); }));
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
    variant.clear();

    std::set<std::string> allModules = rowModules;
    allModules.insert(interest.modules.begin(), interest.modules.end());
    std::string modules;
    for (const std::string& module : allModules) modules += (modules.empty() ? "" : ",") + module;
    std::printf("hostile %-36s %-16s modules %-24s events %2zu replies %3zu notifications %2d fed %5lld tabs %2d %s\n",
                row->className, GetParam().group.c_str(), modules.empty() ? "-" : modules.c_str(), interest.events.size(),
                order.size() - static_cast<std::size_t>(notifications), notifications, fed, tabs,
                faults.empty() ? "ok" : faults.front().c_str());
    ++totals().dialogs;
    totals().fed += fed;
    if (!faults.empty()) ++totals().failed;
    reportFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HostileSweep, ::testing::ValuesIn(sweptCases()), CaseName());

// A subject opener for a class without a row would never run.
TEST(HostileReplies, EverySubjectOpenerBelongsToARow) {
    for (const auto& opener : subjectOpeners()) EXPECT_NE(rowOf(opener.first), nullptr) << opener.first;
}

// The catalogue's field lists reach the sweep: every registered reply is listed with its module,
// and the hostile forms land in the keys and kinds of a known reply.
TEST(HostileReplies, TheFormsLandInTheFieldsOfEveryListedReply) {
    std::size_t pairs = 0;
    std::size_t notifications = 0;
    std::size_t withFields = 0;
    for (const CatalogueReply& reply : catalogueReplies()) {
        ++(reply.notifyType > 0 ? notifications : pairs);
        withFields += !reply.fields.empty();
    }
    EXPECT_EQ(pairs, Protocol::catalogue().size());
    EXPECT_EQ(notifications, Protocol::catalogue().notifyCount());
    EXPECT_GT(withFields, pairs / 2);

    const CatalogueReply* allowTroops = nullptr;
    for (const CatalogueReply& reply : catalogueReplies())
        if (reply.type == "Union" && reply.action == "allowTroops") allowTroops = &reply;
    ASSERT_NE(allowTroops, nullptr);
    EXPECT_EQ(allowTroops->module, "Union");
    const Json::Value biggest = hostileReply(*allowTroops, hostileVariants().at(3));
    ASSERT_STREQ(hostileVariants().at(3).name, "2^64-1");
    EXPECT_EQ(biggest["allowTroops"].asUInt64(), 18446744073709551615ull);
    EXPECT_EQ(biggest["ret"].asInt(), 0);

    for (const HostileVariant& v : hostileVariants()) {
        if (v.form != HostileForm::LongList && v.form != HostileForm::DeepArray) continue;
        for (const CatalogueReply& reply : catalogueReplies()) {
            bool hasList = false;
            for (const Field::FieldInfo& field : reply.fields)
                hasList = hasList || (*field.key && field.shape == Field::FieldShape::RecordList);
            if (!hasList) continue;
            const Json::Value made = hostileReply(reply, v);
            bool found = false;
            for (const std::string& key : made.getMemberNames()) {
                const Json::Value& value = made[key];
                if (v.form == HostileForm::LongList && value.isArray() && value.size() == kLongList) found = true;
                if (v.form == HostileForm::DeepArray && value.isArray()) {
                    int depth = 0;
                    for (const Json::Value* at = &value; at->isArray() && at->size(); at = &(*at)[0]) ++depth;
                    found = found || depth == kDeepArray;
                }
            }
            EXPECT_TRUE(found) << v.name << " " << reply.label();
        }
    }
}

const HostileVariant& variantNamed(const char* name) {
    for (const HostileVariant& v : hostileVariants())
        if (std::strcmp(v.name, name) == 0) return v;
    ADD_FAILURE() << "no variant " << name;
    return hostileVariants().front();
}

const CatalogueReply& replyOf(const std::string& label) {
    for (const CatalogueReply& reply : catalogueReplies())
        if (reply.label() == label) return reply;
    ADD_FAILURE() << "no reply " << label;
    return catalogueReplies().front();
}

// Every reply kept as raw JSON has a sample, and the forms reach its leaves; the new forms land
// where they should in a reply built from a field list.
TEST(HostileReplies, KeptRepliesAndTheNewFormsReachEveryLeaf) {
    std::size_t kept = 0;
    for (const CatalogueReply& reply : catalogueReplies()) {
        if (!reply.kept) continue;
        ++kept;
        EXPECT_TRUE(reply.sample.isObject()) << reply.label() << " is kept as raw JSON but has no sample";
    }
    EXPECT_GE(kept, 23u);

    // getCityInfo's sample: every leaf number takes the form, envelope aside.
    const CatalogueReply& cityInfo = replyOf("User.getCityInfo");
    ASSERT_TRUE(cityInfo.kept);
    const Json::Value biggest = hostileReply(cityInfo, variantNamed("2^63-1"));
    EXPECT_EQ(biggest["type"].asString(), "User");
    EXPECT_EQ(biggest["action"].asString(), "getCityInfo");
    EXPECT_EQ(biggest["ret"].asInt(), 0);
    std::size_t numbers = 0;
    std::size_t others = 0;
    struct Count {
        std::size_t& numbers;
        std::size_t& others;
        void operator()(const Json::Value& value) {
            if (value.isObject() || value.isArray()) {
                for (const Json::Value& inner : value) (*this)(inner);
            } else if (value.isIntegral() && !value.isBool()) {
                ++(value.asInt64() == std::numeric_limits<int64_t>::max() ? numbers : others);
            }
        }
    };
    Json::Value fields = biggest;
    fields.removeMember("ret");
    Count{numbers, others}(fields);
    EXPECT_GT(numbers, 0u);
    EXPECT_EQ(others, 0u);

    const Json::Value errored = hostileReply(cityInfo, variantNamed("ret 2^31-1"));
    EXPECT_EQ(errored["ret"].asInt(), std::numeric_limits<int32_t>::max());
    const Json::Value bare = hostileReply(cityInfo, variantNamed("no members"));
    EXPECT_EQ(bare.getMemberNames(), (std::vector<std::string>{"action", "ret", "type"}));

    // The player's own ids where ids stand, the extreme elsewhere; texts take the hostile texts.
    struct Expected {
        const char* variant;
        const char* key;
        Json::Value value;
    };
    const CatalogueReply& allowTroops = replyOf("Union.allowTroops");
    for (const Expected& c : {Expected{"own ids, -2^31 elsewhere", "allowTroops", Json::Value(INT32_MIN)},
                              Expected{"table edges", "allowTroops", Json::Value(kTableEdges[0])}}) {
        const Json::Value made = hostileReply(allowTroops, variantNamed(c.variant));
        EXPECT_EQ(made[c.key], c.value) << c.variant << " " << c.key;
    }
    EXPECT_EQ(anchorValue("uid"), Json::Value(501));
    EXPECT_EQ(anchorValue("attackUid"), Json::Value(501));
    EXPECT_EQ(anchorValue("cityId"), Json::Value(205030));
    EXPECT_EQ(anchorValue("unionId"), Json::Value(12));
    EXPECT_TRUE(anchorValue("level").isNull());
    const Json::Value own = hostileReply(cityInfo, variantNamed("own ids, 2^31-1 elsewhere"));
    EXPECT_EQ(own["city"]["uid"], Json::Value(501));
    EXPECT_EQ(own["city"]["cid"], Json::Value(205030));

    std::set<std::string> texts;
    struct Texts {
        std::set<std::string>& out;
        void operator()(const Json::Value& value) {
            if (value.isObject() || value.isArray()) {
                for (const Json::Value& inner : value) (*this)(inner);
            } else if (value.isString()) {
                out.insert(value.asString());
            }
        }
    };
    for (const char* name : {"hostile texts", "hostile texts shifted"})
        Texts{texts}(hostileReply(replyOf("User.doLogin"), variantNamed(name)));
    texts.erase("User");
    texts.erase("doLogin");
    EXPECT_EQ(texts, std::set<std::string>(hostileTexts().begin(), hostileTexts().end()));
}

} // namespace
} // namespace varnhelm::test
