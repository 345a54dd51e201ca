#include "base/storage/property/PropertyValue.h"

namespace Quiren::Ss::Property {

PropertyValue PropertyValue::FromDouble(double v) {
    PropertyValue value;
    value.kind_ = Kind::Double;
    value.double_ = v;
    return value;
}

PropertyValue PropertyValue::FromText(String v) {
    PropertyValue value;
    value.kind_ = Kind::Text;
    value.text_ = std::move(v);
    return value;
}

PropertyValue PropertyValue::FromDateTime(Quiren::DateTime v) {
    PropertyValue value;
    value.kind_ = Kind::DateTime;
    value.dateTime_ = v;
    return value;
}

PropertyValue PropertyValue::FromBytes(ByteArray v) {
    PropertyValue value;
    value.kind_ = Kind::Bytes;
    value.bytes_ = std::move(v);
    return value;
}

PropertyValue PropertyValue::FromTexts(std::vector<String> v) {
    PropertyValue value;
    value.kind_ = Kind::Texts;
    value.texts_ = std::move(v);
    return value;
}

PropertyValue PropertyValue::FromValues(std::vector<PropertyValue> v) {
    PropertyValue value;
    value.kind_ = Kind::Values;
    value.values_ = std::move(v);
    return value;
}

}  // namespace Quiren::Ss::Property
