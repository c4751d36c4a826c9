/*
 * Collects rows in a flat list and nests them into JSON only on output. Adding a row first appends
 * its missing ancestors, so the list order is also the sibling order in the result. Serializing
 * starts at the empty path and matches rows to parents by path text alone. Saving serializes
 * afresh each time, so rows added later appear in the next write.
 */
#include "support/LayoutFixtureBuilder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace varnhelm::test {

namespace {

std::string parentOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string leafOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Default stream formatting keeps six significant digits: 0.5 stays 0.5, while 1234567 becomes
// 1.23457e+06, still a JSON number.
std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Escapes quotes and backslashes only; control characters pass through unchanged, so names must
// not contain them.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

LayoutFixtureBuilder::LayoutFixtureBuilder(std::string rootClass, engine::Size rootSize, std::string version)
    : m_rootClass(std::move(rootClass)), m_rootSize(rootSize), m_version(std::move(version)) {}

bool LayoutFixtureBuilder::has(const std::string& path) const {
    for (const Row& row : m_rows)
        if (row.path == path) return true;
    return false;
}

// Recurses before appending, so for "a/b/c" the row "a" lands ahead of "a/b". Declare a parent
// before its children: once "a/b" has created "a" as a Panel, adding "a" appends a second row with
// the same path, and both would list the same children.
void LayoutFixtureBuilder::ensureParent(const std::string& path) {
    std::string parent = parentOf(path);
    if (parent.empty() || has(parent)) return;
    ensureParent(parent);
    m_rows.push_back({parent, "Panel", {0, 0}, {0, 0}, ""});
}

LayoutFixtureBuilder& LayoutFixtureBuilder::add(const std::string& path, const std::string& classname,
                                                engine::Size size, engine::Point position,
                                                const std::string& extraOptions) {
    ensureParent(path);
    m_rows.push_back({path, classname, size, position, extraOptions});
    return *this;
}

LayoutFixtureBuilder& LayoutFixtureBuilder::rootOptions(const std::string& extraOptions) {
    m_rootExtra = extraOptions;
    return *this;
}

std::string LayoutFixtureBuilder::toJson() const {
    // Children of a parent path, in declaration order.
    std::function<std::string(const std::string&)> children = [&](const std::string& parent) {
        std::string out;
        for (const Row& row : m_rows) {
            // A path without a slash has an empty parent, so the call with "" picks up the
            // top-level rows.
            if (parentOf(row.path) != parent) continue;
            if (!out.empty()) out += ",\n";
            out += "{\"classname\":" + quoted(row.classname) + ",\"options\":{\"name\":" + quoted(leafOf(row.path)) +
                   ",\"x\":" + number(row.position.x) + ",\"y\":" + number(row.position.y) +
                   ",\"width\":" + number(row.size.width) + ",\"height\":" + number(row.size.height) +
                   ",\"ignoreSize\":false";
            if (!row.extra.empty()) out += "," + row.extra;
            out += "},\"children\":[" + children(row.path) + "]}";
        }
        return out;
    };
    // A plain text search: "name" in quotes anywhere in the extra options, even nested, suppresses
    // the default.
    std::string rootOptions = m_rootExtra.find("\"name\"") == std::string::npos ? "\"name\":\"root\"," : "";
    rootOptions += "\"width\":" + number(m_rootSize.width) + ",\"height\":" + number(m_rootSize.height);
    if (!m_rootExtra.empty()) rootOptions += "," + m_rootExtra;
    return "{\"version\":" + quoted(m_version) + ",\"designWidth\":720,\"designHeight\":1280,\n" +
           "\"widgetTree\":{\"classname\":" + quoted(m_rootClass) + ",\"options\":{" + rootOptions +
           "},\"children\":[\n" + children("") + "]}}\n";
}

std::string LayoutFixtureBuilder::writeTo(const std::string& directory, const std::string& fileName) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path full = fs::path(directory) / fileName;
    // The error code overload keeps a failure from throwing; it shows up when the file fails to
    // open.
    fs::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    if (!out) return "";
    out << toJson();
    return out ? full.string() : "";
}

} // namespace varnhelm::test
