#pragma once
// Usage analytics: named events with a count, or with one segment and a sum.

#include <string>

class CountlyJni {
public:
    static void recordEvent(const std::string& name, int count);
    static void recordEvent(const std::string& name, const std::string& segmentKey, const std::string& segmentValue,
                            int count, float sum);

    // Steps above 25 send nothing.
    static void sendEventGoalStep(int step);
    // Steps above 16 send nothing.
    static void sendEventGuideStep(int step);
    static void sendEventPlayCasino();
    static void sendEventRecruitStartHero();
    static void sendEventAskHero();
    static void sendEventClickHelp();
    static void sendEventClickForum();
    static void sendEventBuyGoods(int goodsId, int count, int price);
};
