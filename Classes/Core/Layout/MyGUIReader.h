#pragma once
// Turns a layout file under "TarnholtUI/" into widgets, with the reader its version asks for,
// and finds widgets by a path of names. Nothing is cached: every build parses its file anew.

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Widget;
}

class JsonDictionaryHolder;
class MyWidgetPropertiesReaderProtocol;

class MyGUIReader {
public:
    static MyGUIReader* shareReader();
    static void purgeGUIReader();

    // Builds the file's tree into the widget, which plays the root. False when the file did
    // not load; the widget then stays as it was. The flag has no effect.
    bool initWidgetFromJsonFile(engine::ui::Widget* widget, const char* fileName, bool unused = false);
    // A new root made from the file, or null. The flag has no effect.
    engine::ui::Widget* widgetFromJsonFile(const char* fileName, bool unused = false);

    // "" gives the root; a name without "/" the direct child of that whole name; otherwise
    // the names between "/" (split at blanks), one step each. Null when a step finds nothing.
    engine::ui::Widget* getChildByPath(engine::ui::Widget* root, const std::string& path);

    // Told of every path that found nothing, so screen tests can assert their names.
    using MissingChildObserver = std::function<void(const engine::ui::Widget* root, const std::string& path)>;
    void setMissingChildObserver(MissingChildObserver observer) { m_missingChildObserver = std::move(observer); }
    // Told of every lookup, with what it found (null for nothing).
    using LookupObserver =
        std::function<void(const engine::ui::Widget* root, const std::string& path, const engine::ui::Widget* found)>;
    void setLookupObserver(LookupObserver observer) { m_lookupObserver = std::move(observer); }
    // Told of every layout file built, with the root its tree went into.
    using LoadObserver = std::function<void(const std::string& fileName, const engine::ui::Widget* root)>;
    void setLoadObserver(LoadObserver observer) { m_loadObserver = std::move(observer); }

    // "a.b.c.d" gives a·1000 + b·100 + c·10 + d; a text shorter than 7 characters gives 0.
    static int getVersionInteger(const char* version);
    // Above 249 the newer reader, otherwise the older.
    static std::unique_ptr<MyWidgetPropertiesReaderProtocol> createReader(int version);

private:
    MyGUIReader() = default;
    std::unique_ptr<JsonDictionaryHolder> loadJsonFile(const char* fileName);
    static engine::ui::Widget* findByPath(engine::ui::Widget* root, const std::string& path);

    MissingChildObserver m_missingChildObserver;
    LookupObserver m_lookupObserver;
    LoadObserver m_loadObserver;
};
