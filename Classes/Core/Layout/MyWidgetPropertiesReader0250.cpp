#include "Core/Layout/MyWidgetPropertiesReader0250.h"

#include "Core/Layout/JsonDictionaryHolder.h"

bool MyWidgetPropertiesReader0250::initWidgetFromJsonDictionary(engine::ui::Widget* widget,
                                                                JsonDictionaryHolder* holder) {
    if (!widget || !holder) return false;
    useDirectoryOf(holder);
    const Element tree = readElement(holder->getWidgetTree());
    setPropsForClass(widget, tree.classname ? tree.classname : "", tree.optionsOrNull());

    // This generation attaches every child plainly, whatever kind the given widget is.
    if (tree.children && tree.children->IsArray()) {
        for (const rapidjson::Value& data : tree.children->GetArray())
            if (engine::ui::Widget* child = widgetFromJsonDictionary(data)) widget->addChild(child);
    }
    finishRoot(widget, holder);
    return true;
}

engine::ui::Widget* MyWidgetPropertiesReader0250::createWidget(JsonDictionaryHolder* holder) {
    return holder ? widgetFromJsonDictionary(holder->getWidgetTree()) : nullptr;
}
