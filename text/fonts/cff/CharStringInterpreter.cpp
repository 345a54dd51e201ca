#include "text/fonts/cff/CharStringInterpreter.h"

#include <algorithm>

#include "base/platform/RandomUtil.h"
#include "base/util/MathUtil.h"
#include "drawing/geometry/DrMatrix.h"
#include "text/fonts/cff/CffIndex.h"

namespace Quiren::Fonts {

namespace {

constexpr int32_t kEscape = 12;
constexpr int32_t kTransientSize = 32;

FixedPoint16Dot16 FromInt(int64_t n) {
    return FixedPoint16Dot16(n * 65536);
}

int32_t IntValue(FixedPoint16Dot16 n) {
    return n.Value() / 65536;
}

int32_t SubrBias(const CffIndex& index) {
    if (index.ItemsCount() < 1240)
        return 107;
    if (index.ItemsCount() < 33900)
        return 1131;
    return 32768;
}

}  // namespace

// Path building.

CharStringPathBuilder::CharStringPathBuilder() : path_(Drawing::DrPath::Create()) {
    StartFigure();
}

void CharStringPathBuilder::StartFigure() {
    figure_ = Drawing::DrPathFigure::Create();
    figure_->SetIsClosed(true);
    path_->AddFigure(figure_);
}

void CharStringPathBuilder::MoveTo(double dx, double dy) {
    if (figure_->Count() > 0)
        StartFigure();
    current_ = Drawing::PointF{current_.X + static_cast<float>(dx), current_.Y + static_cast<float>(dy)};
}

void CharStringPathBuilder::LineTo(double dx, double dy) {
    Drawing::PointF next{current_.X + static_cast<float>(dx), current_.Y + static_cast<float>(dy)};
    figure_->AddLine(current_, next);
    current_ = next;
}

void CharStringPathBuilder::CurveTo(double dxa, double dya, double dxb, double dyb, double dxc, double dyc) {
    Drawing::PointF p1{current_.X + static_cast<float>(dxa), current_.Y + static_cast<float>(dya)};
    Drawing::PointF p2{p1.X + static_cast<float>(dxb), p1.Y + static_cast<float>(dyb)};
    Drawing::PointF p3{p2.X + static_cast<float>(dxc), p2.Y + static_cast<float>(dyc)};
    figure_->AddSegment(Drawing::DrBezierSegment::Create(current_, p1, p2, p3));
    current_ = p3;
}

void CharStringOutlineBuilder::OnEndChar() {
    outline_ = builder_.Path();
    Ref<Drawing::DrMatrix> flip = Drawing::DrMatrix::Create(1, 0, 0, -1, 0, 0);
    outline_->Transform(flip.Get());
}

// Interpreter.

CharStringInterpreter::CharStringInterpreter(ByteArray charString, const CffIndex* localSubrs,
                                             const CffIndex* globalSubrs, ICharStringHandler& handler)
    : localSubrs_(localSubrs), globalSubrs_(globalSubrs), handler_(&handler) {
    calls_.reserve(kMaxSubrDepth + 1);
    stack_.reserve(kMaxArguments);
    calls_.push_back(Frame{std::move(charString), 0});
}

std::vector<double> CharStringInterpreter::StackForTesting() const {
    std::vector<double> values;
    for (Number n : stack_)
        values.push_back(n.DoubleValue());
    return values;
}

void CharStringInterpreter::EndWithError() noexcept {
    ended_ = true;
    hasErrors_ = true;
}

int32_t CharStringInterpreter::ReadByte() {
    Frame& frame = calls_.back();
    if (frame.Position >= frame.Bytes.Length()) {
        EndWithError();
        return 0;
    }
    return frame.Bytes[frame.Position++];
}

void CharStringInterpreter::Push(Number n) {
    if (static_cast<int32_t>(stack_.size()) >= kMaxArguments) {
        EndWithError();
        return;
    }
    stack_.push_back(n);
}

CharStringInterpreter::Number CharStringInterpreter::Pop() {
    if (stack_.empty()) {
        EndWithError();
        return Number();
    }
    Number n = stack_.back();
    stack_.pop_back();
    return n;
}

std::vector<CharStringInterpreter::Number> CharStringInterpreter::TakeAll() {
    std::vector<Number> args;
    args.swap(stack_);
    stack_.reserve(kMaxArguments);
    return args;
}

bool CharStringInterpreter::Require(const std::vector<Number>& args, size_t minimum) {
    if (args.size() >= minimum)
        return true;
    EndWithError();
    return false;
}

void CharStringInterpreter::TakeWidth(std::vector<Number>& args, bool present) {
    if (!widthExpected_)
        return;
    widthExpected_ = false;
    if (present && !args.empty())
        args.erase(args.begin());
}

void CharStringInterpreter::Process() {
    int32_t budget = kMaxOperatorsPerGlyph;
    while (!ended_) {
        if (--budget < 0) {
            EndWithError();
            break;
        }
        Frame& frame = calls_.back();
        if (frame.Position >= frame.Bytes.Length()) {
            // An implicit return, or in the glyph's own charstring an implicit endchar.
            if (calls_.size() > 1)
                calls_.pop_back();
            else
                Execute(14);
            continue;
        }
        int32_t b0 = ReadByte();
        if (b0 == 28) {
            int32_t hi = ReadByte();
            int32_t lo = ReadByte();
            if (!ended_)
                Push(FromInt(static_cast<int16_t>(hi << 8 | lo)));
        } else if (b0 >= 32 && b0 <= 246) {
            Push(FromInt(b0 - 139));
        } else if (b0 >= 247 && b0 <= 250) {
            int32_t b1 = ReadByte();
            if (!ended_)
                Push(FromInt((b0 - 247) * 256 + b1 + 108));
        } else if (b0 >= 251 && b0 <= 254) {
            int32_t b1 = ReadByte();
            if (!ended_)
                Push(FromInt(-(b0 - 251) * 256 - b1 - 108));
        } else if (b0 == 255) {
            uint32_t v = 0;
            for (int32_t i = 0; i < 4; ++i)
                v = v << 8 | static_cast<uint32_t>(ReadByte());
            if (!ended_)
                Push(Number(static_cast<int32_t>(v)));
        } else if (b0 == kEscape) {
            int32_t b1 = ReadByte();
            if (!ended_)
                Execute(1200 + b1);
        } else {
            Execute(b0);
        }
    }
}

void CharStringInterpreter::Stems(std::vector<Number>& args) {
    TakeWidth(args, args.size() % 2 == 1);
    hintNumber_ += static_cast<int32_t>(args.size()) / 2;
}

void CharStringInterpreter::CallSubr(const CffIndex* index, bool local) {
    int32_t n = IntValue(Pop());
    if (hasErrors_)
        return;
    if (static_cast<int32_t>(calls_.size()) > kMaxSubrDepth) {
        EndWithError();
        return;
    }
    if (!index)
        return;
    int32_t biased = n + SubrBias(*index);
    if (biased < 0 || biased >= index->ItemsCount())
        return;
    calls_.push_back(Frame{index->GetItem(biased), 0});
    if (local)
        handler_->OnCallLocalSubr(biased);
    else
        handler_->OnCallGlobalSubr(biased);
}

void CharStringInterpreter::Seac(const CharStringSeacData& data) {
    handler_->OnSeac(data);
    ended_ = true;
    handler_->OnEndChar();
}

void CharStringInterpreter::EndChar(std::vector<Number> args) {
    TakeWidth(args, args.size() == 1 || args.size() == 5);
    if (args.size() >= 4) {
        size_t k = args.size() - 4;
        Seac(CharStringSeacData{args[k].DoubleValue(), args[k + 1].DoubleValue(), 0, IntValue(args[k + 2]),
                                IntValue(args[k + 3])});
        return;
    }
    ended_ = true;
    handler_->OnEndChar();
}

void CharStringInterpreter::Execute(int32_t op) {
    CharStringPathBuilder* path = handler_->PathBuilder();
    auto d = [](Number n) { return n.DoubleValue(); };
    switch (op) {
        case 1:
        case 3:
        case 18:
        case 23:
        case 1201:
        case 1202: {
            std::vector<Number> args = TakeAll();
            Stems(args);
            return;
        }
        case 19:
        case 20: {
            std::vector<Number> args = TakeAll();
            Stems(args);
            for (int32_t i = MathUtil::DivUp(hintNumber_, 8); i > 0 && !ended_; --i)
                ReadByte();
            return;
        }
        case 21: {
            std::vector<Number> args = TakeAll();
            TakeWidth(args, args.size() > 2);
            if (Require(args, 2) && path)
                path->MoveTo(d(args[0]), d(args[1]));
            return;
        }
        case 22:
        case 4: {
            std::vector<Number> args = TakeAll();
            TakeWidth(args, args.size() > 1);
            if (Require(args, 1) && path)
                path->MoveTo(op == 22 ? d(args[0]) : 0, op == 22 ? 0 : d(args[0]));
            return;
        }
        case 5: {
            std::vector<Number> args = TakeAll();
            if (Require(args, 2) && path)
                for (size_t i = 0; i + 1 < args.size(); i += 2)
                    path->LineTo(d(args[i]), d(args[i + 1]));
            return;
        }
        case 6:
        case 7: {
            std::vector<Number> args = TakeAll();
            bool horizontal = op == 6;
            if (path)
                for (Number a : args) {
                    path->LineTo(horizontal ? d(a) : 0, horizontal ? 0 : d(a));
                    horizontal = !horizontal;
                }
            return;
        }
        case 8: {
            std::vector<Number> args = TakeAll();
            if (Require(args, 6) && path)
                for (size_t i = 0; i + 5 < args.size(); i += 6)
                    path->CurveTo(d(args[i]), d(args[i + 1]), d(args[i + 2]), d(args[i + 3]), d(args[i + 4]),
                                  d(args[i + 5]));
            return;
        }
        case 27:
        case 26: {
            std::vector<Number> args = TakeAll();
            if (!Require(args, 4) || !path)
                return;
            size_t i = 0;
            double first = 0;
            if (args.size() % 2 == 1)
                first = d(args[i++]);
            for (; i + 3 < args.size(); i += 4) {
                if (op == 27)
                    path->CurveTo(d(args[i]), first, d(args[i + 1]), d(args[i + 2]), d(args[i + 3]), 0);
                else
                    path->CurveTo(first, d(args[i]), d(args[i + 1]), d(args[i + 2]), 0, d(args[i + 3]));
                first = 0;
            }
            return;
        }
        case 31:
        case 30: {
            std::vector<Number> args = TakeAll();
            if (!Require(args, 4) || !path)
                return;
            bool horizontal = op == 31;
            for (size_t i = 0; i + 3 < args.size(); i += 4) {
                double last = args.size() - (i + 4) == 1 ? d(args[i + 4]) : 0;
                if (horizontal)
                    path->CurveTo(d(args[i]), 0, d(args[i + 1]), d(args[i + 2]), last, d(args[i + 3]));
                else
                    path->CurveTo(0, d(args[i]), d(args[i + 1]), d(args[i + 2]), d(args[i + 3]), last);
                horizontal = !horizontal;
            }
            return;
        }
        case 24: {
            std::vector<Number> args = TakeAll();
            if (!Require(args, 8) || !path)
                return;
            size_t i = 0;
            for (; i + 6 <= args.size() - 2; i += 6)
                path->CurveTo(d(args[i]), d(args[i + 1]), d(args[i + 2]), d(args[i + 3]), d(args[i + 4]),
                              d(args[i + 5]));
            if (i + 1 < args.size())
                path->LineTo(d(args[i]), d(args[i + 1]));
            return;
        }
        case 25: {
            std::vector<Number> args = TakeAll();
            if (!Require(args, 8) || !path)
                return;
            size_t lines = (args.size() - 6) / 2;
            size_t i = 0;
            for (size_t l = 0; l < lines; ++l, i += 2)
                path->LineTo(d(args[i]), d(args[i + 1]));
            for (; i + 5 < args.size(); i += 6)
                path->CurveTo(d(args[i]), d(args[i + 1]), d(args[i + 2]), d(args[i + 3]), d(args[i + 4]),
                              d(args[i + 5]));
            return;
        }
        case 1235: {
            std::vector<Number> a = TakeAll();
            if (Require(a, 13) && path) {
                path->CurveTo(d(a[0]), d(a[1]), d(a[2]), d(a[3]), d(a[4]), d(a[5]));
                path->CurveTo(d(a[6]), d(a[7]), d(a[8]), d(a[9]), d(a[10]), d(a[11]));
            }
            return;
        }
        case 1234: {
            std::vector<Number> a = TakeAll();
            if (Require(a, 7) && path) {
                path->CurveTo(d(a[0]), 0, d(a[1]), d(a[2]), d(a[3]), 0);
                path->CurveTo(d(a[4]), 0, d(a[5]), -d(a[2]), d(a[6]), 0);
            }
            return;
        }
        case 1236: {
            std::vector<Number> a = TakeAll();
            if (Require(a, 9) && path) {
                path->CurveTo(d(a[0]), d(a[1]), d(a[2]), d(a[3]), d(a[4]), 0);
                path->CurveTo(d(a[5]), 0, d(a[6]), d(a[7]), d(a[8]), -(d(a[1]) + d(a[3]) + d(a[7])));
            }
            return;
        }
        case 1237: {
            std::vector<Number> a = TakeAll();
            if (!Require(a, 11) || !path)
                return;
            double dx = d(a[0]) + d(a[2]) + d(a[4]) + d(a[6]) + d(a[8]);
            double dy = d(a[1]) + d(a[3]) + d(a[5]) + d(a[7]) + d(a[9]);
            path->CurveTo(d(a[0]), d(a[1]), d(a[2]), d(a[3]), d(a[4]), d(a[5]));
            if (std::abs(dx) > std::abs(dy))
                path->CurveTo(d(a[6]), d(a[7]), d(a[8]), d(a[9]), d(a[10]), -dy);
            else
                path->CurveTo(d(a[6]), d(a[7]), d(a[8]), d(a[9]), -dx, d(a[10]));
            return;
        }
        case 14:
            EndChar(TakeAll());
            return;
        case 10:
            CallSubr(localSubrs_, true);
            return;
        case 29:
            CallSubr(globalSubrs_, false);
            return;
        case 11:
            if (calls_.size() >= 2)
                calls_.pop_back();
            return;
        case 1200:
            return;
        case 9:
        case 13:
        case 1207:
        case 1233:
            TakeAll();
            return;
        case 1206: {
            Number achar = Pop();
            Number bchar = Pop();
            Number ady = Pop();
            Number adx = Pop();
            Number asb = Pop();
            if (!hasErrors_)
                Seac(CharStringSeacData{adx.DoubleValue(), ady.DoubleValue(), asb.DoubleValue(),
                                        IntValue(bchar), IntValue(achar)});
            return;
        }
        default:
            ExecuteArithmetic(op);
            return;
    }
}

void CharStringInterpreter::ExecuteArithmetic(int32_t op) {
    const Number zero;
    const Number one = FromInt(1);
    switch (op) {
        case 16:
            Pop();
            return;
        case 1203: {
            Number b = Pop(), a = Pop();
            Push(a.Value() != 0 && b.Value() != 0 ? one : zero);
            return;
        }
        case 1204: {
            Number b = Pop(), a = Pop();
            Push(a.Value() != 0 || b.Value() != 0 ? one : zero);
            return;
        }
        case 1205:
            Push(Pop().Value() == 0 ? one : zero);
            return;
        case 1209:
            Push(Pop().Abs());
            return;
        case 1210: {
            Number b = Pop(), a = Pop();
            Push(a.Add(b));
            return;
        }
        case 1211: {
            Number b = Pop(), a = Pop();
            Push(a.Sub(b));
            return;
        }
        case 1212: {
            Number b = Pop(), a = Pop();
            // Division by zero has no result: the run ends.
            if (b.Value() == 0)
                EndWithError();
            else
                Push(a.Div(b));
            return;
        }
        case 1214:
            Push(Pop().Neg());
            return;
        case 1215: {
            Number b = Pop(), a = Pop();
            Push(a.Value() == b.Value() ? one : zero);
            return;
        }
        case 1218:
            Pop();
            return;
        case 1220: {
            int32_t i = IntValue(Pop());
            Number v = Pop();
            if (i >= 0 && i < kTransientSize)
                transient_[static_cast<size_t>(i)] = v;
            return;
        }
        case 1221: {
            int32_t i = IntValue(Pop());
            Push(i >= 0 && i < kTransientSize ? transient_[static_cast<size_t>(i)] : zero);
            return;
        }
        case 1222: {
            Number w2 = Pop(), w1 = Pop(), s2 = Pop(), s1 = Pop();
            Push(w1.Value() <= w2.Value() ? s1 : s2);
            return;
        }
        case 1223: {
            ByteArray bytes = Common::RandomUtil::GetRandomBytesArray(2);
            Push(Number(bytes[0] * 256 + bytes[1] + 1));
            return;
        }
        case 1224: {
            Number b = Pop(), a = Pop();
            Push(a.Mul(b));
            return;
        }
        case 1226: {
            Number a = Pop();
            // No root of a negative number: the run ends.
            if (a.Value() < 0)
                EndWithError();
            else
                Push(a.Sqrt());
            return;
        }
        case 1227: {
            Number a = Pop();
            Push(a);
            Push(a);
            return;
        }
        case 1228: {
            Number b = Pop(), a = Pop();
            Push(b);
            Push(a);
            return;
        }
        case 1229: {
            int32_t i = std::max(0, IntValue(Pop()));
            if (i < static_cast<int32_t>(stack_.size()))
                Push(stack_[stack_.size() - 1 - static_cast<size_t>(i)]);
            return;
        }
        case 1230: {
            int32_t j = IntValue(Pop());
            int32_t n = IntValue(Pop());
            if (hasErrors_ || n < 0 || n > static_cast<int32_t>(stack_.size()) || n == 0)
                return;
            auto first = stack_.end() - n;
            int32_t shift = ((j % n) + n) % n;
            std::rotate(first, stack_.end() - shift, stack_.end());
            return;
        }
        case 1208:
            for (int32_t i = 0; i < 4; ++i)
                Pop();
            return;
        case 1213:
            for (int32_t i = 0; i < 3; ++i)
                Pop();
            return;
        case 1216: {
            Pop();
            int32_t n = IntValue(Pop());
            for (int32_t i = 0; i < n && !hasErrors_; ++i)
                Pop();
            return;
        }
        case 1217:
            Push(zero);
            return;
        default:
            EndWithError();
            return;
    }
}

}  // namespace Quiren::Fonts
