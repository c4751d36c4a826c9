#pragma once
// One task's details. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class TaskDetailDialog : public LeastDialog<BaseDialog, -124> {
public:
    ENGINE_CREATE_FUNC(TaskDetailDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tid")); }
    void prepareShow(int tid);
};
