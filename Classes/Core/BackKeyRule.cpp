#include "Core/BackKeyRule.h"

#include "Core/Dialog/BaseDialog.h"

BackKeyAction decideBackKey(const BackKeyState& state) {
    if (state.guideRunning || state.scoreLayerShown || state.editing) return BackKeyAction::Nothing;
    if (state.quitDialogShown) return BackKeyAction::HideQuitDialog;
    if (state.dialogCount <= 0 || !state.anyDialogBackable) return BackKeyAction::ShowQuitDialog;
    // Only a top dialog that has finished opening and may be closed by the key goes; a
    // backable dialog lower down is never reached past one that is not.
    if (state.topDialogShowState == DialogShowShown && state.topDialogBackable) return BackKeyAction::HideTopDialog;
    return BackKeyAction::Nothing;
}
