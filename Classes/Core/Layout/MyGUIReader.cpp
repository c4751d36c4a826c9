#include "Core/Layout/MyGUIReader.h"

#include <sstream>
#include <utility>

#include <rapidjson/document.h>

#include "Core/Layout/JsonDictionaryHolder.h"
#include "Core/Layout/MyWidgetPropertiesReader0250.h"
#include "Core/Layout/MyWidgetPropertiesReader0300.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "ui/DictionaryHelper.h"
#include "ui/Widget.h"

using engine::ui::Widget;

namespace {

MyGUIReader*& instanceSlot() {
    static MyGUIReader* instance = nullptr;
    return instance;
}

constexpr int kNewerReaderVersion = 250;

} // namespace

MyGUIReader* MyGUIReader::shareReader() {
    MyGUIReader*& slot = instanceSlot();
    if (!slot) slot = new MyGUIReader();
    return slot;
}

void MyGUIReader::purgeGUIReader() {
    MyGUIReader*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

int MyGUIReader::getVersionInteger(const char* version) {
    return engine::ui::GUIReader::getVersionInteger(version);
}

std::unique_ptr<MyWidgetPropertiesReaderProtocol> MyGUIReader::createReader(int version) {
    if (version >= kNewerReaderVersion) return std::make_unique<MyWidgetPropertiesReader0300>();
    return std::make_unique<MyWidgetPropertiesReader0250>();
}

std::unique_ptr<JsonDictionaryHolder> MyGUIReader::loadJsonFile(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(name);
    std::size_t size = 0;
    // Parsed in place: the document's strings stay in the text, which the holder keeps.
    std::unique_ptr<char[]> text = name.empty() ? nullptr : files->getBufferFromFile(fullPath, size);
    if (!text || size == 0 || text[0] == '\0') {
        engine::log("read json file%s error!", name.c_str());
        return nullptr;
    }
    rapidjson::Document document;
    document.ParseInsitu(text.get());
    if (document.HasParseError()) {
        engine::log("layout: \"%s\" does not parse (offset %zu)", name.c_str(), document.GetErrorOffset());
        return nullptr;
    }
    engine::ui::DictionaryHelper* dict = engine::ui::DictionaryHelper::getInstance();
    const char* version = dict->getStringValue_json(document, "version");
    if (!version) {
        engine::log("layout: \"%s\" has no version", name.c_str());
        return nullptr;
    }
    engine::Size design(dict->getFloatValue_json(document, "designWidth", 0),
                        dict->getFloatValue_json(document, "designHeight", 0));
    if (design.width <= 0 || design.height <= 0) {
        engine::log("Read design size error!");
        design = engine::Director::getInstance()->getWinSize();
    }
    return std::make_unique<JsonDictionaryHolder>(name, fullPath, getVersionInteger(version), design,
                                                  std::move(text), std::move(document));
}

Widget* MyGUIReader::widgetFromJsonFile(const char* fileName, bool) {
    std::unique_ptr<JsonDictionaryHolder> holder = loadJsonFile(fileName);
    if (!holder) return nullptr;
    std::unique_ptr<MyWidgetPropertiesReaderProtocol> reader = createReader(holder->getVersion());
    reader->loadTextures(holder.get());
    reader->useDirectoryOf(holder.get());
    Widget* root = reader->createWidget(holder.get());
    MyWidgetPropertiesReaderProtocol::finishRoot(root, holder.get());
    if (m_loadObserver) m_loadObserver(fileName, root);
    return root;
}

bool MyGUIReader::initWidgetFromJsonFile(Widget* widget, const char* fileName, bool) {
    if (!widget) return false;
    std::unique_ptr<JsonDictionaryHolder> holder = loadJsonFile(fileName);
    if (!holder) return false;
    std::unique_ptr<MyWidgetPropertiesReaderProtocol> reader = createReader(holder->getVersion());
    reader->loadTextures(holder.get());
    reader->useDirectoryOf(holder.get());
    const bool built = reader->initWidgetFromJsonDictionary(widget, holder.get());
    if (m_loadObserver && built) m_loadObserver(fileName, widget);
    return built;
}

Widget* MyGUIReader::getChildByPath(Widget* root, const std::string& path) {
    Widget* found = findByPath(root, path);
    if (!found && m_missingChildObserver) m_missingChildObserver(root, path);
    if (m_lookupObserver) m_lookupObserver(root, path, found);
    return found;
}

Widget* MyGUIReader::findByPath(Widget* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    if (path.find('/') == std::string::npos) return dynamic_cast<Widget*>(root->getChildByName(path));
    std::string words = path;
    for (char& c : words)
        if (c == '/') c = ' ';
    std::istringstream in(words);
    std::string name;
    Widget* current = root;
    bool stepped = false;
    while (in >> name) {
        current = dynamic_cast<Widget*>(current->getChildByName(name));
        if (!current) return nullptr;
        stepped = true;
    }
    return stepped ? current : nullptr;
}
