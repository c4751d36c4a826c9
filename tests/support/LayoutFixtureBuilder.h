#pragma once
// Builds a layout file from a few rows, so a screen's fixture stays a few lines:
//
//   LayoutFixtureBuilder layout("Panel", {720, 1280});
//   layout.add("img_back", "ImageView", {640, 560}, {360, 640})
//         .add("img_back/btn_close", "Button", {60, 60}, {600, 520}, R"("touchAble":true)");
//   layout.writeTo(dir, "TarnholtUI/game_demo_dlg.json");
//
// A row's parent is its path up to the last "/"; parents that were not declared become
// zero-sized panels. Extra options are a JSON member list pasted into the row's "options".

#include <string>
#include <vector>

#include "math/Geometry.h"

namespace varnhelm::test {

class LayoutFixtureBuilder {
public:
    explicit LayoutFixtureBuilder(std::string rootClass = "Panel", engine::Size rootSize = {720, 1280},
                                  std::string version = "0.3.0.0");

    LayoutFixtureBuilder& add(const std::string& path, const std::string& classname, engine::Size size,
                              engine::Point position, const std::string& extraOptions = "");
    // Extra options for the root ("name" is "root" unless given here).
    LayoutFixtureBuilder& rootOptions(const std::string& extraOptions);

    std::string toJson() const;
    // Writes under directory/fileName (sub-directories made as needed); returns the full path,
    // or "" when the file could not be written.
    std::string writeTo(const std::string& directory, const std::string& fileName) const;

private:
    struct Row {
        std::string path;
        std::string classname;
        engine::Size size;
        engine::Point position;
        std::string extra;
    };
    void ensureParent(const std::string& path);
    bool has(const std::string& path) const;

    std::string m_rootClass;
    engine::Size m_rootSize;
    std::string m_version;
    std::string m_rootExtra;
    std::vector<Row> m_rows;
};

} // namespace varnhelm::test
