#include "Core/Layout/JsonDictionaryHolder.h"

#include "ui/DictionaryHelper.h"

JsonDictionaryHolder::JsonDictionaryHolder(const std::string& fileName, const std::string& fullPath, int version,
                                           const engine::Size& designSize, const rapidjson::Value& document)
    : m_version(version), m_fileName(fileName), m_fullPath(fullPath), m_designSize(designSize) {
    m_document.CopyFrom(document, m_document.GetAllocator());
}

const rapidjson::Value& JsonDictionaryHolder::getWidgetTree() const {
    return engine::ui::DictionaryHelper::getInstance()->getSubDictionary_json(m_document, "widgetTree");
}

const rapidjson::Value& JsonDictionaryHolder::getAnimation() const {
    return engine::ui::DictionaryHelper::getInstance()->getSubDictionary_json(m_document, "animation");
}
