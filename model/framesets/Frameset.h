// One node of a frames page: either a frame (a page shown in a region) or a frameset that divides
// its region into rows or columns of child framesets. A node with children shows no page of its
// own, so its URL reads null and its link flag false whatever was stored.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/List.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/drawing/Color.h"

namespace Quiren::Tarnel::Framesets {

class Frameset;

// The children of a frameset, in order.
class FramesetCollection final : public Object {
public:
    using Enumerator = Collections::List<Ref<Frameset>>::Enumerator;

    FramesetCollection() : items_(MakeRef<Collections::List<Ref<Frameset>>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] Ref<Frameset> Item(int32_t index) const { return items_->Item(index); }
    // A null frameset raises the argument-null error naming "frameset".
    void Add(const Ref<Frameset>& frameset);
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

private:
    friend class Frameset;
    void MoveItemsTo(std::vector<Ref<Frameset>>& out);

    Ref<Collections::List<Ref<Frameset>>> items_;
};

class Frameset final : public Object {
public:
    Frameset() : childFramesets_(MakeRef<FramesetCollection>()) {}
    // Releases a deep tree of framesets without recursion.
    ~Frameset() override;

    [[nodiscard]] FramesetCollection* ChildFramesets() const noexcept { return childFramesets_.Get(); }
    [[nodiscard]] bool HasChild() const noexcept { return childFramesets_->Count() > 0; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(String value) noexcept { name_ = std::move(value); }
    [[nodiscard]] const String& Title() const noexcept { return title_; }
    void SetTitle(String value) noexcept { title_ = std::move(value); }
    // The page the frame shows; null for a node with children.
    [[nodiscard]] String FrameDefaultUrl() const { return HasChild() ? String() : frameDefaultUrl_; }
    void SetFrameDefaultUrlInternal(String value) noexcept { frameDefaultUrl_ = std::move(value); }
    // Whether the page is linked rather than stored; false for a node with children.
    [[nodiscard]] bool IsFrameLinkToFile() const noexcept { return !HasChild() && isFrameLinkToFile_; }
    void SetIsFrameLinkToFile(bool value) noexcept { isFrameLinkToFile_ = value; }
    // The bytes of the frame's page, or null.
    [[nodiscard]] const Array<uint8_t>& FileData() const noexcept { return fileData_; }
    void SetFileData(Array<uint8_t> value) noexcept { fileData_ = std::move(value); }
    // 0 rows, 1 columns, -1 none.
    [[nodiscard]] int32_t LayoutType() const noexcept { return layoutType_; }
    void SetLayoutType(int32_t value) noexcept { layoutType_ = value; }
    // How `DividerPositionValue` counts: 0 a plain number, 1 pixels, 2 percent, 3 relative share.
    [[nodiscard]] int32_t DividerPositionType() const noexcept { return dividerPositionType_; }
    void SetDividerPositionType(int32_t value) noexcept { dividerPositionType_ = value; }
    [[nodiscard]] int32_t DividerPositionValue() const noexcept { return dividerPositionValue_; }
    void SetDividerPositionValue(int32_t value) noexcept { dividerPositionValue_ = value; }
    // Pixels.
    [[nodiscard]] int32_t MarginX() const noexcept { return marginX_; }
    void SetMarginX(int32_t value) noexcept { marginX_ = value; }
    [[nodiscard]] int32_t MarginY() const noexcept { return marginY_; }
    void SetMarginY(int32_t value) noexcept { marginY_ = value; }
    // 0 automatic, 1 always, 2 never.
    [[nodiscard]] int32_t ScrollType() const noexcept { return scrollType_; }
    void SetScrollType(int32_t value) noexcept { scrollType_ = value; }
    [[nodiscard]] bool NoResize() const noexcept { return noResize_; }
    void SetNoResize(bool value) noexcept { noResize_ = value; }
    // Twips.
    [[nodiscard]] int32_t FramesetBorderWidth() const noexcept { return borderWidth_; }
    void SetFramesetBorderWidth(int32_t value) noexcept { borderWidth_ = value; }
    [[nodiscard]] Quiren::Drawing::Color FramesetBorderColor() const noexcept { return borderColor_; }
    void SetFramesetBorderColor(Quiren::Drawing::Color value) noexcept { borderColor_ = value; }
    // 0 none, 1 flat, 2 other.
    [[nodiscard]] int32_t FramesetBorderType() const noexcept { return borderType_; }
    void SetFramesetBorderType(int32_t value) noexcept { borderType_ = value; }
    [[nodiscard]] bool HasBorder() const noexcept { return borderType_ != 0 && borderWidth_ > 0; }

    // A deep copy, children included.
    [[nodiscard]] Ref<Frameset> Clone() const;

private:
    Ref<FramesetCollection> childFramesets_;
    String name_ = String(u"");
    String title_ = String(u"");
    String frameDefaultUrl_ = String(u"");
    bool isFrameLinkToFile_ = false;
    Array<uint8_t> fileData_;
    int32_t layoutType_ = 0;
    int32_t dividerPositionType_ = 3;
    int32_t dividerPositionValue_ = 1;
    int32_t marginX_ = 0;
    int32_t marginY_ = 0;
    int32_t scrollType_ = 0;
    bool noResize_ = false;
    int32_t borderWidth_ = 0;
    Quiren::Drawing::Color borderColor_ = Quiren::Drawing::Color::Empty();
    int32_t borderType_ = 1;
};

}  // namespace Quiren::Tarnel::Framesets
