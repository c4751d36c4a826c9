#include "Core/Layout/MyWidgetPropertiesReader0250.h"

#include "Core/Layout/JsonDictionaryHolder.h"
#include "Core/Layout/LayoutOptions.h"
#include "ui/DictionaryHelper.h"

bool MyWidgetPropertiesReader0250::initWidgetFromJsonDictionary(engine::ui::Widget* widget,
                                                                JsonDictionaryHolder* holder) {
    if (!widget || !holder) return false;
    useDirectoryOf(holder);
    const rapidjson::Value& tree = holder->getWidgetTree();
    const std::string classname = LayoutOptions::text(tree, "classname");
    setPropsForClass(widget, classname, LayoutOptions::object(tree, "options"));

    // This generation attaches every child plainly, whatever kind the given widget is.
    engine::ui::DictionaryHelper* dict = engine::ui::DictionaryHelper::getInstance();
    const int count = dict->getArrayCount_json(tree, "children");
    for (int i = 0; i < count; ++i) {
        engine::ui::Widget* child = widgetFromJsonDictionary(dict->getSubDictionary_json(tree, "children", i));
        if (child) widget->addChild(child);
    }
    finishRoot(widget, holder);
    return true;
}

engine::ui::Widget* MyWidgetPropertiesReader0250::createWidget(JsonDictionaryHolder* holder) {
    return holder ? widgetFromJsonDictionary(holder->getWidgetTree()) : nullptr;
}
