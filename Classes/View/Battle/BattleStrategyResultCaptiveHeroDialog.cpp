/*
 * Builds a small popup from its layout and fills it with one captured hero's portrait, name and
 * level, the wording and colour chosen by which side lost him. The widgets are looked up once in
 * init, so prepareShow can write to them without checks. When the popup has hidden, control goes
 * back to the result dialog, which opens the next captive from its own list until that is empty.
 */
#include "View/Battle/BattleStrategyResultCaptiveHeroDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

bool BattleStrategyResultCaptiveHeroDialog::init() {
    if (!PopupDialog::initWithOriginPosition(engine::Point(360, 640), 0.25f)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_close = widgetAt<engine::ui::Widget>(root, "btn_close", kLayoutFile);
    m_message = widgetAt<engine::ui::Text>(root, "text_message", kLayoutFile);
    m_mask = widgetAt<engine::ui::Widget>(root, "imageview_icon_mask", kLayoutFile);
    engine::ui::Widget* facePanel = widgetAt<engine::ui::Widget>(root, "panel_hero_icon", kLayoutFile);
    m_name = widgetAt<engine::ui::Text>(root, "text_hero_name", kLayoutFile);
    m_level = widgetAt<engine::ui::Text>(root, "text_hero_level", kLayoutFile);
    // A missing widget fails the whole init, since prepareShow uses these pointers unchecked.
    if (!m_close || !m_message || !m_mask || !facePanel || !m_name || !m_level) return false;
    m_face = HeroFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(facePanel->getSize());
    facePanel->addChild(m_face);
    setRotation(-90.f);
    setPosition(engine::Point(570, 337));
    m_close->setTouchEnabled(true);
    m_close->addTouchEventListener(this, &BattleStrategyResultCaptiveHeroDialog::onButtonClick);
    return true;
}

// With lost set, the message is red and the mask is on; otherwise the message is orange and the
// mask is off. A hero of level 12 reads "Lv.12".
void BattleStrategyResultCaptiveHeroDialog::prepareShow(bool lost, const MemHero& hero) {
    m_hero = hero;
    LocalizationManager* strings = LocalizationManager::getInstance();
    if (lost) {
        m_message->setText(strings->getString("ui_battlereplay_message_hero_lost"));
        m_message->setColor(engine::Color3B(255, 0, 0));
    } else {
        m_message->setText(strings->getString("ui_battlereplay_message_hero_get"));
        m_message->setColor(engine::Color3B(255, 120, 0));
    }
    m_mask->setEnabled(lost);
    m_face->refresh(hero.face, hero.star);
    m_name->setText(hero.name);
    m_level->setText("Lv." + std::to_string(hero.level));
}

void BattleStrategyResultCaptiveHeroDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

// The base handler runs first, as showCaptiveHero can open a new dialog of this same type within
// this call. If the result dialog is no longer found, the chain of captives simply stops here.
void BattleStrategyResultCaptiveHeroDialog::onHideDidEnd() {
    PopupDialog::onHideDidEnd();
    if (auto* result = ViewController::getInstance()->getDialogOf<BattleStrategyResultDialog>(BattleDialogTypeStrategyResult))
        result->showCaptiveHero();
}

VH_REGISTER_DIALOG(BattleStrategyResultCaptiveHeroDialog, BattleDialogTypeStrategyCaptiveHero)
