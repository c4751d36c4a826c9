/*
 * Escapes text only for a label that already reads markup, so enable HTML before calling this.
 */
#include "View/Widget/OuterText.h"

#include "Util/MarkupEscape.h"
#include "ui/Text.h"

namespace OuterText {

void setOuterText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setText(label->isHtmlEnabled() ? MarkupEscape::escape(text) : text);
}

} // namespace OuterText
