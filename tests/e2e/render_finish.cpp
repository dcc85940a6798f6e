// Draws a text as the game's status bar section draws it, for screenshots
// to be compared with: the same window, widgets, font and display.
// Usage: e2e_render_finish TEXT OUT.png
#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "ui/main.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEXT OUT.png\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    TFormPento* form = TFormPento::CreateForm();
    form->StatusBar->LabelFinish->setText(QString::fromUtf8(argv[1]));
    form->StatusBar->LabelFinish->adjustSize();
    const bool saved = form->StatusBar->LabelFinish->grab().save(QString::fromLocal8Bit(argv[2]));
    delete form;
    return saved ? 0 : 1;
}
