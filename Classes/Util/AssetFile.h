#pragma once
// Reading an asset whole through the engine's file utilities (search paths, asset root).

#include <string>

namespace asset {

// False when the file cannot be read; then text is left unchanged.
bool readTextFile(const std::string& name, std::string& text);

} // namespace asset
