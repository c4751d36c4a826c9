#include "View/Guide/ScoreConfirmLayer.h"

#include "Base/LocalStoreManager.h"
#include "Service/ServiceHooks.h"
#include "Service/SupportUtil.h"
#include "Protocol/EventMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Guide/GuideTargets.h"
#include "View/Widget/WidgetLookup.h"
#include "View/Guide/ScoreLayer.h"
#include "Core/Layout/MyGUIReader.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <memory>

using engine::ui::Button;
using engine::ui::Text;

namespace {

constexpr int kSecondStep = 2;
constexpr int kThirdStep = 3;

template <class T> T* child(engine::ui::Widget* root, const std::string& path) {
    return WidgetLookup::widgetAt<T>(root, path, "ScoreConfirmLayer");
}

} // namespace

bool ScoreConfirmLayer::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile, true)) return false;
    m_label = child<Text>(this, "img_word_back/lbl_word");
    m_yesButton = child<Button>(this, "img_word_back/btn_yes");
    m_noButton = child<Button>(this, "img_word_back/btn_no");
    if (!m_label || !m_yesButton || !m_noButton) return false;
    m_yesButton->addTouchEventListener(this, &ScoreConfirmLayer::onButtonClicked);
    m_noButton->addTouchEventListener(this, &ScoreConfirmLayer::onButtonClicked);
    setLocalZOrder(kZOrder);
    setTouchEnabled(true);
    return true;
}

void ScoreConfirmLayer::onEnter() {
    Layout::onEnter();
    ScoreLayer::noteEntered();
}

void ScoreConfirmLayer::onExit() {
    --ScoreLayer::onStageCount();
    Layout::onExit();
}

void ScoreConfirmLayer::prepareShow(int step) {
    m_step = step;
    const char* key = step == kThirdStep ? "score_ui_second_step_2" : "score_ui_second_step_1";
    m_label->setText(LocalizationManager::getInstance()->getString(key));
}

void ScoreConfirmLayer::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    const bool yes = sender == m_yesButton;
    if (!yes && sender != m_noButton) return;
    LocalStoreManager* prefs = LocalStoreManager::getInstance();
    if (m_step == kSecondStep) {
        prefs->setBoolean(StoreKey::SCORE_SECOND_STEP, true);
        if (yes) SupportUtil::openMarketLink();
        prefs->setBoolean(StoreKey::SCORE_SECOND_STEP_VALUE, yes);
    } else if (m_step == kThirdStep) {
        prefs->setBoolean(StoreKey::SCORE_THIRD_STEP, true);
        if (yes) {
            SupportUtil::openMarketLink();
            ServiceHooks::sendRequest(std::make_shared<Protocol::Event::AddGoldByGooglePlayScoreRequest>());
        }
    }
    finish();
}

void ScoreConfirmLayer::finish() {
    retain();
    if (GuideCityScene* city = GuideCityScene::getRunning()) city->removeScoreConfirmLayer();
    if (getParent()) removeFromParent();
    autorelease();
}
