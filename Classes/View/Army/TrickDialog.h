/*
 * Declares a dialog that keeps three groups of state: the target set by prepareShow, the data
 * taken from replies, and the widgets found by init. init must succeed before the rest is used,
 * and prepareShow then starts the requests whose replies fill the data. Drawing reads only this
 * stored state, so refresh can be repeated without asking the server.
 */
#pragma once
// Casting a trick with a hero of the current city on a target: the tricks that fit the target,
// the chosen hero with its attributes, the parchment in stock and the parchment offer. The server
// decides every effect; the dialog asks and shows.

#include <list>
#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHero.h"
#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"
#include "Service/LogicMessageController.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class GeneralTitleBar;
class HeroFace;
class TrickItem;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class TrickDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(TrickDialog)
    static constexpr int kDialogType = DialogTypes::kTrick;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_trick_dialog.json";
    static constexpr const char* kSeparatorImage = "TarnholtUI/union_ui/union_ui_info_back_top.png";
    // Used both to ask the shop for the offer and to pick the matching purchases out of the
    // GoodsBought events.
    static constexpr int kParchmentGoodsId = 13;
    static constexpr float kRowHeight = 275.f;
    static constexpr float kMinContentHeight = 585.f;
    // With the first column at 35, the three columns start at 35, 269 and 503.
    static constexpr float kColumnWidth = 234.f;
    static constexpr float kFirstColumnX = 35.f;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onEnter() override;
    void onExit() override;

    // The bundle keys of DialogTypes: own (1 or 0), city id, troop id and fixed hero id.
    void prepareShowWith(const BundleData& args) override;
    // A troopId above 0 makes the troop the target instead of the city; a heroId above 0 fixes the
    // hero.
    void prepareShow(bool isOwnTarget, int cityId, int troopId, int heroId);
    void setHero(const MemHero& hero);
    // Sends nothing and shows a toast while no hero is set.
    void useTrick(int trickId);
    void refresh();
    static void setAttributeText(int base, int effective, engine::ui::Text* label);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // The use type of the tricks this target takes: 0 own city, 1 another city, 2 own troop,
    // 3 enemy troop.
    static int useTypeOf(bool isOwnTarget, int troopId);

    bool isOwnTarget() const { return m_own; }
    int getCityId() const { return m_cityId; }
    int getTroopId() const { return m_troopId; }
    int getFixedHeroId() const { return m_fixedHeroId; }
    const std::vector<MemTrickInfo>& getTricks() const { return m_tricks; }
    const MemTrickPointInfo& getTrickPoint() const { return m_trickPoint; }
    const MemHero& getHero() const { return m_hero; }
    const std::list<MemHero>& getHeroes() const { return m_heroes; }
    const MemShopInfo& getOffer() const { return m_offer; }
    // These pointers hold only until the next refresh, which removes the rows and makes new ones.
    const std::vector<TrickItem*>& getItems() const { return m_items; }
    const std::vector<engine::ui::ImageView*>& getSeparators() const { return m_separators; }
    engine::ui::Widget* getWidget(const char* path) const;
    engine::ui::Widget* getTrickPanel() const { return m_trickPanel; }

private:
    void request(std::shared_ptr<AppMessage> message, const char* type, const char* action);
    void requestTrickList();
    void showHeroes(const std::list<MemHero>& heroes);
    void writeParchmentCount();
    void clearRows();
    static void enable(engine::ui::Widget* widget, bool on);

    bool m_own = false;
    // Sent as the cast's target only when m_troopId is below 1.
    int m_cityId = 0;
    int m_troopId = 0;
    // Above 0 it keeps the change button off and the icon deaf to touches.
    int m_fixedHeroId = 0;
    // Holds only tricks whose usetype fits the target, not the whole reply.
    std::vector<MemTrickInfo> m_tricks;
    // Replaced by each trick list; its count also grows at once when parchment is bought.
    MemTrickPointInfo m_trickPoint;
    // An hid below 1 means that no hero is chosen.
    MemHero m_hero;
    // Idle heroes and city chiefs only, highest total wisdom first; this is the list given to the
    // chooser.
    std::list<MemHero> m_heroes;
    MemShopInfo m_offer;
    // This flag and the next let the trick list and the offer arrive in either order.
    bool m_trickListArrived = false;
    bool m_offerArrived = false;
    // Raised after a refused cast and lowered by the next trick list, which then rewrites only the
    // label.
    bool m_countOnly = false;

    // The widget pointers from here on are null until init finds or creates them.
    engine::ui::Widget* m_root = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_addPaper = nullptr;
    engine::ui::Text* m_paperCount = nullptr;
    engine::ui::Widget* m_noHero = nullptr;
    engine::ui::Widget* m_attributes = nullptr;
    engine::ui::Text* m_heroName = nullptr;
    engine::ui::Text* m_heroLevel = nullptr;
    engine::ui::Text* m_affairs = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Text* m_command = nullptr;
    engine::ui::Button* m_changeHero = nullptr;
    engine::ui::Widget* m_heroIcon = nullptr;
    HeroFace* m_heroFace = nullptr;
    engine::ui::Widget* m_trickPanel = nullptr;
    // The same rows are children of m_trickPanel; the vector lets clearRows find and remove them.
    std::vector<TrickItem*> m_items;
    std::vector<engine::ui::ImageView*> m_separators;
};
