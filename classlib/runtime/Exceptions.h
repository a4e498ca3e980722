// The library's exceptions. Messages are held in UTF-16 because they are
// Japanese (the library's own texts) and may name a path in any code page.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <exception>
#include <string>

namespace cl {

class Exception : public std::exception {
public:
    explicit Exception(std::wstring message);
    const std::wstring& message() const;
    const char* what() const noexcept override;  // UTF-8 of the message

private:
    std::wstring message_;
    std::string utf8_;
};

// A text that is not what a conversion needs, such as a bad integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file or folder name the system does not accept or cannot find.
class EInOutError : public Exception {
public:
    EInOutError();
};

class EFOpenError : public Exception {
public:
    explicit EFOpenError(const ShortString& path);
};

class EFCreateError : public Exception {
public:
    explicit EFCreateError(const ShortString& path);
};

// Fewer bytes read than asked for.
class EReadError : public Exception {
public:
    EReadError();
};

// Fewer bytes written than asked for, as on a full disk.
class EWriteError : public Exception {
public:
    EWriteError();
};

}  // namespace cl
