#pragma once
// Layout files of the older generation (0.2.5): the platform's plain widgets and setters.

#include "Core/Layout/MyWidgetPropertiesReaderProtocol.h"
#include "ui/WidgetReader.h"

class MyWidgetPropertiesReader0250 : public engine::ui::WidgetPropertiesReader0250,
                                     public MyWidgetPropertiesReaderProtocol {
public:
    bool initWidgetFromJsonDictionary(engine::ui::Widget* widget, JsonDictionaryHolder* holder) override;
    engine::ui::Widget* createWidget(JsonDictionaryHolder* holder) override;

protected:
    void setReaderDirectory(const std::string& directory) override { setFilePath(directory); }
};
