#include "Util/AssetFile.h"

#include "platform/FileUtils.h"

namespace asset {

bool readTextFile(const std::string& name, std::string& text) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    if (!files->isFileExist(path)) return false;
    text = files->getStringFromFile(path);
    return true;
}

} // namespace asset
