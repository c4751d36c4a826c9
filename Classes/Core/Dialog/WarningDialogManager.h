#pragma once
// Keeps which object opened which warning dialog, so a warning never calls back an object
// that has left the stage: when the object goes, its warnings go with it, without a call.

#include <vector>

#include "Base/Singleton.h"

class CommonWarningDialog;

class WarningDialogManager {
    VARNHELM_DECLARE_SINGLETON(WarningDialogManager)

public:
    // target is the most-derived object's address (dynamic_cast<const void*>).
    void addHolder(CommonWarningDialog* dialog, const void* target);
    void onWarningDialogExit(CommonWarningDialog* dialog);
    // Removes the target's warning dialogs from the screen at once, without animation.
    void onTargetExit(const void* target);

    std::size_t getHolderCount() const { return m_holders.size(); }

private:
    WarningDialogManager() = default;

    struct Holder {
        CommonWarningDialog* dialog;
        const void* target;
    };
    std::vector<Holder> m_holders;
};
