#include "View/Login/FeedbackZoneType.h"

const char* feedbackZoneNameKey(FeedbackZoneType zone) {
    static const char* const kKeys[kFeedbackZoneCount] = {
        "setting_feedback_item_inapp",
        "setting_feedback_item_id",
        "setting_feedback_item_bug",
        "setting_feedback_item_advise",
    };
    const int index = static_cast<int>(zone);
    return index >= 0 && index < kFeedbackZoneCount ? kKeys[index] : "";
}
