#pragma once
// A pop-up that lays the native web view over its content panel each time it has been shown,
// and removes the web view when it is closed or leaves the stage, also while a page loads.

#include <string>

#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
class Widget;
} // namespace engine::ui

class WebPageDialog : public PopupDialog {
public:
    bool isContainWebView() override { return true; }
    void onShowDidEnd() override;
    void hideDialog() override;
    void onExit() override;

    // Resumes the web view and shows the page over the content panel; an address that may not
    // be opened shows no page.
    virtual void prepareShow();
    // The page to show; "" for none.
    virtual std::string getPageUrl() const = 0;
    bool isPageShown() const { return m_pageShown; }

    engine::ui::Button* getCloseButton() const { return m_closeButton; }
    engine::ui::Widget* getContentPanel() const { return m_contentPanel; }

protected:
    bool initWithLayout(const char* layoutFile, const char* closePath, const char* contentPath);
    // After a page was put up.
    virtual void onPageShown() {}

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void removeWebView();

    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Widget* m_contentPanel = nullptr;
    bool m_pageShown = false;
};
