#include "Net/MessageFields.h"

#include "Net/JsonPlainWriter.h"

#include <algorithm>

namespace Field {
namespace detail {

const Json::Value& nullValue()
{
    static const Json::Value value;
    return value;
}

KeyIndex::KeyIndex(const char* const* keys)
{
    for (; keys[m_count]; ++m_count) {
        if (*keys[m_count])
            m_sorted.push_back({std::string_view(keys[m_count]), m_count});
        else
            m_whole.push_back(m_count);
    }
    // The byte order of jsoncpp's member map; equal keys keep the list order.
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [](const Key& a, const Key& b) { return a.name < b.name; });
}

void KeyIndex::find(const Json::Value& obj, const Json::Value** slots) const
{
    for (unsigned i = 0; i < m_count; ++i)
        slots[i] = nullptr;
    for (unsigned i : m_whole)
        slots[i] = &obj;
    if (m_sorted.empty() || !obj.isObject())
        return;
    // A large object against a few keys is searched key by key.
    if (obj.size() > 4 * m_sorted.size()) {
        for (const Key& key : m_sorted)
            slots[key.field] = obj.find(key.name.data(), key.name.data() + key.name.size());
        return;
    }
    std::size_t k = 0;
    for (auto it = obj.begin(); it != obj.end() && k < m_sorted.size(); ++it) {
        const char* end = nullptr;
        const char* name = it.memberName(&end);
        const std::string_view member(name, static_cast<std::size_t>(end - name));
        while (k < m_sorted.size() && m_sorted[k].name < member)
            ++k;
        for (; k < m_sorted.size() && m_sorted[k].name == member; ++k)
            slots[m_sorted[k].field] = &*it;
    }
}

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
