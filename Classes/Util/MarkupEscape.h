#pragma once
// Outside text (other players' names, server texts) placed into rich-text or HTML markup is
// escaped here, once, at display time; the markup around it is built from constants.

#include <string>

namespace MarkupEscape {

// &, <, >, " and ' become entities, and "]]>" can no longer close a section.
std::string escape(const std::string& text);

} // namespace MarkupEscape
