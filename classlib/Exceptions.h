// Placeholder until the run-time routines land; same interface.
#pragma once
#include "ShortString.h"
#include <exception>
#include <string>
namespace cl {
// Keeps its text twice, because what() must return a narrow pointer without converting or
// allocating. That pointer is into utf8_, so it lasts only as long as the exception object.
class Exception : public std::exception {
public:
    explicit Exception(std::wstring message) : message_(std::move(message)), utf8_(fromWide(message_, CodePage::Utf8)) {}
    const std::wstring& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }
private:
    // Must stay declared before utf8_: members are initialised in declaration order, and utf8_ is
    // converted from this one.
    std::wstring message_;
    std::string utf8_;
};
class EConvertError : public Exception { using Exception::Exception; };
}
namespace cl {
class EInOutError : public Exception { public: EInOutError() : Exception(L"\u4e0d\u6b63\u306a\u30d5\u30a1\u30a4\u30eb\u540d\u3067\u3059") {} };
}
namespace cl {
class EReadError : public Exception { public: EReadError() : Exception(L"\u30b9\u30c8\u30ea\u30fc\u30e0\u8aad\u307f\u8fbc\u307f\u30a8\u30e9\u30fc") {} };
}
