/*
 * Keeps a copy of the hero and a list of books in step with the server. prepareShow draws the hero
 * and requests the books, onResponse stores them, sizes the list and asks for prices still
 * unknown, and the two game events registered in onEnter start the book request again. List rows
 * are filled from m_books by index, so that vector must be replaced before the list is synced.
 */
#include "View/Army/HeroAddExpDialog.h"

#include <set>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Service/RecruitUtil.h"
#include "View/Army/AddExpGoodsItem.h"
#include "View/Widget/ListRows.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool HeroAddExpDialog::init() {
    engine::ui::Widget* layout = initFrame(kLayoutFile);
    if (!layout) return false;
    m_expBar = widgetAt<engine::ui::LoadingBar>(layout, "imageview_loadingbar_bg/loadingbar_exp");
    m_level = widgetAt<engine::ui::Text>(layout, "lbl_level");
    AddExpGoodsItem* model = AddExpGoodsItem::create();
    // The row model is checked together with the widgets, so a failed create stops init before the
    // list receives a null model.
    if (!finishFrame("HeroAddExpDialog", kLayoutFile, {m_expBar, m_level, model})) return false;
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &HeroAddExpDialog::onItemShow);
    return true;
}

void HeroAddExpDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {GoodsBought, HeroExpAdded})
        events->regTrigger(event, this, &HeroAddExpDialog::onTriggerEvent);
}

void HeroAddExpDialog::prepareShow(int cityId, int heroId, const MemHero& hero) {
    m_hero = hero;
    // Passing the member's own address tells freshExp that the copy is already made.
    freshExp(&m_hero);
    m_cityId = cityId;
    m_heroId = heroId;
    requestBooks();
}

void HeroAddExpDialog::prepareShow(int cityId, int heroId, const MemHero* hero) {
    if (hero) prepareShow(cityId, heroId, *hero);
}

void HeroAddExpDialog::requestBooks() {
    // The listener goes in before the request is sent, so the reply has somewhere to arrive.
    GameController::getInstance()->addResponseEventListener("Goods", "getHeroExpGoodsList", this,
                                                            &HeroAddExpDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Goods::GetHeroExpGoodsListRequest>());
}

void HeroAddExpDialog::freshExp(const MemHero* hero) {
    if (!hero) return;
    // Callers may pass m_hero itself, which needs no copy; a hero from a server reply replaces the
    // stored one.
    if (hero != &m_hero) m_hero = *hero;
    // The top level, and a level row that needs nothing, show a full bar.
    const RecruitUtil::ExpProgress progress = RecruitUtil::getExpProgress(m_hero);
    m_expBar->setPercent(static_cast<float>(progress.percent));
    m_rate->setVisible(!progress.top);
    // With 150 gained of 400 needed the label reads "150/400"; at the top level it is emptied as
    // well as hidden.
    m_rate->setText(progress.top ? "" : std::to_string(progress.gained) + "/" + std::to_string(progress.needed));
    m_level->setText(text("recruithall_hero_item_txt_level") + " " + std::to_string(m_hero.level));
}

void HeroAddExpDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    showRow<AddExpGoodsItem>(widget, index, m_books);
}

void HeroAddExpDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Shop replies are consumed by takeShopInfo and end here; what passes on is a book list or the
    // result of using a book.
    if (isError || !message || takeShopInfo(message.get())) return;
    if (auto* books = dynamic_cast<Protocol::Goods::GetHeroExpGoodsListResponse*>(message.get())) {
        m_books.assign(books->goodsList.begin(), books->goodsList.end());
        std::set<int> unpriced;
        // Only books the player lacks and that have no shop entry yet need a price. For counts 0
        // and 3, both unpriced, just the first id is requested, and the set drops repeated ids.
        for (const MemGood& book : m_books)
            if (book.count < 1 && !isHasShopInfo(book.gid)) unpriced.insert(book.gid);
        ListRows::sync(m_list, static_cast<int>(m_books.size()));
        requestShopInfo(unpriced);
    } else if (auto* used = dynamic_cast<Protocol::Goods::UseAddHeroExpBookResponse*>(message.get())) {
        freshExp(&used->hero);
    }
}

void HeroAddExpDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == GoodsBought) {
        // A purchase changes the owned counts, so the books are loaded again for the same city and
        // hero.
        prepareShow(m_cityId, m_heroId, m_hero);
    } else if (event == HeroExpAdded) {
        requestBooks();
    }
}

VH_REGISTER_DIALOG(HeroAddExpDialog, HeroAddExpDialog::kDialogType)
