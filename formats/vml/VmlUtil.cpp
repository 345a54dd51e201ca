#include "formats/vml/VmlUtil.h"

#include <vector>

#include "base/packaging/ZipFormat.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/NrxXmlUtil.h"

namespace Quiren::Tarnel::Vml {

int32_t VmlUtil::CalculateDiagramHash(const String& id) {
    std::u16string_view view = id.IsNull() ? std::u16string_view() : id.View();
    while (!view.empty() && view.front() == u'#')
        view.remove_prefix(1);
    while (!view.empty() && view.back() == u'#')
        view.remove_suffix(1);
    std::vector<uint8_t> bytes;
    bytes.reserve(view.size() * 2);
    for (char16_t unit : view) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return static_cast<int32_t>(Common::ZipFormat::UpdateCrc(0, bytes));
}

String VmlUtil::GetOleObjectShapeId(const Drawing::ShapeBase& shape) {
    String name = shape.Name();
    return name.IsEmpty() ? WordML::NrxXmlUtil::GetShapeId(shape.Id(), shape.IsInline()) : name;
}

}  // namespace Quiren::Tarnel::Vml
