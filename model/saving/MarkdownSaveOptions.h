// Save options of Markdown.
#pragma once

#include "model/saving/TxtSaveOptionsBase.h"

namespace Quiren::Tarnel::Saving {

class MarkdownSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Markdown, TxtSaveOptionsBase> {
public:
    MarkdownSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
