#include "FileText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace instrument {

bool FileLines::Next(std::string_view& line)
{
    if (at_ >= bytes_.size())
        return false;
    const std::size_t newline = bytes_.find('\n', at_);
    const std::size_t end = newline == std::string_view::npos ? bytes_.size() : newline;
    line = bytes_.substr(at_, end - at_);
    at_ = end + 1;
    ++number_;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

namespace {

// By hand: find_first_of looks each character up in the set with a call.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view Trimmed(std::string_view text)
{
    std::size_t start = 0, end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

bool LineFields::Next(std::string_view& field)
{
    if (separator_ == ' ') {
        std::size_t start = 0;
        while (start < rest_.size() && IsBlank(rest_[start]))
            ++start;
        if (start == rest_.size())
            return false;
        std::size_t end = start;
        while (end < rest_.size() && !IsBlank(rest_[end]))
            ++end;
        field = rest_.substr(start, end - start);
        rest_ = rest_.substr(end);
        return true;
    }
    if (done_)
        return false;
    const std::size_t end = rest_.find(separator_);
    if (end == std::string_view::npos) {
        field = Trimmed(rest_);
        done_ = true;
    } else {
        field = Trimmed(rest_.substr(0, end));
        rest_ = rest_.substr(end + 1);
    }
    return true;
}

std::optional<double> ReadNumber(std::string_view word, bool decimalComma)
{
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (word.empty() || !((word.front() >= '0' && word.front() <= '9') || word.front() == '.'))
            return std::nullopt;
    }
    if (word.empty())
        return std::nullopt;
    // A decimal comma becomes a point in a copy; a field of a file is short,
    // and a long one is no number with a comma in it anyway.
    char copy[128];
    if (decimalComma && word.find(',') != std::string_view::npos) {
        if (word.size() > sizeof copy)
            return std::nullopt;
        for (std::size_t i = 0; i < word.size(); ++i)
            copy[i] = word[i] == ',' ? '.' : word[i];
        word = std::string_view(copy, word.size());
    }
    double value = 0;
    const char* const last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Shown(std::string_view word)
{
    std::string shown(word.substr(0, 24));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    }
    return '"' + shown + (word.size() > 24 ? "...\"" : "\"");
}

std::string ShortestText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

}  // namespace instrument
