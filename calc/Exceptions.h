// The failure kinds. Every message is 8-bit code page 1251 text.
#pragma once

#include <exception>
#include <string>

namespace calc {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// The silent kind: the error display drops it without a word.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// A field text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Faults the processor reports.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace calc
