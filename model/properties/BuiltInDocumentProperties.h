// The document's built-in properties (title, author, counts, dates, ...). Each has a fixed name
// and kind; the typed accessors read a missing one as its kind's default without adding it, the
// item by name adds it. Dates are stored in universal time.
#pragma once

#include "model/properties/DocumentPropertyCollection.h"

namespace Quiren::Tarnel::Properties {

class BuiltInDocumentProperties : public DocumentPropertyCollection {
public:
    explicit BuiltInDocumentProperties(const Object* owner = nullptr) noexcept
        : DocumentPropertyCollection(owner) {}

    // The long display names ("Last Author", "Creation Date", ...) stand for their properties;
    // case is ignored. A built-in property not present yet is added with its kind's default; a
    // name no built-in property has gives null; a null or empty name raises ArgumentException.
    [[nodiscard]] Ref<DocumentProperty> Item(const String& name) override;
    using DocumentPropertyCollection::Item;

    [[nodiscard]] String Title() const { return GetString(u"Title"); }
    void SetTitle(String value) { SetValue(u"Title", std::move(value)); }
    [[nodiscard]] String Subject() const { return GetString(u"Subject"); }
    void SetSubject(String value) { SetValue(u"Subject", std::move(value)); }
    [[nodiscard]] String Author() const { return GetString(u"Author"); }
    void SetAuthor(String value) { SetValue(u"Author", std::move(value)); }
    [[nodiscard]] String Keywords() const { return GetString(u"Keywords"); }
    void SetKeywords(String value) { SetValue(u"Keywords", std::move(value)); }
    [[nodiscard]] String Comments() const { return GetString(u"Comments"); }
    void SetComments(String value) { SetValue(u"Comments", std::move(value)); }
    [[nodiscard]] String Template() const { return GetString(u"Template"); }
    void SetTemplate(String value) { SetValue(u"Template", std::move(value)); }
    [[nodiscard]] String LastSavedBy() const { return GetString(u"LastSavedBy"); }
    void SetLastSavedBy(String value) { SetValue(u"LastSavedBy", std::move(value)); }
    [[nodiscard]] int32_t RevisionNumber() const { return GetInt(u"RevisionNumber"); }
    void SetRevisionNumber(int32_t value) { SetValue(u"RevisionNumber", value); }
    // Minutes.
    [[nodiscard]] int32_t TotalEditingTime() const { return GetInt(u"TotalEditingTime"); }
    void SetTotalEditingTime(int32_t value) { SetValue(u"TotalEditingTime", value); }
    // For values read from files: 0 or less, and the largest int32 (what damaged files carry),
    // store 0.
    void SetTotalEditingTimeSafe(int32_t minutes);
    [[nodiscard]] DateTime LastPrinted() const { return GetDate(u"LastPrinted"); }
    void SetLastPrinted(DateTime value) { SetDate(u"LastPrinted", value); }
    [[nodiscard]] DateTime CreatedTime() const { return GetDate(u"CreateTime"); }
    void SetCreatedTime(DateTime value) { SetDate(u"CreateTime", value); }
    [[nodiscard]] DateTime LastSavedTime() const { return GetDate(u"LastSavedTime"); }
    void SetLastSavedTime(DateTime value) { SetDate(u"LastSavedTime", value); }
    [[nodiscard]] int32_t Pages() const { return GetInt(u"Pages"); }
    void SetPages(int32_t value) { SetValue(u"Pages", value); }
    [[nodiscard]] int32_t Words() const { return GetInt(u"Words"); }
    void SetWords(int32_t value) { SetValue(u"Words", value); }
    [[nodiscard]] int32_t Characters() const { return GetInt(u"Characters"); }
    void SetCharacters(int32_t value) { SetValue(u"Characters", value); }
    [[nodiscard]] int32_t Security() const { return GetInt(u"Security"); }
    void SetSecurity(int32_t value) { SetValue(u"Security", value); }
    [[nodiscard]] String Category() const { return GetString(u"Category"); }
    void SetCategory(String value) { SetValue(u"Category", std::move(value)); }
    [[nodiscard]] String Manager() const { return GetString(u"Manager"); }
    void SetManager(String value) { SetValue(u"Manager", std::move(value)); }
    [[nodiscard]] String Company() const { return GetString(u"Company"); }
    void SetCompany(String value) { SetValue(u"Company", std::move(value)); }
    [[nodiscard]] int32_t Bytes() const { return GetInt(u"Bytes"); }
    void SetBytes(int32_t value) { SetValue(u"Bytes", value); }
    [[nodiscard]] int32_t Lines() const { return GetInt(u"Lines"); }
    void SetLines(int32_t value) { SetValue(u"Lines", value); }
    [[nodiscard]] int32_t Paragraphs() const { return GetInt(u"Paragraphs"); }
    void SetParagraphs(int32_t value) { SetValue(u"Paragraphs", value); }
    [[nodiscard]] int32_t CharactersWithSpaces() const { return GetInt(u"CharactersWithSpaces"); }
    void SetCharactersWithSpaces(int32_t value) { SetValue(u"CharactersWithSpaces", value); }
    [[nodiscard]] String NameOfApplication() const { return GetString(u"NameOfApplication"); }
    void SetNameOfApplication(String value) { SetValue(u"NameOfApplication", std::move(value)); }
    [[nodiscard]] String HyperlinkBase() const { return GetString(u"HyperlinkBase"); }
    void SetHyperlinkBase(String value) { SetValue(u"HyperlinkBase", std::move(value)); }
    [[nodiscard]] String ContentType() const { return GetString(u"ContentType"); }
    void SetContentType(String value) { SetValue(u"ContentType", std::move(value)); }
    [[nodiscard]] String ContentStatus() const { return GetString(u"ContentStatus"); }
    void SetContentStatus(String value) { SetValue(u"ContentStatus", std::move(value)); }
    // The application version, major version in the upper 16 bits.
    [[nodiscard]] int32_t Version() const { return GetInt(u"Version"); }
    void SetVersion(int32_t value) { SetValue(u"Version", value); }
    // Texts and numbers in pairs: a heading and how many titles fall under it.
    [[nodiscard]] Array<Ref<Object>> HeadingPairs() const;
    void SetHeadingPairs(Array<Ref<Object>> value) { SetValue(u"HeadingPairs", std::move(value)); }
    [[nodiscard]] Array<String> TitlesOfParts() const;
    void SetTitlesOfParts(Array<String> value) { SetValue(u"TitlesOfParts", std::move(value)); }
    [[nodiscard]] Array<uint8_t> Thumbnail() const;
    void SetThumbnail(Array<uint8_t> value) { SetValue(u"Thumbnail", std::move(value)); }

    // ---- not public ----
    void SetProperty(const String& name, bool value) { SetValue(name, value); }
    // Trims the string values; array strings made of spaces only become "".
    void TrimSpaces();
    // Written by an application that saves as Word 2007 or earlier would: the application name is
    // "Microsoft Office Word" or "Quiren.Tarnel" and the version is below 13.0.
    [[nodiscard]] bool IsWord2007OrLower() const;
    // The hyperlink list the Word binary reader parsed from the "_PID_HLINKS" property; null when
    // none. Held as the reader's own object.
    [[nodiscard]] Object* Hlinks() const noexcept { return hlinks_.Get(); }
    void SetHlinks(Ref<Object> value) noexcept { hlinks_ = std::move(value); }

private:
    [[nodiscard]] String GetString(const String& name) const;
    [[nodiscard]] int32_t GetInt(const String& name) const;
    [[nodiscard]] DateTime GetDate(const String& name) const;
    void SetDate(const String& name, DateTime value);
    // The value of the property of that name when it holds a T, else the fallback.
    template <typename T>
    [[nodiscard]] T Read(const String& name, T fallback) const {
        Ref<DocumentProperty> property = Find(name);
        const T* value = property ? property->ValueInternal().template As<T>() : nullptr;
        return value ? *value : fallback;
    }
    // Stores the value in the property of that name, adding it when missing.
    void SetValue(const String& name, PropertyValue value);

    Ref<Object> hlinks_;
};

}  // namespace Quiren::Tarnel::Properties
