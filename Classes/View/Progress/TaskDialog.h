#pragma once
// The task list. Its screens come with their own feature; until then it is the least dialog the
// buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class TaskDialog : public LeastDialog<BaseDialog, -123> {
public:
    ENGINE_CREATE_FUNC(TaskDialog)
};
