#pragma once
// The compact JSON text the server expects: no blanks, members in ascending byte order of
// their names, UTF-8 passed through, numbers and escapes in one fixed form.

#include <json/json.h>

#include <string>

class JsonPlainWriter : public Json::Writer {
public:
    std::string write(const Json::Value& root) override;

    // The pieces, shared with the debug text of messages.
    static std::string quoted(const std::string& text);
    static std::string realText(double value);

private:
    void writeValue(const Json::Value& value);

    std::string m_document;
};
