/*
 * Learns which widget paths are looked up under each layout and holds them against declared tables
 * kept as text. The load observer ties a built root to its fixture name; the lookup observer
 * climbs from the looked-up node to such a root and files the full path in m_recorded under the
 * current screen. A layout must therefore be built after the latest setScreen for its lookups to
 * count. The static functions need no running recorder: they read, rewrite and compare tables, or
 * test one table against a freshly built layout.
 */
#include "common/WidgetPathRecorder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Core/Layout/MyGUIReader.h"
#include "ui/Widget.h"

namespace varnhelm::test {
namespace {

constexpr const char* kMissing = "missing";
constexpr const char* kOptional = "optional";

// "ui/Shop.json" becomes "Shop". A name that is nothing but ".json" stays whole, as the size must
// exceed 5.
std::string fixtureName(const std::string& file) {
    std::string name = file.substr(file.rfind('/') == std::string::npos ? 0 : file.rfind('/') + 1);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) name.resize(name.size() - 5);
    return name;
}

// The set is sorted, so Mail recorded before Bag still gives "Bag,Mail" and a rewritten table does
// not change with the order of the screens.
std::string joined(const std::set<std::string>& screens) {
    std::string text;
    for (const std::string& screen : screens) text += (text.empty() ? "" : ",") + screen;
    return text;
}

} // namespace

// Both observers capture this, so the recorder has to stay at its address until stop() takes them
// off; the destructor calls stop() for that reason.
void WidgetPathRecorder::start() {
    m_started = true;
    MyGUIReader* reader = MyGUIReader::shareReader();
    reader->setLoadObserver(
        [this](const std::string& file, const engine::ui::Widget* root) {
            m_roots[root] = fixtureName(file);
            m_loaded.push_back(fixtureName(file));
        });
    reader->setLookupObserver([this](const engine::ui::Widget* root, const std::string& path,
                                     const engine::ui::Widget* found) { onLookup(root, path, found); });
}

void WidgetPathRecorder::setScreen(const std::string& screen) {
    m_screen = screen;
    // Only the roots go; the recorded uses and the list of loaded layouts carry over to the next
    // screen.
    m_roots.clear();
}

std::vector<std::string> WidgetPathRecorder::takeLoaded() {
    std::vector<std::string> taken;
    taken.swap(m_loaded);
    return taken;
}

void WidgetPathRecorder::stop() {
    // Without this guard, destroying a recorder that never started, or was already stopped, would
    // remove observers that another recorder had set.
    if (!m_started) return;
    m_started = false;
    MyGUIReader::shareReader()->setLoadObserver(nullptr);
    MyGUIReader::shareReader()->setLookupObserver(nullptr);
}

void WidgetPathRecorder::onLookup(const engine::ui::Widget* root, const std::string& path,
                                  const engine::ui::Widget* found) {
    // The nearest layout root at or above the lookup's root; the names between lead to it.
    std::string prefix;
    const engine::Node* node = root;
    // The climb builds the prefix from the inside out: from "row" inside "list" it becomes "row",
    // then "list/row", and path "icon" ends as "list/row/icon". The layout root's own name is left
    // out, as the loop stops on it.
    while (node && !m_roots.count(static_cast<const engine::ui::Widget*>(node))) {
        // An unnamed node between (a scroll view's inner container) is no step of a path.
        if (!node->getName().empty()) prefix = node->getName() + (prefix.empty() ? "" : "/" + prefix);
        node = node->getParent();
    }
    // No known layout above, for instance a tree made by hand: the lookup is not recorded.
    if (!node) return;
    const std::string& fixture = m_roots[static_cast<const engine::ui::Widget*>(node)];
    const std::string full = prefix.empty() ? path : path.empty() ? prefix : prefix + "/" + path;
    WidgetPathUse& use = m_recorded[fixture][full];
    // The latest lookup decides the kind, so a path found once and missed later ends as missing,
    // while the screens add up.
    use.kind = found ? found->getDescription() : kMissing;
    use.screens.insert(m_screen.empty() ? "?" : m_screen);
}

std::vector<std::string> WidgetPathRecorder::check(const std::string& fixture,
                                                   const std::map<std::string, WidgetPathUse>& paths) {
    std::vector<std::string> lines;
    const std::string file = "TarnholtUI/" + fixture + ".json";
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(file.c_str());
    if (!root) {
        lines.push_back(file + " does not load");
        return lines;
    }
    // Keeps the tree alive through the lookups; the release after the loop gives it back.
    root->retain();
    for (const auto& entry : paths) {
        const WidgetPathUse& use = entry.second;
        // Skipped before the lookup, so an optional path passes here whether or not it exists,
        // whatever its kind.
        if (use.kind == kOptional) continue;
        const std::string where = joined(use.screens) + ": " + fixture + ": " + entry.first;
        engine::ui::Widget* found = MyGUIReader::shareReader()->getChildByPath(root, entry.first);
        // A path declared missing is reported even if the layout now has it; the line goes away
        // once the table names the kind or says optional.
        if (use.kind == kMissing || !found) {
            lines.push_back(where + " is looked up and missing");
        } else if (found->getDescription() != use.kind) {
            lines.push_back(where + " is a " + found->getDescription() + ", declared " + use.kind);
        }
    }
    root->release();
    return lines;
}

bool WidgetPathRecorder::writeRequested() {
    const char* write = std::getenv("VARNHELM_WIDGET_PATHS_WRITE");
    return write && std::string(write) == "1";
}

std::string WidgetPathRecorder::tablesFolder() { return std::string(VARNHELM_FIXTURES_DIR) + "/widget_paths"; }

WidgetPathTables WidgetPathRecorder::readTables(const std::string& folder) {
    WidgetPathTables tables;
    // An absent folder reads as no tables, so compare then calls each recorded lookup undeclared.
    if (!std::filesystem::is_directory(folder)) return tables;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt") continue;
        auto& table = tables[file.path().stem().string()];
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string path, kind, screens;
            std::getline(fields, path, '\t');
            std::getline(fields, kind, '\t');
            std::getline(fields, screens, '\t');
            // A path listed twice keeps the last kind and the screens of both lines.
            WidgetPathUse& use = table[path];
            use.kind = kind;
            std::istringstream names(screens);
            for (std::string screen; std::getline(names, screen, ',');) use.screens.insert(screen);
        }
    }
    return tables;
}

void WidgetPathRecorder::writeTables(const std::string& folder, const WidgetPathTables& recorded,
                                     const WidgetPathTables& declared) {
    std::filesystem::create_directories(folder);
    // Old tables go first, so a fixture that is no longer recorded leaves none behind. The
    // declared tables must be read before this call, or their optional marks are lost.
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".txt") std::filesystem::remove(file.path());
    for (const auto& fixture : recorded) {
        std::ofstream out(folder + "/" + fixture.first + ".txt");
        out << "# path, kind (missing; optional: allowed to miss), screens\n";
        auto old = declared.find(fixture.first);
        for (const auto& entry : fixture.second) {
            std::string kind = entry.second.kind;
            // The mark survives only on a miss: an optional path that was found as a Button is
            // written as Button.
            if (kind == kMissing && old != declared.end()) {
                auto was = old->second.find(entry.first);
                if (was != old->second.end() && was->second.kind == kOptional) kind = kOptional;
            }
            out << entry.first << '\t' << kind << '\t' << joined(entry.second.screens) << '\n';
        }
    }
}

std::vector<std::string> WidgetPathRecorder::compare(const WidgetPathTables& recorded,
                                                     const WidgetPathTables& declared) {
    std::vector<std::string> lines;
    // A shared empty table lets an undeclared fixture take the same path as a declared one, each
    // of its lookups being reported.
    static const std::map<std::string, WidgetPathUse> none;
    for (const auto& fixture : recorded) {
        auto table = declared.find(fixture.first);
        const auto& paths = table == declared.end() ? none : table->second;
        for (const auto& entry : fixture.second) {
            const std::string where = fixture.first + ": " + entry.first + " (" + joined(entry.second.screens) + ")";
            auto declaredUse = paths.find(entry.first);
            // The exemption works one way: declared optional and recorded missing agree, but
            // declared optional and recorded as a Button gives a "kind" line.
            if (declaredUse == paths.end()) {
                lines.push_back("undeclared lookup " + where);
            } else if (declaredUse->second.kind != entry.second.kind &&
                       !(declaredUse->second.kind == kOptional && entry.second.kind == kMissing)) {
                lines.push_back("kind " + entry.second.kind + ", declared " + declaredUse->second.kind + ": " + where);
            }
        }
    }
    // The opposite direction: optional entries count here too, so a declared path that no screen
    // asks for is reported whatever its kind.
    for (const auto& fixture : declared) {
        auto table = recorded.find(fixture.first);
        for (const auto& entry : fixture.second)
            if (table == recorded.end() || !table->second.count(entry.first))
                lines.push_back("declared and not looked up " + fixture.first + ": " + entry.first);
    }
    return lines;
}

} // namespace varnhelm::test
