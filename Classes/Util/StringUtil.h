#pragma once
// Number formatting, comma texts, text checks and the localized names of game values.

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

class StringUtil {
public:
    // ---- numbers ----
    static std::string intToString(long long value);
    // A negative number of decimals means two.
    static std::string floatToString(float value, int decimals);
    // "-1,234,567".
    static std::string formatIntWithComma(long long value);
    // Short form with "k", "m" or "g", rounded down: 1999 with one decimal is "1.9k".
    static std::string intToFormatString(long long value, int decimals);

    // ---- comma texts ----
    // Numbers are always joined by ","; every caller passes "," as the separator.
    static std::string getConcatString(const std::string& separator, const std::list<int>& values);
    static std::string getConcatString(const std::string& separator, const std::vector<int>& values);
    static std::string getConcatString(const std::string& separator, const std::list<std::string>& values);
    // The entry count, then each key and value, all joined by the separator.
    static std::string getConcatString(const std::string& separator, const std::unordered_map<int, int>& values);
    // Append the numbers of the text; an empty piece reads as 0, an empty rest adds nothing.
    static void splitStringToIntList(const std::string& separator, const std::string& text, std::list<int>& out);
    static void splitStringToIntList(const std::string& separator, const std::string& text, std::vector<int>& out);
    static void splitStringToStringList(const std::string& separator, const std::string& text,
                                        std::vector<std::string>& out);
    // Reads the form of the map getConcatString; keys already present keep their value.
    static void splitStringToHashmap(const std::string& separator, const std::string& text,
                                     std::unordered_map<int, int>& out);
    // In place, left to right, going on after each replacement; an empty from changes nothing.
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);
    // The same, but a lengthening replacement that would make the text longer than maxSize is not
    // made, nor any after it; false when one was left.
    static bool replaceAllWithin(std::string& text, const std::string& from, const std::string& to,
                                 std::size_t maxSize);
    // Leading blanks, a sign and the leading digits, as C's atoi reads them, saturated to int.
    static int toInt(const std::string& text);

    // ---- text checks ----
    // UTF-8 characters by lead byte, up to the end or a zero byte.
    static int countUTF8(const std::string& text);
    static bool isValidEmailChar(char c);
    static bool isValidEmail(const std::string& text);

    // ---- localized names ----
    static std::string getResourceTypeString(int type);
    static std::string getBuildingNameString(int type);
    static std::string getRankTypeString(int index);
    static std::string getHeroStateString(int index);
    static std::string getTroopTaskString(int task);
    static std::string getTroopStateString(int state);
    static std::string getDefenceTypeString(int type);
    static std::string getSoldierTypeString(int type);
    static std::string getTileTypeString(int index);
};
