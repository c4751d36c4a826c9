#pragma once
// Where a list paged by page number stands: at most one page is asked at a time, a reply is taken
// only when it is the page asked for, the cursor moves with that reply, and nothing is asked past
// the last page. A refused or timed-out page may be asked again.

class UnionPageCursor {
public:
    // Page 0 starts the list again and always goes; a further page only while none is on its way.
    bool begin(int page) {
        if (page != 0 && m_inFlight >= 0) return false;
        m_inFlight = page;
        return true;
    }
    // For a list a new search replaces: page 0 also forgets the last search's pages at once.
    bool beginAfresh(int page) {
        if (page == 0) reset();
        return begin(page);
    }
    // True when the reply is the page asked for; the cursor then stands on it.
    bool accept(int page, int pageCount) {
        if (page != m_inFlight) return false;
        place(page, pageCount);
        return true;
    }
    // A reply that replaces the whole list: the cursor stands on its page and a page still on its
    // way is no longer wanted.
    void place(int page, int pageCount) {
        m_inFlight = -1;
        m_page = page;
        m_pageCount = pageCount;
    }
    void fail() { m_inFlight = -1; }
    void reset() { place(0, 0); }
    // Showing row `index` of `loaded` asks the next page when the row is among the last
    // `rowsFromEnd` loaded and a further page exists.
    bool wantsNextAt(int index, int loaded, int rowsFromEnd) const {
        return index >= loaded - rowsFromEnd && index < loaded && hasMoreAfter();
    }
    // Whether a page follows the one stood on; any page count the server sends may be kept.
    bool hasMoreAfter() const { return static_cast<long long>(m_page) + 1 < m_pageCount; }
    int next() const { return hasMoreAfter() ? m_page + 1 : m_page; }

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    // The page asked for and not yet answered, or -1.
    int inFlight() const { return m_inFlight; }

private:
    int m_page = 0;
    int m_pageCount = 0;
    int m_inFlight = -1;
};
