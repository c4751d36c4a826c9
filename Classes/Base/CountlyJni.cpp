#include "Base/CountlyJni.h"

#include "Base/JniBridge.h"

namespace {
constexpr int kLastGoalStep = 25;
constexpr int kLastGuideStep = 16;
} // namespace

void CountlyJni::recordEvent(const std::string& name, int count) {
    jni::callStaticVoidWith(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V", name, count);
}

void CountlyJni::recordEvent(const std::string& name, const std::string& segmentKey,
                             const std::string& segmentValue, int count, float sum) {
    jni::callStaticVoidWith(java::kCountlyUtilClass, "recordEvent",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V", name, segmentKey,
                            segmentValue, count, sum);
}

void CountlyJni::sendEventGoalStep(int step) {
    if (step > kLastGoalStep) return;
    recordEvent("GOAL_STEP_" + std::to_string(step), 1);
}

void CountlyJni::sendEventGuideStep(int step) {
    if (step > kLastGuideStep) return;
    recordEvent("TUTORIAL_STEP_" + std::to_string(step), 1);
}

void CountlyJni::sendEventPlayCasino() {
    recordEvent("PLAY_CASINO", 1);
}

void CountlyJni::sendEventRecruitStartHero() {
    recordEvent("RECRUIT_STARHERO", 1);
}

void CountlyJni::sendEventAskHero() {
    recordEvent("INQUIRE_LEGENDHERO", 1);
}

void CountlyJni::sendEventClickHelp() {
    recordEvent("CLICK_HELP", 1);
}

void CountlyJni::sendEventClickForum() {
    recordEvent("CLICK_FORUM", 1);
}

void CountlyJni::sendEventBuyGoods(int goodsId, int count, int price) {
    recordEvent("BUY_ITEM", "NAME", std::to_string(goodsId), count, static_cast<float>(price));
}
