#include "base/xml/XPathExpression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/xml/XPathInternal.h"

namespace Quiren::Xml {

using Detail::XPathAxis;
using Detail::XPathFunction;
using Detail::XPathNode;
using Detail::XPathOp;
using Detail::XPathStep;
using Detail::XPathTestKind;

namespace {

using NodeSet = std::vector<Ref<XPathNavigator>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Context {
    const XPathNavigator* node;
    double position;
    double size;
};

bool IsXmlSpace(char16_t c) noexcept {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Document order, duplicates removed.
void SortUnique(NodeSet& nodes) {
    auto before = [](const Ref<XPathNavigator>& a, const Ref<XPathNavigator>& b) {
        return a->ComparePosition(*b) < 0;
    };
    // Most steps already give document order; checking costs one comparison per node.
    if (!std::is_sorted(nodes.begin(), nodes.end(), before))
        std::stable_sort(nodes.begin(), nodes.end(), before);
    nodes.erase(std::unique(nodes.begin(), nodes.end(),
                            [](const Ref<XPathNavigator>& a, const Ref<XPathNavigator>& b) {
                                return a->IsSamePosition(*b);
                            }),
                nodes.end());
}

double StringToNumber(const String& text) {
    std::u16string_view s = text.View();
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && IsXmlSpace(s[begin]))
        ++begin;
    while (end > begin && IsXmlSpace(s[end - 1]))
        --end;
    std::string ascii;
    size_t i = begin;
    if (i < end && s[i] == u'-')
        ascii += '-', ++i;
    bool digits = false;
    bool dot = false;
    for (; i < end; ++i) {
        if (s[i] >= u'0' && s[i] <= u'9') {
            ascii += static_cast<char>(s[i]);
            digits = true;
        } else if (s[i] == u'.' && !dot) {
            ascii += '.';
            dot = true;
        } else {
            return kNaN;
        }
    }
    if (!digits)
        return kNaN;
    double value = 0;
    const char* first = ascii.data();
    if (ascii[0] == '.' || (ascii[0] == '-' && ascii.size() > 1 && ascii[1] == '.'))
        ascii.insert(ascii[0] == '-' ? 1 : 0, "0"), first = ascii.data();
    std::from_chars(first, ascii.data() + ascii.size(), value);
    return value;
}

String NumberToString(double value) {
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value > 0 ? String(u"Infinity") : String(u"-Infinity");
    if (value == 0)
        return u"0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // The shortest form may use an exponent; XPath writes plain decimals.
    if (size_t e = text.find('e'); e != std::string::npos) {
        const int exponent = std::stoi(text.substr(e + 1));
        std::string mantissa = text.substr(0, e);
        const bool negative = mantissa[0] == '-';
        if (negative)
            mantissa.erase(0, 1);
        std::string digits;
        int pointAt = static_cast<int>(mantissa.find('.'));
        if (pointAt < 0)
            pointAt = static_cast<int>(mantissa.size());
        for (char c : mantissa)
            if (c != '.')
                digits += c;
        pointAt += exponent;
        if (pointAt <= 0)
            text = "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
        else if (pointAt >= static_cast<int>(digits.size()))
            text = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
        else
            text = digits.substr(0, static_cast<size_t>(pointAt)) + "." +
                   digits.substr(static_cast<size_t>(pointAt));
        if (negative)
            text.insert(0, "-");
    }
    std::u16string units(text.begin(), text.end());
    return String(units);
}

class Evaluator {
public:
    explicit Evaluator(const String& expression) : expression_(expression) {}

    XPathResult Evaluate(const XPathNode& node, const Context& context) const {
        switch (node.op) {
            case XPathOp::Or:
                return Boolean(ToBoolean(Evaluate(*node.children[0], context)) ||
                               ToBoolean(Evaluate(*node.children[1], context)));
            case XPathOp::And:
                return Boolean(ToBoolean(Evaluate(*node.children[0], context)) &&
                               ToBoolean(Evaluate(*node.children[1], context)));
            case XPathOp::Equal:
            case XPathOp::NotEqual:
            case XPathOp::Less:
            case XPathOp::LessOrEqual:
            case XPathOp::Greater:
            case XPathOp::GreaterOrEqual:
                return Boolean(Compare(node.op, Evaluate(*node.children[0], context),
                                       Evaluate(*node.children[1], context)));
            case XPathOp::Plus:
            case XPathOp::Minus:
            case XPathOp::Multiply:
            case XPathOp::Divide:
            case XPathOp::Modulo:
                return Number(Arithmetic(node.op, ToNumber(Evaluate(*node.children[0], context)),
                                         ToNumber(Evaluate(*node.children[1], context))));
            case XPathOp::Negate:
                return Number(-ToNumber(Evaluate(*node.children[0], context)));
            case XPathOp::Union: {
                XPathResult result;
                for (const auto& child : node.children) {
                    XPathResult part = Evaluate(*child, context);
                    RequireNodeSet(part);
                    for (auto& n : part.nodes)
                        result.nodes.push_back(std::move(n));
                }
                SortUnique(result.nodes);
                return result;
            }
            case XPathOp::Path:
                return EvaluatePath(node, context);
            case XPathOp::Filter: {
                XPathResult result = Evaluate(*node.children[0], context);
                RequireNodeSet(result);
                for (size_t i = 1; i < node.children.size(); ++i)
                    result.nodes = FilterByPredicate(std::move(result.nodes), *node.children[i]);
                return result;
            }
            case XPathOp::Literal: {
                XPathResult result;
                result.kind = XPathResult::Kind::String;
                result.string = node.text;
                return result;
            }
            case XPathOp::Number:
                return Number(node.number);
            case XPathOp::Function:
                return CallFunction(node, context);
        }
        return XPathResult{};
    }

    void RequireNodeSet(const XPathResult& result) const {
        if (result.kind != XPathResult::Kind::NodeSet)
            throw ArgumentException(Format(u"'{0}' does not evaluate to a node set.", expression_));
    }

private:
    static XPathResult Boolean(bool value) {
        XPathResult result;
        result.kind = XPathResult::Kind::Boolean;
        result.boolean = value;
        return result;
    }
    static XPathResult Number(double value) {
        XPathResult result;
        result.kind = XPathResult::Kind::Number;
        result.number = value;
        return result;
    }
    static XPathResult StringResult(String value) {
        XPathResult result;
        result.kind = XPathResult::Kind::String;
        result.string = std::move(value);
        return result;
    }

    static bool ToBoolean(const XPathResult& value) {
        switch (value.kind) {
            case XPathResult::Kind::NodeSet:
                return !value.nodes.empty();
            case XPathResult::Kind::Number:
                return value.number != 0 && !std::isnan(value.number);
            case XPathResult::Kind::String:
                return !value.string.IsEmpty();
            case XPathResult::Kind::Boolean:
                return value.boolean;
        }
        return false;
    }
    static String ToString(const XPathResult& value) {
        switch (value.kind) {
            case XPathResult::Kind::NodeSet:
                return value.nodes.empty() ? String::Empty() : value.nodes.front()->Value();
            case XPathResult::Kind::Number:
                return NumberToString(value.number);
            case XPathResult::Kind::String:
                return value.string;
            case XPathResult::Kind::Boolean:
                return value.boolean ? String(u"true") : String(u"false");
        }
        return String::Empty();
    }
    static double ToNumber(const XPathResult& value) {
        switch (value.kind) {
            case XPathResult::Kind::Number:
                return value.number;
            case XPathResult::Kind::Boolean:
                return value.boolean ? 1 : 0;
            default:
                return StringToNumber(ToString(value));
        }
    }

    static double Arithmetic(XPathOp op, double a, double b) {
        switch (op) {
            case XPathOp::Plus:
                return a + b;
            case XPathOp::Minus:
                return a - b;
            case XPathOp::Multiply:
                return a * b;
            case XPathOp::Divide:
                return a / b;
            default:
                return std::fmod(a, b);
        }
    }

    static bool CompareAtoms(XPathOp op, const XPathResult& a, const XPathResult& b) {
        if (op == XPathOp::Equal || op == XPathOp::NotEqual) {
            bool equal;
            if (a.kind == XPathResult::Kind::Boolean || b.kind == XPathResult::Kind::Boolean)
                equal = ToBoolean(a) == ToBoolean(b);
            else if (a.kind == XPathResult::Kind::Number || b.kind == XPathResult::Kind::Number)
                equal = ToNumber(a) == ToNumber(b);
            else
                equal = ToString(a) == ToString(b);
            return op == XPathOp::Equal ? equal : !equal;
        }
        const double x = ToNumber(a);
        const double y = ToNumber(b);
        switch (op) {
            case XPathOp::Less:
                return x < y;
            case XPathOp::LessOrEqual:
                return x <= y;
            case XPathOp::Greater:
                return x > y;
            default:
                return x >= y;
        }
    }

    // A node set compares through its nodes' string values: true when some node satisfies it.
    static bool Compare(XPathOp op, const XPathResult& a, const XPathResult& b) {
        const bool aSet = a.kind == XPathResult::Kind::NodeSet;
        const bool bSet = b.kind == XPathResult::Kind::NodeSet;
        if (aSet && b.kind == XPathResult::Kind::Boolean)
            return CompareAtoms(op, Boolean(ToBoolean(a)), b);
        if (bSet && a.kind == XPathResult::Kind::Boolean)
            return CompareAtoms(op, a, Boolean(ToBoolean(b)));
        if (aSet && bSet) {
            std::vector<String> right;
            for (const auto& n : b.nodes)
                right.push_back(n->Value());
            for (const auto& n : a.nodes)
                for (const String& r : right)
                    if (CompareAtoms(op, StringResult(n->Value()), StringResult(r)))
                        return true;
            return false;
        }
        if (aSet) {
            for (const auto& n : a.nodes)
                if (CompareAtoms(op, AtomOf(n->Value(), b), b))
                    return true;
            return false;
        }
        if (bSet) {
            for (const auto& n : b.nodes)
                if (CompareAtoms(op, a, AtomOf(n->Value(), a)))
                    return true;
            return false;
        }
        return CompareAtoms(op, a, b);
    }
    // A node's value compared with a number is a number, with a string a string.
    static XPathResult AtomOf(const String& value, const XPathResult& other) {
        return other.kind == XPathResult::Kind::Number ? Number(StringToNumber(value)) : StringResult(value);
    }

    static bool MatchesTest(const XPathNavigator& node, const XPathStep& step) {
        const XPathNodeType type = node.NodeType();
        const XPathNodeType principal = step.axis == XPathAxis::Attribute   ? XPathNodeType::Attribute
                                        : step.axis == XPathAxis::Namespace ? XPathNodeType::Namespace
                                                                            : XPathNodeType::Element;
        switch (step.test) {
            case XPathTestKind::Node:
                return true;
            case XPathTestKind::AnyName:
                return type == principal;
            case XPathTestKind::Name:
                return type == principal && node.LocalName() == step.name && node.NamespaceURI().IsEmpty();
            case XPathTestKind::Text:
                return type == XPathNodeType::Text;
            case XPathTestKind::Comment:
                return type == XPathNodeType::Comment;
            case XPathTestKind::ProcessingInstruction:
                return type == XPathNodeType::ProcessingInstruction &&
                       (step.name.IsNull() || node.LocalName() == step.name);
        }
        return false;
    }

    // Appends the subtree below `from` in document order (without `from`).
    static void AppendDescendants(const XPathNavigator& from, NodeSet& out) {
        Ref<XPathNavigator> cursor = from.Clone();
        if (!cursor->MoveToFirstChild())
            return;
        for (;;) {
            out.push_back(cursor->Clone());
            if (cursor->MoveToFirstChild())
                continue;
            while (!cursor->MoveToNext()) {
                if (!cursor->MoveToParent() || cursor->IsSamePosition(from))
                    return;
            }
        }
    }

    // The axis's nodes in proximity order (reverse axes nearest first).
    static NodeSet AxisNodes(const XPathNavigator& context, XPathAxis axis) {
        NodeSet out;
        Ref<XPathNavigator> cursor = context.Clone();
        switch (axis) {
            case XPathAxis::Self:
                out.push_back(cursor);
                break;
            case XPathAxis::Child:
                if (cursor->MoveToFirstChild()) {
                    do
                        out.push_back(cursor->Clone());
                    while (cursor->MoveToNext());
                }
                break;
            case XPathAxis::DescendantOrSelf:
                out.push_back(context.Clone());
                [[fallthrough]];
            case XPathAxis::Descendant:
                AppendDescendants(context, out);
                break;
            case XPathAxis::Parent:
                if (cursor->MoveToParent())
                    out.push_back(cursor);
                break;
            case XPathAxis::AncestorOrSelf:
                out.push_back(context.Clone());
                [[fallthrough]];
            case XPathAxis::Ancestor:
                while (cursor->MoveToParent())
                    out.push_back(cursor->Clone());
                break;
            case XPathAxis::FollowingSibling:
                while (cursor->MoveToNext())
                    out.push_back(cursor->Clone());
                break;
            case XPathAxis::PrecedingSibling:
                while (cursor->MoveToPrevious())
                    out.push_back(cursor->Clone());
                break;
            case XPathAxis::Following:
                do {
                    Ref<XPathNavigator> sibling = cursor->Clone();
                    while (sibling->MoveToNext()) {
                        out.push_back(sibling->Clone());
                        AppendDescendants(*sibling, out);
                    }
                } while (cursor->MoveToParent());
                break;
            case XPathAxis::Preceding: {
                // Built in document order per ancestor level, then reversed to nearest first.
                std::vector<NodeSet> levels;
                do {
                    NodeSet level;
                    Ref<XPathNavigator> sibling = cursor->Clone();
                    std::vector<Ref<XPathNavigator>> siblings;
                    while (sibling->MoveToPrevious())
                        siblings.push_back(sibling->Clone());
                    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
                        level.push_back(*it);
                        AppendDescendants(**it, level);
                    }
                    levels.push_back(std::move(level));
                } while (cursor->MoveToParent());
                for (auto it = levels.begin(); it != levels.end(); ++it)
                    out.insert(out.end(), it->rbegin(), it->rend());
                break;
            }
            case XPathAxis::Attribute:
                if (cursor->MoveToFirstAttribute()) {
                    do
                        out.push_back(cursor->Clone());
                    while (cursor->MoveToNextAttribute());
                }
                break;
            case XPathAxis::Namespace:
                if (cursor->MoveToFirstNamespace()) {
                    do
                        out.push_back(cursor->Clone());
                    while (cursor->MoveToNextNamespace());
                }
                break;
        }
        return out;
    }

    // Keeps the nodes (in the given proximity order) for which the predicate holds.
    NodeSet FilterByPredicate(NodeSet nodes, const XPathNode& predicate) const {
        NodeSet kept;
        const auto size = static_cast<double>(nodes.size());
        double position = 0;
        for (auto& node : nodes) {
            position += 1;
            XPathResult value = Evaluate(predicate, Context{node.Get(), position, size});
            const bool keep =
                value.kind == XPathResult::Kind::Number ? value.number == position : ToBoolean(value);
            if (keep)
                kept.push_back(std::move(node));
        }
        return kept;
    }

    NodeSet ApplyStep(const XPathNavigator& context, const XPathStep& step) const {
        NodeSet candidates = AxisNodes(context, step.axis);
        NodeSet matched;
        for (auto& node : candidates)
            if (MatchesTest(*node, step))
                matched.push_back(std::move(node));
        for (const auto& predicate : step.predicates)
            matched = FilterByPredicate(std::move(matched), *predicate);
        return matched;
    }

    // `descendant-or-self::node()/child::X` without predicates selects what `descendant::X` does,
    // in one walk instead of one per node.
    static bool FoldsIntoDescendant(const XPathStep& first, const XPathStep& second) {
        return first.axis == XPathAxis::DescendantOrSelf && first.test == XPathTestKind::Node &&
               first.predicates.empty() && second.axis == XPathAxis::Child && second.predicates.empty();
    }

    XPathResult EvaluatePath(const XPathNode& node, const Context& context) const {
        XPathResult result;
        if (!node.children.empty()) {
            result = Evaluate(*node.children[0], context);
            RequireNodeSet(result);
        } else {
            Ref<XPathNavigator> start = context.node->Clone();
            if (node.absolute)
                start->MoveToRoot();
            result.nodes.push_back(std::move(start));
        }
        for (size_t i = 0; i < node.steps.size(); ++i) {
            XPathStep folded;
            const XPathStep* step = &node.steps[i];
            if (i + 1 < node.steps.size() && FoldsIntoDescendant(node.steps[i], node.steps[i + 1])) {
                folded.axis = XPathAxis::Descendant;
                folded.test = node.steps[i + 1].test;
                folded.name = node.steps[i + 1].name;
                step = &folded;
                ++i;
            }
            NodeSet next;
            for (const auto& current : result.nodes) {
                NodeSet part = ApplyStep(*current, *step);
                for (auto& n : part)
                    next.push_back(std::move(n));
            }
            SortUnique(next);
            result.nodes = std::move(next);
        }
        return result;
    }

    String StringArg(const XPathNode& node, size_t index, const Context& context) const {
        return ToString(Evaluate(*node.children[index], context));
    }
    double NumberArg(const XPathNode& node, size_t index, const Context& context) const {
        return ToNumber(Evaluate(*node.children[index], context));
    }
    // The first node of the argument's node set, or the context node without an argument.
    Ref<XPathNavigator> NodeArg(const XPathNode& node, const Context& context) const {
        if (node.children.empty())
            return context.node->Clone();
        XPathResult value = Evaluate(*node.children[0], context);
        RequireNodeSet(value);
        return value.nodes.empty() ? nullptr : value.nodes.front();
    }

    static String Substring(const String& s, double start, double length) {
        // Characters at positions p with round(start) <= p < round(start) + round(length).
        const double first = std::floor(start + 0.5);
        const double last = first + std::floor(length + 0.5);
        std::u16string out;
        std::u16string_view view = s.View();
        for (size_t i = 0; i < view.size(); ++i) {
            const double p = static_cast<double>(i + 1);
            if (p >= first && p < last)
                out += view[i];
        }
        return String(out);
    }

    XPathResult CallFunction(const XPathNode& node, const Context& context) const {
        auto argString = [&](size_t i) { return StringArg(node, i, context); };
        switch (static_cast<XPathFunction>(node.function)) {
            case XPathFunction::Last:
                return Number(context.size);
            case XPathFunction::Position:
                return Number(context.position);
            case XPathFunction::Count: {
                XPathResult value = Evaluate(*node.children[0], context);
                RequireNodeSet(value);
                return Number(static_cast<double>(value.nodes.size()));
            }
            case XPathFunction::Id:
                return XPathResult{};
            case XPathFunction::LocalName: {
                Ref<XPathNavigator> n = NodeArg(node, context);
                return StringResult(n ? n->LocalName() : String::Empty());
            }
            case XPathFunction::NamespaceUri: {
                Ref<XPathNavigator> n = NodeArg(node, context);
                return StringResult(n ? n->NamespaceURI() : String::Empty());
            }
            case XPathFunction::Name: {
                Ref<XPathNavigator> n = NodeArg(node, context);
                return StringResult(n ? n->Name() : String::Empty());
            }
            case XPathFunction::String:
                return StringResult(node.children.empty() ? context.node->Value() : argString(0));
            case XPathFunction::Concat: {
                StringBuilder builder;
                for (size_t i = 0; i < node.children.size(); ++i)
                    builder.Append(argString(i));
                return StringResult(builder.ToString());
            }
            case XPathFunction::StartsWith:
                return Boolean(argString(0).View().substr(0, argString(1).Length()) == argString(1).View());
            case XPathFunction::Contains:
                return Boolean(argString(0).View().find(argString(1).View()) != std::u16string_view::npos);
            case XPathFunction::SubstringBefore: {
                String s = argString(0);
                const size_t at = s.View().find(argString(1).View());
                return StringResult(at == std::u16string_view::npos ? String::Empty()
                                                                    : String(s.View().substr(0, at)));
            }
            case XPathFunction::SubstringAfter: {
                String s = argString(0);
                String t = argString(1);
                const size_t at = s.View().find(t.View());
                return StringResult(at == std::u16string_view::npos
                                        ? String::Empty()
                                        : String(s.View().substr(at + t.View().size())));
            }
            case XPathFunction::Substring: {
                const double length = node.children.size() > 2 ? NumberArg(node, 2, context)
                                                               : std::numeric_limits<double>::infinity();
                return StringResult(Substring(argString(0), NumberArg(node, 1, context), length));
            }
            case XPathFunction::StringLength:
                return Number(static_cast<double>(
                    (node.children.empty() ? context.node->Value() : argString(0)).View().size()));
            case XPathFunction::NormalizeSpace: {
                String s = node.children.empty() ? context.node->Value() : argString(0);
                std::u16string out;
                bool pendingSpace = false;
                for (char16_t c : s.View()) {
                    if (IsXmlSpace(c)) {
                        pendingSpace = !out.empty();
                        continue;
                    }
                    if (pendingSpace)
                        out += u' ';
                    pendingSpace = false;
                    out += c;
                }
                return StringResult(String(out));
            }
            case XPathFunction::Translate: {
                String s = argString(0);
                String from = argString(1);
                String to = argString(2);
                std::u16string out;
                for (char16_t c : s.View()) {
                    const size_t at = from.View().find(c);
                    if (at == std::u16string_view::npos)
                        out += c;
                    else if (at < to.View().size())
                        out += to.View()[at];
                }
                return StringResult(String(out));
            }
            case XPathFunction::Boolean:
                return Boolean(ToBoolean(Evaluate(*node.children[0], context)));
            case XPathFunction::Not:
                return Boolean(!ToBoolean(Evaluate(*node.children[0], context)));
            case XPathFunction::True:
                return Boolean(true);
            case XPathFunction::False:
            case XPathFunction::Lang:
                return Boolean(false);
            case XPathFunction::Number:
                return Number(node.children.empty() ? StringToNumber(context.node->Value())
                                                    : NumberArg(node, 0, context));
            case XPathFunction::Sum: {
                XPathResult value = Evaluate(*node.children[0], context);
                RequireNodeSet(value);
                double sum = 0;
                for (const auto& n : value.nodes)
                    sum += StringToNumber(n->Value());
                return Number(sum);
            }
            case XPathFunction::Floor:
                return Number(std::floor(NumberArg(node, 0, context)));
            case XPathFunction::Ceiling:
                return Number(std::ceil(NumberArg(node, 0, context)));
            case XPathFunction::Round: {
                const double x = NumberArg(node, 0, context);
                return Number(std::isnan(x) || std::isinf(x) ? x : std::floor(x + 0.5));
            }
        }
        return XPathResult{};
    }

    const String& expression_;
};

}  // namespace

XPathExpression::XPathExpression(String expression, std::unique_ptr<Detail::XPathNode> root) noexcept
    : expression_(std::move(expression)), root_(std::move(root)) {}

XPathExpression::~XPathExpression() = default;

Ref<XPathExpression> XPathExpression::Compile(const String& xpath) {
    if (xpath.IsNull())
        throw ArgumentNullException(u"xpath");
    auto root = Detail::ParseXPath(xpath);
    return Ref<XPathExpression>(new XPathExpression(xpath, std::move(root)));
}

XPathResult XPathExpression::Evaluate(const XPathNavigator& context) const {
    Evaluator evaluator(expression_);
    return evaluator.Evaluate(*root_, Context{&context, 1, 1});
}

std::vector<Ref<XPathNavigator>> XPathExpression::Select(const XPathNavigator& context) const {
    Evaluator evaluator(expression_);
    XPathResult result = evaluator.Evaluate(*root_, Context{&context, 1, 1});
    evaluator.RequireNodeSet(result);
    return std::move(result.nodes);
}

}  // namespace Quiren::Xml
