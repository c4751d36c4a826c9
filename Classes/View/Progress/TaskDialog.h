#pragma once
// The task list. Its screens come with their own feature; until then it is the least dialog the
// buttons that open it need.

#include "View/City/Bar/LeastDialog.h"
#include "View/Widget/BaseDialog.h"

class TaskDialog : public LeastDialog<BaseDialog, -123> {
public:
    ENGINE_CREATE_FUNC(TaskDialog)
};
