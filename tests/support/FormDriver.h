// Drives a real main window with synthesized input, as a player would, and
// reads back what the player sees.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include "pento/PieceSet.h"
#include "support/Board.h"
#include "ui/main.h"

namespace support {

inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb Silver = 0xFFC0C0C0;
inline constexpr QRgb Gray = 0xFF808080;
inline constexpr QRgb BtnFace = 0xFFF0F0F0;

// The model's colours are 0x00BBGGRR.
QRgb Rgb(pento::TColor c);
inline QRgb PieceRgb(int piece) { return Rgb(pento::PieceColors[piece]); }

// Client pixel at the middle of board cell (col, row).
QPoint Cell(int col, int row);

// Points the data folder at a new empty temporary folder: no window of a
// test ever reads or writes the player's own.
void UseFreshDataFolder();

// Creates the window as the program does, in a fresh data folder, shows it
// and waits until it can take input; null when it never could.
TFormPento* ShowForm();

inline TToolButton* Button(const TFormPento* form, int piece) { return form->ToolBar->PieceButton(piece); }

// The client area as painted anew, and as the screen shows it right now.
QImage Grab(TFormPento* form);
QImage Shown(TFormPento* form);

// Pixels of one colour within an area; the part of the area outside the image
// counts as none, as the screen may not have caught up with a resize yet.
int CountColor(const QImage& image, QRect area, QRgb color);

void Click(TFormPento* form, int piece);
void Move(TFormPento* form, QPoint at);
void Press(TFormPento* form, Qt::MouseButton b, QPoint at);
void Key(TFormPento* form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The board as rows of characters: '.' empty, '#' a hole, '0'..'9', 'a', 'b' the piece number.
QString Picture(const TFormPento* form);
// The board as the screen shows it, cell by cell, in the same characters.
QString ShownPicture(TFormPento* form);
// PlacedList in order, as "piece@col,row" entries.
QString Placed(const TFormPento* form);
// The pieces whose toolbar button is held down, in piece order.
QString Down(const TFormPento* form);
inline int Number(const pento::TPentomino* p) { return p ? p->Index : -1; }

// Picks the Help > Language item of a language ("en", "fr", "de", "es",
// "system"), as the player does; every window speaks it once it returns.
void ChooseLanguage(TFormPento* form, const QString& language);

// Types the keys that put a piece down: its letter, R and M to its
// orientation, the arrows from the middle cell to its anchor cell, Return.
void PlaceByKeys(TFormPento* form, int piece, int orientation, int col, int row);

// Runs a space-separated list of player actions:
//   b6        click the button of piece 6        h6        move over that button
//   m300,150  move over the window to a pixel    m@2,3     to the middle of cell (2,3)
//   L.. R.. M.. a left, right or middle click at a pixel or cell, as for m
//   2L..      a double click                      esc, keyA a key to the focused widget
//   ret enter space up down left right   those keys to the focused widget
//   rotate flip remove   the Manipulate commands
//   p6/1@2,3  take piece 6, turn it to orientation 1 with the mouse, put its anchor on cell (2,3)
// Returns an empty string, or what went wrong.
QString Play(TFormPento* form, const QString& script);
// Puts the tiling's pieces down with the mouse, in its order, as Play's p
// commands do; what went wrong, or an empty string.
QString PlayTiling(TFormPento* form, const TTiling& tiling);

}  // namespace support
