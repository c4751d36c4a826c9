#include "Net/MessageFields.h"

#include "Net/JsonPlainWriter.h"

namespace Field {
namespace detail {

void appendQuoted(std::string& out, const std::string& text)
{
    out += JsonPlainWriter::quoted(text);
}

void appendReal(std::string& out, double value)
{
    out += JsonPlainWriter::realText(value);
}

void appendJson(std::string& out, const Json::Value& value)
{
    JsonPlainWriter writer;
    out += writer.write(SecretMask::blankSecrets(value));
}

std::string closeText(std::string text)
{
    if (!text.empty() && text.back() == ',')
        text.back() = '}';
    else
        text += '}';
    return text;
}

} // namespace detail
} // namespace Field
