// Runs the Type 2 charstrings of a CFF font, one glyph at a time, reporting path construction,
// subroutine calls and accent compositions to a handler. Malformed charstrings never raise: the
// run ends with `HasErrors`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "base/util/FixedPoint.h"
#include "drawing/paths/DrPath.h"

namespace Quiren::Fonts {

class CffIndex;

// The outline as the drawing operators give it, y up; every figure is created closed.
class CharStringPathBuilder {
public:
    CharStringPathBuilder();
    void MoveTo(double dx, double dy);
    void LineTo(double dx, double dy);
    void CurveTo(double dxa, double dya, double dxb, double dyb, double dxc, double dyc);
    [[nodiscard]] const Ref<Drawing::DrPath>& Path() const noexcept { return path_; }

private:
    void StartFigure();

    Ref<Drawing::DrPath> path_;
    Ref<Drawing::DrPathFigure> figure_;
    Drawing::PointF current_;
};

struct CharStringSeacData {
    double AccentDx = 0;
    double AccentDy = 0;
    double AccendSideBearing = 0;
    int32_t BaseChar = 0;
    int32_t AccentChar = 0;
};

class ICharStringHandler {
public:
    virtual ~ICharStringHandler() = default;
    // Null when the handler draws nothing.
    virtual CharStringPathBuilder* PathBuilder() = 0;
    virtual void OnCallLocalSubr(int32_t index) = 0;
    virtual void OnCallGlobalSubr(int32_t index) = 0;
    virtual void OnSeac(const CharStringSeacData& data) = 0;
    virtual void OnEndChar() = 0;
};

// Bounded for hostile data: at most kMaxArguments numbers on the stack, kMaxSubrDepth nested
// subroutines, and kMaxOperatorsPerGlyph items per glyph (nested calls fan out exponentially);
// past any of them, and on division by zero or the root of a negative, the run ends with errors.
class CharStringInterpreter {
public:
    // The format's own limit on the argument stack.
    static constexpr int32_t kMaxArguments = 48;
    // The glyph's charstring and 17 nested subroutines; the 18th nested call fails.
    static constexpr int32_t kMaxSubrDepth = 17;
    // Far above any real glyph (a few hundred items), far below what a call tree could reach.
    static constexpr int32_t kMaxOperatorsPerGlyph = 200000;

    CharStringInterpreter(ByteArray charString, const CffIndex* localSubrs, const CffIndex* globalSubrs,
                          ICharStringHandler& handler);
    void Process();
    [[nodiscard]] bool HasErrors() const noexcept { return hasErrors_; }
    // The argument stack as left by the run, bottom first.
    [[nodiscard]] std::vector<double> StackForTesting() const;

private:
    struct Frame {
        ByteArray Bytes;
        int32_t Position = 0;
    };
    using Number = FixedPoint16Dot16;

    void EndWithError() noexcept;
    int32_t ReadByte();
    void Push(Number n);
    Number Pop();
    std::vector<Number> TakeAll();
    void Execute(int32_t op);
    void ExecuteArithmetic(int32_t op);
    // Drops a leading width when `present` says so, once per glyph.
    void TakeWidth(std::vector<Number>& args, bool present);
    void Stems(std::vector<Number>& args);
    void CallSubr(const CffIndex* index, bool local);
    void EndChar(std::vector<Number> args);
    void Seac(const CharStringSeacData& data);
    bool Require(const std::vector<Number>& args, size_t minimum);

    const CffIndex* localSubrs_ = nullptr;   // borrowed
    const CffIndex* globalSubrs_ = nullptr;  // borrowed
    ICharStringHandler* handler_ = nullptr;  // borrowed
    std::vector<Frame> calls_;
    std::vector<Number> stack_;
    std::array<Number, 32> transient_;
    int32_t hintNumber_ = 0;
    bool widthExpected_ = true;
    bool ended_ = false;
    bool hasErrors_ = false;
};

// Builds one glyph's outline: the path with y negated when the charstring ends.
class CharStringOutlineBuilder final : public ICharStringHandler {
public:
    CharStringPathBuilder* PathBuilder() override { return &builder_; }
    void OnCallLocalSubr(int32_t) override {}
    void OnCallGlobalSubr(int32_t) override {}
    void OnSeac(const CharStringSeacData& data) override { seac_ = data; }
    void OnEndChar() override;

    [[nodiscard]] const std::optional<CharStringSeacData>& SeacData() const noexcept { return seac_; }
    [[nodiscard]] bool IsSeac() const noexcept { return seac_.has_value(); }
    [[nodiscard]] const Ref<Drawing::DrPath>& Outline() const noexcept { return outline_; }

private:
    CharStringPathBuilder builder_;
    std::optional<CharStringSeacData> seac_;
    Ref<Drawing::DrPath> outline_;
};

}  // namespace Quiren::Fonts
