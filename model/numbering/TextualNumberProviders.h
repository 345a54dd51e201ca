// Factories of the thirteen language providers of `TextualNumber` (internal to this folder).
#pragma once

#include <memory>

#include "model/numbering/EuropeanTextualNumberProvider.h"

namespace Quiren::Numbering::TextualNumberProviders {

std::unique_ptr<EuropeanTextualNumberProvider> English();
std::unique_ptr<EuropeanTextualNumberProvider> French();
std::unique_ptr<EuropeanTextualNumberProvider> Spanish();
std::unique_ptr<EuropeanTextualNumberProvider> Portuguese();
std::unique_ptr<EuropeanTextualNumberProvider> Italian();
std::unique_ptr<EuropeanTextualNumberProvider> Catalan();
std::unique_ptr<EuropeanTextualNumberProvider> Romanian();
std::unique_ptr<EuropeanTextualNumberProvider> German();
std::unique_ptr<EuropeanTextualNumberProvider> Dutch();
std::unique_ptr<EuropeanTextualNumberProvider> Basque();
std::unique_ptr<EuropeanTextualNumberProvider> Polish();
std::unique_ptr<EuropeanTextualNumberProvider> Czech();
std::unique_ptr<EuropeanTextualNumberProvider> Croatian();

}  // namespace Quiren::Numbering::TextualNumberProviders
