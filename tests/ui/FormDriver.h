// Drives a real main window with synthesized input, as a player would, and reads back what the player sees.
#pragma once

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QtTest>

#include "Dialogs.h"
#include "main.h"

namespace ui_test {

inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb Silver = 0xFFC0C0C0;
inline constexpr QRgb Gray = 0xFF808080;

// The model's colours are 0x00BBGGRR.
inline QRgb Rgb(pento::TColor c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

inline QRgb PieceRgb(int piece) { return Rgb(pento::PieceColors[piece]); }

// Client pixel at the middle of board cell (col, row).
inline QPoint Cell(int col, int row) { return {20 + col * 40 + 20, 80 + row * 40 + 20}; }

struct TQuestion {
    QString text;
    QString caption;
    unsigned flags = 0;
};

// Answers every message box with the next queued answer (Cancel when none is
// queued) and records what was asked, so no test ever waits for a person.
class TAnswers {
public:
    TAnswers()
    {
        SetMessageBoxAnswerer([this](const QString& text, const QString& caption, unsigned flags) {
            asked.append({text, caption, flags});
            return queued.isEmpty() ? pento::IDCANCEL : queued.takeFirst();
        });
    }
    ~TAnswers()
    {
        SetMessageBoxAnswerer([](const QString&, const QString&, unsigned) { return pento::IDCANCEL; });
    }
    TAnswers(const TAnswers&) = delete;
    TAnswers& operator=(const TAnswers&) = delete;

    void Queue(int answer) { queued.append(answer); }

    QVector<TQuestion> asked;
    QVector<int> queued;
};

// Creates the window as the program does, shows it and waits until it can take input.
inline TFormPento* ShowForm()
{
    TFormPento* form = TFormPento::CreateForm();
    FormPento = form;
    form->show();
    if (!QTest::qWaitForWindowExposed(form) || !QTest::qWaitForWindowActive(form)) {
        delete form;
        return nullptr;
    }
    // The player's mouse enters the window where nothing lies, left of the board.
    QTest::mouseMove(form->Client(), QPoint(5, 70));
    return form;
}

inline TToolButton* Button(const TFormPento* form, int piece) { return form->ToolBar->Components(11 - piece); }

inline QImage Grab(TFormPento* form)
{
    return form->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of the client area right now, without painting anew.
inline QImage Shown(TFormPento* form)
{
    const QPoint at = form->Client()->mapTo(form, QPoint(0, 0));
    const QPixmap window = form->screen()->grabWindow(form->winId());
    return window.copy(QRect(at, form->Client()->size())).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of one colour within an area; the part of the area outside the image
// counts as none, as the screen may not have caught up with a resize yet.
inline int CountColor(const QImage& image, QRect area, QRgb color)
{
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

inline void Click(TFormPento* form, int piece) { QTest::mouseClick(Button(form, piece), Qt::LeftButton); }
inline void Move(TFormPento* form, QPoint at) { QTest::mouseMove(form->Client(), at); }
inline void Press(TFormPento* form, Qt::MouseButton b, QPoint at) { QTest::mouseClick(form->Client(), b, {}, at); }
inline void Key(TFormPento* form, Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }

// The board as rows of characters: '.' empty, '0'..'9', 'a', 'b' the piece number.
inline QString Picture(const TFormPento* form)
{
    QString s;
    for (int r = 0; r < form->Rows; ++r) {
        for (int c = 0; c < form->Cols; ++c)
            s += form->Board[r][c] < 0 ? QChar('.') : QChar("0123456789ab"[form->Board[r][c]]);
        s += '\n';
    }
    return s;
}

// PlacedList in order, as "piece@col,row" entries.
inline QString Placed(const TFormPento* form)
{
    QStringList s;
    for (int i = 0; i < form->PlacedList.Count(); ++i) {
        const pento::TPentomino* p = form->PlacedList.Items(i);
        s << QString("%1@%2,%3").arg(p->Index).arg(p->Col).arg(p->Row);
    }
    return s.join(' ');
}

// The pieces whose toolbar button is held down, in piece order.
inline QString Down(const TFormPento* form)
{
    QStringList s;
    for (int n = 0; n < pento::PieceCount; ++n)
        if (Button(form, n)->Down())
            s << QString::number(n);
    return s.join(' ');
}

inline int Number(const pento::TPentomino* p) { return p ? p->Index : -1; }

// Runs a space-separated list of player actions:
//   b6        click the button of piece 6        h6        move over that button
//   m300,150  move over the window to a pixel    m@2,3     to the middle of cell (2,3)
//   L.. R.. M.. a left, right or middle click at a pixel or cell, as for m
//   2L..      a double click                      esc, keyA a key to the focused widget
//   rotate flip remove   the Manipulate commands
//   p6/1@2,3  take piece 6, turn it to orientation 1 with the mouse, put its anchor on cell (2,3)
// Returns an empty string, or what went wrong.
inline QString Play(TFormPento* form, const QString& script)
{
    static const QRegularExpression pointRe(R"(^(@?)(-?\d+),(-?\d+)$)");
    static const QRegularExpression putRe(R"(^p(\d+)/(\d)@(\d+),(\d+)$)");
    auto point = [](const QString& s, QPoint& out) {
        const QRegularExpressionMatch m = pointRe.match(s);
        if (!m.hasMatch())
            return false;
        const int a = m.captured(2).toInt();
        const int b = m.captured(3).toInt();
        out = m.captured(1).isEmpty() ? QPoint(a, b) : Cell(a, b);
        return true;
    };
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        QPoint at;
        QRegularExpressionMatch put = putRe.match(step);
        if (put.hasMatch()) {
            const int n = put.captured(1).toInt();
            const int o = put.captured(2).toInt();
            const QPoint target = Cell(put.captured(3).toInt(), put.captured(4).toInt());
            if (form->Carrying)
                return step + ": already carrying";
            Click(form, n);
            Move(form, target);
            if (!form->Carrying || form->Current != form->Pentos[n])
                return step + ": not carried";
            if ((o >= 4) != (form->Pentos[n]->Orientation >= 4))
                Press(form, Qt::MiddleButton, target);
            for (int i = 0; i < 8 && form->Pentos[n]->Orientation != o; ++i)
                Press(form, Qt::RightButton, target);
            if (form->Pentos[n]->Orientation != o)
                return step + ": orientation not reached";
            Press(form, Qt::LeftButton, target);
            if (form->Carrying)
                return step + ": not put down";
        } else if (step.startsWith('b') || step.startsWith('h')) {
            bool ok = false;
            const int n = step.mid(1).toInt(&ok);
            if (!ok || n < 0 || n >= pento::PieceCount)
                return step + ": no such button";
            if (step[0] == 'b')
                Click(form, n);
            else
                QTest::mouseMove(Button(form, n));
        } else if (step.startsWith('m') && point(step.mid(1), at)) {
            Move(form, at);
        } else if (QString("LRM").contains(step[0]) && point(step.mid(1), at)) {
            Press(form, step[0] == 'L' ? Qt::LeftButton : step[0] == 'R' ? Qt::RightButton : Qt::MiddleButton, at);
        } else if (step.startsWith('2') && step.size() > 1 && QString("LRM").contains(step[1]) && point(step.mid(2), at)) {
            const Qt::MouseButton b = step[1] == 'L' ? Qt::LeftButton : step[1] == 'R' ? Qt::RightButton : Qt::MiddleButton;
            QTest::mouseDClick(form->Client(), b, {}, at);
        } else if (step == "esc") {
            Key(form, Qt::Key_Escape);
        } else if (step.startsWith("key") && step.size() == 4) {
            Key(form, static_cast<Qt::Key>(step[3].toUpper().unicode()));
        } else if (step == "rotate") {
            form->Rotate1->trigger();
        } else if (step == "flip") {
            form->Flip1->trigger();
        } else if (step == "remove") {
            form->Remove1->trigger();
        } else {
            return step + ": unknown step";
        }
    }
    return {};
}

}  // namespace ui_test
