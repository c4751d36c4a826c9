#pragma once
// Replies a hostile server could send, built from each response class's own field list: every
// field of a reply (and of the records in it) gets the same hostile form at once, so a screen
// meets them the way it meets a real reply, through the factory and the handlers. A reply kept
// as raw JSON has no field list: it is built from a sample reply of the fixtures, the form
// applied to every leaf.

#include <string>
#include <vector>

#include <json/json.h>

#include "Net/MessageFields.h"

class MessageRegistry;

namespace engine {
class LogCapture;
}

namespace varnhelm::test {

enum class HostileForm {
    // A number past every range that still parses, in every numeric field and comma text.
    Number,
    // The same number in every other field, 1 in the rest, so ratios of two fields meet it too.
    NumberInTurns,
    // Each field of another JSON type than it expects.
    WrongType,
    // Texts of numbers past every range where numbers stand, and numbers where texts stand.
    WrongTypeText,
    // A negative number in every numeric field and comma text.
    Negative,
    // Lists and comma texts of kLongList entries.
    LongList,
    // Arrays kDeepArray levels deep wherever a record or a list stands.
    DeepArray,
    // The small values at the edges of the client's tables (kTableEdges), in turns.
    TableEdges,
    // Ids that gate a branch ("is this me, my city, my union") take the logged-in player's values
    // (anchorValue), every other number the variant's number.
    Anchored,
    // A "ret" of the variant's number (never 0) over plain fields; notifications stay plain.
    Error,
    // firstTakes: no member at all; else every other member absent, the rest plain.
    Absent,
    // Hostile texts (hostileTexts()) in every text, in turns from the variant's offset.
    Text,
    // The extremes of kMixedExtremes in turns by field order, two fields a value, starting at the
    // variant's offset moved on by the reply's salt: every field meets every value over the
    // shifts, and neighbouring fields meet at equal and at opposite extremes.
    Mixed,
    // The placeholders the game's text helpers fill, repeated to 64 KiB, in every text.
    Placeholders,
    // Texts that screens parse ("k:v,k:v;k:v" lists, comma lists) made of the mixed extremes.
    ExtremesInText,
    // The same texts with kLongList entries.
    LongListInText,
    // A reply's sound values (SoundForms.h) with the members of pattern set `offset` at the
    // variant's number and the others at `other` (null: their sound values).
    Pattern,
    // A reply's sound values with every number the variant's number but those that gate what a
    // screen shows; the store's records are filled in this form before the dialog opens.
    Held,
};

// What the sweep does after a form: nothing more, presses every control, presses only the
// controls of lists and check boxes with what they enable (the long-list forms), or presses every
// control, what a press shows before what stood beside it, and plays each dialog a press opens one
// level down.
enum class HostilePlay { None, Controls, ListControls, OneLevelDown };

struct HostileVariant {
    // Names the variant in the sweep's lines, e.g. "2^63" or "wrong types".
    const char* name;
    HostileForm form;
    Json::Value number;
    // For NumberInTurns and Absent: whether the first field takes the number or goes missing.
    bool firstTakes = true;
    // For Text: the hostile text the first text field takes.
    int offset = 0;
    // The sweep's cases group the variants: one case per dialog and group, so they run in parallel.
    const char* group = "past ranges";
    HostilePlay play = HostilePlay::None;
    // For Pattern: the value of the members outside the set, null for their sound values.
    Json::Value other = Json::Value();
};

constexpr int kLongList = 50001;
constexpr int kDeepArray = 20;

// Every variant of every form, in the order the sweep feeds them.
const std::vector<HostileVariant>& hostileVariants();
// The groups of hostileVariants(), in their order.
const std::vector<std::string>& hostileGroups();

// The extremes the mixed forms turn through.
inline constexpr long long kMixedExtremes[] = {2147483647LL, -2147483647LL - 1, -1, 9223372036854775807LL, 0, 1};
inline constexpr int kMixedExtremeCount = sizeof kMixedExtremes / sizeof kMixedExtremes[0];
// 64 KiB of the placeholders the game's text helpers fill ("<0>" to "<9>", printf directives,
// the line mark "|", the closing marker).
const std::string& placeholderText();

// Values just past or at the edges of the client's tables.
inline constexpr int kTableEdges[] = {-1, 0, 11, 12, 13, 99, 100, 255, 256};
// 64 KiB of text, invalid UTF-8, an embedded NUL, markup, format directives and a URL with user
// information.
const std::vector<std::string>& hostileTexts();
// The logged-in player's value for an id key of a reply ("uid", "attackUid", "cityId", "cid",
// "unionId", and the record ids the login fixture gives the store), null for other keys.
Json::Value anchorValue(const std::string& key);

// An id member ("uid", "cityId", "ids", "mailIds"), whatever its case.
bool isIdKey(const std::string& key);

// One response the catalogue can make: its module, its pair (or notification code) and its
// field list.
struct CatalogueReply {
    std::string module;
    std::string type;
    std::string action;
    // Above 0 for a pushed notification.
    int notifyType = 0;
    std::vector<Field::FieldInfo> fields;
    // Kept as raw JSON: its field list holds the whole reply as one value.
    bool kept = false;
    // For a kept reply, its sample from the fixtures (null when none is known).
    Json::Value sample;

    std::string label() const;
};

// Every response and notification of every module of the catalogue, by module.
const std::vector<CatalogueReply>& catalogueReplies();

// The reply with its envelope ("type", "action", "ret" or "notifyType") and its fields in the
// variant's form; salt moves the mixed forms on, so that one reply's fields start elsewhere than
// the next's.
Json::Value hostileReply(const CatalogueReply& reply, const HostileVariant& variant, int salt = 0);
// The same fields with plain values (numbers 1, texts "1", one-element lists); a kept reply's
// sample as it is.
Json::Value plainReply(const CatalogueReply& reply);

// Feeds the reply through the factory, which turns a decoder's throw into a dropped reply and a
// log line; returns its faults: a throw on its way, then each "whose decoding failed" line.
// Clears the logs first, so only this reply's lines count.
std::vector<std::string> feedHostile(Json::Value reply, const CatalogueReply& which, engine::LogCapture& logs);
// Fails the test with the first 20 faults, then one line counting the rest.
void reportFaults(const std::vector<std::string>& faults);

} // namespace varnhelm::test
