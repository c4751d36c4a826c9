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

    // The research being finished at once with gold, kept for its reply.
    static void setUpgradeNowTid(int tid) { s_upgradeNowTid = tid; }
    static int getUpgradeNowTid() { return s_upgradeNowTid; }

private:
    static int s_upgradeNowTid;
};
