#pragma once
// The subjects of a feedback mail.

enum FeedbackZoneType {
    FeedbackZoneInApp = 0,
    FeedbackZoneId = 1,
    FeedbackZoneBug = 2,
    FeedbackZoneAdvise = 3,
};

constexpr int kFeedbackZoneCount = 4;

// The text key of a subject's shown name; "" outside the kinds.
const char* feedbackZoneNameKey(FeedbackZoneType zone);
