#pragma once
// The app's default tactics, used when the server holds none for the city: two asset files,
// each one JSON object in the wire form of its tactic record.

#include "Model/MemTactic.h"

namespace Protocol {
namespace School {

extern const char* const kDefaultResistTacticFile; // "defaultResistTactic.txt"
extern const char* const kDefaultAttackTacticFile; // "defaultAttackTactic.txt"

// Decodes the default file into tactic. A missing or unparsable file decodes as nothing
// (all values 0, no rows) and logs a line; the result says whether the file was read.
bool loadDefaultResistTactic(MemResistTactic& tactic);
bool loadDefaultAttackTactic(MemAttackTactic& tactic);

// The server's tactic stays unless it lacks the rows that decide: without defence rows the
// resist tactic is replaced wholly by the default file, and without plunder rows the attack
// tactic is. The result says whether the defaults were taken.
bool useDefaultResistTacticIfEmpty(MemResistTactic& tactic);
bool useDefaultAttackTacticIfEmpty(MemAttackTactic& tactic);

} // namespace School
} // namespace Protocol
