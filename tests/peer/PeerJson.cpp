/*
 * Wraps JsonCpp for the peers: one function writes a value without line breaks, one turns a failed
 * parse into false, and one rebuilds a value recursively.
 */
#include "PeerJson.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace varnhelm::peer {

std::string toCompactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

bool parseJson(const std::string& text, Json::Value& out)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // JsonCpp returns false for malformed text but throws when the nesting passes its stack limit;
    // both end as false here, and the error text is dropped.
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

Json::Value mapStrings(const Json::Value& value, const std::function<Json::Value(const std::string&)>& replace)
{
    if (value.isString())
        return replace(value.asString());
    if (value.isArray()) {
        Json::Value out(Json::arrayValue);
        for (const Json::Value& element : value)
            out.append(mapStrings(element, replace));
        return out;
    }
    if (value.isObject()) {
        Json::Value out(Json::objectValue);
        // Member names are kept as they are; only the values go through the callback.
        for (const std::string& name : value.getMemberNames())
            out[name] = mapStrings(value[name], replace);
        return out;
    }
    // Numbers, booleans and null come back unchanged.
    return value;
}

} // namespace varnhelm::peer
