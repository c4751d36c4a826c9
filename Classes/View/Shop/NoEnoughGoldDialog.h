#pragma once
// The popup that tells the player that gold is short. Its screens come with the gold shop; until
// then it is the least dialog the error handling that opens it needs.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"
#include "View/Widget/DialogTypes.h"

class NoEnoughGoldDialog : public LeastDialog<PopupDialog, DialogTypes::kNoEnoughGold> {
public:
    ENGINE_CREATE_FUNC(NoEnoughGoldDialog)

    // The handlers' not-enough-gold hook shows this popup.
    static void installAsHandlerHook();
};
