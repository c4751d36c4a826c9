#pragma once
// What the summon and recall dialogs share: the layout with the hero's bonuses, the condition
// rows and the hero card, the close button, and the condition reply shown in them.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHero.h"
#include "Model/RecordCommaText.h"

namespace engine::ui {
class Button;
class Text;
}

class AppMessage;
class RecruitHeroBufInfo;
class RecruitHeroInfo;
class THNeedPanel;
struct MemSummonHeroCondition;

class HeroConditionDialog : public SlideDialog {
public:
    // The owned count of the goods; 0 when the player has none.
    static int getGoodsCount(int gid, const RecordCommaText::IntHashMap& owned);

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message) = 0;

    const MemHero& getHero() const { return m_hero; }
    THNeedPanel* getNeedPanel() const { return m_needs; }
    RecruitHeroInfo* getHeroInfo() const { return m_info; }
    engine::ui::Button* getSummonButton() const { return m_summon; }
    engine::ui::Text* getCostLabel() const { return m_cost; }

protected:
    // The layout and its shared widgets; null when they are missing.
    engine::ui::Widget* initConditionLayout(const char* layoutFile, const char* owner);
    // The card counting down to countdownEnd, the rows with the free hero slots, the gold cost.
    void showCondition(const MemSummonHeroCondition& condition, int countdownEnd);
    void listen(const char* action);
    // Sends the request with this dialog listening for its reply.
    void sendListened(const char* action, std::shared_ptr<AppMessage> request);

    MemHero m_hero;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_summon = nullptr;
    engine::ui::Text* m_cost = nullptr;
    RecruitHeroBufInfo* m_bufInfo = nullptr;
    RecruitHeroInfo* m_info = nullptr;
    THNeedPanel* m_needs = nullptr;
};
