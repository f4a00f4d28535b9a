#pragma once

#include "BirthConversion.h"

#include <QString>

// What a birth dialog accepted, in its plain written form, with the choices
// made, to start the next one from.
struct TBirthEntry {
    QString date;
    QString time;
    orvanel::TBirthChoices choices;
};
