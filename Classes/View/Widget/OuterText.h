#pragma once
// Other players' and the server's text on a label: escaped when the label reads markup, so the
// text can never add markup of its own.

#include <string>

namespace engine::ui {
class Text;
}

namespace OuterText {
void setOuterText(engine::ui::Text* label, const std::string& text);
} // namespace OuterText
