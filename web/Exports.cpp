// The module's whole surface for the page: a handful of C functions over
// UTF-8 in linear memory. The page writes its texts into the input buffer,
// calls one function, and reads the answer as JSON from the output buffer.
// Every text a person reads comes from the core, as the desktop shows it.

#include "Exports.h"

#include "Almanac.h"
#include "BirthConversion.h"
#include "BirthWording.h"
#include "Card.h"
#include "ConstUnits.h"
#include "Reader.h"
#include "Reading.h"
#include "Reckoning.h"
#include "Script.h"
#include "TypedBirth.h"
#include "Words.h"
#include "WrittenText.h"
#include "YearCycle.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <variant>

#if defined(__wasm__)
// In a WebAssembly build the attribute exports the function under exactly this name, which the
// page calls it by. Elsewhere the macro expands to nothing, so the same source also compiles
// natively.
#define ORVANEL_EXPORT(name) __attribute__((export_name(name)))
#else
#define ORVANEL_EXPORT(name)
#endif

using namespace orvanel;

namespace {

// Both buffers outlive the calls, because the page reaches them by pointer between one call and
// the next. Each answering function replaces the whole output, so the page must read one answer
// before it asks for another.
std::string input;
std::string output;

// A JSON writer for the few shapes the answers take. Texts are valid UTF-8
// (the page encodes them; the core cuts only at whole characters), so only
// quotes, backslashes and control characters need escaping. Debian's
// nlohmann-json 3.11 would write them too, but it brings streams and locales
// into the module: about 100 KB more, 20 KB gzipped, on a module of 54 KB
// gzipped, where the page's first load is to stay near 60 KB.
class TJson {
public:
    // Clears the target at once, so constructing a writer over the output discards the previous
    // answer.
    explicit TJson(std::string& out) : out_(out) { out_.clear(); }

    TJson& Text(std::string_view text) {
        Comma();
        out_ += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (c == '\n') {
                out_ += "\\n";
            } else if (byte < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[byte >> 4];
                out_ += kHex[byte & 0xf];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        return *this;
    }
    TJson& Number(int value) {
        Comma();
        out_ += DecimalText(value);
        return *this;
    }
    TJson& Bool(bool value) {
        Comma();
        out_ += value ? "true" : "false";
        return *this;
    }
    TJson& Null() {
        Comma();
        out_ += "null";
        return *this;
    }
    TJson& Key(std::string_view key) {
        Comma();
        out_ += '"';
        out_ += key;
        out_ += "\":";
        pendingComma_ = false;
        return *this;
    }
    TJson& Open(char bracket) {
        Comma();
        out_ += bracket;
        pendingComma_ = false;
        return *this;
    }
    TJson& Close(char bracket) {
        out_ += bracket;
        pendingComma_ = true;
        return *this;
    }
    template <typename Range, typename Write>
    TJson& Array(const Range& range, Write write) {
        Open('[');
        for (const auto& item : range) {
            write(*this, item);
        }
        return Close(']');
    }

private:
    // Called before each key, value or opening bracket. For {"a":1,"b":2}, the brace and the key
    // "a" leave no comma due, the 1 makes one due, and the key "b" writes it.
    void Comma() {
        if (pendingComma_) {
            out_ += ',';
        }
        pendingComma_ = true;
    }

    std::string& out_;
    bool pendingComma_ = false;
};

// The answer's length in bytes, not characters; the page needs it along with the pointer from
// orvanel_output. Call it only after the last write.
std::uint32_t Answer() {
    return static_cast<std::uint32_t>(output.size());
}

// The input buffer's texts, laid end to end in the order given.
template <std::size_t N>
std::array<std::string_view, N> Texts(const std::array<std::uint32_t, N>& lengths) {
    std::array<std::string_view, N> texts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // Each length is cut to what is left of the input, so lengths that add up to too much give
        // short or empty texts instead of reading past the end. With 10 bytes and lengths 6 and 8,
        // the second text gets 4. The views point into the input buffer and hold only until it is
        // next assigned.
        const std::size_t length = std::min<std::size_t>(lengths[i], input.size() - std::min(at, input.size()));
        texts[i] = std::string_view(input).substr(std::min(at, input.size()), length);
        at += length;
    }
    return texts;
}

// These names are part of what the page receives, so changing one changes the interface. The
// switch has no default, which lets a compiler warn when a new reason is not listed; until it is,
// that reason would go out as "noSuchEntry".
const char* ReasonName(TRefusalReason reason) {
    switch (reason) {
        case TRefusalReason::Empty:
            return "empty";
        case TRefusalReason::OnlySpaces:
            return "onlySpaces";
        case TRefusalReason::YearOutsideCalendar:
            return "yearOutsideCalendar";
        case TRefusalReason::YearTooLong:
            return "yearTooLong";
        case TRefusalReason::TwoDigitYear:
            return "twoDigitYear";
        case TRefusalReason::NoSuchEntry:
            break;
    }
    return "noSuchEntry";
}

template <std::size_t Rows, std::size_t Columns>
void Names(TJson& json, const TTextTable<Rows, Columns>& table) {
    json.Array(table, [](TJson& j, const auto& row) { j.Text(row[column::Name]); });
}

// The page's labels, buttons and titles by the names its HTML marks them
// with (data-word), written in at build time.
void PageWords(TJson& json) {
    // The line under the title names the button as it shows, its two spaces kept.
    std::string calculate(words::kCalculate);
    for (std::size_t at = calculate.find(' '); at != std::string::npos; at = calculate.find(' ', at)) {
        calculate.replace(at, 1, "\u00a0");
    }
    const std::string lead = Say(words::kPageLead, {calculate});
    const std::pair<std::string_view, std::string_view> named[] = {
        {"title", words::kPageTitle},
        {"description", words::kPageDescription},
        {"scriptSwitch", words::kScriptSwitch},
        {"toSimplified", words::kToSimplified},
        {"toSimplifiedShort", words::kToSimplifiedShort},
        {"toTraditional", words::kToTraditional},
        {"toTraditionalShort", words::kToTraditionalShort},
        {"cardTitle", words::kCardTitle},
        {"lead", lead},
        {"choose", words::kChoose},
        {"yearList", ListName(wkYear)},
        {"monthList", ListName(wkMonth)},
        {"dayList", ListName(wkDay)},
        {"hourList", ListName(wkHour)},
        {"calculate", words::kCalculate},
        {"result", words::kResult},
        {"explanationHead", words::kExplanationHead},
        {"pictureHead", words::kPictureHead},
        {"longPress", words::kLongPress},
        {"sharePicture", words::kSharePicture},
        {"savePicture", words::kSavePicture},
        {"copyPicture", words::kCopyPicture},
        {"gregorianSummary", words::kGregorianSummary},
        {"place", words::kPlaceChoice},
        {"birthDate", words::kBirthDate},
        {"birthTime", words::kBirthTime},
        {"nextDay", words::kNextDayChoice},
        {"standardTime", words::kStandardTimeChoice},
        {"localSummer", words::kLocalSummerChoice},
        {"leapSplit", words::kLeapSplitChoice},
        {"springYear", words::kSpringYearChoice},
        {"fill", words::kFill},
        {"needsScript", words::kNeedsScript},
        {"updated", words::kPageUpdated},
    };
    json.Open('{');
    for (const auto& [name, text] : named) {
        json.Key(name).Text(text);
    }
    json.Close('}');
}

// The faces the core names for each script and role; the page adds the
// browser's generic ones.
void Faces(TJson& json) {
    const auto faces = [&json](TScript script) {
        json.Open('{');
        for (const auto& [name, face] : {std::pair{"sans", TFace::Sans}, std::pair{"serif", TFace::Serif}}) {
            json.Key(name).Array(ChineseFaces(script, face), [](TJson& j, std::string_view f) { j.Text(f); });
        }
        json.Close('}');
    };
    json.Open('{');
    json.Key("simplified");
    faces(TScript::Simplified);
    json.Key("traditional");
    faces(TScript::Traditional);
    json.Close('}');
}

}  // namespace

// Makes room for exactly this many bytes and returns where to write them. The size must cover all
// texts of the coming call together, laid without separators. Assigning may move the buffer, so a
// pointer from an earlier call must not be used again.
ORVANEL_EXPORT("orvanel_input") char* orvanel_input(std::uint32_t size) {
    input.assign(size, '\0');
    return input.data();
}

// Ask for this after the answering call, not before: writing the answer may move the buffer as it
// grows.
ORVANEL_EXPORT("orvanel_output") const char* orvanel_output() {
    return output.data();
}

// The four lists' entries in list order, and the other years of the calendar
// that the year list takes typed (each counts by its place in the cycle of
// sixty), found by asking the reading itself, so the page offers exactly
// what the desktop accepts.
ORVANEL_EXPORT("orvanel_lists") std::uint32_t orvanel_lists() {
    TJson json(output);
    json.Open('{');
    json.Key("year");
    Names(json, YearTable);
    json.Key("month");
    Names(json, MonthTable);
    json.Key("day");
    Names(json, DayTable);
    json.Key("hour");
    Names(json, HourTable);
    json.Key("otherYears").Open('[');
    const std::array<std::string_view, 3> rest{MonthTable[0][column::Name], DayTable[0][column::Name],
                                               HourTable[0][column::Name]};
    for (int year = kTypedYears.first; year <= kTypedYears.last; ++year) {
        const std::string name = DecimalText(year);
        if (FindRow(wkYear, name)) {
            continue;
        }
        if (std::holds_alternative<TEntryReading>(ReadEntries({name, rest[0], rest[1], rest[2]}))) {
            json.Text(name);
        }
    }
    json.Close(']');
    json.Key("words");
    PageWords(json);
    json.Key("faces");
    Faces(json);
    json.Key("speakingPause").Number(kSpeakingPauseMs);
    json.Key("weightHeads").Array(words::kWeightHeads, [](TJson& j, std::string_view head) { j.Text(head); });
    json.Key("birthForm").Open('{');
    json.Key("places").Array(words::kPlaceNames, [](TJson& j, std::string_view name) { j.Text(name); });
    // The rules of the mainland's defaults; each answer gives those in force.
    json.Key("rules").Text(BirthRules({}, false));
    // The days the calendar converts, for the date picker to offer no other.
    const TCalendarDays calendar = CalendarDays();
    json.Key("first").Text(DateText(calendar.first));
    json.Key("last").Text(DateText(calendar.last));
    json.Close('}');
    json.Close('}');
    return Answer();
}

ORVANEL_EXPORT("orvanel_reader") std::uint32_t orvanel_reader(std::uint32_t length) {
    TJson json(output);
    const auto [tag] = Texts<1>({length});
    json.Open('{');
    json.Key("script").Text(ScriptOfLanguage(tag) == TScript::Traditional ? "traditional" : "simplified");
    json.Key("place").Number(static_cast<int>(PlaceOfLanguage(tag)));
    json.Close('}');
    return Answer();
}

ORVANEL_EXPORT("orvanel_hour_hint") std::uint32_t orvanel_hour_hint(std::uint32_t length) {
    TJson json(output);
    const auto [name] = Texts<1>({length});
    // A text that matches no entry of the hour list answers null, which the page can tell from a
    // hint, always a JSON string.
    if (const auto row = FindRow(wkHour, name)) {
        json.Text(HourHint(*row));
    } else {
        json.Null();
    }
    return Answer();
}

ORVANEL_EXPORT("orvanel_traditional") std::uint32_t orvanel_traditional(std::uint32_t length) {
    TJson json(output);
    const auto [text] = Texts<1>({length});
    json.Text(InScript(text, TScript::Traditional));
    return Answer();
}

namespace {

// The choices as the page passes them; a place out of range is the mainland's.
TBirthChoices Choices(std::int32_t nextDay, std::int32_t standardTime, std::int32_t place, std::int32_t localSummer,
                      std::int32_t leapSplit, std::int32_t springYear) {
    return {nextDay != 0,
            standardTime != 0,
            place > 0 && place < kBirthPlaces ? static_cast<TBirthPlace>(place) : TBirthPlace::Mainland,
            localSummer != 0,
            leapSplit != 0 ? TLeapRule::SplitAtFifteenth : TLeapRule::AsRepeated,
            springYear != 0 ? TYearRule::SpringBegins : TYearRule::LunarNewYear};
}

}  // namespace

// A Gregorian birth, date and clock time as typed or picked, with the
// choices: what the dialog shows, and the four entries it fills.
ORVANEL_EXPORT("orvanel_birth")
std::uint32_t orvanel_birth(std::uint32_t dateLength, std::uint32_t timeLength, std::int32_t nextDay,
                            std::int32_t standardTime, std::int32_t place, std::int32_t localSummer,
                            std::int32_t leapSplit, std::int32_t springYear) {
    const auto [dateText, timeText] = Texts<2>({dateLength, timeLength});
    const TBirthChoices choices = Choices(nextDay, standardTime, place, localSummer, leapSplit, springYear);
    const TBirthConversion answer = ConvertBirth(dateText, timeText, choices);
    const TBirthWording wording = WordBirth(answer, timeText);
    TJson json(output);
    json.Open('{');
    json.Key("settled").Bool(wording.settled);
    json.Key("line").Text(wording.line);
    json.Key("notes").Array(wording.notes, [](TJson& j, const std::string& note) { j.Text(note); });
    json.Key("text").Text(DialogText(wording));
    json.Key("rules").Text(BirthRules(choices, false));
    // The choice of standard time matters only where the place's clock may
    // have run ahead; elsewhere the box for the place's summer time stands.
    json.Key("standardTimeMatters").Bool(StandardTimeMatters(answer));
    json.Key("elsewhere").Bool(choices.place == TBirthPlace::Elsewhere);
    json.Key("entries");
    if (wording.entries) {
        json.Array(*wording.entries, [](TJson& j, const std::string& entry) { j.Text(entry); });
        json.Key("gregorian").Text(wording.gregorian);
        json.Key("filled").Text(wording.filled);
    } else {
        json.Null();
        json.Key("gregorian").Null();
        json.Key("filled").Null();
    }
    // Which field a refusal is about, so the page marks that one.
    json.Key("field");
    switch (answer.refusal) {
        case TBirthRefusal::None:
            json.Null();
            break;
        case TBirthRefusal::Date:
        case TBirthRefusal::OutsideCalendar:
        case TBirthRefusal::SpringBeforeCalendar:
            json.Text("date");
            break;
        case TBirthRefusal::Time:
        case TBirthRefusal::SkippedClock:
        case TBirthRefusal::DoubledClock:
            json.Text("time");
            break;
    }
    json.Close('}');
    return Answer();
}

namespace {

// Takes the low 24 bits four at a time from the top, so leading zeros are kept: 0x0a2b3c becomes
// "#0a2b3c". Bits above those 24 are dropped.
std::string Colour(TCardColour colour) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += kHex[(colour >> shift) & 0xfU];
    }
    return text;
}

// Adds its four members to an object the caller has already opened and will close, so that object
// must not use the same keys for anything else.
void Box(TJson& json, const TCardBox& box) {
    json.Key("x").Number(box.x);
    json.Key("y").Number(box.y);
    json.Key("width").Number(box.width);
    json.Key("height").Number(box.height);
}

// As with ReasonName, the last role leaves the switch by break, and a role not listed would go out
// as "signature".
const char* RoleName(TCardRole role) {
    switch (role) {
        case TCardRole::Title:
            return "title";
        case TCardRole::EntryLabel:
            return "entryLabel";
        case TCardRole::Entry:
            return "entry";
        case TCardRole::EntryWeight:
            return "entryWeight";
        case TCardRole::Gregorian:
            return "gregorian";
        case TCardRole::Note:
            return "note";
        case TCardRole::Weight:
            return "weight";
        case TCardRole::Phrase:
            return "phrase";
        case TCardRole::Explanation:
            return "explanation";
        case TCardRole::Signature:
            break;
    }
    return "signature";
}



// The card, as the desktop draws it: the texts in their boxes, the frames and
// the rule; the page only fits each text to its box and draws.
void WriteCard(TJson& json, const TCard& card) {
    json.Open('{');
    json.Key("width").Number(card.width);
    json.Key("height").Number(card.height);
    json.Key("paper").Text(Colour(card.paper));
    json.Key("lines").Text(Colour(card.lines));
    json.Key("smallest").Number(card.smallestSize);
    json.Key("frames").Array(card.frames, [](TJson& j, const TCardFrame& frame) {
        j.Open('{');
        Box(j, frame.box);
        j.Key("stroke").Number(frame.width);
        j.Close('}');
    });
    json.Key("rules").Array(card.rules, [](TJson& j, const TCardRule& rule) {
        j.Open('{');
        j.Key("x1").Number(rule.x1);
        j.Key("x2").Number(rule.x2);
        j.Key("y").Number(rule.y);
        j.Key("stroke").Number(rule.width);
        j.Close('}');
    });
    json.Key("texts").Array(card.texts, [](TJson& j, const TCardText& text) {
        j.Open('{');
        j.Key("role").Text(RoleName(text.role));
        j.Key("text").Text(text.text);
        Box(j, text.box);
        j.Key("size").Number(text.size);
        j.Key("bold").Bool(text.bold);
        j.Key("face").Text(text.face == TCardFace::Serif ? "serif" : "sans");
        j.Key("colour").Text(Colour(text.colour));
        j.Key("align").Text(text.align == TCardAlign::Left ? "left" : "center");
        j.Key("spacing").Number(text.spacing);
        j.Close('}');
    });
    json.Key("fileName").Text(card.fileName);
    json.Key("said").Open('{');
    json.Key("copied").Text(words::kCopied);
    json.Key("copyRefused").Text(words::kCopyRefused);
    json.Key("shared").Text(words::kShared);
    json.Key("saved").Text(Say(words::kSavedAs, {card.fileName}));
    json.Close('}');
    json.Close('}');
}

}  // namespace

// The reading of the four texts laid first in the input: the entries as the
// lists show them, the weights in words, the verse; or the one refusal and
// its line. A reading asked with its card comes with it, laid from the same
// reading; the birth after the four texts is told on it where it gives them.
ORVANEL_EXPORT("orvanel_read")
std::uint32_t orvanel_read(std::uint32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t hour,
                           std::int32_t withCard, std::uint32_t dateLength, std::uint32_t timeLength,
                           std::int32_t nextDay, std::int32_t standardTime, std::int32_t place,
                           std::int32_t localSummer, std::int32_t leapSplit, std::int32_t springYear) {
    const auto texts = Texts<6>({year, month, day, hour, dateLength, timeLength});
    TJson json(output);
    const TReadingAnswer answer = ReadEntries({texts[0], texts[1], texts[2], texts[3]});
    json.Open('{');
    if (const auto* refusal = std::get_if<TEntryRefusal>(&answer)) {
        json.Key("refusal").Open('{');
        json.Key("list").Number(refusal->list);
        json.Key("reason").Text(ReasonName(refusal->reason));
        json.Key("held").Text(refusal->held);
        json.Key("text").Text(RefusalText(*refusal));
        json.Close('}');
    } else {
        const auto& reading = std::get<TEntryReading>(answer);
        json.Key("reading").Open('{');
        json.Key("rows").Array(reading.rows, [](TJson& j, std::size_t row) { j.Number(static_cast<int>(row)); });
        json.Key("names").Array(reading.names, [](TJson& j, const std::string& name) { j.Text(name); });
        json.Key("weights").Array(reading.weights, [](TJson& j, int weight) { j.Number(weight); });
        json.Key("weightWords").Array(reading.weights, [](TJson& j, int weight) { j.Text(WeightWords(weight)); });
        json.Key("score").Number(reading.score);
        json.Key("scoreWords").Text(WeightWords(reading.score));
        json.Key("boneWeight").Text(BoneWeightLine(reading.score));
        json.Key("verse").Text(reading.verse);
        json.Key("phrases").Array(reading.phrases, [](TJson& j, std::string_view phrase) { j.Text(phrase); });
        json.Key("explanation").Text(reading.explanation);
        json.Key("spoken").Text(SpokenReading(reading));
        json.Key("year").Number(reading.year);
        json.Key("countsAs");
        if (reading.countsAs) {
            json.Number(*reading.countsAs);
        } else {
            json.Null();
        }
        json.Key("stemBranch").Text(reading.stemBranch);
        json.Key("yearWords").Text(YearWords(reading));
        json.Close('}');
        if (withCard != 0) {
            // An empty or refused birth gives no entries, and so no lines.
            const TBirthWording birth = WordBirth(
                ConvertBirth(texts[4], texts[5],
                             Choices(nextDay, standardTime, place, localSummer, leapSplit, springYear)),
                texts[5]);
            json.Key("card");
            WriteCard(json, MakeCard(reading, &birth));
        }
    }
    json.Close('}');
    return Answer();
}

