/*
 * Builds a reply's sound values and then turns chosen numbers in them extreme. soundReply starts
 * from the plain reply and lays the fixture samples of the same label over it; these are read once
 * from the golden text list and kept for the process, as are the fixture files they point into.
 * soundForm passes the result to a Former, which walks it record by record, numbers the numeric
 * members and asks the variant, through inPatternSet for the pattern form, which value each takes.
 * The shape of the reply, its texts and its envelope are kept.
 */
#include "Dialogs/SoundForms.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "common/ReplyFeeder.h"

namespace varnhelm::test {

// The masks come in rising order: member 0 has mask 7 (sets 0, 1, 2) and member 1 has mask 11
// (sets 0, 1, 3), so set 2 holds the first without the second and set 3 the reverse.
bool inPatternSet(int index, int set) {
    static const std::vector<int> subsets = [] {
        std::vector<int> masks;
        for (int mask = 0; mask < (1 << kPatternSets); ++mask)
            if (__builtin_popcount(static_cast<unsigned>(mask)) == 3) masks.push_back(mask);
        return masks;
    }();
    // The second remainder brings a negative index into range: -1 becomes 19. Index 20 shares the
    // subset of index 0.
    const int at = (index % kPatternMembers + kPatternMembers) % kPatternMembers;
    return (subsets[static_cast<std::size_t>(at)] >> set & 1) != 0;
}

namespace {

std::string lowered(const std::string& key) {
    std::string lower = key;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool isEnvelope(const std::string& key) {
    return key == "type" || key == "action" || key == "ret" || key == "notifyType";
}

// The value at a fixture path: a file under the fixtures, then names and list positions
// ("peer/game.json/servers/A/game[3]").
Json::Value fixtureAt(const std::string& path) {
    static std::map<std::string, Json::Value> files;
    const std::size_t end = path.find(".json");
    if (end == std::string::npos) return Json::Value();
    const std::string file = path.substr(0, end + 5);
    auto known = files.find(file);
    if (known == files.end()) {
        std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened is kept as null, so it is not tried again.
        known = files.emplace(file, in ? parseJson(text.str()) : Json::Value()).first;
    }
    // A copy, so that the steps below leave the kept file untouched.
    Json::Value at = known->second;
    // Skips the slash after ".json". The min matters when the path ends there: substr would throw
    // past the end, and an empty rest gives the whole file.
    std::stringstream rest(path.substr(std::min(path.size(), end + 6)));
    for (std::string part; std::getline(rest, part, '/');) {
        const std::size_t bracket = part.find('[');
        const std::string name = part.substr(0, bracket);
        // A name that is not there makes the value null, and it stays null for the rest of the
        // path.
        at = at.isObject() && at.isMember(name) ? at[name] : Json::Value();
        if (bracket != std::string::npos) {
            const int element = std::atoi(part.c_str() + bracket + 1);
            at = at.isArray() && element >= 0 && static_cast<Json::ArrayIndex>(element) < at.size() ? at[element]
                                                                                                    : Json::Value();
        }
    }
    return at;
}

// Every fixture reply the golden debug texts name, by the label of the reply it decodes as.
const std::map<std::string, std::vector<Json::Value>>& fixtureSamples() {
    static const std::map<std::string, std::vector<Json::Value>> samples = [] {
        std::map<std::string, std::vector<Json::Value>> found;
        std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/reply-golden/debug_texts.txt");
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t tab = line.find('\t');
            // A line is a fixture path, a tab, the label, a space and further text; lines without
            // both marks are skipped.
            const std::size_t space = line.find(' ', tab);
            if (tab == std::string::npos || space == std::string::npos) continue;
            const Json::Value sample = fixtureAt(line.substr(0, tab));
            if (sample.isObject()) found[line.substr(tab + 1, space - tab - 1)].push_back(sample);
        }
        return found;
    }();
    return samples;
}

// A text of numbers ("12", "-3,4"): each number is one value of the member.
bool isNumberText(const std::string& text) {
    // "-" alone has no digit and "1.5" has a point, so neither counts as numbers.
    if (text.empty() || text.size() > 400) return false;
    bool digit = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (c != ',' && c != '-') return false;
    }
    return digit;
}

std::string textOf(const Json::Value& number) {
    // Values above the signed 64-bit range go first, because asInt64 would throw on them.
    if (number.isUInt64() && !number.isInt64()) return std::to_string(number.asUInt64());
    if (number.isInt64()) return std::to_string(number.asInt64());
    std::ostringstream out;
    out << number.asDouble();
    return out.str();
}

bool isNumeric(const Json::Value& value) {
    // A flag is not a number here, so it keeps its sound value.
    if (value.isBool()) return false;
    if (value.isNumeric()) return true;
    if (value.isString()) return isNumberText(value.asString());
    // An empty list has no number to replace, so it takes no index in its record.
    if (!value.isArray() || value.empty()) return false;
    for (const Json::Value& element : value)
        if (!isNumeric(element) || element.isArray()) return false;
    return true;
}

// The member's sound value with each of its numbers replaced by `with`.
Json::Value replaced(const Json::Value& sound, const Json::Value& with) {
    if (sound.isArray()) {
        Json::Value array(Json::arrayValue);
        for (const Json::Value& element : sound) array.append(replaced(element, with));
        return array;
    }
    if (!sound.isString()) return with;
    const std::string text = sound.asString();
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // "12,-3" with 9 becomes "9,9": the count of entries and the text type both stay, so code
        // that splits the text finds as many parts as before.
        if (start) out += ',';
        out += textOf(with);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return Json::Value(out);
}

// The sample's values over the plain ones, member by member: a sample's record that names only
// some members keeps the plain values of the rest, and each of a sample's list elements stands on
// the plain list's first.
Json::Value merged(const Json::Value& plain, const Json::Value& sample) {
    if (plain.isObject() && sample.isObject()) {
        Json::Value out = plain;
        // Plain {a:1, b:2} under the sample {b:5} gives {a:1, b:5}.
        for (auto it = sample.begin(); it != sample.end(); ++it)
            out[it.name()] = plain.isMember(it.name()) ? merged(plain[it.name()], *it) : *it;
        return out;
    }
    if (plain.isArray() && sample.isArray() && !plain.empty() && plain[0].isObject()) {
        Json::Value out(Json::arrayValue);
        for (const Json::Value& element : sample) out.append(merged(plain[0], element));
        return out;
    }
    return sample;
}

// Holds the variant by reference, so it must not outlive it; soundForm uses it as a temporary
// within one expression.
class Former {
public:
    Former(const HostileVariant& variant, bool gated) : m_variant(variant), m_gated(gated) {}

    Json::Value form(const Json::Value& sound, int depth) {
        if (sound.isArray()) {
            Json::Value array(Json::arrayValue);
            for (const Json::Value& element : sound) array.append(form(element, depth + 1));
            return array;
        }
        if (!sound.isObject()) return sound;
        Json::Value object(Json::objectValue);
        // Starts again in each record, and follows the order in which jsoncpp iterates members,
        // which is by key.
        int index = 0;
        for (auto it = sound.begin(); it != sound.end(); ++it) {
            const std::string key = it.name();
            if (depth == 0 && isEnvelope(key)) {
                object[key] = *it;
            } else if (isNumeric(*it)) {
                // A gate member uses up an index too, and a list of numbers uses one for the whole
                // list.
                const Json::Value with = valueAt(index++);
                if (m_gated && isGateKey(key))
                    object[key] = gate(key, *it);
                else
                    object[key] = with.isNull() ? *it : replaced(*it, with);
            } else {
                object[key] = form(*it, depth + 1);
            }
        }
        return object;
    }

private:
    // A gate keeps its sound value; an id the logged-in player has takes the player's, so that
    // "is this my city" holds for a plain sample's ids too.
    static Json::Value gate(const std::string& key, const Json::Value& sound) {
        // Going through replaced keeps an id held as text or in a list in that shape.
        const Json::Value own = isIdKey(key) ? anchorValue(key) : Json::Value();
        return own.isNull() ? sound : replaced(sound, own);
    }

    // The value of the record's member at index: null keeps the sound one.
    Json::Value valueAt(int index) const {
        if (m_variant.form != HostileForm::Pattern) return m_variant.number;
        // At offset 2, member 0 takes the number and member 1 the other value.
        return inPatternSet(index, m_variant.offset) ? m_variant.number : m_variant.other;
    }

    const HostileVariant& m_variant;
    bool m_gated;
};

} // namespace

bool isGateKey(const std::string& key) {
    const std::string lower = lowered(key);
    if (lower == "id" || isIdKey(key)) return true;
    for (const char* part : {"right", "position", "kind", "type", "state", "level"})
        if (has(lower, part)) return true;
    // Only an ending counts here: "unionPos" is a gate, "postTime" is not. The size check keeps
    // the subtraction from wrapping on short keys.
    return lower.size() >= 3 && lower.compare(lower.size() - 3, 3, "pos") == 0;
}

Json::Value soundReply(const CatalogueReply& reply) {
    Json::Value sound = plainReply(reply);
    if (reply.notifyType > 0) return sound;
    auto samples = fixtureSamples().find(reply.label());
    if (samples == fixtureSamples().end()) return sound;
    // The first sample over the later ones; a kept reply's plain values are its own sample.
    const std::vector<Json::Value>& all = samples->second;
    // Laid from the last sample to the first, so that the first wins: with A, B and C the order is
    // C, B, A. The list is never empty, as a label enters the map with its first sample.
    Json::Value later = merged(sound, all.back());
    for (std::size_t i = all.size() - 1; i-- > 0;) later = merged(later, all[i]);
    return reply.kept ? merged(later, sound) : later;
}

Json::Value soundForm(const Json::Value& sound, const HostileVariant& variant) {
    // Only the held form spares the gates; in the pattern they take their turn like other numbers.
    return Former(variant, variant.form == HostileForm::Held).form(sound, 0);
}

} // namespace varnhelm::test
