/*
 * Collects frame names into one flat vector, group by group. Numbered runs go through
 * addNumbered(), single frames are pushed whole, and the outer trees come from their own table.
 * Nothing is loaded or checked here, so the literal counts must be kept in step with the sheets by
 * hand.
 */
#include "View/City/Scene/SceneryFrames.h"

#include "Util/ResourceName.h"
#include "View/City/Scene/CityCivilian.h"

namespace SceneryFrames {

namespace {
// Numbers start at 1 and include count: "sky_eagle" with 9 gives sky_eagle_1.png to
// sky_eagle_9.png.
void addNumbered(std::vector<std::string>& names, const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) names.push_back(prefix + "_" + std::to_string(i) + ".png");
}
} // namespace

std::vector<std::string> allFrameNames() {
    std::vector<std::string> names;
    names.push_back(ResourceName::Frame::CIVILIAN_SOLDIER_GUARD);
    // Each kind adds four runs, the plain and the "_out" one for both headings, so 16 times
    // kWalkFrameCount names in total.
    for (int kind = 0; kind < 4; ++kind) {
        for (const char* heading : {"_northwest", "_southwest"}) {
            addNumbered(names, std::string(CityCivilian::kindPrefix(kind)) + heading, CityCivilian::kWalkFrameCount);
            addNumbered(names, std::string(CityCivilian::kindPrefix(kind)) + heading + "_out",
                        CityCivilian::kWalkFrameCount);
        }
    }
    for (const char* soldier : {"civilian_soldier_mauler", "civilian_soldier_spearmen"}) {
        addNumbered(names, std::string(soldier) + "_southwest", 10);
        addNumbered(names, std::string(soldier) + "_northeast", 10);
    }
    names.push_back("civilian_soldier_spearmen_southwest_stop.png");
    names.push_back("civilian_soldier_spearmen_northeast_stop.png");
    addNumbered(names, "city_crowd_chief1", 8);
    addNumbered(names, "city_crowd_chief2", 13);
    addNumbered(names, "city_crowd_chief3", 25);
    addNumbered(names, "city_crowd_couple", 16);
    addNumbered(names, "city_crowd_farmer1", 9);
    addNumbered(names, "city_crowd_farmer2", 12);
    names.push_back("city_crowd_farmer3.png");
    addNumbered(names, "incity_tree", 12);
    for (int i = 0; i < ResourceName::Frames::OUTCITY_TREE_LEN; ++i) names.push_back(ResourceName::Frames::OUTCITY_TREE[i]);
    addNumbered(names, "sky_wind_shadow", 3);
    addNumbered(names, "sky_eagle", 9);
    return names;
}

} // namespace SceneryFrames
