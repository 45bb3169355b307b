#include "TableInput.h"

#include "UnreadableTable.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace sets {

namespace {

class FileInput : public TableInput {
public:
    explicit FileInput(const std::string& path) : stream_(path, std::ios::binary) {}
    bool IsOpen() const { return stream_.is_open(); }
    std::istream& Stream() override { return stream_; }
    void Rewind() override
    {
        stream_.clear();
        stream_.seekg(0);
    }

private:
    std::ifstream stream_;
};

class BytesInput : public TableInput {
public:
    explicit BytesInput(std::string bytes) : stream_(std::move(bytes)) {}
    std::istream& Stream() override { return stream_; }
    void Rewind() override
    {
        stream_.clear();
        stream_.seekg(0);
    }

private:
    std::istringstream stream_;
};

[[noreturn]] void CannotRead(const std::string& reason)
{
    throw UnreadableTable(0, "cannot be read: " + reason);
}

bool CopyAll(int from, int to)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, buffer + done, got - done);
            if (put < 0 && errno != EINTR)
                return false;
            if (put > 0)
                done += put;
        }
    }
}

// Copies standard input into a temporary file and opens that.
std::unique_ptr<TableInput> KeepStandardInput()
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/ldfo-set-XXXXXX";
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0)
        CannotRead(std::string("no temporary file to keep standard input in: ") + std::strerror(errno));
    const bool copied = CopyAll(STDIN_FILENO, descriptor);
    const int copyError = errno;
    close(descriptor);
    auto input = copied ? std::make_unique<FileInput>(path) : nullptr;
    unlink(path.c_str());  // an open stream keeps the bytes until it closes
    if (!copied)
        CannotRead(std::strerror(copyError));
    if (!input->IsOpen())
        CannotRead("its temporary copy cannot be opened");
    return input;
}

}  // namespace

std::unique_ptr<TableInput> TableInput::Open(const std::string& path)
{
    if (path == "-")
        return KeepStandardInput();
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        CannotRead(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        CannotRead(std::strerror(EISDIR));
    auto input = std::make_unique<FileInput>(path);
    if (!input->IsOpen())
        CannotRead(std::strerror(errno));
    return input;
}

std::unique_ptr<TableInput> TableInput::FromBytes(std::string bytes)
{
    return std::make_unique<BytesInput>(std::move(bytes));
}

}  // namespace sets
