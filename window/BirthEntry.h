#pragma once

#include "BirthConversion.h"

#include <QString>

// What a birth dialog accepted, in its plain written form, with the choices
// made, to start the next one from.
struct TBirthEntry {
    QString date;
    QString time;
    bool nextDay = false;
    bool standardTime = false;
    orvanel::TBirthPlace place = orvanel::TBirthPlace::Mainland;
    bool localSummer = false;
    orvanel::TLeapRule leap = orvanel::TLeapRule::AsRepeated;
    orvanel::TYearRule year = orvanel::TYearRule::LunarNewYear;
};
