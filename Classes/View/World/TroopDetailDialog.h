#pragma once
// One troop's details. Its screens come with the world map's troop information; until then it is
// the least dialog the queue rows that open it need: it keeps a copy of the troop.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/TroopRecordView.h"

class TroopDetailDialog : public LeastDialog<SlideDialog, DialogTypes::kTroopDetail>, public TroopRecordView {
public:
    ENGINE_CREATE_FUNC(TroopDetailDialog)
    void prepareShow(const MemReportTroop& troop) override;
    const MemReportTroop& getTroop() const { return m_troop; }

private:
    MemReportTroop m_troop;
};
