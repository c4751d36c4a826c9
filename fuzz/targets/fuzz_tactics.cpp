// The default tactic files of the assets -> their loaders, the replacement of a city's empty
// tactic, and the set request the school dialog sends from it. The first byte picks the file
// (even, the resist tactic; odd, the attack tactic); the rest is the file. What the request
// sends must decode to a tactic that sends the same again.

#include <cstddef>
#include <cstdint>
#include <string>

#include <json/json.h>

#include "Model/MemTactic.h"
#include "Net/JsonPlainWriter.h"
#include "Protocol/SchoolDefaultTactics.h"
#include "Protocol/SchoolMessages.h"
#include "support/FuzzSupport.h"

namespace {

using namespace Protocol::School;

std::string text(const Json::Value& value)
{
    static JsonPlainWriter writer;
    return writer.write(value);
}

template <class Request, class Tactic>
void sendsTheSameAgain(const Tactic& tactic)
{
    Request first(205030, tactic);
    Json::Value sent(Json::objectValue);
    first.encode(sent);
    (void)first.describe();
    Tactic back;
    back.decode(sent);
    Request second(205030, back);
    Json::Value again(Json::objectValue);
    second.encode(again);
    if (text(sent) != text(again))
        fuzz::fail("a tactic sent and read back sends otherwise: " + text(sent) + " / " + text(again));
}

void resist()
{
    MemResistTactic fromFile;
    (void)loadDefaultResistTactic(fromFile);
    (void)fromFile.describe();
    for (int32_t sid = 0; sid < 16; ++sid) {
        (void)fromFile.getMemResistDeplunderBySid(sid);
        (void)fromFile.getMemResistDeinvadeBySid(sid);
        (void)fromFile.getMemResistDefenceBySid(sid);
    }
    MemResistTactic empty;
    if (!useDefaultResistTacticIfEmpty(empty))
        fuzz::fail("an empty resist tactic kept its place");
    sendsTheSameAgain<SetResistTacticsRequest>(empty);
}

void attack()
{
    MemAttackTactic fromFile;
    (void)loadDefaultAttackTactic(fromFile);
    (void)fromFile.describe();
    for (int32_t sid = 0; sid < 16; ++sid) {
        (void)fromFile.getMemAttackInvadeBySid(sid);
        (void)fromFile.getMemAttackPlunderBySid(sid);
        (void)fromFile.getMemAttackFieldBySid(sid);
    }
    MemAttackTactic empty;
    if (!useDefaultAttackTacticIfEmpty(empty))
        fuzz::fail("an empty attack tactic kept its place");
    sendsTheSameAgain<SetAttackTacticsRequest>(empty);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::beginInput();
    const bool resistFile = data[0] % 2 == 0;
    fuzz::writeAsset(resistFile ? kDefaultResistTacticFile : kDefaultAttackTacticFile, data + 1, size - 1);
    if (resistFile)
        resist();
    else
        attack();
    fuzz::endInput();
    return 0;
}
