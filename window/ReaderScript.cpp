#include "ReaderScript.h"

#include <QLocale>
#include <QStringList>

namespace orvanel {

TScript ScriptOfLanguage(const QLocale& language) {
    if (language.language() != QLocale::Chinese) {
        return TScript::Simplified;
    }
    // A script named decides (zh_Hans_HK is simplified); Qt names the likely
    // one where the language does not (zh_TW is zh_Hant_TW).
    switch (language.script()) {
        case QLocale::TraditionalChineseScript:
            return TScript::Traditional;
        case QLocale::SimplifiedChineseScript:
            return TScript::Simplified;
        default:
            break;
    }
    const QLocale::Territory territory = language.territory();
    const bool traditional =
        territory == QLocale::Taiwan || territory == QLocale::HongKong || territory == QLocale::Macau;
    return traditional ? TScript::Traditional : TScript::Simplified;
}

TBirthPlace PlaceOfLanguage(const QLocale& language) {
    if (language.language() != QLocale::Chinese) {
        return TBirthPlace::Mainland;
    }
    switch (language.territory()) {
        case QLocale::Taiwan:
            return TBirthPlace::Taiwan;
        case QLocale::HongKong:
            return TBirthPlace::HongKong;
        case QLocale::Macau:
            return TBirthPlace::Macau;
        default:
            break;
    }
    return TBirthPlace::Mainland;
}

TBirthPlace ReaderPlace() {
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? TBirthPlace::Mainland : PlaceOfLanguage(QLocale(languages.front()));
}

QStringList ChineseFaces(bool serif) {
    if (ReaderScript() == TScript::Traditional) {
        return serif ? QStringList{QStringLiteral("Noto Serif CJK TC"), QStringLiteral("PMingLiU")}
                     : QStringList{QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Microsoft JhengHei"),
                                   QStringLiteral("PMingLiU")};
    }
    return serif ? QStringList{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun")}
                 : QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
                               QStringLiteral("SimSun")};
}

TScript ReaderScript() {
    static const TScript script = [] {
        const QStringList languages = QLocale::system().uiLanguages();
        return languages.isEmpty() ? TScript::Simplified : ScriptOfLanguage(QLocale(languages.front()));
    }();
    return script;
}

}  // namespace orvanel
