// Guide scripts -> the guide manager over the real city scene, then the signals the script names
// and a few the game always sends, with frames stepped between them. The first byte picks the
// guide type and how it starts (the scene's own newcomer start from a saved step, or the type
// shown by hand on the inner or outer city); the rest is the script, written where the game
// looks for that type's script.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <json/value.h>

#include "Base/LocalStoreManager.h"
#include "CityScene/CitySceneFixture.h"
#include "Core/SubSceneRoles.h"
#include "Net/JsonRead.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Guide/GuideType.h"
#include "support/FuzzSupport.h"

namespace {

// Signals sent per input, frames stepped after each, and rounds over the list: a script whose
// steps keep asking for more still ends well under a second.
constexpr std::size_t kMaxNamedSignals = 16;
constexpr int kRounds = 2;

class GuideCity : public fuzz::FixtureHarness<varnhelm::test::CitySceneFixture> {
public:
    using CitySceneFixture::enterCity;
    void stepSeconds(float dt) { step(1, dt); }
};

GuideCity* city = nullptr;

GuideManager* guide()
{
    return GuideManager::getInstance();
}

// Every string the script gives a trigger field, at any depth, in the order first seen.
void collectTriggers(const Json::Value& value, std::vector<std::string>& out, std::set<std::string>& seen)
{
    if (out.size() >= kMaxNamedSignals)
        return;
    if (value.isArray()) {
        for (const Json::Value& item : value)
            collectTriggers(item, out, seen);
    } else if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            const Json::Value& member = value[key];
            if (member.isString() && key.find("Trigger") != std::string::npos) {
                if (seen.insert(member.asString()).second && out.size() < kMaxNamedSignals)
                    out.push_back(member.asString());
            } else {
                collectTriggers(member, out, seen);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    city = new GuideCity();
    fuzz::setUpOnce(city);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    fuzz::beginInput();
    const int mode = data[0];
    const int guideType = GuideTypeNewcomer + mode % 5;
    const bool sceneStarts = guideType == GuideTypeNewcomer && (mode / 5) % 2 == 1;
    const int citySide = (mode / 10) % 2 == 0 ? CitySceneTypeInner : CitySceneTypeOuter;
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);

    // Battle guides pick one of two scripts by the dialog stack: both are the input.
    std::vector<std::string> paths{guide()->getScriptPath(guideType)};
    if (guideType == GuideTypeBattle)
        paths = {"Guide/guidebattle.json", "Guide/guidebattle_1.json"};
    for (const std::string& path : paths)
        fuzz::writeAsset(path, data + 1, size - 1);

    LocalStoreManager* prefs = LocalStoreManager::getInstance();
    prefs->setInt(StoreKey::SAVE_GUIDE_STEP, sceneStarts ? (mode / 20) % 17 : 1000);
    prefs->setBoolean(StoreKey::SAVE_GUIDE_BATTLE, false);
    prefs->setBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, true);
    guide()->init();
    if (!city->enterCity(citySide))
        fuzz::fail("the city scene did not start");
    if (!sceneStarts)
        guide()->showGuideType(guideType);
    city->stepSeconds(0.f);

    std::vector<std::string> signals;
    std::set<std::string> seen;
    Json::Value root;
    if (JsonRead::parseNetwork(script, root, nullptr))
        collectTriggers(root, signals, seen);
    for (const char* fixed : {GuideSignal::GUIDE_LAYER_PRESS_NEXT, "", GuideSignal::SWITCH_TO_OUT,
                              GuideSignal::SWITCH_TO_INNER_FROM_OUT, GuideSignal::GET_REWARD})
        signals.push_back(fixed);

    for (int round = 0; round < kRounds && guide()->isGuideState(); ++round) {
        for (const std::string& signal : signals) {
            guide()->triggerSignal(signal);
            // Long enough for most delays before the next button shows.
            city->stepSeconds(round == 0 ? 1.f / 60 : 2.5f);
            if (!guide()->isGuideState())
                break;
        }
    }
    if (GuideLayer* layer = guide()->getTargetLayer(); layer && !layer->getParent())
        fuzz::fail("the guide runs on a layer that left the scene");

    guide()->init();
    city->stepSeconds(0.f);
    fuzz::endInput();
    return 0;
}
