#include "Core/Layout/MyWidgetPropertiesReaderProtocol.h"

#include "Core/Layout/JsonDictionaryHolder.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/DictionaryHelper.h"
#include "ui/LayoutAnimationManager.h"
#include "ui/Widget.h"

void MyWidgetPropertiesReaderProtocol::loadTextures(JsonDictionaryHolder* holder) {
    if (!holder) return;
    engine::ui::DictionaryHelper* dict = engine::ui::DictionaryHelper::getInstance();
    const std::string directory = getFileDirectoryPath(holder->getFullPath());
    const int count = dict->getArrayCount_json(holder->getDocument(), "textures");
    for (int i = 0; i < count; ++i) {
        const char* sheet = dict->getStringValueFromArray_json(holder->getDocument(), "textures", i);
        if (sheet) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(directory + sheet);
    }
}

std::string MyWidgetPropertiesReaderProtocol::getFileDirectoryPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void MyWidgetPropertiesReaderProtocol::useDirectoryOf(const JsonDictionaryHolder* holder) {
    if (holder) setReaderDirectory(getFileDirectoryPath(holder->getFullPath()));
}

void MyWidgetPropertiesReaderProtocol::finishRoot(engine::ui::Widget* root, const JsonDictionaryHolder* holder) {
    if (!root || !holder) return;
    if (root->getSize().equals(engine::Size::ZERO)) root->setSize(holder->getDesignSize());
    engine::ui::LayoutAnimationManager::getInstance()->initWithDictionary(holder->getFileName().c_str(),
                                                                          holder->getAnimation(), root);
}
