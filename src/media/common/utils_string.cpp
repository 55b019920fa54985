/*
 * Converts between UTF-8 bytes and wide strings through one decoder and one encoder, with each
 * wide element holding one whole code point. The public methods differ only in whether they cut at
 * the first zero. Input that is not valid becomes a replacement character, so no conversion
 * reports an error.
 */
#include "common/utils_string.h"

#include <cstddef>

namespace am {

namespace {

const char32_t kReplacement = 0xFFFD;

// Decodes UTF-8 over [data, data + len). Malformed sequences, overlong forms,
// surrogates and values past U+10FFFF each become one replacement character
// per offending byte run, so that any byte string converts.
std::wstring decode(const char* data, size_t len)
{
    std::wstring out;
    out.reserve(len);
    size_t i = 0;
    while (i < len) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            out.push_back(static_cast<wchar_t>(c));
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // The lead byte tells how many bytes follow, and min is the smallest value that needs that
        // length. For E2 82 AC, extra is 2 and cp goes 2, 130, 8364, which is U+20AC.
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; min = 0x10000; }
        else {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++i;
            continue;
        }
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra) && i + j < len; ++j) {
            const unsigned char cc = static_cast<unsigned char>(data[i + j]);
            // The byte that breaks the sequence is not consumed: E2 41 gives one replacement
            // character and then the letter A.
            if ((cc & 0xC0) != 0x80)
                break;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A complete sequence can still be refused: C0 80 decodes to 0, below its min of 0x80, and
        // both bytes become one replacement character.
        if (j != static_cast<size_t>(extra) + 1 || cp < min || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(static_cast<wchar_t>(kReplacement));
            i += j;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += j;
    }
    return out;
}

std::string encode(const wchar_t* data, size_t len)
{
    std::string out;
    out.reserve(len);
    for (size_t i = 0; i < len; ++i) {
        char32_t cp = static_cast<char32_t>(data[i]);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = kReplacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9: the top bits 3 go into the lead byte, the low six bits 0x29
            // into the next.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace

std::wstring utils_string::ascii_unicode(const std::string& str)
{
    return decode(str.data(), str.size());
}

std::wstring utils_string::utf8_unicode(const std::string& str)
{
    const size_t zero = str.find('\0');
    return decode(str.data(), zero == std::string::npos ? str.size() : zero);
}

std::string utils_string::unicode_ascii(const std::wstring& wstr)
{
    return encode(wstr.data(), wstr.size());
}

std::string utils_string::unicode_utf8(const std::wstring& wstr)
{
    std::string out = encode(wstr.data(), wstr.size());
    // Searching the encoded bytes is exact, because only code point 0 produces a zero byte.
    const size_t zero = out.find('\0');
    if (zero != std::string::npos)
        out.resize(zero);
    return out;
}

std::string utils_string::ascii_utf8(const std::string& str)
{
    // The cut happens on the way out, in unicode_utf8. Malformed bytes come back as EF BF BD, so
    // the result is valid UTF-8 even when the input is not.
    return unicode_utf8(ascii_unicode(str));
}

std::string utils_string::utf8_ascii(const std::string& utf8)
{
    return unicode_ascii(utf8_unicode(utf8));
}

} // namespace am
