#include "View/Battle/BattleReplayInfo.h"

#include <algorithm>

#include "Util/StringUtil.h"
#include "base/Log.h"

bool BattleReplayStepInfo::init(const std::string& text) {
    std::vector<int> n;
    StringUtil::splitStringToIntList(",", text, n);
    if (n.size() < static_cast<std::size_t>(kFieldCount)) return false;
    side = n[0];
    actorKind = n[1];
    actorId = n[2];
    move = n[3];
    distance = n[4];
    attacks = n[5] == 1;
    damage = n[6];
    targetKind = n[7];
    targetId = n[8];
    targetCountBefore = n[9];
    targetKilled = n[10];
    targetCountAfter = n[11];
    fightBack = n[12] == 1;
    fightBackDamage = n[13];
    actorCountBefore = n[14];
    actorKilled = n[15];
    actorCountAfter = n[16];
    return true;
}

void BattleReplayRoundInfo::init(int round, const std::string& text) {
    m_round = round;
    m_steps.clear();
    std::vector<std::string> pieces;
    StringUtil::splitStringToStringList(";", text, pieces);
    m_steps.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        BattleReplayStepInfo step;
        if (step.init(pieces[i])) {
            m_steps.push_back(step);
        } else {
            engine::log("battle replay: round %d step %zu is not %d numbers, dropped", round, i,
                        BattleReplayStepInfo::kFieldCount);
        }
    }
}

const BattleReplayStepInfo& BattleReplayRoundInfo::getStep(int index) const {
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
    // From the back: rounds mostly come in order, so the place is found at once.
    auto at = m_rounds.end();
    while (at != m_rounds.begin() && (at - 1)->getRound() > round) --at;
    m_rounds.insert(at, std::move(info));
}

const BattleReplayRoundInfo& BattleReplayInfo::getRoundAtIndex(int index) const {
    static const BattleReplayRoundInfo kNone;
    if (index < 0 || index >= getRoundCount()) {
        engine::log("battle replay: no round at index %d", index);
        return kNone;
    }
    return m_rounds[static_cast<std::size_t>(index)];
}

int BattleReplayInfo::getRoundCorrespondingIndex(int round) const {
    // Sorted by number: the first not below it is the first with it, if any.
    auto at = std::lower_bound(m_rounds.begin(), m_rounds.end(), round,
                               [](const BattleReplayRoundInfo& r, int n) { return r.getRound() < n; });
    if (at == m_rounds.end() || at->getRound() != round) return -1;
    return static_cast<int>(at - m_rounds.begin());
}
