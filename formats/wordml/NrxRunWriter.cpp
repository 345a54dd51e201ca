#include "formats/wordml/NrxRunWriter.h"

#include "base/util/LocaleConverter.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxRunEnum.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Ruby.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::WordML {

void NrxRunWriter::WriteRuby(INrxWriterContext& context, Run& run) {
    // Held: the dialect may change the run's formatting while the guide's runs are written.
    Ref<Ruby> held(run.RunPr()->GetDirectAttr(RunPr::kRuby).As<Ruby>());
    if (!held)
        return;
    NrxXmlBuilder& b = context.Builder();
    WriteRunStart(run);
    b.StartElement(u"w:ruby");
    b.StartElement(u"w:rubyPr");
    b.WriteVal(u"w:rubyAlign", NrxRunEnum::RubyAlignmentToXml(static_cast<int32_t>(held->Alignment())));
    b.WriteVal(u"w:hps", held->FontSize());
    b.WriteVal(u"w:hpsRaise", held->Raise());
    b.WriteVal(u"w:hpsBaseText", held->BaseFontSize());
    b.WriteVal(u"w:lid", context.IsDocx() ? LocaleConverter::LocaleToDocxTag(held->LocaleId())
                                          : LocaleConverter::LocaleToWmlTag(held->LocaleId()));
    b.EndElement();
    b.StartElement(u"w:rt");
    WriteRubyChunks(context, *held->Top());
    b.EndElement();
    b.StartElement(u"w:rubyBase");
    WriteRubyChunks(context, *held->Base());
    b.EndElement();
    b.EndElement();
    WriteRunEnd(run.RunPr());
}

void NrxRunWriter::WriteRubyChunks(INrxWriterContext& context, const RubyChunkCollection& chunks) {
    for (int32_t i = 0; i < chunks.Count(); ++i) {
        const RubyChunk* chunk = chunks.Item(i);
        Ref<RunPr> runPr = chunk->RunPr() ? Ref<RunPr>(chunk->RunPr()) : RunPr::Create();
        auto run = MakeRef<Run>(context.Document(), chunk->Text(), runPr);
        WriteInline(*run);
    }
}

}  // namespace Quiren::Tarnel::WordML
