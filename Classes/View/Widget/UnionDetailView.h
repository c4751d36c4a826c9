#pragma once
// A dialog that shows one union detail it is handed, for code that opens it by its dialog type
// without knowing its class.

#include "Model/UnionRecords.h"

class UnionDetailView {
public:
    virtual ~UnionDetailView() = default;
    // The dialog keeps its own copy.
    virtual void prepareShow(const MemUnionDetail& detail) = 0;
};
