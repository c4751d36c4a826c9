#pragma once
// Replies a hostile server could send, built from each response class's own field list: every
// field of a reply (and of the records in it) gets the same hostile form at once, so a screen
// meets them the way it meets a real reply, through the factory and the handlers.

#include <string>
#include <vector>

#include <json/json.h>

#include "Net/MessageFields.h"

class MessageRegistry;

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
};

struct HostileVariant {
    // Names the variant in the sweep's lines, e.g. "2^63" or "wrong types".
    const char* name;
    HostileForm form;
    Json::Value number;
    // For NumberInTurns: whether the first field takes the number.
    bool firstTakes = true;
};

constexpr int kLongList = 50001;
constexpr int kDeepArray = 20;

// Every variant of the five forms, in the order the sweep feeds them.
const std::vector<HostileVariant>& hostileVariants();

// One response the catalogue can make: its module, its pair (or notification code) and its
// field list.
struct CatalogueReply {
    std::string module;
    std::string type;
    std::string action;
    // Above 0 for a pushed notification.
    int notifyType = 0;
    std::vector<Field::FieldInfo> fields;

    std::string label() const;
};

// Every response and notification of every module of the catalogue, by module.
const std::vector<CatalogueReply>& catalogueReplies();

// The reply with its envelope ("type", "action", "ret" or "notifyType") and its fields in the
// variant's form.
Json::Value hostileReply(const CatalogueReply& reply, const HostileVariant& variant);
// The same fields with plain values (numbers 1, texts "1", one-element lists).
Json::Value plainReply(const CatalogueReply& reply);

} // namespace varnhelm::test
