// The document events a VBA project handles, as the supplemental VBA data part names them, in the
// order they are written, with the flag each sets in `Document::VbaDocumentEvents`.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quiren::Tarnel::Docx {

struct DocxVbaEvent {
    std::u16string_view name;
    int32_t flag;
};

inline constexpr DocxVbaEvent kDocxVbaEvents[] = {
    {u"eventDocNew", 0x1},
    {u"eventDocOpen", 0x2},
    {u"eventDocClose", 0x4},
    {u"eventDocSync", 0x8},
    {u"eventDocXmlAfterInsert", 0x10},
    {u"eventDocXmlBeforeDelete", 0x20},
    {u"eventDocContentControlAfterInsert", 0x100},
    {u"eventDocContentControlBeforeDelete", 0x200},
    {u"eventDocContentControlOnExit", 0x400},
    {u"eventDocContentControlOnEnter", 0x800},
    {u"eventDocStoreUpdate", 0x1000},
    {u"eventDocContentControlContentUpdate", 0x2000},
    {u"eventDocBuildingBlockAfterInsert", 0x4000},
};

}  // namespace Quiren::Tarnel::Docx
