#pragma once
// The frames of a sprite-sheet property list, as plain numbers (texture pixels), before any
// texture is attached: format 2 ("frame", "offset", "rotated", "sourceColorRect", "sourceSize")
// and format 3 ("textureRect", "spriteOffset", "spriteSourceSize", "textureRotated", "aliases").

#include <string>
#include <vector>

#include "sprites/PlistReader.h"

namespace engine {

struct SheetFrame {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0; // the trimmed rectangle in the texture, unrotated size
    bool rotated = false;
    float offsetX = 0, offsetY = 0;           // of the trimmed centre from the untrimmed centre
    float sourceWidth = 0, sourceHeight = 0;  // the untrimmed size
    float colorX = 0, colorY = 0, colorWidth = 0, colorHeight = 0; // format 2 "sourceColorRect"
    std::vector<std::string> aliases;          // format 3
};

struct SheetData {
    int format = 0;
    std::string textureFileName; // from the metadata; empty when absent
    std::vector<SheetFrame> frames;
};

// False (with one log line naming the sheet) when the document has no "frames" dict or its
// format is not 2 or 3. Single frames with a malformed rectangle are logged and left out.
bool readSpriteSheet(const PlistValue& root, const std::string& sheetName, SheetData& out);

} // namespace engine
