// The small pieces of text every file reader needs: its lines, the fields of
// a line, a number read to the nearest double, a word shown in a message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace instrument {

// The lines of a file, "\n" or "\r\n", numbered from 1.
class FileLines {
public:
    explicit FileLines(std::string_view bytes) : bytes_(bytes) {}

    bool Next(std::string_view& line);
    long Number() const { return number_ < 1 ? 1 : number_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    long number_ = 0;
};

// The fields of a line: split at one separator character, each trimmed of
// spaces and tabs; or, with separator ' ', the runs of non-blank characters.
class LineFields {
public:
    LineFields(std::string_view line, char separator) : rest_(line), separator_(separator) {}

    bool Next(std::string_view& field);

private:
    std::string_view rest_;
    char separator_;
    bool done_ = false;
};

std::string_view Trimmed(std::string_view text);

// A finite decimal number ("+" allowed in front, no hexadecimal, no inf or
// nan), to the nearest double; with decimalComma, "," may stand for ".".
std::optional<double> ReadNumber(std::string_view word, bool decimalComma = false);

// A word to show in a message: short, quoted, on one line.
std::string Shown(std::string_view word);

// The shortest text that reads back to the same double.
std::string ShortestText(double value);

std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

}  // namespace instrument
