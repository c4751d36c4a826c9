#include "Protocol/SchoolDefaultTactics.h"

#include "Net/JsonRead.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

#include <string>

namespace Protocol {
namespace School {

const char* const kDefaultResistTacticFile = "defaultResistTactic.txt";
const char* const kDefaultAttackTacticFile = "defaultAttackTactic.txt";

namespace {

// The file's object, or null (which every record decodes as empty) with a log line.
Json::Value readDefaultFile(const char* fileName, bool& ok)
{
    Json::Value value;
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(fileName);
    std::string error;
    ok = !text.empty() && JsonRead::parseNetwork(text, value, &error) && value.isObject();
    if (!ok) {
        engine::log("default tactic file %s is missing or no JSON object %s", fileName, error.c_str());
        value = Json::Value();
    }
    return value;
}

template <class Tactic>
bool loadInto(const char* fileName, Tactic& tactic)
{
    bool ok = false;
    const Json::Value value = readDefaultFile(fileName, ok);
    tactic.decode(value);
    return ok;
}

} // namespace

bool loadDefaultResistTactic(MemResistTactic& tactic)
{
    return loadInto(kDefaultResistTacticFile, tactic);
}

bool loadDefaultAttackTactic(MemAttackTactic& tactic)
{
    return loadInto(kDefaultAttackTacticFile, tactic);
}

bool useDefaultResistTacticIfEmpty(MemResistTactic& tactic)
{
    if (!tactic.defences.empty())
        return false;
    // Decoding again empties the three lists and sets the anti-scout fields anew.
    loadDefaultResistTactic(tactic);
    return true;
}

bool useDefaultAttackTacticIfEmpty(MemAttackTactic& tactic)
{
    if (!tactic.plunders.empty())
        return false;
    // The attack record adds rows on every decode, so a fresh one takes the server's place.
    MemAttackTactic fresh;
    loadDefaultAttackTactic(fresh);
    tactic = fresh;
    return true;
}

} // namespace School
} // namespace Protocol
