#include "View/Progress/TaskDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void TaskDetailDialog::prepareShow(int tid) { notePrepare({tid}); }

VH_REGISTER_DIALOG(TaskDetailDialog, TaskDetailDialog::kDialogType)
