#pragma once
// Outside text (other players' names, server texts) placed into rich-text or HTML markup is
// escaped here, once, at display time; the markup around it is built from constants.

#include <string>

namespace MarkupEscape {

// &, <, >, " and ' become entities, and "]]>" can no longer close a section.
std::string escape(const std::string& text);
// A character-data section holding the text as it is; a "]]>" inside is split over two
// sections, so it cannot end the first.
std::string cdata(const std::string& text);

} // namespace MarkupEscape
