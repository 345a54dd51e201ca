#include "formats/vml/VmlEnum.h"

namespace Quiren::Tarnel::Vml {

String VmlEnum::OleLinkTypeToVml(Drawing::OleLinkType value) {
    // The tokens are the members' names; the first name of a value is the one written.
    return Enum::GetName(value);
}

}  // namespace Quiren::Tarnel::Vml
