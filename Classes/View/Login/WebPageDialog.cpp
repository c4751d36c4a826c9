/*
 * Loads a layout, finds the close button and content panel in it, and lays a web page over that
 * panel once the dialog has finished showing. onShowDidEnd leads to prepareShow, which asks the
 * subclass for the address, while the close button leads to hideDialog. Both hideDialog and onExit
 * take the web view down, and m_pageShown is cleared with it.
 */
#include "View/Login/WebPageDialog.h"

#include "Base/WebView.h"
#include "View/Login/AccountDialogUtil.h"
#include "base/Log.h"
#include "ui/Button.h"

using namespace AccountDialogUtil;

bool WebPageDialog::initWithLayout(const char* layoutFile, const char* closePath, const char* contentPath) {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = addLayout(this, layoutFile);
    if (!root) return false;
    m_closeButton = widgetAt<engine::ui::Button>(root, closePath, layoutFile);
    m_contentPanel = childAt(root, contentPath, layoutFile);
    if (!m_closeButton || !m_contentPanel) return false;
    m_closeButton->addTouchEventListener(this, &WebPageDialog::onButtonClick);
    return true;
}

void WebPageDialog::onShowDidEnd() {
    PopupDialog::onShowDidEnd();
    prepareShow();
}

void WebPageDialog::prepareShow() {
    const std::string url = getPageUrl();
    if (url.empty()) {
        engine::log("web page: no address that may be opened; no page shown");
        return;
    }
    WebView::resume();
    showUrlOver(url, m_contentPanel, true);
    // Set before the hook runs, so a subclass's onPageShown already finds isPageShown() true.
    m_pageShown = true;
    onPageShown();
}

void WebPageDialog::removeWebView() {
    // Removed whether or not the page finished loading.
    WebView::remove();
    m_pageShown = false;
}

void WebPageDialog::hideDialog() {
    PopupDialog::hideDialog();
    removeWebView();
}

void WebPageDialog::onExit() {
    PopupDialog::onExit();
    removeWebView();
}

void WebPageDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED) hideDialog();
}
