#include "View/Login/ContactUsPanel.h"

#include "Service/SupportUtil.h"
#include "Util/LocalizationManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

bool ContactUsPanel::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile, true)) return false;
    m_button = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(this, "btn_contact_us"));
    m_label = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "text_contact_us"));
    if (!m_button || !m_label) {
        engine::log("ContactUsPanel: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_label->setText(LocalizationManager::getInstance()->getString("loading_ui_txt_contact_us"));
    m_label->setColor(engine::Color3B(215, 215, 215));
    m_button->addTouchEventListener(this, &ContactUsPanel::onContactClicked);
    return true;
}

void ContactUsPanel::onContactClicked(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    SupportUtil::sendReportEMail("");
}
