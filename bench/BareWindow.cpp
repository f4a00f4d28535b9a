// The floor for start-up and memory: the same ten widgets at the same places
// and size, in plain Qt, with no tables, logic, translations or icon.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvanel floor"));
    window.setFixedSize(597, 86);
    const struct {
        const char16_t* text;
        QRect geometry;
    } labels[] = {{u"年份：", {8, 16, 40, 13}},   {u"月份：", {144, 16, 40, 13}},
                  {u"出生日：", {256, 16, 53, 13}}, {u"时辰：", {376, 16, 40, 13}},
                  {u"", {0, 53, 597, 33}}};
    for (const auto& label : labels) {
        (new QLabel(QString::fromUtf16(label.text), &window))->setGeometry(label.geometry);
    }
    for (const QRect geometry : {QRect(56, 16, 73, 20), QRect(192, 16, 57, 21),
                                 QRect(312, 16, 57, 21), QRect(440, 16, 49, 21)}) {
        auto* list = new QComboBox(&window);
        list->setEditable(true);
        list->setGeometry(geometry);
    }
    (new QPushButton(QStringLiteral("计  算"), &window))->setGeometry(504, 16, 81, 25);
    window.show();
    return QApplication::exec();
}
