#include "View/City/Bar/NewsLinks.h"

#include "Service/SupportUtil.h"
#include "Util/UrlCheck.h"
#include "base/Log.h"
#include "richtext/HtmlText.h"
#include "ui/Text.h"

namespace NewsLinks {

void attach(engine::ui::Text* label) {
    if (!label) return;
    label->addLinkListener([](const engine::html::LinkInfo& link) {
        if (!UrlCheck::isHttps(link.href)) {
            engine::log("news: a link that is not https is not opened");
            return;
        }
        SupportUtil::openLinkInBrowser(link.href);
    });
}

} // namespace NewsLinks
