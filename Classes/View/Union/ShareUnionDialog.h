#pragma once
// Advertising the union in the world chat; the text is kept for the next time.

#include "View/Union/InfoUnionEditDialog.h"

class ShareUnionDialog : public InfoUnionEditDialog {
public:
    static constexpr int kDialogType = -166;
    static constexpr int kShareTypeUnion = 3;
    static constexpr int kWorldChannel = 0;

    ENGINE_CREATE_FUNC(ShareUnionDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(const MemLoadUnionInfo& info) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
};
