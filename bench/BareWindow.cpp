// The floor for start-up and memory: the same ten widgets at the same places
// and size, in the same fonts, in plain Qt, with no tables, logic,
// translations or icon. Built with ORVANEL_FLOOR_DEFAULT_FONT it draws them in
// the toolkit's default font instead, to show what the window's fonts cost.

#include "FormSize.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

void SetFont([[maybe_unused]] QWidget* widget, [[maybe_unused]] const char* family,
             [[maybe_unused]] int pixelSize, [[maybe_unused]] bool bold) {
#ifndef ORVANEL_FLOOR_DEFAULT_FONT
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvanel floor"));
    SetFont(&window, "MS Sans Serif", 11, false);
    window.setFixedSize(kFormSize);
    const struct {
        const char16_t* text;
        QRect geometry;
        int pixelSize;
    } labels[] = {{u"年份：", {8, 16, 40, 13}, 11},   {u"月份：", {144, 16, 40, 13}, 11},
                  {u"出生日：", {256, 16, 53, 13}, 11}, {u"时辰：", {376, 16, 40, 13}, 11},
                  {u"", {0, 53, kFormSize.width(), 33}, 12}};
    for (const auto& label : labels) {
        auto* widget = new QLabel(QString::fromUtf16(label.text), &window);
        SetFont(widget, "MS Sans Serif", label.pixelSize, true);
        widget->setGeometry(label.geometry);
    }
    const struct {
        const char* family;
        bool bold;
        QRect geometry;
    } lists[] = {{"WST_Fren", false, {56, 16, 73, 20}},
                 {"MS Sans Serif", true, {192, 16, 57, 21}},
                 {"MS Sans Serif", true, {312, 16, 57, 21}},
                 {"MS Sans Serif", true, {440, 16, 49, 21}}};
    for (const auto& list : lists) {
        auto* widget = new QComboBox(&window);
        widget->setEditable(true);
        SetFont(widget, list.family, 11, list.bold);
        widget->setGeometry(list.geometry);
    }
    (new QPushButton(QStringLiteral("计  算"), &window))->setGeometry(504, 16, 81, 25);
    window.show();
    return QApplication::exec();
}
