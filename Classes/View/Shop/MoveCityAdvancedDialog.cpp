/*
 * Lets the player type a tile and asks the server to move the city there. prepareShowWith may
 * preset the target; after that the end of an edit updates m_targetX or m_targetY. Those two
 * numbers, not the text in the inputs, are what the warning shows and the request carries.
 * onConfirm opens the warning, its confirm event sends the request, and the matching reply closes
 * the dialog.
 */
#include "View/Shop/MoveCityAdvancedDialog.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/GoodsMessages.h"
#include "Util/TypedNumber.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Shop/MoveCityConfirm.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "MoveCityAdvancedDialog";
constexpr int kAlignCentre = 1;
constexpr int kCoordinateLength = 3;
constexpr int kWholeNumbers = 2;
constexpr int kFontSize = 30;
} // namespace

bool MoveCityAdvancedDialog::init() {
    // The lookups below search m_layout, so the shared goods setup runs first.
    if (!initGoodsUse(kMoveGoodsId, kLayoutFile, kOwner)) return false;
    auto* description = BuildingDialogUtil::widgetAt<engine::ui::Text>(m_layout, "lbl_description");
    m_inputX = makeInput("panel_position_x/panel_num_x");
    m_inputY = makeInput("panel_position_y/panel_num_y");
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile, {description, m_inputX, m_inputY})) return false;
    description->setHtmlEnabled(true);
    return true;
}

EditText* MoveCityAdvancedDialog::makeInput(const char* holderPath) {
    auto* holder = BuildingDialogUtil::widgetAt<engine::ui::Layout>(m_layout, holderPath);
    // A missing holder and a failed create both end in null, which the foundAll check in init
    // turns into a failed init.
    EditText* input = holder ? EditText::create() : nullptr;
    if (!input) return nullptr;
    input->setParentRect(holder);
    input->setAttr(kAlignCentre, kAlignCentre, false, kCoordinateLength, kWholeNumbers, EditTextIMEOptionSend);
    input->setFontSize(kFontSize);
    input->setFontColor(engine::Color3B(0, 0, 0));
    // Matches the starting target of 0, so field and number agree before any edit.
    input->setText("0");
    input->addTextChangedEvent(this, &MoveCityAdvancedDialog::onTextFieldEvent);
    return input;
}

void MoveCityAdvancedDialog::prepareShowWith(const BundleData& args) {
    prepareShow();
    // Only the x key is tested and y is read along with it, so a caller passes both.
    if (args.isMember(DialogTypes::kMoveCityXKey))
        enterFrom(args.getInt(DialogTypes::kMoveCityXKey), args.getInt(DialogTypes::kMoveCityYKey));
}

void MoveCityAdvancedDialog::enterFrom(int x, int y) {
    m_targetX = x;
    m_targetY = y;
    m_inputX->setText(std::to_string(x));
    m_inputY->setText(std::to_string(y));
}

void MoveCityAdvancedDialog::onTextFieldEvent(EditText* field, EditTextEventType type) {
    if (type != EditTextEventEditEnded || (field != m_inputX && field != m_inputY)) return;
    const int value = TypedNumber::read(field->getStringValue(), kMaxCoordinate);
    (field == m_inputX ? m_targetX : m_targetY) = value;
    // Writing the number back makes the field show what will be sent, even where read gave
    // something other than the typed text.
    field->setText(std::to_string(value));
}

void MoveCityAdvancedDialog::onConfirm() {
    MoveCityConfirm::open(this, "warning_advance_move_city_content",
                          {std::to_string(m_targetX), std::to_string(m_targetY)},
                          &MoveCityAdvancedDialog::onMoveCityWaringDialogEvent);
}

void MoveCityAdvancedDialog::onMoveCityWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    // Any other event sends nothing and leaves the target as it is.
    if (event == WarningDialogEventConfirm)
        ask(std::make_shared<Protocol::Goods::ChangeCityPositionPointingRequest>(m_targetX, m_targetY));
}

void MoveCityAdvancedDialog::onOtherReply(AppMessage& reply) {
    if (dynamic_cast<Protocol::Goods::ChangeCityPositionPointingResponse*>(&reply)) hideDialog();
}

VH_REGISTER_DIALOG(MoveCityAdvancedDialog, MoveCityAdvancedDialog::kDialogType)
