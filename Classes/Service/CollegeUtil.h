#pragma once
// Research rules: icons, names and whether a research can start.

#include <string>

struct MemCollegeTech;

class CollegeUtil {
public:
    static std::string getTechIcon(int tid);
    // Empty when the store has no such technology.
    static std::string getTechName(int tid);
    // The current city holds at least the research's five needs.
    static bool dealMatchResourceCondition(const MemCollegeTech* tech);
    // Every condition can be met (true for none).
    static bool dealMatchOtherCondition(const MemCollegeTech* tech);
    // Union help can be asked for the technic's research: the player in a union, a research
    // queue not helped yet and at least kHelpMinSeconds left.
    static bool checkHelpState(int tid);
    // How far a running research has come, 1..100; a span of 0 or less is full.
    static int researchPercent(double remaining, double span);

    static constexpr int kHelpMinSeconds = 180;
    static constexpr int kHelpTypeResearch = 3;
    static constexpr int kCollegeKind = 7;

    // The research being finished at once with gold, kept for its reply.
    static void setUpgradeNowTid(int tid) { s_upgradeNowTid = tid; }
    static int getUpgradeNowTid() { return s_upgradeNowTid; }

private:
    static int s_upgradeNowTid;
};
