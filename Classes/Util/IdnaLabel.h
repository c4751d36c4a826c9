#pragma once
// Internationalised host labels ("xn--" followed by Punycode) as a browser checks them before it
// loads a host: the label must decode, and what it decodes to must be a label a browser accepts.
// The checks are the basic ones, on a coarse table of code points: a label of characters this
// table does not know passes.

#include <optional>
#include <string>

namespace IdnaLabel {

// The code points a Punycode text (the part after "xn--") stands for; nothing when it does not
// decode (a character that is no digit, a number past the Unicode range, an unfinished number).
std::optional<std::u32string> decodePunycode(const std::string& text);

// Whether every label of a lower-cased ASCII host that starts with "xn--" decodes to a valid
// label, and, when some label reads right to left, every label keeps the right-to-left rule.
bool hostLabelsValid(const std::string& host);

} // namespace IdnaLabel
