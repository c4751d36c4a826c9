/*
 * Runs the title bar of a dialog: init binds four widgets of the layout and fails if one is
 * missing, so the other methods use them without null checks. From then on update copies the
 * user's gold into the label, and a finished tap on the purchase button goes through the
 * moneyShopOpener hook. The back button gets just its sound and picture here.
 */
#include "View/Widget/GeneralTitleBar.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/ResourceName.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayoutFile = "TarnholtUI/city_common_dlgtop_title_pnl.json";

} // namespace

// Static, so one installation serves every bar.
Hook<void()> GeneralTitleBar::moneyShopOpener("GeneralTitleBar::moneyShopOpener");

bool GeneralTitleBar::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = dynamic_cast<UISoundButton*>(reader->getChildByPath(this, "btn_back_Clone"));
    m_title = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "txt_title"));
    m_purchase = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(this, "btn_inapp_purchase"));
    m_money = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "btn_inapp_purchase/text_money_count"));
    if (!m_back || !m_title || !m_purchase || !m_money) {
        engine::log("GeneralTitleBar: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_back->setClickSound(kBackSound);
    m_purchase->addTouchEventListener(this, &GeneralTitleBar::onButtonClick);
    // Over another dialog the bar goes one step back; as the first dialog, back to the city.
    const char* backPicture = ViewController::getInstance()->getDialogCount() > 0
                                  ? ResourceName::Image::COMMON_BACK_BUTTON
                                  : ResourceName::Image::COMMON_UI_BUTTON_BACK_TO_MAIN;
    // Chosen once from the dialog count at init; dialogs opened or closed later do not change it.
    m_back->loadTextureNormal(backPicture);
    m_back->loadTexturePressed(backPicture);
    // Needs m_purchase, so it comes after the binding; the owner turns the button on when wanted.
    toggleInAppPurchaseBtn(false);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void GeneralTitleBar::update(float) {
    // The gold is polled, so no change message is needed; without a user the label reads 0.
    const MemUser* user = DataManager::getInstance()->getUser();
    m_money->setText(std::to_string(user ? user->money : 0));
}

void GeneralTitleBar::setText(const std::string& title) {
    m_title->setText(title);
}

void GeneralTitleBar::toggleInAppPurchaseBtn(bool shown) {
    m_purchaseShown = shown;
    m_purchase->setEnabled(shown);
}

void GeneralTitleBar::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Reacts to the end of a touch alone, so one tap does not open the shop twice.
    if (event != engine::ui::TouchEventType::ENDED || sender != m_purchase) return;
    if (moneyShopOpener.isInstalled()) {
        moneyShopOpener();
    } else {
        engine::log("the gold shop is not available");
    }
}
