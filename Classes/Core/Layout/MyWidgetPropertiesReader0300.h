#pragma once
// Layout files of the newer generation (0.3 on): localized texts in braces, the sound button
// for "Button", and a scroll-position indicator on every scroll view attached as a child.

#include <string>

#include "Core/Layout/MyWidgetPropertiesReaderProtocol.h"
#include "ui/WidgetReader.h"

class MyWidgetPropertiesReader0300 : public engine::ui::WidgetPropertiesReader0300,
                                     public MyWidgetPropertiesReaderProtocol {
public:
    engine::ui::Widget* widgetFromJsonDictionary(const rapidjson::Value& data) override;
    void setPropsForButtonFromJsonDictionary(engine::ui::Widget* widget, const rapidjson::Value& options) override;
    void setPropsForLabelFromJsonDictionary(engine::ui::Widget* widget, const rapidjson::Value& options) override;
    void setPropsForTextFieldFromJsonDictionary(engine::ui::Widget* widget, const rapidjson::Value& options) override;

    bool initWidgetFromJsonDictionary(engine::ui::Widget* widget, JsonDictionaryHolder* holder) override;
    engine::ui::Widget* createWidget(JsonDictionaryHolder* holder) override;

    // "{key}" gives the key's localized string; any other text stands as it is. Only the first
    // character is checked: "{abc" looks up "ab".
    static std::string getLocalizationText(const char* text);

protected:
    void setReaderDirectory(const std::string& directory) override { setFilePath(directory); }
    // As a page, an item or a child; an attached scroll view then gets its indicator.
    void attachChild(engine::ui::Widget* parent, engine::ui::Widget* child) override;
};
