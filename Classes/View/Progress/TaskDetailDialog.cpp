#include "View/Progress/TaskDetailDialog.h"

void TaskDetailDialog::prepareShow(int tid) { notePrepare({tid}); }
