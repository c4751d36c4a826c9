#include "View/Guide/ScoreLayer.h"

#include "Base/LocalStoreManager.h"
#include "Core/GuideHooks.h"
#include "Service/SupportUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Guide/GuideTargets.h"
#include "View/Widget/WidgetLookup.h"
#include "View/Guide/GuideFigure.h"
#include "Core/Layout/MyGUIReader.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <string>

using engine::ui::Button;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

constexpr const char* kEmptyStar = "TarnholtUI/recruit_ui/recruit_hero_star_bg.png";
constexpr const char* kFullStar = "TarnholtUI/recruit_ui/recruit_hero_star.png";
constexpr int kGoodRating = 4;

template <class T> T* child(Widget* root, const std::string& path) {
    return WidgetLookup::widgetAt<T>(root, path, "ScoreLayer");
}

} // namespace

int& ScoreLayer::onStageCount() {
    static int count = 0;
    return count;
}

void ScoreLayer::noteEntered() {
    // The back key asks the framework, which reaches the prompts through its hook.
    GuideHooks::ratingPromptShown.install(&ScoreLayer::isAnyScoreLayerExist);
    ++onStageCount();
}

bool ScoreLayer::isAnyScoreLayerExist() {
    return onStageCount() > 0;
}

bool ScoreLayer::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile, true)) return false;
    const std::string words = "pnl_first/img_word_back/";
    m_firstPage = child<Widget>(this, "pnl_first");
    m_secondPage = child<Widget>(this, "pnl_second");
    m_firstLabel1 = child<Text>(this, words + "lbl_word_1");
    m_firstLabel2 = child<Text>(this, words + "lbl_word_2");
    m_nextButton = child<Button>(this, words + "btn_next");
    m_secondLabel = child<Text>(this, "pnl_second/img_word_back/lbl_word");
    m_yesButton = child<Button>(this, "pnl_second/img_word_back/btn_yes");
    m_noButton = child<Button>(this, "pnl_second/img_word_back/btn_no");
    for (std::size_t i = 0; i < m_starButtons.size(); ++i) {
        m_starButtons[i] = child<Button>(this, words + "img_star_total/btn_star_" + std::to_string(i + 1));
        if (!m_starButtons[i]) return false;
        m_starButtons[i]->addTouchEventListener(this, &ScoreLayer::onButtonClicked);
    }
    if (!m_firstPage || !m_secondPage || !m_nextButton || !m_secondLabel || !m_yesButton || !m_noButton) return false;
    m_figure = GuideFigure::attach(child<Widget>(this, "pnl_first/pnl_beauty"));
    WidgetLookup::setLit(m_nextButton, false);
    m_secondPage->setEnabled(false);
    m_nextButton->addTouchEventListener(this, &ScoreLayer::onButtonClicked);
    m_yesButton->addTouchEventListener(this, &ScoreLayer::onButtonClicked);
    m_noButton->addTouchEventListener(this, &ScoreLayer::onButtonClicked);
    setLocalZOrder(kZOrder);
    setTouchEnabled(true);
    return true;
}

void ScoreLayer::onEnter() {
    Layout::onEnter();
    noteEntered();
}

void ScoreLayer::onExit() {
    --onStageCount();
    Layout::onExit();
}

engine::ui::Button* ScoreLayer::getStarButton(int i) const {
    return i >= 1 && i <= static_cast<int>(m_starButtons.size()) ? m_starButtons[static_cast<std::size_t>(i - 1)]
                                                                  : nullptr;
}

void ScoreLayer::fullStar(int stars) {
    WidgetLookup::setLit(m_nextButton, true);
    m_stars = stars;
    for (std::size_t i = 0; i < m_starButtons.size(); ++i)
        m_starButtons[i]->loadTextureNormal(static_cast<int>(i) < stars ? kFullStar : kEmptyStar);
}

void ScoreLayer::scrollToSecond() {
    m_firstPage->setEnabled(false);
    m_secondPage->setEnabled(true);
}

void ScoreLayer::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    for (int i = 1; i <= static_cast<int>(m_starButtons.size()); ++i) {
        if (sender == getStarButton(i)) {
            fullStar(i);
            return;
        }
    }
    LocalStoreManager* prefs = LocalStoreManager::getInstance();
    if (sender == m_nextButton) {
        // A touch on a dimmed button still arrives from tests or stale events: no stars, no page.
        if (m_stars <= 0) return;
        const char* key = m_stars < kGoodRating ? "score_ui_first_step_4" : "score_ui_first_step_3";
        m_secondLabel->setText(LocalizationManager::getInstance()->getString(key));
        scrollToSecond();
    } else if (sender == m_yesButton) {
        if (m_stars < kGoodRating) {
            SupportUtil::sendReportEMail("");
            prefs->setBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, false);
        } else {
            SupportUtil::openMarketLink();
            prefs->setBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, true);
        }
        finish();
    } else if (sender == m_noButton) {
        prefs->setBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, false);
        finish();
    }
}

void ScoreLayer::finish() {
    LocalStoreManager::getInstance()->setBoolean(StoreKey::SCORE_FIRST_STEP, true);
    retain();
    if (GuideCityScene* city = GuideCityScene::getRunning()) city->removeScoreLayer();
    if (getParent()) removeFromParent();
    autorelease();
}
