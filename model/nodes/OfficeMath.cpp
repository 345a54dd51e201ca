#include "model/nodes/OfficeMath.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/OfficeMathUtil.h"
#include "model/nodes/Paragraph.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::Math {

OfficeMath::OfficeMath(DocumentBase* document)
    : OfficeMath(document, MakeRef<MathObjectOMath>(), Tarnel::RunPr::Create()) {}

OfficeMath::OfficeMath(DocumentBase* document, Ref<Math::MathObject> mathObject, Ref<Tarnel::RunPr> runPr)
    : CompositeNodeOf(document), mathObject_(std::move(mathObject)), runPr_(std::move(runPr)) {
    if (!runPr_)
        throw ArgumentNullException(u"runPr");
}

OfficeMath::OfficeMath(DocumentBase* document, Ref<Math::MathObject> mathObject)
    : OfficeMath(document, std::move(mathObject), Tarnel::RunPr::Create()) {}

OfficeMath::OfficeMath(const OfficeMath& other)
    : CompositeNodeOf(other),
      runPr_(AttrCollection::Clone(*other.runPr_)),
      equationXmlEncoding_(other.equationXmlEncoding_),
      displacement_(other.displacement_),
      isConvertedFromRuby_(other.isConvertedFromRuby_),
      isConvertedFromEQ_(other.isConvertedFromEQ_) {
    if (other.mathObject_)
        mathObject_ = AttrCollection::Clone(*other.mathObject_);
}

OfficeMath::~OfficeMath() = default;

Math::MathObjectType OfficeMath::MathObjectType() const noexcept {
    return mathObject_ ? mathObject_->MathObjectType() : MathObjectType::None;
}

void OfficeMath::SetRunPr(Ref<Tarnel::RunPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    runPr_ = std::move(value);
}

void OfficeMath::SetEquationXmlEncoding(Ref<Encoding> value) noexcept {
    equationXmlEncoding_ = std::move(value);
}

OfficeMathDisplayType OfficeMath::DisplayType() const noexcept {
    return MathObjectType() == MathObjectType::OMathPara ? OfficeMathDisplayType::Display
                                                         : OfficeMathDisplayType::Inline;
}

void OfficeMath::SetDisplayType(OfficeMathDisplayType value) {
    if (!IsTopLevel())
        throw ArgumentException(
            u"DisplayType cannot be changed for the nested Office Math. Please, check the parent node type "
            u"to make "
            u"sure it is top level Office Math.");
    if (value == OfficeMathDisplayType::Display)
        OfficeMathUtil::ChangeToDisplay(this);
    else if (value == OfficeMathDisplayType::Inline)
        OfficeMathUtil::ChangeToInline(this);
}

OfficeMathJustification OfficeMath::Justification() const {
    if (DisplayType() == OfficeMathDisplayType::Inline)
        return OfficeMathJustification::Inline;
    return static_cast<const MathObjectOMathPara*>(mathObject_.Get())->Justification();
}

void OfficeMath::SetJustification(OfficeMathJustification value) {
    if (DisplayType() == OfficeMathDisplayType::Inline) {
        if (value != OfficeMathJustification::Inline)
            throw ArgumentException(
                u"Justification cannot be set to the Office Math displayed inline with text. Please, use "
                u"OfficeMath.DisplayType property to change OfficeMathDisplayType.");
        return;
    }
    if (value == OfficeMathJustification::Inline)
        throw ArgumentException(
            u"Inline justification cannot be set to the Office Math displayed on its own line. Please, use "
            u"OfficeMath.DisplayType property to change OfficeMathDisplayType.");
    static_cast<MathObjectOMathPara*>(mathObject_.Get())->SetJustification(value);
}

bool OfficeMath::IsTopLevel() const noexcept {
    CompositeNode* parent = ParentNode();
    return parent && parent->NodeType() != NodeType::OfficeMath;
}

OfficeMath* OfficeMath::GetTopLevelOfficeMath() const noexcept {
    const OfficeMath* top = this;
    while (top->ParentNode() && top->ParentNode()->NodeType() == NodeType::OfficeMath)
        top = static_cast<const OfficeMath*>(top->ParentNode());
    return const_cast<OfficeMath*>(top);
}

bool OfficeMath::IsInline() const {
    return OfficeMathUtil::IsInline(this);
}

Paragraph* OfficeMath::ParentParagraph() const noexcept {
    return static_cast<Paragraph*>(GetAncestor(NodeType::Paragraph));
}

void OfficeMath::GetMathRenderer() const {
    throw NotSupportedException(u"Rendering Office Math is not supported yet.");
}

String OfficeMath::GetId() const {
    StringBuilder builder;
    builder.Append(Node::NodeTypeToString(NodeType()));
    builder.Append(u' ');
    String ids = GetNodeId();
    builder.Append(ids);
    return builder.ToString();
}

void OfficeMath::RemoveMoveRevisions() {
    runPr_->Remove(WordAttrCollection::kMoveFromRevisionKey);
    runPr_->Remove(WordAttrCollection::kMoveToRevisionKey);
}

namespace {

bool IsRevisable(MathObjectType type) noexcept {
    switch (type) {
        case MathObjectType::OMath:
        case MathObjectType::OMathPara:
        case MathObjectType::Argument:
        case MathObjectType::SubscriptPart:
        case MathObjectType::SuperscriptPart:
        case MathObjectType::Numerator:
        case MathObjectType::Denominator:
        case MathObjectType::FunctionName:
        case MathObjectType::Degree:
            return false;
        default:
            return true;
    }
}

}  // namespace

bool OfficeMath::AllRevisablePartsHave(int32_t revisionKey) const {
    // The node and its math descendants reached through math nodes only; runs are not consulted.
    bool found = false;
    std::vector<const OfficeMath*> pending{this};
    while (!pending.empty()) {
        const OfficeMath* math = pending.back();
        pending.pop_back();
        if (IsRevisable(math->MathObjectType())) {
            if (math->runPr_->GetDirectAttr(revisionKey).IsNull())
                return false;
            found = true;
        }
        for (Node* child = math->FirstChild(); child; child = child->NextSibling())
            if (child->NodeType() == NodeType::OfficeMath)
                pending.push_back(static_cast<const OfficeMath*>(child));
    }
    return found;
}

}  // namespace Quiren::Tarnel::Math

namespace Quiren::Tarnel {

Math::OfficeMath* Node::AsOfficeMath() {
    return As<Math::OfficeMath>(this);
}

}  // namespace Quiren::Tarnel
