#include "ReaderScript.h"

#include "Utf8.h"

#include <QLocale>

#include <string>

namespace orvanel {
namespace {

// Qt gives the languages as BCP 47 tags, the one the reader reads first first.
std::string FirstLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? std::string() : ToUtf8(languages.front());
}

}  // namespace

TScript ReaderScript() {
    static const TScript script = ScriptOfLanguage(FirstLanguage());
    return script;
}

TBirthPlace ReaderPlace() {
    return PlaceOfLanguage(FirstLanguage());
}

QStringList ChineseFaces(TFace face) {
    QStringList faces;
    for (const std::string_view name : ChineseFaces(ReaderScript(), face)) {
        faces.append(FromUtf8(name));
    }
    return faces;
}

}  // namespace orvanel
