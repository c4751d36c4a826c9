#pragma once
// A dialog that shows one troop record it is handed, for code that opens it by its dialog type
// without knowing its class.

#include "Model/MemTroop.h"

class TroopRecordView {
public:
    virtual ~TroopRecordView() = default;
    // The dialog keeps its own copy: the caller's record may go while it is open.
    virtual void prepareShow(const MemReportTroop& troop) = 0;
};
