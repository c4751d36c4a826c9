#pragma once
// The HUD actions a guide sub-step runs when it shows.

enum GuideExtraOption {
    GuideExtraOptionNone = 0,
    // The top bar shows its guide effect buttons.
    GuideExtraOptionShowTopBarButtons = 1,
    // The switch-city dialog glows; the overlay never lets touches through.
    GuideExtraOptionSwitchCityEffect = 2,
    // The bottom bar scrolls back to its left end.
    GuideExtraOptionBottomBarScrollLeft = 3,
    // The top bar fires the battle guide; the touch rectangle moves to it.
    GuideExtraOptionFireBattleGuide = 4,
    // The bottom bar opens its building-queue panel.
    GuideExtraOptionOpenBuildingQueue = 5,
};
