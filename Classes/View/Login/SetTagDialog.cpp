/*
 * Builds a page with one row for each display switch and sets the check boxes from the local
 * store. prepareShow creates the rows and then calls setCheckBoxesZone, which walks m_rows and so
 * needs them to exist. Changes do not come back through this dialog: each row stores and announces
 * its own.
 */
#include "View/Login/SetTagDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Base/LocalStoreManager.h"
#include "Util/ResourceName.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/SetTagListItem.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/ListView.h"

using namespace AccountDialogUtil;

bool SetTagDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_listView = widgetAt<engine::ui::ListView>(root, "listview_languages", "SetTagDialog");
    if (!m_listView) return false;
    m_titleBar = addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK, text("setting_header_tag_set"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &SetTagDialog::onButtons);
    return true;
}

void SetTagDialog::addRow(int zone) {
    SetTagListItem* row = SetTagListItem::create();
    // A row that cannot be created is left out of both the list and m_rows, so the two stay in
    // step.
    if (!row) return;
    row->prepareShow(static_cast<SetTagZoneType>(zone));
    m_listView->pushBackCustomItem(row);
    m_rows.push_back(row);
}

void SetTagDialog::prepareShow() {
    // Runs through the zones 0 to 4 in enum order, which is also the order on the page. Rows are
    // appended without clearing, so a second call on the same dialog would show each switch twice.
    for (int zone = SetTagZoneBuildingName; zone < kSetTagZoneCount; ++zone) addRow(zone);
    setCheckBoxesZone();
}

void SetTagDialog::setCheckBoxesZone() {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    for (SetTagListItem* row : m_rows) {
        // A switch that was never stored reads as false and leaves its box unticked.
        if (store->getBoolean(setTagZoneStoreKey(row->getSetTagZoneType()), false)) {
            row->setSelected();
        } else {
            row->setUnSelected();
        }
    }
}

void SetTagDialog::onButtons(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_SHARED_DIALOG(SetTagDialog, AccountDialogTypeSetTag)
