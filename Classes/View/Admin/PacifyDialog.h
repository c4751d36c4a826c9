/*
 * Declares the dialog and the numbered kinds it can be prepared for.
 */
#pragma once
// Confirming one of the four ways of pacifying the people: what it costs and brings.

#include "Model/CityAdminRecords.h"
#include "View/Admin/GovernmentConfirmDialog.h"

// The numbers go to the server in the request and index the picture and intro arrays, so they must
// not be reordered.
enum PacifyType {
    PacifyTypeRescue = 0,
    PacifyTypePray = 1,
    PacifyTypeGod = 2,
    PacifyTypeArmy = 3,
};

class PacifyDialog : public GovernmentConfirmDialog {
public:
    ENGINE_CREATE_FUNC(PacifyDialog)
    static constexpr int kDialogType = -113;

    int getDialogType() override { return kDialogType; }
    void prepareShow(PacifyType kind, int buildingId, const MemPacifyPeopleInfo& info);
    // Deliberately empty: a bundle prepares nothing here, so callers need the typed prepareShow.
    void prepareShowWith(const BundleData&) override {}

    PacifyType getKind() const { return m_kind; }

protected:
    void sendAction(int cityId) override;
    const char* replyAction() const override { return "pacifyPeople"; }
    int closeKind() const override { return 0; }

private:
    PacifyType m_kind = PacifyTypeRescue;
};
