/*
 * Turns a JSON script into answers registered with the two peers. Parsing checks the shape of the
 * document before storing it, so the functions that apply it can walk the stored tree without
 * checking every level again. Placeholders are filled in two passes: those of the address when the
 * script is applied, and those of the request and the time when a game request arrives.
 */
#include "PeerScript.h"

#include "AccountPeer.h"
#include "GamePeer.h"
#include "PeerJson.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>

#include "Util/StringUtil.h"

namespace varnhelm::peer {

namespace {

const char* const kHostPlaceholder = "${GAME_HOST}";
const char* const kPortPlaceholder = "${GAME_PORT}";
const std::string kRequestPrefix = "${REQUEST.";
const char* const kNowPlaceholder = "${NOW}";
const std::string kNowPrefix = "${NOW+";

// Returns false in every case, so a caller can report a reason and leave in one statement; a null
// error pointer drops the reason.
bool fail(std::string* error, const std::string& reason)
{
    if (error)
        *error = reason;
    return false;
}

int64_t unixNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// "${NOW}" or "${NOW+N}" (N of at most six digits) as the Unix time now, plus N seconds.
bool readNow(const std::string& text, Json::Value& out)
{
    if (text == kNowPlaceholder) {
        out = Json::Value(static_cast<Json::Int64>(unixNow()));
        return true;
    }
    // The two extra characters are one digit and the closing brace: "${NOW+5}" has 8 characters
    // and passes, "${NOW+}" has 7 and does not.
    if (text.size() < kNowPrefix.size() + 2 || text.compare(0, kNowPrefix.size(), kNowPrefix) != 0 || text.back() != '}')
        return false;
    // For "${NOW+30}" the prefix takes 6 of the 9 characters and the brace one, which leaves the
    // two digits "30".
    const std::string digits = text.substr(kNowPrefix.size(), text.size() - kNowPrefix.size() - 1);
    // The digit check and the cap on length keep std::stoll from throwing on the text below.
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    out = Json::Value(static_cast<Json::Int64>(unixNow() + std::stoll(digits)));
    return true;
}

// A missing section reads as null through the const operator[] and passes; one that is present
// must have the expected shape.
bool checkShape(const Json::Value& root, std::string* error)
{
    if (!root.isObject())
        return fail(error, "a peer script is a JSON object");
    const Json::Value& account = root["account"];
    if (!account.isNull()) {
        if (!account.isObject())
            return fail(error, "\"account\" is an object of paths");
        for (const std::string& path : account.getMemberNames())
            if (!account[path].isObject())
                return fail(error, "account path " + path + " needs an object with \"status\" and \"body\"");
    }
    const Json::Value& game = root["game"];
    if (!game.isNull()) {
        if (!game.isArray())
            return fail(error, "\"game\" is an array of replies");
        for (const Json::Value& entry : game) {
            if (!entry.isObject() || !entry["type"].isString() || !entry["action"].isString())
                return fail(error, "every game entry names its \"type\" and \"action\"");
            const Json::Value& replies = entry["replies"];
            if (!replies.isNull() && !replies.isArray())
                return fail(error, "\"replies\" of " + entry["action"].asString() + " is an array");
            // Looping over a null value runs no rounds, so an entry without "replies" is accepted
            // here.
            for (const Json::Value& answer : replies)
                if (!answer.isObject())
                    return fail(error, "every answer of " + entry["action"].asString() + " is an object");
        }
    }
    return true;
}

} // namespace

bool PeerScript::parse(const std::string& text, std::string* error)
{
    // Parsed into a local value first, so a text that fails leaves the script loaded before in
    // place.
    Json::Value root;
    if (!parseJson(text, root))
        return fail(error, "a peer script must be JSON");
    if (!checkShape(root, error))
        return false;
    m_root = root;
    return true;
}

bool PeerScript::loadFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(error, "cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

Json::Value PeerScript::substitute(const Json::Value& value, const PeerScriptAddress& address,
                                   const Json::Value* request)
{
    // The placeholders that must be the whole string are tried first, because they can turn the
    // string into a number, an object or null. The host is replaced last, inside whatever text is
    // left.
    return mapStrings(value, [&](const std::string& text) {
        if (text == kPortPlaceholder)
            return Json::Value(address.gamePort);
        if (request && text.size() > kRequestPrefix.size() + 1 && text.compare(0, kRequestPrefix.size(), kRequestPrefix) == 0 &&
            text.back() == '}') {
            // "${REQUEST.passport}" has 19 characters: 10 of prefix, 8 of key and the brace, so
            // the key is "passport". The value keeps its JSON type, so a number in the request
            // stays a number.
            const std::string key = text.substr(kRequestPrefix.size(), text.size() - kRequestPrefix.size() - 1);
            return request->isObject() && request->isMember(key) ? (*request)[key] : Json::Value();
        }
        Json::Value now;
        if (request && readNow(text, now))
            return now;
        std::string replaced = text;
        StringUtil::replaceAll(replaced, kHostPlaceholder, address.gameHost);
        return Json::Value(replaced);
    });
}

void PeerScript::applyTo(GamePeer& peer, const PeerScriptAddress& address) const
{
    for (const Json::Value& entry : m_root["game"]) {
        const std::string type = entry["type"].asString();
        const std::string action = entry["action"].asString();
        std::vector<Json::Value> answers;
        // No request is passed here, so the request and time placeholders stay in the stored
        // answers as plain text until the handler fills them.
        for (const Json::Value& answer : entry["replies"])
            answers.push_back(substitute(answer, address));
        // The peer's I/O thread asks; the count moves on once per request.
        auto asked = std::make_shared<std::atomic<size_t>>(0);
        // Everything is captured by value, since the handler runs after this loop's locals are
        // gone. The counter sits behind a shared pointer because an atomic cannot be copied, and
        // copies of the handler have to advance the same count.
        peer.respond(type, action, [type, action, answers, asked](const Json::Value& request) {
            if (answers.empty())
                return std::vector<Json::Value>{};
            // With three answers, successive requests get the indices 0, 1, 2, 2 and so on.
            const size_t index = std::min(asked->fetch_add(1), answers.size() - 1);
            Json::Value message = GamePeer::message(type, action);
            const Json::Value fields = substitute(answers[index], PeerScriptAddress(), &request);
            // The script's members are written over the default message, so a "ret" in the answer
            // wins over the default one.
            for (const std::string& name : fields.getMemberNames())
                message[name] = fields[name];
            return std::vector<Json::Value>{message};
        });
    }
}

void PeerScript::applyTo(AccountPeer& peer, const PeerScriptAddress& address) const
{
    const Json::Value& account = m_root["account"];
    if (!account.isObject())
        return;
    for (const std::string& path : account.getMemberNames()) {
        const Json::Value& entry = account[path];
        // A status that is missing or no integer counts as 200.
        const int status = entry["status"].isInt() ? entry["status"].asInt() : 200;
        const Json::Value body = substitute(entry["body"], address);
        // A string body is sent as its own text, without JSON quotes; another value is sent as
        // compact JSON.
        peer.answer(path, status, body.isString() ? body.asString() : toCompactJson(body));
    }
}

} // namespace varnhelm::peer
