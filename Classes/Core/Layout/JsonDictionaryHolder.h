#pragma once
// One parsed layout file, alive for one build: its version, names, design size and the
// document itself.

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "math/Geometry.h"

class JsonDictionaryHolder {
public:
    // Takes the text and the document parsed in place from it over as they are (the values,
    // the pool and the text move, nothing is copied).
    JsonDictionaryHolder(const std::string& fileName, const std::string& fullPath, int version,
                         const engine::Size& designSize, std::unique_ptr<char[]> text,
                         rapidjson::Document&& document);
    JsonDictionaryHolder(const JsonDictionaryHolder&) = delete;
    JsonDictionaryHolder& operator=(const JsonDictionaryHolder&) = delete;

    int getVersion() const { return m_version; }
    // As the caller gave it.
    const std::string& getFileName() const { return m_fileName; }
    const std::string& getFullPath() const { return m_fullPath; }
    const engine::Size& getDesignSize() const { return m_designSize; }
    const rapidjson::Document& getDocument() const { return m_document; }

    // The document's "widgetTree" and "animation", or a null value.
    const rapidjson::Value& getWidgetTree() const;
    const rapidjson::Value& getAnimation() const;

private:
    int m_version;
    std::string m_fileName;
    std::string m_fullPath;
    engine::Size m_designSize;
    // The document's strings live in it.
    std::unique_ptr<char[]> m_text;
    rapidjson::Document m_document;
};
