#include "Dialogs/HostileReplies.h"

#include <cstdint>
#include <limits>

#include "Net/AppMessage.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"

namespace varnhelm::test {

using Field::FieldInfo;
using Field::FieldShape;

const std::vector<HostileVariant>& hostileVariants() {
    static const std::vector<HostileVariant> variants = [] {
        const Json::Value maxReal(1.7976931348623157e308);
        const Json::Value twoTo63(Json::UInt64(9223372036854775808ull));
        const Json::Value minusTwoTo63(static_cast<Json::Int64>(std::numeric_limits<int64_t>::min()));
        const Json::Value twoTo64(static_cast<Json::UInt64>(std::numeric_limits<uint64_t>::max()));
        return std::vector<HostileVariant>{
            {"max real", HostileForm::Number, maxReal},
            {"2^63", HostileForm::Number, twoTo63},
            {"-2^63", HostileForm::Number, minusTwoTo63},
            {"2^64-1", HostileForm::Number, twoTo64},
            {"1e19", HostileForm::Number, Json::Value(1e19)},
            {"-0.5", HostileForm::Number, Json::Value(-0.5)},
            {"max real in odd fields", HostileForm::NumberInTurns, maxReal, true},
            {"max real in even fields", HostileForm::NumberInTurns, maxReal, false},
            {"2^63 in odd fields", HostileForm::NumberInTurns, twoTo63, true},
            {"2^63 in even fields", HostileForm::NumberInTurns, twoTo63, false},
            {"-2^63 in odd fields", HostileForm::NumberInTurns, minusTwoTo63, true},
            {"-2^63 in even fields", HostileForm::NumberInTurns, minusTwoTo63, false},
            {"wrong types", HostileForm::WrongType, Json::Value()},
            {"texts of numbers", HostileForm::WrongTypeText, Json::Value()},
            {"-1", HostileForm::Negative, Json::Value(-1)},
            {"-2^31", HostileForm::Negative, Json::Value(Json::Int(std::numeric_limits<int32_t>::min()))},
            {"long lists", HostileForm::LongList, Json::Value()},
            {"deep arrays", HostileForm::DeepArray, Json::Value()},
        };
    }();
    return variants;
}

std::string CatalogueReply::label() const {
    return notifyType > 0 ? "Notify " + std::to_string(notifyType) : type + "." + action;
}

const std::vector<CatalogueReply>& catalogueReplies() {
    static const std::vector<CatalogueReply> replies = [] {
        std::vector<CatalogueReply> all;
        Protocol::forEachModule([&](const char* module, void (*registerModule)(MessageRegistry&)) {
            MessageRegistry registry;
            registerModule(registry);
            registry.forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator make) {
                CatalogueReply reply{module, type, action, 0, {}};
                make()->listFields(reply.fields);
                all.push_back(std::move(reply));
            });
            registry.forEachNotify([&](int notifyType, MessageRegistry::Creator make) {
                std::unique_ptr<AppMessage> message = make();
                CatalogueReply reply{module, message->getType(), message->getAction(), notifyType, {}};
                message->listFields(reply.fields);
                all.push_back(std::move(reply));
            });
        });
        return all;
    }();
    return replies;
}

namespace {

// Records nested deeper than this are sent empty: some records hold lists of their own kind.
constexpr int kMaxRecordDepth = 5;

std::string textOf(const Json::Value& number) {
    if (number.isUInt64() && !number.isInt64()) return std::to_string(number.asUInt64());
    if (number.isInt64()) return std::to_string(number.asInt64());
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, number);
}

std::string repeated(const std::string& entry, int count) {
    std::string text;
    text.reserve((entry.size() + 1) * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        text += entry;
    }
    return text;
}

Json::Value arrayOf(const Json::Value& element, int count) {
    Json::Value array(Json::arrayValue);
    array.resize(static_cast<Json::ArrayIndex>(count));
    for (int i = 0; i < count; ++i) array[i] = element;
    return array;
}

Json::Value deepArray() {
    Json::Value inner(Json::arrayValue);
    inner.append(1);
    for (int level = 1; level < kDeepArray; ++level) {
        Json::Value outer(Json::arrayValue);
        outer.append(std::move(inner));
        inner = std::move(outer);
    }
    return inner;
}

bool isEnvelopeKey(const std::string& key) {
    return key == "type" || key == "action" || key == "ret" || key == "notifyType";
}

class Builder {
public:
    Builder(const HostileVariant& variant, bool plain) : m_variant(variant), m_plain(plain) {}

    void fill(Json::Value& object, const std::vector<FieldInfo>& fields, int depth, bool inList) {
        for (const FieldInfo& field : fields) {
            if (!*field.key) {
                // A record read from the enclosing object itself.
                if (field.shape == FieldShape::Record && field.fields && depth < kMaxRecordDepth) {
                    std::vector<FieldInfo> inner;
                    field.fields(inner);
                    fill(object, inner, depth + 1, inList);
                }
                continue;
            }
            if (depth == 0 && isEnvelopeKey(field.key)) continue;
            // A presence flag shares its key with the field it flags; the key being there is enough.
            if (field.shape == FieldShape::Presence && object.isMember(field.key)) continue;
            object[field.key] = value(field, depth, inList);
        }
    }

private:
    Json::Value record(const FieldInfo& field, int depth, bool inList) {
        Json::Value object(Json::objectValue);
        if (field.fields && depth < kMaxRecordDepth) {
            std::vector<FieldInfo> inner;
            field.fields(inner);
            fill(object, inner, depth + 1, inList);
        }
        return object;
    }

    Json::Value plainValue(const FieldInfo& field, int depth) {
        switch (field.shape) {
        case FieldShape::Bool: return Json::Value(true);
        case FieldShape::Text:
        case FieldShape::CommaText: return Json::Value("1");
        case FieldShape::IntList: return arrayOf(Json::Value(1), 1);
        case FieldShape::TextList: return arrayOf(Json::Value("1"), 1);
        case FieldShape::Record: return record(field, depth, true);
        case FieldShape::RecordList: return arrayOf(record(field, depth, true), 1);
        case FieldShape::Json: return Json::Value(Json::objectValue);
        default: return Json::Value(1);
        }
    }

    // The variant's number, or 1 for a field whose turn it is not.
    Json::Value number() {
        if (m_variant.form != HostileForm::NumberInTurns) return m_variant.number;
        const bool takes = (m_turn++ % 2 == 0) == m_variant.firstTakes;
        return takes ? m_variant.number : Json::Value(1);
    }

    Json::Value numeric(const FieldInfo& field, int depth, bool inList) {
        switch (field.shape) {
        case FieldShape::Text: return Json::Value(textOf(number()));
        case FieldShape::CommaText: {
            // Comma texts hold positions: every one of them gets a turn.
            std::string text;
            for (int i = 0; i < 20; ++i) text += (i ? "," : "") + textOf(number());
            return Json::Value(text);
        }
        case FieldShape::IntList: {
            Json::Value array(Json::arrayValue);
            for (int i = 0; i < 3; ++i) array.append(number());
            return array;
        }
        case FieldShape::TextList: {
            Json::Value array(Json::arrayValue);
            for (int i = 0; i < 3; ++i) array.append(textOf(number()));
            return array;
        }
        case FieldShape::Record: return record(field, depth, inList);
        case FieldShape::RecordList: {
            Json::Value array(Json::arrayValue);
            for (int i = 0; i < 3; ++i) array.append(record(field, depth, true));
            return array;
        }
        case FieldShape::Presence: return Json::Value(1);
        default: return number();
        }
    }

    Json::Value wrongType(const FieldInfo& field, int depth) {
        switch (field.shape) {
        case FieldShape::Text: return Json::Value(1.7976931348623157e308);
        case FieldShape::CommaText: return arrayOf(Json::Value(1), 2);
        case FieldShape::IntList:
        case FieldShape::TextList:
        case FieldShape::RecordList: return Json::Value("1,2");
        case FieldShape::Record: return arrayOf(Json::Value(1), 1);
        case FieldShape::Json: return Json::Value("x");
        case FieldShape::Presence: return Json::Value();
        default: {
            (void)depth;
            Json::Value object(Json::objectValue);
            object["x"] = 1;
            return object;
        }
        }
    }

    Json::Value wrongTypeText(const FieldInfo& field) {
        switch (field.shape) {
        case FieldShape::Real: return Json::Value("1e400");
        case FieldShape::Int64: return Json::Value("18446744073709551616");
        case FieldShape::Text: return Json::Value(true);
        case FieldShape::CommaText: return Json::Value("99999999999999999999,-1e400,abc,,-,0x10,-2147483649");
        case FieldShape::IntList: {
            Json::Value array(Json::arrayValue);
            array.append("1e400");
            array.append("-9223372036854775809");
            array.append(Json::Value());
            array.append(Json::Value(Json::objectValue));
            return array;
        }
        case FieldShape::TextList: {
            Json::Value array(Json::arrayValue);
            array.append(1);
            array.append(Json::Value(Json::objectValue));
            array.append(Json::Value());
            return array;
        }
        case FieldShape::RecordList: {
            Json::Value array(Json::arrayValue);
            array.append(7);
            array.append("x");
            array.append(Json::Value());
            array.append(Json::Value(Json::arrayValue));
            return array;
        }
        case FieldShape::Record: return Json::Value(7);
        case FieldShape::Json: {
            Json::Value object(Json::objectValue);
            object["x"] = Json::Value(Json::arrayValue);
            return object;
        }
        case FieldShape::Presence: return Json::Value();
        default: return Json::Value("-9223372036854775809");
        }
    }

    Json::Value longList(const FieldInfo& field, int depth, bool inList) {
        // One long list per list field of the reply and its records, not in every element.
        if (inList) return plainValue(field, depth);
        switch (field.shape) {
        case FieldShape::IntList:
        case FieldShape::Json: return arrayOf(Json::Value(1), kLongList);
        case FieldShape::TextList: return arrayOf(Json::Value("1"), kLongList);
        case FieldShape::CommaText: return Json::Value(repeated("1", kLongList));
        case FieldShape::Record: return record(field, depth, false);
        case FieldShape::RecordList: return arrayOf(Json::Value(Json::objectValue), kLongList);
        default: return plainValue(field, depth);
        }
    }

    Json::Value deep(const FieldInfo& field, int depth) {
        switch (field.shape) {
        case FieldShape::IntList:
        case FieldShape::TextList:
        case FieldShape::CommaText:
        case FieldShape::Record:
        case FieldShape::RecordList:
        case FieldShape::Json: return deepArray();
        default: return plainValue(field, depth);
        }
    }

    Json::Value value(const FieldInfo& field, int depth, bool inList) {
        if (m_plain) return plainValue(field, depth);
        switch (m_variant.form) {
        case HostileForm::Number:
        case HostileForm::NumberInTurns:
        case HostileForm::Negative: return numeric(field, depth, inList);
        case HostileForm::WrongType: return wrongType(field, depth);
        case HostileForm::WrongTypeText: return wrongTypeText(field);
        case HostileForm::LongList: return longList(field, depth, inList);
        case HostileForm::DeepArray: return deep(field, depth);
        }
        return Json::Value();
    }

    const HostileVariant& m_variant;
    bool m_plain;
    int m_turn = 0;
};

Json::Value envelope(const CatalogueReply& reply) {
    Json::Value object(Json::objectValue);
    object["type"] = reply.type;
    object["action"] = reply.action;
    if (reply.notifyType > 0)
        object["notifyType"] = reply.notifyType;
    else
        object["ret"] = 0;
    return object;
}

} // namespace

Json::Value hostileReply(const CatalogueReply& reply, const HostileVariant& variant) {
    Json::Value object = envelope(reply);
    Builder(variant, false).fill(object, reply.fields, 0, false);
    return object;
}

Json::Value plainReply(const CatalogueReply& reply) {
    Json::Value object = envelope(reply);
    Builder(hostileVariants().front(), true).fill(object, reply.fields, 0, false);
    return object;
}

} // namespace varnhelm::test
