#pragma once
// A union's public card. Its screen comes with its own feature; until then it is the least dialog
// the union screens need: opened by type, it reads the union's "unionId", "name", "tag" and
// "flag".

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"
#include "Model/UnionRecords.h"

class UnionRankInfoDialog : public LeastDialog<PopupDialog, -140> {
public:
    ENGINE_CREATE_FUNC(UnionRankInfoDialog)
    void prepareShowWith(const BundleData& args) override;
    // Keeps its own copy.
    void prepareShow(const MemUnionDetail& detail);
    const MemUnionDetail& getDetail() const { return m_detail; }

private:
    MemUnionDetail m_detail;
};
