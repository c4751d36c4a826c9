#pragma once
// The base of the dialogs that edit or share the union's texts: they keep a copy of the union
// information they were opened with.

#include "Core/Dialog/SlideDialog.h"
#include "Model/UnionRecords.h"

class InfoUnionEditDialog : public SlideDialog {
public:
    bool isNeedMask() override { return false; }
    virtual void prepareShow(const MemLoadUnionInfo& info) {
        m_info = info;
        ++m_infoPrepareCount;
    }
    const MemLoadUnionInfo& getUnionInfo() const { return m_info; }
    int getInfoPrepareCount() const { return m_infoPrepareCount; }

protected:
    MemLoadUnionInfo m_info;
    int m_infoPrepareCount = 0;
};
