#include "model/styles/StyleConvertUtil.h"

#include <array>
#include <span>
#include <string_view>

#include "base/collections/StringToIntBidirectionalMap.h"
#include "base/collections/StringToObjBidirectionalMap.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel {

using Collections::StringToIntBidirectionalMap;
using Collections::StringToObjBidirectionalMap;

namespace {

// The written name of every built-in style, indexed by its identifier.
constexpr std::array<std::u16string_view, 376> kWrittenNames = {
    u"Normal",                          // 0
    u"heading 1",                       // 1
    u"heading 2",                       // 2
    u"heading 3",                       // 3
    u"heading 4",                       // 4
    u"heading 5",                       // 5
    u"heading 6",                       // 6
    u"heading 7",                       // 7
    u"heading 8",                       // 8
    u"heading 9",                       // 9
    u"index 1",                         // 10
    u"index 2",                         // 11
    u"index 3",                         // 12
    u"index 4",                         // 13
    u"index 5",                         // 14
    u"index 6",                         // 15
    u"index 7",                         // 16
    u"index 8",                         // 17
    u"index 9",                         // 18
    u"toc 1",                           // 19
    u"toc 2",                           // 20
    u"toc 3",                           // 21
    u"toc 4",                           // 22
    u"toc 5",                           // 23
    u"toc 6",                           // 24
    u"toc 7",                           // 25
    u"toc 8",                           // 26
    u"toc 9",                           // 27
    u"Normal Indent",                   // 28
    u"footnote text",                   // 29
    u"annotation text",                 // 30
    u"header",                          // 31
    u"footer",                          // 32
    u"index heading",                   // 33
    u"caption",                         // 34
    u"table of figures",                // 35
    u"envelope address",                // 36
    u"envelope return",                 // 37
    u"footnote reference",              // 38
    u"annotation reference",            // 39
    u"line number",                     // 40
    u"page number",                     // 41
    u"endnote reference",               // 42
    u"endnote text",                    // 43
    u"table of authorities",            // 44
    u"macro",                           // 45
    u"toa heading",                     // 46
    u"List",                            // 47
    u"List Bullet",                     // 48
    u"List Number",                     // 49
    u"List 2",                          // 50
    u"List 3",                          // 51
    u"List 4",                          // 52
    u"List 5",                          // 53
    u"List Bullet 2",                   // 54
    u"List Bullet 3",                   // 55
    u"List Bullet 4",                   // 56
    u"List Bullet 5",                   // 57
    u"List Number 2",                   // 58
    u"List Number 3",                   // 59
    u"List Number 4",                   // 60
    u"List Number 5",                   // 61
    u"Title",                           // 62
    u"Closing",                         // 63
    u"Signature",                       // 64
    u"Default Paragraph Font",          // 65
    u"Body Text",                       // 66
    u"Body Text Indent",                // 67
    u"List Continue",                   // 68
    u"List Continue 2",                 // 69
    u"List Continue 3",                 // 70
    u"List Continue 4",                 // 71
    u"List Continue 5",                 // 72
    u"Message Header",                  // 73
    u"Subtitle",                        // 74
    u"Salutation",                      // 75
    u"Date",                            // 76
    u"Body Text First Indent",          // 77
    u"Body Text First Indent 2",        // 78
    u"Note Heading",                    // 79
    u"Body Text 2",                     // 80
    u"Body Text 3",                     // 81
    u"Body Text Indent 2",              // 82
    u"Body Text Indent 3",              // 83
    u"Block Text",                      // 84
    u"Hyperlink",                       // 85
    u"FollowedHyperlink",               // 86
    u"Strong",                          // 87
    u"Emphasis",                        // 88
    u"Document Map",                    // 89
    u"Plain Text",                      // 90
    u"E-mail Signature",                // 91
    u"HTML Top of Form",                // 92
    u"HTML Bottom of Form",             // 93
    u"Normal (Web)",                    // 94
    u"HTML Acronym",                    // 95
    u"HTML Address",                    // 96
    u"HTML Cite",                       // 97
    u"HTML Code",                       // 98
    u"HTML Definition",                 // 99
    u"HTML Keyboard",                   // 100
    u"HTML Preformatted",               // 101
    u"HTML Sample",                     // 102
    u"HTML Typewriter",                 // 103
    u"HTML Variable",                   // 104
    u"Normal Table",                    // 105
    u"annotation subject",              // 106
    u"No List",                         // 107
    u"Outline List 1",                  // 108
    u"Outline List 2",                  // 109
    u"Outline List 3",                  // 110
    u"Table Simple 1",                  // 111
    u"Table Simple 2",                  // 112
    u"Table Simple 3",                  // 113
    u"Table Classic 1",                 // 114
    u"Table Classic 2",                 // 115
    u"Table Classic 3",                 // 116
    u"Table Classic 4",                 // 117
    u"Table Colorful 1",                // 118
    u"Table Colorful 2",                // 119
    u"Table Colorful 3",                // 120
    u"Table Columns 1",                 // 121
    u"Table Columns 2",                 // 122
    u"Table Columns 3",                 // 123
    u"Table Columns 4",                 // 124
    u"Table Columns 5",                 // 125
    u"Table Grid 1",                    // 126
    u"Table Grid 2",                    // 127
    u"Table Grid 3",                    // 128
    u"Table Grid 4",                    // 129
    u"Table Grid 5",                    // 130
    u"Table Grid 6",                    // 131
    u"Table Grid 7",                    // 132
    u"Table Grid 8",                    // 133
    u"Table List 1",                    // 134
    u"Table List 2",                    // 135
    u"Table List 3",                    // 136
    u"Table List 4",                    // 137
    u"Table List 5",                    // 138
    u"Table List 6",                    // 139
    u"Table List 7",                    // 140
    u"Table List 8",                    // 141
    u"Table 3D effects 1",              // 142
    u"Table 3D effects 2",              // 143
    u"Table 3D effects 3",              // 144
    u"Table Contemporary",              // 145
    u"Table Elegant",                   // 146
    u"Table Professional",              // 147
    u"Table Subtle 1",                  // 148
    u"Table Subtle 2",                  // 149
    u"Table Web 1",                     // 150
    u"Table Web 2",                     // 151
    u"Table Web 3",                     // 152
    u"Balloon Text",                    // 153
    u"Table Grid",                      // 154
    u"Table Theme",                     // 155
    u"Placeholder Text",                // 156
    u"No Spacing",                      // 157
    u"Light Shading",                   // 158
    u"Light List",                      // 159
    u"Light Grid",                      // 160
    u"Medium Shading 1",                // 161
    u"Medium Shading 2",                // 162
    u"Medium List 1",                   // 163
    u"Medium List 2",                   // 164
    u"Medium Grid 1",                   // 165
    u"Medium Grid 2",                   // 166
    u"Medium Grid 3",                   // 167
    u"Dark List",                       // 168
    u"Colorful Shading",                // 169
    u"Colorful List",                   // 170
    u"Colorful Grid",                   // 171
    u"Light Shading Accent 1",          // 172
    u"Light List Accent 1",             // 173
    u"Light Grid Accent 1",             // 174
    u"Medium Shading 1 Accent 1",       // 175
    u"Medium Shading 2 Accent 1",       // 176
    u"Medium List 1 Accent 1",          // 177
    u"Revision",                        // 178
    u"List Paragraph",                  // 179
    u"Quote",                           // 180
    u"Intense Quote",                   // 181
    u"Medium List 2 Accent 1",          // 182
    u"Medium Grid 1 Accent 1",          // 183
    u"Medium Grid 2 Accent 1",          // 184
    u"Medium Grid 3 Accent 1",          // 185
    u"Dark List Accent 1",              // 186
    u"Colorful Shading Accent 1",       // 187
    u"Colorful List Accent 1",          // 188
    u"Colorful Grid Accent 1",          // 189
    u"Light Shading Accent 2",          // 190
    u"Light List Accent 2",             // 191
    u"Light Grid Accent 2",             // 192
    u"Medium Shading 1 Accent 2",       // 193
    u"Medium Shading 2 Accent 2",       // 194
    u"Medium List 1 Accent 2",          // 195
    u"Medium List 2 Accent 2",          // 196
    u"Medium Grid 1 Accent 2",          // 197
    u"Medium Grid 2 Accent 2",          // 198
    u"Medium Grid 3 Accent 2",          // 199
    u"Dark List Accent 2",              // 200
    u"Colorful Shading Accent 2",       // 201
    u"Colorful List Accent 2",          // 202
    u"Colorful Grid Accent 2",          // 203
    u"Light Shading Accent 3",          // 204
    u"Light List Accent 3",             // 205
    u"Light Grid Accent 3",             // 206
    u"Medium Shading 1 Accent 3",       // 207
    u"Medium Shading 2 Accent 3",       // 208
    u"Medium List 1 Accent 3",          // 209
    u"Medium List 2 Accent 3",          // 210
    u"Medium Grid 1 Accent 3",          // 211
    u"Medium Grid 2 Accent 3",          // 212
    u"Medium Grid 3 Accent 3",          // 213
    u"Dark List Accent 3",              // 214
    u"Colorful Shading Accent 3",       // 215
    u"Colorful List Accent 3",          // 216
    u"Colorful Grid Accent 3",          // 217
    u"Light Shading Accent 4",          // 218
    u"Light List Accent 4",             // 219
    u"Light Grid Accent 4",             // 220
    u"Medium Shading 1 Accent 4",       // 221
    u"Medium Shading 2 Accent 4",       // 222
    u"Medium List 1 Accent 4",          // 223
    u"Medium List 2 Accent 4",          // 224
    u"Medium Grid 1 Accent 4",          // 225
    u"Medium Grid 2 Accent 4",          // 226
    u"Medium Grid 3 Accent 4",          // 227
    u"Dark List Accent 4",              // 228
    u"Colorful Shading Accent 4",       // 229
    u"Colorful List Accent 4",          // 230
    u"Colorful Grid Accent 4",          // 231
    u"Light Shading Accent 5",          // 232
    u"Light List Accent 5",             // 233
    u"Light Grid Accent 5",             // 234
    u"Medium Shading 1 Accent 5",       // 235
    u"Medium Shading 2 Accent 5",       // 236
    u"Medium List 1 Accent 5",          // 237
    u"Medium List 2 Accent 5",          // 238
    u"Medium Grid 1 Accent 5",          // 239
    u"Medium Grid 2 Accent 5",          // 240
    u"Medium Grid 3 Accent 5",          // 241
    u"Dark List Accent 5",              // 242
    u"Colorful Shading Accent 5",       // 243
    u"Colorful List Accent 5",          // 244
    u"Colorful Grid Accent 5",          // 245
    u"Light Shading Accent 6",          // 246
    u"Light List Accent 6",             // 247
    u"Light Grid Accent 6",             // 248
    u"Medium Shading 1 Accent 6",       // 249
    u"Medium Shading 2 Accent 6",       // 250
    u"Medium List 1 Accent 6",          // 251
    u"Medium List 2 Accent 6",          // 252
    u"Medium Grid 1 Accent 6",          // 253
    u"Medium Grid 2 Accent 6",          // 254
    u"Medium Grid 3 Accent 6",          // 255
    u"Dark List Accent 6",              // 256
    u"Colorful Shading Accent 6",       // 257
    u"Colorful List Accent 6",          // 258
    u"Colorful Grid Accent 6",          // 259
    u"Subtle Emphasis",                 // 260
    u"Intense Emphasis",                // 261
    u"Subtle Reference",                // 262
    u"Intense Reference",               // 263
    u"Book Title",                      // 264
    u"Bibliography",                    // 265
    u"TOC Heading",                     // 266
    u"Plain Table 1",                   // 267
    u"Plain Table 2",                   // 268
    u"Plain Table 3",                   // 269
    u"Plain Table 4",                   // 270
    u"Plain Table 5",                   // 271
    u"Grid Table Light",                // 272
    u"Grid Table 1 Light",              // 273
    u"Grid Table 2",                    // 274
    u"Grid Table 3",                    // 275
    u"Grid Table 4",                    // 276
    u"Grid Table 5 Dark",               // 277
    u"Grid Table 6 Colorful",           // 278
    u"Grid Table 7 Colorful",           // 279
    u"Grid Table 1 Light Accent 1",     // 280
    u"Grid Table 2 Accent 1",           // 281
    u"Grid Table 3 Accent 1",           // 282
    u"Grid Table 4 Accent 1",           // 283
    u"Grid Table 5 Dark Accent 1",      // 284
    u"Grid Table 6 Colorful Accent 1",  // 285
    u"Grid Table 7 Colorful Accent 1",  // 286
    u"Grid Table 1 Light Accent 2",     // 287
    u"Grid Table 2 Accent 2",           // 288
    u"Grid Table 3 Accent 2",           // 289
    u"Grid Table 4 Accent 2",           // 290
    u"Grid Table 5 Dark Accent 2",      // 291
    u"Grid Table 6 Colorful Accent 2",  // 292
    u"Grid Table 7 Colorful Accent 2",  // 293
    u"Grid Table 1 Light Accent 3",     // 294
    u"Grid Table 2 Accent 3",           // 295
    u"Grid Table 3 Accent 3",           // 296
    u"Grid Table 4 Accent 3",           // 297
    u"Grid Table 5 Dark Accent 3",      // 298
    u"Grid Table 6 Colorful Accent 3",  // 299
    u"Grid Table 7 Colorful Accent 3",  // 300
    u"Grid Table 1 Light Accent 4",     // 301
    u"Grid Table 2 Accent 4",           // 302
    u"Grid Table 3 Accent 4",           // 303
    u"Grid Table 4 Accent 4",           // 304
    u"Grid Table 5 Dark Accent 4",      // 305
    u"Grid Table 6 Colorful Accent 4",  // 306
    u"Grid Table 7 Colorful Accent 4",  // 307
    u"Grid Table 1 Light Accent 5",     // 308
    u"Grid Table 2 Accent 5",           // 309
    u"Grid Table 3 Accent 5",           // 310
    u"Grid Table 4 Accent 5",           // 311
    u"Grid Table 5 Dark Accent 5",      // 312
    u"Grid Table 6 Colorful Accent 5",  // 313
    u"Grid Table 7 Colorful Accent 5",  // 314
    u"Grid Table 1 Light Accent 6",     // 315
    u"Grid Table 2 Accent 6",           // 316
    u"Grid Table 3 Accent 6",           // 317
    u"Grid Table 4 Accent 6",           // 318
    u"Grid Table 5 Dark Accent 6",      // 319
    u"Grid Table 6 Colorful Accent 6",  // 320
    u"Grid Table 7 Colorful Accent 6",  // 321
    u"List Table 1 Light",              // 322
    u"List Table 2",                    // 323
    u"List Table 3",                    // 324
    u"List Table 4",                    // 325
    u"List Table 5 Dark",               // 326
    u"List Table 6 Colorful",           // 327
    u"List Table 7 Colorful",           // 328
    u"List Table 1 Light Accent 1",     // 329
    u"List Table 2 Accent 1",           // 330
    u"List Table 3 Accent 1",           // 331
    u"List Table 4 Accent 1",           // 332
    u"List Table 5 Dark Accent 1",      // 333
    u"List Table 6 Colorful Accent 1",  // 334
    u"List Table 7 Colorful Accent 1",  // 335
    u"List Table 1 Light Accent 2",     // 336
    u"List Table 2 Accent 2",           // 337
    u"List Table 3 Accent 2",           // 338
    u"List Table 4 Accent 2",           // 339
    u"List Table 5 Dark Accent 2",      // 340
    u"List Table 6 Colorful Accent 2",  // 341
    u"List Table 7 Colorful Accent 2",  // 342
    u"List Table 1 Light Accent 3",     // 343
    u"List Table 2 Accent 3",           // 344
    u"List Table 3 Accent 3",           // 345
    u"List Table 4 Accent 3",           // 346
    u"List Table 5 Dark Accent 3",      // 347
    u"List Table 6 Colorful Accent 3",  // 348
    u"List Table 7 Colorful Accent 3",  // 349
    u"List Table 1 Light Accent 4",     // 350
    u"List Table 2 Accent 4",           // 351
    u"List Table 3 Accent 4",           // 352
    u"List Table 4 Accent 4",           // 353
    u"List Table 5 Dark Accent 4",      // 354
    u"List Table 6 Colorful Accent 4",  // 355
    u"List Table 7 Colorful Accent 4",  // 356
    u"List Table 1 Light Accent 5",     // 357
    u"List Table 2 Accent 5",           // 358
    u"List Table 3 Accent 5",           // 359
    u"List Table 4 Accent 5",           // 360
    u"List Table 5 Dark Accent 5",      // 361
    u"List Table 6 Colorful Accent 5",  // 362
    u"List Table 7 Colorful Accent 5",  // 363
    u"List Table 1 Light Accent 6",     // 364
    u"List Table 2 Accent 6",           // 365
    u"List Table 3 Accent 6",           // 366
    u"List Table 4 Accent 6",           // 367
    u"List Table 5 Dark Accent 6",      // 368
    u"List Table 6 Colorful Accent 6",  // 369
    u"List Table 7 Colorful Accent 6",  // 370
    u"Smart Link",                      // 371
    u"Mention",                         // 372
    u"Smart Hyperlink",                 // 373
    u"Hashtag",                         // 374
    u"Unresolved Mention",              // 375
};

// Written names that the model shows under another English name. "Note Heading" is written and
// shown alike, so that every English name leads back to its identifier.
constexpr std::u16string_view kEnglishNames[][2] = {
    {u"annotation reference", u"Comment Reference"},
    {u"endnote reference", u"Endnote Reference"},
    {u"footnote reference", u"Footnote Reference"},
    {u"line number", u"Line Number"},
    {u"page number", u"Page Number"},
    {u"annotation subject", u"Comment Subject"},
    {u"annotation text", u"Comment Text"},
    {u"caption", u"Caption"},
    {u"endnote text", u"Endnote Text"},
    {u"envelope address", u"Envelope Address"},
    {u"envelope return", u"Envelope Return"},
    {u"footer", u"Footer"},
    {u"footnote text", u"Footnote Text"},
    {u"header", u"Header"},
    {u"heading 1", u"Heading 1"},
    {u"heading 2", u"Heading 2"},
    {u"heading 3", u"Heading 3"},
    {u"heading 4", u"Heading 4"},
    {u"heading 5", u"Heading 5"},
    {u"heading 6", u"Heading 6"},
    {u"heading 7", u"Heading 7"},
    {u"heading 8", u"Heading 8"},
    {u"heading 9", u"Heading 9"},
    {u"index 1", u"Index 1"},
    {u"index 2", u"Index 2"},
    {u"index 3", u"Index 3"},
    {u"index 4", u"Index 4"},
    {u"index 5", u"Index 5"},
    {u"index 6", u"Index 6"},
    {u"index 7", u"Index 7"},
    {u"index 8", u"Index 8"},
    {u"index 9", u"Index 9"},
    {u"index heading", u"Index Heading"},
    {u"macro", u"Macro Text"},
    {u"table of authorities", u"Table of Authorities"},
    {u"table of figures", u"Table of Figures"},
    {u"toa heading", u"TOA Heading"},
    {u"toc 1", u"TOC 1"},
    {u"toc 2", u"TOC 2"},
    {u"toc 3", u"TOC 3"},
    {u"toc 4", u"TOC 4"},
    {u"toc 5", u"TOC 5"},
    {u"toc 6", u"TOC 6"},
    {u"toc 7", u"TOC 7"},
    {u"toc 8", u"TOC 8"},
    {u"toc 9", u"TOC 9"},
    {u"Outline List 1", u"1 / a / i"},
    {u"Outline List 2", u"1 / 1.1 / 1.1.1"},
    {u"Outline List 3", u"Article / Section"},
    {u"Normal Table", u"Table Normal"},
};

struct TokenRow {
    std::u16string_view token;
    int32_t value;
};

constexpr TokenRow kRelativeHorizontalPositions[] = {
    {u"margin", 0},
    {u"page", 1},
    {u"text", 2},
    {u"char", 3},
    {u"left-margin-area", 4},
    {u"right-margin-area", 5},
    {u"inner-margin-area", 6},
    {u"outer-margin-area", 7},
};
constexpr TokenRow kRelativeVerticalPositions[] = {
    {u"margin", 0},
    {u"page", 1},
    {u"text", 2},
    {u"line", 3},
    {u"top-margin-area", 4},
    {u"bottom-margin-area", 5},
    {u"inner-margin-area", 6},
    {u"outer-margin-area", 7},
};
constexpr TokenRow kRelativeWidths[] = {
    {u"margin", 0},
    {u"page", 1},
    {u"left-margin-area", 2},
    {u"right-margin-area", 3},
    {u"inner-margin-area", 4},
    {u"outer-margin-area", 5},
};
constexpr TokenRow kRelativeHeights[] = {
    {u"margin", 0},
    {u"page", 1},
    {u"top-margin-area", 2},
    {u"bottom-margin-area", 3},
    {u"inner-margin-area", 4},
    {u"outer-margin-area", 5},
};
constexpr TokenRow kHorizontalAlignments[] = {
    {u"absolute", 0}, {u"left", 1}, {u"center", 2}, {u"right", 3}, {u"inside", 4}, {u"outside", 5},
};
constexpr TokenRow kVerticalAlignments[] = {
    {u"absolute", 0}, {u"top", 1}, {u"center", 2}, {u"bottom", 3}, {u"inside", 4}, {u"outside", 5},
};
constexpr TokenRow kScreenSizes[] = {
    {u"544x376", 0},   {u"640x480", 1},   {u"720x512", 2},    {u"800x600", 3},
    {u"1024x768", 4},  {u"1152x882", 5},  {u"1152x900", 6},   {u"1280x1024", 7},
    {u"1600x1200", 8}, {u"1800x1440", 9}, {u"1920x1200", 10},
};
constexpr TokenRow kFontPitches[] = {{u"default", 0}, {u"fixed", 1}, {u"variable", 2}};

Ref<StringToIntBidirectionalMap> BuildMap(std::span<const TokenRow> rows) {
    auto map = MakeRef<StringToIntBidirectionalMap>();
    for (const TokenRow& row : rows)
        map->AddEntry(String(row.token), row.value);
    // Shared by every thread: its count must never change.
    map->MakeImmortal();
    return map;
}

struct Tables {
    Ref<StringToIntBidirectionalMap> identifiers;
    Ref<StringToObjBidirectionalMap<String>> englishNames;
    Ref<StringToIntBidirectionalMap> relativeHorizontalPositions = BuildMap(kRelativeHorizontalPositions);
    Ref<StringToIntBidirectionalMap> relativeVerticalPositions = BuildMap(kRelativeVerticalPositions);
    Ref<StringToIntBidirectionalMap> relativeWidths = BuildMap(kRelativeWidths);
    Ref<StringToIntBidirectionalMap> relativeHeights = BuildMap(kRelativeHeights);
    Ref<StringToIntBidirectionalMap> horizontalAlignments = BuildMap(kHorizontalAlignments);
    Ref<StringToIntBidirectionalMap> verticalAlignments = BuildMap(kVerticalAlignments);
    Ref<StringToIntBidirectionalMap> screenSizes = BuildMap(kScreenSizes);
    Ref<StringToIntBidirectionalMap> fontPitches = BuildMap(kFontPitches);

    Tables()
        : identifiers(MakeRef<StringToIntBidirectionalMap>()),
          englishNames(MakeRef<StringToObjBidirectionalMap<String>>()) {
        for (size_t i = 0; i < kWrittenNames.size(); ++i)
            identifiers->AddEntry(String(kWrittenNames[i]), static_cast<int32_t>(i));
        identifiers->MakeImmortal();
        for (const auto& pair : kEnglishNames)
            englishNames->AddEntry(String(pair[0]), String(pair[1]));
        englishNames->MakeImmortal();
    }
};

// Built on the first call from any thread; read-only afterwards.
const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

int32_t Lookup(const StringToIntBidirectionalMap& map, const String& token, int32_t fallback) {
    int32_t value = map.TryGetValue(token);
    return StringToIntBidirectionalMap::IsNullSubstitute(value) ? fallback : value;
}

String Token(const StringToIntBidirectionalMap& map, int32_t value) {
    String token = map.TryGetValue(value);
    return token.IsNull() ? String(u"") : token;
}

bool Is(const String& token, std::u16string_view expected) {
    return !token.IsNull() && token.View() == expected;
}

// Shading textures in both written forms. A texture missing here is written as the neighbour
// named in kTextureNeighbours.
struct TextureRow {
    int32_t value;
    std::u16string_view docx;
    std::u16string_view wordml;
};
constexpr TextureRow kTextures[] = {
    {0, u"clear", u"clear"},
    {1, u"solid", u"solid"},
    {2, u"pct5", u"pct-5"},
    {3, u"pct10", u"pct-10"},
    {37, u"pct12", u"pct-12"},
    {38, u"pct15", u"pct-15"},
    {4, u"pct20", u"pct-20"},
    {5, u"pct25", u"pct-25"},
    {6, u"pct30", u"pct-30"},
    {43, u"pct35", u"pct-35"},
    {44, u"pct37", u"pct-37"},
    {7, u"pct40", u"pct-40"},
    {46, u"pct45", u"pct-45"},
    {8, u"pct50", u"pct-50"},
    {49, u"pct55", u"pct-55"},
    {9, u"pct60", u"pct-60"},
    {51, u"pct62", u"pct-62"},
    {52, u"pct65", u"pct-65"},
    {10, u"pct70", u"pct-70"},
    {11, u"pct75", u"pct-75"},
    {12, u"pct80", u"pct-80"},
    {57, u"pct85", u"pct-85"},
    {58, u"pct87", u"pct-87"},
    {13, u"pct90", u"pct-90"},
    {60, u"pct95", u"pct-95"},
    {14, u"horzStripe", u"horz-stripe"},
    {15, u"vertStripe", u"vert-stripe"},
    {16, u"reverseDiagStripe", u"reverse-diag-stripe"},
    {17, u"diagStripe", u"diag-stripe"},
    {18, u"horzCross", u"horz-cross"},
    {19, u"diagCross", u"diag-cross"},
    {20, u"thinHorzStripe", u"thin-horz-stripe"},
    {21, u"thinVertStripe", u"thin-vert-stripe"},
    {22, u"thinReverseDiagStripe", u"thin-reverse-diag-stripe"},
    {23, u"thinDiagStripe", u"thin-diag-stripe"},
    {24, u"thinHorzCross", u"thin-horz-cross"},
    {25, u"thinDiagCross", u"thin-diag-cross"},
    {65535, u"nil", u"nil"},
};
// Not evenly rounded: 2.5 % to 32.5 %, 77.5 % and 82.5 % go up, the others down.
constexpr int32_t kTextureNeighbours[][2] = {
    {35, 2}, {36, 3},  {39, 4},  {40, 5},  {41, 6},  {42, 43}, {45, 7},  {47, 46},
    {48, 8}, {50, 49}, {53, 52}, {54, 10}, {55, 12}, {56, 57}, {59, 13}, {61, 60},
};

struct OrientationRow {
    int32_t value;
    std::u16string_view wordml;
    std::u16string_view docx;
    std::u16string_view strict;
};
constexpr OrientationRow kOrientations[] = {
    {0, u"lr-tb", u"lrTb", u"tb"},     {1, u"tb-rl", u"tbRl", u"rl"},     {3, u"bt-lr", u"btLr", u"lr"},
    {4, u"lr-tb-v", u"lrTbV", u"tbV"}, {5, u"tb-rl-v", u"tbRlV", u"rlV"}, {7, u"tb-lr-v", u"tbLrV", u"lrV"},
};

constexpr TokenRow kOverrideTypes[] = {
    {u"wholeTable", 13}, {u"firstRow", 1},  {u"lastRow", 3},   {u"firstCol", 2},  {u"lastCol", 4},
    {u"band1Vert", 6},   {u"band2Vert", 8}, {u"band1Horz", 5}, {u"band2Horz", 7}, {u"neCell", 10},
    {u"nwCell", 9},      {u"seCell", 12},   {u"swCell", 11},
};

// Stored style-pane sort codes and the sort methods they read as. Sorting by priority (1) has no
// code of its own: it goes out as the default order and reads back as that.
constexpr int32_t kStylePaneSortCodes[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
constexpr int32_t kDefaultSortOrder = 2;
constexpr int32_t kDefaultSortCode = 1;

}  // namespace

StyleIdentifier StyleConvertUtil::XmlToStyleIdentifier(const String& name) {
    return static_cast<StyleIdentifier>(
        Lookup(*GetTables().identifiers, name, static_cast<int32_t>(StyleIdentifier::User)));
}

String StyleConvertUtil::StyleIdentifierToXml(StyleIdentifier styleIdentifier, const String& fallback) {
    return GetTables().identifiers->GetValue(static_cast<int32_t>(styleIdentifier), fallback);
}

String StyleConvertUtil::XmlToStyleName(const String& name) {
    return GetTables().englishNames->GetValue(name, name);
}

String StyleConvertUtil::StyleNameToXml(const String& name) {
    return GetTables().englishNames->GetKey(name, name);
}

Drawing::RelativeHorizontalPosition StyleConvertUtil::XmlToRelativeHorizontalPosition(const String& token) {
    return static_cast<Drawing::RelativeHorizontalPosition>(
        Lookup(*GetTables().relativeHorizontalPositions, token,
               static_cast<int32_t>(Drawing::RelativeHorizontalPosition::Column)));
}

String StyleConvertUtil::RelativeHorizontalPositionToXml(Drawing::RelativeHorizontalPosition value) {
    return Token(*GetTables().relativeHorizontalPositions, static_cast<int32_t>(value));
}

Drawing::RelativeHorizontalPosition StyleConvertUtil::XmlToTableRelativeHorizontalPosition(
    const String& token) {
    if (Is(token, u"column"))
        return Drawing::RelativeHorizontalPosition::Page;
    return XmlToRelativeHorizontalPosition(token);
}

Drawing::RelativeVerticalPosition StyleConvertUtil::XmlToRelativeVerticalPosition(const String& token) {
    return XmlToRelativeVerticalPosition(token, Drawing::RelativeVerticalPosition::Margin);
}

Drawing::RelativeVerticalPosition StyleConvertUtil::XmlToRelativeVerticalPosition(
    const String& token, Drawing::RelativeVerticalPosition fallback) {
    return static_cast<Drawing::RelativeVerticalPosition>(
        Lookup(*GetTables().relativeVerticalPositions, token, static_cast<int32_t>(fallback)));
}

String StyleConvertUtil::RelativeVerticalPositionToXml(Drawing::RelativeVerticalPosition value) {
    return Token(*GetTables().relativeVerticalPositions, static_cast<int32_t>(value));
}

Drawing::RelativeHorizontalSize StyleConvertUtil::XmlToRelativeWidth(const String& token) {
    return static_cast<Drawing::RelativeHorizontalSize>(Lookup(
        *GetTables().relativeWidths, token, static_cast<int32_t>(Drawing::RelativeHorizontalSize::Page)));
}

String StyleConvertUtil::RelativeWidthToXml(Drawing::RelativeHorizontalSize value) {
    return Token(*GetTables().relativeWidths, static_cast<int32_t>(value));
}

Drawing::RelativeVerticalSize StyleConvertUtil::XmlToRelativeHeight(const String& token) {
    return static_cast<Drawing::RelativeVerticalSize>(Lookup(
        *GetTables().relativeHeights, token, static_cast<int32_t>(Drawing::RelativeVerticalSize::Page)));
}

String StyleConvertUtil::RelativeHeightToXml(Drawing::RelativeVerticalSize value) {
    return Token(*GetTables().relativeHeights, static_cast<int32_t>(value));
}

Drawing::HorizontalAlignment StyleConvertUtil::XmlToHorizontalAlignment(const String& token) {
    return static_cast<Drawing::HorizontalAlignment>(Lookup(
        *GetTables().horizontalAlignments, token, static_cast<int32_t>(Drawing::HorizontalAlignment::None)));
}

String StyleConvertUtil::HorizontalAlignmentToXml(Drawing::HorizontalAlignment value) {
    return Token(*GetTables().horizontalAlignments, static_cast<int32_t>(value));
}

Drawing::VerticalAlignment StyleConvertUtil::XmlToVerticalAlignment(const String& token) {
    return static_cast<Drawing::VerticalAlignment>(Lookup(
        *GetTables().verticalAlignments, token, static_cast<int32_t>(Drawing::VerticalAlignment::None)));
}

String StyleConvertUtil::VerticalAlignmentToXml(Drawing::VerticalAlignment value) {
    return Token(*GetTables().verticalAlignments, static_cast<int32_t>(value));
}

int32_t StyleConvertUtil::XmlToScreenSize(const String& token) {
    constexpr int32_t k800x600 = 3;
    return Lookup(*GetTables().screenSizes, token, k800x600);
}

String StyleConvertUtil::ScreenSizeToXml(int32_t value) {
    return Token(*GetTables().screenSizes, value);
}

int32_t StyleConvertUtil::XmlToLengthType(const String& token) {
    constexpr int32_t kAuto = 1;
    if (token.IsNull())
        return kAuto;
    String lower = token.ToLowerInvariant();
    if (Is(lower, u"nil"))
        return 0;
    if (Is(lower, u"pct"))
        return 2;
    if (Is(lower, u"dxa"))
        return 3;
    return kAuto;
}

String StyleConvertUtil::LengthTypeToXml(int32_t value) {
    switch (value) {
        case 1:
            return u"auto";
        case 2:
            return u"pct";
        case 3:
            return u"dxa";
        default:
            return u"";
    }
}

int32_t StyleConvertUtil::NrxToFramesetBorderType(const String& token) {
    if (Is(token, u"noBorder"))
        return 0;
    if (Is(token, u"flatBorders"))
        return 1;
    return 2;
}

String StyleConvertUtil::FramesetBorderTypeToNrx(int32_t value) {
    if (value == 0)
        return u"noBorder";
    if (value == 1)
        return u"flatBorders";
    return u"";
}

int32_t StyleConvertUtil::NrxToFrameLayoutType(const String& token) {
    if (Is(token, u"rows"))
        return 0;
    if (Is(token, u"cols"))
        return 1;
    return -1;
}

String StyleConvertUtil::FrameLayoutTypeToNrx(int32_t value) {
    if (value == 0)
        return u"rows";
    if (value == 1)
        return u"cols";
    return u"";
}

TextureIndex StyleConvertUtil::XmlToTextureIndex(const String& token) {
    if (!token.IsNull()) {
        for (const TextureRow& row : kTextures)
            if (token.View() == row.docx || token.View() == row.wordml)
                return static_cast<TextureIndex>(row.value);
    }
    return TextureIndex::TextureNone;
}

String StyleConvertUtil::TextureIndexToXml(TextureIndex value, bool docx) {
    auto v = static_cast<int32_t>(value);
    for (const auto& neighbour : kTextureNeighbours)
        if (neighbour[0] == v)
            v = neighbour[1];
    for (const TextureRow& row : kTextures)
        if (row.value == v)
            return String(docx ? row.docx : row.wordml);
    return u"nil";
}

TextOrientation StyleConvertUtil::XmlToTextOrientation(const String& token,
                                                       Saving::OoxmlComplianceInfo* record) {
    if (token.IsNull())
        return TextOrientation::Horizontal;
    for (const OrientationRow& row : kOrientations) {
        if (token.View() == row.strict) {
            if (record)
                record->MarkAsIsoTransitional();
            return static_cast<TextOrientation>(row.value);
        }
        if (token.View() == row.docx || token.View() == row.wordml)
            return static_cast<TextOrientation>(row.value);
    }
    return TextOrientation::Horizontal;
}

String StyleConvertUtil::TextOrientationToXml(TextOrientation value, bool docx,
                                              Saving::OoxmlCompliance compliance) {
    for (const OrientationRow& row : kOrientations) {
        if (row.value != static_cast<int32_t>(value))
            continue;
        if (!docx)
            return String(row.wordml);
        return String(compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict ? row.strict : row.docx);
    }
    return u"";
}

TableStyleOverrideType StyleConvertUtil::XmlToTableStyleOverrideType(const String& token) {
    if (!token.IsNull()) {
        for (const TokenRow& row : kOverrideTypes)
            if (token.View() == row.token)
                return static_cast<TableStyleOverrideType>(row.value);
    }
    return TableStyleOverrideType::None;
}

String StyleConvertUtil::TableStyleOverrideTypeToXml(TableStyleOverrideType value) {
    for (const TokenRow& row : kOverrideTypes)
        if (row.value == static_cast<int32_t>(value))
            return String(row.token);
    return u"wholeTable";
}

Fonts::FontPitch StyleConvertUtil::XmlToFontPitch(const String& token) {
    return static_cast<Fonts::FontPitch>(
        Lookup(*GetTables().fontPitches, token, static_cast<int32_t>(Fonts::FontPitch::Default)));
}

String StyleConvertUtil::FontPitchToXml(Fonts::FontPitch value) {
    return Token(*GetTables().fontPitches, static_cast<int32_t>(value));
}

int32_t StyleConvertUtil::IntToStylePaneSortMethod(int32_t code) noexcept {
    for (const auto& row : kStylePaneSortCodes)
        if (row[0] == code)
            return row[1];
    return kDefaultSortOrder;
}

int32_t StyleConvertUtil::StylePaneSortMethodToInt(int32_t method) noexcept {
    for (const auto& row : kStylePaneSortCodes)
        if (row[1] == method)
            return row[0];
    return kDefaultSortCode;
}

}  // namespace Quiren::Tarnel
