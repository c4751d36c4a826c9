// Writes the seed corpora and dictionaries of the fuzz targets from the project's own test
// fixtures, through the real frame codec and message registry:
//   fuzz_corpus <out-dir>
// gives <out-dir>/{frames,messages,layouts,stored_files,rich_text,editor_text,tactics,assets,guide,account_http,world}/
// and <out-dir>/{protocol,layout,stored,markup,guide}.dict.

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "Java/FilePrefs.h"
#include "Java/ModifiedUtf8.h"
#include "Model/DataManager.h"
#include "Net/JsonPlainWriter.h"
#include "Net/NetSettings.h"
#include "Net/TransportMessage.h"
#include "Net/Utils.h"
#include "View/Guide/GuideSignals.h"
#include "View/Social/ChatUtil.h"
#include "support/FuzzSupport.h"
#include "support/HostileNumbers.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The first byte of a stored-files input: even, the preference files; odd, the chat history.
constexpr uint8_t kPreferenceSeed = 0;
constexpr uint8_t kChatHistorySeed = 1;

// Collects the seeds under one root. The counters are kept per target, so several functions can
// add to the same target without reusing a name.
struct Corpus {
    fs::path root;
    std::map<std::string, int> counts;

    void add(const std::string& target, const Bytes& bytes)
    {
        const fs::path dir = root / target;
        fs::create_directories(dir);
        char name[32];
        // A new target's counter starts at 0, giving seed-0000, seed-0001 and so on. A second run
        // into the same directory overwrites the seeds of equal number and leaves higher ones in
        // place.
        std::snprintf(name, sizeof name, "seed-%04d", counts[target]++);
        fuzz::writeFile((dir / name).string(), bytes.data(), bytes.size());
    }
    void add(const std::string& target, const std::string& text) { add(target, Bytes(text.begin(), text.end())); }
};

// Turns both kinds of failure into false: jsoncpp returns false for a syntax error but throws when
// the nesting passes its stack limit. The error text is dropped, so a caller that wants a message
// prints its own.
bool parse(const std::string& text, Json::Value& out)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

// Gathers member names at any depth, not string values: {"a":[{"b":"c"}]} adds a and b. Scalars
// end the recursion.
void collectKeys(const Json::Value& value, std::set<std::string>& keys)
{
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            keys.insert(key);
            collectKeys(value[key], keys);
        }
    } else if (value.isArray()) {
        for (const Json::Value& item : value)
            collectKeys(item, keys);
    }
}

// Every reply of the protocol and store fixtures: objects with a string "type" and "action".
void collectReplies(const Json::Value& value, std::vector<Json::Value>& out)
{
    // isObject() has to come first, as looking up a key in a scalar or an array is an error in
    // jsoncpp. On this const value a missing key reads as null and isn't inserted.
    if (value.isObject() && value["type"].isString() && value["action"].isString()) {
        out.push_back(value);
        // Stops at the match, so an object inside a reply that looks like a reply isn't taken
        // separately.
        return;
    }
    if (value.isObject() || value.isArray())
        for (const Json::Value& item : value)
            collectReplies(item, out);
}

// Looks at the directory itself, not below it; one that doesn't exist gives an empty list. The
// sort matters because directory order is unspecified, and it decides the seed numbers and which
// reply gets which variant.
std::vector<fs::path> jsonFiles(const fs::path& dir)
{
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Builds one wire frame. The plain form comes from the message's own encoder; the compressed form
// is put together here by hand as flag byte, length and data. Either way a failure gives an empty
// result instead of an error.
Bytes frame(const std::string& text, bool gzip)
{
    TransportMessage message;
    message.getPayload().assign(text.begin(), text.end());
    if (!gzip) {
        std::shared_ptr<ByteBuffer> encoded = message.encode();
        return encoded ? encoded->bytes() : Bytes();
    }
    // Works on a copy, scrambled in place and compressed afterwards. The order is part of the
    // format: a reader has to decompress first and unscramble second.
    Bytes scrambled(text.begin(), text.end());
    const std::string& key = NetSettings::scrambleKey();
    Utils::XOR(scrambled.data(), scrambled.size(), reinterpret_cast<const uint8_t*>(key.data()), key.size());
    Bytes compressed;
    if (Utils::gzcompress(scrambled.data(), scrambled.size(), compressed) != 0)
        return Bytes();
    Bytes out{TransportMessage::kCompressed};
    const uint32_t n = static_cast<uint32_t>(compressed.size());
    // The length goes out as four bytes, highest first, and counts the compressed data without the
    // five header bytes: 300 becomes 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(n >> shift));
    out.insert(out.end(), compressed.begin(), compressed.end());
    return out;
}

// Puts the selector bytes of a seed (row index, mode, centre and the like) in front of its body.
Bytes withPrefix(std::initializer_list<uint8_t> prefix, const Bytes& body)
{
    Bytes out(prefix);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

using varnhelm::test::kHostileNumberCount;
using varnhelm::test::kHostileNumbers;

// Stands for a number while the reply is written, then gives way to a hostile number's text.
const char* const kNumberMark = "@@number@@";

// Replaces numbers at any depth in place, through the non-const reference of the loop. Strings are
// left alone even when they hold digits.
void markNumbers(Json::Value& value)
{
    if (value.isObject() || value.isArray()) {
        for (Json::Value& item : value)
            markNumbers(item);
    } else if (value.isNumeric()) {
        value = kNumberMark;
    }
}

// The reply with each of its numbers replaced by a hostile one, going round the list from first;
// "" when it holds no number. The return code and notice code stay, so the reply still reaches
// its decoder. The numbers are put in as text: written from a double, the largest would round
// past the range and no longer parse.
std::string withHostileNumbers(Json::Value reply, std::size_t first)
{
    // Only the top-level ret and notifyType are spared; members of the same name deeper down are
    // marked too. The reply was passed by value, so the caller's copy keeps its numbers.
    for (const std::string& key : reply.getMemberNames())
        if (key != "ret" && key != "notifyType")
            markNumbers(reply[key]);
    JsonPlainWriter writer;
    const std::string marked = writer.write(reply);
    // The search text includes the quotes the writer put round the mark, so they vanish with it
    // and a bare number is left: "level":"@@number@@" becomes "level":N.
    const std::string quoted = std::string("\"") + kNumberMark + "\"";
    std::string out;
    std::size_t at = 0;
    std::size_t next = first;
    // Copies the text between marks and resumes behind each one, so inserted text is never
    // searched again.
    for (std::size_t found; (found = marked.find(quoted, at)) != std::string::npos; at = found + quoted.size()) {
        out.append(marked, at, found - at);
        // With first 3, a reply of two numbers takes entries 3 and 4, each modulo the list's
        // length. Callers pass a different first per reply to spread the list over more fields.
        out += kHostileNumbers[next++ % kHostileNumberCount].text;
    }
    // Nothing was replaced, so the result would only repeat the ordinary seed.
    if (next == first)
        return std::string();
    out.append(marked, at, std::string::npos);
    return out;
}

// One token a line, each word with its JSON quotes, in libFuzzer's escaped form; the numbers
// as they are.
void writeDictionary(const fs::path& path, const std::set<std::string>& words,
                     const std::vector<std::string>& numbers = {})
{
    std::ofstream out(path);
    // Written without escaping, so a number's text must hold no quote or backslash.
    for (const std::string& number : numbers)
        out << '"' << number << "\"\n";
    for (const std::string& word : words) {
        std::string line = "\"";
        // The char is unsigned because a negative one would print as more than two hex digits
        // below. The word ret gives the line "\"ret\"", and the two bytes of an accented e give
        // \xC3\xA9.
        for (unsigned char c : "\"" + word + "\"") {
            if (c == '\\' || c == '"') {
                line += '\\';
                line += static_cast<char>(c);
            } else if (c < 0x20 || c > 0x7e) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                line += hex;
            } else {
                line += static_cast<char>(c);
            }
        }
        out << line << "\"\n";
    }
}

// Fills the messages and frames targets and protocol.dict. Fixture replies are gathered first,
// then each catalogue row gets a minimal seed, and then each reply is written as message, hostile
// message and frame.
void protocolSeeds(Corpus& corpus, const fs::path& fixtures)
{
    std::vector<Json::Value> replies;
    std::set<std::string> words{"type", "action", "ret", "msg", "notifyType"};
    for (const char* sub : {"protocol", "store"})
        for (const fs::path& file : jsonFiles(fixtures / sub)) {
            Json::Value all;
            // A broken fixture is reported and passed over; the remaining files still give seeds.
            if (!parse(fuzz::readFile(file.string()), all)) {
                std::fprintf(stderr, "skipped %s: not JSON\n", file.c_str());
                continue;
            }
            collectReplies(all, replies);
            collectKeys(all, words);
        }

    // Every row of the catalogue once with an empty success, so each decoder has a start.
    const std::vector<fuzz::Row>& rows = fuzz::catalogueRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row index takes two bytes, high byte first: row 300 becomes 1, 44. It therefore has
        // to stay below 65536. The sorted catalogue makes the index mean the same row to every
        // user of catalogueRows().
        corpus.add("messages", withPrefix({uint8_t(i >> 8), uint8_t(i)}, Bytes{'{', '"', 'r', 'e', 't', '"', ':', '0', '}'}));
        words.insert(rows[i].type);
        words.insert(rows[i].action);
    }

    JsonPlainWriter writer;
    // Lead bytes of the frames seeds, dealt out in turn by the reply's position.
    const uint8_t chunkings[] = {0, 3, 15, 40, 255};
    std::string stream;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        // Written before the lookups below: replies is not const, so asking for a missing
        // notifyType adds it as null. The text taken here still matches the fixture.
        const std::string text = writer.write(replies[i]);
        const int index = fuzz::rowIndex(replies[i]["type"].asString(), replies[i]["action"].asString(),
                                         replies[i]["notifyType"].asInt());
        // A reply the catalogue doesn't know gets no messages seed, as there is no row to name,
        // but it still goes into the frames.
        if (index >= 0) {
            corpus.add("messages", withPrefix({uint8_t(index >> 8), uint8_t(index)}, Bytes(text.begin(), text.end())));
            const std::string hostile = withHostileNumbers(replies[i], i);
            if (!hostile.empty())
                corpus.add("messages",
                           withPrefix({uint8_t(index >> 8), uint8_t(index)}, Bytes(hostile.begin(), hostile.end())));
        }
        const Bytes plain = frame(text, false);
        corpus.add("frames", withPrefix({chunkings[i % 5]}, plain));
        // Every fourth reply is framed a second time, compressed, with the lead byte two places
        // further on: reply 4 uses 255 for the plain frame and 3 for the compressed one.
        if (i % 4 == 0)
            corpus.add("frames", withPrefix({chunkings[(i + 2) % 5]}, frame(text, true)));
        stream.append(plain.begin(), plain.end());
        // Closes a group after replies 5, 11, 17 and so on. Replies behind the last full group of
        // six appear only in their single frames.
        if (i % 6 == 5) {
            // Several frames in one stream, as one read may bring them.
            corpus.add("frames", withPrefix({chunkings[i % 5]}, Bytes(stream.begin(), stream.end())));
            stream.clear();
        }
    }
    std::vector<std::string> numbers;
    for (const auto& number : kHostileNumbers)
        numbers.push_back(number.text);
    writeDictionary(corpus.root / "protocol.dict", words, numbers);
}

void layoutSeeds(Corpus& corpus, const fs::path& fixtures)
{
    std::set<std::string> words;
    for (const fs::path& file : jsonFiles(fixtures / "TarnholtUI")) {
        const std::string text = fuzz::readFile(file.string());
        // The text is added whether or not it parses; only the dictionary needs a readable layout.
        corpus.add("layouts", text);
        Json::Value layout;
        if (parse(text, layout))
            collectKeys(layout, words);
    }
    writeDictionary(corpus.root / "layout.dict", words);
}

void preferenceSeeds(Corpus& corpus)
{
    const fs::path dir = fs::path(fuzz::writableDir()) / "corpus-prefs";
    // Clears what an earlier call may have left, so the files hold just the values set below.
    fs::remove_all(dir);
    {
        // The inner scope destroys the store before its files are read, so the reading doesn't
        // depend on how long the object holds on to its data.
        java::FilePrefs prefs(dir.string());
        prefs.setInt("music_volume", 80);
        prefs.setFloat("zoom", 1.25f);
        prefs.setBoolean("sound_on", true);
        prefs.setString("last_server", "s12");
        prefs.setSecureString("store-key", "cached_passport", "passport-of-test");
        prefs.setSecureString("store-key", "cached_install_id", "5c2d9b1e");
    }
    const std::string plain = fuzz::readFile((dir / java::FilePrefs::kFileName).string());
    const std::string secure = fuzz::readFile((dir / java::FilePrefs::kSecureFileName).string());
    const auto seed = [](const std::string& a, const std::string& b) {
        // Seed byte, two-byte length of the first file, then both files end to end; the second
        // runs to the end and needs no length. A first file of 300 bytes gives 1, 44. It must stay
        // below 65536 bytes for the length to fit.
        Bytes out{kPreferenceSeed, uint8_t(a.size() >> 8), uint8_t(a.size())};
        out.insert(out.end(), a.begin(), a.end());
        out.insert(out.end(), b.begin(), b.end());
        return out;
    };
    // Both files, then each one alone. An empty first file has length 0, 0, so the rest belongs to
    // the second.
    corpus.add("stored_files", seed(plain, secure));
    corpus.add("stored_files", seed(plain, ""));
    corpus.add("stored_files", seed("", secure));
}

// The chat history fixtures as they are, and each as the store writes it back.
void chatHistorySeeds(Corpus& corpus, const fs::path& fixtures, std::set<std::string>& words)
{
    DataManager* store = DataManager::getInstance();
    store->init();
    store->getUser()->uid = 501;
    const auto seed = [](const std::string& file) {
        Bytes out{kChatHistorySeed};
        out.insert(out.end(), file.begin(), file.end());
        return out;
    };
    for (const fs::path& file : jsonFiles(fixtures / "chat")) {
        const std::string text = fuzz::readFile(file.string());
        corpus.add("stored_files", seed(text));
        Json::Value history;
        if (parse(text, history))
            collectKeys(history, words);
        // Puts the fixture where the loader looks for it, then loads and saves it, so the second
        // seed has the form the game itself writes.
        fuzz::writeFile(ChatUtil::filePath(), text);
        ChatUtil::loadLocalMessage();
        ChatUtil::saveMessage();
        // Saving may still be running when saveMessage() returns; without this wait the read below
        // could pick up the fixture's text instead of the saved one.
        ChatUtil::waitForSave();
        corpus.add("stored_files", seed(fuzz::readFile(ChatUtil::filePath())));
    }
    ChatUtil::reset();
}

void storedFileSeeds(Corpus& corpus, const fs::path& fixtures)
{
    preferenceSeeds(corpus);
    // chatHistorySeeds() adds the chat fixtures' keys to this set through a reference, so the
    // dictionary can be written only after it.
    std::set<std::string> words{"version", "entries", "stores", "type", "value", "int", "float", "bool", "string"};
    chatHistorySeeds(corpus, fixtures, words);
    writeDictionary(corpus.root / "stored.dict", words);
}

// The extension includes the dot and is compared exactly, so .PNG is not found by .png. As with
// jsonFiles(), a missing directory gives nothing and the result is sorted.
std::vector<fs::path> filesWithExtension(const fs::path& dir, const std::string& extension)
{
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Label markup as the game builds it, and the editor's texts: plain, accented, an emoji (four
// bytes, two surrogates in Java), a NUL and a lone surrogate.
void textSeeds(Corpus& corpus)
{
    const char* const markups[] = {
        "plain text",
        "<font color='#ff0000'>full</font>",
        "<font color=\"#00ff00\">a<font color='#0000ff'>b</font>c</font>",
        "Load: <font color='#ff0000'>quiet</font><br/>next line",
        "<a href='city:205030' name='Ann'>Ann</a> &amp; &lt;friends&gt; &quot;x&quot; &apos;y&apos;",
        "<![CDATA[<font>kept</font>]]> after",
        "caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80 a long line that wraps somewhere in the middle",
    };
    // Each markup is stored under both four-byte prefixes, which makes 14 seeds from 7 texts.
    // strlen() sets the length, so a markup can't contain a NUL.
    for (const char* markup : markups)
        for (std::initializer_list<uint8_t> look : {std::initializer_list<uint8_t>{20, 0, 0, 0}, {14, 60, 4, 4}})
            corpus.add("rich_text", withPrefix(look, Bytes(markup, markup + std::strlen(markup))));
    writeDictionary(corpus.root / "markup.dict",
                    {"<font color='#", "'>", "</font>", "<br/>", "<a href='", "</a>", "<![CDATA[", "]]>", "&amp;",
                     "&lt;", "&gt;", "&quot;", "&apos;", "\n"});

    // Each text goes in twice: under lead byte 1 as its UTF-8 bytes, and under 0 as UTF-16 units.
    for (const char* text : {"hello", "a</font>b", "caf\xc3\xa9", "\xf0\x9f\x98\x80!", "]]>"}) {
        corpus.add("editor_text", withPrefix({1}, Bytes(text, text + std::strlen(text))));
        Bytes units{0};
        for (char16_t unit : java::utf8ToUtf16(text)) {
            // High byte first. The emoji is two units, D83D and DE00, and so becomes D8, 3D, DE,
            // 00.
            units.push_back(uint8_t(unit >> 8));
            units.push_back(uint8_t(unit));
        }
        corpus.add("editor_text", units);
    }
    // Written by hand because well-formed UTF-8 text can't yield a lone surrogate: the units are
    // a, NUL, D83D without its second half, and b.
    corpus.add("editor_text", Bytes{0, 0, 'a', 0, 0, 0xd8, 0x3d, 0, 'b'});
    // The same cases in byte form: a plain zero byte, the two-byte NUL of modified UTF-8, and a
    // surrogate encoded on its own.
    corpus.add("editor_text", Bytes{1, 'a', 0, 0xc0, 0x80, 0xed, 0xa0, 0xbd});
}

void fileSeeds(Corpus& corpus, const fs::path& fixtures)
{
    // The pick byte tells the kinds of one target apart: for assets 0 is a plist, 1 the strings
    // file, 2 a PNG and 3 a JPEG. If the file can't be read, the seed is the pick byte alone.
    const auto seed = [&](const char* target, uint8_t pick, const fs::path& file) {
        const std::string text = fuzz::readFile(file.string());
        corpus.add(target, withPrefix({pick}, Bytes(text.begin(), text.end())));
    };
    seed("tactics", 0, fixtures / "protocol" / "defaultResistTactic.txt");
    seed("tactics", 1, fixtures / "protocol" / "defaultAttackTactic.txt");
    for (const char* dir : {"sheets", "images", "Images"}) {
        for (const fs::path& file : filesWithExtension(fixtures / dir, ".plist"))
            seed("assets", 0, file);
        for (const fs::path& file : filesWithExtension(fixtures / dir, ".png"))
            seed("assets", 2, file);
        for (const fs::path& file : filesWithExtension(fixtures / dir, ".jpg"))
            seed("assets", 3, file);
    }
    seed("assets", 1, fixtures / "handlers" / "strings.json");
}

// The guide scripts of the fixtures under the mode byte of their guide type (1 + mode % 5; for the
// newcomer, odd mode / 5 lets the scene start it from the saved step (mode / 20) % 17, and odd
// mode / 10 the outer city), and scripts whose steps lead back to themselves.
void guideSeeds(Corpus& corpus, const fs::path& fixtures)
{
    const fs::path dir = fixtures / "Guide";
    // The modes beside one script must agree modulo 5, since the remainder chooses the guide type.
    // Mode 165 is type 1; 165 / 5 = 33 is odd, so the scene starts the guide, from step (165 / 20)
    // % 17 = 8; 165 / 10 = 16 is even, so not in the outer city.
    const std::pair<const char*, std::vector<uint8_t>> scripts[] = {
        {"guideconfig.json", {0, 5, 10, 25, 45, 165}},
        {"guidesecondcity.json", {1, 11}},
        {"guidebattle.json", {2}},
        {"guidebattle_1.json", {12}},
        {"guidelostonecity.json", {3}},
        {"guidelostallcity.json", {4, 14}},
    };
    std::set<std::string> words;
    for (const auto& [name, modes] : scripts) {
        const std::string text = fuzz::readFile((dir / name).string());
        for (uint8_t mode : modes)
            corpus.add("guide", withPrefix({mode}, Bytes(text.begin(), text.end())));
        Json::Value root;
        if (parse(text, root))
            collectKeys(root, words);
    }
    // A step that names itself, two steps that name each other, and the same pair again with
    // options and end triggers, so that the cycle also runs through those.
    const std::string loops[] = {
        R"({"guideList":[{"id":1,"nextId":1}]})",
        R"({"guideList":[{"id":1,"nextId":2},{"id":2,"nextId":1}]})",
        std::string(R"({"guideList":[{"id":1,"nextId":2,"endTrigger":"go","optionList":[{"id":1,"endTrigger":"a"}]},)") +
        R"({"id":2,"nextId":1,"optionList":[{"id":1,"showNextDelay":2,"showWords":1,"showArrow":1,"endTrigger":"b"}]}]})",
    };
    // Each loop is stored under modes 0 and 1, which are guide types 1 and 2.
    for (const std::string& loop : loops)
        for (uint8_t mode : {0, 1})
            corpus.add("guide", withPrefix({mode}, Bytes(loop.begin(), loop.end())));
// Expands the signal list into one insert per entry, so a signal added to that list reaches the
// dictionary without a change here.
#define VARNHELM_GUIDE_SIGNAL_WORD(name, text) words.insert(text);
    VARNHELM_GUIDE_SIGNALS(VARNHELM_GUIDE_SIGNAL_WORD)
#undef VARNHELM_GUIDE_SIGNAL_WORD
    writeDictionary(corpus.root / "guide.dict", words);
}

// Account-server bodies under each flow's mode byte (0 default server, 1 server by id,
// 2 last login, 3 server list dialog, 4 settings dialog).
void accountHttpSeeds(Corpus& corpus)
{
    const std::string one = R"({"serverId":"s7","ip":"game.test","port":4100,"name":"Seven","language":"en"})";
    // Three entries: the single server above, one with an extra dateString, and one with an empty
    // address, port 0 and no language.
    const std::string list = std::string("[") + one +
        R"(,{"serverId":"s2","ip":"127.0.0.1","port":9002,"name":"Two","language":"de","dateString":"2026-01-01"},)"
        R"({"serverId":"t1","ip":"","port":0,"name":"Test"}])";
    const std::string garbage = "<html>502 Bad Gateway</html>";
    // Five modes times four bodies make 20 seeds, so each flow meets an object, an array,
    // something that isn't JSON, and an empty body, where the seed is the mode byte alone.
    for (uint8_t mode = 0; mode < 5; ++mode)
        for (const std::string& body : {one, list, garbage, std::string()})
            corpus.add("account_http", withPrefix({mode}, Bytes(body.begin(), body.end())));
}

// World replies under the centre byte (index into the target's centres: 0 is (30, 205), 3 is
// (500, 1)): a block with cities, their records, field states and marches, marches off the map,
// the longest march the map holds, and the hostile numbers.
void worldSeeds(Corpus& corpus)
{
    // endtime and speed are taken as JSON values, not as int or double, so a caller can pass a
    // 64-bit integer or a number too large for one.
    const auto troop = [](int id, int cid, int target, int state, const Json::Value& endtime, const Json::Value& speed) {
        Json::Value t;
        t["id"] = id;
        t["uid"] = 900;
        t["cid"] = cid;
        t["targetcid"] = target;
        t["task"] = 3;
        t["state"] = state;
        t["endtime"] = endtime;
        t["speed"] = speed;
        return t;
    };
    // The list argument is the member name the items go under, which differs between actions:
    // blocks, fieldStateList or troops.
    const auto reply = [](const char* action, const char* list, const Json::Value& items) {
        Json::Value r;
        r["action"] = action;
        r[list] = items;
        return r;
    };
    const Json::Int64 later = 2000000000;
    Json::Value grids(Json::arrayValue);
    Json::Value cities(Json::arrayValue);
    Json::Value fields(Json::arrayValue);
    for (int x = 30; x < 40; ++x)
        for (int y = 200; y < 210; ++y) {
            Json::Value g;
            // The tile id groups tens before units, while a city id is y * 1000 + x. For x = 30, y
            // = 204 the tile is (20 * 100 + 3) * 100 + 4 * 10 + 0 = 200340 and the city 204030.
            g["wid"] = (y / 10 * 100 + x / 10) * 100 + (y % 10) * 10 + x % 10;
            // Type 0 marks the tiles that get a city record below, under the same test; change
            // both together or the records no longer match the tiles. The others get 1 to 7.
            g["type"] = (x + y) % 3 == 0 ? 0 : 1 + (x + y) % 7;
            g["ownercid"] = x == 31 ? 205030 : 0;
            g["level"] = 1 + x % 3;
            g["state"] = 0;
            grids.append(g);
            if ((x + y) % 3 == 0) {
                Json::Value c;
                c["cid"] = y * 1000 + x;
                c["type"] = x % 4;
                c["uid"] = 900 + x;
                c["userName"] = "Bob";
                c["unionFlag"] = 501191941;
                c["cityLevel"] = 3;
                cities.append(c);
            }
            // Field states go only to the column owned by 205030, at y = 201, 204 and 207, with
            // states 1, 0 and 3.
            if (x == 31 && y % 3 == 0) {
                Json::Value f;
                f["wid"] = g["wid"];
                f["state"] = y % 4;
                fields.append(f);
            }
        }
    // By the city id formula 205030 is (30, 205) and 215040 is (40, 215): one march out, one the
    // opposite way and one to the next tile, in states 0, 1 and 2.
    Json::Value marches(Json::arrayValue);
    marches.append(troop(1, 205030, 215040, 0, later, 0.05));
    marches.append(troop(2, 215040, 205030, 1, later, 0.05));
    marches.append(troop(3, 205030, 205031, 2, later, 0.05));
    // Two targets far beyond the map, with y = 20000 and y = 2000000, and one negative origin.
    Json::Value offMap(Json::arrayValue);
    offMap.append(troop(4, 205030, 20000000, 0, later, 0.05));
    offMap.append(troop(5, 205030, 2000000000, 1, later, 0.05));
    offMap.append(troop(6, -205030, 205030, 0, later, 0.05));
    // 1500 is (500, 1) and 500001 is (1, 500), opposite corners. The way back has a speed so near
    // zero that dividing by it gives a huge result.
    Json::Value longest(Json::arrayValue);
    longest.append(troop(7, 1500, 500001, 0, later, 0.05));
    longest.append(troop(8, 500001, 1500, 1, later, 1e-300));
    // The ends of the 64-bit range and of double, an end time past the signed range, a march onto
    // its own start with negative speed, and the smallest positive double. The lowest integer is
    // written as a subtraction because its magnitude doesn't fit a signed literal.
    Json::Value hostile(Json::arrayValue);
    hostile.append(troop(9, 205030, 215040, 0, Json::Int64(9223372036854775807LL), 1.7976931348623157e308));
    hostile.append(troop(10, 205030, 215040, 0, Json::Int64(-9223372036854775807LL - 1), -1.7976931348623157e308));
    hostile.append(troop(11, 205030, 205030, 0, 1e19, -0.5));
    hostile.append(troop(12, 1500, 500001, 0, later, 4.9e-324));

    JsonPlainWriter writer;
    const auto add = [&](uint8_t centre, const Json::Value& replies) {
        const std::string text = writer.write(replies);
        corpus.add("world", withPrefix({centre}, Bytes(text.begin(), text.end())));
    };
    // One seed holding four replies in an array: tiles first, then the cities, field states and
    // marches that refer to them.
    Json::Value all(Json::arrayValue);
    all.append(reply("getMapRawBlockData", "blocks", grids));
    all.append(reply("getMapGridCityInfo", "blocks", cities));
    all.append(reply("getMyFieldState", "fieldStateList", fields));
    all.append(reply("getTroopsInWorld", "troops", marches));
    add(0, all);
    add(0, reply("getTroopsInWorld", "troops", offMap));
    // Centre 3 is (500, 1), where march 7 starts and march 8 ends.
    add(3, reply("getTroopsInWorld", "troops", longest));
    add(5, reply("getTroopsInWorld", "troops", hostile));
    Json::Value offGrids(Json::arrayValue);
    // Tile ids outside the map: 505001 undoes to x = 501, y = 500, a single step past the edge,
    // while 1e19 fits no signed 64-bit integer.
    for (const Json::Value& wid : {Json::Value(-1), Json::Value(505001), Json::Value(2147483647), Json::Value(1e19)}) {
        Json::Value g;
        g["wid"] = wid;
        g["type"] = 1;
        offGrids.append(g);
    }
    // The same bad ids go through both the tile and the field state reply. The empty troop list
    // comes last, so it follows a reply that did bring marches.
    Json::Value edges(Json::arrayValue);
    edges.append(reply("getMapRawBlockData", "blocks", offGrids));
    edges.append(reply("getMyFieldState", "fieldStateList", offGrids));
    edges.append(reply("getTroopsInWorld", "troops", marches));
    edges.append(reply("getTroopsInWorld", "troops", Json::Value(Json::arrayValue)));
    add(1, edges);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out-dir>\n", argv[0]);
        return 2;
    }
    // Before the fixture changes the working directory.
    Corpus corpus{fs::absolute(argv[1]), {}};
    // Has to precede the seed functions: they use the writable directory, the scramble key and the
    // game singletons.
    fuzz::setUpOnce();
    // add() creates the target directories itself, but writeDictionary() opens its file directly
    // in the root, and an output stream doesn't create directories.
    fs::create_directories(corpus.root);
    const fs::path fixtures = VARNHELM_FIXTURES_DIR;
    protocolSeeds(corpus, fixtures);
    layoutSeeds(corpus, fixtures);
    storedFileSeeds(corpus, fixtures);
    textSeeds(corpus);
    fileSeeds(corpus, fixtures);
    guideSeeds(corpus, fixtures);
    accountHttpSeeds(corpus);
    worldSeeds(corpus);
    for (const auto& [target, count] : corpus.counts)
        std::printf("%s: %d seeds\n", target.c_str(), count);
    return 0;
}
