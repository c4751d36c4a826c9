/*
 * Puts a drill ground into the test city, opens its dialog and brings the tactics tab to a known
 * state. SetUp prepares the texts, the building and the default tactic files that the later steps
 * rely on. A test then calls openGround and hands the dialog to openTactics, which touches the tab
 * and feeds the attack, resist and operation replies in that order. After the test has acted on
 * the panel, the last request of a kind can be read back as a line or as parsed fields.
 */
#include "Army/DrillGroundFixture.h"

#include <filesystem>

#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Army/SchoolFieldDialog.h"
#include "View/Army/TacticPanel.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Widget/GeneralTabGroups.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {

// Most keys give one text. The last two give lists, three texts for the actions and two for
// joining or staying.
constexpr const char* kStrings = R"({
  "common_building_tab_info": "Info",
  "school_tab_soldier": "Army",
  "army_txt_wounded": "Wounded",
  "school_tab_tactic": "Tactics",
  "army_wounded_none_content": "Nobody is wounded",
  "army_escaped_none_content": "Nobody ran away",
  "warning_dissolve_wounded_soldier_title": "Dismiss the wounded?",
  "warning_dissolve_wounded_soldier_content": "They go home",
  "warning_dissolve_escaped_soldier_title": "Dismiss the escaped?",
  "warning_dissolve_escaped_soldier_content": "They stay away",
  "army_tactic_operarion_deplunder": "Command defence against plunder",
  "army_tactic_operarion_deinvade": "Command defence against siege",
  "army_tactic_operarion_plunder_npc": "Command plunder of towns",
  "army_tactic_operarion_plunder_user": "Command plunder of players",
  "army_tactic_operarion_invade_npc": "Command siege of towns",
  "army_tactic_operarion_invade_user": "Command siege of players",
  "army_tactic_operarion_field": "Command field battles",
  "army_tactic_txt_antispoilbattle": "Against plunder",
  "army_tactic_txt_defencebattle": "Against siege",
  "army_tactic_txt_antidetectbattle": "Against scouts",
  "army_tactic_txt_spoilbattle": "Plunder",
  "army_tactic_txt_siegebattle": "Siege",
  "army_tactic_txt_wildbattle": "Field",
  "army_tactic_txt_detectbattle": "Scouting",
  "army_tactic_txt_inner_deplunder": "Defenders",
  "army_tactic_txt_inner_wall": "At the wall",
  "army_tactic_txt_inner_street": "In the streets",
  "army_tactic_txt_inner_defence": "Defences",
  "army_tactic_txt_inner_depatrol": "Against scouts",
  "army_tactic_txt_inner_spoilbattle": "Plunderers",
  "army_tactic_txt_inner_field": "Field troops",
  "army_tactic_txt_inner_patrol": "Scouts",
  "army_tactic_des_for_patrol": "Scouts only",
  "army_tactic_action": ["Forward", "Hold", "Retreat"],
  "army_tactic_jion": ["Stay", "Join"]
})";

} // namespace

// The base set-up has to run first, because the building is placed in the current city, which must
// be known by then.
void DrillGroundFixture::SetUp() {
    CityDialogFixture::SetUp();
    loadStrings(kStrings);
    MemBuilding ground;
    ground.id = kGroundId;
    ground.bid = 8;
    ground.cid = DataManager::getInstance()->getCurrentCityId();
    ground.level = 3;
    DataManager::getInstance()->addBuilding(ground);
    // The default tactic files stand at the root of the app's assets.
    for (const char* file : {"defaultResistTactic.txt", "defaultAttackTactic.txt"}) {
        // SetUp runs before each test, so copies may be left from an earlier one; without the
        // overwrite option copy_file would throw on them.
        std::filesystem::copy_file(assetRoot + "protocol/" + file, assetRoot + file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

SchoolFieldDialog* DrillGroundFixture::openGround(int level) {
    // The level is set before the dialog opens, so it replaces the 3 from SetUp and the dialog
    // never sees the old value.
    building(kGroundId)->level = level;
    auto* dialog = dynamic_cast<SchoolFieldDialog*>(
        BuildingTaps::openFeatureDialog(DialogTypes::kSchoolField, kGroundId, BuildingTaps::TabRule::Standard));
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    // Waits for the opening to end, but for no more than 120 steps. The dialog is returned even if
    // it is not fully shown by then.
    stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
    return dialog;
}

void DrillGroundFixture::touchTab(SchoolFieldDialog* dialog, int index) {
    GeneralTabGroup* tabs = dialog->getTabGroup();
    // The old index must be read before the selection moves, as the event needs both ends of the
    // switch.
    const int old = tabs->getSelectedIndex();
    tabs->selectButton(index);
    tabs->fireSwitchTabEvent(old, index);
}

// An empty resist or attack stands for the built-in reply, so a test passes only the side it cares
// about. The operation switches are the same either way.
TacticPanel* DrillGroundFixture::openTactics(SchoolFieldDialog* dialog, const std::string& resist,
                                             const std::string& attack) {
    // The tab comes first, so that the panel is there when the replies arrive.
    touchTab(dialog, SchoolFieldDialog::TabTactic);
    auto* panel = dynamic_cast<TacticPanel*>(dialog->getCurrentTabPanel());
    EXPECT_NE(panel, nullptr);
    reply("Ground", "getAttackTactics",
          attack.empty() ? R"({"cityId": 1, "patrolAction": 2,
                              "plunders": [{"stype": 1, "action": 3, "target": 2}],
                              "invades": [{"stype": 1, "action": 1, "target": 18, "action2": 2, "target2": 4},
                                          {"stype": 10, "action": 1, "target": 18, "action2": 1, "target2": 1}],
                              "field": [{"stype": 1, "action": 1, "target": 1}]})"
                         : attack);
    reply("Ground", "getResistTactics",
          resist.empty() ? R"({"cityId": 1, "depatrolJoin": 1, "depatrolAction": 2,
                              "deplunders": [{"stype": 1, "join": 1, "action": 3, "target": 4},
                                             {"stype": 5, "join": 0, "action": 1, "target": 2}],
                              "deinvades": [{"stype": 1, "join": 1, "action": 1, "target": 2, "action2": 3, "target2": 4}],
                              "defences": [{"stype": 15, "action": 2, "target": 1}]})"
                         : resist);
    feedOperation(R"({"plunderNpcCity": 1, "plunderPlayerCity": 0, "antiPlunder": 1, "invadeNpcCity": 1,
                      "invadePlayerCity": 0, "antiInvade": 1, "field": 0})");
    return panel;
}

// The argument must be a complete JSON object, since it is set unquoted behind the key.
void DrillGroundFixture::feedOperation(const std::string& switches) {
    reply("Ground", "getBattleOperation", "{\"battleOpration\": " + switches + "}");
}

std::string DrillGroundFixture::lastSent(const std::string& typeAndAction) { return sent->last(typeAndAction); }

Json::Value DrillGroundFixture::lastFields(const std::string& typeAndAction) {
    const std::string line = lastSent(typeAndAction);
    // A recorded line is the request's name followed by its body, as in Ground.x {"a":1}, so
    // parsing starts at the first brace. A line without a body gives a null value instead of a
    // parse error.
    const std::size_t brace = line.find('{');
    return brace == std::string::npos ? Json::Value() : parseJson(line.substr(brace));
}

} // namespace varnhelm::test
