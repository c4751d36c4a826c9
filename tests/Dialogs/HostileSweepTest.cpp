// Every registered dialog, opened from the logged-in store, meets the replies it can react to in
// every hostile form (numbers past every range, wrong JSON types, negative values, lists of
// 50,001 entries, arrays 20 deep, in-range extremes and table edges, the player's own ids beside
// extremes, error replies, absent members and hostile texts, extremes mixed within a reply, the
// game's own placeholders and parsed texts carrying extremes and long lists, a reply's sound
// values with extremes among them in a covering pattern, and the store held in a form that keeps
// what gates a screen), through the
// factory, the handlers and its listeners, with a frame stepped after each reply; once per group
// it is then played: every control pressed, every request answered, time let pass. It then
// closes. Nothing may crash, throw, overflow (the sanitizers halt on it), look up a layout path in
// vain, place or scale a node by a value that is not finite, hold a text grown past its bound,
// make nodes without bound, spend a press's time on quadratic work or leave a listener, a
// subscription or a timer behind. One case per dialog and group of forms, so CTest runs them in
// parallel.
//
// The replies a dialog can react to: every reply and notification of its row's modules (its
// feature's), every reply of the modules of the requests it sends and of the listeners it
// registers while open, and every reply or notification whose handler raises a game event the
// dialog subscribes to (found by feeding each reply once, plainly).

#include <cstdio>
#include <cstring>
#include <climits>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Dialog/DialogRegistry.h"
#include "Dialogs/DialogSweep.h"
#include "Dialogs/HostileReplies.h"
#include "Dialogs/HostileSweep.h"
#include "Dialogs/SoundForms.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"
#include "support/CaseName.h"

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

class HostileSweep : public HostileSweepFixture, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(HostileSweep, SurvivesEveryHostileReply) {
    const DialogRow* row = rowOf(GetParam().className);
    ASSERT_NE(row, nullptr);
    const DialogRegistry::Entry* entry = nullptr;
    for (const DialogRegistry::Entry& e : DialogRegistry::entries())
        if (e.className == row->className) entry = &e;
    ASSERT_NE(entry, nullptr) << "not registered";
    if (omittedDialogs().count(row->className)) GTEST_SKIP() << omittedDialogs().at(row->className);

    PlayedCase played;
    const std::vector<std::string> faults = sweepGroup(*entry, *row, GetParam().group, played);
    std::set<std::string> allModules;
    for (const std::string& module : modulesOf(*row)) allModules.insert(module);
    allModules.insert(played.interest.modules.begin(), played.interest.modules.end());
    std::string modules;
    for (const std::string& module : allModules) modules += (modules.empty() ? "" : ",") + module;
    const std::string result = !faults.empty()        ? faults.front()
                               : played.ended.empty() ? std::string("ok")
                                                      : "ok, the game ended after " + played.ended;
    std::printf("hostile %-36s %-16s modules %-24s events %2zu replies %3zu notifications %2d fed %5lld tabs %2d "
                "presses %3d opened %2d answered %3d slowest press %.2f s %s\n",
                row->className, GetParam().group.c_str(), modules.empty() ? "-" : modules.c_str(),
                played.interest.events.size(), played.replies, played.notifications, played.fed, played.tabs,
                played.presses, played.opened, played.answered, played.slowestPress,
                result.c_str());
    ++totals().dialogs;
    totals().fed += played.fed;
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

// Over the forms of each sound family, any two members of a record meet at the family's value
// and its second value, in both directions; the members the pattern numbers past its count wrap.
TEST(HostileReplies, TheSoundFamiliesMeetEveryPairOfMembers) {
    Json::Value sound(Json::objectValue);
    sound["type"] = "Office";
    for (int i = 0; i < kPatternMembers + 2; ++i) sound["m" + std::to_string(100 + i)] = 7;
    struct Family {
        Json::Value value;
        Json::Value other;
        std::vector<Json::Value> forms;
    };
    std::map<std::string, Family> families;
    for (const HostileVariant& v : hostileVariants())
        if (v.form == HostileForm::Pattern) {
            Family& family = families[v.number.toStyledString() + v.other.toStyledString()];
            family.value = v.number;
            family.other = v.other.isNull() ? Json::Value(7) : v.other;
            family.forms.push_back(soundForm(sound, v));
            EXPECT_EQ(family.forms.back()["type"], Json::Value("Office")) << v.name;
        }
    ASSERT_EQ(families.size(), 3u);
    for (const auto& named : families) {
        const Family& family = named.second;
        ASSERT_EQ(family.forms.size(), static_cast<std::size_t>(kPatternSets));
        for (int i = 0; i < kPatternMembers; ++i)
            for (int j = 0; j < kPatternMembers; ++j) {
                if (i == j) continue;
                const std::string a = "m" + std::to_string(100 + i);
                const std::string b = "m" + std::to_string(100 + j);
                bool met = false;
                for (const Json::Value& form : family.forms)
                    met = met || (form[a] == family.value && form[b] == family.other);
                EXPECT_TRUE(met) << named.first << " " << a << " " << b;
            }
        // Past the pattern's count the members take the first ones' turns.
        for (const Json::Value& form : family.forms)
            EXPECT_EQ(form["m" + std::to_string(100 + kPatternMembers)], form["m100"]);
    }
}

// The held form keeps what gates a screen at the sample's values and the numbers behind it at the
// extreme; the sound values stand on the fixtures' sample where the reply has one.
TEST(HostileReplies, TheHeldFormKeepsTheGatesOfTheSample) {
    const CatalogueReply& union_ = replyOf("Union.loadUnionInfo");
    const Json::Value sound = soundReply(union_);
    EXPECT_EQ(sound["unionPos"], Json::Value(2));
    const Json::Value held = hostileReply(union_, variantNamed("held 2^31-1"));
    EXPECT_EQ(held["unionPos"], Json::Value(2));
    EXPECT_EQ(held["relationApplyListCount"], Json::Value(INT32_MAX));
    EXPECT_EQ(held["relationQueueListCount"], Json::Value(INT32_MAX));
    EXPECT_EQ(held["union"]["id"], sound["union"]["id"]);
    EXPECT_EQ(held["ret"], Json::Value(0));

    // A sample's record keeps the plain values of what it does not name, and a later sample adds
    // what the first lacks.
    const Json::Value heroes = soundReply(replyOf("Office.getHeroListWithLargessTime"));
    ASSERT_EQ(heroes["heroList"].size(), 1u);
    EXPECT_EQ(heroes["heroList"][0]["name"], Json::Value("C"));
    EXPECT_EQ(heroes["heroList"][0]["loyalty"], Json::Value(1));
    EXPECT_EQ(heroes["largessTimeList"].size(), 3u);
    for (const char* key : {"unionPos", "uid", "soldierType", "buildingState", "rights", "kind", "level"})
        EXPECT_TRUE(isGateKey(key)) << key;
    for (const char* key : {"money", "relationApplyListCount", "deposit", "count"}) EXPECT_FALSE(isGateKey(key)) << key;
}

} // namespace
} // namespace varnhelm::test
