#include "TableLexer.h"

#include "UnreadableTable.h"

#include <algorithm>
#include <cstring>

namespace sets {

namespace {

constexpr std::size_t ChunkSize = 1 << 16;

}  // namespace

TableLexer::TableLexer(std::istream& input, std::function<void(std::string_view)> watch)
    : input_(input), watch_(std::move(watch))
{}

bool TableLexer::Fill()
{
    if (ended_)
        return false;
    if (pos_ == buffer_.size()) {
        buffer_.clear();
        pos_ = 0;
    } else if (pos_ >= ChunkSize) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    const std::size_t old = buffer_.size();
    buffer_.resize(old + ChunkSize);
    input_.read(buffer_.data() + old, ChunkSize);
    const auto got = static_cast<std::size_t>(input_.gcount());
    buffer_.resize(old + got);
    if (input_.bad())
        throw UnreadableTable(0, "cannot be read");
    if (got < ChunkSize)
        ended_ = true;
    if (got > 0 && watch_)
        watch_(std::string_view(buffer_.data() + old, got));
    return got > 0;
}

void TableLexer::SkipByteOrderMark()
{
    bomChecked_ = true;
    while (buffer_.size() - pos_ < 3 && Fill()) {
    }
    if (buffer_.compare(pos_, 3, "\xEF\xBB\xBF") == 0) {
        pos_ += 3;
        hadBom_ = true;
    }
}

bool TableLexer::HadByteOrderMark()
{
    if (!bomChecked_)
        SkipByteOrderMark();
    return hadBom_;
}

bool TableLexer::SkipBlankLines()
{
    for (;;) {
        while (buffer_.size() - pos_ < 2 && Fill()) {
        }
        const std::size_t left = buffer_.size() - pos_;
        if (left == 0)
            return false;
        if (buffer_[pos_] == '\n') {
            pos_ += 1;
        } else if (buffer_[pos_] == '\r' && (left == 1 || buffer_[pos_ + 1] == '\n')) {
            pos_ += left == 1 ? 1 : 2;  // a lone CR at the very end ends the last line
        } else {
            return true;
        }
        ++line_;
    }
}

std::string_view TableLexer::FirstLine()
{
    if (!bomChecked_)
        SkipByteOrderMark();
    if (!SkipBlankLines())
        return {};
    std::size_t searched = pos_;
    std::size_t newline;
    while ((newline = buffer_.find('\n', searched)) == std::string::npos) {
        searched = buffer_.size();
        const std::size_t offset = searched - pos_;
        if (!Fill()) {
            newline = buffer_.size();
            break;
        }
        searched = pos_ + offset;  // Fill may have moved the unread bytes to the front
    }
    std::string_view line(buffer_.data() + pos_, newline - pos_);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool TableLexer::Next(Record& record)
{
    if (!bomChecked_)
        SkipByteOrderMark();
    if (!SkipBlankLines())
        return false;
    record.line = line_;
    record.endsInCrlf = false;

    enum class State { CellStart, Unquoted, Quoted, AfterQuote };
    State state = State::CellStart;
    std::size_t count = 0;
    std::size_t quotedEnd = 0;  // a CR before the line end is data only inside the quotes
    long quoteLine = 0;
    std::string* cell = nullptr;
    const auto beginCell = [&] {
        if (record.cells.size() <= count)
            record.cells.emplace_back();
        cell = &record.cells[count++];
        cell->clear();
        quotedEnd = 0;
        state = State::CellStart;
    };
    const auto dropLineEndCr = [&] {
        if (cell->size() > quotedEnd && cell->back() == '\r') {
            cell->pop_back();
            return true;
        }
        return false;
    };
    beginCell();
    for (;;) {
        if (pos_ == buffer_.size() && !Fill()) {
            if (state == State::Quoted)
                throw UnreadableTable(quoteLine, "a quote opened here is never closed");
            dropLineEndCr();
            break;
        }
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + buffer_.size();
        if (state == State::CellStart) {
            if (*begin == '"') {
                state = State::Quoted;
                quoteLine = line_;
                ++pos_;
            } else {
                state = State::Unquoted;
            }
        } else if (state == State::Unquoted) {
            const char* stop = begin;
            while (stop != end && *stop != delimiter_ && *stop != '\n')
                ++stop;
            cell->append(begin, stop);
            pos_ += stop - begin;
            if (stop == end)
                continue;
            ++pos_;
            if (*stop == delimiter_) {
                beginCell();
                continue;
            }
            record.endsInCrlf = dropLineEndCr();
            ++line_;
            break;
        } else if (state == State::Quoted) {
            const char* quote = static_cast<const char*>(std::memchr(begin, '"', end - begin));
            const char* stop = quote ? quote : end;
            line_ += std::count(begin, stop, '\n');
            cell->append(begin, stop);
            pos_ += stop - begin;
            if (quote) {
                ++pos_;
                state = State::AfterQuote;
            }
        } else {  // AfterQuote: "" is a quote; anything else ends the quoted part
            if (*begin == '"') {
                cell->push_back('"');
                ++pos_;
                state = State::Quoted;
            } else {
                quotedEnd = cell->size();
                state = State::Unquoted;
            }
        }
    }
    record.cells.resize(count);
    return true;
}

void TableLexer::CheckQuotesToEnd()
{
    // The same states as Next: a quote opens only at the start of a cell,
    // and inside one "" is a quote.
    bool cellStart = true, quoted = false, afterQuote = false;
    long quoteLine = 0;
    while (pos_ < buffer_.size() || Fill()) {
        for (; pos_ < buffer_.size(); ++pos_) {
            const char c = buffer_[pos_];
            if (quoted) {
                if (c == '"')
                    quoted = false, afterQuote = true;
                else if (c == '\n')
                    ++line_;
                continue;
            }
            if (afterQuote) {
                afterQuote = false;
                if (c == '"') {
                    quoted = true;
                    continue;
                }
            }
            if (c == '\n') {
                ++line_;
                cellStart = true;
            } else if (c == delimiter_) {
                cellStart = true;
            } else {
                if (c == '"' && cellStart)
                    quoted = true, quoteLine = line_;
                cellStart = false;
            }
        }
    }
    if (quoted)
        throw UnreadableTable(quoteLine, "a quote opened here is never closed");
}

}  // namespace sets
