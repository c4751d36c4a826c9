#pragma once
// The dialog that uses or buys goods 56, a further building queue. This is its least form:
// it opens and closes; the goods and shop roads are added with the queue panels.

#include "Core/Dialog/SlideDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"

class MoreBuildingQueueDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MoreBuildingQueueDialog)

    static constexpr int kDialogType = -114;
    static constexpr int kQueueGoodsId = BuildingDialogUtil::kBuildingQueueGoodsId;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    void prepareShow();
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    bool isPrepared() const { return m_prepared; }

private:
    bool m_prepared = false;
};
