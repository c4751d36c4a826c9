#pragma once
// A dialog that shows one report of a list it is handed, for code that opens it by its dialog type
// without knowing its class.

#include "Model/BattleRecords.h"

class ReportRecordView {
public:
    virtual ~ReportRecordView() = default;
    // Report index of count; the flags: opened from the favourites, a union report, from chat.
    // The dialog keeps its own copy of the report.
    virtual void prepareShow(int index, int count, const MemReport& report, bool fromFavourites, bool unionReport,
                             bool fromChat) = 0;
};
