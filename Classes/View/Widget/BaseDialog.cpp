/*
 * Hides in two steps, calling the end hook before the state becomes hidden.
 */
#include "View/Widget/BaseDialog.h"

void BaseDialog::hideDialog() {
    m_showState = DialogShowHiding;
    onHideDidEnd();
    instantHideDialog();
}

void BaseDialog::instantHideDialog() {
    m_showState = DialogShowHidden;
}
