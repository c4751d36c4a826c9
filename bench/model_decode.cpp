// Decoding a login-sized reply (about 200 KB: cities, buildings, heroes, troops, soldiers and
// configuration rows) into the state records, beside jsoncpp parsing the same text alone.
// After the runs the program prints how many times the parse the whole read costs (BenchRatio.h:
// alternating repetitions, CPU time).

#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemHero.h"
#include "Model/MemSoldier.h"
#include "Model/MemTechnic.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Net/JsonRead.h"
#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Generates one synthetic login reply as JSON text, then times parsing it, decoding the parsed
// tree into state records, and both together. The small Json functions each render one array
// element from its index, loginReply joins them, and replyText keeps the single copy that the
// benchmarks share. decodeLogin walks the parsed value and files each record into a LoginState.
// main runs the benchmarks through a reporter and then divides the decode times by the bare parse
// time.
std::string num(long long v) { return std::to_string(v); }

// Values are derived from i by remainders, so the text varies between heroes yet is the same on
// every run. Levels stay within 1 to 99, the range of the cfgHeroLevel rows: hero 98 has level 99
// and hero 99 is back at level 1. The hid is unique per i.
std::string heroJson(int i)
{
    return "{\"commandAdd\":" + num(i % 7) + ",\"commandBase\":" + num(40 + i % 30) + ",\"affairsAdd\":1,"
           "\"affairsBase\":" + num(30 + i % 40) + ",\"braveryAdd\":2,\"braveryBase\":55,\"cid\":250125,"
           "\"exp\":" + num(i * 97) + ",\"face\":" + num(i % 60) + ",\"hid\":" + num(100000 + i) +
           ",\"lastTricked\":0,\"level\":" + num(1 + i % 99) + ",\"loyalty\":88,\"name\":\"Hero " + num(i) +
           "\",\"npcid\":" + num(i % 300) + ",\"sex\":" + num(i % 2) + ",\"star\":" + num(i % 6) +
           ",\"state\":0,\"uid\":7,\"wisdomAdd\":3,\"wisdomBase\":61,\"introduce\":\"A hero of the northern "
           "marches, sworn to the banner.\",\"wisdomGoodsAddPercent\":5,\"affairsGoodsAddPercent\":0,"
           "\"braveryGoodsAddPercent\":10,\"leadGoodsAddPercent\":0,\"time\":1767225600}";
}

// The hid uses the same 100000 + i as heroJson, and loginReply makes fewer troops (120) than
// heroes (150), so each troop names a hero present in the reply. The nested trickList makes
// decoding go one level deeper than the flat records do.
std::string troopJson(int i)
{
    return "{\"id\":" + num(9000 + i) + ",\"uid\":7,\"cid\":250125,\"hid\":" + num(100000 + i) +
           ",\"heroname\":\"Hero " + num(i) + "\",\"targetcid\":" + num(251000 + i) + ",\"task\":" + num(i % 5) +
           ",\"state\":1,\"starttime\":1767225600000,\"pathtime\":600000,\"endtime\":1767226200000,"
           "\"originalEndtime\":1767226200000,\"noback\":0,\"soldiers\":\"4,101,500,102,300,103,120,104,80\","
           "\"resource\":\"100,2000,3000,400,500\",\"battleid\":0,\"people\":1000,\"fooduse\":40,"
           "\"lastrun\":1767225600000,\"lastlock\":0,\"fromcity\":\"Varn\",\"targetcity\":\"Field " + num(i) +
           "\",\"username\":\"Ann\",\"unionname\":\"Iron Pact\",\"cityType\":1,\"isGather\":0,"
           "\"gatherStartTime\":0,\"gatherSecondTime\":0,\"gatherFoodStore\":0,\"heroface\":3,\"targetLevel\":4,"
           "\"gatherLevel\":0,\"heroStar\":2,\"heroLevel\":30,\"battleOperation\":false,"
           "\"trickList\":[{\"trickId\":3,\"bufparam\":10,\"endTime\":1767226200000,\"name\":\"Swift march\","
           "\"trickType\":1}]}";
}

// The xy value packs three digits: for i = 37 it is 100 + 70 + 3 = 173. It repeats after 100
// buildings (i = 137 also gives 173), but the id does not, and decodeLogin keys buildings by id.
// The bid runs from 1 to 20, matching the cfgBuilding rows.
std::string buildingJson(int i)
{
    return "{\"bid\":" + num(1 + i % 20) + ",\"cid\":250125,\"helpId\":0,\"id\":" + num(5000 + i) + ",\"level\":" +
           num(1 + i % 10) + ",\"state\":" + num(i % 3) + ",\"stateStarttime\":1767225600,"
           "\"stateEndtime\":1767229200,\"originalEndtime\":1767229200,\"xy\":" + num((i % 2) * 100 + (i % 10) * 10 +
           (i / 10) % 10) + "}";
}

// The text is assembled by hand, so each piece closes the array before it and opens the next one,
// and the last piece closes both the final array and the root object. The key names must agree
// with those decodeLogin looks up.
std::string loginReply()
{
    std::string s = "{\"type\":\"User\",\"action\":\"doLogin\",\"ret\":0,";
    s += "\"user\":{\"face\":3,\"flagchar\":\"V\",\"group\":1,\"lastcid\":250125,\"locale\":\"en_us\",\"money\":900,"
         "\"paymoney\":0,\"name\":\"Ann\",\"nobility\":4,\"officepos\":0,\"passport\":\"pp\",\"passtype\":\"guest\","
         "\"prestige\":12000,\"rank\":51,\"regtime\":1767225600000,\"gender\":1,\"state\":0,\"uid\":7,"
         "\"unionId\":31,\"unionPos\":2,\"warprestige\":300},";
    s += "\"city\":{\"cid\":250125,\"chiefhid\":100001,\"name\":\"Varn\",\"province\":3,\"state\":0,\"type\":1,"
         "\"uid\":7,\"currentCityHeroCount\":12,\"currentCityCaptiveHeroCount\":0},";
    s += "\"memCityResource\":{\"food\":10500.5,\"foodAdd\":1200,\"foodMax\":200000,\"gold\":5000,\"wood\":900.25,"
         "\"rock\":800,\"iron\":700,\"people\":3000,\"peopleMax\":5000,\"lastupdate\":1767225600000,\"tax\":20},";
    s += "\"cityList\":[";
    // The comma goes before every element but the first, since a trailing one is not valid JSON.
    // The std::string wrapper is needed because two C string pointers cannot be added. Loops that
    // start at 1 test i > 1 for the same purpose.
    for (int i = 0; i < 10; ++i)
        s += std::string(i ? "," : "") + "{\"chiefhid\":" + num(100000 + i) + ",\"cid\":" + num(250125 + i) +
             ",\"name\":\"City " + num(i) + "\",\"province\":3,\"state\":0,\"type\":1,\"uid\":7}";
    s += "],\"sysBuildings\":[";
    for (int i = 0; i < 200; ++i)
        s += std::string(i ? "," : "") + buildingJson(i);
    s += "],\"heroes\":[";
    for (int i = 0; i < 150; ++i)
        s += std::string(i ? "," : "") + heroJson(i);
    s += "],\"troopQueue\":[";
    for (int i = 0; i < 120; ++i)
        s += std::string(i ? "," : "") + troopJson(i);
    s += "],\"sysCitySoldiers\":[";
    for (int i = 0; i < 30; ++i)
        s += std::string(i ? "," : "") + "{\"cid\":250125,\"count\":" + num(i * 100) + ",\"id\":" + num(i) +
             ",\"sid\":" + num(101 + i) + "}";
    s += "],\"sysTechnics\":[";
    for (int i = 0; i < 40; ++i)
        s += std::string(i ? "," : "") + "{\"cid\":250125,\"id\":" + num(i) + ",\"level\":" + num(i % 10) +
             ",\"state\":0,\"stateEndtime\":0,\"stateStarttime\":0,\"tid\":" + num(i) + ",\"uid\":7}";
    s += "],\"cfgBuilding\":[";
    for (int i = 1; i <= 20; ++i)
        s += std::string(i > 1 ? "," : "") + "{\"bid\":" + num(i) + ",\"description\":\"Building kind " + num(i) +
             " of the city.\",\"inner\":" + num(i % 2) + ",\"name\":\"Kind " + num(i) + "\",\"tableName\":\"t" +
             num(i) + "\"}";
    s += "],\"cfgHeroLevel\":[";
    // The products are computed as int before num widens them; the largest, 99 * 99 * 100 =
    // 980100, fits easily.
    for (int i = 1; i <= 99; ++i)
        s += std::string(i > 1 ? "," : "") + "{\"level\":" + num(i) + ",\"totalExp\":" + num(i * i * 100) +
             ",\"upgradeExp\":" + num(i * 200) + "}";
    s += "],\"cfgTrick\":[";
    for (int i = 1; i <= 30; ++i)
        s += std::string(i > 1 ? "," : "") + "{\"cost\":" + num(i) + ",\"description\":\"Trick " + num(i) +
             "\",\"id\":" + num(i) + ",\"manual\":\"m\",\"name\":\"Trick\",\"useMsg\":\"Used.\",\"usetype\":1}";
    s += "]}";
    return s;
}

// What a login handler keeps: one record or one container per key.
struct LoginState {
    MemUser user;
    MemCity city;
    MemCityResource resource;
    std::unordered_map<int, CityListInfo> cityList;
    std::map<int, MemBuilding> buildings;
    std::vector<MemHero> heroes;
    std::map<int, MemReportTroop> troops;
    std::map<int, MemSoldierOwned> soldiers;
    std::map<int, MemSysTechnic> technics;
    std::map<int, CfgBuilding> cfgBuildings;
    std::map<int, CfgHeroLevel> cfgHeroLevels;
    std::map<int, MemTrickInfo> cfgTricks;
};

// R cannot be deduced from the arguments, so callers name it, while Fn is deduced from the lambda.
// Each element gets a fresh R, so a field absent from one element cannot keep the value of the
// element before it. The record is then handed to keep as an rvalue, letting the container take
// over its strings instead of copying them.
template <class R, class Fn>
void eachRecord(const Json::Value& reply, const char* key, Fn&& keep)
{
    JsonRead::forEachElement(reply, key, [&](const Json::Value& element) {
        R record;
        record.decode(element);
        keep(std::move(record));
    });
}

// Meant for a newly constructed state: the maps would overwrite records with equal keys on a
// second call, but heroes are appended and would double.
void decodeLogin(const Json::Value& reply, LoginState& state)
{
    state.user.decode(JsonRead::member(reply, "user"));
    state.city.decode(JsonRead::member(reply, "city"));
    state.resource.decode(JsonRead::member(reply, "memCityResource"));
    // std::move is only a cast, so r.cid is still intact when it is read as the key; the contents
    // move in the assignment itself. A later record with the same key would replace the earlier
    // one, but the generated keys are distinct, so every record is kept.
    eachRecord<CityListInfo>(reply, "cityList", [&](CityListInfo&& r) { state.cityList[r.cid] = std::move(r); });
    eachRecord<MemBuilding>(reply, "sysBuildings", [&](MemBuilding&& r) { state.buildings[r.id] = std::move(r); });
    eachRecord<MemHero>(reply, "heroes", [&](MemHero&& r) { state.heroes.push_back(std::move(r)); });
    // The key comes from the troop nested inside the report record, not from the record itself.
    eachRecord<MemReportTroop>(reply, "troopQueue",
                               [&](MemReportTroop&& r) { state.troops[r.troop.id] = std::move(r); });
    eachRecord<MemSoldierOwned>(reply, "sysCitySoldiers",
                                [&](MemSoldierOwned&& r) { state.soldiers[r.sid] = std::move(r); });
    eachRecord<MemSysTechnic>(reply, "sysTechnics", [&](MemSysTechnic&& r) { state.technics[r.tid] = std::move(r); });
    eachRecord<CfgBuilding>(reply, "cfgBuilding", [&](CfgBuilding&& r) { state.cfgBuildings[r.bid] = std::move(r); });
    eachRecord<CfgHeroLevel>(reply, "cfgHeroLevel",
                             [&](CfgHeroLevel&& r) { state.cfgHeroLevels[r.level] = std::move(r); });
    eachRecord<MemTrickInfo>(reply, "cfgTrick", [&](MemTrickInfo&& r) { state.cfgTricks[r.id] = std::move(r); });
}

// Built on the first call and reused afterwards. The benchmarks call it before their loops, so
// generating the text is never part of a measured iteration.
const std::string& replyText()
{
    static const std::string text = loginReply();
    return text;
}

void JsonParseOnly(benchmark::State& st)
{
    const std::string& text = replyText();
    for (auto _ : st) {
        // Declared inside the loop so that each pass parses into an empty value, and freeing the
        // tree counts towards the parse time.
        Json::Value reply;
        benchmark::DoNotOptimize(JsonRead::parseNetwork(text, reply));
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(text.size()));
    st.counters["reply_kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(JsonParseOnly)->Unit(benchmark::kMicrosecond);

void DecodeRecordsOnly(benchmark::State& st)
{
    Json::Value reply;
    // Parsed once ahead of the loop, so the iterations only read the tree and the parse stays out
    // of this figure.
    JsonRead::parseNetwork(replyText(), reply);
    for (auto _ : st) {
        // A new state per iteration keeps heroes from growing across passes. Its construction and
        // destruction are therefore part of the measured cost.
        LoginState state;
        decodeLogin(reply, state);
        benchmark::DoNotOptimize(state.troops.size());
    }
}
BENCHMARK(DecodeRecordsOnly)->Unit(benchmark::kMicrosecond);

// Measures the combined path directly instead of adding the two other results, with both the tree
// and the state created and destroyed in every pass.
void ParseAndDecode(benchmark::State& st)
{
    const std::string& text = replyText();
    for (auto _ : st) {
        Json::Value reply;
        JsonRead::parseNetwork(text, reply);
        LoginState state;
        decodeLogin(reply, state);
        benchmark::DoNotOptimize(state.heroes.size());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseAndDecode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!benchratio::initialize(argc, argv))
        return 1;
    benchratio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Times are looked up by the benchmark's function name, so renaming a benchmark means changing
    // the string here as well. The lookup has to follow the run, which is what feeds the reporter.
    const double parse = reporter.time("JsonParseOnly");
    // The parse time is the divisor of both ratios, so nothing is printed without a positive one.
    // The two checks inside do the same for each numerator, dropping its line when there is no
    // time to show.
    if (parse > 0.0) {
        std::printf("login reply: %.1f KB, jsoncpp parse %.0f us\n", static_cast<double>(replyText().size()) / 1024.0,
                    parse);
        if (reporter.time("DecodeRecordsOnly") > 0.0)
            std::printf("records decode / jsoncpp parse: %.2f\n", reporter.time("DecodeRecordsOnly") / parse);
        // This numerator includes a parse of its own, so the ratio should come out near one plus
        // the decode ratio above: a decode at 0.40 of the parse would give about 1.40 here.
        if (reporter.time("ParseAndDecode") > 0.0)
            std::printf("parse + decode / jsoncpp parse: %.2f\n", reporter.time("ParseAndDecode") / parse);
    }
    return 0;
}
