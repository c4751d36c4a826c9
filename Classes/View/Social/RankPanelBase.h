#pragma once
// What the four leaderboard panels share: the search field, the list filled page by page with a
// next-page loader below and a previous-page loader above, the range of pages loaded, the search
// mode, and the own-row page that is scrolled to. The rows themselves are kept by the typed
// panel (RankPanel) as plain records.

#include <memory>
#include <string>

#include "View/Social/SocialScreens.h"

class AppMessage;
class DynamicVListView;
class EditText;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class RankPanelBase : public SocialLayout {
public:
    static constexpr const char* kLoaderLayout = "TarnholtUI/game_main_ui_rank_dialog_loadmore_item.json";
    static constexpr int kInputFontSize = 24;
    static constexpr int kInputMaxLength = 15;
    static constexpr float kRowHeight = 145.f;
    static constexpr float kScrollTime = 1.f;

    ~RankPanelBase() override;

    // Asks for page 0.
    virtual void prepareShow();
    void getPage(int page);
    // Nothing but a fail toast for an empty key.
    void getSearchPage(int page, const std::string& key);
    // The player's own row (players) or the player's union's row (unions).
    void getMyRank();
    void refreshPage();
    void refreshHeadFoot();
    // Whether a reply's page lies in 0..total - 1 (page 0 also of an empty ranking); a log line
    // when not.
    static bool pageInRange(int page, int total);
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* item);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    DynamicVListView* getList() const { return m_list; }
    EditText* getSearchField() const { return m_input; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    engine::ui::Button* getSearchButton() const { return m_search; }
    engine::ui::Button* getMyRankButton() const { return m_myRank; }
    engine::ui::Text* getRefreshLabel() const { return m_refreshLabel; }
    engine::ui::Widget* getNextLoader() const { return m_nextLoader; }
    engine::ui::Widget* getPreviousLoader() const { return m_previousLoader; }
    int getCurrentPage() const { return m_currentPage; }
    int getTotalPage() const { return m_totalPage; }
    int getFirstPage() const { return m_firstPage; }
    int getLastPage() const { return m_lastPage; }
    bool isSearchMode() const { return m_searchMode; }
    const std::string& getShownKey() const { return m_shownKey; }
    virtual int getRecordCount() const = 0;

protected:
    enum class OwnRow { None, Player, Union };

    // The model row is the typed panel's row widget.
    bool initPanel(const char* layoutFile, const char* placeholderKey, OwnRow ownRow, engine::ui::Widget* model);
    virtual std::string rankType() const = 0;
    virtual bool acceptsRankType(const std::string& rankType) const { return rankType == this->rankType(); }
    // The hero panel empties its list once after a kind change.
    virtual bool takeKindChanged() { return false; }
    void sendPage(const std::string& rankType, int page);
    void sendSearch(const std::string& rankType, int page, const std::string& key);

    virtual void clearRecords() = 0;
    virtual void showRecord(int index, engine::ui::Widget* item) = 0;
    // The rows of a page, search or own-rank reply, appended or put in front.
    virtual void putRows(AppMessage* reply, bool front) = 0;
    // Index of the reply's first row of that name, or -1; and the reply's row count.
    virtual int findRow(AppMessage* reply, const std::string& name) const = 0;
    virtual int rowCount(AppMessage* reply) const = 0;

private:
    void emptyList();
    void forgetRange() { m_firstPage = m_lastPage = -1; }
    void onPageReply(AppMessage* reply, int page, int total, long long refreshTime, const std::string& type);
    void onSearchReply(AppMessage* reply, int page, int total, const std::string& type);
    // False when the player's row is missing.
    bool onMyRankReply(AppMessage* reply, int page, int total, const std::string& type);
    void scrollToOwnRow(float offset, float range);
    std::string ownName() const;
    void search();
    void clearSearch();

    OwnRow m_ownRow = OwnRow::None;
    DynamicVListView* m_list = nullptr;
    EditText* m_input = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Button* m_search = nullptr;
    engine::ui::Button* m_myRank = nullptr;
    engine::ui::Text* m_refreshLabel = nullptr;
    engine::ui::Widget* m_nextLoader = nullptr;
    engine::ui::Widget* m_previousLoader = nullptr;
    int m_currentPage = 0;
    int m_totalPage = 0;
    int m_firstPage = -1;
    int m_lastPage = -1;
    bool m_searchMode = false;
    std::string m_shownKey;
    std::string m_requestedKey;
};
