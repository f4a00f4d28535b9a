#pragma once

#include <QString>

// What a birth dialog accepted, in its plain written form, to start the next
// one from.
struct TBirthEntry {
    QString date;
    QString time;
    bool nextDay = false;
    bool standardTime = false;
};
