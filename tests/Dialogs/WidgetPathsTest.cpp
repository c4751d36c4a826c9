// The declared widget lookups of every layout fixture (tests/fixtures/widget_paths): each fixture
// is loaded and each lookup must find a widget of its kind there, unless it is optional; a lookup
// declared missing fails, named by its screens and path. The comparison of a recording with the
// declaration and the rewrite are proven on small tables.

#include <filesystem>
#include <fstream>
#include <string>

#include "common/GameFixture.h"
#include "common/WidgetPathRecorder.h"

namespace varnhelm::test {
namespace {

using WidgetPaths = GameFixture;

// The tables must not be empty, or the loops would pass without checking anything. Faults are
// added as non-fatal failures, so one run reports them for all fixtures.
TEST_F(WidgetPaths, EachDeclaredLookupFindsItsKindInTheFixture) {
    const WidgetPathTables tables = WidgetPathRecorder::readTables(WidgetPathRecorder::tablesFolder());
    ASSERT_FALSE(tables.empty());
    for (const auto& fixture : tables)
        for (const std::string& fault : WidgetPathRecorder::check(fixture.first, fixture.second))
            ADD_FAILURE() << fault;
}

TEST_F(WidgetPaths, TheCheckNamesAMissingAMisspeltAndAWrongKindLookupAndSkipsAnOptionalOne) {
    // btn_close is the correct lookup and btn_maybe the optional one, so neither appears among the
    // expected faults. The other three each give one, and a path declared missing reads the same
    // as a misspelt one.
    const std::map<std::string, WidgetPathUse> paths = {
        {"img_back/btn_close", {"Button", {"CommandIntroductionDialog"}}},
        {"img_back/btn_clsoe", {"Button", {"CommandIntroductionDialog"}}},
        {"img_back/btn_gone", {"missing", {"A", "B"}}},
        {"img_back/btn_maybe", {"optional", {"A"}}},
        {"img_back", {"Button", {"A"}}},
    };
    // The faults come in the map's path order, not in the order written above, so img_back is
    // first. Several screens are joined with a comma.
    const std::vector<std::string> expected = {
        "A: city_recruithall_dlg_command_introduction_dlg: img_back is a ImageView, declared Button",
        "CommandIntroductionDialog: city_recruithall_dlg_command_introduction_dlg: img_back/btn_clsoe is looked up "
        "and missing",
        "A,B: city_recruithall_dlg_command_introduction_dlg: img_back/btn_gone is looked up and missing",
    };
    EXPECT_EQ(WidgetPathRecorder::check("city_recruithall_dlg_command_introduction_dlg", paths), expected);
    // A layout that does not load gives a single fault in place of one for each path.
    EXPECT_EQ(WidgetPathRecorder::check("no_such_layout", paths),
              std::vector<std::string>{"TarnholtUI/no_such_layout.json does not load"});
}

TEST_F(WidgetPaths, ARecordingIsComparedWithTheTablesAndRewrittenKeepingOptionalMarks) {
    // Against the declaration below, a agrees, b is missing but declared optional and so gives no
    // fault, c differs in kind, d is undeclared, and e is declared but never recorded.
    const WidgetPathTables recorded = {
        {"one",
         {{"a", {"Button", {"S"}}}, {"b", {"missing", {"S"}}}, {"c", {"Label", {"S"}}}, {"d", {"missing", {"T"}}}}},
    };
    const WidgetPathTables declared = {
        {"one",
         {{"a", {"Button", {"S"}}}, {"b", {"optional", {"S"}}}, {"c", {"Button", {"S"}}}, {"e", {"Panel", {"S"}}}}},
    };
    const std::vector<std::string> expected = {
        "kind Label, declared Button: one: c (S)",
        "undeclared lookup one: d (T)",
        "declared and not looked up one: e",
    };
    EXPECT_EQ(WidgetPathRecorder::compare(recorded, declared), expected);

    const std::string folder = std::filesystem::temp_directory_path().string() + "/varnhelm_widget_paths_test";
    // Clears what an interrupted earlier run may have left, so the tables read back come from this
    // test alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    { std::ofstream(folder + "/stale.txt") << "x\tButton\tS\n"; }
    // The recording decides which paths and kinds are written, which is why c becomes Label; the
    // declaration contributes the optional mark of b.
    WidgetPathRecorder::writeTables(folder, recorded, declared);
    const WidgetPathTables written = WidgetPathRecorder::readTables(folder);
    EXPECT_EQ(written.count("stale"), 0u) << "a fixture no longer looked up loses its table";
    // Fatal, because the at() calls below would throw without this table.
    ASSERT_EQ(written.count("one"), 1u);
    EXPECT_EQ(written.at("one").at("b").kind, "optional") << "the mark survives the rewrite";
    EXPECT_EQ(written.at("one").at("d").kind, "missing");
    EXPECT_EQ(written.at("one").at("c").kind, "Label");
    // The missing d is now in both tables, so comparing finds no difference, although check()
    // still reports such a lookup.
    EXPECT_TRUE(WidgetPathRecorder::compare(recorded, written).empty());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace varnhelm::test
