/*
 * Runs a leaderboard panel: it requests pages, searches and the own row, and turns the replies
 * into list rows. Requests go out through SocialScreens::ask, and onResponse sorts the replies by
 * type to one handler each. The handlers keep the loaded page range, the search mode and the
 * loader rows in step, while the derived panel stores the records through putRows and
 * clearRecords. The range must be widened before the loaders are refreshed, because
 * refreshHeadFoot reads it.
 */
#include "View/Social/RankPanelBase.h"

#include <algorithm>

#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/EditText.h"
#include "Model/DataManager.h"
#include "Protocol/RankMessages.h"
#include "Util/TimeUtil.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr float kRowsInView = 840.f;
constexpr float kRowsBelowLoader = 920.f;
constexpr float kLoaderHeight = 80.f;
constexpr float kOneScreenOfRows = 690.f;
constexpr int kFullPage = 10;

// The extra retain keeps a loader alive while it is detached from the list, as refreshHeadFoot
// removes and sets it repeatedly. The destructor gives that reference back.
engine::ui::Widget* makeLoader() {
    engine::ui::Layout* loader = engine::ui::Layout::create();
    if (!loader || !MyGUIReader::shareReader()->initWidgetFromJsonFile(loader, RankPanelBase::kLoaderLayout)) {
        engine::log("rank panel: layout %s cannot be read", RankPanelBase::kLoaderLayout);
        return nullptr;
    }
    loader->setTouchEnabled(true);
    loader->retain();
    return loader;
}

} // namespace

RankPanelBase::~RankPanelBase() {
    ENGINE_SAFE_RELEASE(m_nextLoader);
    ENGINE_SAFE_RELEASE(m_previousLoader);
}

// Any missing layout part makes this fail, so the other methods use the list, the input and the
// labels without checks. Only m_myRank may stay null, for a panel with OwnRow::None.
bool RankPanelBase::initPanel(const char* layoutFile, const char* placeholderKey, OwnRow ownRow,
                              engine::ui::Widget* model) {
    if (!initWithLayoutFile(layoutFile) || !model) return false;
    m_ownRow = ownRow;
    auto* holder = child<engine::ui::Layout>("img_input_back/pnl_input");
    m_clear = child<engine::ui::Button>("img_input_back/btn_clear");
    m_search = child<engine::ui::Button>("btn_search");
    m_refreshLabel = child<engine::ui::Text>("img_introduction/lbl_introduction");
    auto* listPlace = child<engine::ui::Widget>("pnl_list_pos");
    if (ownRow != OwnRow::None) m_myRank = child<engine::ui::Button>("btn_myrank");
    if (!holder || !m_clear || !m_search || !m_refreshLabel || !listPlace || (ownRow != OwnRow::None && !m_myRank))
        return false;

    m_input = EditText::create();
    if (!m_input) return false;
    m_input->setParentRect(holder);
    m_input->setFontSize(kInputFontSize);
    m_input->setAttr(0, 1, false, kInputMaxLength, EditTextFilterNone, EditTextIMEOptionSend);
    m_input->setDefaultText(SocialScreens::text(placeholderKey));

    m_list = DynamicVListView::create();
    if (!m_list) return false;
    m_list->setSize(listPlace->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &RankPanelBase::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    listPlace->addChild(m_list);

    m_nextLoader = makeLoader();
    m_previousLoader = makeLoader();
    if (!m_nextLoader || !m_previousLoader) return false;
    for (engine::ui::Widget* w : {m_nextLoader, m_previousLoader, static_cast<engine::ui::Widget*>(m_clear),
                                  static_cast<engine::ui::Widget*>(m_search)})
        w->addTouchEventListener(this, &RankPanelBase::onButtonClick);
    if (m_myRank) {
        m_myRank->addTouchEventListener(this, &RankPanelBase::onButtonClick);
        // Without a union there is no own row to look for, so the button is both hidden and
        // disabled.
        if (ownRow == OwnRow::Union && ownName().empty()) {
            m_myRank->setEnabled(false);
            m_myRank->setVisible(false);
        }
    }
    return true;
}

std::string RankPanelBase::ownName() const {
    DataManager* data = DataManager::getInstance();
    if (m_ownRow == OwnRow::Union) return data->getUnionInfo() ? data->getUnionInfo()->name : std::string();
    return data->getUser()->name;
}

void RankPanelBase::prepareShow() { getPage(0); }

void RankPanelBase::sendPage(const std::string& type, int page) {
    SocialScreens::ask(this, std::make_shared<Protocol::Rank::GetRankPageRequest>(type, page),
                       &RankPanelBase::onResponse);
    // The empty notice is off while the reply is awaited, so an unfilled list is not reported as
    // an empty ranking; onResponse turns it on again.
    m_list->setEmptyPanelEnabled(false);
}

void RankPanelBase::sendSearch(const std::string& type, int page, const std::string& key) {
    if (key.empty()) {
        SocialScreens::toast(SocialScreens::kToastFailure, "common_txt_error_key_word_empty");
        return;
    }
    SocialScreens::ask(this, std::make_shared<Protocol::Rank::SearchRankRequest>(type, key, page),
                       &RankPanelBase::onResponse);
    m_list->setEmptyPanelEnabled(false);
}

void RankPanelBase::getPage(int page) { sendPage(rankType(), page); }

void RankPanelBase::getSearchPage(int page, const std::string& key) { sendSearch(rankType(), page, key); }

void RankPanelBase::getMyRank() {
    forgetRange();
    SocialScreens::ask(this, std::make_shared<Protocol::Rank::GetMyRankRequest>(rankType(), ownName()),
                       &RankPanelBase::onResponse);
    m_list->setEmptyPanelEnabled(false);
}

// Widens the loaded range to include m_currentPage. With pages 2 to 3 loaded, page 4 gives 2 to 4;
// after forgetRange, page 7 alone gives 7 to 7.
void RankPanelBase::refreshPage() {
    if (m_firstPage < 0 || m_lastPage < 0) {
        m_firstPage = m_lastPage = m_currentPage;
        return;
    }
    m_firstPage = std::min(m_firstPage, m_currentPage);
    m_lastPage = std::max(m_lastPage, m_currentPage);
}

bool RankPanelBase::pageInRange(int page, int total) {
    // An empty ranking comes as page 0 of 0 pages.
    if (page >= 0 && page < std::max(total, 1)) return true;
    engine::log("RankPanelBase: page %d of %d pages refused", page, total);
    return false;
}

void RankPanelBase::refreshHeadFoot() {
    // The footer stays only while a later page exists: with 5 pages, it goes once m_lastPage is 4.
    if (m_totalPage <= 0 || m_lastPage >= m_totalPage - 1) {
        m_list->removeFooterView();
    } else {
        m_list->setFooterView(m_nextLoader);
    }
    if (m_firstPage > 0) {
        m_list->setHeaderView(m_previousLoader);
    } else {
        m_list->removeHeaderView();
    }
}

// Records, list items and page range are dropped together, because list indexes point straight
// into the records.
void RankPanelBase::emptyList() {
    clearRecords();
    m_list->removeAllItems();
    forgetRange();
}

void RankPanelBase::onListShowEvent(DynamicVListView*, int index, engine::ui::Widget* item) {
    if (index < 0 || index >= getRecordCount() || !item) return;
    showRecord(index, item);
}

void RankPanelBase::onPageReply(AppMessage* reply, int page, int total, long long refreshTime,
                                const std::string& type) {
    if (acceptsRankType(type) && pageInRange(page, total)) {
        m_refreshLabel->setText(SocialScreens::text("rank_txt_refreshtime") +
                                TimeUtil::formatTimeSecondsToDataTime(refreshTime));
        // Called on its own line so that the change is taken up even in search mode, where the ||
        // below would skip the call.
        const bool kindChanged = takeKindChanged();
        if (m_searchMode || kindChanged) emptyList();
        m_currentPage = page;
        m_totalPage = std::max(total, 0);
        refreshPage();
        // Runs after refreshPage, so a page that is not the last of the range belongs in front.
        // With pages 2 to 4 loaded, page 1 differs from 4 and goes to the front, while page 5
        // becomes the last page and is appended.
        putRows(reply, m_currentPage != m_lastPage);
        refreshHeadFoot();
    }
    m_searchMode = false;
}

void RankPanelBase::onSearchReply(AppMessage* reply, int page, int total, const std::string& type) {
    if (acceptsRankType(type) && pageInRange(page, total)) {
        // A further page of the search already shown finds both keys equal and keeps the rows; a
        // new key, or coming from the plain ranking, starts with an empty list.
        if (!(m_searchMode && m_shownKey == m_requestedKey)) emptyList();
        m_shownKey = m_input->getStringValue();
        m_currentPage = page;
        m_totalPage = std::max(total, 0);
        refreshPage();
        refreshHeadFoot();
        if (m_totalPage < 2) m_list->removeFooterView();
        putRows(reply, false);
    }
    m_searchMode = true;
}

// Replaces the list with the page holding the own row and scrolls to it. The scroll target is
// worked out from the reply's rows and from the loaders that the page will have above and below.
bool RankPanelBase::onMyRankReply(AppMessage* reply, int page, int total, const std::string& type) {
    const bool player = m_ownRow == OwnRow::Player;
    if (type != (player ? "user" : "union")) {
        m_searchMode = false;
        return true;
    }
    if (!pageInRange(page, total)) return true;
    int index = findRow(reply, ownName());
    if (player && index < 0) {
        SocialScreens::toast(SocialScreens::kToastFailure, "rank_user_no_ranklist");
        return false;
    }
    const int rows = rowCount(reply);
    // A union not found in the page counts as standing just behind the last row; only a missing
    // player ends with a toast.
    if (index < 0) index = rows;
    emptyList();
    m_currentPage = page;
    m_totalPage = std::max(total, 0);
    m_list->removeFooterView();
    const bool finalPage = page == m_totalPage - 1;
    float offset = kRowHeight * index;
    float range = kRowsInView;
    if (player) {
        // Any page but the first has the previous-page loader above its rows, which pushes them
        // down by its height. Index 4 on a middle page gives 145 * 4 + 80 = 660 over a range of
        // 920, about 72 percent.
        if (page != 0) {
            offset += kLoaderHeight;
            range = finalPage ? kRowsInView : kRowsBelowLoader;
        }
    } else {
        if (!finalPage) {
            if (page != 0) {
                offset += kLoaderHeight;
                range = kRowsBelowLoader;
            }
        } else if (page > 0) {
            offset += kLoaderHeight;
        } else {
            // A single page scrolls only by what exceeds one screen: 10 rows give 1450 - 690 =
            // 760. Four rows would give -110, so the floor of 1 keeps the later division valid.
            range = std::max(1.f, kRowHeight * rows - kOneScreenOfRows);
        }
        // Index 10 is what a page of ten rows without the union yields, and the list then stays at
        // the top.
        if (index == kFullPage) offset = 0.f;
    }
    putRows(reply, false);
    // emptyList has forgotten the old range, so this page becomes both first and last. The loaders
    // follow from that, and the scroll comes last because its offset counts the upper loader.
    refreshPage();
    refreshHeadFoot();
    scrollToOwnRow(offset, range);
    m_searchMode = false;
    return true;
}

// Turns the offset into a percentage of the range, capped at 100: row 9 of a first page gives 1305
// * 100 / 840, about 155, and so scrolls to the end.
void RankPanelBase::scrollToOwnRow(float offset, float range) {
    m_list->scrollToPercentVertical(std::min(100.f, offset * 100.f / range), kScrollTime, true);
}

void RankPanelBase::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    AppMessage* reply = message.get();
    bool showEmpty = true;
    if (auto* pageReply = dynamic_cast<Protocol::Rank::GetRankPageRespons*>(reply)) {
        onPageReply(reply, pageReply->page, pageReply->totalPage, pageReply->refreshTime, pageReply->rankType);
    } else if (auto* searchReply = dynamic_cast<Protocol::Rank::SearchRankRespons*>(reply)) {
        onSearchReply(reply, searchReply->page, searchReply->totalPage, searchReply->rankType);
    } else if (auto* mine = dynamic_cast<Protocol::Rank::GetMyRankRespons*>(reply)) {
        showEmpty = onMyRankReply(reply, mine->page, mine->totalPage, mine->rankType);
    } else {
        return;
    }
    // Skipped when the player's own row was not found, since a toast has already told the player
    // so.
    if (!showEmpty) return;
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel())
        empty->setContentOnly(SocialScreens::text("rank_empty_txt_content"));
    m_list->setEmptyPanelEnabled(true);
}

void RankPanelBase::search() {
    const std::string key = m_input->getStringValue();
    if (key.empty()) {
        SocialScreens::toast(SocialScreens::kToastFailure, "common_txt_error_key_word_empty");
        return;
    }
    // Searching again for the key already shown sends nothing.
    if (key == m_shownKey) return;
    // Remembered so that onSearchReply can tell a new search from a further page of the current
    // one.
    m_requestedKey = key;
    getSearchPage(0, key);
}

void RankPanelBase::clearSearch() {
    m_shownKey.clear();
    m_input->setText("");
    // Outside search mode the list already shows the ranking, so clearing the field is enough.
    // Otherwise m_searchMode is left on, and the reply to page 0 then empties the search results
    // before adding its rows.
    if (!m_searchMode) return;
    getPage(0);
    forgetRange();
}

void RankPanelBase::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_search) {
        search();
    } else if (sender == m_clear) {
        clearSearch();
    } else if (sender == m_myRank) {
        getMyRank();
    } else if (sender == m_nextLoader) {
        // A search continues from the current page, but the ranking continues from m_lastPage,
        // since loading a previous page moves m_currentPage back. With pages 2 to 4 loaded and
        // page 2 fetched last, the next one is 5, not 3.
        if (m_searchMode) {
            if (m_currentPage < m_totalPage - 1) getSearchPage(m_currentPage + 1, m_shownKey);
        } else if (m_lastPage < m_totalPage - 1) {
            getPage(m_lastPage + 1);
        }
    } else if (sender == m_previousLoader) {
        if (m_firstPage > 0) getPage(m_firstPage - 1);
    }
}
