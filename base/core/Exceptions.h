// The library's exception hierarchy. Every error the library raises is an `Exception`: a message
// (String), an optional parameter name and an optional inner exception. An error raised without a
// text carries its kind's general text. Fixed texts are part of the contract and reach JavaScript
// callers unchanged.
//
// Constructors follow one order per family, shown by each class:
//   ArgumentException(message, paramName)
//   ArgumentNullException(paramName[, message])
//   ArgumentOutOfRangeException(paramName[, message])
// and every other kind takes (message[, inner]).
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "base/core/String.h"

namespace Quiren {

class Exception : public std::exception {
public:
    Exception() : Exception(String()) {}
    explicit Exception(String message, std::shared_ptr<const Exception> inner = nullptr);
    ~Exception() override;

    // The text; the kind's general text when none was given.
    [[nodiscard]] const String& Message() const noexcept { return message_; }
    [[nodiscard]] const String& ParamName() const noexcept { return paramName_; }
    [[nodiscard]] const std::shared_ptr<const Exception>& InnerException() const noexcept { return inner_; }
    // The library name of the kind, e.g. "System.ArgumentException".
    [[nodiscard]] virtual const char16_t* TypeName() const noexcept { return u"System.Exception"; }
    // UTF-8 message, with the parameter name appended when there is one.
    const char* what() const noexcept override;
    // Copies the exception with its dynamic type, for keeping as an inner exception.
    [[nodiscard]] virtual std::shared_ptr<const Exception> Clone() const { return std::make_shared<Exception>(*this); }

protected:
    Exception(String message, String defaultMessage, String paramName, std::shared_ptr<const Exception> inner);

private:
    String message_;
    String paramName_;
    std::shared_ptr<const Exception> inner_;
    mutable std::string what_;
};

// Declares a kind with the (message[, inner]) constructors and a general text.
#define QUIREN_DECLARE_EXCEPTION(Name, Base, TypeNameText, DefaultText)                                  \
    class Name : public Base {                                                                           \
    public:                                                                                              \
        Name() : Name(String()) {}                                                                       \
        explicit Name(String message, std::shared_ptr<const Exception> inner = nullptr)                   \
            : Base(std::move(message), String(DefaultText), String(), std::move(inner)) {}               \
        const char16_t* TypeName() const noexcept override { return TypeNameText; }                      \
        std::shared_ptr<const Exception> Clone() const override { return std::make_shared<Name>(*this); } \
                                                                                                         \
    protected:                                                                                           \
        Name(String message, String defaultMessage, String paramName, std::shared_ptr<const Exception> inner) \
            : Base(std::move(message), std::move(defaultMessage), std::move(paramName), std::move(inner)) {}  \
    }

// The root of the system kinds; exists so that the families below share one protected constructor.
class SystemException : public Exception {
public:
    using Exception::Exception;
    const char16_t* TypeName() const noexcept override { return u"System.SystemException"; }

protected:
    SystemException(String message, String defaultMessage, String paramName, std::shared_ptr<const Exception> inner)
        : Exception(std::move(message), std::move(defaultMessage), std::move(paramName), std::move(inner)) {}
};

class ArgumentException : public SystemException {
public:
    ArgumentException() : ArgumentException(String(), String()) {}
    explicit ArgumentException(String message, String paramName = String(),
                               std::shared_ptr<const Exception> inner = nullptr)
        : SystemException(std::move(message), u"Value does not fall within the expected range.", std::move(paramName),
                          std::move(inner)) {}
    const char16_t* TypeName() const noexcept override { return u"System.ArgumentException"; }
    std::shared_ptr<const Exception> Clone() const override { return std::make_shared<ArgumentException>(*this); }

protected:
    ArgumentException(String message, String defaultMessage, String paramName, std::shared_ptr<const Exception> inner)
        : SystemException(std::move(message), std::move(defaultMessage), std::move(paramName), std::move(inner)) {}
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(String paramName = String(), String message = String())
        : ArgumentException(std::move(message), u"Value cannot be null.", std::move(paramName), nullptr) {}
    const char16_t* TypeName() const noexcept override { return u"System.ArgumentNullException"; }
    std::shared_ptr<const Exception> Clone() const override { return std::make_shared<ArgumentNullException>(*this); }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(String paramName = String(), String message = String())
        : ArgumentException(std::move(message), u"Specified argument was out of the range of valid values.",
                            std::move(paramName), nullptr) {}
    const char16_t* TypeName() const noexcept override { return u"System.ArgumentOutOfRangeException"; }
    std::shared_ptr<const Exception> Clone() const override {
        return std::make_shared<ArgumentOutOfRangeException>(*this);
    }
};

QUIREN_DECLARE_EXCEPTION(InvalidOperationException, SystemException, u"System.InvalidOperationException",
                         u"Operation is not valid due to the current state of the object.");
QUIREN_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, u"System.ObjectDisposedException",
                         u"Cannot access a disposed object.");
QUIREN_DECLARE_EXCEPTION(NotSupportedException, SystemException, u"System.NotSupportedException",
                         u"Specified method is not supported.");
QUIREN_DECLARE_EXCEPTION(NotImplementedException, SystemException, u"System.NotImplementedException",
                         u"The method or operation is not implemented.");
QUIREN_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException, u"System.IndexOutOfRangeException",
                         u"Index was outside the bounds of the array.");
QUIREN_DECLARE_EXCEPTION(KeyNotFoundException, SystemException, u"System.Collections.Generic.KeyNotFoundException",
                         u"The given key was not present in the dictionary.");
QUIREN_DECLARE_EXCEPTION(FormatException, SystemException, u"System.FormatException",
                         u"One of the identified items was in an invalid format.");
QUIREN_DECLARE_EXCEPTION(ArithmeticException, SystemException, u"System.ArithmeticException",
                         u"Overflow or underflow in the arithmetic operation.");
QUIREN_DECLARE_EXCEPTION(OverflowException, ArithmeticException, u"System.OverflowException",
                         u"Arithmetic operation resulted in an overflow.");
QUIREN_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException, u"System.DivideByZeroException",
                         u"Attempted to divide by zero.");
QUIREN_DECLARE_EXCEPTION(InvalidCastException, SystemException, u"System.InvalidCastException",
                         u"Specified cast is not valid.");
QUIREN_DECLARE_EXCEPTION(NullReferenceException, SystemException, u"System.NullReferenceException",
                         u"Object reference not set to an instance of an object.");
QUIREN_DECLARE_EXCEPTION(OutOfMemoryException, SystemException, u"System.OutOfMemoryException",
                         u"Insufficient memory to continue the execution of the program.");
QUIREN_DECLARE_EXCEPTION(TimeoutException, SystemException, u"System.TimeoutException",
                         u"The operation has timed out.");
QUIREN_DECLARE_EXCEPTION(IOException, SystemException, u"System.IO.IOException", u"I/O error occurred.");
QUIREN_DECLARE_EXCEPTION(EndOfStreamException, IOException, u"System.IO.EndOfStreamException",
                         u"Unable to read beyond the end of the stream.");
QUIREN_DECLARE_EXCEPTION(FileNotFoundException, IOException, u"System.IO.FileNotFoundException",
                         u"Unable to find the specified file.");
QUIREN_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException, u"System.IO.DirectoryNotFoundException",
                         u"Attempted to access a path that is not on the disk.");
QUIREN_DECLARE_EXCEPTION(UnauthorizedAccessException, SystemException, u"System.UnauthorizedAccessException",
                         u"Attempted to perform an unauthorized operation.");
QUIREN_DECLARE_EXCEPTION(WebException, InvalidOperationException, u"System.Net.WebException",
                         u"An error occurred while processing the request.");

// The library's own kinds.
QUIREN_DECLARE_EXCEPTION(FileCorruptedException, Exception, u"Quiren.Tarnel.FileCorruptedException",
                         u"The document appears to be corrupted and cannot be loaded.");
QUIREN_DECLARE_EXCEPTION(IncorrectPasswordException, Exception, u"Quiren.Tarnel.IncorrectPasswordException",
                         u"The document password is incorrect.");
QUIREN_DECLARE_EXCEPTION(UnsupportedFileFormatException, Exception, u"Quiren.Tarnel.UnsupportedFileFormatException",
                         u"Unsupported file format.");
QUIREN_DECLARE_EXCEPTION(ZipException, Exception, u"Quiren.Zip.ZipException", u"Zip error.");

}  // namespace Quiren
