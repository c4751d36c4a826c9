#pragma once
// The replay model of a battle: rounds in ascending order, each a list of steps, each step the
// seventeen numbers of one move and blow. Plain values, copied whole by their readers.

#include <string>
#include <utility>
#include <vector>

enum BattleReplaySide {
    BattleReplaySideAttack = 1,
    BattleReplaySideResist = 2,
};

enum BattleReplaySoldierOrDefence {
    BattleReplaySoldier = 1,
    BattleReplayDefence = 2,
};

struct BattleReplayStepInfo {
    static constexpr int kFieldCount = 17;

    // False (the step unchanged) when the text holds fewer than 17 numbers; numbers past the
    // 17th are ignored.
    bool init(const std::string& text);

    int side = 0;
    int actorKind = 0;
    int actorId = 0;
    int move = 0;
    int distance = 0;
    bool attacks = false;
    int damage = 0;
    int targetKind = 0;
    int targetId = 0;
    int targetCountBefore = 0;
    int targetKilled = 0;
    int targetCountAfter = 0;
    bool fightBack = false;
    int fightBackDamage = 0;
    int actorCountBefore = 0;
    int actorKilled = 0;
    int actorCountAfter = 0;
};

class BattleReplayRoundInfo {
public:
    // Steps that are not 17 numbers are dropped, one log line each.
    void init(int round, const std::string& text);
    int getRound() const { return m_round; }
    int getStepCount() const { return static_cast<int>(m_steps.size()); }
    // An index outside the steps gives an empty step and a log line.
    const BattleReplayStepInfo& getStep(int index) const;

private:
    int m_round = 0;
    std::vector<BattleReplayStepInfo> m_steps;
};

class BattleReplayInfo {
public:
    // Placed before the first round with a greater number, so a repeated round goes after the
    // ones already there.
    void addRound(int round, const std::string& text);
    // The same for many (number, text) rounds at once, in the order given; one stable sort and
    // one merge, so a reply in any order costs n log n.
    void addRounds(std::vector<std::pair<int, const std::string*>> rounds);
    int getRoundCount() const { return static_cast<int>(m_rounds.size()); }
    // An index outside the rounds gives an empty round and a log line.
    const BattleReplayRoundInfo& getRoundAtIndex(int index) const;
    // The first round with that number, -1 when there is none.
    int getRoundCorrespondingIndex(int round) const;
    // The number of the last round, 0 when there is none.
    int getEndRound() const { return m_rounds.empty() ? 0 : m_rounds.back().getRound(); }

private:
    std::vector<BattleReplayRoundInfo> m_rounds;
};
