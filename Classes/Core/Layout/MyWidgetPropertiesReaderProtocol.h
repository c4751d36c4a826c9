#pragma once
// What the game adds to both generations of the platform's layout reader: loading a file's
// sprite sheets, building a file's tree into an existing widget, and the file's directory.

#include <string>

namespace engine::ui {
class Widget;
}

class JsonDictionaryHolder;

class MyWidgetPropertiesReaderProtocol {
public:
    virtual ~MyWidgetPropertiesReaderProtocol() = default;

    // Adds every sheet of "textures", relative to the file's directory, to the frame cache.
    virtual void loadTextures(JsonDictionaryHolder* holder);
    // The given widget plays the root: the root's options go to it and its children under it.
    virtual bool initWidgetFromJsonDictionary(engine::ui::Widget* widget, JsonDictionaryHolder* holder) = 0;
    // Everything up to and including the last "/"; "" without one.
    virtual std::string getFileDirectoryPath(const std::string& path);

    // A new root from the file's "widgetTree", or null.
    virtual engine::ui::Widget* createWidget(JsonDictionaryHolder* holder) = 0;
    // Relative names in the layout are read against the directory of the holder's file.
    void useDirectoryOf(const JsonDictionaryHolder* holder);
    // The last steps of every build: a root without a size of its own gets the design size,
    // and the file's "animation" goes to the layout-animation manager.
    static void finishRoot(engine::ui::Widget* root, const JsonDictionaryHolder* holder);

protected:
    virtual void setReaderDirectory(const std::string& directory) = 0;
};
