/*
 * Feeds server round records into the replay model and words single steps as battle log lines.
 * Reports are gathered into number and text pairs and handed over in one batch. A step is written
 * by one of two writers, chosen by whether its actor is a soldier group or a defence, and both
 * share the helpers for side labels, losses and strikes back. The words come from the localization
 * tables, while the numbers are printed as the step holds them, without being recalculated.
 */
#include "View/Battle/BattleReplayParser.h"

#include <string>
#include <utility>
#include <vector>

#include "Model/BattleRecords.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "base/Log.h"

namespace {

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Only the attacker (1) and the resister (2) have a label; any other side is named by none.
std::string sideLabel(int side) {
    // Returning early leaves out the brackets too, so an unknown side puts nothing at all in front
    // of the name.
    if (side != 1 && side != 2) return std::string();
    return "[" + text(side == 1 ? "battlereplay_log_keyword_attackside" : "battlereplay_log_keyword_defenceside") + "]";
}

// The label of the side facing `side`.
std::string otherSideLabel(int side) { return side == 1 ? sideLabel(2) : side == 2 ? sideLabel(1) : std::string(); }

// Goes to the engine log and not to the battle log; the step itself is still written, only without
// side labels.
void logUnknownSide(int side) {
    if (side != 1 && side != 2) engine::log("BattleReplayParser: step of side %d is named by no side", side);
}

// Any value other than 1 and 2 reads as backward.
std::string moveWord(int move) {
    const char* key = move == 1   ? "battlereplay_log_keyword_forward"
                      : move == 2 ? "battlereplay_log_keyword_defence"
                                  : "battlereplay_log_keyword_backward";
    return " " + text(key) + " ";
}

// before-killed=after, without blanks.
void writeLoss(std::ostream& out, int before, int killed, int after) { out << before << "-" << killed << "=" << after; }

// The strike back of the unit struck: its side, its name, the damage, then the striker's loss.
void writeFightBack(std::ostream& out, const BattleReplayStepInfo& s, const std::string& other,
                    const std::string& target, const std::string& own, const std::string& actor) {
    // The roles are swapped here: the struck unit comes first with its damage, and the loss that
    // follows is that of the step's own actor.
    out << other << target << " " << text("battlereplay_log_keyword_fightback") << " " << s.fightBackDamage << ","
        << own << actor;
    writeLoss(out, s.actorCountBefore, s.actorKilled, s.actorCountAfter);
    out << "\n";
}

void writeSoldierStep(const BattleReplayStepInfo& s, std::ostream& out) {
    const std::string own = sideLabel(s.side);
    const std::string other = otherSideLabel(s.side);
    const std::string actor = StringUtil::getSoldierTypeString(s.actorId);
    // A target kind other than 1 or 2 is worded as the wall, and its targetId is not used.
    const std::string target = s.targetKind == 1   ? StringUtil::getSoldierTypeString(s.targetId)
                               : s.targetKind == 2 ? StringUtil::getDefenceTypeString(s.targetId)
                                                   : text("battlereplay_log_keyword_wall");
    out << own << actor << moveWord(s.move);
    // A group that holds its position (move 2) has no distance to show.
    if (s.move != 2) out << s.distance;
    if (!s.attacks) {
        out << "\n";
        return;
    }
    // With damage 120 and a target going from 50 to 40, the line ends in the attack word, 120, a
    // comma, the target's label and name, then 50-10=40.
    out << ", " << text("battlereplay_log_keyword_attack") << s.damage << "," << other << target;
    writeLoss(out, s.targetCountBefore, s.targetKilled, s.targetCountAfter);
    out << "\n";
    if (s.fightBack) writeFightBack(out, s, other, target, own, actor);
}

// Words the step of a defence. The target is looked up as a soldier type and labelled as the
// attacking side, whatever targetKind says.
void writeDefenceStep(const BattleReplayStepInfo& s, std::ostream& out) {
    const std::string own = sideLabel(s.side);
    const std::string defence = StringUtil::getDefenceTypeString(s.actorId);
    const std::string target = StringUtil::getSoldierTypeString(s.targetId);
    const std::string targetSide = sideLabel(1);
    // The tower strikes and is struck back; the others spend pieces of themselves.
    const bool tower = s.actorId != 1 && s.actorId != 2 && s.actorId != 4 && s.actorId != 5;
    // A step without a blow still gets one line, which says that the tower did not attack or that
    // the other defence lost nothing.
    if (!s.attacks) {
        out << own << defence
            << text(tower ? "battlereplay_log_keyword_noattack" : "battlereplay_log_keyword_nolose") << "\n";
        return;
    }
    out << own << defence;
    if (tower)
        out << " " << text("battlereplay_log_keyword_attack") << " " << s.damage;
    else
        out << text("battlereplay_log_keyword_lost") << s.actorKilled;
    out << "," << targetSide << target;
    writeLoss(out, s.targetCountBefore, s.targetKilled, s.targetCountAfter);
    out << "\n";
    // For defences other than the tower the fightBack flag is ignored.
    if (tower && s.fightBack) writeFightBack(out, s, otherSideLabel(s.side), target, own, defence);
}

// Either list of reports (plain or owning pointers) goes in as one batch of rounds.
template <class Reports>
void addReports(const Reports& reports, BattleReplayInfo& info) {
    // Holds pointers to the report texts, not copies; the reports must outlive the addRounds call
    // below, which reads them.
    std::vector<std::pair<int, const std::string*>> rounds;
    rounds.reserve(reports.size());
    for (const auto& report : reports)
        if (report) rounds.emplace_back(report->round, &report->report);
    info.addRounds(std::move(rounds));
}

} // namespace

void BattleReplayParser::parse(const std::list<MemBattleReport*>& reports, BattleReplayInfo& info) {
    addReports(reports, info);
}

void BattleReplayParser::parse(const std::vector<std::unique_ptr<MemBattleReport>>& reports, BattleReplayInfo& info) {
    addReports(reports, info);
}

void BattleReplayParser::generateStepLog(const BattleReplayStepInfo& step, std::ostream& out) {
    // Runs before the actor kind is looked at, so a step that writes no line can still be reported
    // for its side.
    logUnknownSide(step.side);
    if (step.actorKind == 1)
        writeSoldierStep(step, out);
    else if (step.actorKind == 2)
        writeDefenceStep(step, out);
}
