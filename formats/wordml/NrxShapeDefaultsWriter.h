// Writes the connector rules of the connectors a save collected as the VML shape layout of
// "w:shapeDefaults" (main text) or "w:hdrShapeDefaults" (headers and footers).
#pragma once

namespace Quiren::Tarnel {
class SaveInfo;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class NrxShapeDefaultsWriter {
public:
    NrxShapeDefaultsWriter() = delete;

    // One "o:r" rule per connector of the chosen list that carries a rule, numbered from 1, with a
    // start and an end "o:proxy". A shape is named "#" and its VML name, or the identifier
    // generated from its id when it has none; a rule end whose shape id the save does not know
    // is written without "idref". Nothing when the list is empty.
    static void Write(NrxXmlBuilder& builder, SaveInfo& saveInfo, bool headers);
};

}  // namespace Quiren::Tarnel::WordML
