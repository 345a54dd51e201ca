#include "base/util/ArgumentUtil.h"

#include <typeinfo>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/CultureServices.h"

namespace Quiren {

namespace {
constexpr char16_t kRangeText[] = u"Expected a value between {0} and {1}.";
}

void ArgumentUtil::ThrowNull(const String& name) {
    throw ArgumentNullException(name);
}

void ArgumentUtil::ThrowNoChars(const String& name) {
    throw ArgumentException(u"The argument cannot be null or empty string.", name);
}

void ArgumentUtil::ThrowOutOfRange(int32_t min, int32_t max, const String& name) {
    throw ArgumentOutOfRangeException(
        name, Format(kRangeText, CultureServices::IntToStr(min), CultureServices::IntToStr(max)));
}

void ArgumentUtil::ThrowOutOfRange(double min, double max, const String& name) {
    throw ArgumentOutOfRangeException(
        name, Format(kRangeText, CultureServices::DoubleToStr(min), CultureServices::DoubleToStr(max)));
}

void ArgumentUtil::ThrowNotPositive(const String& name) {
    throw ArgumentOutOfRangeException(name, u"Expected a positive value.");
}

void ArgumentUtil::ThrowNegative(const String& name) {
    throw ArgumentOutOfRangeException(name, u"Expected a non-negative value.");
}

double ArgumentUtil::ValidateRange(double value, double min, double belowValue, double max, double aboveValue,
                                   bool throwIfOutside, const String& name) {
    if (min > value) {
        if (throwIfOutside)
            throw ArgumentOutOfRangeException(name);
        return belowValue;
    }
    if (value > max) {
        if (throwIfOutside)
            throw ArgumentOutOfRangeException(name);
        return aboveValue;
    }
    return value;
}

bool ArgumentUtil::TypeAndHashCodeMatches(const Object* a, const Object* b) {
    if (a == nullptr || b == nullptr)
        return false;
    return typeid(*a) == typeid(*b) && a->GetHashCode() == b->GetHashCode();
}

}  // namespace Quiren
