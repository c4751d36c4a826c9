#include "Dialogs/HostileReplies.h"

#include <cctype>
#include <cstdint>
#include <exception>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "Dialogs/SoundForms.h"
#include "Net/AppMessage.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"
#include "base/Log.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

using Field::FieldInfo;
using Field::FieldShape;

namespace {

// The sound forms' group: each family's value over its kPatternSets forms (the members outside
// the set at their sound values, or at the family's opposite extreme), then the held forms. A
// 2^31-1 among sound values is left to the held form, where every number but the gates takes it.
void addSoundForms(std::vector<HostileVariant>& list) {
    struct Family {
        const char* name;
        Json::Value value;
        Json::Value other;
    };
    const Json::Value int32Max(Json::Int(std::numeric_limits<int32_t>::max()));
    const Json::Value int32Min(Json::Int(std::numeric_limits<int32_t>::min()));
    const Family families[] = {
        {"-2^31 among sound values", int32Min, Json::Value()},
        {"1e30 among sound values", Json::Value(1e30), Json::Value()},
        {"2^31-1 against -1", int32Max, Json::Value(-1)},
    };
    // The names live as long as the variants.
    static std::vector<std::string> names;
    names.reserve(std::size(families) * kPatternSets);
    const char* group = "sound neighbours";
    for (const Family& family : families)
        for (int set = 0; set < kPatternSets; ++set) {
            names.push_back(std::string(family.name) + ", set " + std::to_string(set));
            HostileVariant v{names.back().c_str(), HostileForm::Pattern, family.value, true, set, group};
            v.other = family.other;
            // Every form of the first family is played (a kind among sound values picks the row a
            // press opens), and the last of the opposite extremes.
            if (&family == &families[0] || (&family == &families[std::size(families) - 1] && set == kPatternSets - 1))
                v.play = HostilePlay::OneLevelDown;
            list.push_back(v);
        }
    list.push_back({"held 2^31-1", HostileForm::Held, int32Max, true, 0, group});
    list.push_back({"held -2^31", HostileForm::Held, int32Min, true, 0, group, HostilePlay::OneLevelDown});
}

} // namespace

const std::vector<HostileVariant>& hostileVariants() {
    static const std::vector<HostileVariant> variants = [] {
        const Json::Value maxReal(1.7976931348623157e308);
        const Json::Value twoTo63(Json::UInt64(9223372036854775808ull));
        const Json::Value minusTwoTo63(static_cast<Json::Int64>(std::numeric_limits<int64_t>::min()));
        const Json::Value twoTo64(static_cast<Json::UInt64>(std::numeric_limits<uint64_t>::max()));
        const Json::Value int32Max(Json::Int(std::numeric_limits<int32_t>::max()));
        const Json::Value int32Min(Json::Int(std::numeric_limits<int32_t>::min()));
        const Json::Value int64Max(Json::Int64(std::numeric_limits<int64_t>::max()));
        const char* past = "past ranges";
        const char* types = "types and lists";
        const char* inRange = "in range";
        const char* errors = "errors and texts";
        const char* mixed = "mixed extremes";
        const char* filled = "filled texts";
        const HostilePlay plays = HostilePlay::Controls;
        const HostilePlay lists = HostilePlay::ListControls;
        const Json::Value none;
        std::vector<HostileVariant> list{
            {"max real", HostileForm::Number, maxReal, true, 0, past},
            {"2^63", HostileForm::Number, twoTo63, true, 0, past},
            {"-2^63", HostileForm::Number, minusTwoTo63, true, 0, past},
            {"2^64-1", HostileForm::Number, twoTo64, true, 0, past},
            {"1e19", HostileForm::Number, Json::Value(1e19), true, 0, past},
            {"-0.5", HostileForm::Number, Json::Value(-0.5), true, 0, past},
            {"max real in odd fields", HostileForm::NumberInTurns, maxReal, true, 0, past},
            {"max real in even fields", HostileForm::NumberInTurns, maxReal, false, 0, past},
            {"2^63 in odd fields", HostileForm::NumberInTurns, twoTo63, true, 0, past},
            {"2^63 in even fields", HostileForm::NumberInTurns, twoTo63, false, 0, past},
            {"-2^63 in odd fields", HostileForm::NumberInTurns, minusTwoTo63, true, 0, past},
            {"-2^63 in even fields", HostileForm::NumberInTurns, minusTwoTo63, false, 0, past},
            {"-1", HostileForm::Negative, Json::Value(-1), true, 0, past},
            {"-2^31", HostileForm::Negative, int32Min, true, 0, past, plays},
            {"wrong types", HostileForm::WrongType, none, true, 0, types},
            {"texts of numbers", HostileForm::WrongTypeText, none, true, 0, types},
            {"long lists", HostileForm::LongList, none, true, 0, types, lists},
            {"deep arrays", HostileForm::DeepArray, none, true, 0, types, plays},
            {"2^31-1", HostileForm::Number, int32Max, true, 0, inRange},
            {"2^63-1", HostileForm::Number, int64Max, true, 0, inRange},
            {"table edges", HostileForm::TableEdges, none, true, 0, inRange},
            {"own ids, 2^31-1 elsewhere", HostileForm::Anchored, int32Max, true, 0, inRange},
            {"own ids, -2^31 elsewhere", HostileForm::Anchored, int32Min, true, 0, inRange},
            {"own ids, 2^63-1 elsewhere", HostileForm::Anchored, int64Max, true, 0, inRange, plays},
            {"ret 1", HostileForm::Error, Json::Value(1), true, 0, errors},
            {"ret -2^31", HostileForm::Error, int32Min, true, 0, errors},
            {"no members", HostileForm::Absent, none, true, 0, errors},
            {"odd members absent", HostileForm::Absent, none, false, 0, errors},
            {"hostile texts", HostileForm::Text, none, true, 0, errors},
            {"hostile texts shifted", HostileForm::Text, none, true, 3, errors, plays},
            {"ret 2^31-1", HostileForm::Error, int32Max, true, 0, errors, plays},
            {"mixed from 2^31-1", HostileForm::Mixed, none, true, 0, mixed},
            {"mixed from -2^31", HostileForm::Mixed, none, true, 1, mixed},
            {"mixed from -1", HostileForm::Mixed, none, true, 2, mixed},
            {"mixed from 2^63-1", HostileForm::Mixed, none, true, 3, mixed},
            {"mixed from 0", HostileForm::Mixed, none, true, 4, mixed},
            {"mixed from 1", HostileForm::Mixed, none, true, 5, mixed, plays},
            {"extremes in texts", HostileForm::ExtremesInText, none, true, 0, filled},
            {"long lists in texts", HostileForm::LongListInText, none, true, 0, filled, lists},
            {"extremes in texts shifted", HostileForm::ExtremesInText, none, true, 3, filled, plays},
            {"placeholders", HostileForm::Placeholders, none, true, 0, filled, plays},
        };
        addSoundForms(list);
        return list;
    }();
    return variants;
}

const std::vector<std::string>& hostileGroups() {
    static const std::vector<std::string> groups = [] {
        std::vector<std::string> names;
        for (const HostileVariant& v : hostileVariants())
            if (names.empty() || names.back() != v.group) names.push_back(v.group);
        return names;
    }();
    return groups;
}

const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts = {
        std::string(64 * 1024, 'W'),
        std::string("\xff\xfe\xc3\x28\xe2\x82\xf0\x9f\x98"),
        std::string("ab\0cd", 5),
        std::string("<font color='#ff0000'>[b]]]></font><br/>&amp;&#0;</html>"),
        std::string("%s%n%s%n%x%p%999999999d"),
        std::string("https://user:pass@evil.example/path?q=1"),
    };
    return texts;
}

const std::string& placeholderText() {
    static const std::string text = [] {
        const std::string unit = "<0><1><2><3><4><5><6><7><8><9>%s%d%lld%%|]]>";
        std::string filled;
        while (filled.size() + unit.size() <= 64 * 1024) filled += unit;
        return filled;
    }();
    return text;
}

namespace {

bool idLike(const std::string& lower) {
    static const char* const shortIds[] = {"uid", "hid", "gid", "cid", "tid", "bid", "sid", "did", "qid", "wid"};
    for (const char* name : shortIds)
        if (lower == name) return true;
    return lower.size() > 2 && lower.compare(lower.size() - 2, 2, "id") == 0;
}

std::string lowered(const std::string& key) {
    std::string lower = key;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool endsWith(const std::string& text, const char* tail) {
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first integer under each id key of the login fixture: what the store holds after it.
const std::map<std::string, Json::Value>& loginIds() {
    static const std::map<std::string, Json::Value> ids = [] {
        std::map<std::string, Json::Value> found;
        struct Walk {
            std::map<std::string, Json::Value>& out;
            void operator()(const Json::Value& value, const std::string& key) {
                if (value.isObject()) {
                    for (auto it = value.begin(); it != value.end(); ++it) (*this)(*it, it.name());
                } else if (value.isArray()) {
                    for (const Json::Value& element : value) (*this)(element, key);
                } else if (value.isIntegral() && !value.isBool() && idLike(lowered(key)) && !out.count(key)) {
                    out[key] = value;
                }
            }
        };
        Walk{found}(loadReply("store/login_replies.json", "login"), "");
        return found;
    }();
    return ids;
}

} // namespace

bool isIdKey(const std::string& key) {
    const std::string lower = lowered(key);
    return idLike(lower) || endsWith(lower, "ids");
}

Json::Value anchorValue(const std::string& key) {
    const std::map<std::string, Json::Value>& ids = loginIds();
    auto exact = ids.find(key);
    if (exact != ids.end()) return exact->second;
    const std::string lower = lowered(key);
    auto id = [&](const char* name) {
        auto it = ids.find(name);
        return it == ids.end() ? Json::Value() : it->second;
    };
    if (endsWith(lower, "uid")) return id("uid");
    if (endsWith(lower, "cityid") || endsWith(lower, "cid")) return id("cid");
    if (endsWith(lower, "unionid")) return id("unionId");
    if (endsWith(lower, "hid") || endsWith(lower, "heroid")) return id("chiefhid");
    return Json::Value();
}

std::string CatalogueReply::label() const {
    return notifyType > 0 ? "Notify " + std::to_string(notifyType) : type + "." + action;
}

namespace {

// The sample of each reply kept as raw JSON: a fixture file and the reply's name in it. Replies
// read alike share one.
struct KeptSample {
    const char* label;
    const char* file;
    const char* name;
};
constexpr KeptSample kKeptSamples[] = {
    {"Army.dissolveSoldier", "protocol/army_replies.json", "dissolveSoldier"},
    {"Army.startDraftQueue", "protocol/army_replies.json", "startDraftQueue"},
    {"Army.stopDraftQueue", "protocol/army_replies.json", "stopDraftQueue"},
    {"Building.getBuildingInfo", "store/barracks.json", "barrackInfo"},
    {"Ground.getAttackTactics", "protocol/school_replies.json", "getAttackTactics"},
    {"Ground.getResistTactics", "protocol/school_replies.json", "getResistTactics"},
    {"Qa.completeTask", "hostile/kept_samples.json", "completeTask"},
    {"Task.getTaskDetail", "hostile/kept_samples.json", "getTaskDetail"},
    {"Task.getTaskInfoList", "tasks/replies.json", "taskList"},
    {"Technic.startUpgradeTechnic", "protocol/technic_replies.json", "startUpgradeTechnic"},
    {"Technic.stopUpgradeTechnic", "hostile/kept_samples.json", "stopUpgradeTechnic"},
    {"Technic.upgradeImmediately", "hostile/kept_samples.json", "upgradeImmediately"},
    {"User.createRole", "store/login_replies.json", "createRole"},
    {"User.doLogin", "store/login_replies.json", "login"},
    {"User.doLogin2", "store/login_replies.json", "login"},
    {"User.getAllQueue", "hostile/kept_samples.json", "getAllQueue"},
    {"User.getCityInfo", "store/login_replies.json", "changeCity"},
    {"User.loginByEmail", "store/login_replies.json", "login"},
    {"User.loginByFacebook", "store/login_replies.json", "login"},
    {"User.syncGame2LongWait", "store/login_replies.json", "resync"},
    {"Wall.dissolveDefence", "protocol/wall_replies.json", "dissolveDefence"},
    {"Wall.startReinforceQueue", "protocol/wall_replies.json", "startReinforceQueue"},
    {"Wall.stopReinforceQueue", "protocol/wall_replies.json", "stopReinforceQueue"},
};

// Kept as raw JSON: the whole reply is its only field.
bool keptWhole(const std::vector<FieldInfo>& fields) {
    return fields.size() == 1 && !*fields[0].key && fields[0].shape == FieldShape::Json;
}

void addSample(CatalogueReply& reply) {
    reply.kept = keptWhole(reply.fields);
    if (!reply.kept) return;
    const std::string label = reply.label();
    for (const KeptSample& sample : kKeptSamples)
        if (label == sample.label) reply.sample = loadReply(sample.file, sample.name);
}

} // namespace

const std::vector<CatalogueReply>& catalogueReplies() {
    static const std::vector<CatalogueReply> replies = [] {
        std::vector<CatalogueReply> all;
        Protocol::forEachModule([&](const char* module, void (*registerModule)(MessageRegistry&)) {
            MessageRegistry registry;
            registerModule(registry);
            registry.forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator make) {
                CatalogueReply reply{module, type, action, 0, {}, false, {}};
                make()->listFields(reply.fields);
                addSample(reply);
                all.push_back(std::move(reply));
            });
            registry.forEachNotify([&](int notifyType, MessageRegistry::Creator make) {
                std::unique_ptr<AppMessage> message = make();
                CatalogueReply reply{module, message->getType(), message->getAction(), notifyType, {}, false, {}};
                message->listFields(reply.fields);
                addSample(reply);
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
    Builder(const HostileVariant& variant, bool plain, int salt = 0)
        : m_variant(variant), m_plain(plain), m_salt(salt < 0 ? 0 : salt) {}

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
            if (absent(depth)) continue;
            object[field.key] = value(field, depth, inList);
        }
    }

    // Whether the next member goes missing in the Absent form.
    bool absent(int depth) {
        if (m_plain || m_variant.form != HostileForm::Absent) return false;
        if (m_variant.firstTakes) return depth == 0;
        return m_turn++ % 2 == 0;
    }

    // The variant's form applied to every leaf of a sample reply: numbers, texts of numbers and
    // comma texts as numeric fields are, texts as text fields are; arrays keep their length.
    Json::Value leaves(const Json::Value& sample, const std::string& key, int depth) {
        const HostileForm form = m_variant.form;
        if (sample.isObject()) {
            Json::Value object(Json::objectValue);
            for (auto it = sample.begin(); it != sample.end(); ++it) {
                const std::string name = it.name();
                if (depth == 0 && isEnvelopeKey(name)) continue;
                if (absent(depth)) continue;
                object[name] = leaves(*it, name, depth + 1);
            }
            return object;
        }
        if (sample.isArray()) {
            if (form == HostileForm::DeepArray) return deepArray();
            if (form == HostileForm::WrongType) return Json::Value("1,2");
            Json::Value array(Json::arrayValue);
            for (const Json::Value& element : sample) array.append(leaves(element, key, depth + 1));
            return array;
        }
        switch (form) {
        case HostileForm::WrongType:
            if (sample.isString()) return Json::Value(1.7976931348623157e308);
            return wrongType(FieldInfo{"", FieldShape::Int, nullptr}, depth);
        case HostileForm::WrongTypeText:
            if (sample.isString()) return Json::Value(true);
            return Json::Value("-9223372036854775809");
        case HostileForm::Text:
        case HostileForm::Placeholders:
        case HostileForm::ExtremesInText:
        case HostileForm::LongListInText:
            if (sample.isString()) return Json::Value(text());
            return sample;
        case HostileForm::Number:
        case HostileForm::Mixed:
        case HostileForm::NumberInTurns:
        case HostileForm::Negative:
        case HostileForm::TableEdges:
        case HostileForm::Anchored: {
            if (sample.isBool() || sample.isNull()) return sample;
            const Json::Value own = form == HostileForm::Anchored ? anchorValue(key) : Json::Value();
            if (sample.isNumeric()) return own.isNull() ? number() : own;
            return numericText(sample.asString(), own);
        }
        default: return sample;
        }
    }

private:
    // A text of numbers ("12", "1,2,3") with each number replaced; other texts as they are.
    Json::Value numericText(const std::string& text, const Json::Value& own) {
        if (text.empty() || text.size() > 400) return Json::Value(text);
        for (char c : text)
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',' && c != '-') return Json::Value(text);
        std::string out;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            if (start) out += ',';
            out += textOf(own.isNull() ? number() : own);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return Json::Value(out);
    }

    std::string text() {
        switch (m_variant.form) {
        case HostileForm::Placeholders: return placeholderText();
        case HostileForm::ExtremesInText: return extremesText(m_variant.offset + m_salt + m_turn++);
        case HostileForm::LongListInText: return longListText();
        default: break;
        }
        const std::vector<std::string>& texts = hostileTexts();
        return texts[static_cast<std::size_t>(m_variant.offset + m_turn++) % texts.size()];
    }

    // Six "k:v" pairs of the mixed extremes from the shift on, three a piece: "a:b,c:d,e:f;g:h,...".
    static std::string extremesText(int shift) {
        std::string text;
        for (int j = 0; j < kMixedExtremeCount; ++j) {
            if (j) text += j == kMixedExtremeCount / 2 ? ";" : ",";
            text += std::to_string(kMixedExtremes[(shift + j) % kMixedExtremeCount]) + ":" +
                    std::to_string(kMixedExtremes[(shift + j + 1) % kMixedExtremeCount]);
        }
        return text;
    }

    // kLongList "1:1" pairs, a ";" after every thousandth.
    static const std::string& longListText() {
        static const std::string text = [] {
            std::string made;
            made.reserve(static_cast<std::size_t>(kLongList) * 4);
            for (int i = 0; i < kLongList; ++i) {
                if (i) made += i % 1000 == 0 ? ";" : ",";
                made += "1:1";
            }
            return made;
        }();
        return text;
    }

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
        if (m_variant.form == HostileForm::Mixed) {
            const int at = (m_turn++ / 2 + m_variant.offset + m_salt) % kMixedExtremeCount;
            return Json::Value(static_cast<Json::Int64>(kMixedExtremes[at]));
        }
        if (m_variant.form == HostileForm::TableEdges) {
            constexpr std::size_t count = sizeof kTableEdges / sizeof kTableEdges[0];
            return Json::Value(kTableEdges[static_cast<std::size_t>(m_turn++) % count]);
        }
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

    // The player's own id in the field's shape, null for a key that is no id.
    static Json::Value anchored(const FieldInfo& field) {
        const Json::Value own = anchorValue(field.key);
        if (own.isNull()) return own;
        switch (field.shape) {
        case FieldShape::Int:
        case FieldShape::Int64:
        case FieldShape::Real: return own;
        case FieldShape::Text:
        case FieldShape::CommaText: return Json::Value(textOf(own));
        case FieldShape::IntList: return arrayOf(own, 1);
        case FieldShape::TextList: return arrayOf(Json::Value(textOf(own)), 1);
        default: return Json::Value();
        }
    }

    Json::Value texts(const FieldInfo& field, int depth, bool inList) {
        switch (field.shape) {
        case FieldShape::Text:
        case FieldShape::CommaText: return Json::Value(text());
        case FieldShape::TextList: {
            Json::Value array(Json::arrayValue);
            for (int i = 0; i < 3; ++i) array.append(text());
            return array;
        }
        case FieldShape::Record: return record(field, depth, inList);
        case FieldShape::RecordList: {
            Json::Value array(Json::arrayValue);
            for (int i = 0; i < 3; ++i) array.append(record(field, depth, true));
            return array;
        }
        default: return plainValue(field, depth);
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
        // A list of ids names kLongList different rows, as a screen holding that many shows them.
        const bool ids = *field.key && isIdKey(field.key);
        switch (field.shape) {
        case FieldShape::IntList: return ids ? numbered(false) : arrayOf(Json::Value(1), kLongList);
        case FieldShape::Json: return arrayOf(Json::Value(1), kLongList);
        case FieldShape::TextList: return ids ? numbered(true) : arrayOf(Json::Value("1"), kLongList);
        case FieldShape::CommaText: return Json::Value(repeated("1", kLongList));
        case FieldShape::Record: return record(field, depth, false);
        case FieldShape::RecordList: return numberedRecords(field);
        default: return plainValue(field, depth);
        }
    }

    // 1 to kLongList, as numbers or texts.
    static Json::Value numbered(bool texts) {
        Json::Value array(Json::arrayValue);
        array.resize(static_cast<Json::ArrayIndex>(kLongList));
        for (int i = 0; i < kLongList; ++i) array[i] = texts ? Json::Value(std::to_string(i + 1)) : Json::Value(i + 1);
        return array;
    }

    // kLongList records, each with only its ids, numbered from 1: every row is another row.
    static Json::Value numberedRecords(const FieldInfo& field) {
        std::vector<FieldInfo> inner;
        if (field.fields) field.fields(inner);
        std::vector<const FieldInfo*> ids;
        for (const FieldInfo& member : inner)
            if (*member.key && isIdKey(member.key) &&
                (member.shape == FieldShape::Int || member.shape == FieldShape::Int64 || member.shape == FieldShape::Text))
                ids.push_back(&member);
        Json::Value array(Json::arrayValue);
        array.resize(static_cast<Json::ArrayIndex>(kLongList));
        for (int i = 0; i < kLongList; ++i) {
            Json::Value element(Json::objectValue);
            for (const FieldInfo* id : ids)
                element[id->key] = id->shape == FieldShape::Text ? Json::Value(std::to_string(i + 1)) : Json::Value(i + 1);
            array[i] = std::move(element);
        }
        return array;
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
        case HostileForm::Anchored: {
            Json::Value own = anchored(field);
            if (!own.isNull()) return own;
            return numeric(field, depth, inList);
        }
        case HostileForm::Number:
        case HostileForm::Mixed:
        case HostileForm::NumberInTurns:
        case HostileForm::Negative:
        case HostileForm::TableEdges: return numeric(field, depth, inList);
        case HostileForm::Error:
        case HostileForm::Absent: return plainValue(field, depth);
        case HostileForm::Text:
        case HostileForm::Placeholders:
        case HostileForm::ExtremesInText:
        case HostileForm::LongListInText: return texts(field, depth, inList);
        case HostileForm::WrongType: return wrongType(field, depth);
        case HostileForm::WrongTypeText: return wrongTypeText(field);
        case HostileForm::LongList: return longList(field, depth, inList);
        case HostileForm::DeepArray: return deep(field, depth);
        case HostileForm::Pattern:
        case HostileForm::Held: return plainValue(field, depth);
        }
        return Json::Value();
    }

    const HostileVariant& m_variant;
    bool m_plain;
    int m_salt;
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

Json::Value hostileReply(const CatalogueReply& reply, const HostileVariant& variant, int salt) {
    if (variant.form == HostileForm::Pattern || variant.form == HostileForm::Held)
        return soundForm(soundReply(reply), variant);
    Json::Value object = envelope(reply);
    Builder builder(variant, false, salt % kMixedExtremeCount);
    // Long lists stay as they were for kept replies: their envelope alone.
    if (reply.kept && reply.sample.isObject() && variant.form != HostileForm::LongList) {
        const Json::Value fields = builder.leaves(reply.sample, "", 0);
        for (auto it = fields.begin(); it != fields.end(); ++it) object[it.name()] = *it;
    } else {
        builder.fill(object, reply.fields, 0, false);
    }
    if (variant.form == HostileForm::Error && reply.notifyType == 0) object["ret"] = variant.number;
    return object;
}

Json::Value plainReply(const CatalogueReply& reply) {
    Json::Value object = envelope(reply);
    if (reply.kept && reply.sample.isObject()) {
        for (auto it = reply.sample.begin(); it != reply.sample.end(); ++it)
            if (!isEnvelopeKey(it.name())) object[it.name()] = *it;
        return object;
    }
    Builder(hostileVariants().front(), true).fill(object, reply.fields, 0, false);
    return object;
}

std::vector<std::string> feedHostile(Json::Value reply, const CatalogueReply& which, engine::LogCapture& logs) {
    std::vector<std::string> faults;
    logs.clear();
    try {
        feedReply(std::move(reply));
    } catch (const std::exception& e) {
        faults.push_back(which.label() + " throws on its way: " + e.what());
    }
    for (const std::string& line : logs.lines())
        if (line.find("whose decoding failed") != std::string::npos) faults.push_back(which.label() + ": " + line);
    return faults;
}

void reportFaults(const std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
    if (faults.size() > 20) ADD_FAILURE() << faults.size() - 20 << " more faults";
}

} // namespace varnhelm::test
