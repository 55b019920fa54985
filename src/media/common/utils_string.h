#pragma once

#include <string>

namespace am {

// Conversions between 8-bit strings and wide strings of code points. The
// local 8-bit encoding is UTF-8 here, so "ascii" and "utf8" differ only in
// where they stop: the ascii forms keep the whole length, the utf8 forms
// stop at the first zero. Invalid UTF-8 decodes to U+FFFD; nothing fails.
// Pure functions, safe from any thread.
class utils_string
{
public:
    static std::wstring ascii_unicode(const std::string& str);
    static std::wstring utf8_unicode(const std::string& str);
    static std::string unicode_ascii(const std::wstring& wstr);
    static std::string unicode_utf8(const std::wstring& wstr);
    static std::string ascii_utf8(const std::string& str);
    static std::string utf8_ascii(const std::string& utf8);
};

} // namespace am
