#pragma once
// Records every widget lookup screens make through the layout reader, by the layout fixture the
// looked-up tree was built from: the path from that layout's root, the kind found (or "missing")
// and the screens that asked. The declared lookups of each fixture live in a checked-in table,
// tests/fixtures/widget_paths/<layout>.txt, one sorted line "path<TAB>kind<TAB>screens"; a kind of
// "optional" marks a lookup allowed to find nothing. VARNHELM_WIDGET_PATHS_WRITE=1 rewrites the
// tables from a recording, keeping the optional marks.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::ui {
class Widget;
}

namespace varnhelm::test {

struct WidgetPathUse {
    std::string kind;
    std::set<std::string> screens;
};

// By fixture (the layout's file name without folder and ".json"), then by path.
using WidgetPathTables = std::map<std::string, std::map<std::string, WidgetPathUse>>;

class WidgetPathRecorder {
public:
    ~WidgetPathRecorder() { stop(); }
    // Observes the shared layout reader (its load and lookup observers).
    void start();
    void stop();
    // The screen the next lookups are made for; the layout roots built before are forgotten
    // (their memory may come back as other widgets).
    void setScreen(const std::string& screen);
    // The layout files built since the last take, in order.
    std::vector<std::string> takeLoaded();

    const WidgetPathTables& recorded() const { return m_recorded; }

    // The checked-in tables of the folder, by fixture.
    static WidgetPathTables readTables(const std::string& folder);
    // Replaces the folder's tables by the recording; a recorded miss declared optional stays so.
    static void writeTables(const std::string& folder, const WidgetPathTables& recorded,
                            const WidgetPathTables& declared);
    // One line per difference between the recording and the declaration ("undeclared ...",
    // "kind ...", "declared and not looked up ...").
    static std::vector<std::string> compare(const WidgetPathTables& recorded, const WidgetPathTables& declared);
    // Loads "TarnholtUI/<fixture>.json" and checks each declared lookup that is not optional: one
    // line per lookup declared missing, not found or of another kind, naming screens and path.
    static std::vector<std::string> check(const std::string& fixture,
                                          const std::map<std::string, WidgetPathUse>& paths);
    static bool writeRequested();
    static std::string tablesFolder();

private:
    void onLookup(const engine::ui::Widget* root, const std::string& path, const engine::ui::Widget* found);

    bool m_started = false;
    std::string m_screen;
    // The layout roots built, with their fixture.
    std::map<const engine::ui::Widget*, std::string> m_roots;
    std::vector<std::string> m_loaded;
    WidgetPathTables m_recorded;
};

} // namespace varnhelm::test
