// The XPath 1.0 grammar, parsed by recursive descent over a token list. Token disambiguation
// follows the language's rule: after a token that can end an operand, `*` is multiplication and
// a name is an operator name.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/xml/XPathExpression.h"
#include "base/xml/XPathInternal.h"

namespace Quiren::Xml::Detail {

namespace {

enum class Tok {
    End,
    Slash,
    DoubleSlash,
    Pipe,
    Plus,
    Minus,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Dot,
    DotDot,
    At,
    Comma,
    ColonColon,
    Star,
    Multiply,
    And,
    Or,
    Mod,
    Div,
    Number,
    Literal,
    Name,
    PrefixedName,  // prefix:name or prefix:* (no namespace context exists to resolve it)
    Variable,
};

struct Token {
    Tok kind = Tok::End;
    std::u16string_view text;
    double number = 0;
};

[[noreturn]] void Invalid(const String& expression) {
    throw ArgumentException(Format(u"'{0}' is not a valid XPath expression.", expression));
}

bool IsNameStart(char16_t c) noexcept {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

bool IsNameChar(char16_t c) noexcept {
    return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

bool IsSpace(char16_t c) noexcept {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsDigit(char16_t c) noexcept {
    return c >= u'0' && c <= u'9';
}

// Whether a token ends an operand, so that what follows is read as an operator.
bool EndsOperand(Tok kind) noexcept {
    switch (kind) {
        case Tok::RParen:
        case Tok::RBracket:
        case Tok::Dot:
        case Tok::DotDot:
        case Tok::Star:
        case Tok::Number:
        case Tok::Literal:
        case Tok::Name:
        case Tok::PrefixedName:
        case Tok::Variable:
            return true;
        default:
            return false;
    }
}

// Digits with at most one point, already checked by the tokenizer; correctly rounded.
double ParseDigits(std::u16string_view text) {
    std::string ascii(text.size() + 1, '0');
    for (size_t i = 0; i < text.size(); ++i)
        ascii[i + 1] = static_cast<char>(text[i]);
    double value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

std::vector<Token> Tokenize(const String& expression) {
    std::u16string_view s = expression.View();
    std::vector<Token> tokens;
    size_t i = 0;
    auto push = [&](Tok kind, size_t start, size_t end) {
        tokens.push_back(Token{kind, s.substr(start, end - start), 0});
        i = end;
    };
    while (true) {
        while (i < s.size() && IsSpace(s[i]))
            ++i;
        if (i >= s.size())
            break;
        const bool afterOperand = !tokens.empty() && EndsOperand(tokens.back().kind);
        const char16_t c = s[i];
        const char16_t next = i + 1 < s.size() ? s[i + 1] : u'\0';
        switch (c) {
            case u'/':
                next == u'/' ? push(Tok::DoubleSlash, i, i + 2) : push(Tok::Slash, i, i + 1);
                continue;
            case u'|':
                push(Tok::Pipe, i, i + 1);
                continue;
            case u'+':
                push(Tok::Plus, i, i + 1);
                continue;
            case u'-':
                push(Tok::Minus, i, i + 1);
                continue;
            case u'=':
                push(Tok::Equal, i, i + 1);
                continue;
            case u'!':
                if (next != u'=')
                    Invalid(expression);
                push(Tok::NotEqual, i, i + 2);
                continue;
            case u'<':
                next == u'=' ? push(Tok::LessOrEqual, i, i + 2) : push(Tok::Less, i, i + 1);
                continue;
            case u'>':
                next == u'=' ? push(Tok::GreaterOrEqual, i, i + 2) : push(Tok::Greater, i, i + 1);
                continue;
            case u'(':
                push(Tok::LParen, i, i + 1);
                continue;
            case u')':
                push(Tok::RParen, i, i + 1);
                continue;
            case u'[':
                push(Tok::LBracket, i, i + 1);
                continue;
            case u']':
                push(Tok::RBracket, i, i + 1);
                continue;
            case u'@':
                push(Tok::At, i, i + 1);
                continue;
            case u',':
                push(Tok::Comma, i, i + 1);
                continue;
            case u':':
                if (next != u':')
                    Invalid(expression);
                push(Tok::ColonColon, i, i + 2);
                continue;
            case u'*':
                push(afterOperand ? Tok::Multiply : Tok::Star, i, i + 1);
                continue;
            case u'"':
            case u'\'': {
                const size_t close = s.find(c, i + 1);
                if (close == std::u16string_view::npos)
                    Invalid(expression);
                tokens.push_back(Token{Tok::Literal, s.substr(i + 1, close - i - 1), 0});
                i = close + 1;
                continue;
            }
            case u'$': {
                size_t end = i + 1;
                while (end < s.size() && (IsNameChar(s[end]) || s[end] == u':'))
                    ++end;
                push(Tok::Variable, i, end);
                continue;
            }
            default:
                break;
        }
        if (IsDigit(c) || (c == u'.' && IsDigit(next))) {
            size_t end = i;
            while (end < s.size() && IsDigit(s[end]))
                ++end;
            if (end < s.size() && s[end] == u'.') {
                ++end;
                while (end < s.size() && IsDigit(s[end]))
                    ++end;
            }
            tokens.push_back(Token{Tok::Number, s.substr(i, end - i), ParseDigits(s.substr(i, end - i))});
            i = end;
            continue;
        }
        if (c == u'.') {
            next == u'.' ? push(Tok::DotDot, i, i + 2) : push(Tok::Dot, i, i + 1);
            continue;
        }
        if (!IsNameStart(c))
            Invalid(expression);
        size_t end = i;
        while (end < s.size() && IsNameChar(s[end]))
            ++end;
        std::u16string_view name = s.substr(i, end - i);
        if (afterOperand) {
            if (name == u"and")
                push(Tok::And, i, end);
            else if (name == u"or")
                push(Tok::Or, i, end);
            else if (name == u"mod")
                push(Tok::Mod, i, end);
            else if (name == u"div")
                push(Tok::Div, i, end);
            else
                Invalid(expression);
            continue;
        }
        // A single colon (not "::") makes a prefixed name or prefix:*.
        if (end + 1 < s.size() && s[end] == u':' && s[end + 1] != u':') {
            size_t local = end + 1;
            if (s[local] == u'*') {
                ++local;
            } else {
                if (!IsNameStart(s[local]))
                    Invalid(expression);
                while (local < s.size() && IsNameChar(s[local]))
                    ++local;
            }
            push(Tok::PrefixedName, i, local);
            continue;
        }
        push(Tok::Name, i, end);
    }
    tokens.push_back(Token{Tok::End, {}, 0});
    return tokens;
}

struct FunctionInfo {
    const char16_t* name;
    int32_t minArgs;
    int32_t maxArgs;  // -1: any number
};

// The core library, in the order of XPathFunction.
constexpr FunctionInfo kXPathFunctionsTable[] = {
    {u"last", 0, 0},
    {u"position", 0, 0},
    {u"count", 1, 1},
    {u"id", 1, 1},
    {u"local-name", 0, 1},
    {u"namespace-uri", 0, 1},
    {u"name", 0, 1},
    {u"string", 0, 1},
    {u"concat", 2, -1},
    {u"starts-with", 2, 2},
    {u"contains", 2, 2},
    {u"substring-before", 2, 2},
    {u"substring-after", 2, 2},
    {u"substring", 2, 3},
    {u"string-length", 0, 1},
    {u"normalize-space", 0, 1},
    {u"translate", 3, 3},
    {u"boolean", 1, 1},
    {u"not", 1, 1},
    {u"true", 0, 0},
    {u"false", 0, 0},
    {u"lang", 1, 1},
    {u"number", 0, 1},
    {u"sum", 1, 1},
    {u"floor", 1, 1},
    {u"ceiling", 1, 1},
    {u"round", 1, 1},
};
static_assert(std::size(kXPathFunctionsTable) == static_cast<size_t>(XPathFunction::Round) + 1);

class Parser {
public:
    explicit Parser(const String& expression) : expression_(expression), tokens_(Tokenize(expression)) {}

    std::unique_ptr<XPathNode> Parse() {
        auto root = ParseExpr();
        if (Peek().kind != Tok::End)
            Invalid(expression_);
        return root;
    }

private:
    // Counts the nesting of the recursive descent; the destructor gives the level back.
    class NestingGuard {
    public:
        explicit NestingGuard(Parser& parser) : parser_(parser) {
            if (++parser_.nesting_ > XPathExpression::kMaxNestingDepth)
                parser_.TooDeep();
        }
        ~NestingGuard() { --parser_.nesting_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Parser& parser_;
    };

    [[noreturn]] void TooDeep() const {
        throw ArgumentException(Format(u"The XPath expression '{0}' nests deeper than {1} levels.",
                                       expression_, XPathExpression::kMaxNestingDepth));
    }

    const Token& Peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
    const Token& Take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool Accept(Tok kind) {
        if (Peek().kind != kind)
            return false;
        ++pos_;
        return true;
    }
    void Expect(Tok kind) {
        if (!Accept(kind))
            Invalid(expression_);
    }

    std::unique_ptr<XPathNode> Make(XPathOp op, std::unique_ptr<XPathNode> a = nullptr,
                                    std::unique_ptr<XPathNode> b = nullptr) {
        auto node = std::make_unique<XPathNode>();
        node->op = op;
        if (a)
            node->children.push_back(std::move(a));
        if (b)
            node->children.push_back(std::move(b));
        Settle(*node);
        return node;
    }

    // Records the subtree's depth and refuses one past the limit.
    void Settle(XPathNode& node) {
        int32_t depth = 0;
        for (const auto& child : node.children)
            depth = std::max(depth, child->depth);
        for (const XPathStep& step : node.steps)
            for (const auto& predicate : step.predicates)
                depth = std::max(depth, predicate->depth);
        node.depth = depth + 1;
        if (node.depth > XPathExpression::kMaxNestingDepth)
            TooDeep();
    }

    using Level = std::unique_ptr<XPathNode> (Parser::*)();

    std::unique_ptr<XPathNode> Binary(Level next, std::initializer_list<std::pair<Tok, XPathOp>> ops) {
        auto left = (this->*next)();
        for (;;) {
            const Tok kind = Peek().kind;
            const auto* match =
                std::find_if(ops.begin(), ops.end(), [&](const auto& p) { return p.first == kind; });
            if (match == ops.end())
                return left;
            ++pos_;
            left = Make(match->second, std::move(left), (this->*next)());
        }
    }

    std::unique_ptr<XPathNode> ParseExpr() {
        NestingGuard guard(*this);
        return Binary(&Parser::ParseAnd, {{Tok::Or, XPathOp::Or}});
    }
    std::unique_ptr<XPathNode> ParseAnd() {
        return Binary(&Parser::ParseEquality, {{Tok::And, XPathOp::And}});
    }
    std::unique_ptr<XPathNode> ParseEquality() {
        return Binary(&Parser::ParseRelational,
                      {{Tok::Equal, XPathOp::Equal}, {Tok::NotEqual, XPathOp::NotEqual}});
    }
    std::unique_ptr<XPathNode> ParseRelational() {
        return Binary(&Parser::ParseAdditive, {{Tok::Less, XPathOp::Less},
                                               {Tok::LessOrEqual, XPathOp::LessOrEqual},
                                               {Tok::Greater, XPathOp::Greater},
                                               {Tok::GreaterOrEqual, XPathOp::GreaterOrEqual}});
    }
    std::unique_ptr<XPathNode> ParseAdditive() {
        return Binary(&Parser::ParseMultiplicative,
                      {{Tok::Plus, XPathOp::Plus}, {Tok::Minus, XPathOp::Minus}});
    }
    std::unique_ptr<XPathNode> ParseMultiplicative() {
        return Binary(
            &Parser::ParseUnary,
            {{Tok::Multiply, XPathOp::Multiply}, {Tok::Div, XPathOp::Divide}, {Tok::Mod, XPathOp::Modulo}});
    }
    std::unique_ptr<XPathNode> ParseUnary() {
        int32_t negations = 0;
        while (Accept(Tok::Minus))
            ++negations;
        auto operand = ParseUnion();
        // Pairs of minus signs cancel; the value still becomes a number.
        if (negations > 0)
            operand = Make(XPathOp::Negate, std::move(operand));
        if (negations > 0 && negations % 2 == 0)
            operand = Make(XPathOp::Negate, std::move(operand));
        return operand;
    }
    std::unique_ptr<XPathNode> ParseUnion() {
        auto first = ParsePath();
        if (Peek().kind != Tok::Pipe)
            return first;
        auto node = std::make_unique<XPathNode>();
        node->op = XPathOp::Union;
        node->children.push_back(std::move(first));
        while (Accept(Tok::Pipe))
            node->children.push_back(ParsePath());
        Settle(*node);
        return node;
    }

    static bool StartsStep(Tok kind) noexcept {
        switch (kind) {
            case Tok::Dot:
            case Tok::DotDot:
            case Tok::At:
            case Tok::Star:
            case Tok::Name:
            case Tok::PrefixedName:
                return true;
            default:
                return false;
        }
    }

    // A name followed by "(" is a function call unless it names a node type.
    bool AtFunctionCall() const {
        if (Peek().kind != Tok::Name || Peek(1).kind != Tok::LParen)
            return false;
        std::u16string_view name = Peek().text;
        return name != u"node" && name != u"text" && name != u"comment" && name != u"processing-instruction";
    }

    std::unique_ptr<XPathNode> ParsePath() {
        auto path = std::make_unique<XPathNode>();
        path->op = XPathOp::Path;
        const Tok kind = Peek().kind;
        if (kind == Tok::Slash || kind == Tok::DoubleSlash) {
            path->absolute = true;
            ++pos_;
            if (kind == Tok::DoubleSlash) {
                path->steps.push_back(DescendantOrSelfStep());
                ParseRelativePath(*path);
            } else if (StartsStep(Peek().kind) && !AtFunctionCall()) {
                ParseRelativePath(*path);
            }
        } else if (StartsStep(kind) && !AtFunctionCall()) {
            ParseRelativePath(*path);
        } else {
            path->children.push_back(ParseFilter());
            if (Peek().kind != Tok::Slash && Peek().kind != Tok::DoubleSlash)
                return std::move(path->children.front());
            ContinuePath(*path);
        }
        Settle(*path);
        return path;
    }

    static XPathStep DescendantOrSelfStep() {
        XPathStep step;
        step.axis = XPathAxis::DescendantOrSelf;
        step.test = XPathTestKind::Node;
        return step;
    }

    void ParseRelativePath(XPathNode& path) {
        path.steps.push_back(ParseStep());
        ContinuePath(path);
    }

    void ContinuePath(XPathNode& path) {
        for (;;) {
            if (Accept(Tok::Slash)) {
                path.steps.push_back(ParseStep());
            } else if (Accept(Tok::DoubleSlash)) {
                path.steps.push_back(DescendantOrSelfStep());
                path.steps.push_back(ParseStep());
            } else {
                return;
            }
        }
    }

    static bool AxisFromName(std::u16string_view name, XPathAxis& axis) {
        static constexpr std::pair<std::u16string_view, XPathAxis> kAxes[] = {
            {u"ancestor", XPathAxis::Ancestor},
            {u"ancestor-or-self", XPathAxis::AncestorOrSelf},
            {u"attribute", XPathAxis::Attribute},
            {u"child", XPathAxis::Child},
            {u"descendant", XPathAxis::Descendant},
            {u"descendant-or-self", XPathAxis::DescendantOrSelf},
            {u"following", XPathAxis::Following},
            {u"following-sibling", XPathAxis::FollowingSibling},
            {u"namespace", XPathAxis::Namespace},
            {u"parent", XPathAxis::Parent},
            {u"preceding", XPathAxis::Preceding},
            {u"preceding-sibling", XPathAxis::PrecedingSibling},
            {u"self", XPathAxis::Self},
        };
        for (const auto& [text, value] : kAxes) {
            if (text == name) {
                axis = value;
                return true;
            }
        }
        return false;
    }

    XPathStep ParseStep() {
        XPathStep step;
        if (Accept(Tok::Dot)) {
            step.axis = XPathAxis::Self;
            return step;
        }
        if (Accept(Tok::DotDot)) {
            step.axis = XPathAxis::Parent;
            return step;
        }
        if (Accept(Tok::At)) {
            step.axis = XPathAxis::Attribute;
        } else if (Peek().kind == Tok::Name && Peek(1).kind == Tok::ColonColon) {
            if (!AxisFromName(Take().text, step.axis))
                Invalid(expression_);
            ++pos_;
        }
        ParseNodeTest(step);
        while (Peek().kind == Tok::LBracket)
            step.predicates.push_back(ParsePredicate());
        return step;
    }

    void ParseNodeTest(XPathStep& step) {
        const Token& token = Take();
        if (token.kind == Tok::Star) {
            step.test = XPathTestKind::AnyName;
            return;
        }
        if (token.kind != Tok::Name)
            Invalid(expression_);  // a prefixed name needs a namespace context, which is never given
        if (Accept(Tok::LParen)) {
            if (token.text == u"node")
                step.test = XPathTestKind::Node;
            else if (token.text == u"text")
                step.test = XPathTestKind::Text;
            else if (token.text == u"comment")
                step.test = XPathTestKind::Comment;
            else if (token.text == u"processing-instruction")
                step.test = XPathTestKind::ProcessingInstruction;
            else
                Invalid(expression_);
            if (step.test == XPathTestKind::ProcessingInstruction && Peek().kind == Tok::Literal)
                step.name = String(Take().text);
            Expect(Tok::RParen);
            return;
        }
        step.test = XPathTestKind::Name;
        step.name = String(token.text);
    }

    std::unique_ptr<XPathNode> ParsePredicate() {
        Expect(Tok::LBracket);
        auto predicate = ParseExpr();
        Expect(Tok::RBracket);
        return predicate;
    }

    std::unique_ptr<XPathNode> ParseFilter() {
        auto filter = std::make_unique<XPathNode>();
        filter->op = XPathOp::Filter;
        filter->children.push_back(ParsePrimary());
        if (Peek().kind != Tok::LBracket)
            return std::move(filter->children.front());
        while (Peek().kind == Tok::LBracket)
            filter->children.push_back(ParsePredicate());
        Settle(*filter);
        return filter;
    }

    std::unique_ptr<XPathNode> ParsePrimary() {
        const Token& token = Take();
        switch (token.kind) {
            case Tok::LParen: {
                auto inner = ParseExpr();
                Expect(Tok::RParen);
                return inner;
            }
            case Tok::Literal: {
                auto node = Make(XPathOp::Literal);
                node->text = String(token.text);
                return node;
            }
            case Tok::Number: {
                auto node = Make(XPathOp::Number);
                node->number = token.number;
                return node;
            }
            case Tok::Name:
                return ParseFunctionCall(token.text);
            default:
                Invalid(expression_);  // variables have no bindings; anything else is misplaced
        }
    }

    std::unique_ptr<XPathNode> ParseFunctionCall(std::u16string_view name) {
        NestingGuard guard(*this);
        auto call = std::make_unique<XPathNode>();
        call->op = XPathOp::Function;
        call->function = -1;
        for (int32_t i = 0; i < static_cast<int32_t>(std::size(kXPathFunctionsTable)); ++i)
            if (name == kXPathFunctionsTable[i].name)
                call->function = i;
        if (call->function < 0)
            Invalid(expression_);
        call->text = String(name);
        Expect(Tok::LParen);
        if (!Accept(Tok::RParen)) {
            do {
                call->children.push_back(ParseExpr());
            } while (Accept(Tok::Comma));
            Expect(Tok::RParen);
        }
        const FunctionInfo& info = kXPathFunctionsTable[call->function];
        const auto count = static_cast<int32_t>(call->children.size());
        if (count < info.minArgs || (info.maxArgs >= 0 && count > info.maxArgs))
            Invalid(expression_);
        Settle(*call);
        return call;
    }

    const String& expression_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int32_t nesting_ = 0;
};

}  // namespace

std::unique_ptr<XPathNode> ParseXPath(const String& expression) {
    Parser parser(expression);
    return parser.Parse();
}

}  // namespace Quiren::Xml::Detail
