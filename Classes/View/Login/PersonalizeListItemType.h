#pragma once
// The push-notification switches, in the order of the notification setting text.

enum PersonalizeListItemType {
    PersonalizeListItemTroop = 0,
    PersonalizeListItemCommand = 1,
    PersonalizeListItemQueue = 2,
    PersonalizeListItemEnemyInfo = 3,
    PersonalizeListItemUnion = 4,
    PersonalizeListItemSystem = 5,
};

constexpr int kPersonalizeListItemCount = 6;

// The row's title and content text keys; "" outside the types.
const char* personalizeTitleKey(PersonalizeListItemType type);
const char* personalizeContentKey(PersonalizeListItemType type);
