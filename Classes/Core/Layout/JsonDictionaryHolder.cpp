#include "Core/Layout/JsonDictionaryHolder.h"

#include <utility>

#include "ui/DictionaryHelper.h"

JsonDictionaryHolder::JsonDictionaryHolder(const std::string& fileName, const std::string& fullPath, int version,
                                           const engine::Size& designSize, std::unique_ptr<char[]> text,
                                           rapidjson::Document&& document)
    : m_version(version), m_fileName(fileName), m_fullPath(fullPath), m_designSize(designSize),
      m_text(std::move(text)), m_document(std::move(document)) {}

const rapidjson::Value& JsonDictionaryHolder::getWidgetTree() const {
    return engine::ui::DictionaryHelper::getInstance()->getSubDictionary_json(m_document, "widgetTree");
}

const rapidjson::Value& JsonDictionaryHolder::getAnimation() const {
    return engine::ui::DictionaryHelper::getInstance()->getSubDictionary_json(m_document, "animation");
}
