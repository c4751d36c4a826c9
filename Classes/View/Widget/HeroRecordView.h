#pragma once
// A dialog that shows one hero record it is handed, for code that opens it by its dialog type
// without knowing its class.

#include "Model/MemHero.h"

class HeroRecordView {
public:
    virtual ~HeroRecordView() = default;
    // The dialog keeps its own copy: the caller's record may go while it is open.
    virtual void prepareShow(const MemHero& hero) = 0;
};
