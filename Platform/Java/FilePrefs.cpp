/*
 * Keeps preferences in two JSON files, reading both once at construction and rewriting one of them
 * whole at each change. Loading turns the file's text into a JSON tree and then into m_entries or
 * m_secure; a missing or unparsable file adds nothing to them. Saving runs the other way:
 * changed() serialises one of the two maps and hands the text to the atomic writer. The paths must
 * be set before the load methods run.
 */
#include "Java/FilePrefs.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

#include <json/json.h>

#include "Java/AtomicFile.h"
#include "base/Log.h"

namespace java {

namespace {

constexpr mode_t kPlainMode = 0644;
constexpr mode_t kSecureMode = 0600;
constexpr mode_t kFolderMode = 0700;
// 16,777,216 bytes. A file of exactly this size is still read; one byte more and it is ignored.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// The whole file, or nothing when it is missing, too large or unreadable.
bool readFile(const std::string& path, std::string& out) {
    // Binary mode keeps the size measured below equal to the number of bytes read, on systems that
    // translate line ends too.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg answers -1 when the seek failed, so this branch also takes a file whose size cannot be
    // found. It runs before any memory is set aside for the text.
    if (size < 0 || static_cast<std::size_t>(size) > kMaxFileBytes) {
        engine::log("preferences: %s is too large, ignored", path.c_str());
        return false;
    }
    in.seekg(0, std::ios::beg);
    out.assign(static_cast<std::size_t>(size), '\0');
    in.read(&out[0], size);
    // A short read sets the fail bit, so a file that shrank after it was measured counts as
    // unreadable. The string may then hold part of the data, so callers use it only on true. An
    // empty file passes here and is refused by parseJson.
    return static_cast<bool>(in);
}

bool parseJson(const std::string& text, const std::string& path, Json::Value& root) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool ok = false;
    // JsonCpp reports syntax errors through the return value but throws when values are nested too
    // deeply; both end as a failed parse.
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        ok = false;
    }
    // Valid JSON of another shape, such as [1], is refused too, because the loaders look members
    // up by name.
    if (!ok || !root.isObject()) {
        engine::log("preferences: %s is not a JSON object, starting empty", path.c_str());
        root = Json::Value(Json::objectValue);
        return false;
    }
    return true;
}

std::string writeJson(const Json::Value& root) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    // Text goes out byte for byte: escaping would rewrite bytes that are not UTF-8, and the
    // reload would then give back other keys and values than were stored.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root);
}

// Checks the type first because JsonCpp's isMember does not accept arrays, strings or numbers. The
// result is a reference into the object, so the caller must keep the tree alive while using it;
// the shared null is static for the same reason.
const Json::Value& member(const Json::Value& object, const char* name) {
    static const Json::Value kNull;
    return object.isObject() && object.isMember(name) ? object[name] : kNull;
}

} // namespace

FilePrefs::FilePrefs(const std::string& dataDir)
    : m_dir(dataDir.empty() ? std::string(".") : dataDir) {
    // Made now for the rest of the app too; when it cannot be, each save tries again.
    if (!makeFolderIfMissing(m_dir, kFolderMode))
        engine::log("preferences: cannot make %s yet; each save tries again", m_dir.c_str());
    // An empty dataDir has become "." by now, so the path is "./prefs.json" and not "/prefs.json"
    // in the root folder.
    m_path = m_dir + "/" + kFileName;
    m_securePath = m_dir + "/" + kSecureFileName;
    load();
    loadSecure();
}

void FilePrefs::load() {
    std::string text;
    if (!readFile(m_path, text)) return;
    Json::Value root;
    if (!parseJson(text, m_path, root)) return;
    const Json::Value& entries = member(root, "entries");
    if (!entries.isObject()) return;
    for (const std::string& key : entries.getMemberNames()) {
        const Json::Value& entry = entries[key];
        const Json::Value& type = member(entry, "type");
        const Json::Value& value = member(entry, "value");
        const std::string kind = type.isString() ? type.asString() : std::string();
        // The stored tag chooses the type and the value must fit it: an "int" of 3000000000 does
        // not fit and is dropped, while a "float" may be written as a whole number. A dropped
        // entry is not in m_entries, so the next save of this file leaves it out.
        if (kind == "int" && value.isInt()) m_entries[key] = value.asInt();
        else if (kind == "float" && value.isNumeric()) m_entries[key] = value.asFloat();
        else if (kind == "bool" && value.isBool()) m_entries[key] = value.asBool();
        else if (kind == "string" && value.isString()) m_entries[key] = value.asString();
        else engine::log("preferences: entry \"%s\" has no readable value, dropped", key.c_str());
    }
}

void FilePrefs::loadSecure() {
    struct stat info {};
    if (::stat(m_securePath.c_str(), &info) != 0) return;
    // The mask covers the group and other bits: 0644 & 077 is 044, so the mode is changed, while
    // 0600 & 077 is 0 and the file is left alone.
    if ((info.st_mode & 077) != 0) {
        engine::log("preferences: %s was readable by others; restricting it to the user", m_securePath.c_str());
        ::chmod(m_securePath.c_str(), kSecureMode);
    }
    std::string text;
    if (!readFile(m_securePath, text)) return;
    Json::Value root;
    if (!parseJson(text, m_securePath, root)) return;
    const Json::Value& stores = member(root, "stores");
    if (!stores.isObject()) return;
    for (const std::string& id : stores.getMemberNames()) {
        const Json::Value& store = stores[id];
        if (!store.isObject()) continue;
        for (const std::string& key : store.getMemberNames())
            if (store[key].isString()) m_secure[id][key] = store[key].asString();
    }
}

std::string FilePrefs::serialise() const {
    Json::Value entries(Json::objectValue);
    for (const auto& [key, value] : m_entries) {
        Json::Value entry(Json::objectValue);
        // The tag is what lets load() tell the int 1 from the float 1. Widening a float to double
        // is exact. The last branch takes whatever is left to be a string, so a new value type
        // needs a branch here and one in load().
        if (const int* i = std::get_if<int>(&value)) { entry["type"] = "int"; entry["value"] = *i; }
        else if (const float* f = std::get_if<float>(&value)) { entry["type"] = "float"; entry["value"] = double(*f); }
        else if (const bool* b = std::get_if<bool>(&value)) { entry["type"] = "bool"; entry["value"] = *b; }
        else { entry["type"] = "string"; entry["value"] = std::get<std::string>(value); }
        entries[key] = entry;
    }
    Json::Value root(Json::objectValue);
    root["version"] = 1;
    root["entries"] = entries;
    return writeJson(root);
}

std::string FilePrefs::serialiseSecure() const {
    Json::Value stores(Json::objectValue);
    for (const auto& [id, store] : m_secure) {
        Json::Value entries(Json::objectValue);
        for (const auto& [key, value] : store) entries[key] = value;
        stores[id] = entries;
    }
    Json::Value root(Json::objectValue);
    root["version"] = 1;
    root["stores"] = stores;
    return writeJson(root);
}

// Writes everything held, not just the entry that changed, so a later save of the same file also
// carries a change that failed to reach the disk.
bool FilePrefs::changed(bool secure) {
    // A folder that went missing, or was never made (a full disk at the start), is made now.
    const bool written = makeFolderIfMissing(m_dir, kFolderMode) &&
                         (secure ? writeFileAtomically(m_securePath, serialiseSecure(), kSecureMode)
                                 : writeFileAtomically(m_path, serialise(), kPlainMode));
    if (!written)
        engine::log("preferences: %s is behind what is held; the next save writes it again",
                    secure ? m_securePath.c_str() : m_path.c_str());
    return written;
}

} // namespace java
