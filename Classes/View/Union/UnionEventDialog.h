#pragma once
// The union's events and reports. Its screen comes with its own feature; until then it is the least
// dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class UnionEventDialog : public LeastDialog<SlideDialog, -222> {
public:
    ENGINE_CREATE_FUNC(UnionEventDialog)
    bool isNeedMask() override { return false; }
};
