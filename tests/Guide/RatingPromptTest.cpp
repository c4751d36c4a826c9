/*
 * Walks through the rating prompts and checks what they store, which Java calls they make and
 * whether a layer stays on screen. The first prompt has two pages: stars, then a yes/no question
 * whose wording and follow-up depend on the stars. The confirm layer serves the second and third
 * prompts, chosen by the number given to prepareShow. Answers go to LocalStoreManager, where the
 * first one decides whether the second prompt may come.
 */
#include <string>
#include <vector>

#include "Base/LocalStoreManager.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Util/LocalizationManager.h"
#include "View/Guide/ScoreConfirmLayer.h"
#include "View/Guide/ScoreLayer.h"
#include "common/GameFixture.h"
#include "common/SentRequests.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

std::string text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

// What decides whether the second prompt (government level 5) may come.
bool secondPromptAllowed() {
    LocalStoreManager* s = LocalStoreManager::getInstance();
    // The defaults matter. A first answer that was never stored reads as true and blocks the
    // second prompt, so it takes a stored false to allow it. The second prompt must not have been
    // answered yet either.
    return !s->getBoolean(StoreKey::SCORE_FIRST_STEP_VALUE, true) && !s->getBoolean(StoreKey::SCORE_SECOND_STEP, false);
}

class RatingPrompt : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* method : {"openMarketLink", "sendEmail"}) {
            const char* signature =
                std::string(method) == "openMarketLink"
                    ? "()V"
                    : "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
            JavaCallHelper::registerStatic(java::kSupportUtilClass, method, signature,
                                           [](const JavaCall&) { return JavaValue(); });
        }
        ui = engine::ui::UILayer::create();
        scene()->addChild(ui);
    }
    ScoreLayer* showFirst() {
        ScoreLayer* layer = ScoreLayer::create();
        ui->addWidget(layer);
        return layer;
    }
    ScoreConfirmLayer* showConfirm(int step) {
        ScoreConfirmLayer* layer = ScoreConfirmLayer::create();
        layer->prepareShow(step);
        ui->addWidget(layer);
        return layer;
    }
    static std::size_t callsTo(const char* method) { return JavaCallHelper::callsTo(method).size(); }
    // Tests mostly pass the opposite of the expected value as def, so a key that was never written
    // fails the check instead of passing by its default.
    static bool stored(const char* key, bool def) { return LocalStoreManager::getInstance()->getBoolean(key, def); }

    engine::ui::UILayer* ui = nullptr;
};

TEST_F(RatingPrompt, ThreeStarsLeadToTheReportMail) {
    ScoreLayer* layer = showFirst();
    EXPECT_TRUE(ScoreLayer::isAnyScoreLayerExist());
    tapWidget(layer->getStarButton(3));
    EXPECT_EQ(layer->getStars(), 3);
    tapWidget(layer->getNextButton());
    EXPECT_FALSE(layer->getFirstPage()->isEnabled());
    EXPECT_TRUE(layer->getSecondPage()->isEnabled());
    EXPECT_EQ(layer->getSecondLabel()->getStringValue(), text("score_ui_first_step_4"));
    tapWidget(layer->getYesButton());
    EXPECT_EQ(callsTo("sendEmail"), 1u);
    EXPECT_EQ(callsTo("openMarketLink"), 0u);
    EXPECT_TRUE(stored(StoreKey::SCORE_FIRST_STEP, false));
    EXPECT_FALSE(stored(StoreKey::SCORE_FIRST_STEP_VALUE, true));
    // Yes was tapped, yet the stored value is false: with three stars it means yes to the mail,
    // not to the store. That leaves the second prompt allowed, whereas four stars and yes rule it
    // out.
    EXPECT_TRUE(secondPromptAllowed());
    EXPECT_FALSE(ScoreLayer::isAnyScoreLayerExist());
}

TEST_F(RatingPrompt, FourStarsAndYesOpenTheStoreAndEndTheSequence) {
    ScoreLayer* layer = showFirst();
    layer->fullStar(4);
    tapWidget(layer->getNextButton());
    EXPECT_EQ(layer->getSecondLabel()->getStringValue(), text("score_ui_first_step_3"));
    tapWidget(layer->getYesButton());
    EXPECT_EQ(callsTo("openMarketLink"), 1u);
    EXPECT_EQ(callsTo("sendEmail"), 0u);
    EXPECT_TRUE(stored(StoreKey::SCORE_FIRST_STEP_VALUE, false));
    EXPECT_FALSE(secondPromptAllowed());
}

TEST_F(RatingPrompt, StarsFillUpToTheChosenOne) {
    ScoreLayer* layer = showFirst();
    layer->fullStar(5);
    // Going down from 5 to 2 must also empty stars 3 to 5, not just fill the first two.
    layer->fullStar(2);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layer->getStarButton(i)->getNormalFile(), i <= 2 ? "TarnholtUI/recruit_ui/recruit_hero_star.png"
                                                                   : "TarnholtUI/recruit_ui/recruit_hero_star_bg.png");
    }
    EXPECT_TRUE(layer->getNextButton()->isTouchEnabled());
    EXPECT_TRUE(layer->getNextButton()->isBright());
}

TEST_F(RatingPrompt, NextDoesNothingWithoutAStar) {
    ScoreLayer* layer = showFirst();
    EXPECT_FALSE(layer->getNextButton()->isTouchEnabled());
    EXPECT_FALSE(layer->getNextButton()->isBright());
    tapWidget(layer->getNextButton());
    // A direct call gets past the disabled touch flag, so the handler itself has to refuse when no
    // star is chosen.
    layer->onButtonClicked(layer->getNextButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(layer->getFirstPage()->isEnabled());
    EXPECT_FALSE(layer->getSecondPage()->isEnabled());
}

TEST_F(RatingPrompt, NoAfterFiveStarsStillStoresFalse) {
    ScoreLayer* layer = showFirst();
    layer->fullStar(5);
    tapWidget(layer->getNextButton());
    tapWidget(layer->getNoButton());
    EXPECT_FALSE(stored(StoreKey::SCORE_FIRST_STEP_VALUE, true));
    EXPECT_TRUE(stored(StoreKey::SCORE_FIRST_STEP, false));
    EXPECT_EQ(callsTo("openMarketLink"), 0u);
    EXPECT_EQ(layer->getParent(), nullptr);
}

// Removing the layer stores nothing. The first answer then reads as its default, true, and the
// second prompt stays blocked although nobody said yes.
TEST_F(RatingPrompt, UnansweredFirstPromptKeepsLaterOnesAway) {
    ScoreLayer* layer = showFirst();
    layer->removeFromParent();
    EXPECT_FALSE(stored(StoreKey::SCORE_FIRST_STEP, false));
    EXPECT_FALSE(secondPromptAllowed());
    EXPECT_FALSE(ScoreLayer::isAnyScoreLayerExist());
}

TEST_F(RatingPrompt, SecondPromptRemembersItsAnswer) {
    ScoreConfirmLayer* layer = showConfirm(2);
    EXPECT_TRUE(ScoreLayer::isAnyScoreLayerExist());
    EXPECT_EQ(layer->getLabel()->getStringValue(), text("score_ui_second_step_1"));
    tapWidget(layer->getNoButton());
    EXPECT_TRUE(stored(StoreKey::SCORE_SECOND_STEP, false));
    EXPECT_FALSE(stored(StoreKey::SCORE_SECOND_STEP_VALUE, true));
    EXPECT_EQ(callsTo("openMarketLink"), 0u);
    EXPECT_FALSE(ScoreLayer::isAnyScoreLayerExist());

    // A click without a sender is no answer: the layer stays open. The prompt shown next lies
    // above it, and its yes replaces the false stored earlier.
    showConfirm(2)->onButtonClicked(nullptr, engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(ScoreLayer::isAnyScoreLayerExist());
    ScoreConfirmLayer* again = showConfirm(2);
    tapWidget(again->getYesButton());
    EXPECT_TRUE(stored(StoreKey::SCORE_SECOND_STEP_VALUE, false));
    EXPECT_EQ(callsTo("openMarketLink"), 1u);
}

TEST_F(RatingPrompt, ThirdPromptYesAsksForTheGold) {
    // Created before the prompt so that it catches the request. take() also empties the list, so
    // the later check sees just what the second prompt sent: a no asks for no gold and leaves the
    // store call count at 1.
    SentRequests sent;
    ScoreConfirmLayer* layer = showConfirm(3);
    EXPECT_EQ(layer->getLabel()->getStringValue(), text("score_ui_second_step_2"));
    tapWidget(layer->getYesButton());
    EXPECT_TRUE(stored(StoreKey::SCORE_THIRD_STEP, false));
    EXPECT_EQ(callsTo("openMarketLink"), 1u);
    EXPECT_EQ(sent.take(), (std::vector<std::string>{"Event.addGoldByGooglePlayScore"}));

    tapWidget(showConfirm(3)->getNoButton());
    EXPECT_TRUE(sent.take().empty());
    EXPECT_EQ(callsTo("openMarketLink"), 1u);
}

} // namespace
} // namespace varnhelm::test
