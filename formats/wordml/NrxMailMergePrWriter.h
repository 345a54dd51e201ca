// Writes the "w:mailMerge" element of the document settings for both word-processing markup
// dialects. The common children are written here; the five pieces where the dialects differ
// (data sources, the data source object's type and header flag, the recipients) are each
// dialect's own.
//
// A main document type or data type without a token raises the invalid-operation error of
// MailMergeEnum; settings that are not empty always have both.
#pragma once

namespace Quiren {
class String;
}
namespace Quiren::Tarnel::Settings {
class MailMergeSettings;
class Odso;
class OdsoFieldMapData;
}  // namespace Quiren::Tarnel::Settings

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;
class NrxXmlBuilder;

class NrxMailMergePrWriter {
public:
    NrxMailMergePrWriter() = default;
    virtual ~NrxMailMergePrWriter() = default;
    NrxMailMergePrWriter(const NrxMailMergePrWriter&) = delete;
    NrxMailMergePrWriter& operator=(const NrxMailMergePrWriter&) = delete;

    // Nothing for empty settings (not a merge document, or no data source).
    void WriteCore(const Settings::MailMergeSettings& settings, INrxWriterContext& context);

protected:
    virtual void DoWriteDataSource(const String& dataSource) = 0;
    virtual void DoWriteHeaderSource(const String& headerSource) = 0;
    virtual void DoWriteOdsoSource(const String& odsoSource) = 0;
    virtual void DoWriteRecipientData(const Settings::Odso& odso) = 0;
    virtual void DoWriteOdsoTypeAndHeader(const Settings::Odso& odso) = 0;

    // Valid only during WriteCore.
    [[nodiscard]] const Settings::MailMergeSettings& MailMergeSettings() const noexcept { return *settings_; }
    [[nodiscard]] INrxWriterContext& Context() const noexcept { return *context_; }
    [[nodiscard]] NrxXmlBuilder& Builder() const;

private:
    void WriteOdso(const Settings::Odso& odso);
    void WriteFieldMapData(const Settings::OdsoFieldMapData& data);

    const Settings::MailMergeSettings* settings_ = nullptr;  // not owned; set for one write
    INrxWriterContext* context_ = nullptr;                   // not owned; set for one write
};

}  // namespace Quiren::Tarnel::WordML
