/*
 * Lets the player type a tile's x and y and sends the world map there. Both fields share one
 * change handler, which puts a value outside the range back to the nearest limit while typing goes
 * on. The search button joins the two numbers into a tile id, fires the move event and hides the
 * dialog; the close button only hides it. The text set on showing is the starting position.
 */
#include "View/World/WorldSearchDialog.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Util/WorldIds.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {
const char* const kOwner = "WorldSearchDialog";
constexpr int kDigits = 3;
constexpr int kNumberFilter = 2;
constexpr float kFontSize = 22.f;
constexpr int kLowest = 1;
constexpr int kHighest = 500;
} // namespace

bool WorldSearchDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    m_search = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_search", kOwner);
    auto* holderX = WidgetLookup::widgetAt<engine::ui::Layout>(root, "panel_location_x", kOwner);
    auto* holderY = WidgetLookup::widgetAt<engine::ui::Layout>(root, "panel_location_y", kOwner);
    // Checked before any listener is added, so the handlers can rely on both buttons and both
    // holders.
    if (!m_close || !m_search || !holderX || !holderY) return false;
    m_x = EditText::create();
    m_y = EditText::create();
    if (!m_x || !m_y) return false;
    for (auto [field, holder] : {std::pair{m_x, holderX}, std::pair{m_y, holderY}}) {
        field->setParentRect(holder);
        // Three digits still admit 501 to 999, so the upper limit needs restrainInput as well.
        field->setAttr(1, 1, false, kDigits, kNumberFilter, EditTextIMEOptionDefault);
        field->setFontSize(kFontSize);
        field->addTextChangedEvent(this, &WorldSearchDialog::onEditTextChanged);
    }
    m_close->addTouchEventListener(this, &WorldSearchDialog::onButtonClick);
    m_search->addTouchEventListener(this, &WorldSearchDialog::onButtonClick);
    return true;
}

void WorldSearchDialog::prepareShowWith(const BundleData& args) { prepareShow(args.getInt("x"), args.getInt("y")); }

void WorldSearchDialog::prepareShow(int x, int y) {
    m_x->setText(std::to_string(x));
    m_y->setText(std::to_string(y));
}

// Rewrites the text only outside the range: 0 or an emptied field becomes 1, 700 becomes 500, and
// 250 is left as typed. The rewritten value is itself in range, so a change event caused by it
// would alter nothing more.
void WorldSearchDialog::restrainInput(EditText* field) {
    if (!field) return;
    // Leading digits only, so text that is no number reads as 0.
    const int value = field->getNumberValue(kHighest + 1);
    if (value < kLowest) {
        field->setText(std::to_string(kLowest));
    } else if (value > kHighest) {
        field->setText(std::to_string(kHighest));
    }
}

void WorldSearchDialog::onEditTextChanged(EditText* sender, EditTextEventType type) {
    if (type == EditTextEventTextChanged) restrainInput(sender);
}

void WorldSearchDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Earlier phases of a press are ignored, so one press searches once.
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_search) {
        const int tile = WorldIds::tileId(m_x->getNumberValue(kHighest), m_y->getNumberValue(kHighest));
        GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {tile});
        hideDialog();
    } else if (sender == m_close) {
        hideDialog();
    }
}

VH_REGISTER_DIALOG(WorldSearchDialog, WorldSearchDialog::kDialogType)
