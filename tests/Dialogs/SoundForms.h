#pragma once
// Hostile forms built on a reply's sound values: the fixtures' sample of the reply where one
// exists (over the plain values of its field list), with some of its numbers turned to extremes.
// A screen's gate (a count it checks, a right, a kind that picks a row) then stays open while the
// numbers behind it are extreme.
//
// The covering pattern: the numeric members of each record are numbered in order, and member i
// (modulo kPatternMembers) belongs to a distinct three-element subset of kPatternSets sets. Form t
// of a family gives the members in set t the family's value and the others its second value (the
// sample's, or an opposite extreme). Two distinct subsets of one size never contain each other, so
// for any two members i and j some set holds i but not j: over the kPatternSets forms of a family
// every member meets every other at (value, second value), in both directions.

#include <string>

#include <json/json.h>

#include "Dialogs/HostileReplies.h"

namespace varnhelm::test {

constexpr int kPatternSets = 6;
// The three-element subsets of six sets.
constexpr int kPatternMembers = 20;

// Whether the record's member at `index` takes the family's value in form `set`.
bool inPatternSet(int index, int set);

// A member whose value gates what a screen shows: ids, rights, positions, kinds, types, states,
// levels (a building's level unlocks its tabs).
bool isGateKey(const std::string& key);

// The reply's sound values with its envelope: its fixtures' samples merged member by member over
// its plain values, the first sample over the later ones.
Json::Value soundReply(const CatalogueReply& reply);

// The sound values of `sound` in the variant's form: Pattern as above; Held every number the
// variant's number but those of gate members, which keep their sound values (an id the player has
// takes the player's). Envelope members stay as they are.
Json::Value soundForm(const Json::Value& sound, const HostileVariant& variant);

} // namespace varnhelm::test
