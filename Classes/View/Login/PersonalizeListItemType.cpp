/*
 * Maps each notification type to the text keys of its title and its content through one table,
 * which both public functions read by way of keysOf.
 */
#include "View/Login/PersonalizeListItemType.h"

namespace {

struct PersonalizeKeys {
    const char* title;
    const char* content;
};

const PersonalizeKeys& keysOf(PersonalizeListItemType type) {
    // Indexed by the enum's value, so the order must match it. Type 3 pairs an "enemyinfo" title
    // with an "alert" content key.
    static const PersonalizeKeys kKeys[kPersonalizeListItemCount] = {
        {"setting_notification_title_troop", "setting_personalize_content_troop"},
        {"setting_notification_title_command", "setting_personalize_content_command"},
        {"setting_notification_title_queue", "setting_personalize_content_queue"},
        {"setting_notification_title_enemyinfo", "setting_personalize_content_alert"},
        {"setting_notification_title_union", "setting_personalize_content_union"},
        {"setting_notification_title_system", "setting_personalize_content_system"},
    };
    static const PersonalizeKeys kNone = {"", ""};
    // An index such as -1 or 6 gets kNone, so callers never receive a null pointer. Both tables
    // are static, which keeps the returned reference valid.
    const int index = static_cast<int>(type);
    return index >= 0 && index < kPersonalizeListItemCount ? kKeys[index] : kNone;
}

} // namespace

const char* personalizeTitleKey(PersonalizeListItemType type) {
    return keysOf(type).title;
}

const char* personalizeContentKey(PersonalizeListItemType type) {
    return keysOf(type).content;
}
