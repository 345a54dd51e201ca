#include "drawing/ole/OleUtil.h"

#include <string_view>

#include "base/core/Format.h"
#include "drawing/ole/IEmbeddedObject.h"

namespace Quiren::Tarnel::Drawing {

namespace {

struct OleContentTypeRow {
    std::u16string_view progIdPrefix;
    std::u16string_view contentType;
};

constexpr OleContentTypeRow kOleContentTypes[] = {
    {u"Excel.Sheet.8", u"application/vnd.ms-excel"},
    {u"Word.Document.8", u"application/msword"},
    {u"PowerPoint.Show.8", u"application/vnd.ms-powerpoint"},
    {u"Visio.Drawing.11", u"application/vnd.visio"},
};

}  // namespace

String OleUtil::GetContentType(const String& progId) {
    if (!progId.IsNull()) {
        for (const OleContentTypeRow& row : kOleContentTypes) {
            if (progId.StartsWith(row.progIdPrefix))
                return String(row.contentType);
        }
    }
    return u"application/vnd.openxmlformats-officedocument.oleObject";
}

String OleUtil::GetMsWordId(const IEmbeddedObject& object) {
    return Format(u"_{0}", object.Id());
}

}  // namespace Quiren::Tarnel::Drawing
