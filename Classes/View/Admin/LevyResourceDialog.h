#pragma once
// Confirming a levy of one resource: the amount it brings against the public mind it costs.

#include "Model/CityAdminRecords.h"
#include "View/Admin/GovernmentConfirmDialog.h"

class LevyResourceDialog : public GovernmentConfirmDialog {
public:
    ENGINE_CREATE_FUNC(LevyResourceDialog)
    static constexpr int kDialogType = -112;
    static constexpr int kResourceKinds = 5;

    int getDialogType() override { return kDialogType; }
    // Resource 0 gold, 1 food, 2 wood, 3 rock, 4 iron.
    void prepareShow(int resource, int buildingId, const MemLevyInfo& info);
    void prepareShowWith(const BundleData&) override {}

    int getKind() const { return m_kind; }

protected:
    void sendAction(int cityId) override;
    const char* replyAction() const override { return "levyResource"; }
    int closeKind() const override { return 1; }

private:
    int m_kind = 0;
};
