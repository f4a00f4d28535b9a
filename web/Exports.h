#pragma once

// The module's functions as the page calls them, declared once for the
// module and for the native build of the same functions that the tests hold
// it against. Texts are UTF-8, laid end to end in the buffer orvanel_input
// gives; every answer is JSON in the buffer orvanel_output gives, and the
// functions return its length in bytes. What each answer holds is written
// once, in web/answers.schema.json, which the tests hold every answer to.

#include <cstdint>

extern "C" {

// Room for `size` bytes of texts for the next call; valid until the next call here.
char* orvanel_input(std::uint32_t size);
const char* orvanel_output();

// The lists, the page's words, faces and pause, and the birth form's places,
// rules and the days it converts.
std::uint32_t orvanel_lists();
// The characters and the birthplace of a reader of the language the input's
// text names, a language tag as the browser gives it.
std::uint32_t orvanel_reader(std::uint32_t length);
// The hint for the period named exactly by the input's text
// ("时间为9：00--11：00"), or null.
std::uint32_t orvanel_hour_hint(std::uint32_t length);
// `length` bytes of text in the input, in traditional characters, as the
// desktop shows them to readers of that script: a JSON string.
std::uint32_t orvanel_traditional(std::uint32_t length);
// The conversion of a Gregorian birth. `place` is TBirthPlace's order (0 the
// mainland, 4 elsewhere); `localSummer` counts only elsewhere.
std::uint32_t orvanel_birth(std::uint32_t dateLength, std::uint32_t timeLength, std::int32_t nextDay,
                            std::int32_t standardTime, std::int32_t place, std::int32_t localSummer,
                            std::int32_t leapSplit, std::int32_t springYear);
// The reading of the four texts laid first in the input, or the one
// refusal. With `withCard` not 0 a reading comes with its card, laid from it;
// the birth's date and time follow the four texts, with its choices as
// orvanel_birth takes them, and the card tells the birth where it gives these
// four entries (empty texts for none).
std::uint32_t orvanel_read(std::uint32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t hour,
                           std::int32_t withCard, std::uint32_t dateLength, std::uint32_t timeLength,
                           std::int32_t nextDay, std::int32_t standardTime, std::int32_t place,
                           std::int32_t localSummer, std::int32_t leapSplit, std::int32_t springYear);
}
