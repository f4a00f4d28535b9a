// The module's whole surface for the page: a handful of C functions over
// UTF-8 in linear memory. The page writes its texts into the input buffer,
// calls one function, and reads the answer as JSON from the output buffer.
// Every text a person reads comes from the core, as the desktop shows it.

#include "Exports.h"

#include "Almanac.h"
#include "BirthConversion.h"
#include "BirthWording.h"
#include "ConstUnits.h"
#include "Reading.h"
#include "Reckoning.h"
#include "TypedBirth.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <variant>

#if defined(__wasm__)
#define ORVANEL_EXPORT(name) __attribute__((export_name(name)))
#else
#define ORVANEL_EXPORT(name)
#endif

using namespace orvanel;

namespace {

std::string input;
std::string output;

// A JSON writer for the few shapes the answers take. Texts are valid UTF-8
// (the page encodes them; the core cuts only at whole characters), so only
// quotes, backslashes and control characters need escaping.
class TJson {
public:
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
    TJson& Number(long long value) {
        Comma();
        out_ += std::to_string(value);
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
    void Comma() {
        if (pendingComma_) {
            out_ += ',';
        }
        pendingComma_ = true;
    }

    std::string& out_;
    bool pendingComma_ = false;
};

std::uint32_t Answer() {
    return static_cast<std::uint32_t>(output.size());
}

// The input buffer's texts, laid end to end in the order given.
template <std::size_t N>
std::array<std::string_view, N> Texts(const std::array<std::uint32_t, N>& lengths) {
    std::array<std::string_view, N> texts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t length = std::min<std::size_t>(lengths[i], input.size() - std::min(at, input.size()));
        texts[i] = std::string_view(input).substr(std::min(at, input.size()), length);
        at += length;
    }
    return texts;
}

const char* ReasonName(TRefusalReason reason) {
    switch (reason) {
        case TRefusalReason::Empty:
            return "empty";
        case TRefusalReason::OnlySpaces:
            return "onlySpaces";
        case TRefusalReason::NoSuchEntry:
            break;
    }
    return "noSuchEntry";
}

template <std::size_t Rows, std::size_t Columns>
void Names(TJson& json, const TTextTable<Rows, Columns>& table) {
    json.Array(table, [](TJson& j, const auto& row) { j.Text(row[column::Name]); });
}

bool InYearList(std::string_view name) {
    for (const auto& row : YearTable) {
        if (row[column::Name] == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

ORVANEL_EXPORT("orvanel_input") char* orvanel_input(std::uint32_t size) {
    input.assign(size, '\0');
    return input.data();
}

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
    for (int year = CalendarYears().first; year <= CalendarYears().last; ++year) {
        const std::string name = std::to_string(year);
        if (InYearList(name)) {
            continue;
        }
        if (std::holds_alternative<TEntryReading>(ReadEntries({name, rest[0], rest[1], rest[2]}))) {
            json.Text(name);
        }
    }
    json.Close(']');
    json.Close('}');
    return Answer();
}

ORVANEL_EXPORT("orvanel_span") std::uint32_t orvanel_span(std::uint32_t length) {
    TJson json(output);
    const auto [name] = Texts<1>({length});
    if (const auto span = FindSpan(name)) {
        json.Text(*span);
    } else {
        json.Null();
    }
    return Answer();
}

// The reading of the four texts laid in the input: the entries as the lists
// show them, the weights in words, the verse; or the one refusal and its line.
ORVANEL_EXPORT("orvanel_read")
std::uint32_t orvanel_read(std::uint32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t hour) {
    TJson json(output);
    const TReadingAnswer answer = ReadEntries(Texts<4>({year, month, day, hour}));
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
        json.Key("rows").Array(reading.rows, [](TJson& j, std::size_t row) { j.Number(static_cast<long long>(row)); });
        json.Key("names").Array(reading.names, [](TJson& j, const std::string& name) { j.Text(name); });
        json.Key("weights").Array(reading.weights, [](TJson& j, int weight) { j.Number(weight); });
        json.Key("weightWords").Array(reading.weights, [](TJson& j, int weight) { j.Text(WeightWords(weight)); });
        json.Key("score").Number(reading.score);
        json.Key("scoreWords").Text(WeightWords(reading.score));
        json.Key("verse").Text(reading.verse);
        json.Close('}');
    }
    json.Close('}');
    return Answer();
}

// A Gregorian birth, date and clock time as typed or picked, with the two
// choices: what the dialog shows, and the four entries it fills.
ORVANEL_EXPORT("orvanel_birth")
std::uint32_t orvanel_birth(std::uint32_t dateLength, std::uint32_t timeLength, std::int32_t nextDay,
                            std::int32_t standardTime) {
    const auto [dateText, timeText] = Texts<2>({dateLength, timeLength});
    const TBirthConversion answer = ConvertBirth(dateText, timeText, {nextDay != 0, standardTime != 0});
    const TBirthWording wording = WordBirth(answer, timeText);
    TJson json(output);
    json.Open('{');
    json.Key("settled").Bool(wording.settled);
    json.Key("line").Text(wording.line);
    json.Key("notes").Array(wording.notes, [](TJson& j, const std::string& note) { j.Text(note); });
    json.Key("text").Text(DialogText(wording));
    // The choice of standard time matters only where the clock may have run ahead.
    json.Key("standardTimeMatters").Bool(answer.clock && answer.clock->kind != TClockKind::Standard);
    json.Key("entries");
    if (answer.rows) {
        const TBirthRows& rows = *answer.rows;
        json.Open('[');
        json.Text(std::to_string(answer.lunar.year));
        json.Text(MonthTable[rows.month][column::Name]);
        json.Text(DayTable[rows.day][column::Name]);
        json.Text(HourTable[rows.hour][column::Name]);
        json.Close(']');
        json.Key("gregorian").Text(DateText(*answer.date.date) + ' ' + TimeText(*answer.time.time));
    } else {
        json.Null();
        json.Key("gregorian").Null();
    }
    json.Close('}');
    return Answer();
}
