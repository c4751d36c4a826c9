#pragma once
// A small table from an integer code to a text, looked up by a linear walk; the icon and
// name tables are a dozen entries each.

#include <cstddef>
#include <string>

struct CodeText {
    int code;
    const char* text;
};

// The text of the code, or null when the table has none.
template <std::size_t N>
const char* findCodeText(const CodeText (&table)[N], int code) {
    for (const CodeText& entry : table)
        if (entry.code == code) return entry.text;
    return nullptr;
}

// The text of the code, or fallback when the table has none.
template <std::size_t N>
std::string codeTextOr(const CodeText (&table)[N], int code, const char* fallback = "") {
    const char* text = findCodeText(table, code);
    return text ? text : fallback;
}
