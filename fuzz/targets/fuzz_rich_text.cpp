// Rich-text markup -> the label markup parser -> layout and hit tests, and the two repairs the
// game applies to outside text: the editor's closing-marker repair and the markup escape. The
// first four bytes are the font size, wrap width, line spacing and alignment; the rest is the
// markup.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/EditTextManager.h"
#include "Util/MarkupEscape.h"
#include "richtext/HtmlText.h"
#include "support/FuzzSupport.h"

namespace {

bool finiteNonNegative(float v)
{
    return std::isfinite(v) && v >= 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    fuzz::beginInput();
    const float fontSize = 4.f + data[0] % 60;
    const float wrapWidth = data[1] < 32 ? 0.f : float(data[1]) * 4.f;
    const float spacing = float(data[2] % 16);
    const int hAlign = data[3] % 3;
    const int vAlign = (data[3] / 3) % 3;
    const std::string markup(reinterpret_cast<const char*>(data + 4), size - 4);

    namespace html = engine::html;
    const std::vector<html::HtmlRun> runs = html::parse(markup);
    const std::string plain = html::plainText(runs);
    const std::size_t points = html::codePointCount(plain);

    std::size_t laidOut = 0;
    for (const html::TextLine& line : html::wrapLines(plain, fontSize, wrapWidth)) {
        if (line.first + line.count > points)
            fuzz::fail("a wrapped line runs past the text");
        laidOut += line.count;
    }
    if (laidOut > points)
        fuzz::fail("the wrapped lines hold more code points than the text");
    const html::TextExtent extent = html::measure(plain, fontSize, wrapWidth, spacing);
    if (!finiteNonNegative(extent.width) || !finiteNonNegative(extent.height))
        fuzz::fail("the measured extent is negative or not finite");

    html::HtmlLayout layout;
    layout.build(runs, fontSize, wrapWidth, spacing, 400.f, 300.f, hAlign, vAlign);
    const float w = layout.extent().width, h = layout.extent().height;
    for (float fx : {0.f, 0.25f, 0.5f, 0.75f, 1.f})
        for (float fy : {0.f, 0.5f, 1.f}) {
            const int run = layout.runAt(fx * w, fy * h);
            if (run < -1 || run >= static_cast<int>(runs.size()))
                fuzz::fail("a hit test names a run that does not exist");
        }

    // The editor's repair leaves nothing that could close the display's markup.
    if (!EditTextManager::checkValidString(EditTextManager::dealInvalidString(markup)))
        fuzz::fail("repaired text still holds a closing marker");
    // Escaped outside text shows as itself.
    if (markup.find("]]>") == std::string::npos) {
        const std::string shown = html::plainText(html::parse(MarkupEscape::escape(markup)));
        if (shown != markup)
            fuzz::fail("escaped text does not show as written: \"" + shown + "\"");
    }
    fuzz::endInput();
    return 0;
}
