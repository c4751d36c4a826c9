/*
 * Turns the text records of a battle into rounds and steps and finds them again by position or
 * round number. A round's text is cut at semicolons into steps and each step at commas into
 * numbers, which land in the fields through a table of member pointers. Both ways of adding rounds
 * keep the list sorted by round number, and the lookup by number relies on that order because it
 * searches by halving. The getters answer a bad index with a shared empty object instead of
 * failing.
 */
#include "View/Battle/BattleReplayInfo.h"

#include <algorithm>

#include "Util/StringUtil.h"
#include "base/Log.h"

namespace {

// The numbers of a step text in table order; the two flags are true only for exactly 1.
int BattleReplayStepInfo::* const kIntFields[] = {
    &BattleReplayStepInfo::side,           &BattleReplayStepInfo::actorKind,
    &BattleReplayStepInfo::actorId,        &BattleReplayStepInfo::move,
    &BattleReplayStepInfo::distance,       nullptr,
    &BattleReplayStepInfo::damage,         &BattleReplayStepInfo::targetKind,
    &BattleReplayStepInfo::targetId,       &BattleReplayStepInfo::targetCountBefore,
    &BattleReplayStepInfo::targetKilled,   &BattleReplayStepInfo::targetCountAfter,
    nullptr,                               &BattleReplayStepInfo::fightBackDamage,
    &BattleReplayStepInfo::actorCountBefore, &BattleReplayStepInfo::actorKilled,
    &BattleReplayStepInfo::actorCountAfter,
};
// Ties the table length to the size check in init, so the loop there can read neither past the
// table nor past the numbers.
static_assert(sizeof(kIntFields) / sizeof(kIntFields[0]) == BattleReplayStepInfo::kFieldCount, "one per number");

} // namespace

bool BattleReplayStepInfo::init(const std::string& text) {
    std::vector<int> numbers;
    StringUtil::splitStringToIntList(",", text, numbers);
    // Checked before the first write, which is what leaves a rejected step untouched.
    if (numbers.size() < static_cast<std::size_t>(kFieldCount)) return false;
    // The table's null entries stand at positions 5 and 12, the two flags set below. A text
    // starting 1,1,3,1,5,0 gives side 1, actorKind 1, actorId 3, move 1, distance 5 and attacks
    // false.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kFieldCount); ++i)
        if (kIntFields[i]) this->*kIntFields[i] = numbers[i];
    attacks = numbers[5] == 1;
    fightBack = numbers[12] == 1;
    return true;
}

void BattleReplayRoundInfo::init(int round, const std::string& text) {
    m_round = round;
    // A second init replaces the steps instead of adding to them.
    m_steps.clear();
    std::vector<std::string> pieces;
    StringUtil::splitStringToStringList(";", text, pieces);
    m_steps.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        BattleReplayStepInfo step;
        if (step.init(pieces[i])) {
            m_steps.push_back(step);
        } else {
            // The logged number is the position in the text. After a drop the later steps move up:
            // if piece 1 of 0, 1, 2 is bad, getStep(1) returns piece 2.
            engine::log("battle replay: round %d step %zu is not %d numbers, dropped", round, i,
                        BattleReplayStepInfo::kFieldCount);
        }
    }
}

const BattleReplayStepInfo& BattleReplayRoundInfo::getStep(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const BattleReplayStepInfo kNone;
    if (index < 0 || index >= getStepCount()) {
        engine::log("battle replay: round %d has no step %d", m_round, index);
        return kNone;
    }
    return m_steps[static_cast<std::size_t>(index)];
}

void BattleReplayInfo::addRound(int round, const std::string& text) {
    BattleReplayRoundInfo info;
    info.init(round, text);
    // Before the first round with a greater number, found by halving: records may come in any order.
    auto at = std::upper_bound(m_rounds.begin(), m_rounds.end(), round,
                               [](int n, const BattleReplayRoundInfo& r) { return n < r.getRound(); });
    m_rounds.insert(at, std::move(info));
}

void BattleReplayInfo::addRounds(std::vector<std::pair<int, const std::string*>> rounds) {
    // Compares the numbers only; being stable, it keeps equal rounds in the order they were given.
    std::stable_sort(rounds.begin(), rounds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The border between old and new rounds is kept as a count, since growing the vector would
    // invalidate an iterator.
    const std::size_t held = m_rounds.size();
    m_rounds.reserve(held + rounds.size());
    for (const auto& entry : rounds) {
        BattleReplayRoundInfo info;
        // A null text is read as an empty one, so the round still takes its place in the list.
        info.init(entry.first, entry.second ? *entry.second : std::string());
        m_rounds.push_back(std::move(info));
    }
    // Rounds held before go ahead of new ones of the same number, as addRound places them.
    std::inplace_merge(m_rounds.begin(), m_rounds.begin() + static_cast<std::ptrdiff_t>(held), m_rounds.end(),
                       [](const BattleReplayRoundInfo& a, const BattleReplayRoundInfo& b) {
                           return a.getRound() < b.getRound();
                       });
}

const BattleReplayRoundInfo& BattleReplayInfo::getRoundAtIndex(int index) const {
    static const BattleReplayRoundInfo kNone;
    if (index < 0 || index >= getRoundCount()) {
        engine::log("battle replay: no round at index %d", index);
        return kNone;
    }
    return m_rounds[static_cast<std::size_t>(index)];
}

// With rounds 1, 2, 4, asking for 4 gives index 2; asking for 3 stops at round 4, which does not
// match, and gives -1.
int BattleReplayInfo::getRoundCorrespondingIndex(int round) const {
    // Sorted by number: the first not below it is the first with it, if any.
    auto at = std::lower_bound(m_rounds.begin(), m_rounds.end(), round,
                               [](const BattleReplayRoundInfo& r, int n) { return r.getRound() < n; });
    if (at == m_rounds.end() || at->getRound() != round) return -1;
    return static_cast<int>(at - m_rounds.begin());
}
