#pragma once
// The daily sign-in. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "View/City/Bar/LeastDialog.h"
#include "View/Widget/BaseDialog.h"

class SignDialog : public LeastDialog<BaseDialog, -174> {
public:
    ENGINE_CREATE_FUNC(SignDialog)
    void prepareShow();
};
