#pragma once
// The queue panel's categories and the kinds of its rows.

// The panel's categories; 4 shows the first one that is not empty.
enum ProgressCatType {
    ProgressCatTroop = 0,
    ProgressCatTrain = 1,
    ProgressCatResearch = 2,
    ProgressCatBuilding = 3,
    ProgressCatFirstNonEmpty = 4,
};

// The kind of a row (MainProgressItem::getProgressType).
enum ProgressType {
    ProgressTypeTroop = 0,
    ProgressTypeBarrack = 1,
    ProgressTypeDefence = 2,
    ProgressTypeTechnic = 3,
    ProgressTypeBuilding = 4,
};
