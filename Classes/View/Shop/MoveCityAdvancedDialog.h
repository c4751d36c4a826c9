#pragma once
// Moving the current city to typed tile coordinates (goods 82), each kept between 0 and 500;
// whether the tile can be taken is the server's call.

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Overlay/EditText.h"
#include "View/Dialog/GoodsUseDialog.h"
#include "View/Widget/DialogTypes.h"

class MoveCityAdvancedDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(MoveCityAdvancedDialog)
    static constexpr int kDialogType = DialogTypes::kMoveCityAdvanced;
    static constexpr int kMoveGoodsId = 82;
    static constexpr int kMaxCoordinate = 500;
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_special_movecity_advanced.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // With the x and y keys the target is preset.
    void prepareShowWith(const BundleData& args) override;
    // Presets the target coordinates and writes them into the inputs.
    void enterFrom(int x, int y);
    void onTextFieldEvent(EditText* field, EditTextEventType type);
    void onMoveCityWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);

    int getTargetX() const { return m_targetX; }
    int getTargetY() const { return m_targetY; }
    EditText* getInputX() const { return m_inputX; }
    EditText* getInputY() const { return m_inputY; }

protected:
    void onConfirm() override;
    void onOtherReply(AppMessage& reply) override;

private:
    EditText* makeInput(const char* holderPath);

    int m_targetX = 0;
    int m_targetY = 0;
    EditText* m_inputX = nullptr;
    EditText* m_inputY = nullptr;
};
