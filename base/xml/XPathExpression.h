// An XPath 1.0 expression compiled once and evaluated over any XPathNavigator: every axis, node
// tests, predicates with proximity positions, the operators and the core function library. There
// are no variables, no namespace prefixes and no extension functions (a reference to any of them
// is refused at compile time).
//
// Expressions come from callers: the parser and the evaluator recurse along the expression's
// nesting, which is limited to kMaxNestingDepth. Evaluation costs what the expression asks for
// (a predicate that walks the whole tree, evaluated for every node, is quadratic by its nature).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/xml/XPathNavigator.h"

namespace Quiren::Xml {

namespace Detail {
struct XPathNode;
}

// The value of an expression: a node set (in document order), a number, a string or a boolean.
struct XPathResult {
    enum class Kind { NodeSet, Number, String, Boolean };
    Kind kind = Kind::NodeSet;
    std::vector<Ref<XPathNavigator>> nodes;
    double number = 0;
    Quiren::String string = Quiren::String::Empty();
    bool boolean = false;
};

class XPathExpression : public Object {
public:
    // Deeper nesting (parentheses, predicates, function arguments, chains of operators) is
    // refused: the evaluator recurses along it, and no real query nests this far.
    static constexpr int32_t kMaxNestingDepth = 256;

    ~XPathExpression() override;

    // ArgumentException "'{0}' is not a valid XPath expression." naming the expression for a
    // syntax error, an unknown function, a variable or a namespace prefix; "The XPath
    // expression '{0}' nests deeper than 256 levels." past the limit. ArgumentNullException
    // ("xpath") for null.
    [[nodiscard]] static Ref<XPathExpression> Compile(const String& xpath);

    [[nodiscard]] const String& Expression() const noexcept { return expression_; }
    [[nodiscard]] XPathResult Evaluate(const XPathNavigator& context) const;
    // The node set the expression selects, in document order. ArgumentException "'{0}' does not
    // evaluate to a node set." for an expression of another type.
    [[nodiscard]] std::vector<Ref<XPathNavigator>> Select(const XPathNavigator& context) const;

private:
    XPathExpression(String expression, std::unique_ptr<Detail::XPathNode> root) noexcept;

    String expression_;
    std::unique_ptr<Detail::XPathNode> root_;
};

}  // namespace Quiren::Xml
