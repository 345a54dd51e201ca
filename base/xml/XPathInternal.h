// The syntax tree shared by the XPath parser and evaluator.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/String.h"
#include "base/xml/XPathNavigator.h"

namespace Quiren::Xml::Detail {

enum class XPathAxis {
    Ancestor,
    AncestorOrSelf,
    Attribute,
    Child,
    Descendant,
    DescendantOrSelf,
    Following,
    FollowingSibling,
    Namespace,
    Parent,
    Preceding,
    PrecedingSibling,
    Self
};

enum class XPathTestKind { Name, AnyName, Node, Text, Comment, ProcessingInstruction };

enum class XPathOp {
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Plus,
    Minus,
    Multiply,
    Divide,
    Modulo,
    Negate,
    Union,
    Path,    // children[0] a filter expression (or null for a location path), then steps
    Filter,  // children[0] the primary, then predicates
    Literal,
    Number,
    Function,
};

// The core function library; the parser's table lists them in this order.
enum class XPathFunction {
    Last,
    Position,
    Count,
    Id,
    LocalName,
    NamespaceUri,
    Name,
    String,
    Concat,
    StartsWith,
    Contains,
    SubstringBefore,
    SubstringAfter,
    Substring,
    StringLength,
    NormalizeSpace,
    Translate,
    Boolean,
    Not,
    True,
    False,
    Lang,
    Number,
    Sum,
    Floor,
    Ceiling,
    Round
};

struct XPathNode;

struct XPathStep {
    XPathAxis axis = XPathAxis::Child;
    XPathTestKind test = XPathTestKind::Node;
    Quiren::String name;  // the local name of a name test, or the literal of processing-instruction()
    std::vector<std::unique_ptr<XPathNode>> predicates;
};

struct XPathNode {
    XPathOp op = XPathOp::Literal;
    std::vector<std::unique_ptr<XPathNode>> children;
    // Path: whether the path starts at the root, and its steps.
    bool absolute = false;
    std::vector<XPathStep> steps;
    Quiren::String text;   // a literal, or a function's name
    double number = 0;     // a number
    int32_t function = 0;  // index into the function table
    int32_t depth = 1;     // nesting depth of this subtree
};

// Parses `expression`; raises the compile errors of XPathExpression::Compile.
std::unique_ptr<XPathNode> ParseXPath(const String& expression);

}  // namespace Quiren::Xml::Detail
