#include "formats/docx/reader/DocxCustomizationsEnum.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Quiren::Tarnel::Docx {
namespace {

using Row = std::pair<std::u16string_view, int32_t>;

// Sorted by name in code-unit order, which the lookup relies on.
constexpr std::array kCommands = {
    Row{u"AcceptAllChangesInDoc", 1297},
    Row{u"AlignBottom", 7138},
    Row{u"AlignCenterHorizontal", 7134},
    Row{u"AlignCenterVertical", 7137},
    Row{u"AlignLeft", 7133},
    Row{u"AlignRight", 7135},
    Row{u"AlignTop", 7136},
    Row{u"AllCaps", 48},
    Row{u"ApplyAutoTextName", 529},
    Row{u"ApplyFontName", 356},
    Row{u"ApplyStyleName", 101},
    Row{u"AutoText", 653},
    Row{u"Bold", 45},
    Row{u"Borders", 547},
    Row{u"Color", 548},
    Row{u"Columns", 530},
    Row{u"Condensed", 531},
    Row{u"EditCopy", 109},
    Row{u"EditPaste", 110},
    Row{u"Expanded", 532},
    Row{u"FileOpen", 80},
    Row{u"FileOpenFile", 536},
    Row{u"FileSave", 83},
    Row{u"Font", 42},
    Row{u"FontSize", 533},
    Row{u"GrowFont", 11},
    Row{u"Help", 1},
    Row{u"HelpActiveWindow", 4},
    Row{u"HelpTool", 2},
    Row{u"HelpUsingHelp", 3},
    Row{u"Italic", 46},
    Row{u"Lowered", 534},
    Row{u"PPPropertyEditorDlg", 7139},
    Row{u"Raised", 535},
    Row{u"Shading", 546},
    Row{u"ShrinkFont", 12},
    Row{u"Style", 151},
    Row{u"Symbol", 555},
    Row{u"Underline", 51},
    Row{u"WW2_EditFind", 421},
    Row{u"Zoom100", 2467},
};

constexpr bool IsSorted() {
    for (size_t i = 1; i < kCommands.size(); ++i)
        if (!(kCommands[i - 1].first < kCommands[i].first))
            return false;
    return true;
}
static_assert(IsSorted(), "the command table must stay sorted and free of repeats");

}  // namespace

int32_t DocxCustomizationsEnum::DocxToFixedCommandIdentifier(const String& name) {
    if (name.IsNull())
        return 0;
    const std::u16string_view key = name.View();
    const auto* found =
        std::lower_bound(kCommands.begin(), kCommands.end(), key,
                         [](const Row& row, std::u16string_view value) { return row.first < value; });
    return found != kCommands.end() && found->first == key ? found->second : 0;
}

}  // namespace Quiren::Tarnel::Docx
