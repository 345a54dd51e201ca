#include "base/core/Exceptions.h"

namespace Quiren {

Exception::Exception(String message, std::shared_ptr<const Exception> inner)
    : Exception(std::move(message), u"Exception of type 'System.Exception' was thrown.", String(), std::move(inner)) {}

Exception::Exception(String message, String defaultMessage, String paramName, std::shared_ptr<const Exception> inner)
    : message_(message.IsNull() ? std::move(defaultMessage) : std::move(message)),
      paramName_(std::move(paramName)),
      inner_(std::move(inner)) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept {
    try {
        if (what_.empty()) {
            what_ = message_.ToUtf8();
            if (!paramName_.IsEmpty()) what_ += " (Parameter '" + paramName_.ToUtf8() + "')";
        }
        return what_.c_str();
    } catch (...) {
        return "Exception";
    }
}

}  // namespace Quiren
